#pragma once

#include "design/Module.h"
#include "text/Translate.h"

#include <cstdint>
#include <string_view>

namespace zentrel::antennas::elliptic {

// The tag of the page's fields.
struct Page;

inline constexpr forms::ControlDesign kControls[] = {
    {.name = "ECurrencyEdit",
     .kind = forms::ControlKind::Int,
     .caption = ZT_NOOP("Pages", "Число точек сетки аппроксимации &эллипса:"),
     .hint = ZT_NOOP("Pages", "Введите число точек, используемых для аппроксимации эллипса|N"),
     .value = 19,
     .min = 1,
     .max = 1000,
     .limited = true,
     .isSigned = false,
     .increment = 1,
     .pageSize = 5},
    {.name = "ELineWidthEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Зазор между &полуромбами (мм):"),
     .hint = ZT_NOOP("Pages", "Введите значение расстояния между полуромбами (в миллиметрах)|Delta"),
     .value = 7.0,
     .min = 0.0,
     .max = 10000.0,
     .limited = true,
     .isSigned = false,
     .increment = 1.0,
     .pageSize = 5.0,
     .floatFormat = "####0.0####",
     .unit = ZT_NOOP("ModelName", "мм"),
     .calculateHint = ZT_NOOP("Pages", "Вычислить зазор между полуромбами")},
    {.name = "EResistanceEdit",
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
    {.name = "ERadiusAEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Радиус по &оси X:"),
     .hint = ZT_NOOP("Pages", "Введите значение радиуса эллипса по оси Ox|Rx"),
     .value = 2.0,
     .min = 0.01,
     .max = 100.0,
     .limited = true,
     .isSigned = false,
     .increment = 0.25,
     .pageSize = 5.0,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "ERadiusBEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Радиус по ос&и Y:"),
     .hint = ZT_NOOP("Pages", "Введите значение радиуса эллипса по оси Oy|Ry"),
     .value = 1.0,
     .min = 0.01,
     .max = 100.0,
     .limited = true,
     .isSigned = false,
     .increment = 0.25,
     .pageSize = 5.0,
     .floatFormat = "#####0.0#####",
     .length = true},
    {.name = "EPhiEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Половина &тупого угла вписанного ромба (градусы):"),
     .hint =
         ZT_NOOP("Pages", "Введите значение половины тупого угла (в градусах) вписанного в эллипс ромба|Phi"),
     .value = 60.0,
     .min = 1.0,
     .max = 89.0,
     .limited = true,
     .isSigned = false,
     .increment = 1.0,
     .pageSize = 5.0,
     .floatFormat = "###0.0##",
     .unit = ZT_NOOP("ModelName", "град.")},
    {.name = "ELengthEdit",
     .kind = forms::ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Длина стороны &вписанного ромба:"),
     .hint = ZT_NOOP("Pages", "Введите значение длины стороны вписанного в эллипс ромба|L"),
     .value = 1.0,
     .min = 0.1,
     .max = 100.0,
     .limited = true,
     .isSigned = false,
     .increment = 0.25,
     .pageSize = 5.0,
     .floatFormat = "#####0.0#####",
     .length = true},
};

inline constexpr forms::PageDesign kPage{.name = "Elliptic",
                                         .caption = ZT_NOOP("Pages", "&Эллиптическая антенна"),
                                         .helpContext = 305,
                                         .scrollName = "EllipticScroll",
                                         .controls = kControls};

// The fields of the page.
inline constexpr auto ECurrencyEdit = design::Int<Page>(kControls, "ECurrencyEdit");
inline constexpr auto ELineWidthEdit = design::Float<Page>(kControls, "ELineWidthEdit");
inline constexpr auto EResistanceEdit = design::Float<Page>(kControls, "EResistanceEdit");
inline constexpr auto ERadiusAEdit = design::Float<Page>(kControls, "ERadiusAEdit");
inline constexpr auto ERadiusBEdit = design::Float<Page>(kControls, "ERadiusBEdit");
inline constexpr auto EPhiEdit = design::Float<Page>(kControls, "EPhiEdit");
inline constexpr auto ELengthEdit = design::Float<Page>(kControls, "ELengthEdit");

using TPageValues = design::TPageValues<Page>;

// The geometry (EllipticGeometry.cpp).
std::uint64_t CountWires(const TPageValues& values);
void Generate(TMAAFile& model, const TPageValues& values);

// The registry row of the type (EllipticRules.cpp): the page, its rules, its name, its geometry and its
// help topic.
extern const forms::AntennaType kType;

} // namespace zentrel::antennas::elliptic
