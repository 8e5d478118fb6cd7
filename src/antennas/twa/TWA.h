#pragma once

#include "design/Module.h"
#include "text/Translate.h"

#include <cstdint>
#include <string_view>

namespace zentrel::antennas::twa {

// The tag of the page's fields.
struct Page;

inline constexpr std::string_view kTypeItems[] = {ZT_NOOP("Pages", "Горизонтальна&я"),
                                                  ZT_NOOP("Pages", "В&ертикальная")};
inline constexpr std::string_view kLoadItems[] = {ZT_NOOP("Pages", "А&ктивное сопротивление (Ом):"),
                                                  ZT_NOOP("Pages", "&Емкость (пФ):"),
                                                  ZT_NOOP("Pages", "&Индуктивность (мкГн):")};

// The three matching values have no labels of their own: the items of the load group caption them.
// In their short names only the first letter is Latin.
inline constexpr forms::ControlDesign kControls[] = {
    {.name = "TWATypeGroup",
     .kind = forms::ControlKind::RadioGroup,
     .caption = ZT_NOOP("Pages", "Ориентация антенны относительно земли"),
     .hint =
         ZT_NOOP("Pages", "Задайте способ расположения антенны относительно земли\r\nи системы координат"),
     .value = 0,
     .items = kTypeItems,
     .columns = 2},
    {.name = "TWAHeightEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Высо&та подвеса антенны над землей:"),
     .hint = ZT_NOOP("Pages", "Введите значение высоты подвеса антенны над землей|H"),
     .value = 1.0,
     .min = 0.0,
     .max = 100.0,
     .limited = false,
     .isSigned = false,
     .increment = 0.25,
     .pageSize = 1.0,
     .floatFormat = "#####0.0#####",
     .length = true,
     .calculateHint = ZT_NOOP("Pages", "Вычислить высоту подвеса антенны над землей")},
    {.name = "TWALoadGroup",
     .kind = forms::ControlKind::RadioGroup,
     .caption = ZT_NOOP("Pages", "Тип согласующей нагрузки"),
     .hint = ZT_NOOP("Pages", "Выберите тип согласующей нагрузки и задайте ее величину"),
     .value = 0,
     .items = kLoadItems},
    {.name = "TWAMatchingResistanceEdit",
     .kind = forms::ControlKind::Float,
     .caption = "",
     .hint = ZT_NOOP("Pages", "Величина активного согласующего сопротивления в Омах|Rсв"),
     .value = 180.0,
     .min = 0.0,
     .max = 100000.0,
     .limited = true,
     .isSigned = false,
     .increment = 1.0,
     .pageSize = 5.0,
     .floatFormat = "####0.0#",
     .unit = ZT_NOOP("ModelName", "Ом"),
     .besideGroup = "TWALoadGroup",
     .besideItem = 0},
    {.name = "TWAMatchingCapacityEdit",
     .kind = forms::ControlKind::Float,
     .caption = "",
     .hint = ZT_NOOP("Pages", "Величина согласующей емкости в пикофарадах|Cсв"),
     .value = 10.0,
     .min = 0.0,
     .max = 100.0,
     .limited = true,
     .isSigned = false,
     .increment = 1.0,
     .pageSize = 5.0,
     .floatFormat = "####0.0#",
     .unit = ZT_NOOP("ModelName", "пФ"),
     .besideGroup = "TWALoadGroup",
     .besideItem = 1},
    {.name = "TWAMatchingInductanceEdit",
     .kind = forms::ControlKind::Float,
     .caption = "",
     .hint = ZT_NOOP("Pages", "Величина согласующей индуктивности в микрогенри|Lсв"),
     .value = 10.0,
     .min = 0.0,
     .max = 100.0,
     .limited = true,
     .isSigned = false,
     .increment = 1.0,
     .pageSize = 5.0,
     .floatFormat = "####0.0#",
     .unit = ZT_NOOP("ModelName", "мГн"),
     .besideGroup = "TWALoadGroup",
     .besideItem = 2},
    {.name = "TWACountEdit",
     .kind = forms::ControlKind::Int,
     .caption = ZT_NOOP("Pages", "Количе&ство вибраторов в антенне:"),
     .hint = ZT_NOOP("Pages", "Введите количество вибраторов в антенне|N"),
     .value = 21,
     .min = 1,
     .max = 100,
     .limited = true,
     .isSigned = false,
     .increment = 1,
     .pageSize = 5},
    {.name = "TWALengthEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "&Длина плеча вибратора:"),
     .hint = ZT_NOOP("Pages", "Введите значение длины плеча вибратора|l"),
     .value = 0.5,
     .min = 0.01,
     .max = 100.0,
     .limited = true,
     .isSigned = false,
     .increment = 0.05,
     .pageSize = 0.25,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "TWADistanceEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Расстояние ме&жду соседними вибраторами:"),
     .hint = ZT_NOOP("Pages", "Введите значение расстояния между соседними вибраторами|l1"),
     .value = 0.25,
     .min = 0.01,
     .max = 2.0,
     .limited = true,
     .isSigned = false,
     .increment = 0.05,
     .pageSize = 0.25,
     .floatFormat = "#####0.0#####",
     .length = true,
     .calculateHint = ZT_NOOP("Pages", "Вычислить расстояние между соседними вибраторами")},
    {.name = "TWALineWidthEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "&Ширина линии питания (мм):"),
     .hint = ZT_NOOP("Pages", "Введите значение ширины линии питания (мм)|Delta"),
     .value = 22.0,
     .min = 0.00001,
     .max = 10000.0,
     .limited = true,
     .isSigned = false,
     .increment = 1.0,
     .pageSize = 5.0,
     .floatFormat = "####0.0####",
     .unit = ZT_NOOP("ModelName", "мм"),
     .calculateHint = ZT_NOOP("Pages", "Вычислить ширину линии питания")},
    {.name = "TWALineResistanceEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Сопротивление наг&рузки линии питания (Ом):"),
     .hint = ZT_NOOP("Pages", "Введите значение сопротивления нагрузки линии питания (Ом)|Rн"),
     .value = 400.0,
     .min = 0.0,
     .max = 10000.0,
     .limited = true,
     .isSigned = false,
     .increment = 1.0,
     .pageSize = 5.0,
     .floatFormat = "####0.0#",
     .unit = ZT_NOOP("ModelName", "Ом"),
     .label = "TWALineResistorLabel"},
    {.name = "TWAParallelCountEdit",
     .kind = forms::ControlKind::Int,
     .caption = ZT_NOOP("Pages", "Количество &параллельно соединенных антенн:"),
     .hint = ZT_NOOP("Pages", "Введите количество параллельно соединенных антенн|Mp"),
     .value = 1,
     .min = 1,
     .max = 20,
     .limited = true,
     .isSigned = false,
     .increment = 1,
     .pageSize = 5},
    {.name = "TWAParallelDistanceEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Расстояние &между параллельно соединенными антеннами:"),
     .hint = ZT_NOOP("Pages", "Введите значение расстояния между параллельно соединенными антеннами|Dp"),
     .value = 1.5,
     .min = 1.0,
     .max = 100.0,
     .limited = true,
     .isSigned = false,
     .increment = 0.25,
     .pageSize = 1.0,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "TWACascadeCountEdit",
     .kind = forms::ControlKind::Int,
     .caption = ZT_NOOP("Pages", "Количество последовател&ьно соединенных антенн:"),
     .hint = ZT_NOOP("Pages", "Введите количество последовательно соединенных антенн|Mc"),
     .value = 1,
     .min = 1,
     .max = 20,
     .limited = true,
     .isSigned = false,
     .increment = 1,
     .pageSize = 5},
    {.name = "TWACascadeDistanceEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Рассто&яние между последовательно соединенными антеннами:"),
     .hint = ZT_NOOP("Pages", "Введите значение расстояния между последовательно соединенными антеннами|Dc"),
     .value = 7.0,
     .min = 5.0,
     .max = 200.0,
     .limited = true,
     .isSigned = false,
     .increment = 0.25,
     .pageSize = 1.0,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "TWACascadePhaseEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Ф&азовый сдвиг между каскадами (градусы):"),
     .hint =
         ZT_NOOP("Pages", "Введите значение фазового сдвига (в градусах) между каскадами антенн БС|Delta"),
     .value = 0.0,
     .min = -180.0,
     .max = 180.0,
     .limited = true,
     .isSigned = true,
     .increment = 1.0,
     .pageSize = 5.0,
     .floatFormat = "##0.0#",
     .unit = ZT_NOOP("ModelName", "град.")},
};

inline constexpr forms::PageDesign kPage{.name = "TWA",
                                         .caption = ZT_NOOP("Pages", "Антенна бегуще&й волны"),
                                         .helpContext = 309,
                                         .scrollName = "TWAScroll",
                                         .controls = kControls};

// The fields of the page.
inline constexpr auto TWATypeGroup = design::Choice<Page>(kControls, "TWATypeGroup");
inline constexpr auto TWAHeightEdit = design::Float<Page>(kControls, "TWAHeightEdit");
inline constexpr auto TWALoadGroup = design::Choice<Page>(kControls, "TWALoadGroup");
inline constexpr auto TWAMatchingResistanceEdit = design::Float<Page>(kControls, "TWAMatchingResistanceEdit");
inline constexpr auto TWAMatchingCapacityEdit = design::Float<Page>(kControls, "TWAMatchingCapacityEdit");
inline constexpr auto TWAMatchingInductanceEdit = design::Float<Page>(kControls, "TWAMatchingInductanceEdit");
inline constexpr auto TWACountEdit = design::Int<Page>(kControls, "TWACountEdit");
inline constexpr auto TWALengthEdit = design::Float<Page>(kControls, "TWALengthEdit");
inline constexpr auto TWADistanceEdit = design::Float<Page>(kControls, "TWADistanceEdit");
inline constexpr auto TWALineWidthEdit = design::Float<Page>(kControls, "TWALineWidthEdit");
inline constexpr auto TWALineResistanceEdit = design::Float<Page>(kControls, "TWALineResistanceEdit");
inline constexpr auto TWAParallelCountEdit = design::Int<Page>(kControls, "TWAParallelCountEdit");
inline constexpr auto TWAParallelDistanceEdit = design::Float<Page>(kControls, "TWAParallelDistanceEdit");
inline constexpr auto TWACascadeCountEdit = design::Int<Page>(kControls, "TWACascadeCountEdit");
inline constexpr auto TWACascadeDistanceEdit = design::Float<Page>(kControls, "TWACascadeDistanceEdit");
inline constexpr auto TWACascadePhaseEdit = design::Float<Page>(kControls, "TWACascadePhaseEdit");

using TPageValues = design::TPageValues<Page>;

// The geometry (TWAGeometry.cpp).
std::uint64_t CountWires(const TPageValues& values);
void Generate(TMAAFile& model, const TPageValues& values);

// The registry row of the type (TWARules.cpp): the page, its rules, its name, its geometry and its
// help topic.
extern const forms::AntennaType kType;

} // namespace zentrel::antennas::twa
