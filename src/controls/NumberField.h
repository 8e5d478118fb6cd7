#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zentrel::controls {

// The source of one increment, as OnIncrement reports it.
enum TIncrementCode : int {
  icArrowKey = 0, // Up/Down arrow keys
  icPageKey = 1,  // Page Up/Page Down
  icWheel = 2,    // mouse wheel
  icButton = 3,   // the up-down button
  icIncrease = 4, // Increase called by the program
};

// The size of one step: the field's Increment or its PageSize.
enum TIncrementStep : int {
  isIncrement = 0,
  isPageSize = 1,
};

// What a field does with one typed character.
enum class TKeyVerdict {
  Accepted,
  Swallowed,         // rejected without a sound
  SwallowedWithBeep, // rejected, and the caller sounds the default beep
};

// What the text of a field may hold: an optional leading minus (signed fields only), digits and at
// most one decimal separator (fields that allow one). The separator is the locale's.
struct TTextRules {
  bool isSigned = false;
  bool allowSeparator = true;
  char16_t separator = u'.';
};

// The decimal separator a user may type or paste besides the locale's: "." where the locale writes
// "," (or any other mark), "," where it writes ".". Number pads and texts copied from elsewhere give
// a full stop whatever the locale says; dropping it would silently make 12.5 into 125.
char16_t OtherSeparator(char16_t separator);
// True when a typed or pasted character stands for the decimal separator `separator`.
bool IsSeparatorChar(char16_t separator, char16_t ch);
// The character a typed key puts into the text: the locale's separator for the other separator (in
// fields that take one), the key itself otherwise.
char16_t TypedChar(const TTextRules& rules, char16_t key);

// Texts are UTF-16 code units, as the window's line edit holds them; positions count code units.
bool TextHasMinus(const TTextRules& rules, std::u16string_view text);
bool TextHasSeparator(const TTextRules& rules, std::u16string_view text);
// True when the text holds at least one digit besides the minus and the separator.
bool TextHoldsValue(const TTextRules& rules, std::u16string_view text);
// Decides on one typed character that replaces the selection [selStart, selStart + selLength) (the
// caret when selLength is 0). Backspace (8) is always accepted.
bool TextAcceptsKey(const TTextRules& rules, std::u16string_view text, int selStart, int selLength,
                    char16_t key);
// Deletes every character that does not fit the rules. The first locale separator marks the
// decimals; a text without one takes a single other separator in its place, while several of those
// group digits and are deleted. A field without decimals drops the mark and the fraction behind
// it, up to the cursor when one is given (the end of a paste), else up to the end. When `cursor` is
// given it is moved left by the characters deleted before it.
std::u16string CleanText(const TTextRules& rules, std::u16string_view text, int* cursor = nullptr);

// Where a field's text lives when it is shown: the window's line edit. Without a host the field
// keeps its text itself.
class TTextHost {
public:
  virtual std::u16string HostText() const = 0;
  // Called only with a text that differs from the current one.
  virtual void SetHostText(std::u16string_view text) = 0;
  virtual void ClearUndo() = 0;

protected:
  ~TTextHost() = default;
};

// The value semantics shared by every number field: flags, the text and its rules, commits,
// increments and the notifications. The typed value, its limits, steps and rendering belong to the
// subclasses, reached through IsLimitPositive, IncreaseValue, ReadValue and RestoreValue.
class TNumberField {
public:
  // Fired when the stored value changes, except while the window is being built.
  std::function<void()> OnChangeValue;
  // Fired when Signed changes.
  std::function<void()> OnChangeType;
  // Fired before every increment with its source and its count.
  std::function<void(TIncrementCode code, int count)> OnIncrement;

  TNumberField(const TNumberField&) = delete;
  TNumberField& operator=(const TNumberField&) = delete;
  virtual ~TNumberField() = default;

  // Moves the text into the host (or back into the field when host is null).
  void AttachText(TTextHost* host);
  std::u16string Text() const;
  // Text that arrives otherwise than by typing (paste, program): cleaned by the rules first.
  void SetText(std::u16string_view text);

  bool AllowEmpty() const { return allowEmpty_; }
  void SetAllowEmpty(bool value);
  bool AllowIncrement() const { return allowIncrement_; }
  void SetAllowIncrement(bool value) { allowIncrement_ = value; }
  bool AutoFormat() const { return autoFormat_; }
  void SetAutoFormat(bool value) { autoFormat_ = value; }
  bool Limited() const { return limited_; }
  // Refused (stays false) unless the field is signed or its Min is not negative.
  void SetLimited(bool value);
  bool Signed() const { return signed_; }
  void SetSigned(bool value);
  bool Wrap() const { return wrap_; }
  void SetWrap(bool value) { wrap_ = value; }
  bool AllowSeparator() const { return allowSeparator_; }

  char16_t DecimalSeparator() const { return separator_; }
  // A new locale separator: a shown value is drawn again with it.
  void SetDecimalSeparator(char16_t separator);
  TTextRules Rules() const { return {signed_, allowSeparator_, separator_}; }

  // While the window sets the designed properties of its fields, value changes are not announced.
  bool Building() const { return building_; }
  void SetBuilding(bool value) { building_ = value; }

  bool ValueEnterComplete() const;
  bool Empty() const { return !ValueEnterComplete(); }

  void Increase(int count, TIncrementStep step = isIncrement);
  void Increment(TIncrementCode code, TIncrementStep step, int count);
  // Steps only when AllowIncrement; returns whether the key was consumed.
  bool IncrementByKey(TIncrementCode code, TIncrementStep step, int count);
  void CorrectIfRequired();
  // Empty text with AllowEmpty, the stored value again otherwise.
  void Clear();
  // Leaving the field: commits a text that holds a value, otherwise Clear.
  void DoExit();

  // One typed character against the current text. A rejection beeps unless the beep was disarmed;
  // a silent rejection arms it again.
  TKeyVerdict KeyPress(char16_t key, int selStart, int selLength);
  // Ctrl+C, Ctrl+V and Ctrl+X disarm the beep, so the control character of the same keystroke is
  // swallowed silently.
  void DisarmBeep() { beepArmed_ = false; }
  bool BeepArmed() const { return beepArmed_; }

  virtual bool IsLimitPositive() const = 0;
  virtual void IncreaseValue(TIncrementStep step, int count) = 0;
  // Parses the text (0 when it does not parse), corrects the number and shows it.
  virtual void ReadValue() = 0;
  virtual void RestoreValue() = 0;

protected:
  explicit TNumberField(bool allowSeparator) : allowSeparator_(allowSeparator) {}

  void ShowText(std::u16string_view text);
  // Announces a changed stored value unless the window is being built.
  void ValueChanged();

  virtual void DoChangeType();
  virtual void DoChangeValue();
  virtual void DoIncrement(TIncrementCode code, int count);

private:
  TTextHost* host_ = nullptr;
  std::u16string text_;
  char16_t separator_ = u'.';
  bool allowEmpty_ = false;
  bool allowIncrement_ = true;
  bool autoFormat_ = false;
  bool limited_ = false;
  bool signed_ = false;
  bool wrap_ = false;
  bool allowSeparator_ = true;
  bool beepArmed_ = true;
  bool building_ = false;
};

} // namespace zentrel::controls
