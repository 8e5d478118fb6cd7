#include "widgets/ChartNumbers.h"

#include <QChart>
#include <QRegularExpression>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace zentrel::widgets {

namespace {

// Decimals of the round step: 0.05 needs two, 20 none.
int StepDecimals(double step) {
  return std::clamp(static_cast<int>(std::ceil(-std::log10(step) - 1e-9)), 0, 9);
}

} // namespace

QLocale FigureLocale() {
  QLocale locale;
  locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
  return locale;
}

QString FigureNumber(double value, int decimals) {
  if (std::isinf(value)) {
    return value > 0 ? QStringLiteral("∞") : QStringLiteral("−∞");
  }
  return FigureLocale().toString(value, 'f', decimals);
}

QString TrimmedNumber(double value, int maxDecimals) {
  QString text = FigureNumber(value, maxDecimals);
  const QString point = FigureLocale().decimalPoint();
  if (std::isfinite(value) && maxDecimals > 0 && text.contains(point)) {
    while (text.endsWith('0')) {
      text.chop(1);
    }
    if (text.endsWith(point)) {
      text.chop(point.size());
    }
  }
  return text;
}

QString LocaleNumbersIn(const QString& text) {
  static const QRegularExpression number(QStringLiteral(R"((?<![\w.])-?\d+\.\d+(?:[eE][-+]?\d+)?(?![\w.]))"));
  QString result;
  qsizetype last = 0;
  for (auto it = number.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    result += text.mid(last, m.capturedStart() - last);
    const double value = m.captured().toDouble();
    // Four significant figures: 0.1133, 12.35, 1235.
    const int magnitude = value == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::abs(value))));
    result += TrimmedNumber(value, std::clamp(3 - magnitude, 0, 9));
    last = m.capturedEnd();
  }
  return result + text.mid(last);
}

double RoundStep(double span, int ticks) {
  if (!(span > 0) || !std::isfinite(span)) {
    return 1.0;
  }
  const double raw = span / std::max(ticks, 1);
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double m : {1.0, 2.0, 5.0}) {
    if (m * power >= raw * (1 - 1e-9)) {
      return m * power;
    }
  }
  return 10.0 * power;
}

void SetRoundTicks(QValueAxis* axis, double low, double high, int ticks, bool roundOut) {
  if (!(high > low)) {
    high = low + 1.0;
  }
  const double step = RoundStep(high - low, ticks);
  if (roundOut) {
    low = std::floor(low / step + 1e-9) * step;
    high = std::ceil(high / step - 1e-9) * step;
  }
  axis->setRange(low, high);
  axis->setTickType(QValueAxis::TicksDynamic);
  axis->setTickAnchor(std::ceil(low / step - 1e-9) * step);
  axis->setTickInterval(step);
  axis->setLabelFormat(QStringLiteral("%.%1f").arg(StepDecimals(step)));
}

void LocalizeChart(QChart* chart) {
  chart->setLocale(FigureLocale());
  chart->setLocalizeNumbers(true);
}

} // namespace zentrel::widgets
