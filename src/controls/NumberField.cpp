#include "controls/NumberField.h"

#include <algorithm>

namespace zentrel::controls {

namespace {

constexpr char16_t kBackspace = 8;

bool IsDigit(char16_t ch) {
  return ch >= u'0' && ch <= u'9';
}

} // namespace

char16_t OtherSeparator(char16_t separator) {
  return separator == u'.' ? u',' : u'.';
}

bool IsSeparatorChar(char16_t separator, char16_t ch) {
  return ch == separator || ch == OtherSeparator(separator);
}

char16_t TypedChar(const TTextRules& rules, char16_t key) {
  return rules.allowSeparator && IsSeparatorChar(rules.separator, key) ? rules.separator : key;
}

bool TextHasMinus(const TTextRules& rules, std::u16string_view text) {
  return rules.isSigned && !text.empty() && text.front() == u'-';
}

bool TextHasSeparator(const TTextRules& rules, std::u16string_view text) {
  return rules.allowSeparator && text.find(rules.separator) != std::u16string_view::npos;
}

bool TextHoldsValue(const TTextRules& rules, std::u16string_view text) {
  const std::size_t marks = (TextHasMinus(rules, text) ? 1 : 0) + (TextHasSeparator(rules, text) ? 1 : 0);
  return marks < text.size();
}

bool TextAcceptsKey(const TTextRules& rules, std::u16string_view text, int selStart, int selLength,
                    char16_t key) {
  const auto size = static_cast<int>(text.size());
  const int start = std::clamp(selStart, 0, size);
  const int length = std::clamp(selLength, 0, size - start);
  // The text as it is once the typed character has replaced the selection.
  std::u16string rest(text.substr(0, static_cast<std::size_t>(start)));
  rest += text.substr(static_cast<std::size_t>(start + length));
  const bool hasMinus = TextHasMinus(rules, rest);
  key = TypedChar(rules, key);

  if (IsDigit(key)) {
    // A digit in front of the minus would make a text that reads as no number at all.
    return !(hasMinus && start == 0);
  }
  if (key == kBackspace) {
    return true;
  }
  if (key == u'-') {
    return rules.isSigned && !hasMinus && start == 0;
  }
  if (key == rules.separator) {
    return rules.allowSeparator && !TextHasSeparator(rules, rest) && (!hasMinus || start > 0);
  }
  return false;
}

std::u16string CleanText(const TTextRules& rules, std::u16string_view text, int* cursor) {
  const bool hasMinus = TextHasMinus(rules, text);
  std::u16string out;
  out.reserve(text.size());
  if (hasMinus) {
    out += u'-';
  }
  // The decimal mark is found the same way in every field. A field without decimals drops the
  // fraction, so a pasted 12.5 becomes 12 and never 125: the digits from the mark up to the cursor,
  // which stands at the end of a paste (without a cursor, up to the end of the text).
  std::size_t mark = text.find(rules.separator);
  if (mark == std::u16string_view::npos) {
    const char16_t other = OtherSeparator(rules.separator);
    const std::size_t first = text.find(other);
    if (first != std::u16string_view::npos && text.find(other, first + 1) == std::u16string_view::npos) {
      mark = first;
    }
  }
  std::size_t fractionEnd = mark;
  if (!rules.allowSeparator && mark != std::u16string_view::npos) {
    fractionEnd = cursor != nullptr && *cursor > static_cast<int>(mark)
                      ? std::min(static_cast<std::size_t>(*cursor), text.size())
                      : text.size();
  }
  int removedBeforeCursor = 0;
  for (std::size_t i = hasMinus ? 1 : 0; i < text.size(); ++i) {
    const char16_t ch = text[i];
    const bool fraction = !rules.allowSeparator && i > mark && i < fractionEnd;
    if (IsDigit(ch) && !fraction) {
      out += ch;
    } else if (i == mark && rules.allowSeparator) {
      out += rules.separator;
    } else if (cursor != nullptr && static_cast<int>(i) < *cursor) {
      ++removedBeforeCursor;
    }
  }
  if (cursor != nullptr) {
    *cursor = std::max(0, *cursor - removedBeforeCursor);
  }
  return out;
}

void TNumberField::AttachText(TTextHost* host) {
  const std::u16string text = Text();
  host_ = host;
  if (host_ != nullptr) {
    if (host_->HostText() != text) {
      host_->SetHostText(text);
    }
  } else {
    text_ = text;
  }
}

std::u16string TNumberField::Text() const {
  return host_ != nullptr ? host_->HostText() : text_;
}

void TNumberField::ShowText(std::u16string_view text) {
  if (host_ == nullptr) {
    text_ = text;
  } else if (host_->HostText() != text) {
    host_->SetHostText(text);
  }
}

void TNumberField::SetText(std::u16string_view text) {
  ShowText(CleanText(Rules(), text));
}

void TNumberField::SetAllowEmpty(bool value) {
  if (value == allowEmpty_) {
    return;
  }
  allowEmpty_ = value;
  if (!allowEmpty_ && !ValueEnterComplete()) {
    RestoreValue();
  }
}

void TNumberField::SetLimited(bool value) {
  const bool limited = value && (signed_ || IsLimitPositive());
  if (limited == limited_) {
    return;
  }
  limited_ = limited;
  CorrectIfRequired();
}

void TNumberField::SetSigned(bool value) {
  if (value == signed_) {
    return;
  }
  signed_ = value;
  if (!signed_) {
    limited_ = limited_ && IsLimitPositive();
    const std::u16string text = Text();
    if (!text.empty() && text.front() == u'-') {
      ReadValue();
    }
  }
  if (host_ != nullptr) {
    host_->ClearUndo();
  }
  DoChangeType();
}

void TNumberField::SetDecimalSeparator(char16_t separator) {
  if (separator == separator_) {
    return;
  }
  const bool shown = ValueEnterComplete();
  separator_ = separator;
  if (shown) {
    RestoreValue();
  }
}

bool TNumberField::ValueEnterComplete() const {
  return TextHoldsValue(Rules(), Text());
}

void TNumberField::Increase(int count, TIncrementStep step) {
  if (count != 0) {
    Increment(icIncrease, step, count);
  }
}

void TNumberField::Increment(TIncrementCode code, TIncrementStep step, int count) {
  DoIncrement(code, count);
  IncreaseValue(step, count);
}

bool TNumberField::IncrementByKey(TIncrementCode code, TIncrementStep step, int count) {
  if (!allowIncrement_) {
    return false;
  }
  Increment(code, step, count);
  return true;
}

void TNumberField::CorrectIfRequired() {
  if (limited_ && ValueEnterComplete()) {
    ReadValue();
  }
}

void TNumberField::Clear() {
  if (allowEmpty_) {
    ShowText(u"");
  } else {
    RestoreValue();
  }
}

void TNumberField::DoExit() {
  if (ValueEnterComplete()) {
    ReadValue();
  } else {
    Clear();
  }
}

TKeyVerdict TNumberField::KeyPress(char16_t key, int selStart, int selLength) {
  if (TextAcceptsKey(Rules(), Text(), selStart, selLength, key)) {
    return TKeyVerdict::Accepted;
  }
  if (beepArmed_) {
    return TKeyVerdict::SwallowedWithBeep;
  }
  beepArmed_ = true;
  return TKeyVerdict::Swallowed;
}

void TNumberField::ValueChanged() {
  if (!building_) {
    DoChangeValue();
  }
}

void TNumberField::DoChangeType() {
  if (OnChangeType) {
    OnChangeType();
  }
}

void TNumberField::DoChangeValue() {
  if (OnChangeValue) {
    OnChangeValue();
  }
}

void TNumberField::DoIncrement(TIncrementCode code, int count) {
  if (OnIncrement) {
    OnIncrement(code, count);
  }
}

} // namespace zentrel::controls
