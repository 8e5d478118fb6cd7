#include "CalculatorTestSupport.h"

#include "calculator/CalcKeys.h"

#include "widgets/CalculatorForm.h"
#include "widgets/CalculatorKeypad.h"
#include "widgets/CalculatorText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <ostream>
#include <set>
#include <string>

namespace zentrel::widgets {
namespace {

using calculator_test::EngineState;
using calculator_test::Type;

int beeps = 0;

void CountBeep() {
  ++beeps;
}

// A shown, active calculator window; the clipboard starts empty and beeps are counted.
class CalculatorFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    beeps = 0;
    previousBeep_ = TCalculatorForm::SetBeepFunction(&CountBeep);
    QGuiApplication::clipboard()->clear();
  }

  void TearDown() override {
    form_.reset();
    QLocale::setDefault(previousLocale_);
    TCalculatorForm::SetBeepFunction(previousBeep_);
  }

  TCalculatorForm& Open(bool engineer = true) {
    form_ = std::make_unique<TCalculatorForm>();
    form_->SetEngineerView(engineer);
    form_->show();
    form_->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == form_.get(); }));
    return *form_;
  }

  template <class W> W* Child(const char* name) const {
    W* widget = form_->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  std::unique_ptr<TCalculatorForm> form_;
  QLocale previousLocale_;

private:
  TCalculatorForm::BeepFunction previousBeep_ = nullptr;
};

// --- Keys typed into the window -------------------------------------------------------------------

struct KeyRow {
  const char* what;
  bool engineer;
  bool comma; // the locale writes a decimal comma and groups with full stops
  const char* script;
  const char* display;
  const char* brackets;
  int beeps;
};

void PrintTo(const KeyRow& row, std::ostream* os) {
  *os << row.what;
}

class KeyScript : public CalculatorFormTest, public ::testing::WithParamInterface<KeyRow> {};

TEST_P(KeyScript, ReachesEngineAndDisplay) {
  const KeyRow& row = GetParam();
  if (row.comma) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  }
  TCalculatorForm& form = Open(row.engineer);
  Type(form, row.script);
  EXPECT_EQ(form.Engine().DisplayText(), row.display);
  EXPECT_EQ(Child<QLineEdit>("ValueEdit")->text().toStdString(), row.display);
  EXPECT_EQ(Child<QLineEdit>("BracketInfo")->text().toStdString(), row.brackets);
  EXPECT_EQ(beeps, row.beeps);
  EXPECT_TRUE(form.isVisible()) << "no key of the script closes the window";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Calculator, KeyScript, ::testing::Values(
    KeyRow{"left to right",          true,  false, "2 + 3 * 4 =",          "20.",               "",      0},
    KeyRow{"grouped entry",          true,  false, "1 2 3 4 . 5",          "1,234.5",           "",      0},
    KeyRow{"brackets by characters", true,  false, "5 + ( 2 * 3 ) =",      "11.",               "",      0},
    KeyRow{"open brackets shown",    true,  false, "( ( ( 2",              "2.",                "( ( (", 0},
    KeyRow{"R runs rnd, not 1/x",    true,  false, "2 . 5 R",              "3.",                "",      0},
    KeyRow{"D runs div",             true,  false, "7 D 2 =",              "3.",                "",      0},
    KeyRow{"% runs mod",             true,  false, "7 % 2 =",              "1.",                "",      0},
    KeyRow{"- and /",                true,  false, "9 - 3 / 4 =",          "1.5",               "",      0},
    KeyRow{"F9 changes the sign",    true,  false, "5 F9",                 "-5.",               "",      0},
    KeyRow{"Backspace",              true,  false, "1 2 3 Bksp",           "12.",               "",      0},
    KeyRow{"Backspace on nothing",   true,  false, "Bksp",                 "0.",                "",      1},
    KeyRow{"Del keeps brackets",     true,  false, "( 5 Del",              "0.",                "(",     0},
    KeyRow{"Shift+Del closes them",  true,  false, "( ( 5 S-Del",          "0.",                "",      0},
    KeyRow{"keypad digits unbound",  true,  false, "Kp7 Kp8",              "0.",                "",      0},
    KeyRow{"keypad plus typed",      true,  false, "7 Kp+ 1 =",            "8.",                "",      0},
    KeyRow{"comma types the point",  true,  false, "1 , 5",                "1.5",               "",      0},
    KeyRow{"X starts the exponent",  true,  false, "1 . 5 X 3 F9",         "1.5e-3",            "",      0},
    KeyRow{"Y raises to a power",    true,  false, "2 Y 1 0 =",            "1,024.",            "",      0},
    KeyRow{"at sign squares",        true,  false, "1 2 @",                "144.",              "",      0},
    KeyRow{"hash cubes",             true,  false, "2 #",                  "8.",                "",      0},
    KeyRow{"! is the factorial",     true,  false, "5 !",                  "120.",              "",      0},
    KeyRow{"F2 degrees, S sine",     true,  false, "F2 3 0 S",             "0.5",               "",      0},
    KeyRow{"I then L is 10^x",       true,  false, "2 I L",                "100.",              "",      0},
    KeyRow{"P is pi",                true,  false, "P",                    "3.141592653589793", "",      0},
    KeyRow{"error refuses keys",     true,  false, "1 / 0 = 5",            "Деление на нуль запрещено", "", 1},
    KeyRow{"Del clears the error",   true,  false, "1 / 0 = Del 4",        "4.",                "",      0},
    KeyRow{"simple view digit limit",false, false, "1 2 3 4 5 6 7 8 9 1 2 3 4", "123,456,789,123.", "", 1},
    KeyRow{"simple view R",          false, false, "2 . 5 R",              "3.",                "",      0},
    KeyRow{"comma locale separator", true,  true,  "1 2 3 4 , 5",          "1.234,5",           "",      0},
    KeyRow{"full stop in comma locale", true, true, "1 . 5",               "1,5",               "",      0},
    KeyRow{"second mark refused",    true,  true,  "1 . 5 , 2",            "1,52",              "",      1}));
// clang-format on

// --- The display under a real Russian locale --------------------------------------------------------

// QApplication sets the C library's locale from the user's, and under ru_RU.UTF-8 the C library writes
// numbers with a decimal comma. The display must not follow it: the window's locale alone gives the
// separators.
struct RussianDisplayRow {
  const char* name;
  long double start; // the value the window opens on
  const char* script;
  const char* display;
};

void PrintTo(const RussianDisplayRow& row, std::ostream* os) {
  *os << row.name;
}

class RussianProcessLocale : public CalculatorFormTest,
                             public ::testing::WithParamInterface<RussianDisplayRow> {
protected:
  void SetUp() override {
    CalculatorFormTest::SetUp();
    savedLocale_ = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "ru_RU.UTF-8") == nullptr) {
      GTEST_SKIP() << "the locale ru_RU.UTF-8 is missing (scripts/install-deps.sh makes it)";
    }
  }

  void TearDown() override {
    std::setlocale(LC_ALL, savedLocale_.c_str());
    CalculatorFormTest::TearDown();
  }

private:
  std::string savedLocale_;
};

TEST_P(RussianProcessLocale, DisplayShowsTheNumberAsTheWindowWritesIt) {
  const RussianDisplayRow& row = GetParam();
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  TCalculatorForm& form = Open();
  form.SetValue(row.start);
  Type(form, row.script);
  EXPECT_EQ(Child<QLineEdit>("ValueEdit")->text().toStdString(), row.display);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Calculator, RussianProcessLocale, ::testing::Values(
    RussianDisplayRow{"OpenedOn12comma5",   12.5L, "",              "12,5"},
    RussianDisplayRow{"Typed12comma5",      0.0L,  "1 2 , 5",       "12,5"},
    RussianDisplayRow{"TimesTwo",           12.5L, "* 2 =",         "25,"},
    RussianDisplayRow{"GroupedThousands",   0.0L,  "1 2 3 4 , 5",   "1\u00A0234,5"},
    RussianDisplayRow{"Exponent",           0.0L,  "1 , 5 X 2 0 =", "1,5e+20"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// --- The simple view silences the engineering keys ------------------------------------------------

struct SilentRow {
  const char* prefix; // brings the calculator where the key shows an effect
  const char* key;
};

void PrintTo(const SilentRow& row, std::ostream* os) {
  *os << row.key;
}

class EngineeringKey : public CalculatorFormTest, public ::testing::WithParamInterface<SilentRow> {};

TEST_P(EngineeringKey, WorksOnlyInTheEngineeringView) {
  const SilentRow& row = GetParam();
  for (const bool engineer : {true, false}) {
    TCalculatorForm& form = Open(engineer);
    Type(form, row.prefix);
    const std::string before = EngineState(form);
    const int beepsBefore = beeps;
    Type(form, row.key);
    if (engineer) {
      EXPECT_NE(EngineState(form), before) << "the key does something in the engineering view";
    } else {
      EXPECT_EQ(EngineState(form), before) << "the key is silent in the simple view";
      EXPECT_EQ(beeps, beepsBefore);
    }
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Calculator, EngineeringKey, ::testing::Values(
    SilentRow{"4",    "S"}, SilentRow{"4", "O"}, SilentRow{"4", "T"}, SilentRow{"4", "I"},
    SilentRow{"4",    "H"}, SilentRow{"4", "F2"}, SilentRow{"F2 4", "F3"}, SilentRow{"4", "!"},
    SilentRow{"4",    "#"}, SilentRow{"4", "("}, SilentRow{"( 4 + 1", ")"}, SilentRow{"4", "@"},
    SilentRow{"4",    "X"}, SilentRow{"4", "Y"}, SilentRow{"4", "N"}, SilentRow{"4", "L"},
    SilentRow{"4",    "P"}));
// clang-format on

// The keypad and the command line press the same keys: every action and button that is not the
// window's own names a key of the one key map, and every key of the map is on the keypad.
TEST(CalculatorKeypad, GoesThroughTheCommandLinesKeyMap) {
  std::set<std::string_view> pressed;
  for (const TCalculatorActionDesign& action : CalculatorActions()) {
    if (action.command.handler == nullptr) {
      EXPECT_NE(calculator::FindCalcKey(action.command.key), nullptr) << action.name;
      pressed.insert(action.command.key);
    } else {
      EXPECT_TRUE(action.command.key.empty()) << action.name;
    }
  }
  for (const TCalculatorButtonDesign& button : CalculatorButtons()) {
    EXPECT_NE(button.action.empty(), button.key.empty()) << button.name;
    if (!button.key.empty()) {
      EXPECT_NE(calculator::FindCalcKey(button.key), nullptr) << button.name;
    }
  }
  for (const calculator::CalcKey& key : calculator::CalculatorKeys()) {
    EXPECT_EQ(pressed.count(key.caption), 1u) << key.caption;
  }
}

TEST_F(CalculatorFormTest, HiddenActionsHideTheirButtons) {
  TCalculatorForm& form = Open(false);
  for (const TCalculatorActionDesign& design : CalculatorActions()) {
    QAction* action = form.Action(design.name);
    ASSERT_NE(action, nullptr) << design.name;
    const bool engineering = design.category == kEngineeringCategory;
    EXPECT_EQ(action->isVisible(), !engineering) << design.name;
    if (engineering) {
      EXPECT_FALSE(action->isEnabled()) << design.name;
    }
  }
  EXPECT_FALSE(Child<QToolButton>("SinBtn")->isVisible());
  EXPECT_FALSE(Child<QToolButton>("InvBtn")->isVisible());
  EXPECT_FALSE(Child<QLineEdit>("BracketInfo")->isVisible());
  EXPECT_TRUE(Child<QToolButton>("Digit1Btn")->isVisible());
  EXPECT_EQ(Child<QToolButton>("SimpleToEngineerBtn")->text(), "<");
  Type(form, "F12");
  EXPECT_TRUE(form.EngineerView());
  EXPECT_TRUE(Child<QToolButton>("SinBtn")->isVisible());
  EXPECT_TRUE(Child<QLineEdit>("BracketInfo")->isVisible());
  EXPECT_EQ(Child<QToolButton>("SimpleToEngineerBtn")->text(), ">");
}

// --- Closing -----------------------------------------------------------------------------------------

enum class Close { Enter, Escape, CancelButton, CloseBox };

struct CloseRow {
  const char* what;
  const char* script;
  Close how;
  bool accepted;
  double result;
};

void PrintTo(const CloseRow& row, std::ostream* os) {
  *os << row.what;
}

class Closing : public CalculatorFormTest, public ::testing::WithParamInterface<CloseRow> {};

TEST_P(Closing, CompletesOrResets) {
  const CloseRow& row = GetParam();
  TCalculatorForm& form = Open();
  Type(form, row.script);
  switch (row.how) {
  case Close::Enter:
    Type(form, "Enter");
    break;
  case Close::Escape:
    Type(form, "Esc");
    break;
  case Close::CancelButton:
    QTest::mouseClick(Child<QPushButton>("CancelBtn"), Qt::LeftButton);
    break;
  case Close::CloseBox:
    form.close();
    break;
  }
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.result(), row.accepted ? QDialog::Accepted : QDialog::Rejected);
  EXPECT_EQ(form.ResultValue(), static_cast<long double>(row.result));
  EXPECT_TRUE(form.Engine().BracketStack().empty());
  EXPECT_FALSE(form.Engine().ErrorShown());
  EXPECT_EQ(form.Engine().CurrentRegister(), calculator::crgResult);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Calculator, Closing, ::testing::Values(
    CloseRow{"enter completes",           "2 + 3",               Close::Enter,        true,  5},
    CloseRow{"enter closes two brackets", "2 * ( 3 + ( 4 - 1",   Close::Enter,        true,  12},
    CloseRow{"enter on an error gives 0", "1 / 0 =",             Close::Enter,        true,  0},
    CloseRow{"error inside a bracket",    "( 1 / 0",             Close::Enter,        true,  0},
    CloseRow{"escape resets",             "2 + 3 =",             Close::Escape,       false, 0},
    CloseRow{"cancel button resets",      "( 7",                 Close::CancelButton, false, 0},
    CloseRow{"close box cancels",         "7",                   Close::CloseBox,     false, 0}));
// clang-format on

// --- Copy and paste ---------------------------------------------------------------------------------

struct PasteRow {
  const char* text;
  double value;
};

void PrintTo(const PasteRow& row, std::ostream* os) {
  *os << '"' << row.text << '"';
}

class Paste : public CalculatorFormTest, public ::testing::WithParamInterface<PasteRow> {};

TEST_P(Paste, ConvertsWithTheLocaleSeparator) {
  const PasteRow& row = GetParam();
  TCalculatorForm& form = Open();
  Type(form, "9 +");
  QGuiApplication::clipboard()->setText(QString::fromUtf8(row.text));
  Type(form, "C-v =");
  EXPECT_EQ(form.ResultValue(), 9.0L + static_cast<long double>(row.value));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Calculator, Paste, ::testing::Values(
    PasteRow{"2.5", 2.5}, PasteRow{"-1e3", -1000}, PasteRow{" 7 ", 7}, PasteRow{".5", 0.5},
    PasteRow{"12.", 12}, PasteRow{"1,234.", 0}, PasteRow{"2,5", 2.5}, PasteRow{"abc", 0},
    PasteRow{"1e", 0}, PasteRow{"inf", 0}, PasteRow{"1e99999", 0}));
// clang-format on

TEST_F(CalculatorFormTest, RussianLocaleTakesEitherDecimalMark) {
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  TCalculatorForm& form = Open();
  // Keys reach the control that has the focus, as they would from the keyboard.
  auto keys = [&form](const char* text) {
    QTest::keyClicks(form.focusWidget() != nullptr ? form.focusWidget() : &form, QString::fromLatin1(text));
  };
  keys("12.5");
  EXPECT_EQ(form.Engine().DisplayText(), "12,5");
  keys("+");
  QGuiApplication::clipboard()->setText(QStringLiteral("0.25"));
  Type(form, "C-v");
  keys("+2,5=");
  EXPECT_EQ(form.ResultValue(), 15.25L);
  EXPECT_EQ(beeps, 0);
}

TEST_F(CalculatorFormTest, CopyGivesTheDisplayAndPastingItBackGivesZero) {
  TCalculatorForm& form = Open();
  Type(form, "1 2 3 4 =");
  Type(form, "C-c");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "1,234.");
  Type(form, "C-v");
  EXPECT_EQ(form.Engine().DisplayText(), "0.");
  EXPECT_EQ(beeps, 0);
}

TEST_F(CalculatorFormTest, ClipboardActionsFollowErrorAndClipboard) {
  TCalculatorForm& form = Open();
  QAction* copy = form.Action("ACopy");
  QAction* paste = form.Action("APaste");
  EXPECT_TRUE(copy->isEnabled());
  EXPECT_FALSE(paste->isEnabled()) << "the clipboard holds no text";
  QGuiApplication::clipboard()->setText(QStringLiteral("5"));
  EXPECT_TRUE(paste->isEnabled());

  Type(form, "1 / 0 =");
  EXPECT_FALSE(copy->isEnabled());
  EXPECT_FALSE(paste->isEnabled());
  Type(form, "C-c C-v");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "5") << "nothing copied while an error is shown";
  EXPECT_TRUE(form.Engine().ErrorShown());

  Type(form, "Del");
  EXPECT_TRUE(copy->isEnabled());
  EXPECT_TRUE(paste->isEnabled());
  Type(form, "C-v");
  EXPECT_EQ(form.Engine().DisplayText(), "5.");
}

// --- The displays -------------------------------------------------------------------------------------

class Display : public CalculatorFormTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(Display, NeverKeepsTheFocusAndStaysSelected) {
  TCalculatorForm& form = Open();
  Type(form, "( 1 2 3");
  auto* edit = Child<QLineEdit>(GetParam());
  auto* ok = Child<QPushButton>("OKBtn");
  EXPECT_TRUE(edit->isReadOnly());
  ASSERT_TRUE(ok->hasFocus());

  QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(3, edit->height() / 2));
  EXPECT_TRUE(ok->hasFocus());
  EXPECT_EQ(edit->selectedText(), edit->text());
  EXPECT_FALSE(edit->text().isEmpty());

  edit->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(ok->hasFocus());
  EXPECT_EQ(edit->selectedText(), edit->text());

  // So Enter still means "В&вод".
  Type(form, "Enter");
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(form.ResultValue(), 123.0L);
}

INSTANTIATE_TEST_SUITE_P(Calculator, Display, ::testing::Values("ValueEdit", "BracketInfo"));

TEST_F(CalculatorFormTest, DisplayIsRightAlignedAndRedOnError) {
  TCalculatorForm& form = Open();
  auto* display = Child<QLineEdit>("ValueEdit");
  EXPECT_TRUE(display->alignment().testFlag(Qt::AlignRight));
  const QColor normal = display->palette().color(QPalette::Text);
  Type(form, "1 / 0 =");
  EXPECT_EQ(display->palette().color(QPalette::Text), QColor(Qt::red));
  Type(form, "S-Del");
  EXPECT_EQ(display->palette().color(QPalette::Text), normal);
  EXPECT_NE(normal, QColor(Qt::red));
}

// --- Switches ---------------------------------------------------------------------------------------

TEST_F(CalculatorFormTest, SwitchButtonsShowTheEngine) {
  TCalculatorForm& form = Open();
  auto* inv = Child<QToolButton>("InvBtn");
  auto* radians = Child<QToolButton>("RadiansBtn");
  auto* degrees = Child<QToolButton>("DegreesBtn");
  EXPECT_TRUE(radians->isChecked());
  EXPECT_FALSE(degrees->isChecked());

  QTest::mouseClick(inv, Qt::LeftButton);
  EXPECT_TRUE(form.Engine().InvOn());
  EXPECT_TRUE(inv->isChecked());
  Type(form, "1 N"); // Inv ln turns Inv off
  EXPECT_FALSE(form.Engine().InvOn());
  EXPECT_FALSE(inv->isChecked());

  QTest::mouseClick(radians, Qt::LeftButton); // already on: stays on
  EXPECT_TRUE(radians->isChecked());
  EXPECT_TRUE(form.Engine().RadiansOn());
  QTest::mouseClick(degrees, Qt::LeftButton);
  EXPECT_TRUE(degrees->isChecked());
  EXPECT_FALSE(radians->isChecked());
  EXPECT_TRUE(form.Engine().DegreesOn());
  EXPECT_EQ(form.SaveState(), QString(QChar(1)));

  form.LoadState(QString(QChar(0)));
  EXPECT_TRUE(radians->isChecked());
  EXPECT_FALSE(degrees->isChecked());
}

// --- Keypad design -------------------------------------------------------------------------------------

struct ButtonRow {
  const char* name;
  int left;
  int top;
  int width;
  int height;
  QRgb colour; // 0: the window-text colour
  int fontPixels;
  const char* caption;
};

void PrintTo(const ButtonRow& row, std::ostream* os) {
  *os << row.name;
}

class Keypad : public CalculatorFormTest, public ::testing::WithParamInterface<ButtonRow> {};

TEST_P(Keypad, HasItsPlaceColourAndFont) {
  const ButtonRow& row = GetParam();
  TCalculatorForm& form = Open();
  ASSERT_EQ(form.size(), QSize(kDesignClientWidth, kDesignClientHeight));
  auto* button = Child<QToolButton>(row.name);
  EXPECT_EQ(button->geometry(), QRect(row.left, row.top, row.width, row.height));
  const QColor expected = row.colour == 0 ? form.palette().color(QPalette::WindowText) : QColor(row.colour);
  EXPECT_EQ(button->palette().color(QPalette::ButtonText), expected);
  EXPECT_EQ(button->font().pixelSize(), row.fontPixels);
  EXPECT_TRUE(button->font().bold());
  EXPECT_EQ(button->text().toStdString(), row.caption);
  EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Calculator, Keypad, ::testing::Values(
    ButtonRow{"InvBtn",              25,  37,  36, 28,  0xFF008000, 15, "Inv"},
    ButtonRow{"BackspaceBtn",        190, 37,  76, 28,  0xFFFF0000, 15, "Back"},
    ButtonRow{"ResetBtn",            330, 37,  56, 28,  0xFFFF0000, 15, "C"},
    ButtonRow{"LeftBracketBtn",      25,  69,  36, 28,  0xFF800080, 15, "("},
    ButtonRow{"Digit1Btn",           190, 69,  36, 28,  0xFF0000FF, 15, "1"},
    ButtonRow{"DivBtn",              350, 69,  36, 28,  0xFFFF0000, 13, "div"},
    ButtonRow{"ExpBtn",              105, 101, 36, 28,  0xFF800080, 15, " Exp "},
    ButtonRow{"DecimalSeparatorBtn", 230, 165, 36, 28,  0xFF0000FF, 15, "."},
    ButtonRow{"ResultBtn",           350, 165, 36, 28,  0xFFFF0000, 15, "="},
    ButtonRow{"SimpleToEngineerBtn", 5,   37,  15, 156, 0,          19, ">"}));
// clang-format on

TEST_F(CalculatorFormTest, WindowControlsAndTexts) {
  TCalculatorForm& form = Open();
  EXPECT_EQ(form.windowTitle(), "Введите число");
  EXPECT_EQ(Child<QLineEdit>("ValueEdit")->geometry(), QRect(5, 5, 381, 26));
  EXPECT_EQ(Child<QLineEdit>("BracketInfo")->geometry(), QRect(105, 69, 76, 28));
  auto* ok = Child<QPushButton>("OKBtn");
  auto* cancel = Child<QPushButton>("CancelBtn");
  EXPECT_EQ(ok->geometry(), QRect(311, 198, 75, 25));
  EXPECT_EQ(cancel->geometry(), QRect(231, 198, 75, 25));
  EXPECT_EQ(ok->text(), "В&вод");
  EXPECT_EQ(cancel->text(), "О&тмена");
  EXPECT_TRUE(ok->isDefault());
  EXPECT_EQ(form.Action("ACopy")->text(), "К&опировать");
  EXPECT_EQ(form.Action("APaste")->text(), "Вс&тавить");
  EXPECT_EQ(form.Action("AAdd")->toolTip(), "Сложение ");
  EXPECT_EQ(form.Action("ARound")->toolTip(), "Округление до ближайшего целого");
  EXPECT_EQ(Child<QToolButton>("RoundBtn")->toolTip(), "Округление до ближайшего целого");
  EXPECT_EQ(form.Action("ARound")->shortcut(), QKeySequence(Qt::Key_R));
  EXPECT_TRUE(form.Action("AOneDivideByX")->shortcut().isEmpty()) << "R belongs to rnd";
  EXPECT_EQ(Child<QLineEdit>("BracketInfo")->contextMenuPolicy(), Qt::PreventContextMenu);
}

// --- Resizing by the anchor -----------------------------------------------------------------------------

enum class Change { ToSimple, ToEngineer, HideSwitch };

struct AnchorRow {
  const char* what;
  TResizeAnchor anchor;
  Change change;
  int roomLeft;  // from the work area's left edge to the window's, before the change
  int roomRight; // from the window's right edge to the work area's
  int leftMoves;
  int rightMoves;
};

void PrintTo(const AnchorRow& row, std::ostream* os) {
  *os << row.what;
}

class Anchor : public CalculatorFormTest, public ::testing::WithParamInterface<AnchorRow> {};

TEST_P(Anchor, ViewSwitchMovesTheEdges) {
  const AnchorRow& row = GetParam();
  TCalculatorForm& form = Open(row.change != Change::ToEngineer);
  form.SetResizeAnchor(row.anchor);
  form.SetBounds(QRect(QPoint(600, 300), form.Bounds().size()));
  ASSERT_EQ(form.Bounds().topLeft(), QPoint(600, 300));
  const QRect before = form.Bounds();
  const QRect area(before.left() - row.roomLeft, 0, row.roomLeft + before.width() + row.roomRight, 2000);
  form.SetWorkAreas([area] { return QList<QRect>{QRect(-5000, 0, 100, 100), area}; });

  switch (row.change) {
  case Change::ToSimple:
  case Change::ToEngineer:
    Type(form, "F12");
    break;
  case Change::HideSwitch:
    form.SetViewSwitchEnabled(false);
    Type(form, "F12");
    EXPECT_TRUE(form.EngineerView()) << "no switch, no switching";
    break;
  }
  const QRect after = form.Bounds();
  EXPECT_EQ(after.left() - before.left(), row.leftMoves);
  EXPECT_EQ((after.left() + after.width()) - (before.left() + before.width()), row.rightMoves);
  EXPECT_EQ(after.top(), before.top());
  EXPECT_EQ(after.height(), before.height());
  // The keypad keeps to the right edge of the client area.
  auto* ok = Child<QPushButton>("OKBtn");
  EXPECT_EQ(form.width() - (ok->x() + ok->width()), 5);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Calculator, Anchor, ::testing::Values(
    AnchorRow{"right, to simple",           raRight,  Change::ToSimple,   1000, 1000, 165,  0},
    AnchorRow{"centre, to simple",          raCenter, Change::ToSimple,   1000, 1000, 82,   -82},
    AnchorRow{"left, to simple",            raLeft,   Change::ToSimple,   1000, 1000, 0,    -165},
    AnchorRow{"right, to engineering",      raRight,  Change::ToEngineer, 1000, 1000, -165, 0},
    AnchorRow{"centre, to engineering",     raCenter, Change::ToEngineer, 1000, 1000, -82,  82},
    AnchorRow{"left, to engineering",       raLeft,   Change::ToEngineer, 1000, 1000, 0,    165},
    AnchorRow{"left, held by the work area", raLeft,  Change::ToEngineer, 1000, 100,  -65,  100},
    AnchorRow{"right, held by the work area", raRight, Change::ToEngineer, 50,  1000, -50,  115},
    AnchorRow{"centre is not held",         raCenter, Change::ToEngineer, 10,   10,   -82,  82},
    AnchorRow{"switch strip removed",       raRight,  Change::HideSwitch, 1000, 1000, 19,   0}));
// clang-format on

// --- Borderless ------------------------------------------------------------------------------------------

TEST_F(CalculatorFormTest, BorderlessKeepsTheClientAndDrawsAFrame) {
  form_ = std::make_unique<TCalculatorForm>();
  TCalculatorForm& form = *form_;
  form.MakeBorderless();
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(form.size(), QSize(kDesignClientWidth + 2, kDesignClientHeight + 2));
  EXPECT_EQ(Child<QLineEdit>("ValueEdit")->geometry(), QRect(6, 6, 381, 26));
  EXPECT_EQ(Child<QPushButton>("OKBtn")->geometry(), QRect(312, 199, 75, 25));
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_EQ(form.Bounds().size(), form.size()) << "no platform frame";

  const QImage image = form.grab().toImage();
  const QColor frame = form.palette().color(QPalette::WindowText);
  const QColor face = form.palette().color(QPalette::Window);
  ASSERT_NE(frame, face);
  for (const QPoint& p : {QPoint(0, 0), QPoint(200, 0), QPoint(0, 100), QPoint(form.width() - 1, 100),
                          QPoint(200, form.height() - 1)}) {
    EXPECT_EQ(image.pixelColor(p * image.devicePixelRatio()), frame) << p.x() << "," << p.y();
  }
  EXPECT_EQ(image.pixelColor(QPoint(2, 2) * image.devicePixelRatio()), face);
}

} // namespace
} // namespace zentrel::widgets
