#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace zentrel::widgets {

// The letter marked with "&" in a caption ("Со&здать" gives "З"), upper case; a null QChar when the
// caption has none. "&&" stands for a plain ampersand.
QChar MnemonicLetter(const QString& caption);

// Alt+letter in one window, in place of Qt's mnemonics, which know nothing of the page selectors and
// of fields that are out of sight. A letter that one thing in sight marks does what it shows: a
// command button is clicked (after the focus has left the field being typed in, so its value counts),
// a switch toggled, a field focused, a page selected. Several things in sight with one letter: each
// press goes on to the next in reading order (the header, the page, the buttons, then the page
// selectors) and only moves the focus there, so every one of them can be reached. A letter that
// nothing in the window marks is left to Qt.
class TMnemonicKeys final : public QObject {
  Q_OBJECT

public:
  // The page selectors: their captions as shown, how to select one, which is selected, and the list
  // that shows them (it takes the focus when a press goes to a page).
  struct TPages {
    std::function<QStringList()> captions;
    std::function<void(int index)> select;
    std::function<int()> current;
    QWidget* list = nullptr;
  };

  TMnemonicKeys(QWidget* window, TPages pages);
  ~TMnemonicKeys() override;

  // Does what Alt+letter does in the window; false when nothing in the window marks the letter.
  bool Trigger(QChar letter);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // What Alt+letter would do now, or an empty function.
  std::function<void()> Resolve(QChar letter) const;
  bool InSight(const QWidget* w) const;

  QWidget* window_;
  TPages pages_;
};

} // namespace zentrel::widgets
