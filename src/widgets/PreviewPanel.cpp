#include "widgets/PreviewPanel.h"

#include "app/MainFormModel.h"
#include "app/ModelFileName.h"
#include "widgets/PictureFile.h"
#include "widgets/WirePreview.h"
#include "widgets/ZentrelForm.h"
#include "workflow/SaveTarget.h"

#include <QAbstractTextDocumentLayout>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

namespace zentrel::widgets {

namespace {

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string S(const QString& text) {
  return text.toStdString();
}

// The summary under the picture: its lines wrap at the panel's width, and it asks for the height of
// all of them, so none is cut or hidden; only a window too low for it gives it a scroll bar. The
// picture takes the rest.
class TSummaryText final : public QTextEdit {
public:
  explicit TSummaryText(QWidget* parent) : QTextEdit(parent) {
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { updateGeometry(); });
  }
  QSize sizeHint() const override {
    const int margins = contentsMargins().top() + contentsMargins().bottom();
    return {QTextEdit::sizeHint().width(),
            static_cast<int>(std::ceil(document()->size().height())) + margins};
  }
};

} // namespace

std::string GroupSeparator() {
  const QLocale locale;
  return locale.numberOptions().testFlag(QLocale::OmitGroupSeparator) ? std::string()
                                                                      : locale.groupSeparator().toStdString();
}

TPreviewPanel::TPreviewPanel(const app::TMainFormModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {
  setObjectName("PreviewPanel");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  view_ = new TWirePreview(this);
  layout->addWidget(view_, 1);

  // The views in a compact row under the picture; saving goes under the summary, so the panel
  // stays narrow beside the pages. A narrow panel shows the views that fit and the rest behind the
  // row's extension button: the row never makes the panel wider than the window gives it.
  auto* views = new QToolBar(this);
  views->setObjectName("PreviewViews");
  views->setToolButtonStyle(Qt::ToolButtonTextOnly);
  views->setFloatable(false);
  views->setMovable(false);
  struct Button {
    const char* name;
    const char* caption;
    const char* hint;
    std::function<void()> action;
  };
  const Button list[] = {
      {"PreviewFitBtn", QT_TR_NOOP("Вписать"), QT_TR_NOOP("Вписать модель в рисунок (F)"),
       [this] { view_->Fit(); }},
      {"PreviewTopBtn", QT_TR_NOOP("Сверху"), QT_TR_NOOP("Вид сверху (1)"),
       [this] { view_->ShowStandardView(app::TStandardView::Top); }},
      {"PreviewFrontBtn", QT_TR_NOOP("Спереди"), QT_TR_NOOP("Вид спереди (2)"),
       [this] { view_->ShowStandardView(app::TStandardView::Front); }},
      {"PreviewSideBtn", QT_TR_NOOP("Сбоку"), QT_TR_NOOP("Вид сбоку (3)"),
       [this] { view_->ShowStandardView(app::TStandardView::Side); }},
      {"PreviewIsometricBtn", QT_TR_NOOP("Изометрия"), QT_TR_NOOP("Изометрический вид (4)"),
       [this] { view_->ShowStandardView(app::TStandardView::Isometric); }},
  };
  for (const Button& b : list) {
    QAction* action = views->addAction(tr(b.caption), this, b.action);
    action->setToolTip(tr(b.hint));
    QWidget* button = views->widgetForAction(action);
    button->setObjectName(b.name);
    button->setFocusPolicy(Qt::TabFocus);
  }
  layout->addWidget(views);

  summary_ = new TSummaryText(this);
  summary_->setObjectName("PreviewSummary");
  summary_->setReadOnly(true);
  summary_->setFocusPolicy(Qt::ClickFocus);
  summary_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  summary_->setMinimumHeight(3 * fontMetrics().lineSpacing());
  layout->addWidget(summary_);

  auto* saveRow = new QHBoxLayout();
  saveRow->addStretch(1);
  saveBtn_ = new QPushButton(tr("Сохранить рисунок"), this);
  saveBtn_->setObjectName("PreviewSaveBtn");
  saveBtn_->setToolTip(tr("Сохранить рисунок в файл PNG"));
  saveBtn_->setEnabled(false); // until there is a picture
  connect(saveBtn_, &QPushButton::clicked, this, [this] { SavePicture(); });
  saveRow->addWidget(saveBtn_);
  layout->addLayout(saveRow);

  view_->setWhatsThis(tr("Левая кнопка мыши поворачивает модель, колесо меняет масштаб, средняя кнопка или "
                         "Shift с левой кнопкой сдвигают рисунок. Клавиши: F — вписать, 1 — сверху, 2 — "
                         "спереди, 3 — сбоку, 4 — изометрия, стрелки поворачивают, + и − меняют масштаб."));

  AskPictureFile = [this](const QString& folder) {
    // The overwrite question is asked afterwards, about the name that is really written.
    return QFileDialog::getSaveFileName(this, tr("Сохранить рисунок"), folder, tr("Рисунок PNG (*.png)"),
                                        nullptr, QFileDialog::DontConfirmOverwrite);
  };
  ConfirmOverwrite = [this](const QString& fileName) {
    QMessageBox box(QMessageBox::Information, tr("Сохранить рисунок"),
                    Q(workflow::OverwriteQuestion(S(fileName))), QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
  };
  ShowError = [this](const QString& text) { QMessageBox::critical(this, MessageTitle(), text); };

  debounce_.setSingleShot(true);
  debounce_.setInterval(kDebounceMs);
  connect(&debounce_, &QTimer::timeout, this, &TPreviewPanel::Start);
  connect(&watcher_, &QFutureWatcher<TPreviewResult>::finished, this, &TPreviewPanel::Finished);
}

// A computation still running owns copies of everything it reads; the watcher goes with the panel
// and its result is dropped.
TPreviewPanel::~TPreviewPanel() = default;

void TPreviewPanel::ScheduleUpdate(bool pageChanged) {
  fitNext_ = fitNext_ || pageChanged;
  if (isHidden()) {
    stale_ = true; // computed when shown again
    return;
  }
  debounce_.start();
}

void TPreviewPanel::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (stale_) {
    stale_ = false;
    debounce_.start();
  }
}

bool TPreviewPanel::Busy() const {
  return debounce_.isActive() || running_;
}

void TPreviewPanel::Start() {
  stale_ = false;
  ++sequence_;
  if (running_) {
    // One computation at a time; the newest values are taken when it ends.
    pending_ = true;
    return;
  }
  running_ = true;
  const std::uint64_t sequence = sequence_;
  watcher_.setFuture(QtConcurrent::run([sequence, page = std::string(model_.ActivePageName()),
                                        values = model_.Design().Values(),
                                        separator = model_.DecimalSeparator(), group = GroupSeparator()] {
    return TPreviewResult{sequence, app::ComputePreview(page, values, separator, group)};
  }));
}

void TPreviewPanel::Finished() {
  running_ = false;
  const TPreviewResult result = watcher_.result();
  if (pending_) {
    pending_ = false;
    Start();
    return;
  }
  if (result.sequence == sequence_) {
    Show(result.content);
  }
}

void TPreviewPanel::Show(const app::TPreviewContent& result) {
  if (result.scene) {
    view_->SetScene(result.scene, fitNext_);
  } else {
    view_->ClearScene(Q(result.note));
  }
  saveBtn_->setEnabled(result.scene != nullptr);
  fitNext_ = false;
  QString html;
  summaryText_.clear();
  auto add = [&](const QString& line, bool alarm) {
    html += alarm ? "<div style=\"white-space:pre-wrap; color:#c00000; font-weight:bold\">"
                  : "<div style=\"white-space:pre-wrap\">";
    html += line.toHtmlEscaped() + "</div>";
    summaryText_ += line + '\n';
  };
  if (!result.error.empty()) {
    add(Q(result.error), true);
  } else {
    for (std::size_t i = 0; i < result.summary.size(); ++i) {
      add(Q(result.summary[i]), i < result.exceeded.size() && result.exceeded[i]);
    }
  }
  summaryText_.chop(1);
  summary_->setHtml(html);
  emit Updated();
}

void TPreviewPanel::SavePicture() {
  if (!saveBtn_->isEnabled()) {
    return; // no picture to save
  }
  const QString chosen = AskPictureFile(Q(app::DirectoryPart(model_.Text("FileNameEdit"))));
  if (chosen.isEmpty()) {
    return;
  }
  // The rule of every save: the name gets ".png", a target that cannot take a file is refused, an
  // existing file is replaced only after the question.
  const workflow::TSaveDecision decision =
      workflow::DecideSave(S(chosen), workflow::SaveKind::Picture,
                           [this](std::string_view namePart) { return ConfirmOverwrite(Q(namePart)); });
  if (decision.verdict == workflow::SaveVerdict::Refused) {
    ShowError(decision.refusal.empty()
                  ? tr("Невозможно сохранить рисунок %1").arg(Q(decision.error.Message()))
                  : Q(decision.refusal));
  }
  if (decision.verdict == workflow::SaveVerdict::Write) {
    SavePictureTo(Q(decision.file));
  }
}

bool TPreviewPanel::SavePictureTo(const QString& fileName) {
  if (SavePng(view_->Render(view_->size()), fileName)) {
    return true;
  }
  ShowError(tr("Невозможно сохранить рисунок %1").arg(fileName));
  return false;
}

} // namespace zentrel::widgets
