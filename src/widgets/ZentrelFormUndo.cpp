// Undo and redo of the main window: every change the user makes to the design is a step of the whole
// state before and after it, applied again as a settings restore applies it, so the rules, the limits
// and the automatic name come back with the values.
#include "widgets/ZentrelForm.h"

#include "forms/Design.h"
#include "forms/Pages.h"
#include "widgets/PageArea.h"
#include "widgets/QtText.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QUndoCommand>
#include <QUndoStack>

namespace zentrel::widgets {

// One step: the state before and after a change. The first redo is the change itself, already made.
class TStateStep final : public QUndoCommand {
public:
  TStateStep(TZentrelForm& form, design::TAssignments before, design::TAssignments after, const QString& text)
      : QUndoCommand(text), form_(form), before_(std::move(before)), after_(std::move(after)) {}

  void undo() override { form_.RestoreState(before_); }
  void redo() override {
    if (done_) {
      form_.RestoreState(after_);
    }
    done_ = true;
  }

private:
  TZentrelForm& form_;
  design::TAssignments before_;
  design::TAssignments after_;
  bool done_ = false;
};

namespace {

// The platform's redo keys, with Ctrl+Shift+Z and Ctrl+Y wherever the platform lacks one of them.
QList<QKeySequence> RedoKeys() {
  QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
  for (const QKeySequence& extra : {QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z),
                                    QKeySequence(Qt::ControlModifier | Qt::Key_Y)}) {
    if (!keys.contains(extra)) {
      keys.push_back(extra);
    }
  }
  return keys;
}

bool IsUndoKey(const QKeyEvent* key) {
  return key->matches(QKeySequence::Undo);
}
bool IsRedoKey(const QKeyEvent* key) {
  const QKeySequence pressed(key->keyCombination());
  return RedoKeys().contains(pressed);
}

// A line edit takes Ctrl+Z for itself. The window's undo gets it unless the field holds typing of its
// own not yet left, which the field undoes first.
class TUndoKeys final : public QObject {
public:
  explicit TUndoKeys(QWidget* window) : QObject(window), window_(window) { qApp->installEventFilter(this); }
  ~TUndoKeys() override { qApp->removeEventFilter(this); }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride) {
      return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != window_) {
      return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool undo = IsUndoKey(key);
    if (!undo && !IsRedoKey(key)) {
      return false;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget);
        edit != nullptr && edit->isModified() && (undo ? edit->isUndoAvailable() : edit->isRedoAvailable())) {
      return false;
    }
    return true; // not accepted: the window's shortcut runs
  }

private:
  QWidget* window_;
};

// What a step is called after the control that started it.
QString StepText(std::string_view name, int page, const QTabWidget* pages) {
  if (name.empty()) {
    return TZentrelForm::tr("Выбор страницы «%1»").arg(WithoutMnemonic(pages->tabText(page)));
  }
  const forms::ControlDesign* c = forms::FindControl(name);
  QString caption = c != nullptr ? WithoutMnemonic(Q(forms::CaptionText(*c))) : Q(std::string(name));
  if (caption.endsWith(u':')) {
    caption.chop(1);
  }
  return TZentrelForm::tr("Изменение «%1»").arg(caption);
}

} // namespace

void TZentrelForm::BuildUndo() {
  undoStack_ = new QUndoStack(this);
  QAction* undo = undoStack_->createUndoAction(this);
  undo->setObjectName("UndoAction");
  undo->setShortcuts(QKeySequence::Undo);
  QAction* redo = undoStack_->createRedoAction(this);
  redo->setObjectName("RedoAction");
  redo->setShortcuts(RedoKeys());
  for (QAction* action : {undo, redo}) {
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
  }
  new TUndoKeys(this);
}

void TZentrelForm::ScheduleStep(std::string_view name) {
  if (undoStack_ == nullptr || restoring_ || !model_.Ready() || name == "FileNameEdit") {
    return;
  }
  // A text being typed is a step once its field is left (see eventFilter), not one per key.
  if (QWidget* w = Control(std::string(name));
      w != nullptr && w == QApplication::focusWidget() && w == captionEdit_) {
    return;
  }
  if (!stepPending_) {
    stepPending_ = true;
    stepText_ = StepText(name, pages_->currentIndex(), pages_);
    // Recorded once the change has fired all its rules: one step, however many values it moved.
    QTimer::singleShot(0, this, [this] { RecordStep(); });
  }
}

void TZentrelForm::RecordStep() {
  stepPending_ = false;
  design::TAssignments now = model_.Snapshot();
  // The file name is no part of a step.
  now.SetText("FileNameEdit", std::string());
  if (now == shown_) {
    return;
  }
  undoStack_->push(new TStateStep(*this, shown_, now, stepText_));
  shown_ = std::move(now);
}

void TZentrelForm::RestoreState(const design::TAssignments& state) {
  restoring_ = true;
  model_.Restore(state);
  restoring_ = false;
  stepPending_ = false;
  shown_ = model_.Snapshot();
  shown_.SetText("FileNameEdit", std::string());
}

bool TZentrelForm::ApplyValues(const std::vector<std::pair<std::string, double>>& values,
                               const QString& text) {
  for (const auto& [name, value] : values) {
    if (model_.NumberField(name) == nullptr) {
      return false;
    }
  }
  if (stepPending_) {
    RecordStep(); // a change still being gathered is a step of its own
  }
  for (const auto& [name, value] : values) {
    if (controls::TFloatField* f = model_.FloatField(name)) {
      f->SetValue(value);
    } else if (controls::TIntField* i = model_.IntField(name)) {
      i->SetValue(static_cast<int>(std::lround(value)));
    }
  }
  stepText_ = text;
  RecordStep();
  return true;
}

} // namespace zentrel::widgets
