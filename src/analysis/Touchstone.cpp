#include "analysis/Touchstone.h"

#include "analysis/CardText.h"
#include "text/Translate.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace zentrel::analysis {

namespace {

// Twelve digits keep a read-back impedance far inside a millionth of the written one.
constexpr int kDigits = 12;
constexpr int kValuesPerLine = 4;

// A comment line; line breaks of a name become blanks.
void AppendComment(std::string& out, std::string_view text) {
  out += "! ";
  for (const char c : text) {
    out += (c == '\n' || c == '\r') ? ' ' : c;
  }
  out += '\n';
}

void AppendValue(std::string& out, TComplex s, TTouchstoneFormat format) {
  out += ' ';
  if (format == TTouchstoneFormat::MagnitudeAngle) {
    card::AppendGeneral(out, std::abs(s), kDigits);
    out += ' ';
    card::AppendGeneral(out, std::arg(s) * 180.0 / std::numbers::pi, kDigits);
  } else {
    card::AppendGeneral(out, s.real(), kDigits);
    out += ' ';
    card::AppendGeneral(out, s.imag(), kDigits);
  }
}

void AppendPoint(std::string& out, const TNetworkPoint& point, const TTouchstoneOptions& options) {
  const TPortMatrix s = ScatteringFromImpedance(point.z, options.z0);
  const int n = s.Ports();
  card::AppendGeneral(out, point.frequency);
  if (n == 2) {
    // Two ports keep the order of the first Touchstone files: column by column.
    for (const auto& [i, j] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
      AppendValue(out, s(i, j), options.format);
    }
    out += '\n';
    return;
  }
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      if (j > 0 && j % kValuesPerLine == 0) {
        out += "\n ";
      }
      AppendValue(out, s(i, j), options.format);
    }
    out += '\n';
    if (i + 1 < n) {
      out += ' ';
    }
  }
}

} // namespace

TPortMatrix ScatteringFromImpedance(const TPortMatrix& z, double z0) {
  const int n = z.Ports();
  TPortMatrix minus = z;
  TPortMatrix plus = z;
  for (int i = 0; i < n; ++i) {
    minus(i, i) -= z0;
    plus(i, i) += z0;
  }
  TPortMatrix inverse;
  if (!Invert(plus, inverse)) {
    // Z = −Z0 on a port: no passive network has it; the reflection is not a number.
    TPortMatrix s(n);
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        s(i, j) = TComplex(std::nan(""), std::nan(""));
      }
    }
    return s;
  }
  return minus * inverse;
}

std::string TouchstoneText(std::span<const TNetworkPoint> points, const TTouchstoneOptions& options) {
  std::string out;
  const int ports = points.empty() ? 0 : points.front().z.Ports();
  AppendComment(out, options.program + ": S-parameters of the sources of an antenna model, NEC-2 (nec2c)");
  if (!options.model.empty()) {
    AppendComment(out, "Model: " + options.model);
  }
  for (std::size_t i = 0; i < options.ports.size(); ++i) {
    AppendComment(out, "Port " + std::to_string(i + 1) + ": " + options.ports[i]);
  }
  std::string z0;
  card::AppendGeneral(z0, options.z0, kDigits);
  AppendComment(out, std::to_string(ports) + (ports == 1 ? " port" : " ports") + ", reference impedance " +
                         z0 + " ohm");
  out += options.format == TTouchstoneFormat::MagnitudeAngle ? "# MHz S MA R " : "# MHz S RI R ";
  out += z0;
  out += '\n';
  for (const TNetworkPoint& point : points) {
    AppendPoint(out, point, options);
  }
  return out;
}

std::string TouchstoneExtension(int ports) {
  return ".s" + std::to_string(ports) + "p";
}

std::optional<std::string> CheckTouchstoneName(std::string_view fileName, int ports) {
  if (ports < 1) {
    return text::Tr("Analysis", "В модели нет источника: файлу Touchstone нечего описывать");
  }
  const std::string wanted = TouchstoneExtension(ports);
  std::string tail(fileName.substr(fileName.size() > wanted.size() ? fileName.size() - wanted.size() : 0));
  std::transform(tail.begin(), tail.end(), tail.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (fileName.size() > wanted.size() && tail == wanted) {
    return std::nullopt;
  }
  return text::Arg(text::Tr("Analysis", "Источников в модели: %1, поэтому файл Touchstone должен иметь "
                                        "расширение %2: %3"),
                   {std::to_string(ports), wanted, fileName});
}

} // namespace zentrel::analysis
