#pragma once

#include "design/Module.h"
#include "text/Translate.h"

#include <cstdint>
#include <string_view>

namespace zentrel::antennas::helix {

// The tag of the page's fields.
struct Page;

inline constexpr std::string_view kPowerTypeItems[] = {ZT_NOOP("Pages", "О&коло рефлектора"),
                                                       ZT_NOOP("Pages", "В конце спирал&и")};
inline constexpr std::string_view kArrayItems[] = {ZT_NOOP("Pages", "От&сутствует"),
                                                   ZT_NOOP("Pages", "&Треугольная решетка"),
                                                   ZT_NOOP("Pages", "К&вадратная решетка")};

inline constexpr forms::ControlDesign kControls[] = {
    {.name = "HXCurrencyEdit",
     .kind = forms::ControlKind::Int,
     .caption = ZT_NOOP("Pages", "Количество точек а&ппроксимации витка:"),
     .hint = ZT_NOOP("Pages", "Введите количество точек аппроксимации витка|Na"),
     .value = 8,
     .min = 2,
     .max = 1000,
     .limited = true,
     .isSigned = false,
     .increment = 1,
     .pageSize = 5},
    {.name = "HXRadiusEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Р&адиус спирали:"),
     .hint = ZT_NOOP("Pages", "Введите значение радиуса витка спирали|R"),
     .value = 0.25,
     .min = 0.01,
     .max = 10.0,
     .limited = true,
     .isSigned = false,
     .increment = 0.05,
     .pageSize = 0.25,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "HXStepEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Ша&г спирали:"),
     .hint = ZT_NOOP("Pages", "Введите значение шага спирали|S"),
     .value = 0.1,
     .min = 0.01,
     .max = 10.0,
     .limited = true,
     .isSigned = false,
     .increment = 0.05,
     .pageSize = 0.25,
     .floatFormat = "###0.0####",
     .length = true},
    {.name = "HXLengthEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "&Длина витка спирали:"),
     .hint = ZT_NOOP("Pages", "Введите значение длины витка спирали|L"),
     .value = 1.5,
     .min = 0.01,
     .max = 20.0,
     .limited = true,
     .isSigned = false,
     .increment = 1.0,
     .pageSize = 5.0,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "HXVaryRadiusBox",
     .kind = forms::ControlKind::CheckBox,
     .caption = ZT_NOOP("Pages", "Изме&нять радиус витка"),
     .hint = ZT_NOOP("Pages", "Если опция включена, то радиус витка будет изменяться по линейному закону"),
     .value = 0},
    {.name = "HXEndRadiusEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Радиус ви&тка в конце спирали:"),
     .hint = ZT_NOOP("Pages", "Введите значение радиуса витка в конце|R2"),
     .value = 0.25,
     .min = 0.01,
     .max = 10.0,
     .limited = true,
     .isSigned = false,
     .increment = 0.05,
     .pageSize = 0.25,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "HXVaryStepBox",
     .kind = forms::ControlKind::CheckBox,
     .caption = ZT_NOOP("Pages", "Изменят&ь шаг спирали"),
     .hint = ZT_NOOP("Pages", "Если опция включена, то шаг спирали будет изменяться по линейному закону"),
     .value = 0},
    {.name = "HXEndStepEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Шаг в кон&це спирали:"),
     .hint = ZT_NOOP("Pages", "Введите значение шага в конце спирали|S2"),
     .value = 0.1,
     .min = 0.01,
     .max = 10.0,
     .limited = true,
     .isSigned = false,
     .increment = 0.05,
     .pageSize = 0.25,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "HXCountEdit",
     .kind = forms::ControlKind::Int,
     .caption = ZT_NOOP("Pages", "&Количество витков:"),
     .hint = ZT_NOOP("Pages", "Введите количество витков спирали|N"),
     .value = 1,
     .min = 1,
     .max = 100,
     .limited = true,
     .isSigned = false,
     .increment = 1,
     .pageSize = 5},
    {.name = "HXScreenStepEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "&Шаг сетки:"),
     .hint = ZT_NOOP("Pages", "Введите значение шага сетки из проводов,\r\nимитирующей сплошной рефлектор|h"),
     .value = 0.1,
     .min = 0.001,
     .max = 0.5,
     .limited = true,
     .isSigned = false,
     .increment = 0.05,
     .pageSize = 0.25,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "HXScreenOutEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Превы&шение рефлектором размеров антенны:"),
     .hint = ZT_NOOP("Pages", "Введите значение ширины части рефлектора,\r\nвыступающей за края антенны|dL"),
     .value = 0.5,
     .min = 0.0,
     .max = 100.0,
     .limited = false,
     .isSigned = false,
     .increment = 0.05,
     .pageSize = 0.25,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "HXScreenDistanceEdit",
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
    {.name = "HXPowerTypeGroup",
     .kind = forms::ControlKind::RadioGroup,
     .caption = ZT_NOOP("Pages", "Способ питания антенны"),
     .hint = ZT_NOOP("Pages", "Выберите способ питания спиральной антенны"),
     .value = 0,
     .items = kPowerTypeItems,
     .columns = 2},
    {.name = "HXArrayGroup",
     .kind = forms::ControlKind::RadioGroup,
     .caption = ZT_NOOP("Pages", "Антенная решетка"),
     .hint = ZT_NOOP("Pages", "Выберите тип решетки спиральных антенн"),
     .value = 0,
     .items = kArrayItems},
    {.name = "HXTDistanceEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Расстояние ме&жду элементами:"),
     .hint = ZT_NOOP("Pages", "Введите значение расстояния между элементами|D"),
     .value = 0.5,
     .min = 0.01,
     .max = 100.0,
     .limited = true,
     .isSigned = false,
     .increment = 0.5,
     .pageSize = 2.5,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "HXSDistanceEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Расстояние ме&жду элементами:"),
     .hint = ZT_NOOP("Pages", "Введите значение расстояния между элементами|D"),
     .value = 0.5,
     .min = 0.01,
     .max = 100.0,
     .limited = true,
     .isSigned = false,
     .increment = 0.5,
     .pageSize = 2.5,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "HXSCountEdit",
     .kind = forms::ControlKind::Int,
     .caption = ZT_NOOP("Pages", "Количество &элементов:"),
     .hint = ZT_NOOP("Pages", "Введите количество элементов, расположенных вдоль стороны решетки|M"),
     .value = 2,
     .min = 2,
     .max = 100,
     .limited = true,
     .isSigned = false,
     .increment = 1,
     .pageSize = 5},
};

// The order in which the page's values are stored: settings files keep it, and it is not the tab order.
inline constexpr std::string_view kStoredOrder[] = {
    "HXCurrencyEdit",  "HXRadiusEdit",         "HXLengthEdit",     "HXStepEdit",   "HXVaryRadiusBox",
    "HXEndRadiusEdit", "HXVaryStepBox",        "HXEndStepEdit",    "HXCountEdit",  "HXScreenStepEdit",
    "HXScreenOutEdit", "HXScreenDistanceEdit", "HXPowerTypeGroup", "HXArrayGroup", "HXTDistanceEdit",
    "HXSDistanceEdit", "HXSCountEdit",
};
static_assert(design::IsOrderOf(kControls, kStoredOrder));
inline constexpr forms::PageDesign kPage{.name = "Helix",
                                         .caption = ZT_NOOP("Pages", "&Спиральная антенна"),
                                         .helpContext = 308,
                                         .scrollName = "HXScroll",
                                         .controls = kControls,
                                         .storedOrder = kStoredOrder};

// The fields of the page.
inline constexpr auto HXCurrencyEdit = design::Int<Page>(kControls, "HXCurrencyEdit");
inline constexpr auto HXRadiusEdit = design::Float<Page>(kControls, "HXRadiusEdit");
inline constexpr auto HXStepEdit = design::Float<Page>(kControls, "HXStepEdit");
inline constexpr auto HXLengthEdit = design::Float<Page>(kControls, "HXLengthEdit");
inline constexpr auto HXVaryRadiusBox = design::Check<Page>(kControls, "HXVaryRadiusBox");
inline constexpr auto HXEndRadiusEdit = design::Float<Page>(kControls, "HXEndRadiusEdit");
inline constexpr auto HXVaryStepBox = design::Check<Page>(kControls, "HXVaryStepBox");
inline constexpr auto HXEndStepEdit = design::Float<Page>(kControls, "HXEndStepEdit");
inline constexpr auto HXCountEdit = design::Int<Page>(kControls, "HXCountEdit");
inline constexpr auto HXScreenStepEdit = design::Float<Page>(kControls, "HXScreenStepEdit");
inline constexpr auto HXScreenOutEdit = design::Float<Page>(kControls, "HXScreenOutEdit");
inline constexpr auto HXScreenDistanceEdit = design::Float<Page>(kControls, "HXScreenDistanceEdit");
inline constexpr auto HXPowerTypeGroup = design::Choice<Page>(kControls, "HXPowerTypeGroup");
inline constexpr auto HXArrayGroup = design::Choice<Page>(kControls, "HXArrayGroup");
inline constexpr auto HXTDistanceEdit = design::Float<Page>(kControls, "HXTDistanceEdit");
inline constexpr auto HXSDistanceEdit = design::Float<Page>(kControls, "HXSDistanceEdit");
inline constexpr auto HXSCountEdit = design::Int<Page>(kControls, "HXSCountEdit");

using TPageValues = design::TPageValues<Page>;

// The geometry (HelixGeometry.cpp).
std::uint64_t CountWires(const TPageValues& values);
void Generate(TMAAFile& model, const TPageValues& values);

// The registry row of the type (HelixRules.cpp): the page, its rules, its name, its geometry and its
// help topic.
extern const forms::AntennaType kType;

} // namespace zentrel::antennas::helix
