#pragma once

#include "design/Module.h"
#include "text/Translate.h"

#include <cstdint>
#include <string_view>

namespace zentrel::antennas::cgd {

// The tag of the page's fields.
struct Page;

inline constexpr std::string_view kTypeItems[] = {ZT_NOOP("Pages", "Горизонтальна&я"),
                                                  ZT_NOOP("Pages", "В&ертикальная")};
inline constexpr std::string_view kScreenItems[] = {
    ZT_NOOP("Pages", "О&тсутствует"), ZT_NOOP("Pages", "Апериодически&й"), ZT_NOOP("Pages", "Па&ссивный"),
    ZT_NOOP("Pages", "А&ктивный")};

inline constexpr forms::ControlDesign kControls[] = {
    {.name = "CGDTypeGroup",
     .kind = forms::ControlKind::RadioGroup,
     .caption = ZT_NOOP("Pages", "Ориентация антенны относительно земли"),
     .hint =
         ZT_NOOP("Pages", "Задайте способ расположения антенны относительно земли\r\nи системы координат"),
     .value = 0,
     .items = kTypeItems,
     .columns = 2},
    {.name = "CGDLengthEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Длина &плеча вибратора:"),
     .hint = ZT_NOOP("Pages", "Введите значение длины плеча вибратора|L"),
     .value = 0.25,
     .min = 0.01,
     .max = 1.0,
     .limited = false,
     .isSigned = false,
     .increment = 0.05,
     .pageSize = 0.25,
     .floatFormat = "###0.0####",
     .length = true},
    {.name = "CGDDipoleCountEdit",
     .kind = forms::ControlKind::Int,
     .caption = ZT_NOOP("Pages", "Количество &вибраторов на одном этаже:"),
     .hint = ZT_NOOP("Pages", "Введите количество вибраторов на одном этаже|N"),
     .value = 1,
     .min = 1,
     .max = 1000,
     .limited = true,
     .isSigned = false,
     .increment = 1,
     .pageSize = 5},
    {.name = "CGDDipoleDistanceEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Расстояние между в&ибраторами на одном этаже:"),
     .hint = ZT_NOOP(
         "Pages",
         "Введите значение расстояния между краями соседних\r\nдиполей, расположенных на одном этаже|Dn"),
     .value = 0.25,
     .min = 0.01,
     .max = 100.0,
     .limited = true,
     .isSigned = false,
     .increment = 0.05,
     .pageSize = 0.25,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "CGDStageCountEdit",
     .kind = forms::ControlKind::Int,
     .caption = ZT_NOOP("Pages", "&Количество этажей:"),
     .hint = ZT_NOOP("Pages", "Введите количество этажей в антенне|M"),
     .value = 1,
     .min = 1,
     .max = 1000,
     .limited = true,
     .isSigned = false,
     .increment = 1,
     .pageSize = 5},
    {.name = "CGDStageDistanceEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Расстояние между &этажами:"),
     .hint = ZT_NOOP("Pages", "Введите значение расстояния между соседними этажами|Dm"),
     .value = 0.5,
     .min = 0.01,
     .max = 100.0,
     .limited = true,
     .isSigned = false,
     .increment = 0.05,
     .pageSize = 0.25,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "CGDScreenGroup",
     .kind = forms::ControlKind::RadioGroup,
     .caption = ZT_NOOP("Pages", "Тип рефлектора"),
     .hint = ZT_NOOP("Pages", "Выберите тип рефлектора|рефлектор"),
     .value = 0,
     .items = kScreenItems},
    {.name = "CGDScreenStepEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "&Шаг сетки:"),
     .hint = ZT_NOOP("Pages",
                     "Введите значение шага сетки из проводов,\r\nимитирующей апериодический рефлектор|h"),
     .value = 0.1,
     .min = 0.001,
     .max = 0.5,
     .limited = true,
     .isSigned = false,
     .increment = 0.05,
     .pageSize = 0.25,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "CGDScreenOutEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Превы&шение рефлектором размеров антенны:"),
     .hint = ZT_NOOP("Pages", "Введите значение ширины части рефлектора,\r\nвыступающей за края антенны|dH"),
     .value = 0.5,
     .min = 0.0,
     .max = 100.0,
     .limited = false,
     .isSigned = false,
     .increment = 0.05,
     .pageSize = 0.25,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "CGDScreenPhaseEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Фаза излучателей (&градусы):"),
     .hint = ZT_NOOP("Pages", "Введите значение фазы излучателей активного рефлектора (в градусах)|dPhi"),
     .value = 90.0,
     .min = -360.0,
     .max = 360.0,
     .limited = true,
     .isSigned = true,
     .increment = 1.0,
     .pageSize = 5.0,
     .floatFormat = "###0.0###",
     .unit = ZT_NOOP("ModelName", "град."),
     .calculateHint = ZT_NOOP("Pages", "Вычислить фазу излучателей")},
    {.name = "CGDScreenDistanceEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Рассто&яние до рефлектора:"),
     .hint = ZT_NOOP("Pages", "Введите значение расстояния от активного полотна до рефлектора|Dp"),
     .value = 0.25,
     .min = 0.01,
     .max = 100.0,
     .limited = true,
     .isSigned = false,
     .increment = 0.05,
     .pageSize = 0.25,
     .floatFormat = "#####0.0#####",
     .length = true},
};

inline constexpr forms::PageDesign kPage{.name = "CGD",
                                         .caption = ZT_NOOP("Pages", "Антенна С&ГД"),
                                         .helpContext = 303,
                                         .scrollName = "CGDScroll",
                                         .controls = kControls};

// The fields of the page.
inline constexpr auto CGDTypeGroup = design::Choice<Page>(kControls, "CGDTypeGroup");
inline constexpr auto CGDLengthEdit = design::Float<Page>(kControls, "CGDLengthEdit");
inline constexpr auto CGDDipoleCountEdit = design::Int<Page>(kControls, "CGDDipoleCountEdit");
inline constexpr auto CGDDipoleDistanceEdit = design::Float<Page>(kControls, "CGDDipoleDistanceEdit");
inline constexpr auto CGDStageCountEdit = design::Int<Page>(kControls, "CGDStageCountEdit");
inline constexpr auto CGDStageDistanceEdit = design::Float<Page>(kControls, "CGDStageDistanceEdit");
inline constexpr auto CGDScreenGroup = design::Choice<Page>(kControls, "CGDScreenGroup");
inline constexpr auto CGDScreenStepEdit = design::Float<Page>(kControls, "CGDScreenStepEdit");
inline constexpr auto CGDScreenOutEdit = design::Float<Page>(kControls, "CGDScreenOutEdit");
inline constexpr auto CGDScreenPhaseEdit = design::Float<Page>(kControls, "CGDScreenPhaseEdit");
inline constexpr auto CGDScreenDistanceEdit = design::Float<Page>(kControls, "CGDScreenDistanceEdit");

using TPageValues = design::TPageValues<Page>;

// The geometry (CGDGeometry.cpp).
std::uint64_t CountWires(const TPageValues& values);
void Generate(TMAAFile& model, const TPageValues& values);

// The registry row of the type (CGDRules.cpp): the page, its rules, its name, its geometry and its
// help topic.
extern const forms::AntennaType kType;

} // namespace zentrel::antennas::cgd
