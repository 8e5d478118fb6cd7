#include "widgets/ZentrelForm.h"

#include "app/Generate.h"
#include "app/ModelFile.h"
#include "app/ModelFileName.h"
#include "app/ModelSummary.h"
#include "app/ModelText.h"
#include "app/QtSettingsStore.h"
#include "app/ScreenPlacement.h"
#include "app/WindowPlacement.h"
#include "forms/MainLists.h"
#include "forms/Pages.h"
#include "widgets/AboutDialog.h"
#include "widgets/CalculatorDialog.h"
#include "widgets/FloatEdit.h"
#include "widgets/HelpBook.h"
#include "widgets/HelpWindow.h"
#include "widgets/MnemonicKeys.h"
#include "widgets/ModelTextView.h"
#include "widgets/PreviewPanel.h"
#include "widgets/QtText.h"
#include "widgets/Version.h"
#include "widgets/WirePreview.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <optional>

namespace zentrel::widgets {

namespace {

// The designed client area of the window, and the width the preview adds to it at first.
constexpr int kClientWidth = 659;
constexpr int kClientHeight = 435;
constexpr int kPreviewWidth = 400;
constexpr int kPreviewClientHeight = 600;
// The width of the pages beside the preview: the designed client area less its border.
constexpr int kPagesWidth = kClientWidth - 2 * 5;

char LocaleDecimalPoint() {
  const QString point = QLocale().decimalPoint();
  return point.size() == 1 && point.at(0).unicode() < 0x80 ? static_cast<char>(point.at(0).unicode()) : '.';
}

// The progress of a big build or save takes the place of the view switches at the start of the
// button row while it runs. Both sit in one stack as wide as the wider of them, and the progress is
// made to need no more room than the switches, so the buttons never move or change size when it
// comes and goes.
void ShareRowWithProgress(std::initializer_list<QWidget*> switches, QWidget* progress, QLabel* label,
                          QProgressBar* bar) {
  auto* row = qobject_cast<QBoxLayout*>(progress->parentWidget()->layout());
  if (row == nullptr) {
    return;
  }
  auto* stack = new QStackedWidget(progress->parentWidget());
  stack->setObjectName("ProgressStack");
  auto* switchPanel = new QWidget(stack);
  auto* switchRow = new QHBoxLayout(switchPanel);
  switchRow->setContentsMargins(0, 0, 0, 0);
  for (QWidget* w : switches) {
    row->removeWidget(w);
    switchRow->addWidget(w);
  }
  switchRow->addStretch(1);
  row->removeWidget(progress);
  stack->addWidget(switchPanel);
  stack->addWidget(progress);
  row->insertWidget(0, stack, 1);
  // The text takes what room there is; the bar and the Cancel button stay whole.
  label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  label->setMinimumWidth(0);
  bar->setMinimumWidth(40);
  if (auto* layout = qobject_cast<QBoxLayout*>(progress->layout())) {
    layout->setStretchFactor(label, 1);
    layout->setStretchFactor(bar, 1);
  }
  stack->setCurrentWidget(switchPanel);
}

// Shows the progress in its place, or the switches again.
void ShowProgress(QWidget* progress, bool shown) {
  if (auto* stack = qobject_cast<QStackedWidget*>(progress->parentWidget())) {
    stack->setCurrentIndex(shown ? 1 : 0);
  } else {
    progress->setVisible(shown);
  }
}

} // namespace

QString ApplicationTitle() {
  return QCoreApplication::translate("TZentrelForm", "Генератор моделей антенн для программы MMANA");
}

QString MessageTitle() {
  return QStringLiteral("Zentrel");
}

TZentrelForm::TZentrelForm(QSettings* settings, QWidget* parent)
    : QWidget(parent), model_(LocaleDecimalPoint()), settings_(settings) {
  setObjectName("ZentrelForm");
  setWindowTitle(ApplicationTitle() + " " + FileVersionText());
  model_.SetView(this);
  connect(&loader_, &QFutureWatcher<TLoadedText>::finished, this, &TZentrelForm::ShowLoadedText);

  ConfirmOverwrite = [this](const QString& fileName, const QString& caption) {
    QMessageBox box(QMessageBox::Information, caption,
                    tr("Файл с именем %1 уже существует!\nПереписать его?").arg(fileName),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
  };
  ShowMessage = [this](bool success, const QString& text) {
    if (success) {
      QMessageBox::information(this, MessageTitle(), text);
    } else {
      QMessageBox::critical(this, MessageTitle(), text);
    }
  };
  ConfirmLimits = [this](const QString& text) {
    QMessageBox box(QMessageBox::Warning, MessageTitle(), text, QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
  };
  AskSaveSettings = [this] {
#ifdef Q_OS_WIN
    const QString question = tr("Сохранить настройки программы в реестре Windows?");
#else
    const QString question = tr("Сохранить настройки программы?");
#endif
    QMessageBox box(QMessageBox::Question, MessageTitle(), question, QMessageBox::Yes | QMessageBox::No,
                    this);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
  };

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(5, 5, 5, 5);
  BuildHeader(layout);
  BuildPages();
  // The preview sits beside the pages; the pages themselves stay as they are.
  splitter_ = new QSplitter(Qt::Horizontal, this);
  splitter_->setObjectName("PreviewSplitter");
  splitter_->setChildrenCollapsible(false);
  splitter_->addWidget(pages_);
  preview_ = new TPreviewPanel(model_, splitter_);
  splitter_->addWidget(preview_);
  // A wider window widens the picture, not the pages.
  splitter_->setStretchFactor(0, 0);
  splitter_->setStretchFactor(1, 1);
  BuildAnalysis();
  AddPageArea(layout);
  BuildButtons(layout);
  SetHelpContext(this, kWindowHelpContext);
  InstallHelpKey(this);
  // Alt+letter: the command buttons first, then the fields in sight, then the pages.
  new TMnemonicKeys(this, {[this] {
                             QStringList captions;
                             for (int i = 0; i < pages_->count(); ++i) {
                               captions.push_back(pages_->tabText(i));
                             }
                             return captions;
                           },
                           [this](int index) { pages_->setCurrentIndex(index); }});
  // The file-name rule runs whenever the focus leaves the field, edited or not, and on Enter.
  fileNameEdit_->installEventFilter(this);
  connect(fileNameEdit_, &QLineEdit::returnPressed, this, [this] { model_.FileNameEditExit(); });
  ShareRowWithProgress({previewBox_, analysisBox_}, progressPanel_, progressLabel_, progressBar_);

  calculatorDlg_ = new TCalculatorDialog(this);
  calculatorDlg_->setObjectName("CalculatorDlg");
  calculatorDlg_->SetCalculatorStyle(cvsEngineer);
  calculatorDlg_->SetUseEditValue(true);
  calculatorDlg_->SetValue(1.0L);

  // Start-up: the stored settings, then the dependent controls and the first automatic name.
  std::unique_ptr<app::TQtSettingsStore> store;
  if (settings_ != nullptr) {
    store = std::make_unique<app::TQtSettingsStore>(*settings_);
  }
  LoadPreviewState();
  const bool placed = store && store->Exists() && app::ReadPlacement(*store);
  if (placed) {
    LoadPlacement();
  }
  model_.StartUp(store.get());
  calculatorDlg_->SetSavedState(Q(model_.CalculatorState()));
  for (const auto& [name, widget] : controls_) {
    widget->setVisible(model_.Visible(name));
  }
  if (!placed) {
    // The designed size, once the fields the settings hide are gone, in the middle of the screen.
    resize(DesignedSize());
    CentreOnScreen();
  }
  pages_->setCurrentIndex(model_.ActivePage());
  CaptionEditStateChanged(model_.CaptionReadOnly());
  ControlChanged("FileNameEdit");
  ControlChanged("CaptionEdit");
  preview_->ScheduleUpdate(true);
}

// No bigger than the screen, in its middle (a window manager may still place the window otherwise).
void TZentrelForm::CentreOnScreen() {
  if (const QScreen* screen = this->screen()) {
    const QRect area = screen->availableGeometry();
    // The layouts set the least size the window can take only once they are active.
    if (layout() != nullptr) {
      layout()->activate();
    }
    resize(size().boundedTo(area.size()));
    // On a narrow screen the page names give up room first; once shown, the list takes what is left.
    if (const int over = width() - area.width(); over > 0 && pageList_ != nullptr) {
      pageList_->setFixedWidth(
          std::max(pageList_->fontMetrics().averageCharWidth() * 12, pageList_->width() - over));
      if (layout() != nullptr) {
        layout()->activate();
      }
      resize(size().boundedTo(area.size()));
    }
    const app::TScreenRect centred = app::CentreOnScreen(
        width(), height(), {area.left(), area.top(), area.right() + 1, area.bottom() + 1});
    move(centred.left, centred.top);
  }
}

QSize TZentrelForm::DesignedSize() const {
  // The designed client area, and room for the preview beside it when it is shown.
  const QSize client = preview_->isHidden() ? QSize(kClientWidth, kClientHeight)
                                            : QSize(kClientWidth + kPreviewWidth, kPreviewClientHeight);
  return sizeHint().expandedTo(client);
}

TZentrelForm::~TZentrelForm() {
  // No key is resolved, and no file name applied, in a window that is going.
  qDeleteAll(findChildren<TMnemonicKeys*>(Qt::FindDirectChildrenOnly));
  fileNameEdit_->removeEventFilter(this);
  SaveState();
  model_.SetView(nullptr);
  // The fields show values the model owns: they go before the model does.
  const auto children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  qDeleteAll(children);
}

// ---- What the model tells the window ----

void TZentrelForm::ControlChanged(std::string_view name) {
  // The names do not change the wires.
  if (preview_ != nullptr && name != "FileNameEdit" && name != "CaptionEdit" && name != "AutoCaptionBox") {
    preview_->ScheduleUpdate(false);
    AnalysisModelChanged();
  }
  QWidget* widget = Control(std::string(name));
  if (widget == nullptr) {
    return;
  }
  const QSignalBlocker blocker(widget);
  if (auto* check = qobject_cast<QCheckBox*>(widget)) {
    check->setChecked(model_.Checked(name));
  } else if (auto* edit = qobject_cast<QLineEdit*>(widget);
             edit != nullptr && !qobject_cast<TNumberEdit*>(widget)) {
    const QString text = Q(model_.Text(name));
    if (edit->text() != text) {
      edit->setText(text);
      // A long model name shows its start, as long as nobody is typing in it.
      if (edit == captionEdit_ && !edit->hasFocus()) {
        edit->setCursorPosition(0);
      }
    }
  } else if (auto group = groups_.find(name); group != groups_.end()) {
    if (QAbstractButton* button = group->second->button(model_.ItemIndex(name))) {
      const QSignalBlocker groupBlocker(group->second);
      button->setChecked(true);
    }
  }
}

void TZentrelForm::VisibilityChanged(std::string_view name, bool visible) {
  if (QWidget* widget = Control(std::string(name))) {
    widget->setVisible(visible);
  }
}

void TZentrelForm::FocusRequested(std::string_view name) {
  if (QWidget* widget = Control(std::string(name))) {
    widget->setFocus(Qt::OtherFocusReason);
  }
}

void TZentrelForm::CaptionEditStateChanged(bool readOnly) {
  if (captionEdit_ == nullptr) {
    return;
  }
  captionEdit_->setReadOnly(readOnly);
  QPalette palette = captionEdit_->palette();
  palette.setColor(QPalette::Base,
                   QApplication::palette().color(readOnly ? QPalette::Button : QPalette::Base));
  captionEdit_->setPalette(palette);
}

void TZentrelForm::ActivePageChanged(int index) {
  if (pages_ != nullptr && pages_->currentIndex() != index) {
    const QSignalBlocker blocker(pages_);
    pages_->setCurrentIndex(index);
  }
  if (preview_ != nullptr) {
    preview_->ScheduleUpdate(true);
  }
  AnalysisModelChanged();
}

void TZentrelForm::GenerateEnabledChanged(bool enabled) {
  if (generateBtn_ != nullptr) {
    generateBtn_->setEnabled(enabled && !task_.Busy());
  }
}

void TZentrelForm::LoadModelFile(const std::filesystem::path& path) {
  // Read off the window's thread: a big file does not stop the window meanwhile.
  const std::uint64_t sequence = ++textSequence_;
  loader_.setFuture(QtConcurrent::run([path, sequence, limit = ShownFileBytes] {
    TLoadedText loaded{sequence, path, nullptr};
    loaded.text = app::LoadModelFile(path, limit, &loaded.truncated);
    return loaded;
  }));
}

void TZentrelForm::FinishLoading() {
  if (loader_.isRunning()) {
    loader_.waitForFinished();
    ShowLoadedText();
  }
}

void TZentrelForm::ShowLoadedText() {
  if (!loader_.future().isValid() || loader_.future().resultCount() == 0) {
    return;
  }
  TLoadedText loaded = loader_.result();
  // Shown once, and only when no newer text (another file, a generated model) came meanwhile.
  loader_.setFuture(QFuture<TLoadedText>());
  if (loaded.sequence != textSequence_) {
    return;
  }
  if (!loaded.text) {
    ShowMessage(false, tr("Невозможно прочитать файл %1").arg(QString::fromStdString(loaded.path.string())));
    return;
  }
  fileContent_->SetText(std::move(loaded.text));
  partialText_ = loaded.truncated;
  if (loaded.truncated) {
    ShowMessage(false, tr("Файл %1 слишком велик: показано только его начало (%2 байт), и сохранить этот "
                          "текст нельзя.")
                           .arg(QString::fromStdString(loaded.path.string()))
                           .arg(static_cast<qulonglong>(ShownFileBytes)));
  }
  emit ModelFileLoaded();
}

void TZentrelForm::SettingError(std::string_view name, std::string_view message) {
  ShowMessage(false, tr("Значение настроек %1 не прочитано: %2").arg(Q(name), Q(message)));
}

void TZentrelForm::SettingErrors(const std::vector<app::TSettingProblem>& problems) {
  // A damaged settings file gives one box listing its values, not a box per value.
  if (!problems.empty()) {
    ShowMessage(false, Q(app::SettingProblemsText(problems)));
  }
}

bool TZentrelForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == fileNameEdit_) {
    // Leaving the file name applies its rule; a popup menu or another window does not leave it.
    if (event->type() == QEvent::FocusOut) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
        model_.FileNameEditExit();
      }
    }
  } else if (event->type() == QEvent::FocusIn) {
    model_.ValueEditEnter(S(watched->objectName()));
  }
  return QWidget::eventFilter(watched, event);
}

// ---- Commands ----

void TZentrelForm::CalculateBtnClick(const std::string& button) {
  for (const forms::CalculateButton& b : forms::CalculateButtons()) {
    if (b.button != button) {
      continue;
    }
    QWidget* field = Control(std::string(b.field));
    calculatorDlg_->SetAssociate(field);
    if (calculatorDlg_->Execute() && field != nullptr) {
      field->setFocus(Qt::OtherFocusReason);
    }
    calculatorDlg_->SetAssociate(nullptr);
    model_.SetCalculatorState(S(calculatorDlg_->SavedState()));
    return;
  }
}

void TZentrelForm::GenerateBtnClick() {
  if (task_.Busy()) {
    return; // one generate at a time; the button is disabled meanwhile
  }
  model_.AutoCaptionUpdate();
  const std::string page(model_.ActivePageName());
  // Built from a copy of the values, so the window may change while a big model is built.
  auto values = std::make_shared<const design::TValues>(model_.Design().Values());
  const std::optional<std::uint64_t> wires = app::CountModelWires(page, *values);
  if (!wires) {
    // The model-text page saves the shown text unchanged.
    SaveShownText();
    return;
  }
  struct TBuilt {
    std::shared_ptr<const app::TModelText> text;
    app::TModelSummary summary;
    std::string error;
  };
  auto built = std::make_shared<TBuilt>();
  const bool background = *wires > BackgroundWires;
  RunStep(
      background, tr("Построение модели…"),
      [page, values, built](TBackgroundTask::TControl& control) {
        std::string error;
        auto model = app::GenerateModel(page, *values, error);
        if (!model) {
          built->error = std::move(error);
          return;
        }
        control.permille = 100;
        built->summary = app::SummariseModel(*model);
        std::optional<std::string> bytes = app::RenderModelFile(
            *model,
            [&control](std::size_t done, std::size_t total) {
              control.permille = 100 + static_cast<int>(850.0 * static_cast<double>(done) /
                                                        static_cast<double>(std::max<std::size_t>(total, 1)));
            },
            &control.cancel);
        // A big model is freed here rather than on the window's thread.
        model.reset();
        if (bytes) {
          built->text = std::make_shared<const app::TModelText>(std::move(*bytes));
          control.permille = 1000;
        }
      },
      [this, built](bool cancelled) {
        if (cancelled) {
          return; // the page keeps its text and no file is touched
        }
        if (!built->text) {
          ShowMessage(false, Q(built->error));
          return;
        }
        // A model that is not saved is not shown: the page keeps the text it had.
        const std::vector<app::TLimitExcess> excess = app::ExceededLimits(built->summary, app::BasicLimits());
        if (!excess.empty() && !ConfirmLimits(tr("Модель превышает ограничения %1: %2.\nСохранить её?")
                                                  .arg(Q(app::BasicLimits().edition),
                                                       Q(app::ExcessText(excess, GroupSeparator()))))) {
          return;
        }
        // The page shows the very bytes that are saved.
        ++textSequence_;
        fileContent_->SetText(built->text);
        partialText_ = false;
        if (const std::string warning = app::ModelNameEncodingWarning(model_.Text("CaptionEdit"));
            !warning.empty()) {
          ShowMessage(false, Q(warning));
        }
        SaveShownText();
      });
}

void TZentrelForm::SaveShownText() {
  FinishLoading();
  if (partialText_) {
    // Saving the beginning of a long file would cut the file it came from.
    ShowMessage(false, tr("Невозможно сохранить файл!\nНа странице показано только начало файла."));
    return;
  }
  const std::shared_ptr<const app::TModelText> text = fileContent_->Text();
  const std::string fileName = app::ReplaceModelExtension(model_.Text("FileNameEdit"));
  model_.SetText("FileNameEdit", fileName);
  if (const std::string refusal = app::ModelFileNameRefusal(fileName); !refusal.empty()) {
    ShowMessage(false, Q(refusal));
    return;
  }
  // A target that cannot take the file (a folder of that name, a read-only file) is refused with
  // its reason before the overwrite question.
  if (app::TSaveError error; !app::CheckSaveTarget(fileName, error)) {
    ShowMessage(false, tr("Невозможно сохранить файл!\n%1").arg(Q(error.Message())));
    return;
  }
  const bool permitted = app::PermitModelSave(
      fileName, [this](std::string_view namePart) { return ConfirmOverwrite(Q(namePart), MessageTitle()); });
  if (!permitted) {
    ShowMessage(false, tr("Невозможно сохранить файл!"));
    return;
  }
  struct TSaved {
    app::WriteResult result = app::WriteResult::Failed;
    app::TSaveError error;
  };
  auto saved = std::make_shared<TSaved>();
  const std::string_view bytes = text ? std::string_view(text->Bytes()) : std::string_view();
  RunStep(
      bytes.size() > BackgroundBytes, tr("Запись файла…"),
      [text, bytes, fileName, saved](TBackgroundTask::TControl& control) {
        saved->result = app::SaveBytesFile(
            fileName, bytes,
            [&control](std::size_t done, std::size_t total) {
              control.permille = static_cast<int>(1000.0 * static_cast<double>(done) /
                                                  static_cast<double>(std::max<std::size_t>(total, 1)));
            },
            &control.cancel, saved->error);
      },
      [this, saved, fileName](bool) {
        switch (saved->result) {
        case app::WriteResult::Done:
          ShowMessage(true, Q(app::ModelSavedMessage(fileName)));
          break;
        case app::WriteResult::Cancelled:
          break; // the earlier file, if any, is as it was
        case app::WriteResult::Failed:
          ShowMessage(false, tr("Невозможно сохранить файл!\n%1").arg(Q(saved->error.Message())));
          break;
        }
      });
}

void TZentrelForm::RunStep(bool background, const QString& what, TBackgroundTask::TWork work,
                           TBackgroundTask::TDone done) {
  if (!background) {
    TBackgroundTask::TControl control;
    work(control);
    done(false);
    return;
  }
  progressLabel_->setText(what);
  progressBar_->setValue(0);
  ShowProgress(progressPanel_, true);
  generateBtn_->setEnabled(false);
  progressTimer_->start();
  task_.Start(std::move(work), [this, done = std::move(done)](bool cancelled) {
    progressTimer_->stop();
    ShowProgress(progressPanel_, false);
    generateBtn_->setEnabled(model_.GenerateEnabled());
    done(cancelled);
    if (!task_.Busy()) {
      emit GenerateFinished();
    }
  });
}

void TZentrelForm::CancelGenerate() {
  task_.Cancel();
}

void TZentrelForm::Terminate() {
  task_.Cancel();
  if (!model_.SettingsFound()) {
    settingsSaved_ = true; // the question would have nobody to answer it
  }
  SaveState();
}

void TZentrelForm::BrowseBtnClick() {
  const std::string current = app::ReplaceModelExtension(model_.Text("FileNameEdit"));
  QFileDialog dialog(this, tr("Выбрать файл модели антенны"), Q(app::DirectoryPart(current)),
                     tr("Файл моделей MMANA (*.maa)"));
  dialog.setDefaultSuffix("maa");
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  dialog.selectFile(Q(app::FileNamePart(current)));
  while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    const std::string chosen = app::ReplaceModelExtension(S(dialog.selectedFiles().front()));
    if (app::PermitOverwrite(chosen, [&](std::string_view namePart) {
          return ConfirmOverwrite(Q(namePart), dialog.windowTitle());
        })) {
      model_.SetText("FileNameEdit", chosen);
      return;
    }
  }
}

void TZentrelForm::BringToFront() {
  if (isMinimized()) {
    showNormal();
  }
  show();
  raise();
  activateWindow();
}

// ---- Settings and placement ----

void TZentrelForm::closeEvent(QCloseEvent* event) {
  // Work still running stops; a file being written is left as it was.
  task_.Cancel();
  SaveState();
  event->accept();
}

void TZentrelForm::SaveState() {
  if (settingsSaved_ || settings_ == nullptr) {
    return;
  }
  settingsSaved_ = true;
  if (!model_.SettingsFound() && !AskSaveSettings()) {
    return;
  }
  model_.SetCalculatorState(S(calculatorDlg_->SavedState()));
  app::TQtSettingsStore store(*settings_);
  SavePlacement();
  SavePreviewState();
  model_.WriteSettings(store);
  settings_->sync();
  if (settings_->status() != QSettings::NoError) {
    // The settings stay as they were on the disk: say so, with the reason when one can be found.
    app::TSaveError error;
    if (app::CheckSaveTarget(S(settings_->fileName()), error)) {
      error.target = S(settings_->fileName());
      error.reason =
          S(settings_->status() == QSettings::AccessError ? tr("файл не записан") : tr("ошибка формата"));
    }
    ShowMessage(false, tr("Невозможно сохранить настройки программы!\n%1").arg(Q(error.Message())));
  }
}

void TZentrelForm::SavePlacement() {
  const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
  app::TQtSettingsStore store(*settings_);
  app::WritePlacement(store,
                      {isMaximized() ? app::ssMaximized : (isMinimized() ? app::ssMinimized : app::ssNormal),
                       normal.left(), normal.top(), normal.right() + 1, normal.bottom() + 1});
}

void TZentrelForm::LoadPlacement() {
  const app::TQtSettingsStore store(*settings_);
  if (const std::optional<app::TWindowPlacement> placement = app::ReadPlacement(store)) {
    // A placement off every screen (one that is gone, or a hand-edited file) is brought onto one.
    std::vector<app::TScreenRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
      const QRect area = screen->availableGeometry();
      screens.push_back({area.left(), area.top(), area.right() + 1, area.bottom() + 1});
    }
    const app::TScreenRect placed =
        app::PlaceOnScreens({placement->left, placement->top, placement->right, placement->bottom}, screens);
    setGeometry(placed.left, placed.top, placed.right - placed.left, placed.bottom - placed.top);
    if (placement->showState == app::ssMaximized) {
      setWindowState(windowState() | Qt::WindowMaximized);
    }
  }
}

// ---- The preview ----

namespace {

// Value names of the preview's state, beside the placement; none of them is a control's.
constexpr std::string_view kPreviewVisible = "PreviewVisible";
constexpr std::string_view kPreviewSplitter = "PreviewSplitter";
constexpr std::string_view kPreviewAzimuth = "PreviewAzimuth";
constexpr std::string_view kPreviewElevation = "PreviewElevation";

} // namespace

void TZentrelForm::ShowPreview(bool visible) {
  if (visible == !preview_->isHidden()) {
    return;
  }
  if (!visible && splitterPlaced_) {
    splitterPosition_ = splitter_->sizes().value(0);
  }
  preview_->setVisible(visible);
  if (visible) {
    // Room for the preview beside the pages, as far as the screen allows.
    if ((windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) == 0) {
      int wanted = width() + std::max(0, splitterPosition_ + splitter_->handleWidth() + kPreviewWidth -
                                             splitter_->width());
      if (const QScreen* screen = this->screen()) {
        wanted = std::min(wanted, screen->availableGeometry().width() - (frameGeometry().width() - width()));
      }
      if (wanted > width()) {
        resize(wanted, height());
      }
    }
    PlaceSplitter();
  }
}

void TZentrelForm::LoadPreviewState() {
  bool visible = true;
  app::TViewAngles angles = preview_->View()->Angles();
  if (settings_ != nullptr) {
    const app::TQtSettingsStore store(*settings_);
    // A value of the wrong type is passed over: the preview keeps its default.
    auto integer = [&store](std::string_view name) -> std::optional<std::int64_t> {
      const auto v = store.Read(name, forms::SettingType::Integer);
      return v && v->type == app::TStoredValue::Type::Integer ? std::optional(v->integer) : std::nullopt;
    };
    auto real = [&store](std::string_view name) -> std::optional<double> {
      const auto v = store.Read(name, forms::SettingType::Double);
      return v ? app::StoredToDouble(*v) : std::nullopt;
    };
    if (const auto v = integer(kPreviewVisible)) {
      visible = *v != 0;
    }
    if (const auto v = integer(kPreviewSplitter); v && *v > 0 && *v < QWIDGETSIZE_MAX) {
      splitterPosition_ = static_cast<int>(*v);
    }
    if (const auto v = real(kPreviewAzimuth)) {
      angles.azimuth = *v;
    }
    if (const auto v = real(kPreviewElevation)) {
      angles.elevation = *v;
    }
  }
  preview_->View()->SetAngles(angles);
  {
    const QSignalBlocker blocker(previewBox_);
    previewBox_->setChecked(visible);
  }
  preview_->setVisible(visible);
  if (splitterPosition_ <= 0) {
    splitterPosition_ = kPagesWidth;
  }
}

void TZentrelForm::PlaceSplitter() {
  if (!preview_->isHidden() && splitterPosition_ > 0) {
    const int rest = splitter_->width() - splitter_->handleWidth() - splitterPosition_;
    splitter_->setSizes({splitterPosition_, std::max(rest, 1)});
  }
}

void TZentrelForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The splitter has its real width only now.
  if (!event->spontaneous() && !splitterPlaced_) {
    splitterPlaced_ = true;
    PlaceSplitter();
  }
}

void TZentrelForm::SavePreviewState() {
  app::TQtSettingsStore store(*settings_);
  const bool visible = !preview_->isHidden();
  store.Write(kPreviewVisible, app::StoredInteger(visible ? 1 : 0));
  // Before the window was shown the splitter has no real width yet.
  const int position = visible && splitterPlaced_ ? splitter_->sizes().value(0) : splitterPosition_;
  if (position > 0) {
    store.Write(kPreviewSplitter, app::StoredInteger(position));
  }
  const app::TViewAngles angles = preview_->View()->Angles();
  store.Write(kPreviewAzimuth, app::StoredDouble(angles.azimuth));
  store.Write(kPreviewElevation, app::StoredDouble(angles.elevation));
}

} // namespace zentrel::widgets
