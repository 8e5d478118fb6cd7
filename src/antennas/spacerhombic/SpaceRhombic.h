#pragma once

#include "design/Module.h"
#include "text/Translate.h"

#include <cstdint>
#include <string_view>

namespace zentrel::antennas::spacerhombic {

// The tag of the page's fields.
struct Page;

inline constexpr std::string_view kLengthItems[] = {ZT_NOOP("Pages", "Режим бо&кового излучения"),
                                                    ZT_NOOP("Pages", "Задат&ь вручную:")};
inline constexpr std::string_view kBetaItems[] = {ZT_NOOP("Pages", "Рассчитать автоматич&ески"),
                                                  ZT_NOOP("Pages", "Задать вручную (&градусы):")};
inline constexpr std::string_view kDistanceItems[] = {ZT_NOOP("Pages", "&Четверть длины стороны ромба"),
                                                      ZT_NOOP("Pages", "&Половина длины стороны ромба"),
                                                      ZT_NOOP("Pages", "Задать вручну&ю:")};

inline constexpr forms::ControlDesign kControls[] = {
    {.name = "SRAPhiEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Половина &тупого угла ромба (градусы):"),
     .hint = ZT_NOOP("Pages", "Введите значение половины тупого угла ромба (в градусах)|Phi"),
     .value = 45.0,
     .min = 30.0,
     .max = 85.0,
     .limited = true,
     .isSigned = false,
     .increment = 1.0,
     .pageSize = 5.0,
     .floatFormat = "#0.0#",
     .unit = ZT_NOOP("ModelName", "град.")},
    {.name = "SRALengthGroup",
     .kind = forms::ControlKind::RadioGroup,
     .caption = ZT_NOOP("Pages", "Длина стороны ромба"),
     .hint = ZT_NOOP(
         "Pages",
         "Укажите режим излучения, определяющий способ расчета\r\nдлины стороны ромба, или введите значение "
         "длины вручную"),
     .value = 0,
     .items = kLengthItems},
    {.name = "SRABetaGroup",
     .kind = forms::ControlKind::RadioGroup,
     .caption = ZT_NOOP("Pages", "Половина угла между плоскостями ромбов"),
     .hint = ZT_NOOP("Pages",
                     "Выберите автоматический режим расчета угла\r\nмежду плоскостями ромбов или введите "
                     "значение\r\nполовины угла вручную"),
     .value = 0,
     .items = kBetaItems},
    {.name = "SRALineWidthEdit",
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
    {.name = "SRAResistanceEdit",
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
    {.name = "SRACountEdit",
     .kind = forms::ControlKind::Int,
     .caption = ZT_NOOP("Pages", "&Количество базовых элементов:"),
     .hint = ZT_NOOP("Pages", "Введите количество базовых элементов|N"),
     .value = 1,
     .min = 1,
     .max = 1000,
     .limited = true,
     .isSigned = false,
     .increment = 1,
     .pageSize = 5},
    {.name = "SRADistanceGroup",
     .kind = forms::ControlKind::RadioGroup,
     .caption = ZT_NOOP("Pages", "Расстояние между элементами"),
     .hint = ZT_NOOP("Pages",
                     "Выберите расстояние между базовыми элементами\r\nили введите его значение вручную"),
     .value = 0,
     .items = kDistanceItems},
    {.name = "SRAUsePowerLineBox",
     .kind = forms::ControlKind::CheckBox,
     .caption = ZT_NOOP("Pages", "Использовать л&инию питания"),
     .hint = ZT_NOOP("Pages", "Если опция включена, то в модель будет добавлена\r\nлиния питания|ЛП"),
     .value = 0},
    {.name = "SRAModifiedBox",
     .kind = forms::ControlKind::CheckBox,
     .caption = ZT_NOOP("Pages", "Использовать &модифицированную конструкцию"),
     .hint =
         ZT_NOOP("Pages", "Если опция включена, то будет построена модель\r\nполиромбической антенны|ПРА"),
     .value = 0},
    {.name = "SRALengthEdit",
     .kind = forms::ControlKind::Float,
     .caption = "",
     .hint = ZT_NOOP("Pages", "Введите значение длины стороны ромба|L"),
     .value = 1.0,
     .min = 0.1,
     .max = 100.0,
     .limited = true,
     .isSigned = false,
     .increment = 0.05,
     .pageSize = 0.25,
     .floatFormat = "#####0.0#####",
     .length = true,
     .besideGroup = "SRALengthGroup",
     .calculateHint = ZT_NOOP("Pages", "Вычислить длину стороны ромба")},
    {.name = "SRABetaEdit",
     .kind = forms::ControlKind::Float,
     .caption = "",
     .hint = ZT_NOOP("Pages", "Введите значение половины угла между\r\nплоскостями ромбов (в градусах)|Beta"),
     .value = 45.0,
     .min = 1.0,
     .max = 89.0,
     .limited = true,
     .isSigned = false,
     .increment = 1.0,
     .pageSize = 5.0,
     .floatFormat = "#0.0###",
     .unit = ZT_NOOP("ModelName", "град."),
     .besideGroup = "SRABetaGroup",
     .calculateHint = ZT_NOOP("Pages", "Вычислить угол между плоскостями ромбов")},
    {.name = "SRADistanceEdit",
     .kind = forms::ControlKind::Float,
     .caption = "",
     .hint = ZT_NOOP("Pages", "Введите расстояние между базовыми элементами|D"),
     .value = 1.0,
     .min = 0.01,
     .max = 100.0,
     .limited = true,
     .isSigned = false,
     .increment = 0.05,
     .pageSize = 0.25,
     .floatFormat = "#####0.0#####",
     .length = true,
     .besideGroup = "SRADistanceGroup"},
};

inline constexpr forms::PageDesign kPage{.name = "SpaceRhombic",
                                         .caption = ZT_NOOP("Pages", "Об&ъемная ромбическая антенна"),
                                         .helpContext = 301,
                                         .scrollName = "SpaceRhombicScroll",
                                         .controls = kControls};

// The fields of the page.
inline constexpr auto SRAPhiEdit = design::Float<Page>(kControls, "SRAPhiEdit");
inline constexpr auto SRALengthGroup = design::Choice<Page>(kControls, "SRALengthGroup");
inline constexpr auto SRABetaGroup = design::Choice<Page>(kControls, "SRABetaGroup");
inline constexpr auto SRALineWidthEdit = design::Float<Page>(kControls, "SRALineWidthEdit");
inline constexpr auto SRAResistanceEdit = design::Float<Page>(kControls, "SRAResistanceEdit");
inline constexpr auto SRACountEdit = design::Int<Page>(kControls, "SRACountEdit");
inline constexpr auto SRADistanceGroup = design::Choice<Page>(kControls, "SRADistanceGroup");
inline constexpr auto SRAUsePowerLineBox = design::Check<Page>(kControls, "SRAUsePowerLineBox");
inline constexpr auto SRAModifiedBox = design::Check<Page>(kControls, "SRAModifiedBox");
inline constexpr auto SRALengthEdit = design::Float<Page>(kControls, "SRALengthEdit");
inline constexpr auto SRABetaEdit = design::Float<Page>(kControls, "SRABetaEdit");
inline constexpr auto SRADistanceEdit = design::Float<Page>(kControls, "SRADistanceEdit");

using TPageValues = design::TPageValues<Page>;

// The geometry (SpaceRhombicGeometry.cpp).
std::uint64_t CountWires(const TPageValues& values);
void Generate(TMAAFile& model, const TPageValues& values);

// The registry row of the type (SpaceRhombicRules.cpp): the page, its rules, its name, its geometry and its
// help topic.
extern const forms::AntennaType kType;

} // namespace zentrel::antennas::spacerhombic
