#pragma once

#include "design/Module.h"
#include "text/Translate.h"

#include <cstdint>
#include <string_view>

namespace zentrel::antennas::rhombonscreen {

// The tag of the page's fields.
struct Page;

inline constexpr std::string_view kTypeItems[] = {
    ZT_NOOP("Pages", "Го&ризонтальная ориентация"),
    ZT_NOOP("Pages", "В&ертикальная ориентация"),
    ZT_NOOP("Pages", "Объемная ромбическая антенна с &уголковым рефлектором"),
    ZT_NOOP("Pages", "Ромбичес&кая антенна с уголковым рефлектором"),
    ZT_NOOP("Pages", "Ромбическая антенна обратного излучени&я"),
};
// The "c" after "Рас" in the first item is a Latin letter, as the program has always shown it.
inline constexpr std::string_view kLengthItems[] = {ZT_NOOP("Pages", "Расcчитать авто&матически"),
                                                    ZT_NOOP("Pages", "Задат&ь вручную:")};
inline constexpr std::string_view kHeightItems[] = {ZT_NOOP("Pages", "Рассчитать автомат&ически"),
                                                    ZT_NOOP("Pages", "Задать вручну&ю:")};

inline constexpr forms::ControlDesign kControls[] = {
    {.name = "ROSPhiEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Половина &тупого угла ромба (градусы):"),
     .hint = ZT_NOOP("Pages", "Введите половину тупого угла ромба (в градусах)|Phi"),
     .value = 45.0,
     .min = 30.0,
     .max = 85.0,
     .limited = true,
     .isSigned = false,
     .increment = 1.0,
     .pageSize = 5.0,
     .floatFormat = "#0.0##",
     .unit = ZT_NOOP("ModelName", "град.")},
    {.name = "ROSTypeGroup",
     .kind = forms::ControlKind::RadioGroup,
     .caption = ZT_NOOP("Pages", "Вариант антенны"),
     .hint = ZT_NOOP("Pages", "Выберите вариант антенны"),
     .value = 0,
     .items = kTypeItems},
    {.name = "ROSDeltaEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Угол от&клонения максимума ДН от плоскости ромба (&градусы):"),
     .hint = ZT_NOOP(
         "Pages",
         "Введите значение угла отклонения максимума диаграммы\r\nнаправленности от плоскости ромба|Beta"),
     .value = 45.0,
     .min = 1.0,
     .max = 90.0,
     .limited = true,
     .isSigned = false,
     .increment = 1.0,
     .pageSize = 5.0,
     .floatFormat = "#0.0###",
     .unit = ZT_NOOP("ModelName", "град."),
     .calculateHint = ZT_NOOP("Pages", "Вычислить угол отклонения максимума ДН")},
    {.name = "ROSLengthGroup",
     .kind = forms::ControlKind::RadioGroup,
     .caption = ZT_NOOP("Pages", "Длина стороны ромба"),
     .hint = ZT_NOOP(
         "Pages",
         "Выберите автоматический способ расчета длины стороны\r\nромба или введите ее значение вручную"),
     .value = 0,
     .items = kLengthItems},
    {.name = "ROSHeightGroup",
     .kind = forms::ControlKind::RadioGroup,
     .caption = ZT_NOOP("Pages", "Высота над рефлектором"),
     .hint = ZT_NOOP(
         "Pages",
         "Выберите автоматический способ расчета высоты ромба\r\nнад поверхностью рефлектора или введите ее "
         "значение вручную"),
     .value = 0,
     .items = kHeightItems},
    {.name = "ROSLineWidthEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Зазор между &полуромбами (мм):"),
     .hint = ZT_NOOP("Pages", "Введите значение расстояния между полуромбами (в миллиметрах)|Delta"),
     .value = 7.0,
     .min = 0.00001,
     .max = 10000.0,
     .limited = true,
     .isSigned = false,
     .increment = 1.0,
     .pageSize = 5.0,
     .floatFormat = "####0.0####",
     .unit = ZT_NOOP("ModelName", "мм"),
     .calculateHint = ZT_NOOP("Pages", "Вычислить зазор между полуромбами")},
    {.name = "ROSResistanceEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Величина сопротивлени&я нагрузки (Ом):"),
     .hint = ZT_NOOP("Pages", "Введите величину сопротивления нагрузки (в Омах)|R"),
     .value = 260.0,
     .min = 1.0,
     .max = 100000.0,
     .limited = true,
     .isSigned = false,
     .increment = 1.0,
     .pageSize = 5.0,
     .floatFormat = "#####0.0#",
     .unit = ZT_NOOP("ModelName", "Ом")},
    {.name = "ROSScreenStepEdit",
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
    {.name = "ROSScreenOutEdit",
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
    {.name = "ROSScreenShiftEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Сме&щение нижнего и верхнего рефлекторов:"),
     .hint = ZT_NOOP(
         "Pages",
         "Введите значение смещения верхнего и нижнего\r\nрефлекторов относительно плоскости ромба|dH"),
     .value = 0.1,
     .min = 0.0,
     .max = 100.0,
     .limited = false,
     .isSigned = false,
     .increment = 0.05,
     .pageSize = 0.25,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "ROSLengthEdit",
     .kind = forms::ControlKind::Float,
     .caption = "",
     .hint = ZT_NOOP("Pages", "Введите значение длины стороны ромба|L"),
     .value = 0.75,
     .min = 0.1,
     .max = 100.0,
     .limited = true,
     .isSigned = false,
     .increment = 0.05,
     .pageSize = 0.25,
     .floatFormat = "#####0.0#####",
     .length = true,
     .besideGroup = "ROSLengthGroup",
     .calculateHint = ZT_NOOP("Pages", "Вычислить длину стороны ромба")},
    {.name = "ROSHeightEdit",
     .kind = forms::ControlKind::Float,
     .caption = "",
     .hint = ZT_NOOP("Pages", "Введите значение высоты ромба над поверхностью рефлектора|H"),
     .value = 0.1,
     .min = 0.01,
     .max = 100.0,
     .limited = true,
     .isSigned = false,
     .increment = 0.05,
     .pageSize = 0.25,
     .floatFormat = "#####0.0#####",
     .length = true,
     .besideGroup = "ROSHeightGroup",
     .calculateHint = ZT_NOOP("Pages", "Вычислить высоту элемента над рефлектором")},
};

inline constexpr forms::PageDesign kPage{.name = "RhombOnScreen",
                                         .caption = ZT_NOOP("Pages", "Ромбическая антенна с реф&лектором"),
                                         .helpContext = 306,
                                         .scrollName = "ROSScroll",
                                         .controls = kControls};

// The fields of the page.
inline constexpr auto ROSPhiEdit = design::Float<Page>(kControls, "ROSPhiEdit");
inline constexpr auto ROSTypeGroup = design::Choice<Page>(kControls, "ROSTypeGroup");
inline constexpr auto ROSDeltaEdit = design::Float<Page>(kControls, "ROSDeltaEdit");
inline constexpr auto ROSLengthGroup = design::Choice<Page>(kControls, "ROSLengthGroup");
inline constexpr auto ROSHeightGroup = design::Choice<Page>(kControls, "ROSHeightGroup");
inline constexpr auto ROSLineWidthEdit = design::Float<Page>(kControls, "ROSLineWidthEdit");
inline constexpr auto ROSResistanceEdit = design::Float<Page>(kControls, "ROSResistanceEdit");
inline constexpr auto ROSScreenStepEdit = design::Float<Page>(kControls, "ROSScreenStepEdit");
inline constexpr auto ROSScreenOutEdit = design::Float<Page>(kControls, "ROSScreenOutEdit");
inline constexpr auto ROSScreenShiftEdit = design::Float<Page>(kControls, "ROSScreenShiftEdit");
inline constexpr auto ROSLengthEdit = design::Float<Page>(kControls, "ROSLengthEdit");
inline constexpr auto ROSHeightEdit = design::Float<Page>(kControls, "ROSHeightEdit");

using TPageValues = design::TPageValues<Page>;

// The geometry (RhombOnScreenGeometry.cpp).
std::uint64_t CountWires(const TPageValues& values);
void Generate(TMAAFile& model, const TPageValues& values);

// The registry row of the type (RhombOnScreenRules.cpp): the page, its rules, its name, its geometry and its
// help topic.
extern const forms::AntennaType kType;

} // namespace zentrel::antennas::rhombonscreen
