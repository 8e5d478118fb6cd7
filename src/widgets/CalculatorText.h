#pragma once

#include "calculator/CalcFormat.h"

#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace zentrel::widgets {

// The decimal separator of a locale as one character ("." when the locale's is longer).
QChar DecimalSeparatorOf(const QLocale& locale);

// The separators the calculator display uses in a locale.
calculator::CalcSeparators CalculatorSeparatorsOf(const QLocale& locale);

// Reads a number as the calculator's paste and a plain text field give it: an optional sign, digits
// with at most one decimal separator (the locale's or the other mark, "." for "," and the reverse;
// either side may be empty, not both) and an optional exponent
// ("e" or "E", optional sign, digits); surrounding white space is ignored. Grouping characters, any
// other character and a number beyond the extended range give nothing.
std::optional<long double> ParseCalculatorNumber(QStringView text, QChar separator);

// The general decimal form of a value: at most 15 significant digits, trailing zeros dropped,
// scientific notation ("1E20", "1,5E-7") below 1e-4 and from 1e15 in magnitude.
QString GeneralNumberText(long double value, QChar separator);

// The calculator's result as the value of an integer field: truncated toward zero, and held to the
// range of the type (a result beyond it gives the nearest end).
std::int32_t ResultToInt32(long double value);
std::int64_t ResultToInt64(long double value);
// The calculator's result as the value of a float field: rounded to double, held to its finite range.
double ResultToDouble(long double value);

} // namespace zentrel::widgets
