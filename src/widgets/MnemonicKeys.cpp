#include "widgets/MnemonicKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QWidget>

#include <optional>
#include <vector>

namespace zentrel::widgets {

namespace {

bool IsCommand(const QWidget* w) {
  return qobject_cast<const QPushButton*>(w) != nullptr || qobject_cast<const QToolButton*>(w) != nullptr;
}

// A labelled field or a switch, with the widget that takes the focus and what the letter does to it
// when no other field shares the letter.
struct TField {
  QWidget* owner = nullptr; // the widget whose caption holds the letter
  QWidget* focus = nullptr; // where the focus goes
  bool click = false;       // a switch is also clicked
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

// The field or switch whose caption marks the letter, with where the focus goes; nullopt for another
// widget or another letter.
std::optional<TField> FieldOf(QWidget* w, QChar letter) {
  TField field{w};
  if (auto* label = qobject_cast<QLabel*>(w)) {
    if (label->buddy() == nullptr || MnemonicLetter(label->text()) != letter) {
      return std::nullopt;
    }
    field.focus = label->buddy();
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    if (MnemonicLetter(button->text()) != letter) {
      return std::nullopt;
    }
    field.focus = button;
    field.click = true;
  } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
    if (MnemonicLetter(box->title()) != letter) {
      return std::nullopt;
    }
    field.focus = box->isCheckable() ? box : GroupFocus(box);
    field.click = box->isCheckable();
  } else {
    return std::nullopt;
  }
  return field;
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
  const QList<QWidget*> all = window_->findChildren<QWidget*>();
  if (std::function<void()> action = CommandAction(letter, all)) {
    return action;
  }
  if (std::function<void()> action = FieldAction(letter, all)) {
    return action;
  }
  return PageAction(letter);
}

bool TMnemonicKeys::InSight(const QWidget* w) const {
  return w->window() == window_ && w->isVisible();
}

std::function<void()> TMnemonicKeys::CommandAction(QChar letter, const QList<QWidget*>& all) const {
  // A disabled button keeps its letter, so the letter never does something else while, say, a model is
  // being saved.
  for (QWidget* w : all) {
    auto* button = qobject_cast<QAbstractButton*>(w);
    if (button == nullptr || !IsCommand(button) || !InSight(button) ||
        MnemonicLetter(button->text()) != letter) {
      continue;
    }
    if (!button->isEnabled()) {
      return [] { QApplication::beep(); };
    }
    return [button] {
      // The field being typed in commits its text when the focus leaves it.
      if ((button->focusPolicy() & Qt::TabFocus) != 0) {
        button->setFocus(Qt::ShortcutFocusReason);
      }
      button->click();
    };
  }
  return {};
}

std::function<void()> TMnemonicKeys::FieldAction(QChar letter, const QList<QWidget*>& all) const {
  std::vector<TField> fields;
  bool claimed = false;
  for (QWidget* w : all) {
    if (!InSight(w) || IsCommand(w)) {
      continue;
    }
    const std::optional<TField> field = FieldOf(w, letter);
    if (!field) {
      continue;
    }
    claimed = true;
    if (field->focus != nullptr && InSight(field->focus) && field->focus->isEnabled()) {
      fields.push_back(*field);
    }
  }
  if (fields.empty()) {
    // A letter of fields none of which can take the focus now does nothing else either.
    return claimed ? std::function<void()>([] { QApplication::beep(); }) : std::function<void()>();
  }
  // Several fields with one letter: each press goes on to the next, and clicks none.
  std::size_t next = 0;
  const QWidget* focus = QApplication::focusWidget();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (focus != nullptr && (focus == fields[i].focus || fields[i].owner->isAncestorOf(focus))) {
      next = (i + 1) % fields.size();
      break;
    }
  }
  const TField field = fields[next];
  const bool click = field.click && fields.size() == 1;
  return [field, click] {
    if (auto* box = qobject_cast<QGroupBox*>(field.focus); box != nullptr && click) {
      box->setChecked(!box->isChecked());
      return;
    }
    field.focus->setFocus(Qt::ShortcutFocusReason);
    if (auto* button = qobject_cast<QAbstractButton*>(field.focus); button != nullptr && click) {
      button->click();
    }
  };
}

std::function<void()> TMnemonicKeys::PageAction(QChar letter) const {
  if (!pages_.captions || !pages_.select) {
    return {};
  }
  const QStringList captions = pages_.captions();
  for (int i = 0; i < captions.size(); ++i) {
    if (MnemonicLetter(captions.at(i)) == letter) {
      return [select = pages_.select, i] { select(i); };
    }
  }
  return {};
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
