#include "forms/Pages.h"
#include "text/Translate.h"

#include <array>
#include <functional>

namespace zentrel::forms {

namespace {

using K = ControlKind;

const ControlDesign kHeader[] = {
    {.name = "FileNameEdit",
     .kind = K::Text,
     .caption = ZT_NOOP("Pages", "Имя &файла:"),
     .hint = ZT_NOOP("Pages", "Введите имя файла модели")},
    {.name = "FrequencyEdit",
     .kind = K::Float,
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
     .kind = K::Float,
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
     .kind = K::CheckBox,
     .caption = ZT_NOOP("Pages", "Значения параметров в &длинах волн"),
     .hint = ZT_NOOP(
         "Pages",
         "Если опция включена, то значения параметров, размерность\r\nкоторых не указана явно, вводятся в "
         "длинах волн по отношению\r\nк рабочей частоте"),
     .value = 1},
    {.name = "AutoCaptionBox",
     .kind = K::CheckBox,
     .caption = ZT_NOOP("Pages", "&Автоматически генерировать название модели"),
     .hint = ZT_NOOP(
         "Pages",
         "Если опция включена, то имя генерируемой модели антенны\r\nбудет создано автоматически на основе "
         "типа антенны и\r\nзначений ее параметров"),
     .value = 1},
    {.name = "CaptionEdit",
     .kind = K::Text,
     .caption = ZT_NOOP("Pages", "&Название модели:"),
     .hint = ZT_NOOP("Pages", "Введите имя генерируемой модели")},
};

// Pages in tab order.
using PageFn = const PageDesign& (*)();
const PageFn kPages[] = {
    &SpaceRhombicPage,  &RhombicPage, &CGDPage,   &LinearLatticePage, &EllipticPage,
    &RhombOnScreenPage, &ZigzagPage,  &HelixPage, &TWAPage,
};

std::span<const PageDesign> BuildPages() {
  static const auto pages = [] {
    std::array<PageDesign, std::size(kPages)> out{};
    for (std::size_t i = 0; i < std::size(kPages); ++i) {
      out[i] = kPages[i]();
    }
    return out;
  }();
  return pages;
}

} // namespace

std::span<const ControlDesign> HeaderControls() {
  return kHeader;
}

std::span<const PageDesign> AntennaPages() {
  return BuildPages();
}

const PageDesign* FindPage(std::string_view name) {
  for (const PageDesign& page : AntennaPages()) {
    if (page.name == name) {
      return &page;
    }
  }
  return nullptr;
}

const ControlDesign* FindControl(std::string_view name) {
  for (const ControlDesign& c : HeaderControls()) {
    if (c.name == name) {
      return &c;
    }
  }
  for (const PageDesign& page : AntennaPages()) {
    for (const ControlDesign& c : page.controls) {
      if (c.name == name) {
        return &c;
      }
    }
  }
  return nullptr;
}

} // namespace zentrel::forms
