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

// Alt+letter in one window, resolved in a fixed order instead of Qt's mnemonics, which clash when
// two captions of the window share a letter: first the command buttons (a press clicks the button,
// after the focus has left the field being typed in, so its value counts), then the labelled fields
// and switches that are in sight (repeated presses go round those that share the letter), then the
// page selectors. A letter that nothing in the window marks is left to Qt.
class TMnemonicKeys final : public QObject {
  Q_OBJECT

public:
  // The page selectors: their captions as shown, and how to select one.
  struct TPages {
    std::function<QStringList()> captions;
    std::function<void(int index)> select;
  };

  TMnemonicKeys(QWidget* window, TPages pages);
  ~TMnemonicKeys() override;

  // Does what Alt+letter does in the window; false when nothing in the window marks the letter.
  bool Trigger(QChar letter);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // What Alt+letter would do, or an empty function: a command button's, else a field's, else a page's.
  std::function<void()> Resolve(QChar letter) const;
  std::function<void()> CommandAction(QChar letter, const QList<QWidget*>& all) const;
  std::function<void()> FieldAction(QChar letter, const QList<QWidget*>& all) const;
  std::function<void()> PageAction(QChar letter) const;
  bool InSight(const QWidget* w) const;

  QWidget* window_;
  TPages pages_;
};

} // namespace zentrel::widgets
