#pragma once

#include <QLocale>
#include <QString>

class QChart;
class QValueAxis;

// Numbers of the analysis view as the window's user writes them: in the window's locale (a comma in
// Russian), without group separators (as the number fields show them), with the precision a figure
// deserves; and chart axes with round ticks.
namespace zentrel::widgets {

// The window's locale for figures: the default one, without group separators.
QLocale FigureLocale();
// The value with that many decimals; "∞" for an infinite one.
QString FigureNumber(double value, int decimals = 2);
// The value with at most that many decimals, trailing zeros dropped ("14,5", "2450").
QString TrimmedNumber(double value, int maxDecimals = 4);
// Every decimal number written with a point in a text from the core ("высота 0.11330309901738474 м")
// in the window's locale, four significant figures at most ("высота 0,1133 м"). Whole numbers stay.
QString LocaleNumbersIn(const QString& text);

// The round step (1, 2 or 5 × 10ⁿ) that splits the span into about `ticks` intervals.
double RoundStep(double span, int ticks);
// The axis over low..high with ticks on multiples of the round step, labelled with the decimals the
// step needs; with roundOut the range itself widens to whole steps.
void SetRoundTicks(QValueAxis* axis, double low, double high, int ticks = 5, bool roundOut = true);
// The chart writes its axis labels in the window's locale.
void LocalizeChart(QChart* chart);

} // namespace zentrel::widgets
