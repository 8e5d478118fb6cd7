#include "forms/MainForm.h"

namespace zentrel::forms {

namespace {

using K = ControlKind;

constexpr std::string_view kLengthItems[] = {"Режим ос&евого излучения", "Режим бо&кового излучения",
                                             "Задат&ь вручную:"};
constexpr std::string_view kModifiedItems[] = {"От&сутствуют", "Многок&аскадная ромбическая антенна",
                                               "Ромбическая антенна с изло&мом"};

const ControlDesign kControls[] = {
    {.name = "RPhiEdit", .kind = K::Float, .caption = "Половина &тупого угла ромба (градусы):",
     .hint = "Введите половину тупого угла ромба (в градусах)|Phi", .value = 45.0, .min = 30.0, .max = 85.0,
     .limited = true, .isSigned = false, .increment = 1.0, .pageSize = 5.0, .floatFormat = "#0.0##"},
    {.name = "RLengthGroup", .kind = K::RadioGroup, .caption = "Длина стороны ромба",
     .hint = "Укажите режим излучения, определяющий способ расчета\r\nдлины стороны ромба, или введите значение "
             "длины вручную.",
     .value = 0, .items = kLengthItems},
    {.name = "RLineWidthEdit", .kind = K::Float, .caption = "Зазор между &полуромбами (мм):",
     .hint = "Введите значение расстояния между полуромбами (в миллиметрах)|Delta", .value = 7.0, .min = 0.00001,
     .max = 10000.0, .limited = true, .isSigned = false, .increment = 1.0, .pageSize = 5.0,
     .floatFormat = "####0.0####"},
    {.name = "RResistanceEdit", .kind = K::Float, .caption = "Величина с&опротивления нагрузки (Ом):",
     .hint = "Введите величину сопротивления нагрузки (в Омах)|R", .value = 260.0, .min = 1.0, .max = 100000.0,
     .limited = true, .isSigned = false, .increment = 1.0, .pageSize = 5.0, .floatFormat = "#####0.0#"},
    {.name = "RCountEdit", .kind = K::Int, .caption = "&Количество этажей:",
     .hint = "Введите количество этажей|N", .value = 1, .min = 1, .max = 1000, .limited = true,
     .isSigned = false, .increment = 1, .pageSize = 5},
    {.name = "RDistanceEdit", .kind = K::Float, .caption = "Расстояние между &этажами:",
     .hint = "Введите значение расстояния между этажами|D", .value = 1.0, .min = 0.01, .max = 100.0,
     .limited = true, .isSigned = false, .increment = 0.25, .pageSize = 2.0, .floatFormat = "#####0.0#####"},
    {.name = "RAdditionBox", .kind = K::CheckBox, .caption = "&Дополнительные этажи",
     .hint = "Если опция включена, то в дополнение к каждому основному\r\nэтажу будет создан дополнительный "
             "этаж, смещенный\r\nотносительно основного по вертикали и по горизонтали",
     .value = 0},
    {.name = "RHorOffsetEdit", .kind = K::Float, .caption = "Горизонтальное сме&щение:",
     .hint = "Введите значение горизонтального смещения|Dy", .value = 0.5, .min = 0.0, .max = 100.0,
     .limited = false, .isSigned = true, .increment = 0.05, .pageSize = 0.25, .floatFormat = "#####0.0#####"},
    {.name = "RVertOffsetEdit", .kind = K::Float, .caption = "Вертикальное смеще&ние:",
     .hint = "Введите значение вертикального смещения|Dz", .value = 0.5, .min = 0.01, .max = 100.0,
     .limited = true, .isSigned = true, .increment = 0.05, .pageSize = 0.25, .floatFormat = "#####0.0#####"},
    {.name = "RModifiedGroup", .kind = K::RadioGroup, .caption = "Модификации",
     .hint = "Выберите способ модификации ромбической антенны", .value = 0, .items = kModifiedItems},
    {.name = "RCascadeDistanceEdit", .kind = K::Float, .caption = "Рассто&яние между каскадами:",
     .hint = "Введите значение длины линии питания между последовательно\r\nсоединенными ромбическими "
             "антеннами|Dl",
     .value = 0.0, .min = 0.0, .max = 100.0, .limited = false, .isSigned = false, .increment = 0.05,
     .pageSize = 0.25, .floatFormat = "#####0.0#####"},
    {.name = "RCascadeCountEdit", .kind = K::Int, .caption = "Кол&ичество дополнительных каскадов:",
     .hint = "Введите количество дополнительных ромбических антенн|Nc", .value = 1, .min = 1, .max = 100,
     .limited = true, .isSigned = false, .increment = 1, .pageSize = 5},
    {.name = "RInvertPowerBox", .kind = K::CheckBox, .caption = "Перекре&щивать провода линии питания",
     .hint = "Если опция включена, то соседние каскады будут соединены с перекрещиванием проводов|с "
             "перекрещиванием проводов",
     .value = 0},
    {.name = "RRombDeltaEdit", .kind = K::Float, .caption = "Сдв&иг в плоскости ромба:",
     .hint = "Введите значение сдвига V-образных антенн в плоскости ромба|Hy", .value = 0.25, .min = -1.0,
     .max = 1.0, .limited = true, .isSigned = true, .increment = 0.05, .pageSize = 0.25,
     .floatFormat = "#####0.0#####"},
    {.name = "RHeightDeltaEdit", .kind = K::Float, .caption = "Сдвиг плоскосте&й полуромбов:",
     .hint = "Введите значение сдвига плоскостей V-образных антенн|Hz", .value = 0.25, .min = -1.0, .max = 1.0,
     .limited = true, .isSigned = true, .increment = 0.05, .pageSize = 0.25, .floatFormat = "#####0.0#####"},
    {.name = "RLengthEdit", .kind = K::Float, .caption = "",
     .hint = "Введите значение длины стороны ромба|L", .value = 1.0, .min = 0.1, .max = 100.0, .limited = true,
     .isSigned = false, .increment = 0.25, .pageSize = 2.0, .floatFormat = "#####0.0#####"},
};

} // namespace

const PageDesign& RhombicPage() {
  static const PageDesign page{.name = "Rhombic",
                               .caption = "&Ромбическая антенна",
                               .helpContext = 302,
                               .scrollName = "RhombicScroll",
                               .controls = kControls};
  return page;
}

} // namespace zentrel::forms
