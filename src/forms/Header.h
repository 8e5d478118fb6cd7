#pragma once

#include "forms/Design.h"
#include "text/Translate.h"

namespace zentrel::forms {

// The header of the main window: the controls that hold values above the pages (file name,
// frequency, radius, the two switches and the model name), in tab order.
inline constexpr ControlDesign kHeaderControls[] = {
    {.name = "FileNameEdit",
     .kind = ControlKind::Text,
     .caption = ZT_NOOP("Pages", "Имя &файла:"),
     .hint = ZT_NOOP("Pages", "Введите имя файла модели")},
    {.name = "FrequencyEdit",
     .kind = ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Рабочая &частота (МГц):"),
     .hint = ZT_NOOP("Pages", "Введите значение рабочей частоты в мегагерцах"),
     .value = 2450.0,
     .min = 0.0,
     .max = 100.0,
     .limited = false,
     .isSigned = false,
     .increment = 1.0,
     .pageSize = 5.0,
     .floatFormat = "#######0.0##",
     .unit = ZT_NOOP("ModelName", "МГц")},
    {.name = "RadiusEdit",
     .kind = ControlKind::Float,
     .caption = ZT_NOOP("Pages", "Ради&ус проводов (мм):"),
     .hint = ZT_NOOP("Pages", "Задайте величину радиуса проводов антенны (в миллиметрах)"),
     .value = 0.8,
     .min = 0.01,
     .max = 10.0,
     .limited = true,
     .isSigned = false,
     .increment = 0.05,
     .pageSize = 5.0,
     .floatFormat = "#0.0####",
     .unit = ZT_NOOP("ModelName", "мм")},
    {.name = "InLambdaBox",
     .kind = ControlKind::CheckBox,
     .caption = ZT_NOOP("Pages", "Значения параметров в &длинах волн"),
     .hint = ZT_NOOP(
         "Pages",
         "Если опция включена, то значения параметров, размерность\r\nкоторых не указана явно, вводятся в "
         "длинах волн по отношению\r\nк рабочей частоте"),
     .value = 1},
    {.name = "AutoCaptionBox",
     .kind = ControlKind::CheckBox,
     .caption = ZT_NOOP("Pages", "&Автоматически генерировать название модели"),
     .hint = ZT_NOOP(
         "Pages",
         "Если опция включена, то имя генерируемой модели антенны\r\nбудет создано автоматически на основе "
         "типа антенны и\r\nзначений ее параметров"),
     .value = 1},
    {.name = "CaptionEdit",
     .kind = ControlKind::Text,
     .caption = ZT_NOOP("Pages", "&Название модели:"),
     .hint = ZT_NOOP("Pages", "Введите имя генерируемой модели")},
};

} // namespace zentrel::forms
