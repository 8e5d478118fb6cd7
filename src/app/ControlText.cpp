#include "app/ControlText.h"

#include "design/Name.h"
#include "forms/Pages.h"
#include "text/NumberText.h"
#include "text/Translate.h"

#include <cmath>
#include <cstdint>

namespace zentrel::app {

using forms::ControlKind;

double CorrectFieldValue(const forms::ControlDesign& control, double value) {
  if (value < 0 && !control.isSigned) {
    value = 0;
  }
  if (control.limited) {
    if (value < control.min) {
      value = control.min;
    }
    if (value > control.max) {
      value = control.max;
    }
  }
  return value;
}

bool ParseControlText(const forms::ControlDesign& control, std::string_view text, double& number,
                      std::string& error) {
  auto bad = [&](std::string_view why) {
    error = text::Arg(text::Tr("ModelFile", "Неверное значение параметра %1: \"%2\" (%3)"),
                      {control.name, text, why});
    return false;
  };
  switch (control.kind) {
  case ControlKind::Float:
    if (!text::ParseDecimal(text, number)) {
      return bad(text::Tr("ModelFile", "ожидается число"));
    }
    return true;
  case ControlKind::Int: {
    std::int64_t v = 0;
    if (!text::ParseWhole(text, v) || v < INT32_MIN || v > INT32_MAX) {
      return bad(text::Tr("ModelFile", "ожидается целое число"));
    }
    number = static_cast<double>(v);
    return true;
  }
  case ControlKind::CheckBox:
    if (text == "1" || text == "true") {
      number = 1;
    } else if (text == "0" || text == "false") {
      number = 0;
    } else {
      return bad(text::Tr("ModelFile", "ожидается 0 или 1"));
    }
    return true;
  case ControlKind::RadioGroup: {
    std::int64_t v = 0;
    if (!text::ParseWhole(text, v) || v < 0 || v >= static_cast<std::int64_t>(control.items.size())) {
      return bad(text::Arg(text::Tr("ModelFile", "ожидается номер пункта от 0 до %1"),
                           {std::to_string(control.items.size() - 1)}));
    }
    number = static_cast<double>(v);
    return true;
  }
  case ControlKind::Text:
    if (text.find_first_of("\r\n") != std::string_view::npos) {
      return bad(text::Tr("ModelFile", "текст должен быть одной строкой"));
    }
    if (design::HasControlCharacters(text)) {
      return bad(text::Tr("ModelFile", "текст не должен содержать управляющих символов"));
    }
    return true;
  }
  return bad(text::Tr("ModelFile", "неизвестный вид параметра"));
}

bool AssignControlText(design::TValues& values, std::string_view name, std::string_view text,
                       std::string& error) {
  const forms::ControlDesign* control = forms::FindControl(name);
  if (control == nullptr) {
    error = text::Arg(text::Tr("ModelFile", "Неизвестный параметр: %1"), {name});
    return false;
  }
  double number = 0;
  if (!ParseControlText(*control, text, number, error)) {
    return false;
  }
  if (control->kind == ControlKind::Text) {
    values.SetText(name, std::string(text));
  } else if (control->kind == ControlKind::Float || control->kind == ControlKind::Int) {
    values.SetNumber(name, CorrectFieldValue(*control, number));
  } else {
    values.SetNumber(name, number);
  }
  return true;
}

} // namespace zentrel::app
