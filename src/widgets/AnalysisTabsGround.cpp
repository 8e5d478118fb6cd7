#include "widgets/AnalysisTabsGround.h"

#include "analysis/Grounds.h"
#include "widgets/ElevationChart.h"
#include "widgets/SmithChart.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace zentrel::widgets {

namespace {

// The first source's impedance at every frequency of the result.
TSmithCurve Curve(const analysis::TAnalysisResult& result, const QString& name) {
  TSmithCurve curve;
  curve.name = name;
  for (const analysis::TFrequencyResult& f : result.frequencies) {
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
  grounds_->addItem(tr("как в модели"));
  for (const analysis::TNamedGround& g : analysis::NamedGrounds()) {
    grounds_->addItem(QString::fromStdString(analysis::NamedGroundDescription(g.kind)),
                      static_cast<int>(g.kind));
  }
  grounds_->setToolTip(tr("Земля, над которой рассчитывается модель; файл модели не меняется"));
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
  UpdateHeight();
}

void TGroundChoice::UpdateHeight() {
  const QVariant kind = grounds_->currentData();
  height_->setEnabled(kind.isValid() && kind.toInt() != static_cast<int>(analysis::TGroundKind::Free));
}

void TGroundChoice::Apply(analysis::TAnalysisOptions& options) const {
  const QVariant kind = grounds_->currentData();
  if (!kind.isValid()) {
    return;
  }
  options.ground = static_cast<analysis::TGroundKind>(kind.toInt());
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
  chart_->setCut({}, std::nullopt, {});
  note_->setVisible(true);
}

} // namespace zentrel::widgets
