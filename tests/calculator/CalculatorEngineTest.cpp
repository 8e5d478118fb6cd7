#include "calculator/CalculatorEngine.h"
#include "calculator/CalcLocale.h"

#include "InstalledLanguage.h"
#include "KeySequences.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

namespace zentrel::calculator {
namespace {

using testing::ForSeparators;
using testing::IsErrorMessage;
using testing::KeySequence;
using testing::PressKeys;

const CalcSeparators kComma{",", " "};

// Records what a window would show.
class RecordingObserver : public CalculatorObserver {
public:
  void Beep() override { ++beeps; }
  void SwitchChanged(CalcSwitch which, bool on) override {
    switch (which) {
    case CalcSwitch::Inv:
      inv = on;
      break;
    case CalcSwitch::Hyp:
      hyp = on;
      break;
    case CalcSwitch::Radians:
      radians = on;
      break;
    case CalcSwitch::Degrees:
      degrees = on;
      break;
    }
  }
  void DisplayChanged(const std::string& text, bool isError) override {
    display = text;
    error = isError;
  }
  void BracketInfoChanged(const std::string& text) override { bracketInfo = text; }

  int beeps = 0;
  bool inv = false;
  bool hyp = false;
  bool radians = true;
  bool degrees = false;
  std::string display;
  bool error = false;
  std::string bracketInfo;
};

// The key sequences in a comma locale (Russian, grouped with a no-break space) and a full-stop
// locale: display, error state and refused keys.
class KeySequenceTest : public ::testing::TestWithParam<std::tuple<KeySequence, const char*>> {};

TEST_P(KeySequenceTest, LeavesDisplay) {
  const auto& [row, locale] = GetParam();
  const CalcSeparators separators = SeparatorsForLocale(locale).value();
  CalculatorEngine engine(separators);
  RecordingObserver observer;
  engine.SetObserver(&observer);
  PressKeys(engine, row.keys);
  EXPECT_EQ(engine.DisplayText(), ForSeparators(row.display, separators));
  EXPECT_EQ(engine.ErrorShown(), IsErrorMessage(row.display));
  EXPECT_EQ(observer.beeps, row.beeps);
  // The observer saw the same display.
  if (observer.beeps < static_cast<int>(testing::SplitKeys(row.keys).size())) {
    EXPECT_EQ(observer.display, engine.DisplayText());
    EXPECT_EQ(observer.error, engine.ErrorShown());
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, KeySequenceTest,
                         ::testing::Combine(::testing::ValuesIn(testing::kKeySequences),
                                            ::testing::Values("ru_RU", "en_US")));

// Everything a key may change.
struct Snapshot {
  long double r, x, y;
  TCalcRegister current;
  TCalcOperation pending;
  bool decimalEntered;
  int intDigits, fracDigits;
  bool exponentEntry;
  int exponent;
  bool error;
  std::string display, bracketInfo;
  std::size_t depth;
  bool inv, hyp, degrees;

  explicit Snapshot(const CalculatorEngine& e)
      : r(e.ResultValue()), x(e.FirstOperand()), y(e.SecondOperand()), current(e.CurrentRegister()),
        pending(e.PendingOperation()), decimalEntered(e.DecimalEntered()), intDigits(e.IntDigits()),
        fracDigits(e.FracDigits()), exponentEntry(e.ExponentEntry()), exponent(e.Exponent()),
        error(e.ErrorShown()), display(e.DisplayText()), bracketInfo(e.BracketInfoText()),
        depth(e.BracketStack().size()), inv(e.InvOn()), hyp(e.HypOn()), degrees(e.DegreesOn()) {}

  auto Tie() const {
    return std::tie(r, x, y, current, pending, decimalEntered, intDigits, fracDigits, exponentEntry, exponent,
                    error, display, bracketInfo, depth, inv, hyp, degrees);
  }
  friend bool operator==(const Snapshot& a, const Snapshot& b) { return a.Tie() == b.Tie(); }
  friend std::ostream& operator<<(std::ostream& os, const Snapshot& s) {
    return os << "display \"" << s.display << "\" register " << int(s.current) << " op " << int(s.pending)
              << " R " << double(s.r) << " X " << double(s.x) << " Y " << double(s.y) << " digits "
              << s.intDigits << "/" << s.fracDigits << " exp " << s.exponentEntry << s.exponent << " depth "
              << s.depth << " inv " << s.inv << " hyp " << s.hyp;
  }
};

struct RefusedRow {
  const char* setup;
  const char* key;
};

void PrintTo(const RefusedRow& row, std::ostream* os) {
  *os << '"' << row.setup << "\" then \"" << row.key << '"';
}

class RefusedKeyTest : public ::testing::TestWithParam<RefusedRow> {};

TEST_P(RefusedKeyTest, BeepsAndChangesNothing) {
  CalculatorEngine engine(kComma);
  RecordingObserver observer;
  engine.SetObserver(&observer);
  PressKeys(engine, GetParam().setup);
  const Snapshot before(engine);
  const int beeps = observer.beeps;
  PressKeys(engine, GetParam().key);
  EXPECT_EQ(observer.beeps, beeps + 1);
  EXPECT_EQ(Snapshot(engine), before);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RefusedKeyTest,
    ::testing::Values(RefusedRow{"1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1", "1"}, RefusedRow{"1 .", "."},
                      RefusedRow{"1 Exp", "."}, RefusedRow{"1 Exp", "Exp"}, RefusedRow{"", "Exp"},
                      RefusedRow{"0", "Exp"}, RefusedRow{"", "Back"}, RefusedRow{"5 +", "Back"},
                      RefusedRow{"", ")"}, RefusedRow{"( 1 ) =", ")"}, RefusedRow{"1 Exp 4 9 2 9", "0"},
                      RefusedRow{"1 0 0 0 Exp 4 9 3 +/- 2", "+/-"}, RefusedRow{"7 / 0 =", "5"},
                      RefusedRow{"7 / 0 =", "."}, RefusedRow{"7 / 0 =", "+/-"}, RefusedRow{"7 / 0 =", "Back"},
                      RefusedRow{"7 / 0 =", "Exp"}, RefusedRow{"7 / 0 =", "x^y"}, RefusedRow{"7 / 0 =", "="},
                      RefusedRow{"7 / 0 =", "("}, RefusedRow{"( 7 / 0 )", ")"}, RefusedRow{"7 / 0 =", "rnd"},
                      RefusedRow{"7 / 0 =", "pi"}, RefusedRow{"7 / 0 = Inv Hyp", "sin"},
                      RefusedRow{"7 / 0 = Inv", "ln"}, RefusedRow{"7 / 0 = Inv", "x^2"},
                      RefusedRow{"7 / 0 =", "n!"}, RefusedRow{"7 / 0 =", "1/x"},
                      RefusedRow{"7 / 0 =", "log"}));

TEST(CalculatorEngine, StartsCleared) {
  CalculatorEngine engine(kComma);
  EXPECT_EQ(engine.DisplayText(), "0,");
  EXPECT_EQ(engine.CurrentRegister(), crgResult);
  EXPECT_EQ(engine.PendingOperation(), coNone);
  EXPECT_FALSE(engine.InEntry());
  EXPECT_FALSE(engine.ErrorShown());
  EXPECT_TRUE(engine.RadiansOn());
  EXPECT_FALSE(engine.InvOn());
  EXPECT_FALSE(engine.HypOn());
  EXPECT_EQ(engine.BracketInfoText(), "");
}

TEST(CalculatorEngine, ErrorMessagesInEnglish) {
  const zentrel::testing::InstalledLanguage english(text::Language::English);
  struct Row {
    const char* keys;
    const char* message;
  } rows[] = {{"7 / 0 =", "Division by zero is not allowed"},
              {"8 +/- x^y 0 . 5 =", "Invalid function argument"},
              {"1 Exp 4 9 2 9 x 1 Exp 4 9 2 9 =", "Number too large"}};
  for (const Row& row : rows) {
    CalculatorEngine engine(kComma);
    PressKeys(engine, row.keys);
    EXPECT_TRUE(engine.ErrorShown()) << row.keys;
    EXPECT_EQ(engine.DisplayText(), row.message) << row.keys;
  }
}

TEST(CalculatorEngine, FailedComputationKeepsRegisters) {
  CalculatorEngine engine(kComma);
  PressKeys(engine, "1 Exp 4 9 2 9 x 1 Exp 4 9 2 9");
  const long double x = engine.FirstOperand();
  engine.Result();
  EXPECT_EQ(engine.DisplayText(), kTooLargeText);
  EXPECT_EQ(engine.ResultValue(), 0.0L);
  EXPECT_EQ(engine.FirstOperand(), x);
  EXPECT_EQ(engine.CurrentRegister(), crgSecond);

  // An operator whose computation fails still takes over the pending operation.
  PressKeys(engine, "C 7 / 0 +");
  EXPECT_TRUE(engine.ErrorShown());
  EXPECT_EQ(engine.CurrentRegister(), crgFirst);
  EXPECT_EQ(engine.PendingOperation(), coAdd);
}

struct SwitchRow {
  const char* keys;
  bool inv;
  bool hyp;
};

void PrintTo(const SwitchRow& row, std::ostream* os) {
  *os << row.keys;
}

class SwitchTest : public ::testing::TestWithParam<SwitchRow> {};

TEST_P(SwitchTest, FunctionsTurnSwitchesOff) {
  CalculatorEngine engine(kComma);
  RecordingObserver observer;
  engine.SetObserver(&observer);
  PressKeys(engine, GetParam().keys);
  EXPECT_EQ(engine.InvOn(), GetParam().inv);
  EXPECT_EQ(engine.HypOn(), GetParam().hyp);
  EXPECT_EQ(observer.inv, GetParam().inv);
  EXPECT_EQ(observer.hyp, GetParam().hyp);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SwitchTest,
    ::testing::Values(SwitchRow{"Inv", true, false}, SwitchRow{"Inv Inv", false, false},
                      SwitchRow{"Hyp", false, true}, SwitchRow{"1 Inv ln", false, false},
                      SwitchRow{"2 Inv log", false, false},
                      SwitchRow{"2 Inv sin", false, false}, // refused, still off
                      SwitchRow{"1 Hyp sin", false, false},
                      SwitchRow{"1 Exp 2 0 0 0 Hyp cos", false, false}, // overflow
                      SwitchRow{"1 Inv Hyp tg", false, false}, SwitchRow{"1 Inv cos", false, false},
                      SwitchRow{"2 Hyp x^2", false, true}, SwitchRow{"2 Hyp Inv x^3", false, true},
                      SwitchRow{"2 Inv n!", true, false}, SwitchRow{"2 Inv 1/x", true, false},
                      SwitchRow{"2 Hyp ln", false, true}, SwitchRow{"2 Inv +", true, false}),
    zentrel_test::RowName{});

TEST(CalculatorEngine, AngleUnitsAreExclusiveAndReported) {
  CalculatorEngine engine(kComma);
  RecordingObserver observer;
  engine.SetObserver(&observer);
  engine.Degrees();
  EXPECT_TRUE(engine.DegreesOn());
  EXPECT_FALSE(engine.RadiansOn());
  EXPECT_TRUE(observer.degrees);
  EXPECT_FALSE(observer.radians);
  engine.Degrees(); // already on: stays on
  EXPECT_TRUE(engine.DegreesOn());
  engine.Radians();
  EXPECT_TRUE(engine.RadiansOn());
  EXPECT_TRUE(observer.radians);
  EXPECT_FALSE(observer.degrees);
}

struct StateRow {
  bool degreesBefore;
  std::string state;
  bool degreesAfter;
};

void PrintTo(const StateRow& row, std::ostream* os) {
  *os << (row.degreesBefore ? "degrees" : "radians") << " state";
  for (const char ch : row.state) {
    *os << ' ' << std::hex << static_cast<int>(static_cast<unsigned char>(ch)) << std::dec;
  }
  *os << (row.state.empty() ? " empty" : "");
}

class AngleStateTest : public ::testing::TestWithParam<StateRow> {};

TEST_P(AngleStateTest, LoadsState) {
  CalculatorEngine engine(kComma);
  if (GetParam().degreesBefore) {
    engine.Degrees();
  }
  engine.LoadState(GetParam().state);
  EXPECT_EQ(engine.DegreesOn(), GetParam().degreesAfter);
  // What is saved loads back to the same unit in a new calculator.
  CalculatorEngine other(kComma);
  other.LoadState(engine.SaveState());
  EXPECT_EQ(other.DegreesOn(), GetParam().degreesAfter);
  EXPECT_EQ(engine.SaveState(), std::string(1, GetParam().degreesAfter ? '\x01' : '\x00'));
}

INSTANTIATE_TEST_SUITE_P(States, AngleStateTest,
                         ::testing::Values(StateRow{false, std::string(1, '\x01'), true},
                                           StateRow{true, std::string(1, '\x00'), false},
                                           StateRow{false, std::string("\x01\x00", 2), true},
                                           StateRow{false, "", false}, StateRow{true, "", true},
                                           StateRow{false, " ", false}, StateRow{true, " ", true},
                                           StateRow{false, "\x02", false}, StateRow{false, "1", false}),
                         zentrel_test::RowName{});

struct BracketRow {
  int depth;
  const char* text;
};

void PrintTo(const BracketRow& row, std::ostream* os) {
  *os << "depth " << row.depth;
}

class BracketInfoTest : public ::testing::TestWithParam<BracketRow> {};

TEST_P(BracketInfoTest, ShowsDepth) {
  CalculatorEngine engine(kComma);
  RecordingObserver observer;
  engine.SetObserver(&observer);
  for (int i = 0; i < GetParam().depth; ++i) {
    engine.LeftBracket();
  }
  EXPECT_EQ(engine.BracketStack().size(), static_cast<std::size_t>(GetParam().depth));
  EXPECT_EQ(engine.BracketInfoText(), GetParam().text);
  EXPECT_EQ(observer.bracketInfo, GetParam().text);

  engine.ResetEnd(); // "CE" leaves the brackets open
  EXPECT_EQ(engine.BracketInfoText(), GetParam().text);
  engine.Reset(); // "C" closes them all
  EXPECT_TRUE(engine.BracketStack().empty());
  EXPECT_EQ(engine.BracketInfoText(), "");
  EXPECT_EQ(observer.bracketInfo, "");
}

INSTANTIATE_TEST_SUITE_P(Depths, BracketInfoTest,
                         ::testing::Values(BracketRow{1, "("}, BracketRow{2, "( ("}, BracketRow{3, "( ( ("},
                                           BracketRow{4, "( ( ( ("}, BracketRow{5, "( ( ( ( ("},
                                           BracketRow{6, "( x 6"}, BracketRow{7, "( x 7"}),
                         zentrel_test::RowName{});

TEST(CalculatorEngine, BracketsNestWithoutLimit) {
  constexpr int kDepth = 3000;
  CalculatorEngine engine(kComma);
  for (int i = 0; i < kDepth; ++i) {
    PressKeys(engine, "1 + (");
  }
  EXPECT_EQ(engine.BracketInfoText(), "( x " + std::to_string(kDepth));
  engine.Digit(1);
  for (int i = 0; i < kDepth; ++i) {
    engine.RightBracket();
  }
  engine.Result();
  EXPECT_EQ(engine.ResultValue(), static_cast<long double>(kDepth + 1));
  EXPECT_EQ(engine.BracketInfoText(), "");
}

TEST(CalculatorEngine, ErrorInsideBracketKeepsItOpen) {
  CalculatorEngine engine(kComma);
  PressKeys(engine, "2 + ( 7 / 0 )");
  EXPECT_TRUE(engine.ErrorShown());
  EXPECT_EQ(engine.BracketStack().size(), 1U);
  EXPECT_EQ(engine.BracketInfoText(), "(");
}

struct ViewRow {
  bool engineerView;
  bool separateThousands;
  int maxDigits;
};

void PrintTo(const ViewRow& row, std::ostream* os) {
  *os << (row.engineerView ? "engineering" : "simple") << (row.separateThousands ? " grouped" : " plain");
}

class DigitLimitTest : public ::testing::TestWithParam<ViewRow> {};

TEST_P(DigitLimitTest, RefusesDigitBeyondLimit) {
  const ViewRow& row = GetParam();
  CalculatorEngine engine(kComma);
  engine.SetEngineerView(row.engineerView);
  engine.SetSeparateThousands(row.separateThousands);
  EXPECT_EQ(engine.MaxDigits(), row.maxDigits);
  RecordingObserver observer;
  engine.SetObserver(&observer);
  for (int i = 0; i <= row.maxDigits; ++i) {
    engine.Digit(7);
  }
  EXPECT_EQ(observer.beeps, 1);
  EXPECT_EQ(engine.IntDigits(), row.maxDigits);
  std::string digits;
  for (char ch : engine.DisplayText()) {
    if (ch == '7') {
      digits += ch;
    }
  }
  EXPECT_EQ(digits, std::string(static_cast<std::size_t>(row.maxDigits), '7'));
  EXPECT_EQ(engine.DisplayText().find(' ') != std::string::npos, row.separateThousands);
  // The separator counts toward a full entry.
  engine.Backspace();
  EXPECT_FALSE(engine.EntryFull());
  engine.DecimalSeparator();
  EXPECT_TRUE(engine.EntryFull());
  engine.DecimalSeparator();
  EXPECT_EQ(observer.beeps, 2);
}

INSTANTIATE_TEST_SUITE_P(Views, DigitLimitTest,
                         ::testing::Values(ViewRow{true, true, 16}, ViewRow{true, false, 16},
                                           ViewRow{false, true, 12}, ViewRow{false, false, 14}),
                         zentrel_test::RowName{});

TEST(CalculatorEngine, ViewChangesRedisplay) {
  CalculatorEngine engine(kComma);
  engine.Pi();
  EXPECT_EQ(engine.DisplayText(), "3,141592653589793");
  engine.SetEngineerView(false);
  EXPECT_EQ(engine.DisplayText(), "3,14159265359");
  engine.SetSeparateThousands(false);
  EXPECT_EQ(engine.DisplayText(), "3,1415926535898");
  PressKeys(engine, "1 2 3 4 5");
  EXPECT_EQ(engine.DisplayText(), "12345,");
  engine.SetSeparateThousands(true);
  EXPECT_EQ(engine.DisplayText(), "12 345,");
  engine.SetSeparators(CalcSeparators{".", ","});
  EXPECT_EQ(engine.DisplayText(), "12,345.");
}

TEST(CalculatorEngine, RedisplayKeepsErrorMessage) {
  CalculatorEngine engine(kComma);
  PressKeys(engine, "7 / 0 =");
  engine.SetSeparateThousands(false);
  engine.SetEngineerView(false);
  EXPECT_TRUE(engine.ErrorShown());
  EXPECT_EQ(engine.DisplayText(), kDivisionByZeroText);
  engine.ResetEnd();
  EXPECT_EQ(engine.DisplayText(), "0,");
}

TEST(CalculatorEngine, SetValueLoadsResult) {
  CalculatorEngine engine(kComma);
  engine.SetValue(2.5L);
  EXPECT_EQ(engine.CurrentRegister(), crgResult);
  EXPECT_EQ(engine.DisplayText(), "2,5");
  PressKeys(engine, "+ 1 =");
  EXPECT_EQ(engine.ResultValue(), 3.5L);

  // A value equal to R changes nothing, even while another register is shown.
  PressKeys(engine, "9");
  engine.SetValue(3.5L);
  EXPECT_EQ(engine.CurrentRegister(), crgFirst);
  EXPECT_EQ(engine.DisplayText(), "9,");
}

TEST(CalculatorEngine, FunctionResultGoesToOperandOrResult) {
  CalculatorEngine engine(kComma);
  PressKeys(engine, "5 + x^2");
  EXPECT_EQ(engine.CurrentRegister(), crgSecond);
  EXPECT_EQ(engine.SecondOperand(), 25.0L);
  PressKeys(engine, "=");
  EXPECT_EQ(engine.ResultValue(), 30.0L);
  PressKeys(engine, "C 4 x^2");
  EXPECT_EQ(engine.CurrentRegister(), crgResult);
  EXPECT_EQ(engine.ResultValue(), 16.0L);
}

// Functions of a loaded value against independent closed forms.
struct FunctionRow {
  const char* keys;
  long double input;
  long double expected;
  long double relativeTolerance;
};

void PrintTo(const FunctionRow& row, std::ostream* os) {
  *os << row.keys << " of " << row.input << " within " << row.relativeTolerance;
}

class FunctionValueTest : public ::testing::TestWithParam<FunctionRow> {};

TEST_P(FunctionValueTest, MatchesClosedForm) {
  const FunctionRow& row = GetParam();
  CalculatorEngine engine(kComma);
  engine.SetValue(row.input);
  PressKeys(engine, row.keys);
  ASSERT_FALSE(engine.ErrorShown()) << engine.DisplayText();
  const long double got = engine.ResultValue();
  EXPECT_LE(std::fabs(got - row.expected), std::fabs(row.expected) * row.relativeTolerance)
      << static_cast<double>(got) << " vs " << static_cast<double>(row.expected);
}

// The Stirling-type approximation written out directly.
long double Stirling(long double v) {
  return std::pow(v, v) * std::sqrt(6.283185307179586L * v) *
         std::exp(1.0L / (12.0L * v) - v - 1.0L / (360.0L * v * v * v));
}

const long double kLn10 = std::log(10.0L);
const long double kLn2 = std::log(2.0L);

INSTANTIATE_TEST_SUITE_P(
    Functions, FunctionValueTest,
    ::testing::Values(
        // Stirling for a fraction: close to Gamma(1.5) = sqrt(pi)/2.
        FunctionRow{"n!", 0.5L, std::sqrt(3.141592653589793238L) / 2, 0.01L},
        FunctionRow{"n!", 0.5L, Stirling(0.5L), 1e-17L}, FunctionRow{"n!", 7.5L, Stirling(7.5L), 1e-17L},
        // Area sine: -ln(2e10) - 1/(4e20) for -1e10, ln 2 + 3000 ln 10 for 1e3000, x for a tiny x.
        FunctionRow{"Hyp Inv sin", -1e10L, -(kLn2 + 10 * kLn10) - 0.25e-20L, 1e-17L},
        FunctionRow{"Hyp Inv sin", 1e3000L, kLn2 + 3000 * kLn10, 1e-17L},
        FunctionRow{"Hyp Inv sin", 1e-15L, 1e-15L, 1e-17L}, FunctionRow{"Hyp Inv tg", 1e-15L, 1e-15L, 1e-17L},
        FunctionRow{"Hyp Inv cos", 1e3000L, kLn2 + 3000 * kLn10, 1e-17L},
        FunctionRow{"Inv x^3", -27.0L, -3.0L, 1e-18L}, FunctionRow{"Inv log", 0.5L, std::sqrt(10.0L), 1e-17L},
        FunctionRow{"x^y 3 =", 2.0L, 8.0L, 0.0L}, FunctionRow{"x^y 6 4 =", 2.0L, std::ldexp(1.0L, 64), 0.0L}),
    zentrel_test::RowName{});

// Factorials against the log-gamma function of the C library.
class FactorialTest : public ::testing::TestWithParam<long double> {};

TEST_P(FactorialTest, FitsAndMatchesLogGamma) {
  const long double v = GetParam();
  CalculatorEngine engine(kComma);
  engine.SetValue(v);
  engine.Factorial();
  ASSERT_FALSE(engine.ErrorShown()) << engine.DisplayText();
  const long double logValue = std::log(engine.ResultValue());
  // Stirling's series as used is good to far better than 1e-6 above 1.
  EXPECT_NEAR(static_cast<double>(logValue), static_cast<double>(std::lgamma(v + 1)), 1e-9);
  const int exponent = static_cast<int>(std::floor(std::lgamma(v + 1) / kLn10));
  EXPECT_NE(engine.DisplayText().find("e+" + std::to_string(exponent)), std::string::npos)
      << engine.DisplayText();
}

// 1754! is the largest whole factorial that fits; a fraction near it must not overflow on v^v.
INSTANTIATE_TEST_SUITE_P(Large, FactorialTest, ::testing::Values(1754.0L, 1000.0L, 1600.5L, 1754.25L));

} // namespace
} // namespace zentrel::calculator
