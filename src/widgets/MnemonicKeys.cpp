#include "widgets/MnemonicKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

#include <optional>
#include <vector>

namespace zentrel::widgets {

namespace {

// A widget or page whose caption marks the letter: where the focus goes, and what a press does when
// nothing else in sight marks the letter.
struct TTarget {
  QWidget* owner = nullptr; // the widget whose caption holds the letter; nullptr for a page
  QWidget* focus = nullptr; // where the focus goes
  bool click = false;       // a command or a switch is also clicked
  int page = -1;            // a page selector: the page's index
  bool enabled = true;
};

// The widget of a group box that takes the focus: its checked button, else its first field.
QWidget* GroupFocus(const QGroupBox* box) {
  QWidget* first = nullptr;
  for (QWidget* w : box->findChildren<QWidget*>()) {
    if (!w->isVisible() || !w->isEnabled() || (w->focusPolicy() & Qt::TabFocus) == 0) {
      continue;
    }
    if (auto* radio = qobject_cast<QRadioButton*>(w); radio != nullptr && radio->isChecked()) {
      return radio;
    }
    if (first == nullptr) {
      first = w;
    }
  }
  return first;
}

// The target whose caption marks the letter; nullopt for another widget or another letter.
std::optional<TTarget> TargetOf(QWidget* w, QChar letter) {
  TTarget target{w};
  if (auto* label = qobject_cast<QLabel*>(w)) {
    if (label->buddy() == nullptr || MnemonicLetter(label->text()) != letter) {
      return std::nullopt;
    }
    target.focus = label->buddy();
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    if (MnemonicLetter(button->text()) != letter) {
      return std::nullopt;
    }
    target.focus = button;
    target.click = true;
  } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
    if (MnemonicLetter(box->title()) != letter) {
      return std::nullopt;
    }
    target.focus = box->isCheckable() ? box : GroupFocus(box);
    target.click = box->isCheckable();
  } else {
    return std::nullopt;
  }
  target.enabled = target.focus != nullptr && target.focus->isVisible() && target.focus->isEnabled();
  return target;
}

// Whether the focus is on the target now.
bool HasFocus(const TTarget& target, const QWidget* focus, int page) {
  if (focus == nullptr) {
    return false;
  }
  if (target.owner == nullptr) {
    return target.page == page && target.focus == focus;
  }
  return focus == target.focus || target.owner->isAncestorOf(focus);
}

// What a press does to a target: the whole action when it alone marks its letter, else only the
// focus (a command is then run by Space or Enter, as Qt does with a letter that several buttons share).
void Act(const TTarget& target, bool alone, const std::function<void(int)>& selectPage) {
  if (target.owner == nullptr) {
    selectPage(target.page);
    if (!alone) {
      target.focus->setFocus(Qt::ShortcutFocusReason);
    }
    return;
  }
  if (auto* box = qobject_cast<QGroupBox*>(target.focus); box != nullptr && alone && target.click) {
    box->setChecked(!box->isChecked());
    return;
  }
  // The field being typed in commits its text when the focus leaves it.
  if ((target.focus->focusPolicy() & Qt::TabFocus) != 0 || !alone) {
    target.focus->setFocus(Qt::ShortcutFocusReason);
  }
  if (auto* button = qobject_cast<QAbstractButton*>(target.focus);
      button != nullptr && alone && target.click) {
    button->click();
  }
}

// The letter a key event stands for: its key, else its text.
std::vector<QChar> EventLetters(const QKeyEvent* event) {
  std::vector<QChar> letters;
  const int key = event->key();
  if (key > 0x20 && key < 0xFFFF && QChar(key).isLetterOrNumber()) {
    letters.push_back(QChar(key).toUpper());
  }
  if (const QString text = event->text(); text.size() == 1 && text.front().isLetterOrNumber()) {
    if (const QChar letter = text.front().toUpper(); letters.empty() || letters.front() != letter) {
      letters.push_back(letter);
    }
  }
  return letters;
}

} // namespace

QChar MnemonicLetter(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption.at(i) != u'&') {
      continue;
    }
    if (caption.at(i + 1) == u'&') {
      ++i; // "&&" is an ampersand
      continue;
    }
    return caption.at(i + 1).toUpper();
  }
  return {};
}

TMnemonicKeys::TMnemonicKeys(QWidget* window, TPages pages)
    : QObject(window), window_(window), pages_(std::move(pages)) {
  // The keys reach the focused field first, so they are seen on their way there.
  qApp->installEventFilter(this);
}

TMnemonicKeys::~TMnemonicKeys() {
  qApp->removeEventFilter(this);
}

bool TMnemonicKeys::Trigger(QChar letter) {
  const std::function<void()> action = Resolve(letter.toUpper());
  if (!action) {
    return false;
  }
  action();
  return true;
}

std::function<void()> TMnemonicKeys::Resolve(QChar letter) const {
  if (letter.isNull()) {
    return {};
  }
  // In reading order: the header, the page's fields, the buttons; the pages last, since selecting one
  // takes the others out of sight.
  std::vector<TTarget> targets;
  bool claimed = false;
  for (QWidget* w : window_->findChildren<QWidget*>()) {
    if (!InSight(w)) {
      continue;
    }
    if (const std::optional<TTarget> target = TargetOf(w, letter)) {
      claimed = true;
      if (target->enabled && InSight(target->focus)) {
        targets.push_back(*target);
      }
    }
  }
  if (pages_.captions && pages_.select && pages_.list != nullptr) {
    const QStringList captions = pages_.captions();
    for (int i = 0; i < captions.size(); ++i) {
      if (MnemonicLetter(captions.at(i)) == letter) {
        targets.push_back({nullptr, pages_.list, false, i});
      }
    }
  }
  if (targets.empty()) {
    // A letter only disabled things mark does nothing else either: a disabled button keeps its letter.
    return claimed ? std::function<void()>([] { QApplication::beep(); }) : std::function<void()>();
  }
  // Several targets with one letter: each press goes on to the next one, round again after the last.
  std::size_t next = 0;
  const QWidget* focus = QApplication::focusWidget();
  const int page = pages_.current ? pages_.current() : -1;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (HasFocus(targets[i], focus, page)) {
      next = (i + 1) % targets.size();
      break;
    }
  }
  return [target = targets[next], alone = targets.size() == 1, select = pages_.select] {
    Act(target, alone, select);
  };
}

bool TMnemonicKeys::InSight(const QWidget* w) const {
  return w->window() == window_ && w->isVisible();
}

bool TMnemonicKeys::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) {
    return false;
  }
  auto* key = static_cast<QKeyEvent*>(event);
  if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier) {
    return false;
  }
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != window_) {
    return false;
  }
  for (const QChar letter : EventLetters(key)) {
    std::function<void()> action = Resolve(letter);
    if (!action) {
      continue;
    }
    if (type == QEvent::ShortcutOverride) {
      // Claimed here, so no mnemonic of Qt's runs; the key press that follows does the work.
      key->accept();
    } else {
      action();
    }
    return true;
  }
  return false;
}

} // namespace zentrel::widgets
