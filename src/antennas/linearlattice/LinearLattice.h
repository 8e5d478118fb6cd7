#pragma once

#include "design/Module.h"
#include "text/Translate.h"

#include <cstdint>
#include <string_view>

namespace zentrel::antennas::linearlattice {

// The tag of the page's fields.
struct Page;

inline constexpr std::string_view kTypeItems[] = {ZT_NOOP("Pages", "Горизонтальна&я"),
                                                  ZT_NOOP("Pages", "В&ертикальная")};
inline constexpr std::string_view kDipoleItems[] = {ZT_NOOP("Pages", "Пассив&ные"),
                                                    ZT_NOOP("Pages", "А&ктивные")};

inline constexpr forms::ControlDesign kControls[] = {
    {.name = "LLTypeGroup",
     .kind = forms::ControlKind::RadioGroup,
     .caption = ZT_NOOP("Pages", "Ориентация антенны относительно земли"),
     .hint =
         ZT_NOOP("Pages", "Задайте способ расположения антенны относительно земли\r\nи системы координат"),
     .value = 0,
     .items = kTypeItems,
     .columns = 2},
    {.name = "LLLengthEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Длина &вибратора:"),
     .hint = ZT_NOOP("Pages", "Введите значение длины активного вибратора|La"),
     .value = 0.5,
     .min = 0.01,
     .max = 2.0,
     .limited = true,
     .isSigned = false,
     .increment = 0.05,
     .pageSize = 0.25,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "LLFoldedDipoleBox",
     .kind = forms::ControlKind::CheckBox,
     .caption = ZT_NOOP("Pages", "Использовать петлево&й вибратор"),
     .hint = ZT_NOOP(
         "Pages",
         "Если опция установлена, то в качестве активного будет использован петлевой вибратор|с активным "
         "петлевым вибратором"),
     .value = 0},
    {.name = "LLLoopDiameterEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Диа&метр петли:"),
     .hint = ZT_NOOP("Pages", "Введите значение диаметра петли|Dl"),
     .value = 0.1,
     .min = 0.01,
     .max = 1.0,
     .limited = true,
     .isSigned = false,
     .increment = 0.05,
     .pageSize = 0.25,
     .floatFormat = "###0.0####",
     .length = true},
    {.name = "LLLoopCountEdit",
     .kind = forms::ControlKind::Int,
     .caption = ZT_NOOP("Pages", "Кол&ичество точек петли:"),
     .hint = ZT_NOOP("Pages", "Введите количество точек аппроксимации петли вибратора|Nl"),
     .value = 2,
     .min = 1,
     .max = 1000,
     .limited = true,
     .isSigned = false,
     .increment = 1,
     .pageSize = 5},
    {.name = "LLDipoleGroup",
     .kind = forms::ControlKind::RadioGroup,
     .caption = ZT_NOOP("Pages", "Тип вибраторов"),
     .hint = ZT_NOOP("Pages", "Задайте тип дополнительных вибраторов"),
     .value = 0,
     .items = kDipoleItems},
    {.name = "LLCountEdit",
     .kind = forms::ControlKind::Int,
     .caption = ZT_NOOP("Pages", "&Количество вибраторов:"),
     .hint = ZT_NOOP("Pages", "Введите общее количество вибраторов (включая активный)|N"),
     .value = 1,
     .min = 1,
     .max = 1000,
     .limited = true,
     .isSigned = false,
     .increment = 1,
     .pageSize = 5},
    {.name = "LLDirectorLengthEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Длин&а директоров:"),
     .hint = ZT_NOOP("Pages", "Введите значение длин директоров|Ld"),
     .value = 0.4,
     .min = 0.01,
     .max = 2.0,
     .limited = true,
     .isSigned = false,
     .increment = 0.05,
     .pageSize = 0.25,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "LLFirstDistanceEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Расстояние до первого ди&ректора:"),
     .hint = ZT_NOOP("Pages", "Введите значение расстояния до первого директора|D1"),
     .value = 0.1,
     .min = 0.01,
     .max = 100.0,
     .limited = true,
     .isSigned = false,
     .increment = 0.05,
     .pageSize = 0.25,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "LLDirectorDistanceEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Расстояние ме&жду директорами:"),
     .hint = ZT_NOOP("Pages", "Введите значение расстояния между директорами|D"),
     .value = 0.15,
     .min = 0.01,
     .max = 100.0,
     .limited = true,
     .isSigned = false,
     .increment = 0.05,
     .pageSize = 0.25,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "LLDistanceEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Расстояние ме&жду вибраторами:"),
     .hint = ZT_NOOP("Pages", "Введите значение расстояния между вибраторами|D"),
     .value = 0.25,
     .min = 0.01,
     .max = 100.0,
     .limited = true,
     .isSigned = false,
     .increment = 0.05,
     .pageSize = 0.25,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "LLPhaseEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Набег фазы (&градусы):"),
     .hint = ZT_NOOP("Pages",
                     "Введите значение набега фазы между двумя соседними\r\nвибраторами (в градусах)|dPhi"),
     .value = -90.0,
     .min = -360.0,
     .max = 360.0,
     .limited = true,
     .isSigned = true,
     .increment = 1.0,
     .pageSize = 5.0,
     .floatFormat = "##0.0#",
     .unit = ZT_NOOP("ModelName", "град.")},
    {.name = "LLScreenBox",
     .kind = forms::ControlKind::CheckBox,
     .caption = ZT_NOOP("Pages", "Рефлек&тор"),
     .hint = ZT_NOOP("Pages", "Если эта опция включена, то в состав антенны будет включен рефлектор"),
     .value = 1},
    {.name = "LLScreenDistanceEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Рассто&яние до рефлектора:"),
     .hint = ZT_NOOP("Pages", "Введите значение расстояния от крайнего активного вибратора до рефлектора|Dp"),
     .value = 0.25,
     .min = 0.01,
     .max = 100.0,
     .limited = true,
     .isSigned = false,
     .increment = 0.05,
     .pageSize = 0.25,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "LLScreenCountEdit",
     .kind = forms::ControlKind::Int,
     .caption = ZT_NOOP("Pages", "Количество &элементов в рефлекторе:"),
     .hint = ZT_NOOP("Pages", "Введите количество проводов, из которых состоит рефлектор|Mp"),
     .value = 1,
     .min = 1,
     .max = 1000,
     .limited = true,
     .isSigned = false,
     .increment = 1,
     .pageSize = 5},
    {.name = "LLScreenSizeEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Вы&сота рефлектора:"),
     .hint = ZT_NOOP("Pages", "Введите значение высоты рефлектора|Hp"),
     .value = 0.25,
     .min = 0.1,
     .max = 5.0,
     .limited = true,
     .isSigned = false,
     .increment = 0.05,
     .pageSize = 0.25,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "LLScreenLengthEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "&Ширина рефлектора:"),
     .hint = ZT_NOOP("Pages", "Введите значение ширины рефлектора|Lp"),
     .value = 0.5,
     .min = 0.01,
     .max = 3.0,
     .limited = true,
     .isSigned = false,
     .increment = 0.05,
     .pageSize = 0.25,
     .floatFormat = "#####0.0#####",
     .length = true},
};

// The order in which the page's values are stored: settings files keep it, and it is not the tab order.
inline constexpr std::string_view kStoredOrder[] = {
    "LLTypeGroup",         "LLLengthEdit",           "LLCountEdit",       "LLFoldedDipoleBox",
    "LLLoopDiameterEdit",  "LLLoopCountEdit",        "LLDipoleGroup",     "LLDirectorLengthEdit",
    "LLFirstDistanceEdit", "LLDirectorDistanceEdit", "LLDistanceEdit",    "LLPhaseEdit",
    "LLScreenBox",         "LLScreenDistanceEdit",   "LLScreenCountEdit", "LLScreenSizeEdit",
    "LLScreenLengthEdit",
};
static_assert(design::IsOrderOf(kControls, kStoredOrder));
inline constexpr forms::PageDesign kPage{.name = "LinearLattice",
                                         .caption = ZT_NOOP("Pages", "Антенна \"&Волновой канал\""),
                                         .helpContext = 304,
                                         .scrollName = "LinearLatticeScroll",
                                         .controls = kControls,
                                         .storedOrder = kStoredOrder};

// The fields of the page.
inline constexpr auto LLTypeGroup = design::Choice<Page>(kControls, "LLTypeGroup");
inline constexpr auto LLLengthEdit = design::Float<Page>(kControls, "LLLengthEdit");
inline constexpr auto LLFoldedDipoleBox = design::Check<Page>(kControls, "LLFoldedDipoleBox");
inline constexpr auto LLLoopDiameterEdit = design::Float<Page>(kControls, "LLLoopDiameterEdit");
inline constexpr auto LLLoopCountEdit = design::Int<Page>(kControls, "LLLoopCountEdit");
inline constexpr auto LLDipoleGroup = design::Choice<Page>(kControls, "LLDipoleGroup");
inline constexpr auto LLCountEdit = design::Int<Page>(kControls, "LLCountEdit");
inline constexpr auto LLDirectorLengthEdit = design::Float<Page>(kControls, "LLDirectorLengthEdit");
inline constexpr auto LLFirstDistanceEdit = design::Float<Page>(kControls, "LLFirstDistanceEdit");
inline constexpr auto LLDirectorDistanceEdit = design::Float<Page>(kControls, "LLDirectorDistanceEdit");
inline constexpr auto LLDistanceEdit = design::Float<Page>(kControls, "LLDistanceEdit");
inline constexpr auto LLPhaseEdit = design::Float<Page>(kControls, "LLPhaseEdit");
inline constexpr auto LLScreenBox = design::Check<Page>(kControls, "LLScreenBox");
inline constexpr auto LLScreenDistanceEdit = design::Float<Page>(kControls, "LLScreenDistanceEdit");
inline constexpr auto LLScreenCountEdit = design::Int<Page>(kControls, "LLScreenCountEdit");
inline constexpr auto LLScreenSizeEdit = design::Float<Page>(kControls, "LLScreenSizeEdit");
inline constexpr auto LLScreenLengthEdit = design::Float<Page>(kControls, "LLScreenLengthEdit");

using TPageValues = design::TPageValues<Page>;

// The geometry (LinearLatticeGeometry.cpp).
std::uint64_t CountWires(const TPageValues& values);
void Generate(TMAAFile& model, const TPageValues& values);

// The registry row of the type (LinearLatticeRules.cpp): the page, its rules, its name, its geometry and its
// help topic.
extern const forms::AntennaType kType;

} // namespace zentrel::antennas::linearlattice
