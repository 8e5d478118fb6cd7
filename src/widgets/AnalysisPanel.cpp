#include "widgets/AnalysisPanel.h"

#include "analysis/Analysis.h"
#include "analysis/NecDeck.h"
#include "analysis/NecRunner.h"
#include "app/Generate.h"
#include "app/ModelFile.h"
#include "app/Sweep.h"
#include "forms/Pages.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QPolarChart>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zentrel::widgets {

namespace {

using analysis::TAnalysisOptions;
using analysis::TAnalysisPlan;
using analysis::TBand;
using analysis::TFrequencyResult;
using analysis::TRunControl;

constexpr int kMaxBandPoints = 201;
constexpr int kMaxSweepPoints = 101;
// The radial axis of a pattern cut spans this many dB below its top.
constexpr double kPatternRange = 40.0;
// SWR above this is drawn at the top of its axis.
constexpr double kSwrCeiling = 20.0;
// The range of a field without limits.
constexpr double kUnlimited = 1e9;

QString Number(double value, int decimals = 2) {
  if (std::isinf(value)) {
    return QStringLiteral("∞");
  }
  return QString::number(value, 'f', decimals);
}

QString Impedance(double r, double x) {
  return Number(r) + (x < 0 ? " − j" : " + j") + Number(std::abs(x));
}

// The text of a translated pattern before its first marker, which marks a text made from it.
QString PatternStart(const QString& pattern) {
  return pattern.left(pattern.indexOf(QLatin1String("%1")));
}

QString FigureName(TSweepFigure figure) {
  switch (figure) {
  case TSweepFigure::Gain:
    return TAnalysisPanel::tr("Усиление, дБи");
  case TSweepFigure::Swr:
    return TAnalysisPanel::tr("КСВ");
  case TSweepFigure::R:
    return TAnalysisPanel::tr("R, Ом");
  case TSweepFigure::X:
    return TAnalysisPanel::tr("X, Ом");
  case TSweepFigure::FrontToBack:
    return TAnalysisPanel::tr("Отношение вперёд/назад, дБ");
  }
  return {};
}

// One point of the parameter plot, on a worker thread: the point's model from the settings, then
// nec2c at its working frequency. Cancelled points come back empty.
std::optional<TSweepPoint> ComputePoint(const design::TAssignments& settings, const std::string& name,
                                        double value, char separator, const TRunControl& control) {
  TSweepPoint point;
  point.value = value;
  std::string error;
  const auto model = app::BuildPointModel(settings, name, value, separator, error, &point.value);
  if (!model) {
    point.message = error;
    return point;
  }
  TAnalysisPlan plan;
  if (!analysis::PrepareAnalysis(*model, TAnalysisOptions{}, plan, error)) {
    point.message = error;
    return point;
  }
  point.segments = plan.segmentation.total;
  const analysis::TAnalysisOutcome outcome = analysis::RunAnalysis(plan, control);
  if (outcome.status == analysis::RunStatus::Cancelled) {
    return std::nullopt;
  }
  if (outcome.status != analysis::RunStatus::Done) {
    point.message = outcome.message;
    return point;
  }
  point.result = outcome.result.Working();
  point.ok = !point.result.sources.empty();
  return point;
}

QPolarChart* MakePolarChart(const QString& title, QLineSeries*& series, QValueAxis*& radial) {
  auto* chart = new QPolarChart;
  chart->setTitle(title);
  chart->legend()->hide();
  series = new QLineSeries;
  chart->addSeries(series);
  auto* angular = new QValueAxis;
  angular->setRange(0, 360);
  angular->setTickCount(13);
  angular->setLabelFormat("%d");
  chart->addAxis(angular, QPolarChart::PolarOrientationAngular);
  radial = new QValueAxis;
  radial->setRange(-kPatternRange, 0);
  radial->setTickCount(5);
  radial->setLabelFormat("%g");
  chart->addAxis(radial, QPolarChart::PolarOrientationRadial);
  series->attachAxis(angular);
  series->attachAxis(radial);
  return chart;
}

void FillCut(QLineSeries* series, QValueAxis* radial, const std::vector<analysis::TCutPoint>& cut,
             double top) {
  const double axisTop = std::ceil(top / 5.0) * 5.0;
  const double bottom = axisTop - kPatternRange;
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(cut.size()));
  for (const analysis::TCutPoint& p : cut) {
    points.append(QPointF(p.angle, std::max(p.gain, bottom)));
  }
  series->replace(points);
  radial->setRange(bottom, axisTop);
}

QChartView* MakeView(QChart* chart) {
  auto* view = new QChartView(chart);
  view->setRenderHint(QPainter::Antialiasing);
  view->setMinimumSize(240, 220);
  return view;
}

} // namespace

std::vector<TParameterField> PageParameterFields(const app::TMainFormModel& model) {
  std::vector<TParameterField> fields;
  auto add = [&](const forms::ControlDesign& control) {
    if ((control.kind != forms::ControlKind::Float && control.kind != forms::ControlKind::Int) ||
        !model.Visible(control.name)) {
      return;
    }
    TParameterField field;
    field.name = std::string(control.name);
    field.caption = QString::fromStdString(forms::CaptionText(control)).remove('&').trimmed();
    if (field.caption.endsWith(':')) {
      field.caption.chop(1);
    }
    const controls::TNumberField* number = nullptr;
    if (const auto* f = model.FloatField(control.name)) {
      field.value = f->Value();
      field.min = f->Min();
      field.max = f->Max();
      number = f;
    } else if (const auto* i = model.IntField(control.name)) {
      field.value = i->Value();
      field.min = i->Min();
      field.max = i->Max();
      field.integer = true;
      number = i;
    } else {
      return;
    }
    if (!number->Limited()) {
      // An unlimited field takes any value of its sign.
      field.min = number->Signed() ? -kUnlimited : 0.0;
      field.max = kUnlimited;
    }
    fields.push_back(std::move(field));
  };
  for (const forms::ControlDesign& control : forms::HeaderControls()) {
    add(control);
  }
  const forms::PageDesign* page = forms::FindPage(model.ActivePageName());
  if (page != nullptr) {
    for (const forms::ControlDesign& control : page->controls) {
      add(control);
    }
  }
  return fields;
}

double SweepFigureValue(const TSweepPoint& point, TSweepFigure figure) {
  const TFrequencyResult& r = point.result;
  switch (figure) {
  case TSweepFigure::Gain:
    return r.maxGain;
  case TSweepFigure::FrontToBack:
    return r.frontToBack;
  case TSweepFigure::Swr:
    return r.sources.empty() ? 0.0 : r.sources[0].swr;
  case TSweepFigure::R:
    return r.sources.empty() ? 0.0 : r.sources[0].r;
  case TSweepFigure::X:
    return r.sources.empty() ? 0.0 : r.sources[0].x;
  }
  return 0.0;
}

TAnalysisPanel::TAnalysisPanel(QWidget* parent) : QWidget(parent) {
  jobs_ = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));

  auto* layout = new QVBoxLayout(this);
  auto* commands = new QHBoxLayout;
  calculate_ = new QPushButton(tr("Рассчитать"));
  calculate_->setToolTip(tr("Рассчитать модель программой nec2c (NEC-2) в полосе частот"));
  cancel_ = new QPushButton(tr("Отмена"));
  cancel_->setEnabled(false);
  progress_ = new QProgressBar;
  progress_->setRange(0, 1);
  progress_->setValue(0);
  progress_->setVisible(false);
  saveDeck_ = new QPushButton(tr("Сохранить NEC-2…"));
  saveDeck_->setToolTip(tr("Сохранить модель как входной файл NEC-2 для nec2c и xnec2c"));
  commands->addWidget(calculate_);
  commands->addWidget(progress_, 1);
  commands->addWidget(cancel_);
  commands->addWidget(saveDeck_);
  layout->addLayout(commands);

  status_ = new QLabel;
  status_->setWordWrap(true);
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(status_);

  tabs_ = new QTabWidget;
  tabs_->addTab(BuildFiguresTab(), tr("Результаты"));
  tabs_->addTab(BuildPatternTab(), tr("Диаграммы"));
  tabs_->addTab(BuildBandTab(), tr("КСВ в полосе"));
  tabs_->addTab(BuildParameterTab(), tr("Зависимость от параметра"));
  layout->addWidget(tabs_, 1);

  connect(calculate_, &QPushButton::clicked, this, &TAnalysisPanel::Calculate);
  connect(cancel_, &QPushButton::clicked, this, &TAnalysisPanel::Cancel);
  connect(saveDeck_, &QPushButton::clicked, this, &TAnalysisPanel::SaveDeck);

  ConfirmSegments = [this](const QString& text) {
    return QMessageBox::question(this, tr("Расчёт NEC-2"), text) == QMessageBox::Yes;
  };
  AskPictureFile = [this](const QString& caption) {
    // The overwrite question is ours: it must name the file as it will be written, ".png" included.
    return QFileDialog::getSaveFileName(this, caption, QString(), tr("Рисунок PNG (*.png)"), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
  };
  ConfirmOverwrite = [this](const QString& fileName) {
    return QMessageBox::question(this, tr("Сохранить рисунок"),
                                 tr("Файл %1 уже существует. Заменить его?").arg(fileName)) ==
           QMessageBox::Yes;
  };
  ShowMessage = [this](const QString& text) { QMessageBox::warning(this, tr("Расчёт NEC-2"), text); };
  AskDeckFile = [this](const QString& caption) {
    return QFileDialog::getSaveFileName(this, caption, QString(), tr("Файл NEC-2 (*.nec)"), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
  };

  ClearFigures(tr("Нажмите «Рассчитать», чтобы рассчитать модель программой nec2c."));
}

TAnalysisPanel::~TAnalysisPanel() {
  if (job_) {
    job_->cancel = true;
  }
  if (worker_.joinable()) {
    worker_.join();
  }
}

QWidget* TAnalysisPanel::BuildFiguresTab() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* title = new QLabel(tr("<b>Результаты NEC-2 (nec2c)</b>"));
  layout->addWidget(title);
  figures_ = new QLabel;
  figures_->setWordWrap(true);
  figures_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  figures_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  layout->addWidget(figures_, 1);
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
    box->setRange(0.0001, 1e6);
    box->setValue(14.5);
  }
  bandPoints_ = new QSpinBox;
  bandPoints_->setRange(1, kMaxBandPoints);
  bandPoints_->setValue(21);
  band->addWidget(bandFrom_);
  band->addWidget(new QLabel(tr("до")));
  band->addWidget(bandTo_);
  band->addWidget(new QLabel(tr("точек")));
  band->addWidget(bandPoints_);
  auto* reset = new QPushButton("±5 %");
  reset->setToolTip(tr("Полоса ±5 % от рабочей частоты, 21 точка"));
  band->addWidget(reset);
  layout->addLayout(band);

  auto edited = [this] { bandSet_ = true; };
  connect(bandFrom_, &QDoubleSpinBox::valueChanged, this, edited);
  connect(bandTo_, &QDoubleSpinBox::valueChanged, this, edited);
  connect(bandPoints_, &QSpinBox::valueChanged, this, edited);
  connect(reset, &QPushButton::clicked, this, &TAnalysisPanel::ResetBand);
  return page;
}

QWidget* TAnalysisPanel::WithSaveButton(QChartView* view) {
  auto* box = new QWidget;
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view, 1);
  auto* save = new QPushButton(tr("Сохранить рисунок…"));
  save->setToolTip(tr("Сохранить график в файл PNG"));
  connect(save, &QPushButton::clicked, this, [this, view] { SaveChart(view); });
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(save);
  layout->addLayout(row);
  return box;
}

QWidget* TAnalysisPanel::BuildPatternTab() {
  horizontalChart_ =
      MakePolarChart(tr("Горизонтальная диаграмма, дБи"), horizontalSeries_, horizontalRadial_);
  verticalChart_ = MakePolarChart(tr("Вертикальная диаграмма, дБи"), verticalSeries_, verticalRadial_);
  horizontalView_ = MakeView(horizontalChart_);
  verticalView_ = MakeView(verticalChart_);
  auto* page = new QWidget;
  auto* layout = new QHBoxLayout(page);
  layout->addWidget(WithSaveButton(horizontalView_), 1);
  layout->addWidget(WithSaveButton(verticalView_), 1);
  return page;
}

QWidget* TAnalysisPanel::BuildBandTab() {
  bandChart_ = new QChart;
  bandChart_->setTitle(tr("КСВ, R и X в полосе частот"));
  swrSeries_ = new QLineSeries;
  swrSeries_->setName(tr("КСВ"));
  rSeries_ = new QLineSeries;
  rSeries_->setName(tr("R, Ом"));
  rSeries_->setColor(QColor(0x2e, 0x8b, 0x57));
  xSeries_ = new QLineSeries;
  xSeries_->setName(tr("X, Ом"));
  xSeries_->setColor(QColor(0xc0, 0x39, 0x2b));
  for (QLineSeries* s : {swrSeries_, rSeries_, xSeries_}) {
    bandChart_->addSeries(s);
  }
  bandFrequencyAxis_ = new QValueAxis;
  bandFrequencyAxis_->setTitleText(tr("Частота, МГц"));
  swrAxis_ = new QValueAxis;
  swrAxis_->setTitleText(tr("КСВ"));
  swrAxis_->setRange(1, 3);
  ohmAxis_ = new QValueAxis;
  ohmAxis_->setTitleText(tr("R, X, Ом"));
  bandChart_->addAxis(bandFrequencyAxis_, Qt::AlignBottom);
  bandChart_->addAxis(swrAxis_, Qt::AlignLeft);
  bandChart_->addAxis(ohmAxis_, Qt::AlignRight);
  for (QLineSeries* s : {swrSeries_, rSeries_, xSeries_}) {
    s->attachAxis(bandFrequencyAxis_);
  }
  swrSeries_->attachAxis(swrAxis_);
  rSeries_->attachAxis(ohmAxis_);
  xSeries_->attachAxis(ohmAxis_);
  bandView_ = MakeView(bandChart_);
  return WithSaveButton(bandView_);
}

QWidget* TAnalysisPanel::BuildParameterTab() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* form = new QFormLayout;
  field_ = new QComboBox;
  form->addRow(tr("Параметр"), field_);
  auto* range = new QHBoxLayout;
  sweepFrom_ = new QDoubleSpinBox;
  sweepTo_ = new QDoubleSpinBox;
  for (QDoubleSpinBox* box : {sweepFrom_, sweepTo_}) {
    box->setDecimals(4);
    box->setRange(-1e9, 1e9);
  }
  sweepPoints_ = new QSpinBox;
  sweepPoints_->setRange(2, kMaxSweepPoints);
  sweepPoints_->setValue(11);
  range->addWidget(new QLabel(tr("от")));
  range->addWidget(sweepFrom_, 1);
  range->addWidget(new QLabel(tr("до")));
  range->addWidget(sweepTo_, 1);
  range->addWidget(new QLabel(tr("точек")));
  range->addWidget(sweepPoints_);
  form->addRow(tr("Значения"), range);
  figure_ = new QComboBox;
  for (TSweepFigure f :
       {TSweepFigure::Gain, TSweepFigure::Swr, TSweepFigure::R, TSweepFigure::X, TSweepFigure::FrontToBack}) {
    figure_->addItem(FigureName(f), static_cast<int>(f));
  }
  form->addRow(tr("Величина"), figure_);
  layout->addLayout(form);
  plot_ = new QPushButton(tr("Построить"));
  plot_->setToolTip(tr("Рассчитать модель для каждого значения параметра и построить график"));
  auto* row = new QHBoxLayout;
  row->addWidget(plot_);
  row->addWidget(new QLabel(tr("Щелчок по точке графика ставит её значение в поле страницы.")), 1);
  layout->addLayout(row);

  parameterChart_ = new QChart;
  parameterChart_->setTitle(tr("Зависимость от параметра (NEC-2)"));
  parameterChart_->legend()->hide();
  parameterLine_ = new QLineSeries;
  parameterPoints_ = new QScatterSeries;
  parameterPoints_->setMarkerSize(9);
  parameterChart_->addSeries(parameterLine_);
  parameterChart_->addSeries(parameterPoints_);
  parameterX_ = new QValueAxis;
  parameterY_ = new QValueAxis;
  parameterChart_->addAxis(parameterX_, Qt::AlignBottom);
  parameterChart_->addAxis(parameterY_, Qt::AlignLeft);
  for (QXYSeries* s : std::initializer_list<QXYSeries*>{parameterLine_, parameterPoints_}) {
    s->attachAxis(parameterX_);
    s->attachAxis(parameterY_);
    connect(s, &QXYSeries::clicked, this, &TAnalysisPanel::PointClicked);
  }
  parameterView_ = MakeView(parameterChart_);
  layout->addWidget(WithSaveButton(parameterView_), 1);

  connect(plot_, &QPushButton::clicked, this, &TAnalysisPanel::PlotParameter);
  connect(field_, &QComboBox::currentIndexChanged, this, &TAnalysisPanel::FieldChosen);
  connect(figure_, &QComboBox::currentIndexChanged, this, &TAnalysisPanel::PlotPoints);
  return page;
}

// Band

void TAnalysisPanel::SetBand(const TBand& band) {
  const QSignalBlocker a(bandFrom_), b(bandTo_), c(bandPoints_);
  bandFrom_->setValue(band.from);
  bandTo_->setValue(band.to);
  bandPoints_->setValue(band.points);
  bandSet_ = true;
}

TBand TAnalysisPanel::Band() const {
  return {bandFrom_->value(), bandTo_->value(), bandPoints_->value()};
}

void TAnalysisPanel::ResetBand() {
  if (bandFrequency_ > 0) {
    SetBand(analysis::DefaultBand(bandFrequency_));
  }
  bandSet_ = false;
}

// Parameter fields

void TAnalysisPanel::SetFields(std::vector<TParameterField> fields) {
  const std::string chosen =
      field_->currentIndex() >= 0 ? field_->currentData().toString().toStdString() : "";
  fields_ = std::move(fields);
  {
    const QSignalBlocker block(field_);
    field_->clear();
    for (const TParameterField& f : fields_) {
      field_->addItem(f.caption, QString::fromStdString(f.name));
    }
    const int keep = field_->findData(QString::fromStdString(chosen));
    field_->setCurrentIndex(keep >= 0 ? keep : (fields_.empty() ? -1 : 0));
    if (keep >= 0) {
      // The range stays as the user set it; only the limits follow.
      const TParameterField& f = fields_[static_cast<std::size_t>(keep)];
      sweepFrom_->setRange(f.min, f.max);
      sweepTo_->setRange(f.min, f.max);
      return;
    }
  }
  FieldChosen();
}

void TAnalysisPanel::FieldChosen() {
  const int index = field_->currentIndex();
  if (index < 0 || static_cast<std::size_t>(index) >= fields_.size()) {
    return;
  }
  const TParameterField& f = fields_[static_cast<std::size_t>(index)];
  for (QDoubleSpinBox* box : {sweepFrom_, sweepTo_}) {
    box->setDecimals(f.integer ? 0 : 4);
    box->setRange(f.min, f.max);
  }
  // A range around the current value: ±20 % within the limits.
  const double span = f.value != 0 ? std::abs(f.value) * 0.2 : 1.0;
  sweepFrom_->setValue(std::clamp(f.value - span, f.min, f.max));
  sweepTo_->setValue(std::clamp(f.value + span, f.min, f.max));
}

bool TAnalysisPanel::SetSweep(const std::string& name, double from, double to, int points,
                              TSweepFigure figure) {
  const int index = field_->findData(QString::fromStdString(name));
  if (index < 0) {
    return false;
  }
  field_->setCurrentIndex(index);
  FieldChosen();
  sweepFrom_->setValue(from);
  sweepTo_->setValue(to);
  sweepPoints_->setValue(points);
  SetSweepFigure(figure);
  return true;
}

void TAnalysisPanel::SetSweepFigure(TSweepFigure figure) {
  figure_->setCurrentIndex(figure_->findData(static_cast<int>(figure)));
}

// Running

void TAnalysisPanel::StartJob() {
  job_ = std::make_shared<TJob>();
  ++jobId_;
  calculate_->setEnabled(false);
  plot_->setEnabled(false);
  cancel_->setEnabled(true);
  progress_->setRange(0, 0);
  progress_->setVisible(true);
}

void TAnalysisPanel::EndJob() {
  // The worker's last act was to post the call that got us here, so this join is immediate.
  if (worker_.joinable()) {
    worker_.join();
  }
  job_.reset();
  calculate_->setEnabled(true);
  plot_->setEnabled(true);
  cancel_->setEnabled(false);
  progress_->setVisible(false);
}

void TAnalysisPanel::Cancel() {
  if (job_) {
    job_->cancel = true;
    cancel_->setEnabled(false);
    status_->setText(tr("Отмена…"));
  }
}

void TAnalysisPanel::Progress(std::uint64_t id, std::size_t done, std::size_t total) {
  if (id != jobId_ || !job_) {
    return;
  }
  progress_->setRange(0, static_cast<int>(total));
  progress_->setValue(static_cast<int>(done));
}

void TAnalysisPanel::Fail(const QString& text) {
  status_->setText(text);
  if (ShowMessage) {
    ShowMessage(text);
  }
}

bool TAnalysisPanel::CheckModel(const TMAAFile& model, std::size_t runs) {
  TAnalysisPlan plan;
  std::string error;
  if (!analysis::PrepareAnalysis(model, TAnalysisOptions{}, plan, error)) {
    Fail(QString::fromStdString(error));
    return false;
  }
  const std::size_t segments = plan.segmentation.total;
  if (segments > analysis::kAskSegments) {
    const QString text =
        tr("Сегментов в модели: %1. Время расчёта растёт с кубом их числа, и расчёт займёт много "
           "времени (точек графика: %2). Рассчитать?")
            .arg(segments)
            .arg(runs);
    if (!ConfirmSegments || !ConfirmSegments(text)) {
      status_->setText(tr("Расчёт не начат (сегментов в модели: %1).").arg(segments));
      return false;
    }
  }
  return true;
}

void TAnalysisPanel::Calculate() {
  if (Busy()) {
    return;
  }
  // Whatever happens now, the figures shown so far do not describe this request.
  ClearFigures({});
  std::string error;
  std::unique_ptr<TMAAFile> model = ModelSource ? ModelSource(error) : nullptr;
  if (!model) {
    Fail(error.empty() ? tr("Нет модели для расчёта.") : QString::fromStdString(error));
    return;
  }
  bandFrequency_ = model->Frequency;
  if (!bandSet_) {
    SetBand(analysis::DefaultBand(model->Frequency));
    bandSet_ = false;
  }
  TAnalysisOptions options;
  options.band = Band();
  options.jobs = jobs_;
  if (options.band->from > options.band->to) {
    Fail(tr("Начало полосы выше её конца."));
    return;
  }
  if (options.band->points > 1 && options.band->from == options.band->to) {
    options.band->points = 1;
  }
  TAnalysisPlan plan;
  if (!analysis::PrepareAnalysis(*model, options, plan, error)) {
    Fail(QString::fromStdString(error));
    return;
  }
  model.reset();
  std::size_t frequencies = 0;
  for (const auto& list : plan.lists) {
    frequencies += static_cast<std::size_t>(list.count);
  }
  if (plan.segmentation.total > analysis::kAskSegments) {
    const QString text = tr("Сегментов в модели: %1. Время расчёта растёт с кубом их числа, и расчёт "
                            "займёт много времени (частот: %2). Рассчитать?")
                             .arg(plan.segmentation.total)
                             .arg(frequencies);
    if (!ConfirmSegments || !ConfirmSegments(text)) {
      status_->setText(tr("Расчёт не начат (сегментов в модели: %1).").arg(plan.segmentation.total));
      return;
    }
  }

  StartJob();
  changedWhileRunning_ = false;
  status_->setText(tr("Расчёт… (сегментов: %1, частот: %2)").arg(plan.segmentation.total).arg(frequencies));
  const std::uint64_t id = jobId_;
  TRunControl control;
  control.jobs = jobs_;
  control.cancel = &job_->cancel;
  control.searchPath = searchPath_;
  control.progress = [this, id](std::size_t done, std::size_t total) {
    QMetaObject::invokeMethod(
        this, [this, id, done, total] { Progress(id, done, total); }, Qt::QueuedConnection);
  };
  worker_ = std::thread([this, id, job = job_, plan = std::move(plan), control] {
    auto outcome = std::make_shared<analysis::TAnalysisOutcome>(analysis::RunAnalysis(plan, control));
    QMetaObject::invokeMethod(
        this, [this, id, outcome] { AnalysisDone(id, std::move(*outcome)); }, Qt::QueuedConnection);
  });
}

void TAnalysisPanel::AnalysisDone(std::uint64_t id, analysis::TAnalysisOutcome outcome) {
  if (id != jobId_) {
    return;
  }
  EndJob();
  switch (outcome.status) {
  case analysis::RunStatus::Done:
    result_ = std::move(outcome.result);
    outdated_ = changedWhileRunning_;
    ShowResult();
    break;
  case analysis::RunStatus::Cancelled:
    ClearFigures(tr("Расчёт отменён; результатов нет."));
    break;
  case analysis::RunStatus::Failed:
    ClearFigures({});
    Fail(QString::fromStdString(outcome.message));
    break;
  }
  emit Finished();
}

void TAnalysisPanel::ClearFigures(const QString& status) {
  result_.reset();
  outdated_ = false;
  figures_->clear();
  for (QLineSeries* s : {horizontalSeries_, verticalSeries_, swrSeries_, rSeries_, xSeries_}) {
    s->clear();
  }
  horizontalChart_->setTitle(tr("Горизонтальная диаграмма, дБи"));
  verticalChart_->setTitle(tr("Вертикальная диаграмма, дБи"));
  bandChart_->setTitle(tr("КСВ, R и X в полосе частот"));
  status_->setText(status);
}

void TAnalysisPanel::ShowResult() {
  const analysis::TAnalysisResult& r = *result_;
  const TFrequencyResult& w = r.Working();
  QStringList lines;
  lines << tr("Частота %1 МГц; сегментов: %2; %3")
               .arg(Number(r.workingFrequency, 4))
               .arg(r.segments)
               .arg(QString::fromStdString(r.ground));
  for (const analysis::TSourceResult& s : w.sources) {
    lines << tr("Источник %1: Z = %2 Ом, КСВ %3 (к %4 Ом)")
                 .arg(QString::fromStdString(s.position), Impedance(s.r, s.x), Number(s.swr),
                      Impedance(r.referenceR, r.referenceX));
  }
  lines << tr("Максимальное усиление: %1 дБи (θ = %2°, φ = %3°; θ от зенита, φ от оси X)")
               .arg(Number(w.maxGain), Number(w.maxTheta, 0), Number(w.maxPhi, 0));
  lines << tr("Отношение вперёд/назад: %1 дБ").arg(Number(w.frontToBack));
  lines << tr("КПД: %1 %").arg(Number(w.efficiency, 1));
  figures_->setText(lines.join('\n'));

  FillCut(horizontalSeries_, horizontalRadial_, w.horizontalCut, w.maxGain);
  FillCut(verticalSeries_, verticalRadial_, w.verticalCut, w.maxGain);
  horizontalChart_->setTitle(tr("Горизонтальная (θ = %1°), дБи").arg(Number(w.maxTheta, 0)));
  verticalChart_->setTitle(tr("Вертикальная (φ = %1°), дБи").arg(Number(w.maxPhi, 0)));

  QList<QPointF> swr, rs, xs;
  double swrTop = 2.0, ohmLow = 0.0, ohmHigh = 0.0;
  for (const TFrequencyResult& f : r.frequencies) {
    if (f.sources.empty()) {
      continue;
    }
    const analysis::TSourceResult& s = f.sources[0];
    const double clipped = std::min(s.swr, kSwrCeiling);
    swr.append(QPointF(f.frequency, clipped));
    rs.append(QPointF(f.frequency, s.r));
    xs.append(QPointF(f.frequency, s.x));
    swrTop = std::max(swrTop, clipped);
    ohmLow = std::min({ohmLow, s.r, s.x});
    ohmHigh = std::max({ohmHigh, s.r, s.x});
  }
  swrSeries_->replace(swr);
  rSeries_->replace(rs);
  xSeries_->replace(xs);
  const double first = r.frequencies.front().frequency;
  const double last = r.frequencies.back().frequency;
  bandFrequencyAxis_->setRange(first, last > first ? last : first + 1e-3);
  swrAxis_->setRange(1.0, std::ceil(swrTop));
  ohmAxis_->setRange(std::floor(ohmLow / 10.0) * 10.0, std::ceil(ohmHigh / 10.0) * 10.0 + 10.0);
  ohmAxis_->applyNiceNumbers();
  const QString source = w.sources.empty() ? QString() : QString::fromStdString(w.sources[0].position);
  bandChart_->setTitle(tr("КСВ, R и X в полосе частот (источник %1)").arg(source));

  status_->setText(outdated_ ? QString() : tr("Готово: результаты NEC-2 рассчитаны."));
  if (outdated_) {
    ShowOutdated();
  }
}

void TAnalysisPanel::ShowOutdated() {
  status_->setText(tr("Модель изменилась: показаны результаты прежней модели. Нажмите «Рассчитать»."));
  for (QChart* chart : std::initializer_list<QChart*>{horizontalChart_, verticalChart_, bandChart_}) {
    const QString title = tr("Прежняя модель — %1");
    if (!chart->title().startsWith(PatternStart(title))) {
      chart->setTitle(title.arg(chart->title()));
    }
  }
  const QString figures = tr("Прежняя модель (результаты устарели):\n%1");
  if (!figures_->text().startsWith(PatternStart(figures))) {
    figures_->setText(figures.arg(figures_->text()));
  }
}

void TAnalysisPanel::ModelChanged() {
  if (Busy()) {
    changedWhileRunning_ = true;
  }
  if (result_ && !outdated_) {
    outdated_ = true;
    ShowOutdated();
  }
  // A click on a point sets one field to a value the plot already shows: the family stays valid.
  if (!settingField_ && !points_.empty() && !sweepOutdated_) {
    sweepOutdated_ = true;
    parameterChart_->setTitle(tr("Прежняя модель — %1").arg(parameterChart_->title()));
  }
}

// Parameter plot

void TAnalysisPanel::PlotParameter() {
  if (Busy()) {
    return;
  }
  const int index = field_->currentIndex();
  if (index < 0 || static_cast<std::size_t>(index) >= fields_.size()) {
    Fail(tr("Выберите параметр."));
    return;
  }
  const TParameterField field = fields_[static_cast<std::size_t>(index)];
  app::TSweepAxis axis{field.name, sweepFrom_->value(), sweepTo_->value(), sweepPoints_->value()};
  if (axis.from == axis.to) {
    Fail(tr("Начало и конец диапазона совпадают."));
    return;
  }
  design::TAssignments settings;
  std::string error;
  if (!SettingsSource || !SettingsSource(settings, error)) {
    Fail(error.empty() ? tr("Нет значений страницы.") : QString::fromStdString(error));
    return;
  }
  std::unique_ptr<TMAAFile> model = ModelSource ? ModelSource(error) : nullptr;
  if (!model) {
    Fail(error.empty() ? tr("Нет модели для расчёта.") : QString::fromStdString(error));
    return;
  }
  if (!CheckModel(*model, static_cast<std::size_t>(axis.points))) {
    return;
  }
  model.reset();

  points_.clear();
  sweepField_ = field.name;
  sweepOutdated_ = false;
  sweepTotal_ = static_cast<std::size_t>(axis.points);
  parameterX_->setTitleText(field.caption);
  parameterChart_->setTitle(tr("%1 от параметра «%2» (NEC-2)").arg(figure_->currentText(), field.caption));
  PlotPoints();
  StartJob();
  progress_->setRange(0, axis.points);
  progress_->setValue(0);
  status_->setText(tr("Расчёт… (точек: %1)").arg(axis.points));

  const std::uint64_t id = jobId_;
  const int jobs = jobs_;
  TRunControl control;
  control.jobs = 1;
  control.cancel = &job_->cancel;
  control.searchPath = searchPath_;
  worker_ = std::thread(
      [this, id, job = job_, settings = std::move(settings), axis, control, jobs, separator = separator_] {
        // The points are independent: a few threads take them in turn, each running one nec2c.
        std::atomic<int> next{0};
        auto work = [&] {
          for (int k = next++; k < axis.points && !job->cancel; k = next++) {
            auto point = ComputePoint(settings, axis.name, app::AxisValue(axis, k), separator, control);
            if (point) {
              auto shared = std::make_shared<TSweepPoint>(std::move(*point));
              QMetaObject::invokeMethod(
                  this, [this, id, shared] { PointDone(id, std::move(*shared)); }, Qt::QueuedConnection);
            }
          }
        };
        std::vector<std::thread> helpers;
        for (int j = 1; j < std::min(jobs, axis.points); ++j) {
          helpers.emplace_back(work);
        }
        work();
        for (std::thread& t : helpers) {
          t.join();
        }
        const bool cancelled = job->cancel;
        QMetaObject::invokeMethod(
            this, [this, id, cancelled] { SweepDone(id, cancelled); }, Qt::QueuedConnection);
      });
}

void TAnalysisPanel::PointDone(std::uint64_t id, TSweepPoint point) {
  if (id != jobId_) {
    return;
  }
  const auto at = std::upper_bound(points_.begin(), points_.end(), point.value,
                                   [](double v, const TSweepPoint& p) { return v < p.value; });
  points_.insert(at, std::move(point));
  progress_->setRange(0, static_cast<int>(sweepTotal_));
  progress_->setValue(static_cast<int>(points_.size()));
  PlotPoints();
  emit SweepPointAdded();
}

void TAnalysisPanel::SweepDone(std::uint64_t id, bool cancelled) {
  if (id != jobId_) {
    return;
  }
  EndJob();
  std::size_t failed = 0;
  std::string reason;
  for (const TSweepPoint& p : points_) {
    if (!p.ok) {
      ++failed;
      if (reason.empty()) {
        reason = p.message;
      }
    }
  }
  QString text;
  if (cancelled) {
    text = tr("Расчёт отменён (рассчитано точек: %1 из %2).").arg(points_.size() - failed).arg(sweepTotal_);
  } else if (failed == 0) {
    text = tr("Готово (точек: %1).").arg(points_.size());
  } else {
    text = tr("Не рассчитано точек: %1 из %2. %3")
               .arg(failed)
               .arg(sweepTotal_)
               .arg(QString::fromStdString(reason));
  }
  if (!cancelled && failed > 0) {
    Fail(text);
  } else {
    status_->setText(text);
  }
  emit Finished();
}

void TAnalysisPanel::PlotPoints() {
  const auto figure = static_cast<TSweepFigure>(figure_->currentData().toInt());
  QList<QPointF> points;
  double low = std::numeric_limits<double>::infinity();
  double high = -low;
  for (const TSweepPoint& p : points_) {
    if (!p.ok) {
      continue;
    }
    double v = SweepFigureValue(p, figure);
    if (figure == TSweepFigure::Swr) {
      v = std::min(v, kSwrCeiling);
    }
    points.append(QPointF(p.value, v));
    low = std::min(low, v);
    high = std::max(high, v);
  }
  parameterLine_->replace(points);
  parameterPoints_->replace(points);
  parameterY_->setTitleText(FigureName(figure));
  if (points.isEmpty()) {
    return;
  }
  const double pad = high > low ? (high - low) * 0.1 : std::max(1.0, std::abs(high) * 0.1);
  parameterY_->setRange(low - pad, high + pad);
  const double from = std::min(sweepFrom_->value(), sweepTo_->value());
  const double to = std::max(sweepFrom_->value(), sweepTo_->value());
  double first = std::min(points_.front().value, from);
  double last = std::max(points_.back().value, to);
  if (last <= first) {
    last = first + 1.0;
  }
  parameterX_->setRange(first, last);
}

void TAnalysisPanel::PointClicked(const QPointF& clicked) {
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
  SetFieldValue(sweepField_, value);
  settingField_ = false;
}

// Pictures

void TAnalysisPanel::SaveChart(QChartView* view) {
  if (!AskPictureFile) {
    return;
  }
  QString file = AskPictureFile(tr("Сохранить рисунок"));
  if (file.isEmpty()) {
    return;
  }
  if (QFileInfo(file).suffix().isEmpty()) {
    file += ".png";
  }
  if (QFileInfo::exists(file) && (!ConfirmOverwrite || !ConfirmOverwrite(file))) {
    return;
  }
  SaveChartTo(view, file);
}

void TAnalysisPanel::SaveDeck() {
  if (!AskDeckFile) {
    return;
  }
  QString file = AskDeckFile(tr("Сохранить модель как NEC-2"));
  if (file.isEmpty()) {
    return;
  }
  if (QFileInfo(file).suffix().isEmpty()) {
    file += ".nec";
  }
  if (QFileInfo::exists(file) && (!ConfirmOverwrite || !ConfirmOverwrite(file))) {
    return;
  }
  SaveDeckTo(file);
}

bool TAnalysisPanel::SaveDeckTo(const QString& fileName) {
  std::string error;
  const auto model = ModelSource ? ModelSource(error) : nullptr;
  if (model && app::SaveFileAtomically(QFile::encodeName(fileName).toStdString(),
                                       analysis::ExportDeckText(*model), error)) {
    return true;
  }
  if (ShowMessage) {
    ShowMessage(model ? tr("Невозможно сохранить файл! %1").arg(QString::fromStdString(error))
                      : QString::fromStdString(error));
  }
  return false;
}

bool TAnalysisPanel::SaveChartTo(QChartView* view, const QString& fileName) {
  const QPixmap picture = view->grab();
  if (!picture.isNull() && picture.save(fileName, "PNG")) {
    return true;
  }
  if (ShowMessage) {
    ShowMessage(tr("Невозможно сохранить рисунок %1").arg(fileName));
  }
  return false;
}

QString TAnalysisPanel::FiguresText() const {
  return figures_->text();
}

QString TAnalysisPanel::StatusText() const {
  return status_->text();
}

} // namespace zentrel::widgets
