/*
 * Builds the ground and height choice and three result tabs: a Smith chart, an elevation cut and a
 * chart of pattern figures across the band. TGroundChoice only writes into analysis options
 * through Apply, while each tab takes a finished TAnalysisResult through Show and a kept result
 * through SetReference. Both Smith curves come from one helper, so the current and kept curves are
 * built the same way. TBandFiguresTab keeps its own series and axes, and Rescale refits the dB
 * axis whenever the current or kept points change.
 */
#include "widgets/AnalysisTabsGround.h"

#include "analysis/Grounds.h"
#include "widgets/ChartNumbers.h"
#include "widgets/ElevationChart.h"
#include "widgets/SmithChart.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPen>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace zentrel::widgets {

namespace {

// The first source's impedance at every frequency of the result.
TSmithCurve Curve(const analysis::TAnalysisResult& result, const QString& name) {
  // Frequencies and impedances are filled in step, so they always have the same length and index i
  // of one matches index i of the other.
  TSmithCurve curve;
  curve.name = name;
  for (const analysis::TFrequencyResult& f : result.frequencies) {
    // A frequency with no sources is skipped entirely, not drawn as a zero impedance.
    if (!f.sources.empty()) {
      curve.frequencies.push_back(f.frequency);
      curve.impedances.emplace_back(f.sources.front().r, f.sources.front().x);
    }
  }
  curve.workingFrequency = result.workingFrequency;
  return curve;
}

} // namespace

TGroundChoice::TGroundChoice(QWidget* parent) : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  grounds_ = new QComboBox;
  // This item is added without data, so its currentData() is invalid; Apply and UpdateHeight treat
  // that as "keep the model's own environment".
  grounds_->addItem(tr("как в модели"));
  for (const analysis::TNamedGround& g : analysis::NamedGrounds()) {
    // The item data is the ground kind cast to int; Apply casts it back, so the two casts must
    // stay in agreement.
    grounds_->addItem(QString::fromStdString(analysis::NamedGroundDescription(g.kind)),
                      static_cast<int>(g.kind));
  }
  grounds_->setToolTip(tr("Земля, над которой рассчитывается модель; файл модели не меняется"));
  // The long names of the grounds open in the list; the box itself may be narrow.
  grounds_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  grounds_->setMinimumContentsLength(12);
  height_ = new QDoubleSpinBox;
  height_->setRange(0.0, 10000.0);
  height_->setDecimals(3);
  height_->setValue(10.0);
  height_->setSuffix(tr(" м"));
  height_->setToolTip(tr("Высота нижней точки модели над землёй"));
  auto* groundLabel = new QLabel(tr("Земля:"));
  groundLabel->setBuddy(grounds_);
  auto* heightLabel = new QLabel(tr("Высота:"));
  heightLabel->setBuddy(height_);
  layout->addWidget(groundLabel);
  layout->addWidget(grounds_, 1);
  layout->addWidget(heightLabel);
  layout->addWidget(height_);
  connect(grounds_, &QComboBox::currentIndexChanged, this, &TGroundChoice::UpdateHeight);
  // Called once after connecting, so the height box starts disabled to match the initial "как в
  // модели" item.
  UpdateHeight();
}

void TGroundChoice::UpdateHeight() {
  const QVariant kind = grounds_->currentData();
  // Height means nothing for the model's own environment (invalid data) or for free space, so in
  // both cases the box is greyed out.
  height_->setEnabled(kind.isValid() && kind.toInt() != static_cast<int>(analysis::TGroundKind::Free));
}

void TGroundChoice::Apply(analysis::TAnalysisOptions& options) const {
  const QVariant kind = grounds_->currentData();
  // With the model's own environment selected, the options are left exactly as the caller passed
  // them.
  if (!kind.isValid()) {
    return;
  }
  options.ground = static_cast<analysis::TGroundKind>(kind.toInt());
  // Enabled means a named ground other than free space. For free space only the ground is set, and
  // options.height keeps whatever value it already had.
  if (height_->isEnabled()) {
    options.height = height_->value();
  }
}

TSmithTab::TSmithTab(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  chart_ = new TSmithChart;
  layout->addWidget(chart_, 1);
}

void TSmithTab::Show(const analysis::TAnalysisResult& result) {
  chart_->setReferenceImpedance(result.referenceR);
  chart_->setCurve(Curve(result, tr("Текущая модель")));
}

void TSmithTab::SetReference(const std::optional<analysis::TAnalysisResult>& reference) {
  chart_->setComparison(reference ? std::optional(Curve(*reference, tr("Запомненная"))) : std::nullopt);
}

void TSmithTab::Clear() {
  // Only the current curve is emptied; a kept curve stays until SetReference(nullopt).
  chart_->setCurve({});
}

TElevationTab::TElevationTab(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  note_ = new QLabel(tr("Разрез по углу места строится над землёй: выберите землю и высоту."));
  note_->setWordWrap(true);
  chart_ = new TElevationChart;
  layout->addWidget(note_);
  layout->addWidget(chart_, 1);
}

void TElevationTab::Show(const analysis::TAnalysisResult& result) {
  const analysis::TFrequencyResult& w = result.Working();
  chart_->setCut(w.elevationCut, w.takeoff, tr("Текущая модель"));
  // An empty cut, as in free space, brings back the note asking for a ground and height.
  note_->setVisible(w.elevationCut.empty());
}

void TElevationTab::SetReference(const std::optional<analysis::TAnalysisResult>& reference) {
  if (reference) {
    chart_->setComparison(reference->Working().elevationCut, tr("Запомненная"));
  } else {
    chart_->setComparison({}, {});
  }
}

void TElevationTab::Clear() {
  // Clearing also drops the take-off marker and shows the note again.
  chart_->setCut({}, std::nullopt, {});
  note_->setVisible(true);
}

TBandFiguresTab::TBandFiguresTab(QWidget* parent) : TChartTab(parent) {
  chart_ = new QChart;
  LocalizeChart(chart_);
  chart_->setTitle(tr("Усиление, вперёд/назад, вперёд/тыл, КПД и угол излучения в полосе"));
  gain_ = new QLineSeries;
  gain_->setName(tr("Усиление, дБи"));
  frontToBack_ = new QLineSeries;
  frontToBack_->setName(tr("Вперёд/назад, дБ"));
  frontToRear_ = new QLineSeries;
  frontToRear_->setName(tr("Вперёд/тыл, дБ"));
  takeoff_ = new QLineSeries;
  takeoff_->setName(tr("Угол излучения, °"));
  efficiency_ = new QLineSeries;
  efficiency_->setName(tr("КПД, %"));
  keptGain_ = new QLineSeries;
  keptGain_->setName(tr("Усиление запомненной, дБи"));
  // The kept gain is drawn as a grey dashed line, 2 px wide, so it stands apart from the current
  // series.
  QPen dashed(QColor(0x80, 0x80, 0x80));
  dashed.setStyle(Qt::DashLine);
  dashed.setWidth(2);
  keptGain_->setPen(dashed);
  frequencyAxis_ = new QValueAxis;
  frequencyAxis_->setTitleText(tr("Частота, МГц"));
  dbAxis_ = new QValueAxis;
  dbAxis_->setTitleText(tr("дБи, дБ"));
  // Efficiency and take-off angle share the right axis: both run from 0 to at most 100.
  angleAxis_ = new QValueAxis;
  angleAxis_->setTitleText(tr("КПД, %; угол места, °"));
  // This axis is fixed here once, at 0 to 100. Rescale never changes it and refits only the dB
  // axis.
  SetRoundTicks(angleAxis_, 0, 100, 5);
  chart_->addAxis(frequencyAxis_, Qt::AlignBottom);
  chart_->addAxis(dbAxis_, Qt::AlignLeft);
  chart_->addAxis(angleAxis_, Qt::AlignRight);
  for (QLineSeries* s : {gain_, frontToBack_, frontToRear_, keptGain_, efficiency_, takeoff_}) {
    chart_->addSeries(s);
    s->attachAxis(frequencyAxis_);
    // Take-off and efficiency go on the right axis; gain, F/B, F/R and the kept gain share the
    // left dB axis.
    s->attachAxis(s == takeoff_ || s == efficiency_ ? angleAxis_ : dbAxis_);
  }
  view_ = MakeView(chart_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(WithSaveButton(view_));
}

void TBandFiguresTab::Show(const analysis::TAnalysisResult& result) {
  QList<QPointF> gain, back, rear, takeoff, efficiency;
  for (const analysis::TFrequencyResult& f : result.frequencies) {
    gain.append({f.frequency, f.maxGain});
    efficiency.append({f.frequency, f.efficiency});
    // An infinite ratio (no field behind) is left out rather than drawn off the scale.
    if (std::isfinite(f.frontToBack)) {
      back.append({f.frequency, f.frontToBack});
    }
    if (std::isfinite(f.frontToRear)) {
      rear.append({f.frequency, f.frontToRear});
    }
    // Take-off exists only over a ground, so in free space its series stays empty.
    if (f.takeoff) {
      takeoff.append({f.frequency, f.takeoff->elevation});
    }
  }
  gain_->replace(gain);
  frontToBack_->replace(back);
  frontToRear_->replace(rear);
  takeoff_->replace(takeoff);
  efficiency_->replace(efficiency);
  if (!result.frequencies.empty()) {
    const double low = result.frequencies.front().frequency;
    const double high = result.frequencies.back().frequency;
    // A single-frequency result would give a zero-width axis. For example, one point at 14.0 MHz
    // gives an axis from 14.0 to 15.0.
    SetRoundTicks(frequencyAxis_, low, high > low ? high : low + 1.0, 5, false);
  }
  Rescale();
}

void TBandFiguresTab::SetReference(const std::optional<analysis::TAnalysisResult>& reference) {
  QList<QPointF> kept;
  if (reference) {
    for (const analysis::TFrequencyResult& f : reference->frequencies) {
      kept.append({f.frequency, f.maxGain});
    }
  }
  keptGain_->replace(kept);
  // The kept gain may fall outside the current range, so the dB axis is refitted here as well as
  // in Show.
  Rescale();
}

void TBandFiguresTab::Rescale() {
  // The starting 0 and 10 survive only when every dB series is empty. Otherwise the first point
  // replaces both, so points at −3 and 7 give an axis from −3 to 7.
  double low = 0.0, high = 10.0;
  bool any = false;
  for (QLineSeries* s : {gain_, frontToBack_, frontToRear_, keptGain_}) {
    for (const QPointF& p : s->points()) {
      low = any ? std::min(low, p.y()) : p.y();
      high = any ? std::max(high, p.y()) : p.y();
      any = true;
    }
  }
  SetRoundTicks(dbAxis_, low, high, 5);
}

void TBandFiguresTab::Clear() {
  // The kept gain and the axis ranges are left as they were; SetReference(nullopt) removes the
  // kept curve.
  for (QLineSeries* s : {gain_, frontToBack_, frontToRear_, takeoff_, efficiency_}) {
    s->clear();
  }
}

} // namespace zentrel::widgets
