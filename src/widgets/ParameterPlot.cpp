#include "widgets/ParameterPlot.h"

#include "widgets/ChartNumbers.h"

#include "text/Translate.h"
#include "workflow/Figures.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zentrel::widgets {

namespace {

constexpr int kMaxPlotPoints = 101;

QString Caption(const workflow::TFigure& figure) {
  return QString::fromStdString(text::Tr("Figures", figure.caption));
}

} // namespace

TParameterPlot::TParameterPlot(QWidget* parent) : TChartTab(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(BuildChoice());
  plot_ = new QPushButton(tr("Построить"));
  plot_->setToolTip(tr("Рассчитать модель для каждого значения параметра и построить график"));
  auto* row = new QHBoxLayout;
  row->addWidget(plot_);
  auto* hint = new QLabel(tr("Щелчок по точке графика ставит её значение в поле страницы."));
  hint->setWordWrap(true);
  row->addWidget(hint, 1);
  layout->addLayout(row);

  chart_ = new QChart;
  LocalizeChart(chart_);
  chart_->setTitle(tr("Зависимость от параметра (NEC-2)"));
  chart_->legend()->hide();
  line_ = new QLineSeries;
  markers_ = new QScatterSeries;
  markers_->setMarkerSize(9);
  chart_->addSeries(line_);
  chart_->addSeries(markers_);
  xAxis_ = new QValueAxis;
  yAxis_ = new QValueAxis;
  chart_->addAxis(xAxis_, Qt::AlignBottom);
  chart_->addAxis(yAxis_, Qt::AlignLeft);
  for (QXYSeries* s : std::initializer_list<QXYSeries*>{line_, markers_}) {
    s->attachAxis(xAxis_);
    s->attachAxis(yAxis_);
    connect(s, &QXYSeries::clicked, this, &TParameterPlot::PointClicked);
  }
  view_ = MakeView(chart_);
  layout->addWidget(WithSaveButton(view_), 1);

  connect(plot_, &QPushButton::clicked, this, &TParameterPlot::PlotRequested);
  connect(fieldBox_, &QComboBox::currentIndexChanged, this, &TParameterPlot::FieldChosen);
  connect(figureBox_, &QComboBox::currentIndexChanged, this, &TParameterPlot::Draw);
}

namespace {

// The least width of a number box of the plot's range.
constexpr int kNarrowSpin = 70;

} // namespace

QWidget* TParameterPlot::BuildChoice() {
  auto* box = new QWidget;
  auto* form = new QFormLayout(box);
  form->setContentsMargins(0, 0, 0, 0);
  fieldBox_ = new QComboBox;
  form->addRow(tr("Параметр"), fieldBox_);
  auto* range = new QHBoxLayout;
  from_ = new QDoubleSpinBox;
  to_ = new QDoubleSpinBox;
  for (QDoubleSpinBox* spin : {from_, to_}) {
    spin->setDecimals(4);
    spin->setRange(-1e9, 1e9);
    // Room for the values a field takes, not for the widest number of the range.
    spin->setMinimumWidth(kNarrowSpin);
  }
  count_ = new QSpinBox;
  count_->setRange(2, kMaxPlotPoints);
  count_->setValue(11);
  range->addWidget(new QLabel(tr("от")));
  range->addWidget(from_, 1);
  range->addWidget(new QLabel(tr("до")));
  range->addWidget(to_, 1);
  range->addWidget(new QLabel(tr("точек")));
  range->addWidget(count_);
  form->addRow(tr("Значения"), range);
  figureBox_ = new QComboBox;
  // The figures of the figure table that the plot offers.
  for (const workflow::TFigure* figure : workflow::PlotFigures()) {
    figureBox_->addItem(Caption(*figure), QString::fromUtf8(figure->name.data(), figure->name.size()));
  }
  form->addRow(tr("Величина"), figureBox_);
  for (QComboBox* choice : {fieldBox_, figureBox_}) {
    // Long captions open in the list; the box may be narrow beside the preview.
    choice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    choice->setMinimumContentsLength(12);
  }
  return box;
}

void TParameterPlot::SetFields(std::vector<TParameterField> fields) {
  const std::string chosen =
      fieldBox_->currentIndex() >= 0 ? fieldBox_->currentData().toString().toStdString() : "";
  fields_ = std::move(fields);
  {
    const QSignalBlocker block(fieldBox_);
    fieldBox_->clear();
    for (const TParameterField& f : fields_) {
      fieldBox_->addItem(f.caption, QString::fromStdString(f.name));
    }
    const int keep = fieldBox_->findData(QString::fromStdString(chosen));
    fieldBox_->setCurrentIndex(keep >= 0 ? keep : (fields_.empty() ? -1 : 0));
    if (keep >= 0) {
      // The range stays as the user set it; only the limits follow.
      const TParameterField& f = fields_[static_cast<std::size_t>(keep)];
      from_->setRange(f.min, f.max);
      to_->setRange(f.min, f.max);
      return;
    }
  }
  FieldChosen();
}

void TParameterPlot::FieldChosen() {
  const TParameterField* f = Field();
  if (f == nullptr) {
    return;
  }
  for (QDoubleSpinBox* spin : {from_, to_}) {
    spin->setDecimals(f->integer ? 0 : 4);
    spin->setRange(f->min, f->max);
  }
  // A range around the current value: ±20 % within the limits.
  const double span = f->value != 0 ? std::abs(f->value) * 0.2 : 1.0;
  from_->setValue(std::clamp(f->value - span, f->min, f->max));
  to_->setValue(std::clamp(f->value + span, f->min, f->max));
}

bool TParameterPlot::SetSweep(const std::string& name, double from, double to, int points,
                              std::string_view figure) {
  const int index = fieldBox_->findData(QString::fromStdString(name));
  if (index < 0) {
    return false;
  }
  fieldBox_->setCurrentIndex(index);
  FieldChosen();
  from_->setValue(from);
  to_->setValue(to);
  count_->setValue(points);
  SetFigure(figure);
  return true;
}

void TParameterPlot::SetFigure(std::string_view figure) {
  figureBox_->setCurrentIndex(figureBox_->findData(QString::fromUtf8(figure.data(), figure.size())));
}

const TParameterField* TParameterPlot::Field() const {
  const int index = fieldBox_->currentIndex();
  return index < 0 || static_cast<std::size_t>(index) >= fields_.size()
             ? nullptr
             : &fields_[static_cast<std::size_t>(index)];
}

workflow::TSweepAxis TParameterPlot::Axis() const {
  const TParameterField* f = Field();
  return {f != nullptr ? f->name : std::string(), from_->value(), to_->value(), count_->value()};
}

void TParameterPlot::Begin(std::size_t total) {
  const TParameterField* f = Field();
  points_.clear();
  field_ = f != nullptr ? f->name : std::string();
  outdated_ = false;
  total_ = total;
  const QString caption = f != nullptr ? f->caption : QString();
  xAxis_->setTitleText(caption);
  chart_->setTitle(tr("%1 от параметра «%2» (NEC-2)").arg(figureBox_->currentText(), caption));
  Draw();
}

void TParameterPlot::Add(TSweepPoint point) {
  const auto at = std::upper_bound(points_.begin(), points_.end(), point.value,
                                   [](double v, const TSweepPoint& p) { return v < p.value; });
  points_.insert(at, std::move(point));
  Draw();
}

void TParameterPlot::SetRunning(bool running) {
  plot_->setEnabled(!running);
}

void TParameterPlot::ModelChanged() {
  // A click on a point sets one field to a value the plot already shows: the family stays valid.
  if (!settingField_ && !points_.empty() && !outdated_) {
    outdated_ = true;
    chart_->setTitle(tr("Прежняя модель — %1").arg(chart_->title()));
  }
}

void TParameterPlot::Draw() {
  const workflow::TFigure* figure = workflow::FindFigure(figureBox_->currentData().toString().toStdString());
  if (figure == nullptr) {
    return;
  }
  QList<QPointF> points;
  double low = std::numeric_limits<double>::infinity();
  double high = -low;
  for (const TSweepPoint& p : points_) {
    if (!p.ok) {
      continue;
    }
    double v = figure->value(p.analysis).value_or(0.0);
    if (figure->plotCeiling > 0) {
      v = std::min(v, figure->plotCeiling);
    }
    points.append(QPointF(p.value, v));
    low = std::min(low, v);
    high = std::max(high, v);
  }
  line_->replace(points);
  markers_->replace(points);
  yAxis_->setTitleText(Caption(*figure));
  if (points.isEmpty()) {
    return;
  }
  const double pad = high > low ? (high - low) * 0.1 : std::max(1.0, std::abs(high) * 0.1);
  SetRoundTicks(yAxis_, low - pad, high + pad, 5);
  double first = std::min(points_.front().value, std::min(from_->value(), to_->value()));
  double last = std::max(points_.back().value, std::max(from_->value(), to_->value()));
  if (last <= first) {
    last = first + 1.0;
  }
  SetRoundTicks(xAxis_, first, last, 5, false);
}

void TParameterPlot::PointClicked(const QPointF& clicked) {
  const TSweepPoint* nearest = nullptr;
  for (const TSweepPoint& p : points_) {
    if (p.ok &&
        (nearest == nullptr || std::abs(p.value - clicked.x()) < std::abs(nearest->value - clicked.x()))) {
      nearest = &p;
    }
  }
  if (nearest == nullptr || !SetFieldValue) {
    return;
  }
  const double value = nearest->value;
  settingField_ = true;
  SetFieldValue(field_, value);
  settingField_ = false;
}

} // namespace zentrel::widgets
