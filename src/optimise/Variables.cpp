#include "optimise/Variables.h"

#include "optimise/Format.h"
#include "text/Translate.h"

#include <algorithm>
#include <cmath>

namespace zentrel::optimise {

namespace {

double Lowest(const TVariable& v) {
  return v.integer ? std::ceil(v.from) : v.from;
}

} // namespace

std::int64_t WholeValues(const TVariable& variable) {
  const double count = std::floor(variable.to) - std::ceil(variable.from) + 1;
  return count > 0 ? static_cast<std::int64_t>(count) : 0;
}

double ToValue(const TVariable& variable, double u) {
  u = std::clamp(u, 0.0, 1.0);
  if (!variable.integer) {
    return u >= 1 ? variable.to : std::min(variable.from + u * (variable.to - variable.from), variable.to);
  }
  const auto cells = static_cast<double>(WholeValues(variable));
  return Lowest(variable) + std::min(std::floor(u * cells), cells - 1);
}

double ToUnit(const TVariable& variable, double value) {
  if (!variable.integer) {
    return std::clamp((value - variable.from) / (variable.to - variable.from), 0.0, 1.0);
  }
  const auto cells = static_cast<double>(WholeValues(variable));
  const double index = std::clamp(std::round(value) - Lowest(variable), 0.0, cells - 1);
  return (index + 0.5) / cells;
}

std::vector<double> ToValues(std::span<const TVariable> variables, std::span<const double> unit) {
  std::vector<double> values(variables.size());
  for (std::size_t i = 0; i < variables.size(); ++i) {
    values[i] = ToValue(variables[i], unit[i]);
  }
  return values;
}

std::vector<double> ToUnits(std::span<const TVariable> variables, std::span<const double> values) {
  std::vector<double> unit(variables.size());
  for (std::size_t i = 0; i < variables.size(); ++i) {
    unit[i] = ToUnit(variables[i], values[i]);
  }
  return unit;
}

bool CheckVariables(std::span<const TVariable> variables, std::string& error) {
  if (variables.empty()) {
    error = text::Tr("Optimise", "Не задано ни одной изменяемой величины");
    return false;
  }
  for (std::size_t i = 0; i < variables.size(); ++i) {
    const TVariable& v = variables[i];
    const std::string range = format::Number(v.from) + "…" + format::Number(v.to);
    if (!std::isfinite(v.from) || !std::isfinite(v.to) || !(v.from < v.to)) {
      error = text::Arg(text::Tr("Optimise", "Пустой диапазон величины %1: %2"), {v.name, range});
      return false;
    }
    if (v.integer && WholeValues(v) < 2) {
      error = text::Arg(text::Tr("Optimise", "В диапазоне целой величины %1 меньше двух целых значений: %2"),
                        {v.name, range});
      return false;
    }
    for (std::size_t k = 0; k < i; ++k) {
      if (variables[k].name == v.name) {
        error = text::Arg(text::Tr("Optimise", "Величина %1 задана дважды"), {v.name});
        return false;
      }
    }
  }
  return true;
}

} // namespace zentrel::optimise
