/*
 * Checks the number fields TFloatEdit, TIntEdit and TInt64Edit by typing, pasting, stepping and
 * moving focus, through a fixture that places the field beside a second QLineEdit to take the
 * focus away. The fixture logs every value, type and increment signal into events_ as a string,
 * and routes the field's beep into a counter, so each test checks both the text and what the field
 * announced. Parameterised tables cover typing filters, cleaned pastes, commits on leaving focus,
 * key and wheel steps, and Russian-locale input. Values change only on a commit (leaving, undo, a
 * step); typing alone changes text only.
 */
#include "widgets/FloatEdit.h"
#include "widgets/IntEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zentrel::widgets {
namespace {

// Counts the calls to the beep function; SetUp resets it so each test counts only its own beeps.
int beeps = 0;

void CountBeep() {
  ++beeps;
}

enum class Kind { Float, Int, Int64 };

// The German locale writes its decimal mark as a comma; tests give it to a field to check comma
// input and output.
const QLocale kComma(QLocale::German, QLocale::Germany);

// A shown, active window with the field under test and a second line edit to move the focus to.
class NumberEditTest : public ::testing::Test {
protected:
  void SetUp() override {
    beeps = 0;
    // The beep function is global to TNumberEdit, so the previous one is kept and put back in
    // TearDown.
    previousBeep_ = TNumberEdit::SetBeepFunction(&CountBeep);
    window_ = std::make_unique<QWidget>();
    layout_ = new QVBoxLayout(window_.get());
    other_ = new QLineEdit(window_.get());
    layout_->addWidget(other_);
  }

  void TearDown() override {
    // Destroying the window also destroys the field, its layout and the second edit, which are all
    // its children.
    window_.reset();
    TNumberEdit::SetBeepFunction(previousBeep_);
  }

  template <class E> E* Make() {
    auto* edit = new E(window_.get());
    layout_->addWidget(edit);
    edit_ = edit;
    // Each signal is logged as a string so a test can compare the whole sequence, such as
    // "increment 3 1" followed by "value".
    QObject::connect(edit, &TNumberEdit::OnChangeValue, [this](TNumberEdit* sender) {
      EXPECT_EQ(sender, edit_);
      events_.push_back("value");
    });
    QObject::connect(edit, &TNumberEdit::OnChangeType, [this](TNumberEdit*) { events_.push_back("type"); });
    QObject::connect(edit, &TNumberEdit::OnIncrement, [this](TNumberEdit*, TIncrementCode code, int delta) {
      // The code and delta go into the string as numbers, so "increment 0 1" means code 0 and
      // delta +1.
      events_.push_back("increment " + std::to_string(code) + " " + std::to_string(delta));
    });
    return edit;
  }

  TNumberEdit* MakeKind(Kind kind) {
    switch (kind) {
    case Kind::Int:
      return Make<TIntEdit>();
    case Kind::Int64:
      return Make<TInt64Edit>();
    case Kind::Float:
      // Float leaves the switch, so every path ends in a return.
      break;
    }
    return Make<TFloatEdit>();
  }

  void Show() {
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }

  // Tab reason is the default because entering by tab selects the whole text, which the Leaving
  // table relies on.
  void Enter(Qt::FocusReason reason = Qt::TabFocusReason) {
    edit_->setFocus(reason);
    ASSERT_TRUE(edit_->hasFocus());
  }

  void Leave() {
    // Moving the focus to the other edit is the usual way these tests make the field commit its
    // text.
    other_->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(other_->hasFocus());
  }

  // Lower-case letters, digits and signs are typed; upper-case letters are editing keys.
  void Type(std::string_view script) {
    // Keys go straight to edit_, so scripts work even when the window is not shown or the field
    // has no focus.
    for (char ch : script) {
      switch (ch) {
      case 'H':
        QTest::keyClick(edit_, Qt::Key_Home);
        break;
      case 'E':
        QTest::keyClick(edit_, Qt::Key_End);
        break;
      case 'R':
        QTest::keyClick(edit_, Qt::Key_Right);
        break;
      case 'B':
        QTest::keyClick(edit_, Qt::Key_Backspace);
        break;
      case 'D':
        QTest::keyClick(edit_, Qt::Key_Delete);
        break;
      case 'A':
        QTest::keyClick(edit_, Qt::Key_A, Qt::ControlModifier);
        break;
      case 'C':
        QTest::keyClick(edit_, Qt::Key_C, Qt::ControlModifier);
        break;
      case 'V':
        QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
        break;
      case 'X':
        QTest::keyClick(edit_, Qt::Key_X, Qt::ControlModifier);
        break;
      case 'Z':
        QTest::keyClick(edit_, Qt::Key_Z, Qt::ControlModifier);
        break;
      case 'U':
        QTest::keyClick(edit_, Qt::Key_Up);
        break;
      case 'N':
        QTest::keyClick(edit_, Qt::Key_Down);
        break;
      case 'P':
        QTest::keyClick(edit_, Qt::Key_PageUp);
        break;
      case 'Q':
        QTest::keyClick(edit_, Qt::Key_PageDown);
        break;
      default:
        // Any other character, such as a digit, a sign or a lower-case letter, is sent as typed
        // text.
        QTest::keyClick(edit_, ch);
        break;
      }
    }
  }

  bool Wheel(int delta) {
    const QPointF at(edit_->width() / 2.0, edit_->height() / 2.0);
    QWheelEvent event(at, edit_->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(edit_, &event);
    // Whether the event was accepted tells the test whether the field used the wheel or passed it
    // on.
    return event.isAccepted();
  }

  int Count(const std::string& what) const {
    int n = 0;
    for (const auto& e : events_) {
      n += e == what ? 1 : 0;
    }
    return n;
  }

  std::unique_ptr<QWidget> window_;
  QVBoxLayout* layout_ = nullptr;
  QLineEdit* other_ = nullptr;
  TNumberEdit* edit_ = nullptr;
  std::vector<std::string> events_;

private:
  TNumberEdit::BeepFunction previousBeep_ = nullptr;
};

double NumberValue(const TNumberEdit* edit) {
  if (auto* f = qobject_cast<const TFloatEdit*>(edit)) {
    return f->Value();
  }
  if (auto* i = qobject_cast<const TIntEdit*>(edit)) {
    return i->Value();
  }
  // The float and 32-bit casts are tried first; whatever is left is read as a 64-bit field,
  // converted to double for comparison.
  return static_cast<double>(qobject_cast<const TInt64Edit*>(edit)->Value());
}

struct TypingRow {
  const char* what;
  Kind kind;
  bool isSigned;
  bool comma;
  const char* start;
  // -1 puts the cursor after the start text.
  int cursor; // -1: at the end
  const char* script;
  const char* text;
  int beeps;
};

void PrintTo(const TypingRow& row, std::ostream* os) {
  *os << row.what;
}

class TypingFilter : public NumberEditTest, public ::testing::WithParamInterface<TypingRow> {};

TEST_P(TypingFilter, KeepsTheTextANumber) {
  const TypingRow& row = GetParam();
  TNumberEdit* edit = MakeKind(row.kind);
  edit->SetSigned(row.isSigned);
  if (row.comma) {
    edit->setLocale(kComma);
  }
  edit->setText(QString::fromUtf8(row.start));
  edit->setCursorPosition(row.cursor < 0 ? edit->text().size() : row.cursor);
  // Set-up may emit signals; clearing first leaves only what the typing itself announced.
  events_.clear();
  Type(row.script);
  EXPECT_EQ(edit->text().toStdString(), row.text) << row.what;
  EXPECT_EQ(beeps, row.beeps) << row.what;
  // Typing changes the text only; no value signal is emitted until a commit.
  EXPECT_TRUE(events_.empty()) << row.what << ": typing alone changes no value";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TypingFilter,
    ::testing::Values(
        TypingRow{"minus in unsigned field", Kind::Float, false, false, "", -1, "-12", "12", 1},
        TypingRow{"minus after the start", Kind::Float, true, false, "", -1, "1-2", "12", 1},
        TypingRow{"minus at the start", Kind::Float, true, false, "12", -1, "H-", "-12", 0},
        TypingRow{"second minus", Kind::Float, true, false, "-12", 0, "-", "-12", 1},
        TypingRow{"second separator", Kind::Float, false, false, "", -1, "1.2.3", "1.23", 1},
        TypingRow{"separator in 32-bit field", Kind::Int, true, false, "", -1, "1.5", "15", 1},
        TypingRow{"separator in 64-bit field", Kind::Int64, false, false, "", -1, "1.5", "15", 1},
        TypingRow{"comma locale", Kind::Float, false, true, "", -1, "1,5.2,", "1,52", 2},
        TypingRow{"whole signed text replaced", Kind::Float, true, false, "-5.5", -1, "A3", "3", 0},
        TypingRow{"then a separator again", Kind::Float, true, false, "-5.5", -1, "A3.5-", "3.5", 1},
        TypingRow{"backspace after the minus", Kind::Float, true, false, "-12", -1, "HRB-", "-12", 0},
        TypingRow{"delete the minus", Kind::Float, true, false, "-12", 0, "D-", "-12", 0},
        TypingRow{"delete the separator", Kind::Float, false, false, "1.5", 1, "D.", "1.5", 0},
        TypingRow{"separator before the minus", Kind::Float, true, false, "-12", 0, ".", "-12", 1},
        TypingRow{"digit before the minus", Kind::Float, true, false, "-12", 0, "5", "-12", 1},
        TypingRow{"letters and space", Kind::Float, false, false, "", -1, "1a 2", "12", 2}));

TEST_F(NumberEditTest, ClipboardKeysDoNotBeepButLaterRejectionsDo) {
  auto* edit = Make<TFloatEdit>();
  edit->setText("12.5");
  // Lower-case "x" is a typed letter and is rejected with a beep; upper-case "X" in the script is
  // Ctrl+X.
  Type("x");
  EXPECT_EQ(beeps, 1);
  edit->selectAll();
  Type("C");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "12.5");
  EXPECT_EQ(beeps, 1);
  Type("x");
  EXPECT_EQ(beeps, 2);

  // setSelection takes a start and a length: "12" is selected, cut, and pasted back in front of
  // ".5".
  edit->setSelection(0, 2);
  Type("X");
  EXPECT_EQ(edit->text(), ".5");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "12");
  Type("V");
  EXPECT_EQ(edit->text(), "12.5");
  EXPECT_EQ(beeps, 2);
  Type(".");
  // The text already has a decimal mark, so another "." is rejected and beeps.
  EXPECT_EQ(beeps, 3);

  // A read-only field neither cuts nor pastes.
  edit->setReadOnly(true);
  edit->selectAll();
  Type("XV");
  EXPECT_EQ(edit->text(), "12.5");
}

struct PasteRow {
  Kind kind;
  bool isSigned;
  bool comma;
  const char* start;
  const char* clipboard;
  const char* text;
};

void PrintTo(const PasteRow& row, std::ostream* os) {
  *os << '"' << row.clipboard << '"';
}

class Pasting : public NumberEditTest, public ::testing::WithParamInterface<PasteRow> {};

TEST_P(Pasting, CleansTheTextAndAnnouncesOneChange) {
  const PasteRow& row = GetParam();
  TNumberEdit* edit = MakeKind(row.kind);
  edit->SetSigned(row.isSigned);
  if (row.comma) {
    edit->setLocale(kComma);
  }
  edit->setText(QString::fromUtf8(row.start));
  edit->setCursorPosition(edit->text().size());
  QGuiApplication::clipboard()->setText(QString::fromUtf8(row.clipboard));
  // The spy checks that a paste leads to a single text change carrying the cleaned text, with no
  // intermediate text.
  QSignalSpy changes(edit, &QLineEdit::textChanged);
  Type("V");
  EXPECT_EQ(edit->text().toStdString(), row.text) << row.clipboard;
  ASSERT_EQ(changes.count(), 1) << row.clipboard;
  EXPECT_EQ(changes.at(0).at(0).toString().toStdString(), row.text);
  EXPECT_EQ(beeps, 0);
}

INSTANTIATE_TEST_SUITE_P(Clipboard, Pasting,
                         ::testing::Values(PasteRow{Kind::Float, false, false, "", "12a.3.4", "12.34"},
                                           PasteRow{Kind::Float, false, true, "", "12a,3,4", "12,34"},
                                           PasteRow{Kind::Float, false, true, "", "12.34", "12,34"},
                                           PasteRow{Kind::Float, false, true, "", "1.234.567", "1234567"},
                                           PasteRow{Kind::Float, false, false, "", "2,5", "2.5"},
                                           PasteRow{Kind::Float, false, false, "3", "1,000.25", "31000.25"},
                                           PasteRow{Kind::Int, false, true, "", "12.5", "12"},
                                           PasteRow{Kind::Float, true, false, "", "-1-2", "-12"},
                                           PasteRow{Kind::Float, false, false, "", "-12", "12"},
                                           PasteRow{Kind::Float, true, false, "5", "-3", "53"},
                                           PasteRow{Kind::Int, true, false, "", "-7.5e3", "-7"},
                                           PasteRow{Kind::Int64, false, false, "1", " 2 345 ", "12345"},
                                           PasteRow{Kind::Int, false, false, "4", "2.75", "42"}));

struct LeaveRow {
  const char* what;
  Kind kind;
  bool limited;
  double min;
  bool allowEmpty;
  double before;
  // Entering selects the whole text, so the script replaces it; "B" empties the field.
  const char* script; // typed after selecting the whole text
  const char* text;
  double value;
  int changes;
};

void PrintTo(const LeaveRow& row, std::ostream* os) {
  *os << row.what;
}

class Leaving : public NumberEditTest, public ::testing::WithParamInterface<LeaveRow> {};

TEST_P(Leaving, CommitsTheText) {
  const LeaveRow& row = GetParam();
  TNumberEdit* edit = MakeKind(row.kind);
  // Every row is signed, so the tables can type negative numbers without rejection.
  edit->SetSigned(true);
  if (auto* f = qobject_cast<TFloatEdit*>(edit)) {
    f->SetMin(row.min);
    f->SetValue(row.before);
  } else if (auto* i = qobject_cast<TIntEdit*>(edit)) {
    i->SetMin(static_cast<int>(row.min));
    i->SetValue(static_cast<int>(row.before));
  }
  edit->SetLimited(row.limited);
  edit->SetAllowEmpty(row.allowEmpty);
  events_.clear();
  Show();
  Enter();
  // Entering by tab must select the whole text, or the typed script would be mixed with the old
  // text.
  EXPECT_TRUE(edit->hasSelectedText() && edit->selectedText() == edit->text()) << row.what;
  Type(row.script);
  // Typing must not commit; the value is still the one set before.
  EXPECT_EQ(NumberValue(edit), row.before) << row.what << ": no commit while typing";
  Leave();
  EXPECT_EQ(edit->text().toStdString(), row.text) << row.what;
  EXPECT_DOUBLE_EQ(NumberValue(edit), row.value) << row.what;
  // Only a commit that changes the value emits OnChangeValue: "2.50" becomes "2.5" but stays 2.5,
  // so no signal.
  EXPECT_EQ(Count("value"), row.changes) << row.what;
}

INSTANTIATE_TEST_SUITE_P(
    Focus, Leaving,
    ::testing::Values(LeaveRow{"zero below Min", Kind::Float, true, 0.01, false, 5, "0", "0.01", 0.01, 1},
                      LeaveRow{"same value", Kind::Float, false, 0, false, 2.5, "2.50", "2.5", 2.5, 0},
                      LeaveRow{"new value", Kind::Float, false, 0, false, 2.5, "-7.25", "-7.25", -7.25, 1},
                      LeaveRow{"lone minus", Kind::Float, false, 0, false, 4, "-", "4.0", 4, 0},
                      LeaveRow{"lone separator", Kind::Float, false, 0, false, 4, ".", "4.0", 4, 0},
                      LeaveRow{"emptied", Kind::Float, false, 0, false, 4, "B", "4.0", 4, 0},
                      LeaveRow{"emptied, empty allowed", Kind::Float, false, 0, true, 4, "B", "", 4, 0},
                      LeaveRow{"integer overflow", Kind::Int, true, 1, false, 7, "99999999999", "100", 100,
                               1},
                      LeaveRow{"integer", Kind::Int, false, 0, false, 7, "-12", "-12", -12, 1}));

struct StepRow {
  const char* script;
  bool allowIncrement;
  double value;
  const char* event; // nullptr: no increment
};

void PrintTo(const StepRow& row, std::ostream* os) {
  *os << row.script << (row.allowIncrement ? "" : " without AllowIncrement");
}

class KeySteps : public NumberEditTest, public ::testing::WithParamInterface<StepRow> {};

TEST_P(KeySteps, StepTheStoredValue) {
  const StepRow& row = GetParam();
  auto* edit = Make<TFloatEdit>();
  edit->SetSigned(true);
  // Page size 2.5 makes page steps tell apart from the single step of 1: 10 + 2.5 is 12.5.
  edit->SetPageSize(2.5);
  edit->SetValue(10);
  edit->SetAllowIncrement(row.allowIncrement);
  events_.clear();
  Type(row.script);
  // Steps start from the stored value, so in "A7U" the typed 7 is dropped and Up gives 11.
  EXPECT_EQ(edit->Value(), row.value) << row.script;
  if (row.event != nullptr) {
    ASSERT_FALSE(events_.empty());
    // Only the first event is checked; in "UUN" the first step is "increment 0 1".
    EXPECT_EQ(events_.front(), row.event);
  } else {
    // With AllowIncrement off, the keys neither change the value nor announce an increment.
    EXPECT_TRUE(events_.empty()) << row.script;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeySteps,
    ::testing::Values(StepRow{"U", true, 11, "increment 0 1"}, StepRow{"N", true, 9, "increment 0 -1"},
                      StepRow{"P", true, 12.5, "increment 1 1"}, StepRow{"Q", true, 7.5, "increment 1 -1"},
                      StepRow{"A7U", true, 11, "increment 0 1"}, StepRow{"UUN", true, 11, "increment 0 1"},
                      StepRow{"U", false, 10, nullptr}, StepRow{"P", false, 10, nullptr},
                      StepRow{"A7N", false, 10, nullptr}));

TEST_F(NumberEditTest, IncrementDiscardsTheUncommittedText) {
  auto* edit = Make<TFloatEdit>();
  edit->SetValue(10);
  Show();
  Enter();
  // Up steps from the stored 10, not from the typed 7, and shows the result as "11.0".
  Type("7U");
  EXPECT_EQ(edit->text(), "11.0");
  EXPECT_EQ(edit->Value(), 11.0);
  Leave();
  // Leaving afterwards has nothing new to commit; the stepped value stands.
  EXPECT_EQ(edit->Value(), 11.0);
}

struct WheelRow {
  int delta;
  bool focused;
  bool allowIncrement;
  int scrollLines;
  int steps; // increments of the value, and whether the field took the event
};

void PrintTo(const WheelRow& row, std::ostream* os) {
  *os << "delta " << row.delta << (row.focused ? "" : " unfocused")
      << (row.allowIncrement ? "" : " without AllowIncrement") << ", " << row.scrollLines << " lines";
}

class WheelSteps : public NumberEditTest, public ::testing::WithParamInterface<WheelRow> {
protected:
  void TearDown() override {
    // The scroll-line count is process-wide, so it is restored before the base TearDown to keep
    // other tests unaffected.
    QGuiApplication::styleHints()->setWheelScrollLines(savedLines_);
    NumberEditTest::TearDown();
  }
  // Read when the fixture is made, before the test changes the setting.
  int savedLines_ = QGuiApplication::styleHints()->wheelScrollLines();
};

TEST_P(WheelSteps, StepOncePerEventBySystemLines) {
  const WheelRow& row = GetParam();
  QGuiApplication::styleHints()->setWheelScrollLines(row.scrollLines);
  auto* edit = Make<TIntEdit>();
  edit->SetSigned(true);
  edit->SetValue(50);
  edit->SetAllowIncrement(row.allowIncrement);
  Show();
  if (row.focused) {
    Enter();
  }
  events_.clear();
  const bool taken = Wheel(row.delta);
  // A signed 32-bit field at 50 leaves room for steps in either direction.
  EXPECT_EQ(edit->Value(), 50 + row.steps) << row.delta;
  EXPECT_EQ(taken, row.steps != 0) << row.delta;
  // Each wheel event gives at most one "increment 2 n" event, whatever its delta.
  EXPECT_EQ(Count("increment 2 " + std::to_string(row.steps)), row.steps != 0 ? 1 : 0) << row.delta;
}

INSTANTIATE_TEST_SUITE_P(Wheel, WheelSteps,
                         ::testing::Values(WheelRow{120, true, true, 3, 3},   //
                                           WheelRow{240, true, true, 3, 3},   //
                                           WheelRow{-360, true, true, 3, -3}, //
                                           WheelRow{240, true, true, 2, 2},   //
                                           WheelRow{60, true, true, 3, 0},    //
                                           WheelRow{-119, true, true, 3, 0},  //
                                           WheelRow{240, true, false, 3, 0},  //
                                           WheelRow{240, false, true, 3, 0}));

TEST_F(NumberEditTest, UpDownButtonStepsAndKeepsItsPlace) {
  auto* edit = Make<TFloatEdit>();
  // AllowIncrement is off, yet the button still steps: it does not depend on that switch.
  edit->SetAllowIncrement(false);
  edit->SetValue(10);
  edit->resize(120, 24);
  edit->SetButtonEnabled(true);
  Show();
  auto* next = edit->findChild<QToolButton*>("UpDownNext");
  auto* prev = edit->findChild<QToolButton*>("UpDownPrev");
  ASSERT_TRUE(next != nullptr && prev != nullptr);
  // The button never takes focus, so clicking it leaves the field's focus and selection alone.
  EXPECT_EQ(next->focusPolicy(), Qt::NoFocus);

  events_.clear();
  QTest::mouseClick(next, Qt::LeftButton);
  EXPECT_EQ(edit->Value(), 11.0);
  QTest::mouseClick(prev, Qt::LeftButton);
  QTest::mouseClick(prev, Qt::LeftButton);
  EXPECT_EQ(edit->Value(), 9.0);
  // Each click announces the increment first and the value change after it.
  EXPECT_EQ(events_, (std::vector<std::string>{"increment 3 1", "value", "increment 3 -1", "value",
                                               "increment 3 -1", "value"}));

  // A square inside the right end; the text stops before it.
  const QWidget* button = next->parentWidget();
  const int h = edit->height();
  EXPECT_EQ(button->height(), h - 2);
  EXPECT_EQ(button->width(), h - 2);
  // Its right edge sits 2 pixels inside the field, and the right text margin equals its width, so
  // the text never runs under the button.
  EXPECT_EQ(button->geometry().right(), edit->width() - 2);
  EXPECT_EQ(edit->textMargins().right(), h - 2);
  // In the default orientation the "next" half is above the "prev" half.
  EXPECT_LT(next->geometry().bottom(), prev->geometry().top());

  // Never narrower than twice the height.
  edit->resize(10, h);
  // With the button shown, resizing to 10 pixels still leaves the field twice its height wide.
  EXPECT_EQ(edit->width(), 2 * h);
  edit->SetButtonOrientation(udHorizontal);
  EXPECT_LT(prev->geometry().right(), next->geometry().left());

  // A disabled field disables its button.
  edit->setEnabled(false);
  EXPECT_FALSE(next->isEnabled());
  edit->setEnabled(true);

  edit->SetButtonEnabled(false);
  EXPECT_FALSE(button->isVisible());
  EXPECT_EQ(edit->textMargins().right(), 0);
  edit->resize(10, h);
  // With the button hidden the minimum width no longer applies.
  EXPECT_LT(edit->width(), 2 * h);
}

TEST_F(NumberEditTest, AnotherWindowDoesNotCommit) {
  auto* edit = Make<TFloatEdit>();
  edit->SetValue(5);
  events_.clear();
  Show();
  Enter();
  Type("9");
  QWidget second;
  second.show();
  second.activateWindow();
  // Activating another window takes focus from the field without a commit: the text stays "9" and
  // the value 5.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&second));
  EXPECT_FALSE(edit->hasFocus());
  EXPECT_EQ(edit->text(), "9");
  EXPECT_EQ(edit->Value(), 5.0);

  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  EXPECT_EQ(edit->text(), "9"); // coming back selects nothing new and commits nothing
  Leave();
  EXPECT_EQ(edit->Value(), 9.0);
  // Leaving commits once, so the whole test produces exactly one value event.
  EXPECT_EQ(events_, (std::vector<std::string>{"value"}));
}

TEST_F(NumberEditTest, EnteringSelectsTheTextUnlessClicked) {
  auto* edit = Make<TFloatEdit>();
  edit->SetValue(12.5);
  Show();
  Enter(Qt::OtherFocusReason);
  EXPECT_EQ(edit->selectedText(), "12.5");

  Leave();
  QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(4, edit->height() / 2));
  ASSERT_TRUE(edit->hasFocus());
  // A click puts the caret where it lands instead of selecting the text.
  EXPECT_FALSE(edit->hasSelectedText());

  Leave();
  // With auto-select off, even a non-click entry keeps the caret set with setCursorPosition.
  edit->SetAutoSelect(false);
  edit->setCursorPosition(1);
  Enter(Qt::OtherFocusReason);
  EXPECT_FALSE(edit->hasSelectedText());
}

TEST_F(NumberEditTest, UndoCommitsTheTextThatComesBack) {
  auto* edit = Make<TFloatEdit>();
  edit->SetValue(5);
  Show();
  Enter();
  Type("8H1"); // two edits: "8", then "1" in front
  EXPECT_EQ(edit->text(), "18");
  events_.clear();
  QSignalSpy textChanges(edit, &QLineEdit::textChanged);
  Type("Z");
  // Undo takes back the "1" and the "8" that comes back is committed at once, shown formatted as
  // "8.0".
  EXPECT_EQ(edit->text(), "8.0");
  EXPECT_EQ(edit->Value(), 8.0);
  EXPECT_EQ(events_, (std::vector<std::string>{"value"}));
  // One text change means the field commits and shows "8.0" without a separate change for the
  // undone "8".
  EXPECT_EQ(textChanges.count(), 1); // the commit's text, not the undo step
}

TEST_F(NumberEditTest, SwitchingSignedOffClearsTheUndoHistory) {
  auto* edit = Make<TFloatEdit>();
  edit->SetSigned(true);
  edit->SetValue(3);
  Show();
  Enter();
  Type("4");
  edit->SetSigned(false);
  // SetSigned(true) at the start emitted one type event and SetSigned(false) the second.
  EXPECT_EQ(Count("type"), 2);
  EXPECT_EQ(edit->text(), "4");
  // Switching signed off cleared the undo history, so undo finds nothing and the text "4" is
  // committed instead.
  Type("Z"); // nothing left to undo: the text is committed as it stands
  EXPECT_EQ(edit->text(), "4.0");
  EXPECT_EQ(edit->Value(), 4.0);

  // A negative text is read when the sign goes: 0 for an unsigned field.
  edit->SetSigned(true);
  Type("A-6");
  edit->SetSigned(false);
  // "-6" cannot stand in an unsigned field, so it is read as 0 and shown as "0.0".
  EXPECT_EQ(edit->text(), "0.0");
  EXPECT_EQ(edit->Value(), 0.0);
}

TEST_F(NumberEditTest, CommaLocaleShowsAndReadsWithComma) {
  auto* edit = Make<TFloatEdit>();
  edit->SetValue(0.5);
  EXPECT_EQ(edit->text(), "0.5");
  edit->setLocale(kComma);
  EXPECT_EQ(edit->text(), "0,5");
  edit->SetFloatFormat("####0.0#");
  edit->SetValue(0.125);
  // The format keeps at most two decimals, so 0.125 shows as "0,13" in the comma locale.
  EXPECT_EQ(edit->text(), "0,13");
  Show();
  Enter();
  Type("2,25");
  Leave();
  EXPECT_EQ(edit->Value(), 2.25);
  EXPECT_EQ(edit->text(), "2,25");
}

// Under a Russian locale, as the window runs for its users: fields made after the locale is set.
class RussianLocale : public NumberEditTest {
protected:
  void SetUp() override {
    previousLocale_ = QLocale();
    // The default locale only reaches fields made afterwards, so it is set before the base SetUp.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    NumberEditTest::SetUp();
  }

  void TearDown() override {
    // Fields are destroyed before the default locale is restored.
    NumberEditTest::TearDown();
    QLocale::setDefault(previousLocale_);
  }

private:
  QLocale previousLocale_;
};

struct RussianRow {
  const char* what;
  Kind kind;
  bool limited; // limits 0 ... 1000
  const char* typed;
  const char* text; // before leaving
  const char* committed;
  double value;
  int beeps;
};

void PrintTo(const RussianRow& row, std::ostream* os) {
  *os << row.what;
}

class RussianTyping : public RussianLocale, public ::testing::WithParamInterface<RussianRow> {};

TEST_P(RussianTyping, TakesEitherDecimalMarkAndHoldsIntegersToTheirRange) {
  const RussianRow& row = GetParam();
  TNumberEdit* edit = MakeKind(row.kind);
  // The test is meaningful only if the field took the Russian comma as its decimal mark.
  ASSERT_EQ(edit->locale().decimalPoint(), ",");
  if (auto* f = qobject_cast<TFloatEdit*>(edit)) {
    f->SetMax(1000);
  } else if (auto* i = qobject_cast<TIntEdit*>(edit)) {
    i->SetMax(1000);
  } else if (auto* l = qobject_cast<TInt64Edit*>(edit)) {
    l->SetMax(1000);
  }
  edit->SetLimited(row.limited);
  Show();
  Enter();
  // keyClicks is enough here because every typed string is ASCII.
  QTest::keyClicks(edit, QString::fromUtf8(row.typed));
  EXPECT_EQ(edit->text().toStdString(), row.text) << row.what;
  EXPECT_EQ(beeps, row.beeps) << row.what;
  Leave();
  EXPECT_EQ(edit->text().toStdString(), row.committed) << row.what;
  EXPECT_EQ(NumberValue(edit), row.value) << row.what;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, RussianTyping, ::testing::Values(
    RussianRow{"full stop",               Kind::Float, false, "12.5",        "12,5",        "12,5",       12.5,       0},
    RussianRow{"comma",                   Kind::Float, false, "12,5",        "12,5",        "12,5",       12.5,       0},
    RussianRow{"second mark",             Kind::Float, false, "1.2,5",       "1,25",        "1,25",       1.25,       1},
    RussianRow{"full stop first",         Kind::Float, false, ".5",          ",5",          "0,5",        0.5,        0},
    RussianRow{"32-bit beyond the type",  Kind::Int,   false, "99999999999", "99999999999", "2147483647", 2147483647, 0},
    RussianRow{"32-bit beyond Max",       Kind::Int,   true,  "99999999999", "99999999999", "1000",       1000,       0},
    RussianRow{"32-bit takes no mark",    Kind::Int,   false, "12.5",        "125",         "125",        125,        1},
    RussianRow{"64-bit beyond the type",  Kind::Int64, false, "99999999999999999999", "99999999999999999999",
               "9223372036854775807", 9223372036854775807.0, 0},
    RussianRow{"64-bit beyond Max",       Kind::Int64, true,  "99999999999999999999", "99999999999999999999",
               "1000", 1000, 0}));
// clang-format on

TEST_F(RussianLocale, PastedFullStopIsTheDecimalComma) {
  auto* edit = Make<TFloatEdit>();
  Show();
  Enter();
  QGuiApplication::clipboard()->setText(QStringLiteral("0.25"));
  Type("AV");
  // The pasted full stop appears as the locale's comma.
  EXPECT_EQ(edit->text(), "0,25");
  Leave();
  EXPECT_EQ(edit->Value(), 0.25);
  // Typed over a selection, the comma replaces it in one step that undo takes back.
  Enter();
  // Start 1, length 2 selects ",2" of "0,25", so the typed "." turns "0,25" into "0,5".
  edit->setSelection(1, 2);
  QTest::keyClicks(edit, ".");
  EXPECT_EQ(edit->text(), "0,5");
  Type("Z");
  EXPECT_EQ(edit->text(), "0,25");
}

TEST_F(NumberEditTest, BuildingKeepsValueChangesSilent) {
  auto* edit = Make<TInt64Edit>();
  // While building, SetMax and SetValue emit no signals, and ending the build emits none either.
  edit->SetBuilding(true);
  edit->SetMax(5'000'000'000LL);
  edit->SetValue(4'000'000'000LL);
  edit->SetBuilding(false);
  EXPECT_TRUE(events_.empty());
  EXPECT_EQ(edit->text(), "4000000000");
  // Setting the value it already holds emits nothing.
  edit->SetValue(4'000'000'000LL);
  EXPECT_TRUE(events_.empty());
  edit->Increase(2, controls::isPageSize);
  EXPECT_EQ(edit->Value(), 4'000'000'010LL);
  // Increase announces code 4 with count 2 before the value event, and the value moves from
  // 4'000'000'000 to 4'000'000'010.
  EXPECT_EQ(events_, (std::vector<std::string>{"increment 4 2", "value"}));
}

} // namespace
} // namespace zentrel::widgets
