/*
 * Tests TFloatField on its own, without a window: values are set and read directly, text is typed
 * with SetText or through an attached TTextHost, and DoExit commits the text. Recorder hooks the
 * field's three callbacks to log notifications in order. FakeHost counts text writes and undo
 * clears. Configure applies a Limits set in an order the limit setters accept. Parameterized
 * suites cover correction into limits by clamping or wrapping, display by pattern and separator,
 * parsing with ParseFloatText and committing text on exit. The remaining tests cover
 * notifications, signedness, the limit setters, increments, the host link and the beep state of
 * key presses.
 */
#include "controls/FloatField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace zentrel::controls {
namespace {

// Replaces each non-ASCII code unit with '?', so that test parameters print readably in failure
// output.
std::string Ascii(std::u16string_view text) {
  std::string out;
  for (char16_t ch : text) {
    out += ch < 0x80 ? static_cast<char>(ch) : '?';
  }
  return out;
}

// Records what a field announces, in order.
struct Recorder {
  std::vector<std::string> events;

  // Overwrites the field's callbacks, so a field reports only to the last recorder that watched
  // it.
  void Watch(TNumberField& field) {
    field.OnChangeValue = [this] { events.push_back("value"); };
    field.OnChangeType = [this] { events.push_back("type"); };
    field.OnIncrement = [this](TIncrementCode code, int count) {
      events.push_back("increment " + std::to_string(code) + " " + std::to_string(count));
    };
  }
  // Counts only events that match exactly, so "value" never matches an "increment …" entry.
  int Count(const std::string& what) const {
    int n = 0;
    for (const auto& e : events) {
      n += e == what ? 1 : 0;
    }
    return n;
  }
};

// A line edit stand-in: the text, and how often the undo buffer was cleared.
class FakeHost final : public TTextHost {
public:
  std::u16string text;
  int sets = 0;
  int undoClears = 0;

  // The field reads and writes the line edit only through these overrides, so tests can inspect
  // text, write counts and undo clears.
  std::u16string HostText() const override { return text; }
  void SetHostText(std::u16string_view t) override {
    text = t;
    ++sets;
  }
  void ClearUndo() override { ++undoClears; }
};

struct Limits {
  // Defaults match a new field (0..100, not limited, unsigned), so a row with {} configures
  // nothing new.
  bool limited = false;
  bool wrap = false;
  bool isSigned = false;
  double min = 0;
  double max = 100;
};

void Configure(TFloatField& f, const Limits& l) {
  // Signed is set first, because an unsigned field turns a negative Min into 0. When the new Min
  // lies above the current Max, Max goes first, since a setter ignores a limit that crosses the
  // other. Limited is set last, once the limits are in place.
  f.SetSigned(l.isSigned);
  if (l.min > f.Max()) {
    f.SetMax(l.max);
    f.SetMin(l.min);
  } else {
    f.SetMin(l.min);
    f.SetMax(l.max);
  }
  f.SetWrap(l.wrap);
  f.SetLimited(l.limited);
}

TEST(FloatField, StartsWithTheDesignedDefaults) {
  // A new field holds 0 within 0..100, steps by 1 and pages by 5. Its text already shows the value
  // through the default pattern.
  TFloatField f;
  EXPECT_EQ(f.Value(), 0.0);
  EXPECT_EQ(f.Min(), 0.0);
  EXPECT_EQ(f.Max(), 100.0);
  EXPECT_EQ(f.Increment(), 1.0);
  EXPECT_EQ(f.PageSize(), 5.0);
  EXPECT_EQ(f.FloatFormat(), "###0.0####");
  EXPECT_EQ(f.Text(), u"0.0");
  EXPECT_FALSE(f.Limited() || f.Signed() || f.Wrap() || f.AllowEmpty() || f.AutoFormat());
  EXPECT_TRUE(f.AllowIncrement() && f.AllowSeparator() && f.BeepArmed());
}

struct CorrectRow {
  Limits limits;
  double v;
  double corrected;
};

void PrintTo(const CorrectRow& row, std::ostream* os) {
  *os << row.v << " in " << row.limits.min << ".." << row.limits.max;
}

class FloatCorrection : public ::testing::TestWithParam<CorrectRow> {};

TEST_P(FloatCorrection, GivesTheCorrectedValue) {
  const CorrectRow& row = GetParam();
  TFloatField f;
  Configure(f, row.limits);
  // The same correction must come both from the query and from SetValue.
  EXPECT_DOUBLE_EQ(f.GetCorrectedValue(row.v), row.corrected) << row.v;
  // The setter of the value applies the same correction.
  f.SetValue(row.v);
  EXPECT_DOUBLE_EQ(f.Value(), row.corrected) << row.v;
}

// Clamping: 5 becomes 1 and 0 becomes 0.01 in 0.01..1. Wrapping in 0..360: -10 becomes 350, 1090
// becomes 1090 − 3 × 360 = 10, and -360 becomes 360, not 0. With Min equal to Max every value
// becomes 2. Unlimited, 2450 stays, and -3 becomes 0 only because the field is unsigned.
INSTANTIATE_TEST_SUITE_P(Rules, FloatCorrection,
                         ::testing::Values(CorrectRow{{true, false, false, 0.01, 1}, 5, 1},       //
                                           CorrectRow{{true, false, false, 0.01, 1}, 0, 0.01},    //
                                           CorrectRow{{true, false, false, 0.01, 1}, 0.5, 0.5},   //
                                           CorrectRow{{true, true, true, 0, 360}, -10, 350},      //
                                           CorrectRow{{true, true, true, 0, 360}, 370, 10},       //
                                           CorrectRow{{true, true, true, 0, 360}, 361, 1},        //
                                           CorrectRow{{true, true, true, 0, 360}, -360, 360},     //
                                           CorrectRow{{true, true, true, 0, 360}, 1090, 10},      //
                                           CorrectRow{{true, true, true, 0, 10}, -1, 9},          //
                                           CorrectRow{{true, true, true, -5, 5}, 7, -3},          //
                                           CorrectRow{{true, true, true, 2, 2}, 7, 2},            //
                                           CorrectRow{{true, true, true, 2, 2}, -7, 2},           //
                                           CorrectRow{{false, false, false, 0, 100}, 2450, 2450}, //
                                           CorrectRow{{false, false, false, 0, 100}, -3, 0},      //
                                           CorrectRow{{false, false, true, 0, 100}, -300, -300},  //
                                           CorrectRow{{true, false, true, -10, 10}, -20, -10}));

struct ShowRow {
  const char* pattern;
  double value;
  char16_t separator;
  std::u16string_view text;
};

void PrintTo(const ShowRow& row, std::ostream* os) {
  *os << row.value << " by " << row.pattern;
}

class FloatDisplay : public ::testing::TestWithParam<ShowRow> {};

TEST_P(FloatDisplay, RendersWithPatternAndSeparator) {
  const ShowRow& row = GetParam();
  TFloatField f;
  // Signed, so that the negative rows keep their minus sign.
  f.SetSigned(true);
  f.SetDecimalSeparator(row.separator);
  f.SetFloatFormat(row.pattern);
  f.SetValue(row.value);
  EXPECT_EQ(f.Text(), row.text);
  // The stored value keeps its precision; only the text is rounded.
  EXPECT_EQ(f.Value(), row.value);
}

// "0.125" to two places gives "0.13". "#,##0.00;-x" drops the grouping and the section after ';',
// giving "1234,50". A tiny negative value rounds to "0.0" with no minus sign.
INSTANTIATE_TEST_SUITE_P(
    Examples, FloatDisplay,
    ::testing::Values(ShowRow{"#####0.0#####", 0.25, u'.', u"0.25"},
                      ShowRow{"#####0.0#####", 7, u'.', u"7.0"},
                      ShowRow{"#####0.0#####", 1.0 / 3.0, u'.', u"0.333333"},
                      ShowRow{"###0.0###", 90, u'.', u"90.0"}, ShowRow{"####0.0#", 180, u'.', u"180.0"},
                      ShowRow{"####0.0#", 0.125, u'.', u"0.13"}, ShowRow{"####0.0#", 0.125, u',', u"0,13"},
                      ShowRow{"#,##0.00;-x", 1234.5, u',', u"1234,50"},
                      ShowRow{"###0.0####", -0.000004, u'.', u"0.0"},
                      ShowRow{"###0.0####", -2.5, u'\u066B', u"-2\u066B5"}, ShowRow{"#x#", 2.7, u'.', u"3"}));

struct ParseRow {
  std::u16string_view text;
  char16_t separator;
  double value; // NAN: does not parse
};

void PrintTo(const ParseRow& row, std::ostream* os) {
  *os << '"' << Ascii(row.text) << '"';
}

class FloatTextReading : public ::testing::TestWithParam<ParseRow> {};

TEST_P(FloatTextReading, ReadsOrGivesNothing) {
  const ParseRow& row = GetParam();
  // ParseFloatText takes the separator as a parameter, so "1.5" fails when ',' is expected.
  const auto v = ParseFloatText(row.text, row.separator);
  if (std::isnan(row.value)) {
    EXPECT_FALSE(v.has_value()) << *v;
  } else {
    ASSERT_TRUE(v.has_value());
    EXPECT_DOUBLE_EQ(*v, row.value);
  }
}

// Accepted: a leading minus, no digits before or after the separator, and leading zeros. Refused:
// empty text, a lone sign or separator, two separators, a trailing minus, an exponent, words and
// surrounding spaces.
INSTANTIATE_TEST_SUITE_P(Rules, FloatTextReading,
                         ::testing::Values(ParseRow{u"12.5", u'.', 12.5},   //
                                           ParseRow{u"-12.5", u'.', -12.5}, //
                                           ParseRow{u"5.", u'.', 5},        //
                                           ParseRow{u".5", u'.', 0.5},      //
                                           ParseRow{u"-.5", u'.', -0.5},    //
                                           ParseRow{u"007", u'.', 7},       //
                                           ParseRow{u"1,5", u',', 1.5},     //
                                           ParseRow{u"1.5", u',', NAN},     //
                                           ParseRow{u"", u'.', NAN},        //
                                           ParseRow{u"-", u'.', NAN},       //
                                           ParseRow{u".", u'.', NAN},       //
                                           ParseRow{u"1.2.3", u'.', NAN},   //
                                           ParseRow{u"5-", u'.', NAN},      //
                                           ParseRow{u"1e5", u'.', NAN},     //
                                           ParseRow{u"inf", u'.', NAN},     //
                                           ParseRow{u" 5", u'.', NAN}));

TEST(FloatField, NumberBeyondDoubleRangeReadsAsZero) {
  TFloatField f;
  f.SetValue(3);
  // A 1 followed by 400 zeros cannot be held in a double, so the commit reads 0 rather than
  // keeping the previous 3.
  f.SetText(u"1" + std::u16string(400, u'0'));
  f.DoExit();
  EXPECT_EQ(f.Value(), 0.0);
  EXPECT_EQ(f.Text(), u"0.0");
}

// Text as the user leaves it, and what the field holds and announces afterwards.
struct ExitRow {
  const char* what;
  Limits limits;
  bool allowEmpty;
  double before;
  std::u16string_view typed;
  std::u16string_view shown;
  double after;
  int changes;
};

void PrintTo(const ExitRow& row, std::ostream* os) {
  *os << row.what;
}

class LeavingField : public ::testing::TestWithParam<ExitRow> {};

TEST_P(LeavingField, CommitsTheText) {
  const ExitRow& row = GetParam();
  TFloatField f;
  Configure(f, row.limits);
  f.SetAllowEmpty(row.allowEmpty);
  // The value is set before Watch, so only the notifications caused by the commit are counted.
  f.SetValue(row.before);
  Recorder rec;
  rec.Watch(f);
  f.SetText(row.typed);
  EXPECT_EQ(f.Value(), row.before) << row.what << ": typing alone keeps the value";
  f.DoExit();
  EXPECT_EQ(f.Text(), row.shown) << row.what;
  EXPECT_DOUBLE_EQ(f.Value(), row.after) << row.what;
  EXPECT_EQ(rec.Count("value"), row.changes) << row.what;
}

// A commit that leaves the stored value unchanged announces nothing but still redraws the text
// ("2.50" shows as "2.5"). A lone minus, a lone separator or empty text restores the previous
// text, unless empty text is allowed. Pasted text keeps its digits and its first separator only
// ("12a.3.4" gives 12.34). The display rounds to the pattern's five decimals, but the value keeps
// full precision.
INSTANTIATE_TEST_SUITE_P(
    Edges, LeavingField,
    ::testing::Values(
        ExitRow{"zero below Min", {true, false, false, 0.01, 100}, false, 5, u"0", u"0.01", 0.01, 1},
        ExitRow{"zero below Min, value already Min",
                {true, false, false, 0.01, 100},
                false,
                0.01,
                u"0",
                u"0.01",
                0.01,
                0},
        ExitRow{"same value again", {}, false, 2.5, u"2.50", u"2.5", 2.5, 0},
        ExitRow{"new value", {}, false, 2.5, u"7", u"7.0", 7, 1},
        ExitRow{"lone minus", {false, false, true, 0, 100}, false, 4, u"-", u"4.0", 4, 0},
        ExitRow{"lone separator", {}, false, 4, u".", u"4.0", 4, 0},
        ExitRow{"empty", {}, false, 4, u"", u"4.0", 4, 0},
        ExitRow{"empty allowed", {}, true, 4, u"", u"", 4, 0},
        ExitRow{"lone minus, empty allowed", {false, false, true, 0, 100}, true, 4, u"-", u"", 4, 0},
        ExitRow{"pasted mixture", {}, false, 0, u"12a.3.4", u"12.34", 12.34, 1},
        ExitRow{"rounded by the pattern", {}, false, 0, u"0.123456789", u"0.12346", 0.123456789, 1},
        ExitRow{"above Max wraps", {true, true, false, 0, 360}, false, 0, u"370", u"10.0", 10, 1}));

TEST(FloatField, NotificationsFollowTheStoredValue) {
  TFloatField f;
  Recorder rec;
  rec.Watch(f);
  // 0 is the initial value, so nothing changes and nothing is announced.
  f.SetValue(0); // same value
  EXPECT_EQ(rec.Count("value"), 0);
  f.SetValue(3);
  EXPECT_EQ(rec.Count("value"), 1);
  // After RestoreValue the stored value is still 3, so setting 3 again is silent.
  f.RestoreValue();
  f.SetValue(3);
  EXPECT_EQ(rec.Count("value"), 1);

  // While the window is built nothing is announced, but the value is stored.
  f.SetBuilding(true);
  f.SetValue(4);
  f.SetLimitedValue(0.5, 0, 1);
  EXPECT_EQ(rec.Count("value"), 1);
  EXPECT_EQ(f.Value(), 0.5);
  f.SetBuilding(false);
  f.SetValue(0.75);
  EXPECT_EQ(rec.Count("value"), 2);
}

TEST(FloatField, NegativeValueForUnsignedField) {
  TFloatField plain;
  // An unsigned field without AutoFormat clamps a negative value to 0 and stays unsigned.
  plain.SetValue(-5);
  EXPECT_EQ(plain.Value(), 0.0);
  EXPECT_FALSE(plain.Signed());

  TFloatField autoFormat;
  autoFormat.SetAutoFormat(true);
  Recorder rec;
  rec.Watch(autoFormat);
  autoFormat.SetValue(-5);
  EXPECT_TRUE(autoFormat.Signed());
  EXPECT_EQ(autoFormat.Value(), -5.0);
  EXPECT_EQ(autoFormat.Text(), u"-5.0");
  // AutoFormat makes the field signed to keep -5, and announces the change of type before the
  // change of value.
  EXPECT_EQ(rec.events, (std::vector<std::string>{"type", "value"}));

  // A limited field with Min 0 becomes signed but its limits keep the value at 0.
  TFloatField limited;
  limited.SetAutoFormat(true);
  limited.SetLimited(true);
  limited.SetValue(-5);
  EXPECT_TRUE(limited.Signed());
  EXPECT_EQ(limited.Value(), 0.0);
}

TEST(FloatField, LimitSettersIgnoreCrossedLimits) {
  TFloatField f;
  f.SetLimited(true);
  // The value is set while limited, so the crossed limits below must leave it at 50.
  f.SetValue(50);
  f.SetMin(150); // above Max
  f.SetMax(-1);  // below Min (and unsigned)
  EXPECT_EQ(f.Min(), 0.0);
  EXPECT_EQ(f.Max(), 100.0);
  EXPECT_EQ(f.Value(), 50.0);

  // A limit that cuts the value corrects it at once.
  Recorder rec;
  rec.Watch(f);
  f.SetMax(20);
  EXPECT_EQ(f.Value(), 20.0);
  EXPECT_EQ(f.Text(), u"20.0");
  // 30 lies above the current Max of 20, so it is ignored.
  f.SetMin(30);
  EXPECT_EQ(f.Min(), 0.0);
  f.SetMin(-3); // unsigned without AutoFormat: becomes 0, equal to Min, ignored
  EXPECT_EQ(f.Min(), 0.0);
  // 10 lies below the value of 20, so the value is kept.
  f.SetMin(10);
  EXPECT_EQ(f.Min(), 10.0);
  EXPECT_EQ(rec.Count("value"), 1);

  // Without Limited the value is not touched by the limits.
  TFloatField free;
  free.SetValue(90);
  // Without Limited, 90 survives a Max of 50.
  free.SetMax(50);
  EXPECT_EQ(free.Value(), 90.0);
}

TEST(FloatField, LimitedValueOnlyWithinItsOwnLimits) {
  TFloatField f;
  f.SetValue(7);
  // 2 lies outside 0..1, so the whole call is ignored, limits included.
  f.SetLimitedValue(2, 0, 1);
  EXPECT_EQ(f.Value(), 7.0);
  EXPECT_EQ(f.Max(), 100.0);

  // Within its limits the call sets the value, Min and Max, but does not turn Limited on.
  f.SetLimitedValue(0.5, 0, 1);
  EXPECT_EQ(f.Value(), 0.5);
  EXPECT_EQ(f.Min(), 0.0);
  EXPECT_EQ(f.Max(), 1.0);
  EXPECT_FALSE(f.Limited());

  // No correction: a wrapping limited field takes the value as given.
  TFloatField w;
  w.SetLimited(true);
  w.SetWrap(true);
  w.SetLimitedValue(200, 0, 360);
  EXPECT_EQ(w.Value(), 200.0);
}

TEST(FloatField, PatternIsStrippedAndRedrawsTheValue) {
  TFloatField f;
  f.SetValue(2);
  // Grouping and the section after ';' are stripped. The stored pattern is "###0.00" and the
  // current value is redrawn with it.
  f.SetFloatFormat("#,##0.00;-x");
  EXPECT_EQ(f.FloatFormat(), "###0.00");
  EXPECT_EQ(f.Text(), u"2.00");

  // An empty text stays empty.
  f.SetAllowEmpty(true);
  f.Clear();
  f.SetFloatFormat("0.000");
  // A new pattern does not fill a cleared field with its value.
  EXPECT_EQ(f.Text(), u"");
}

TEST(FloatField, PageUpStopsAtMax) {
  TFloatField f;
  f.SetPageSize(0.25);
  f.SetMax(1);
  f.SetLimited(true);
  f.SetValue(0.5);
  Recorder rec;
  rec.Watch(f);
  std::vector<double> values;
  for (int i = 0; i < 3; ++i) {
    // With a page size of 0.25 and Max 1: 0.5 goes to 0.75, then 1.0, then stays at 1.0.
    f.IncrementByKey(icPageKey, isPageSize, 1);
    values.push_back(f.Value());
  }
  EXPECT_EQ(values, (std::vector<double>{0.75, 1.0, 1.0}));
  // Every key press announces its increment, but a value event follows only when the value
  // changed, so the third press has none.
  EXPECT_EQ(rec.events,
            (std::vector<std::string>{"increment 1 1", "value", "increment 1 1", "value", "increment 1 1"}));
}

TEST(FloatField, IncrementsWorkOnTheStoredValue) {
  TFloatField f;
  f.SetValue(10);
  f.SetText(u"7");
  // The step starts from the stored 10, not the typed 7, and the typed text is replaced.
  f.Increment(icArrowKey, isIncrement, 1);
  EXPECT_EQ(f.Value(), 11.0);
  EXPECT_EQ(f.Text(), u"11.0");

  // Wrapping from Max: 360 + 1 comes round to 1.
  f.SetMax(360);
  f.SetLimited(true);
  f.SetWrap(true);
  f.SetValue(360);
  f.Increment(icArrowKey, isIncrement, 1);
  EXPECT_EQ(f.Value(), 1.0);

  // AllowIncrement stops the keys and the wheel, not the program nor the button.
  f.SetAllowIncrement(false);
  // IncrementByKey returns false and leaves the value alone when keys are disabled.
  EXPECT_FALSE(f.IncrementByKey(icArrowKey, isIncrement, 1));
  EXPECT_EQ(f.Value(), 1.0);
  // A button step still works: 1 − 1 = 0.
  f.Increment(icButton, isIncrement, -1);
  EXPECT_EQ(f.Value(), 0.0);
  // Two pages down from 0 with the default page size of 5: -10 wraps to 350 in 0..360.
  f.Increase(-2, isPageSize);
  EXPECT_EQ(f.Value(), 350.0);

  Recorder rec;
  rec.Watch(f);
  // A zero step announces nothing, not even an increment.
  f.Increase(0);
  EXPECT_TRUE(rec.events.empty());
}

TEST(FloatField, SwitchingSignedOffReadsANegativeText) {
  TFloatField f;
  FakeHost host;
  f.AttachText(&host);
  Recorder rec;
  rec.Watch(f);
  f.SetSigned(true);
  f.SetMin(-10);
  f.SetLimited(true);
  // Setting the value writes "-5.0" to the host and clears its undo buffer once.
  f.SetValue(-5);
  EXPECT_EQ(host.text, u"-5.0");
  EXPECT_EQ(host.undoClears, 1);
  rec.events.clear();

  // With a negative Min the field cannot stay limited. -5 becomes 0 and the value event comes
  // before the type event.
  f.SetSigned(false);
  EXPECT_FALSE(f.Limited()); // Min is negative
  EXPECT_EQ(f.Value(), 0.0);
  EXPECT_EQ(host.text, u"0.0");
  EXPECT_EQ(host.undoClears, 2);
  EXPECT_EQ(rec.events, (std::vector<std::string>{"value", "type"}));

  // Limited can only come back for a field whose Min is not negative.
  f.SetLimited(true);
  EXPECT_FALSE(f.Limited());
  // Setting the same signedness again announces nothing.
  f.SetSigned(false); // no change, no event
  EXPECT_EQ(rec.Count("type"), 1);
}

TEST(FloatField, TextMovesIntoAndOutOfTheHost) {
  TFloatField f;
  f.SetValue(1.5);
  FakeHost host;
  // Attaching pushes the current text into the host at once.
  f.AttachText(&host);
  EXPECT_EQ(host.text, u"1.5");
  // Showing the same text again does not set it again.
  const int sets = host.sets;
  f.RestoreValue();
  EXPECT_EQ(host.sets, sets);
  // Text typed into the host is read back on exit.
  host.text = u"8";
  f.DoExit();
  EXPECT_EQ(f.Value(), 8.0);
  // After detaching, the field keeps the committed value's text.
  f.AttachText(nullptr);
  EXPECT_EQ(f.Text(), u"8.0");
}

TEST(FloatField, LocaleSeparatorChangeRedrawsTheValue) {
  TFloatField f;
  f.SetValue(0.5);
  // A new separator redraws the current value at once, and later input is read with it.
  f.SetDecimalSeparator(u',');
  EXPECT_EQ(f.Text(), u"0,5");
  f.SetText(u"2,25");
  f.DoExit();
  EXPECT_EQ(f.Value(), 2.25);
}

TEST(NumberField, FirstRejectionAfterDisarmingIsSilent) {
  TFloatField f;
  // While the beep is armed, each rejected key is swallowed with a beep.
  EXPECT_EQ(f.KeyPress(u'x', 0, 0), TKeyVerdict::SwallowedWithBeep);
  EXPECT_EQ(f.KeyPress(u'x', 0, 0), TKeyVerdict::SwallowedWithBeep);
  f.DisarmBeep();
  // Disarmed, a key that is accepted does not arm the beep again.
  EXPECT_EQ(f.KeyPress(u'5', 0, 0), TKeyVerdict::Accepted);
  EXPECT_FALSE(f.BeepArmed()); // an accepted key leaves it disarmed
  // This control code is swallowed without a beep and arms the beep again, so the next rejected
  // key beeps.
  EXPECT_EQ(f.KeyPress(0x16, 0, 0), TKeyVerdict::Swallowed);
  EXPECT_TRUE(f.BeepArmed());
  EXPECT_EQ(f.KeyPress(u'x', 0, 0), TKeyVerdict::SwallowedWithBeep);
}

TEST(NumberField, AllowEmptySwitchedOffShowsTheValue) {
  TFloatField f;
  f.SetValue(3);
  f.SetAllowEmpty(true);
  f.Clear();
  EXPECT_EQ(f.Text(), u"");
  EXPECT_TRUE(f.Empty());
  // Switching AllowEmpty off fills the empty text with the stored value, which Clear left at 3.
  f.SetAllowEmpty(false);
  EXPECT_EQ(f.Text(), u"3.0");
}

} // namespace
} // namespace zentrel::controls
