#pragma once

#include "design/Module.h"
#include "text/Translate.h"

#include <cstdint>
#include <string_view>

namespace zentrel::antennas::rhombic {

// The tag of the page's fields.
struct Page;

inline constexpr std::string_view kLengthItems[] = {ZT_NOOP("Pages", "Режим ос&евого излучения"),
                                                    ZT_NOOP("Pages", "Режим бо&кового излучения"),
                                                    ZT_NOOP("Pages", "Задат&ь вручную:")};
inline constexpr std::string_view kModifiedItems[] = {ZT_NOOP("Pages", "От&сутствуют"),
                                                      ZT_NOOP("Pages", "Многок&аскадная ромбическая антенна"),
                                                      ZT_NOOP("Pages", "Ромбическая антенна с изло&мом")};

inline constexpr forms::ControlDesign kControls[] = {
    {.name = "RPhiEdit",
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
    {.name = "RLengthGroup",
     .kind = forms::ControlKind::RadioGroup,
     .caption = ZT_NOOP("Pages", "Длина стороны ромба"),
     .hint = ZT_NOOP(
         "Pages",
         "Укажите режим излучения, определяющий способ расчета\r\nдлины стороны ромба, или введите значение "
         "длины вручную."),
     .value = 0,
     .items = kLengthItems},
    {.name = "RLineWidthEdit",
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
    {.name = "RResistanceEdit",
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
    {.name = "RCountEdit",
     .kind = forms::ControlKind::Int,
     .caption = ZT_NOOP("Pages", "&Количество этажей:"),
     .hint = ZT_NOOP("Pages", "Введите количество этажей|N"),
     .value = 1,
     .min = 1,
     .max = 1000,
     .limited = true,
     .isSigned = false,
     .increment = 1,
     .pageSize = 5},
    {.name = "RDistanceEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Расстояние между &этажами:"),
     .hint = ZT_NOOP("Pages", "Введите значение расстояния между этажами|D"),
     .value = 1.0,
     .min = 0.01,
     .max = 100.0,
     .limited = true,
     .isSigned = false,
     .increment = 0.25,
     .pageSize = 2.0,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "RAdditionBox",
     .kind = forms::ControlKind::CheckBox,
     .caption = ZT_NOOP("Pages", "&Дополнительные этажи"),
     .hint = ZT_NOOP(
         "Pages",
         "Если опция включена, то в дополнение к каждому основному\r\nэтажу будет создан дополнительный "
         "этаж, смещенный\r\nотносительно основного по вертикали и по горизонтали"),
     .value = 0},
    {.name = "RHorOffsetEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Горизонтальное сме&щение:"),
     .hint = ZT_NOOP("Pages", "Введите значение горизонтального смещения|Dy"),
     .value = 0.5,
     .min = 0.0,
     .max = 100.0,
     .limited = false,
     .isSigned = true,
     .increment = 0.05,
     .pageSize = 0.25,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "RVertOffsetEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Вертикальное смеще&ние:"),
     .hint = ZT_NOOP("Pages", "Введите значение вертикального смещения|Dz"),
     .value = 0.5,
     .min = 0.01,
     .max = 100.0,
     .limited = true,
     .isSigned = true,
     .increment = 0.05,
     .pageSize = 0.25,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "RModifiedGroup",
     .kind = forms::ControlKind::RadioGroup,
     .caption = ZT_NOOP("Pages", "Модификации"),
     .hint = ZT_NOOP("Pages", "Выберите способ модификации ромбической антенны"),
     .value = 0,
     .items = kModifiedItems},
    {.name = "RCascadeDistanceEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Рассто&яние между каскадами:"),
     .hint = ZT_NOOP(
         "Pages", "Введите значение длины линии питания между последовательно\r\nсоединенными ромбическими "
                  "антеннами|Dl"),
     .value = 0.0,
     .min = 0.0,
     .max = 100.0,
     .limited = false,
     .isSigned = false,
     .increment = 0.05,
     .pageSize = 0.25,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "RCascadeCountEdit",
     .kind = forms::ControlKind::Int,
     .caption = ZT_NOOP("Pages", "Кол&ичество дополнительных каскадов:"),
     .hint = ZT_NOOP("Pages", "Введите количество дополнительных ромбических антенн|Nc"),
     .value = 1,
     .min = 1,
     .max = 100,
     .limited = true,
     .isSigned = false,
     .increment = 1,
     .pageSize = 5},
    {.name = "RInvertPowerBox",
     .kind = forms::ControlKind::CheckBox,
     .caption = ZT_NOOP("Pages", "Перекре&щивать провода линии питания"),
     .hint = ZT_NOOP("Pages",
                     "Если опция включена, то соседние каскады будут соединены с перекрещиванием проводов|с "
                     "перекрещиванием проводов"),
     .value = 0},
    {.name = "RRombDeltaEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Сдв&иг в плоскости ромба:"),
     .hint = ZT_NOOP("Pages", "Введите значение сдвига V-образных антенн в плоскости ромба|Hy"),
     .value = 0.25,
     .min = -1.0,
     .max = 1.0,
     .limited = true,
     .isSigned = true,
     .increment = 0.05,
     .pageSize = 0.25,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "RHeightDeltaEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Сдвиг плоскосте&й полуромбов:"),
     .hint = ZT_NOOP("Pages", "Введите значение сдвига плоскостей V-образных антенн|Hz"),
     .value = 0.25,
     .min = -1.0,
     .max = 1.0,
     .limited = true,
     .isSigned = true,
     .increment = 0.05,
     .pageSize = 0.25,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "RLengthEdit",
     .kind = forms::ControlKind::Float,
     .caption = "",
     .hint = ZT_NOOP("Pages", "Введите значение длины стороны ромба|L"),
     .value = 1.0,
     .min = 0.1,
     .max = 100.0,
     .limited = true,
     .isSigned = false,
     .increment = 0.25,
     .pageSize = 2.0,
     .floatFormat = "#####0.0#####",
     .length = true,
     .besideGroup = "RLengthGroup",
     .calculateHint = ZT_NOOP("Pages", "Вычислить длину стороны ромба")},
};

inline constexpr forms::PageDesign kPage{.name = "Rhombic",
                                         .caption = ZT_NOOP("Pages", "&Ромбическая антенна"),
                                         .helpContext = 302,
                                         .scrollName = "RhombicScroll",
                                         .controls = kControls};

// The fields of the page.
inline constexpr auto RPhiEdit = design::Float<Page>(kControls, "RPhiEdit");
inline constexpr auto RLengthGroup = design::Choice<Page>(kControls, "RLengthGroup");
inline constexpr auto RLineWidthEdit = design::Float<Page>(kControls, "RLineWidthEdit");
inline constexpr auto RResistanceEdit = design::Float<Page>(kControls, "RResistanceEdit");
inline constexpr auto RCountEdit = design::Int<Page>(kControls, "RCountEdit");
inline constexpr auto RDistanceEdit = design::Float<Page>(kControls, "RDistanceEdit");
inline constexpr auto RAdditionBox = design::Check<Page>(kControls, "RAdditionBox");
inline constexpr auto RHorOffsetEdit = design::Float<Page>(kControls, "RHorOffsetEdit");
inline constexpr auto RVertOffsetEdit = design::Float<Page>(kControls, "RVertOffsetEdit");
inline constexpr auto RModifiedGroup = design::Choice<Page>(kControls, "RModifiedGroup");
inline constexpr auto RCascadeDistanceEdit = design::Float<Page>(kControls, "RCascadeDistanceEdit");
inline constexpr auto RCascadeCountEdit = design::Int<Page>(kControls, "RCascadeCountEdit");
inline constexpr auto RInvertPowerBox = design::Check<Page>(kControls, "RInvertPowerBox");
inline constexpr auto RRombDeltaEdit = design::Float<Page>(kControls, "RRombDeltaEdit");
inline constexpr auto RHeightDeltaEdit = design::Float<Page>(kControls, "RHeightDeltaEdit");
inline constexpr auto RLengthEdit = design::Float<Page>(kControls, "RLengthEdit");

using TPageValues = design::TPageValues<Page>;

// The geometry (RhombicGeometry.cpp).
std::uint64_t CountWires(const TPageValues& values);
void Generate(TMAAFile& model, const TPageValues& values);

// The registry row of the type (RhombicRules.cpp): the page, its rules, its name, its geometry and its
// help topic.
extern const forms::AntennaType kType;

} // namespace zentrel::antennas::rhombic
