#include "forms/MainForm.h"

namespace zentrel::forms {

namespace {

using K = ControlKind;

const ControlDesign kControls[] = {
    {.name = "ECurrencyEdit", .kind = K::Int, .caption = "Число точек сетки аппроксимации &эллипса:",
     .hint = "Введите число точек, используемых для аппроксимации эллипса|N", .value = 19, .min = 1,
     .max = 1000, .limited = true, .isSigned = false, .increment = 1, .pageSize = 5},
    {.name = "ELineWidthEdit", .kind = K::Float, .caption = "Зазор между &полуромбами (мм):",
     .hint = "Введите значение расстояния между полуромбами (в миллиметрах)|Delta", .value = 7.0, .min = 0.0,
     .max = 10000.0, .limited = true, .isSigned = false, .increment = 1.0, .pageSize = 5.0,
     .floatFormat = "####0.0####"},
    {.name = "EResistanceEdit", .kind = K::Float, .caption = "Величина с&опротивления нагрузки (Ом):",
     .hint = "Введите величину сопротивления нагрузки (в Омах)|R", .value = 260.0, .min = 1.0, .max = 100000.0,
     .limited = true, .isSigned = false, .increment = 1.0, .pageSize = 5.0, .floatFormat = "#####0.0#"},
    {.name = "ERadiusAEdit", .kind = K::Float, .caption = "Радиус по &оси X:",
     .hint = "Введите значение радиуса эллипса по оси Ox|Rx", .value = 2.0, .min = 0.01, .max = 100.0,
     .limited = true, .isSigned = false, .increment = 0.25, .pageSize = 5.0, .floatFormat = "#####0.0#####"},
    {.name = "ERadiusBEdit", .kind = K::Float, .caption = "Радиус по ос&и Y:",
     .hint = "Введите значение радиуса эллипса по оси Oy|Ry", .value = 1.0, .min = 0.01, .max = 100.0,
     .limited = true, .isSigned = false, .increment = 0.25, .pageSize = 5.0, .floatFormat = "#####0.0#####"},
    {.name = "EPhiEdit", .kind = K::Float, .caption = "Половина &тупого угла вписанного ромба (градусы):",
     .hint = "Введите значение половины тупого угла (в градусах) вписанного в эллипс ромба|Phi", .value = 60.0,
     .min = 1.0, .max = 89.0, .limited = true, .isSigned = false, .increment = 1.0, .pageSize = 5.0,
     .floatFormat = "###0.0##"},
    {.name = "ELengthEdit", .kind = K::Float, .caption = "Длина стороны &вписанного ромба:",
     .hint = "Введите значение длины стороны вписанного в эллипс ромба|L", .value = 1.0, .min = 0.1,
     .max = 100.0, .limited = true, .isSigned = false, .increment = 0.25, .pageSize = 5.0,
     .floatFormat = "#####0.0#####"},
};

} // namespace

const PageDesign& EllipticPage() {
  static const PageDesign page{.name = "Elliptic",
                               .caption = "&Эллиптическая антенна",
                               .helpContext = 305,
                               .scrollName = "EllipticScroll",
                               .controls = kControls};
  return page;
}

} // namespace zentrel::forms
