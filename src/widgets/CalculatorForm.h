#pragma once

#include "calculator/CalculatorEngine.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QRect>

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

class QAbstractAnimation;
class QAction;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

namespace zentrel::widgets {

// The edge of the window a view switch keeps in place.
enum TResizeAnchor : std::uint8_t {
  raLeft = 0,
  raCenter = 1,
  raRight = 2,
};

// The work areas of the monitors (the screen without task bars), the primary monitor first.
using TWorkAreasFunction = std::function<QList<QRect>()>;
QList<QRect> ScreenWorkAreas();

// The calculator window: a display, a bracket indicator, a keypad of flat buttons bound to actions,
// and the buttons "В&вод" and "О&тмена". The simple view shows the digits and the basic operations;
// the engineering view adds the function panel on the left. The arithmetic lives in the engine;
// this window turns buttons, shortcuts and typed characters into its keys and shows its state.
class TCalculatorForm : public QDialog, private calculator::CalculatorObserver {
  Q_OBJECT

public:
  using BeepFunction = void (*)();
  // The sound of a refused key (QApplication::beep unless replaced). Returns the previous one.
  static BeepFunction SetBeepFunction(BeepFunction beep);

  explicit TCalculatorForm(QWidget* parent = nullptr);
  ~TCalculatorForm() override;

  const calculator::CalculatorEngine& Engine() const { return engine_; }
  long double ResultValue() const { return engine_.ResultValue(); }
  // Loads a start value (shown as the result).
  void SetValue(long double v) { engine_.SetValue(v); }

  TResizeAnchor ResizeAnchor() const { return resizeAnchor_; }
  void SetResizeAnchor(TResizeAnchor anchor) { resizeAnchor_ = anchor; }
  bool EngineerView() const { return engine_.EngineerView(); }
  void SetEngineerView(bool on);
  bool ViewSwitchEnabled() const { return engine_.ViewSwitchEnabled(); }
  void SetViewSwitchEnabled(bool on);
  bool SeparateThousands() const { return engine_.SeparateThousands(); }
  void SetSeparateThousands(bool on) { engine_.SetSeparateThousands(on); }

  // The angle unit, kept by the dialog between runs.
  QString SaveState() const;
  void LoadState(const QString& state);

  // Drops the title bar and the sizing border, keeping the client size; the window keeps a
  // one-pixel frame of its own.
  void MakeBorderless();
  bool Borderless() const { return borderless_; }

  // Shows or hides the switch strip and the function panel by the flags and resizes the window,
  // keeping the edge named by ResizeAnchor in place within the work area of its monitor.
  void UpdateLayout();

  // The outer bounds of the window, frame included.
  QRect Bounds() const;
  void SetBounds(const QRect& bounds);

  void SetWorkAreas(TWorkAreasFunction workAreas);
  QRect MonitorWorkArea() const;

  // Shows the window growing from start into its bounds, or fading in, over ms milliseconds. The
  // displays are disabled meanwhile; closing the window ends the animation.
  void AnimateSlide(const QRect& start, int ms);
  void AnimateFade(int ms);
  bool Animating() const { return animating_; }

  // The action with this name ("ADigit7").
  QAction* Action(std::string_view name) const;

  // The window's own action handlers; every other action presses a key of the calculator.
  void ACopyExecute();
  void APasteExecute();
  void ASimpleToEngineerExecute();
  // Presses a key of the calculator by its caption in the key map (calculator/CalcKeys).
  void PressKey(std::string_view key);

signals:
  // The window is about to appear.
  void OnShow(zentrel::widgets::TCalculatorForm* sender);

protected:
  // Closing: "В&вод" completes the expression; an error or a cancel resets the calculator.
  void done(int result) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  void Beep() override;
  void SwitchChanged(calculator::CalcSwitch which, bool on) override;
  void DisplayChanged(const std::string& text, bool error) override;
  void BracketInfoChanged(const std::string& text) override;

  void CreateActions();
  void CreateControls();
  void BindButton(QToolButton* button, QAction* action);
  void LayoutControls();
  // Keyboard preview: the window sees the keys before the focused control. True when consumed.
  bool PreviewKey(QKeyEvent* event);
  bool FormKeyPress(const QString& text);
  void EditWindowEnter(QLineEdit* edit);
  void SyncSwitches();
  void UpdateActions();
  void ACopyUpdate();
  void APasteUpdate();
  void ADecimalSeparatorUpdate();
  void ShowValueEditPopup(const QPoint& at);
  void StartAnimation(QAbstractAnimation* animation);
  void EndAnimation();
  int FrameWidth() const { return borderless_ ? 1 : 0; }
  QSize ClientSize() const;

  calculator::CalculatorEngine engine_;
  TResizeAnchor resizeAnchor_ = raCenter;
  bool borderless_ = false;
  bool animating_ = false;
  QRect animationTarget_;
  QPointer<QAbstractAnimation> animation_;
  TWorkAreasFunction workAreas_;

  std::vector<QAction*> actions_;     // in the order of the action table
  std::vector<QToolButton*> buttons_; // in the order of the button table
  QAction* inv_ = nullptr;
  QAction* hyp_ = nullptr;
  QAction* radians_ = nullptr;
  QAction* degrees_ = nullptr;
  QAction* copy_ = nullptr;
  QAction* paste_ = nullptr;
  QAction* decimalSeparator_ = nullptr;
  QAction* simpleToEngineer_ = nullptr;
  QLineEdit* valueEdit_ = nullptr;
  QLineEdit* bracketInfo_ = nullptr;
  QPushButton* okBtn_ = nullptr;
  QPushButton* cancelBtn_ = nullptr;
  QToolButton* rightBracketBtn_ = nullptr;
  QToolButton* resultBtn_ = nullptr;
  QToolButton* resetBtn_ = nullptr;
  QMenu* valueEditPopup_ = nullptr;
};

} // namespace zentrel::widgets
