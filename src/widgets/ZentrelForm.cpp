/*
 * The main window acts as the view of model_. It registers with SetView, and the model reports
 * changes through ControlChanged, VisibilityChanged, FocusRequested and the other notification
 * methods, which copy model state into the widgets under signal blockers so the copies do not echo
 * back. The constructor installs the message-box callbacks, builds the window, reads the settings
 * in StartUp, builds undo, and only then takes the first snapshot. File text is read on a worker
 * thread and is shown only if its sequence number is still the latest. The destructor saves state
 * and detaches from the model before deleting the child widgets.
 */
#include "widgets/ZentrelForm.h"

#include "app/ModelFileName.h"
#include "app/ModelText.h"
#include "app/WindowPlacement.h"
#include "controls/FloatField.h"
#include "controls/IntField.h"
#include "forms/Design.h"
#include "forms/Pages.h"
#include "qtsettings/QtSettingsStore.h"
#include "widgets/CalculatorDialog.h"
#include "widgets/CorrectionNote.h"
#include "widgets/MnemonicKeys.h"
#include "widgets/ModelTextView.h"
#include "widgets/NumberEdit.h"
#include "widgets/PreviewPanel.h"
#include "widgets/QtText.h"
#include "widgets/RecentFiles.h"
#include "widgets/Version.h"
#include "workflow/SaveTarget.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtConcurrent/QtConcurrentRun>

#include <filesystem>

namespace zentrel::widgets {

namespace {

// The model takes a single char. A locale's point is used only when it is one ASCII character,
// such as ',' or '.'. A longer or non-ASCII separator falls back to '.'.
char LocaleDecimalPoint() {
  const QString point = QLocale().decimalPoint();
  return point.size() == 1 && point.at(0).unicode() < 0x80 ? static_cast<char>(point.at(0).unicode()) : '.';
}

// Whether an event on a value pair's hand-entered field is the user reaching for that field: a click
// into it, or a key or wheel turn that edits it. Moving the focus with the keyboard changes nothing.
bool PicksHandEntry(const QEvent* event) {
  switch (event->type()) {
  case QEvent::FocusIn:
    return static_cast<const QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
  case QEvent::Wheel:
    return true;
  case QEvent::KeyPress: {
    const auto* key = static_cast<const QKeyEvent*>(event);
    // With Ctrl, Alt or Meta held, only paste and cut count, so shortcuts such as copy or
    // select-all do not mark a hand entry.
    if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
      return key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Cut);
    }
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
      return true;
    default:
      // Left, Right, Home, Tab and similar keys give no printable text, so they do not count.
      return !key->text().isEmpty() && key->text().at(0).isPrint();
    }
  }
  default:
    return false;
  }
}

} // namespace

QString ApplicationTitle() {
  return QCoreApplication::translate("TZentrelForm", "Генератор моделей антенн для программы MMANA");
}

QString FirstModelFileName() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The documents folder comes first, with the home folder passed as well; app::FirstModelFile
  // picks the actual name.
  return QString::fromStdString(
      app::FirstModelFile(documents.toStdString(), QDir::homePath().toStdString()).string());
}

QString MessageTitle() {
  return QStringLiteral("Zentrel");
}
TZentrelForm::TZentrelForm(QSettings* settings, QWidget* parent)
    : QWidget(parent), model_(LocaleDecimalPoint()), settings_(settings) {
  setObjectName("ZentrelForm");
  recentFiles_ = new TRecentFiles(settings, this);
  setWindowTitle(ApplicationTitle() + " " + FileVersionText());
  model_.SetView(this);
  // The watcher's finished signal arrives on this thread, so ShowLoadedText can touch the widgets.
  connect(&loader_, &QFutureWatcher<TLoadedText>::finished, this, &TZentrelForm::ShowLoadedText);
  InstallQuestions();
  BuildWindow();
  StartUp();
  BuildUndo();
  shown_ = model_.Snapshot();
  // The snapshot is kept with the file name blanked.
  shown_.SetText("FileNameEdit", std::string());
}

void TZentrelForm::InstallQuestions() {
  ConfirmOverwrite = [this](const QString& fileName, const QString& caption) {
    QMessageBox box(QMessageBox::Information, caption, Q(workflow::OverwriteQuestion(S(fileName))),
                    QMessageBox::Yes | QMessageBox::No, this);
    // No is the default, so pressing Enter does not overwrite the file.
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
    QMessageBox box(QMessageBox::Question, MessageTitle(), question,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
      return std::optional<bool>(true);
    case QMessageBox::No:
      return std::optional<bool>(false);
    default:
      // Cancel, Escape and closing the box all give an empty optional, distinct from a Yes or No
      // answer.
      return std::optional<bool>();
    }
  };
}

void TZentrelForm::StartUp() {
  // The stored settings, then the dependent controls and the first automatic name.
  std::unique_ptr<qtsettings::TQtSettingsStore> store;
  // Without QSettings the store stays null: no placement is read, and model_.StartUp gets nullptr.
  if (settings_ != nullptr) {
    store = std::make_unique<qtsettings::TQtSettingsStore>(*settings_);
  }
  LoadPreviewState();
  // The saved placement is used only when a store exists, holds data, and ReadPlacement accepts
  // it; otherwise the window gets the designed size, centred.
  const bool placed = store && store->Exists() && app::ReadPlacement(*store);
  if (placed) {
    LoadPlacement();
  }
  model_.StartUp(store.get());
  LoadAnalysisState();
  calculatorDlg_->SetSavedState(Q(model_.CalculatorState()));
  // Applied after model_.StartUp, because the settings it reads decide which fields are shown.
  for (const auto& [name, widget] : controls_) {
    widget->setVisible(model_.Visible(name));
  }
  if (!placed) {
    // The designed size, once the fields the settings hide are gone, in the middle of the screen.
    resize(DesignedSize());
    CentreOnScreen();
  }
  if (!app::ModelFileNameRefusal(model_.Text("FileNameEdit")).empty()) {
    // A first start (or a kept name without a base name): a name the first generate can save under.
    model_.SetText("FileNameEdit", S(FirstModelFileName()));
    // FileNameEditExit applies the same rule as when the user leaves the field.
    model_.FileNameEditExit();
  }
  pages_->setCurrentIndex(model_.ActivePage());
  CaptionEditStateChanged(model_.CaptionReadOnly());
  ControlChanged("FileNameEdit");
  ControlChanged("CaptionEdit");
  // true asks the panel for a full update.
  preview_->ScheduleUpdate(true);
}

TZentrelForm::~TZentrelForm() {
  // No key is resolved, and no file name applied, in a window that is going.
  qDeleteAll(findChildren<TMnemonicKeys*>(Qt::FindDirectChildrenOnly));
  // Without this, focus leaving the field during teardown would still reach eventFilter.
  fileNameEdit_->removeEventFilter(this);
  // Runs while every widget still exists, before the model is detached.
  SaveState();
  // After this, model notifications no longer reach the window while its children are deleted.
  model_.SetView(nullptr);
  // The fields show values the model owns: they go before the model does.
  const auto children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  qDeleteAll(children);
}

// ---- What the model tells the window ----

void TZentrelForm::ControlChanged(std::string_view name) {
  // Every change schedules an undo step, the name fields included.
  ScheduleStep(name);
  // The names do not change the wires.
  if (preview_ != nullptr && name != "FileNameEdit" && name != "CaptionEdit" && name != "AutoCaptionBox") {
    preview_->ScheduleUpdate(false);
    AnalysisModelChanged();
  }
  QWidget* widget = Control(std::string(name));
  if (widget == nullptr) {
    return;
  }
  // The blocker keeps setChecked and setText from emitting change signals back into the model.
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
    // A missing button for the item index leaves the group as it is. The group's signals are
    // blocked as well.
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
  // A read-only name takes the application's button colour as its background.
  palette.setColor(QPalette::Base,
                   QApplication::palette().color(readOnly ? QPalette::Button : QPalette::Base));
  captionEdit_->setPalette(palette);
}

void TZentrelForm::ActivePageChanged(int index) {
  ScheduleStep({});
  // The blocker stops the tab change from re-entering the model's page switch.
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
    // Stays disabled while a task is busy, whatever the model says.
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
  // Only a load still running is waited for here.
  if (loader_.isRunning()) {
    loader_.waitForFinished();
    ShowLoadedText();
  }
}

void TZentrelForm::ShowLoadedText() {
  // An empty future means the result was already shown, so a finished signal that follows
  // FinishLoading returns here.
  if (!loader_.future().isValid() || loader_.future().resultCount() == 0) {
    return;
  }
  TLoadedText loaded = loader_.result();
  // Shown once, and only when no newer text (another file, a generated model) came meanwhile.
  loader_.setFuture(QFuture<TLoadedText>());
  if (loaded.sequence != textSequence_) {
    return;
  }
  // A null text means the read failed.
  if (!loaded.text) {
    ShowMessage(false, tr("Невозможно прочитать файл %1").arg(QString::fromStdString(loaded.path.string())));
    return;
  }
  fileContent_->SetText(std::move(loaded.text));
  // partialText_ marks the text as a truncated start of the file, which the message says cannot be
  // saved.
  partialText_ = loaded.truncated;
  if (loaded.truncated) {
    ShowMessage(false, tr("Файл %1 слишком велик: показано только его начало (%2 байт), и сохранить этот "
                          "текст нельзя.")
                           .arg(QString::fromStdString(loaded.path.string()))
                           .arg(static_cast<qulonglong>(ShownFileBytes)));
  }
  // Only a file that was read goes into the recent list.
  recentFiles_->Add(QString::fromStdString(loaded.path.string()));
  emit ModelFileLoaded();
}

void TZentrelForm::OpenRecent(const QString& file) {
  if (!QFileInfo::exists(file)) {
    recentFiles_->Remove(file);
    ShowMessage(
        false,
        tr("Файл %1 не найден; он убран из списка недавних файлов.").arg(QDir::toNativeSeparators(file)));
    return;
  }
  // A file that exists takes the same path as a name typed and left.
  model_.SetText("FileNameEdit", S(file));
  model_.FileNameEditExit();
}

void TZentrelForm::SettingError(std::string_view name, std::string_view message) {
  ShowMessage(false, tr("Значение настроек %1 не прочитано: %2").arg(Q(name), Q(message)));
}

void TZentrelForm::SettingErrors(const std::vector<app::TSettingProblem>& problems) {
  // A damaged settings file gives one box listing its values, not a box per value.
  if (!problems.empty()) {
    // app::SettingProblemsText puts every problem into that single message.
    ShowMessage(false, Q(app::SettingProblemsText(problems)));
  }
}

void TZentrelForm::SettingWarnings(const std::vector<app::TSettingProblem>& warnings) {
  ShowMessage(false, Q(app::SettingWarningsText(warnings)));
}

QString TZentrelForm::FieldToolTip(const std::string& name) const {
  const forms::ControlDesign* design = forms::FindControl(name);
  QString tip = design != nullptr ? Q(forms::ToolTipText(*design)) : QString();
  const QLocale locale;
  QString min, max;
  // A float field is checked first, then an int field. An unlimited field, or a name that is
  // neither, gets only the design tip.
  if (const controls::TFloatField* f = model_.FloatField(name); f != nullptr && f->Limited()) {
    // 'g' with 10 significant digits writes 0.5 as 0.5 and 100 as 100, without trailing zeros.
    min = locale.toString(f->Min(), 'g', 10);
    max = locale.toString(f->Max(), 'g', 10);
  } else if (const controls::TIntField* i = model_.IntField(name); i != nullptr && i->Limited()) {
    min = locale.toString(i->Min());
    max = locale.toString(i->Max());
  } else {
    return tip;
  }
  // A newline separates the limits only when there is a design tip to separate them from.
  return (tip.isEmpty() ? tip : tip + '\n') + tr("Допустимые значения: от %1 до %2").arg(min, max);
}

void TZentrelForm::WatchCorrections(TNumberEdit* edit) {
  connect(edit, &TNumberEdit::OnCommitted, this, &TZentrelForm::NoteCorrection);
}

void TZentrelForm::NoteCorrection(TNumberEdit* edit, const QString& typed) {
  controls::TNumberField* field = model_.NumberField(S(edit->objectName()));
  if (field == nullptr || !field->Limited()) {
    return;
  }
  // typed is the raw text, parsed with the field's own separator; edit->text() already shows the
  // committed value. Unparseable or in-range input gives no note. For example, with limits 1 and
  // 10, typing 15 shows 15 → followed by the field's current text.
  const std::optional<double> value =
      controls::ParseFloatText(typed.toStdU16String(), field->DecimalSeparator());
  const QLocale locale;
  double min = 0;
  double max = 0;
  if (const controls::TFloatField* f = model_.FloatField(S(edit->objectName()))) {
    min = f->Min();
    max = f->Max();
  } else if (const controls::TIntField* i = model_.IntField(S(edit->objectName()))) {
    min = static_cast<double>(i->Min());
    max = static_cast<double>(i->Max());
  }
  if (!value || (*value >= min && *value <= max)) {
    return;
  }
  correctionNote_->ShowBelow(
      edit, tr("Значение исправлено: %1 → %2 (пределы %3…%4)")
                .arg(typed, edit->text(), locale.toString(min, 'g', 10), locale.toString(max, 'g', 10)));
}

bool TZentrelForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == fileNameEdit_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Only Alt+Down with no other modifier opens the recent-files menu, and that key is consumed.
    if (key->key() == Qt::Key_Down && key->modifiers() == Qt::AltModifier) {
      static_cast<QToolButton*>(Control("RecentBtn"))->showMenu();
      return true;
    }
  }
  if (watched == captionEdit_ && event->type() == QEvent::FocusOut) {
    // The name typed by hand is one undo step, taken now that the focus has gone.
    ScheduleStep("CaptionEdit");
  }
  if (watched == fileNameEdit_) {
    // Leaving the file name applies its rule; a popup menu or another window does not leave it.
    if (event->type() == QEvent::FocusOut) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      // A popup or a switch to another window takes the focus without the user leaving the field.
      if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
        model_.FileNameEditExit();
      }
    }
  } else if (event->type() == QEvent::ToolTip) {
    // Shown with the limits the field has now: they follow the metre/wavelength switch and the pages.
    if (auto* edit = qobject_cast<QWidget*>(watched)) {
      // The tip is rebuilt on every request.
      edit->setToolTip(FieldToolTip(S(watched->objectName())));
    }
  } else if (PicksHandEntry(event)) {
    // Tells the model that the user began a hand entry in this field.
    model_.ValueEditEnter(S(watched->objectName()));
  }
  // Every event except the consumed Alt+Down goes on to its normal handling.
  return QWidget::eventFilter(watched, event);
}
} // namespace zentrel::widgets
