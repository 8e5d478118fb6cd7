/*
 * Builds the three tabs of the analysis view: a results tab that writes the working frequency's
 * figures and power-balance warnings and holds the band fields, a pattern tab with the horizontal
 * and vertical polar cuts, and a band tab charting SWR, R and X of the first source against
 * frequency. Each tab gets a result through Show and is emptied by Clear. MarkOutdated prefixes a
 * title or text with a translated note, once only. The pattern and band tabs also draw a kept
 * reference result as dashed lines through SetReference. TChartTab gives the chart tabs a common
 * view, the outdated mark and a save button that emits SaveRequested with its view.
 */
#include "widgets/AnalysisTabs.h"

#include "text/Translate.h"
#include "widgets/ChartNumbers.h"
#include "workflow/Band.h"
#include "workflow/Convergence.h"
#include "workflow/Figures.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPen>
#include <QPolarChart>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace zentrel::widgets {

namespace {

// The radial axis of a pattern cut spans this many dB below its top.
constexpr double kPatternRange = 40.0;
// The rings of a pattern cut, dB apart.
constexpr double kRing = 10.0;
// SWR above this is drawn at the top of its axis.
constexpr double kSwrCeiling = 20.0;

// The kept result's line: dashed, in a colour of its own on every chart.
QPen KeptPen(const QColor& colour = QColor(230, 120, 0)) {
  // Orange by default; the band tab passes a colour of its own for each kept line so that it
  // matches its current line.
  QPen pen(colour);
  pen.setStyle(Qt::DashLine);
  pen.setWidth(2);
  return pen;
}

QString Number(double value, int decimals = 2) {
  return FigureNumber(value, decimals);
}

QString Impedance(double r, double x) {
  // The sign of x picks the separator and only its absolute value is written, so a negative
  // reactance reads "− j" followed by a positive number rather than "+ j" followed by a minus
  // sign.
  return Number(r) + (x < 0 ? " − j" : " + j") + Number(std::abs(x));
}

// The text of a translated pattern before its first marker, which marks a text made from it.
QString PatternStart(const QString& pattern) {
  // When the pattern has no "%1", indexOf gives -1 and left returns the whole pattern.
  // MarkOutdated compares a title against this start to avoid prefixing it a second time.
  return pattern.left(pattern.indexOf(QLatin1String("%1")));
}

// A figure's line under the results, as the window writes its numbers.
QString FigureLine(const workflow::TFigure& figure, const analysis::TAnalysisResult& r) {
  // A figure may carry a screen-specific line and decimal count. Negative screenDecimals and a
  // null screenLine fall back to the common ones.
  const char* line = figure.screenLine != nullptr ? figure.screenLine : figure.line;
  const int decimals = figure.screenDecimals >= 0 ? figure.screenDecimals : figure.decimals;
  // A figure with no value for this result is passed on as NaN, so the number formatter decides
  // how a missing value looks.
  const std::string value = Number(figure.value(r).value_or(NAN), decimals).toStdString();
  // Figures without a direction fill only the value. The others also fill theta and phi of their
  // direction in whole degrees.
  if (figure.direction == nullptr) {
    return QString::fromStdString(text::Arg(text::Tr("Figures", line), {value}));
  }
  const workflow::TDirection d = figure.direction(r);
  return QString::fromStdString(text::Arg(
      text::Tr("Figures", line), {value, Number(d.theta, 0).toStdString(), Number(d.phi, 0).toStdString()}));
}

// The working frequency's power-balance warning with its value, then the other frequencies of the band
// whose balance fails.
QStringList PowerBalanceWarnings(const analysis::TAnalysisResult& r) {
  QStringList lines;
  // The working frequency's warning comes first and carries the warning text itself.
  if (const auto warning = analysis::PowerBalanceWarning(r.Working())) {
    lines << QCoreApplication::translate("zentrel::widgets::TResultsTab", "Внимание: %1")
                 .arg(QString::fromStdString(*warning));
  }
  QStringList others;
  for (std::size_t i = 0; i < r.frequencies.size(); ++i) {
    // The working index is skipped because it was reported above. Only frequencies that have an
    // AGT value are listed, and the AGT is shown beside the frequency.
    if (i != r.working && r.frequencies[i].agt && analysis::PowerBalanceWarning(r.frequencies[i])) {
      others << QStringLiteral("%1 (AGT %2)")
                    .arg(TrimmedNumber(r.frequencies[i].frequency), Number(*r.frequencies[i].agt));
    }
  }
  if (!others.isEmpty()) {
    lines << QCoreApplication::translate("zentrel::widgets::TResultsTab",
                                         "Баланс мощности нарушен на частотах полосы, МГц: %1")
                 .arg(others.join(QStringLiteral(", ")));
  }
  return lines;
}

QPolarChart* MakePolarChart(const QString& title, QLineSeries*& series, QLineSeries*& kept,
                            QValueAxis*& radial) {
  auto* chart = new QPolarChart;
  LocalizeChart(chart);
  chart->setTitle(title);
  // The legend names the current and the kept cut while there is a kept one.
  chart->legend()->hide();
  chart->legend()->setAlignment(Qt::AlignBottom);
  series = new QLineSeries;
  series->setName(QCoreApplication::translate("zentrel::widgets::TPatternTab", "Текущая модель"));
  chart->addSeries(series);
  kept = new QLineSeries;
  kept->setName(QCoreApplication::translate("zentrel::widgets::TPatternTab", "Запомненная"));
  kept->setPen(KeptPen());
  kept->setVisible(false);
  chart->addSeries(kept);
  auto* angular = new QValueAxis;
  angular->setRange(0, 360);
  // Thirteen ticks over 0 to 360 put one every 30 degrees.
  angular->setTickCount(13);
  angular->setLabelFormat("%d");
  chart->addAxis(angular, QPolarChart::PolarOrientationAngular);
  radial = new QValueAxis;
  // A polar chart's radial axis keeps a fixed tick count: the range itself is on whole tens of dB.
  radial->setRange(-kPatternRange, 0);
  // 40 / 10 + 1 = 5 ticks: the rings fall at -40, -30, -20, -10 and 0 dB. FillCut later moves the
  // range but keeps its 40 dB span, so the ticks stay on tens.
  radial->setTickCount(static_cast<int>(kPatternRange / kRing) + 1);
  radial->setLabelFormat(QStringLiteral("%.0f"));
  chart->addAxis(radial, QPolarChart::PolarOrientationRadial);
  // The kept series shares both axes with the current one, so it is drawn on the same scale.
  for (QLineSeries* s : {series, kept}) {
    s->attachAxis(angular);
    s->attachAxis(radial);
  }
  return chart;
}

// The cut drawn on the axis as it stands: points below its floor on the floor.
void FillKeptCut(QLineSeries* series, const QValueAxis* radial, const std::vector<analysis::TCutPoint>& cut) {
  QList<QPointF> points;
  for (const analysis::TCutPoint& p : cut) {
    // The kept cut is clamped to the range the current cut set, so its points stay inside the
    // chart on both sides. That is why Show fills the current cut before calling FillKept.
    points.append(QPointF(p.angle, std::clamp(p.gain, radial->min(), radial->max())));
  }
  series->replace(points);
  // An empty cut hides the series, which also removes the kept entry when there is no reference.
  series->setVisible(!points.isEmpty());
}

void FillCut(QLineSeries* series, QValueAxis* radial, const std::vector<analysis::TCutPoint>& cut,
             double top) {
  // Rounds the top up to a whole ring. For a top of 7.3 dB the axis is 10 down to -30; for -3 dB
  // it is 0 down to -40. The 1e-9 keeps a top of exactly 10 at 10 instead of letting rounding
  // noise push it to 20.
  const double axisTop = std::ceil(top / kRing - 1e-9) * kRing;
  const double bottom = axisTop - kPatternRange;
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(cut.size()));
  for (const analysis::TCutPoint& p : cut) {
    // Gains below the floor, including very deep nulls, are drawn on the floor instead of falling
    // off the chart.
    points.append(QPointF(p.angle, std::max(p.gain, bottom)));
  }
  series->replace(points);
  // This undoes Clear, which hides a series that has been emptied.
  series->setVisible(true);
  radial->setRange(bottom, axisTop);
}

} // namespace

// ---- Charts ----

QChartView* TChartTab::MakeView(QChart* chart) {
  auto* view = new QChartView(chart);
  view->setRenderHint(QPainter::Antialiasing);
  view->setMinimumSize(170, 180);
  return view;
}

void TChartTab::MarkOutdated(QChart* chart) {
  // The translated prefix is added only when the title does not already start with it, so repeated
  // model changes mark the chart once.
  const QString title = tr("Прежняя модель — %1");
  if (!chart->title().startsWith(PatternStart(title))) {
    chart->setTitle(title.arg(chart->title()));
  }
}

QWidget* TChartTab::WithSaveButton(QChartView* view) {
  auto* box = new QWidget;
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view, 1);
  auto* save = new QPushButton(tr("Сохранить рисунок…"));
  save->setToolTip(tr("Сохранить график в файл PNG"));
  // The view is captured, so the owner learns which chart to save. This tab does no saving itself.
  connect(save, &QPushButton::clicked, this, [this, view] { emit SaveRequested(view); });
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(save);
  layout->addLayout(row);
  return box;
}

// ---- Results ----

TResultsTab::TResultsTab(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("<b>Результаты NEC-2 (nec2c)</b>")));
  figures_ = new QLabel;
  figures_->setWordWrap(true);
  figures_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  figures_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  layout->addWidget(figures_);
  warning_ = new QLabel;
  warning_->setWordWrap(true);
  warning_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  warning_->setStyleSheet(QStringLiteral("QLabel { color: #b00000; font-weight: bold; }"));
  warning_->setVisible(false);
  layout->addWidget(warning_);
  layout->addStretch(1);
  auto* note = new QLabel(tr("Модель рассчитана методом NEC-2 (программа nec2c), а не собственным методом "
                             "MMANA: результаты немного отличаются от MMANA, сильнее всего у земли."));
  note->setWordWrap(true);
  layout->addWidget(note);

  auto* band = new QHBoxLayout;
  band->addWidget(new QLabel(tr("Полоса, МГц: от")));
  bandFrom_ = new QDoubleSpinBox;
  bandTo_ = new QDoubleSpinBox;
  for (QDoubleSpinBox* box : {bandFrom_, bandTo_}) {
    box->setDecimals(4);
    // The band of the command line's --band; below one ten-thousandth the field would show 0.
    box->setRange(0.0001, workflow::kMaxBandFrequency);
    box->setValue(14.5);
    box->setMinimumWidth(90);
  }
  bandFrom_->setObjectName("BandFrom");
  bandTo_->setObjectName("BandTo");
  bandPoints_ = new QSpinBox;
  bandPoints_->setObjectName("BandPoints");
  bandPoints_->setRange(1, workflow::kMaxBandPoints);
  bandPoints_->setValue(21);
  band->addWidget(bandFrom_, 1);
  band->addWidget(new QLabel(tr("до")));
  band->addWidget(bandTo_, 1);
  layout->addLayout(band);
  // The count on a row of its own, so the tab can be narrow beside the preview.
  auto* points = new QHBoxLayout;
  points->addWidget(new QLabel(tr("точек")));
  points->addWidget(bandPoints_);
  auto* reset = new QPushButton("±5 %");
  reset->setToolTip(tr("Полоса ±5 % от рабочей частоты, 21 точка"));
  points->addWidget(reset);
  points->addStretch(1);
  layout->addLayout(points);

  // Only a user edit of either limit marks the band as the user's. The point count does not do
  // this, and signals blocked elsewhere do not either.
  auto edited = [this] { bandSet_ = true; };
  connect(bandFrom_, &QDoubleSpinBox::valueChanged, this, edited);
  connect(bandTo_, &QDoubleSpinBox::valueChanged, this, edited);
  connect(reset, &QPushButton::clicked, this, &TResultsTab::ResetRequested);
}

void TResultsTab::SetBand(const analysis::TBand& band) {
  // Signals are blocked so that setting the values does not run the edit handler; bandSet_ is then
  // set explicitly.
  const QSignalBlocker a(bandFrom_), b(bandTo_), c(bandPoints_);
  bandFrom_->setValue(band.from);
  bandTo_->setValue(band.to);
  bandPoints_->setValue(band.points);
  bandSet_ = true;
}

void TResultsTab::FollowFrequency(double frequency) {
  // Does nothing once the user has set the band, or when the frequency is not positive. NaN also
  // fails the test, so it is refused.
  if (bandSet_ || !(frequency > 0)) {
    return;
  }
  // The current point count is kept, and only the two limits are moved.
  const analysis::TBand band = analysis::DefaultBand(frequency, 5.0, bandPoints_->value());
  const QSignalBlocker a(bandFrom_), b(bandTo_);
  bandFrom_->setValue(band.from);
  bandTo_->setValue(band.to);
}

analysis::TBand TResultsTab::Band() const {
  return {bandFrom_->value(), bandTo_->value(), bandPoints_->value()};
}

void TResultsTab::Show(const analysis::TAnalysisResult& r,
                       const std::optional<analysis::TConvergence>& convergence) {
  const analysis::TFrequencyResult& w = r.Working();
  QStringList lines;
  // The first line gives the working frequency, the segment count and the ground description.
  // Numbers in the ground text are converted to the locale's form.
  lines << tr("Частота %1 МГц; сегментов: %2; %3")
               .arg(TrimmedNumber(r.workingFrequency, 4))
               .arg(r.segments)
               .arg(LocaleNumbersIn(QString::fromStdString(r.ground)));
  for (const analysis::TSourceResult& s : w.sources) {
    lines << tr("Источник %1: Z = %2 Ом, КСВ %3 (к %4 Ом)")
                 .arg(QString::fromStdString(s.position), Impedance(s.r, s.x), Number(s.swr),
                      Impedance(r.referenceR, r.referenceX));
  }
  for (const workflow::TFigure& figure : workflow::Figures()) {
    // Only figures that have a line and belong to the working frequency are listed here. Band-wide
    // figures are left out.
    if (figure.line != nullptr && figure.scope == workflow::FigureScope::Working) {
      lines << FigureLine(figure, r);
    }
  }
  if (convergence) {
    // A blank line separates the convergence figures from the analysis figures.
    lines << QString();
    for (const std::string& line : workflow::ConvergenceLines(*convergence)) {
      lines << LocaleNumbersIn(QString::fromStdString(line));
    }
  }
  figures_->setText(lines.join('\n'));
  const QStringList warnings = PowerBalanceWarnings(r);
  warning_->setText(warnings.join('\n'));
  // The red label takes no room while the power balance holds.
  warning_->setVisible(!warnings.isEmpty());
}

void TResultsTab::Clear() {
  figures_->clear();
  warning_->clear();
  warning_->setVisible(false);
}

void TResultsTab::MarkOutdated() {
  const QString figures = tr("Прежняя модель (результаты устарели):\n%1");
  // Same once-only prefix rule as the chart titles, using this tab's own pattern.
  if (!figures_->text().startsWith(PatternStart(figures))) {
    figures_->setText(figures.arg(figures_->text()));
  }
}

QString TResultsTab::Text() const {
  // The warnings follow the figures on a new line only when there are any.
  return warning_->text().isEmpty() ? figures_->text() : figures_->text() + '\n' + warning_->text();
}

QString TResultsTab::WarningText() const {
  return warning_->text();
}

// ---- Pattern ----

TPatternTab::TPatternTab(QWidget* parent) : TChartTab(parent) {
  horizontalChart_ = MakePolarChart(tr("Горизонтальная диаграмма, дБи"), horizontalSeries_, keptHorizontal_,
                                    horizontalRadial_);
  verticalChart_ =
      MakePolarChart(tr("Вертикальная диаграмма, дБи"), verticalSeries_, keptVertical_, verticalRadial_);
  horizontalView_ = MakeView(horizontalChart_);
  verticalView_ = MakeView(verticalChart_);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(WithSaveButton(horizontalView_), 1);
  layout->addWidget(WithSaveButton(verticalView_), 1);
}

void TPatternTab::Show(const analysis::TFrequencyResult& w) {
  // Both cuts are scaled to the working frequency's maxGain, so their radial axes share one top
  // even when a cut misses the maximum.
  FillCut(horizontalSeries_, horizontalRadial_, w.horizontalCut, w.maxGain);
  FillCut(verticalSeries_, verticalRadial_, w.verticalCut, w.maxGain);
  horizontalChart_->setTitle(tr("Горизонтальная (θ = %1°), дБи").arg(Number(w.maxTheta, 0)));
  verticalChart_->setTitle(tr("Вертикальная (φ = %1°), дБи").arg(Number(w.maxPhi, 0)));
  // Refilled after the current cuts so that the kept cuts are clamped to the new axis ranges.
  FillKept();
}

void TPatternTab::SetReference(const std::optional<analysis::TAnalysisResult>& reference) {
  kept_.reset();
  if (reference) {
    // Only the working frequency's result of the reference is kept; the pattern tab needs nothing
    // else from it.
    kept_ = reference->Working();
  }
  FillKept();
}

void TPatternTab::FillKept() {
  FillKeptCut(keptHorizontal_, horizontalRadial_,
              kept_ ? kept_->horizontalCut : std::vector<analysis::TCutPoint>{});
  FillKeptCut(keptVertical_, verticalRadial_,
              kept_ ? kept_->verticalCut : std::vector<analysis::TCutPoint>{});
  for (QPolarChart* chart : {horizontalChart_, verticalChart_}) {
    // The legend is shown only while there is a kept cut.
    chart->legend()->setVisible(kept_.has_value());
  }
}

void TPatternTab::Clear() {
  // A polar series cleared keeps drawing a stub of its old line: it is hidden until it has points.
  for (QLineSeries* series : {horizontalSeries_, verticalSeries_}) {
    series->clear();
    series->setVisible(false);
  }
  // The titles return to their plain form, which drops any outdated prefix. Kept cuts are left as
  // they are.
  horizontalChart_->setTitle(tr("Горизонтальная диаграмма, дБи"));
  verticalChart_->setTitle(tr("Вертикальная диаграмма, дБи"));
}

void TPatternTab::MarkOutdated() {
  TChartTab::MarkOutdated(horizontalChart_);
  TChartTab::MarkOutdated(verticalChart_);
}

// ---- Band ----

TBandTab::TBandTab(QWidget* parent) : TChartTab(parent) {
  chart_ = new QChart;
  LocalizeChart(chart_);
  chart_->setTitle(tr("КСВ, R и X в полосе частот"));
  swr_ = new QLineSeries;
  swr_->setName(tr("КСВ"));
  r_ = new QLineSeries;
  r_->setName(tr("R, Ом"));
  r_->setColor(QColor(0x2e, 0x8b, 0x57));
  x_ = new QLineSeries;
  x_->setName(tr("X, Ом"));
  x_->setColor(QColor(0xc0, 0x39, 0x2b));
  keptSwr_ = new QLineSeries;
  keptSwr_->setName(tr("КСВ запомненной"));
  // Each kept line is a darker or lighter shade of its current line's colour, so the pairs can be
  // matched.
  keptSwr_->setPen(KeptPen(QColor(0x20, 0x9f, 0xdf).darker(150)));
  keptR_ = new QLineSeries;
  keptR_->setName(tr("R запомненной, Ом"));
  keptR_->setPen(KeptPen(QColor(0x2e, 0x8b, 0x57).lighter(140)));
  keptX_ = new QLineSeries;
  keptX_->setName(tr("X запомненной, Ом"));
  keptX_->setPen(KeptPen(QColor(0xc0, 0x39, 0x2b).lighter(140)));
  for (QLineSeries* s : {swr_, r_, x_, keptSwr_, keptR_, keptX_}) {
    chart_->addSeries(s);
  }
  frequencyAxis_ = new QValueAxis;
  frequencyAxis_->setTitleText(tr("Частота, МГц"));
  swrAxis_ = new QValueAxis;
  swrAxis_->setTitleText(tr("КСВ"));
  SetRoundTicks(swrAxis_, 1, 3, 4, false);
  ohmAxis_ = new QValueAxis;
  ohmAxis_->setTitleText(tr("R, X, Ом"));
  chart_->addAxis(frequencyAxis_, Qt::AlignBottom);
  chart_->addAxis(swrAxis_, Qt::AlignLeft);
  chart_->addAxis(ohmAxis_, Qt::AlignRight);
  for (QLineSeries* s : {swr_, r_, x_, keptSwr_, keptR_, keptX_}) {
    s->attachAxis(frequencyAxis_);
    // SWR, current and kept, uses the left axis; R and X use the right axis in ohms.
    s->attachAxis(s == swr_ || s == keptSwr_ ? swrAxis_ : ohmAxis_);
    // A kept line and its legend entry only while there is a kept result.
    s->setVisible(s == swr_ || s == r_ || s == x_);
  }
  view_ = MakeView(chart_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(WithSaveButton(view_));
}

namespace {

// SWR (drawn at most at its ceiling), R and X of the first source at every frequency of the result.
void FillBand(const analysis::TAnalysisResult& r, QLineSeries* swr, QLineSeries* rs, QLineSeries* xs) {
  QList<QPointF> s, a, b;
  for (const analysis::TFrequencyResult& f : r.frequencies) {
    // A frequency without sources adds no point, so all three lines skip it together.
    if (!f.sources.empty()) {
      const analysis::TSourceResult& source = f.sources[0];
      // SWR is capped at 20 so that one mismatched point does not flatten the rest of the curve.
      s.append(QPointF(f.frequency, std::min(source.swr, kSwrCeiling)));
      a.append(QPointF(f.frequency, source.r));
      b.append(QPointF(f.frequency, source.x));
    }
  }
  swr->replace(s);
  rs->replace(a);
  xs->replace(b);
}

} // namespace

void TBandTab::Show(const analysis::TAnalysisResult& r) {
  FillBand(r, swr_, r_, x_);
  const double first = r.frequencies.front().frequency;
  const double last = r.frequencies.back().frequency;
  // The band's own limits, ticks on round frequencies inside them.
  SetRoundTicks(frequencyAxis_, first, last > first ? last : first + 1e-3, 5, false);
  Rescale();
  const auto& sources = r.Working().sources;
  const QString source = sources.empty() ? QString() : QString::fromStdString(sources[0].position);
  // The title names the working frequency's first source, which is the source FillBand draws.
  chart_->setTitle(tr("КСВ, R и X в полосе частот (источник %1)").arg(source));
}

void TBandTab::SetReference(const std::optional<analysis::TAnalysisResult>& reference) {
  if (reference) {
    FillBand(*reference, keptSwr_, keptR_, keptX_);
  }
  for (QLineSeries* s : {keptSwr_, keptR_, keptX_}) {
    if (!reference) {
      // Without a reference the kept lines are emptied as well as hidden, so Rescale can scan them
      // without checking visibility.
      s->clear();
    }
    s->setVisible(reference.has_value());
  }
  Rescale();
}

void TBandTab::Rescale() {
  // SWR's top starts at 2 and the ohm range always includes 0, so a flat or empty line still gives
  // a usable axis.
  double swrTop = 2.0, ohmLow = 0.0, ohmHigh = 0.0;
  for (QLineSeries* s : {swr_, keptSwr_}) {
    for (const QPointF& p : s->points()) {
      swrTop = std::max(swrTop, p.y());
    }
  }
  for (QLineSeries* s : {r_, x_, keptR_, keptX_}) {
    for (const QPointF& p : s->points()) {
      ohmLow = std::min(ohmLow, p.y());
      ohmHigh = std::max(ohmHigh, p.y());
    }
  }
  // SWR starts at 1; its top is a whole step above it.
  const double step = RoundStep(swrTop - 1.0, 4);
  // SWR's axis starts at 1, and its top is rounded up to a whole step above 1. The 1e-9 keeps a
  // top that already sits on a step from gaining an extra step.
  SetRoundTicks(swrAxis_, 1.0, 1.0 + std::ceil((swrTop - 1.0) / step - 1e-9) * step, 4, false);
  SetRoundTicks(ohmAxis_, ohmLow, ohmHigh, 5);
}

void TBandTab::Clear() {
  // Only the current lines are cleared; kept lines and axis ranges stay until SetReference or the
  // next Show.
  for (QLineSeries* s : {swr_, r_, x_}) {
    s->clear();
  }
  chart_->setTitle(tr("КСВ, R и X в полосе частот"));
}

void TBandTab::MarkOutdated() {
  TChartTab::MarkOutdated(chart_);
}

} // namespace zentrel::widgets
