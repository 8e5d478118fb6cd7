#pragma once

#include "design/Module.h"
#include "text/Translate.h"

#include <cstdint>
#include <string_view>

namespace zentrel::antennas::zigzag {

// The tag of the page's fields.
struct Page;

inline constexpr std::string_view kArrayItems[] = {ZT_NOOP("Pages", "Си&нфазная решетка"),
                                                   ZT_NOOP("Pages", "Решетка ос&евого излучения")};

inline constexpr forms::ControlDesign kControls[] = {
    {.name = "ZZWindCountEdit",
     .kind = forms::ControlKind::Int,
     .caption = ZT_NOOP("Pages", "&Количество витков с одной стороны:"),
     .hint = ZT_NOOP("Pages", "Введите количество витков в половине антенны|K"),
     .value = 1,
     .min = 1,
     .max = 1000,
     .limited = true,
     .isSigned = false,
     .increment = 1,
     .pageSize = 5},
    {.name = "ZZLengthEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "&Четверть длины витка:"),
     .hint = ZT_NOOP("Pages", "Введите значение четверти длины витка|L"),
     .value = 0.25,
     .min = 0.01,
     .max = 10.0,
     .limited = true,
     .isSigned = false,
     .increment = 0.05,
     .pageSize = 5.0,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "ZZPhiEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Половина у&гла изгиба (градусы):"),
     .hint = ZT_NOOP("Pages", "Введите значение половины угла изгиба витка (в градусах)|Phi"),
     .value = 45.0,
     .min = 30.0,
     .max = 80.0,
     .limited = true,
     .isSigned = false,
     .increment = 1.0,
     .pageSize = 5.0,
     .floatFormat = "#0.0####",
     .unit = ZT_NOOP("ModelName", "град.")},
    {.name = "ZZLineWidthEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Ши&рина линии питания:"),
     .hint = ZT_NOOP("Pages",
                     "Введите значение ширины линии питания\r\n(зазора между точками подключения линии)|W"),
     .value = 0.05,
     .min = 0.001,
     .max = 0.5,
     .limited = true,
     .isSigned = false,
     .increment = 0.01,
     .pageSize = 5.0,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "ZZOffsetEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Смещение &плоскостей полувитков:"),
     .hint = ZT_NOOP("Pages", "Введите значение расстояния между плоскостями полувитков|B"),
     .value = 0.0,
     .min = 0.0,
     .max = 0.5,
     .limited = true,
     .isSigned = true,
     .increment = 0.01,
     .pageSize = 0.05,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "ZZOpenEndedBox",
     .kind = forms::ControlKind::CheckBox,
     .caption = ZT_NOOP("Pages", "Разомкнутые кра&я"),
     .hint = ZT_NOOP("Pages", "Если опция включена, то края антенны будут разомкнуты"),
     .value = 0},
    {.name = "ZZExtendedBox",
     .kind = forms::ControlKind::CheckBox,
     .caption = ZT_NOOP("Pages", "Удл&иненные края"),
     .hint = ZT_NOOP(
         "Pages",
         "Если опция включена, то края антенны будут удлинены на\r\nчетверть длины витка с каждой из сторон"),
     .value = 0},
    {.name = "ZZScreenBox",
     .kind = forms::ControlKind::CheckBox,
     .caption = ZT_NOOP("Pages", "Рефле&ктор"),
     .hint = ZT_NOOP("Pages",
                     "Если опция включена, то параллельно активному полотну\r\nбудет установлен рефлектор"),
     .value = 0},
    {.name = "ZZScreenDistanceEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Рассто&яние до рефлектора:"),
     .hint = ZT_NOOP("Pages", "Введите значение расстояния от активного полотна до рефлектора|Dp"),
     .value = 0.25,
     .min = 0.01,
     .max = 100.0,
     .limited = true,
     .isSigned = false,
     .increment = 0.25,
     .pageSize = 5.0,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "ZZScreenStepEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "&Шаг сетки:"),
     .hint = ZT_NOOP("Pages", "Введите значение шага сетки из проводов,\r\nимитирующей сплошной рефлектор|h"),
     .value = 0.1,
     .min = 0.001,
     .max = 0.5,
     .limited = true,
     .isSigned = false,
     .increment = 0.05,
     .pageSize = 5.0,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "ZZScreenOutEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Превы&шение экраном размеров антенны:"),
     .hint = ZT_NOOP("Pages", "Введите значение ширины части рефлектора,\r\nвыступающей за края антенны|dL"),
     .value = 0.5,
     .min = 0.0,
     .max = 100.0,
     .limited = false,
     .isSigned = false,
     .increment = 0.5,
     .pageSize = 5.0,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "ZZArrayGroup",
     .kind = forms::ControlKind::RadioGroup,
     .caption = ZT_NOOP("Pages", "Тип решетки"),
     .hint = ZT_NOOP("Pages", "Выберите тип решетки из зигзагообразных антенн"),
     .value = 0,
     .items = kArrayItems},
    {.name = "ZZStageCountEdit",
     .kind = forms::ControlKind::Int,
     .caption = ZT_NOOP("Pages", "Количество &этажей:"),
     .hint = ZT_NOOP("Pages", "Введите количество этажей в плоской решетке|M"),
     .value = 1,
     .min = 1,
     .max = 1000,
     .limited = true,
     .isSigned = false,
     .increment = 1,
     .pageSize = 5},
    {.name = "ZZStageDistanceEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Расстояние ме&жду этажами:"),
     .hint = ZT_NOOP("Pages", "Введите значение расстояния между этажами|Dm"),
     .value = 0.5,
     .min = 0.01,
     .max = 100.0,
     .limited = true,
     .isSigned = false,
     .increment = 0.1,
     .pageSize = 5.0,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "ZZElementCountEdit",
     .kind = forms::ControlKind::Int,
     .caption = ZT_NOOP("Pages", "Количество элемен&тов на этаже:"),
     .hint = ZT_NOOP("Pages", "Введите количество элементов на этаже плоской решетки|N"),
     .value = 1,
     .min = 1,
     .max = 1000,
     .limited = true,
     .isSigned = false,
     .increment = 1,
     .pageSize = 5},
    {.name = "ZZElementDistanceEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Расстояние между элемент&ами на этаже:"),
     .hint = ZT_NOOP("Pages", "Введите значение расстояния между элементами на этаже|Dn"),
     .value = 1.0,
     .min = 0.01,
     .max = 100.0,
     .limited = true,
     .isSigned = false,
     .increment = 0.1,
     .pageSize = 5.0,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "ZZCountEdit",
     .kind = forms::ControlKind::Int,
     .caption = ZT_NOOP("Pages", "Количество &элементов:"),
     .hint = ZT_NOOP("Pages", "Введите количество элементов в решетке осевого излучения|N"),
     .value = 1,
     .min = 1,
     .max = 1000,
     .limited = true,
     .isSigned = false,
     .increment = 1,
     .pageSize = 5},
    {.name = "ZZDistanceEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Расстояние ме&жду элементами:"),
     .hint = ZT_NOOP("Pages", "Введите значение расстояния между элементами решетки|D"),
     .value = 0.5,
     .min = 0.01,
     .max = 100.0,
     .limited = true,
     .isSigned = false,
     .increment = 0.1,
     .pageSize = 5.0,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "ZZUsePowerLineBox",
     .kind = forms::ControlKind::CheckBox,
     .caption = ZT_NOOP("Pages", "Использоват&ь линию питания"),
     .hint = ZT_NOOP("Pages", "Если опция включена, то в модель антенны будет добавлена линия питания|ЛП"),
     .value = 0},
};

inline constexpr forms::PageDesign kPage{.name = "Zigzag",
                                         .caption = ZT_NOOP("Pages", "З&игзагообразная антенна"),
                                         .helpContext = 307,
                                         .scrollName = "ZZScroll",
                                         .controls = kControls};

// The fields of the page.
inline constexpr auto ZZWindCountEdit = design::Int<Page>(kControls, "ZZWindCountEdit");
inline constexpr auto ZZLengthEdit = design::Float<Page>(kControls, "ZZLengthEdit");
inline constexpr auto ZZPhiEdit = design::Float<Page>(kControls, "ZZPhiEdit");
inline constexpr auto ZZLineWidthEdit = design::Float<Page>(kControls, "ZZLineWidthEdit");
inline constexpr auto ZZOffsetEdit = design::Float<Page>(kControls, "ZZOffsetEdit");
inline constexpr auto ZZOpenEndedBox = design::Check<Page>(kControls, "ZZOpenEndedBox");
inline constexpr auto ZZExtendedBox = design::Check<Page>(kControls, "ZZExtendedBox");
inline constexpr auto ZZScreenBox = design::Check<Page>(kControls, "ZZScreenBox");
inline constexpr auto ZZScreenDistanceEdit = design::Float<Page>(kControls, "ZZScreenDistanceEdit");
inline constexpr auto ZZScreenStepEdit = design::Float<Page>(kControls, "ZZScreenStepEdit");
inline constexpr auto ZZScreenOutEdit = design::Float<Page>(kControls, "ZZScreenOutEdit");
inline constexpr auto ZZArrayGroup = design::Choice<Page>(kControls, "ZZArrayGroup");
inline constexpr auto ZZStageCountEdit = design::Int<Page>(kControls, "ZZStageCountEdit");
inline constexpr auto ZZStageDistanceEdit = design::Float<Page>(kControls, "ZZStageDistanceEdit");
inline constexpr auto ZZElementCountEdit = design::Int<Page>(kControls, "ZZElementCountEdit");
inline constexpr auto ZZElementDistanceEdit = design::Float<Page>(kControls, "ZZElementDistanceEdit");
inline constexpr auto ZZCountEdit = design::Int<Page>(kControls, "ZZCountEdit");
inline constexpr auto ZZDistanceEdit = design::Float<Page>(kControls, "ZZDistanceEdit");
inline constexpr auto ZZUsePowerLineBox = design::Check<Page>(kControls, "ZZUsePowerLineBox");

using TPageValues = design::TPageValues<Page>;

// The geometry (ZigzagGeometry.cpp).
std::uint64_t CountWires(const TPageValues& values);
void Generate(TMAAFile& model, const TPageValues& values);

// The registry row of the type (ZigzagRules.cpp): the page, its rules, its name, its geometry and its
// help topic.
extern const forms::AntennaType kType;

} // namespace zentrel::antennas::zigzag
