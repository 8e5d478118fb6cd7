#include "calculator/CalculatorEngine.h"

#include "calculator/CalcMath.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace zentrel::calculator {

namespace {

// A typed number's decimal exponent must stay below this in magnitude.
constexpr int kExponentLimit = kMaxDecimalExponent + 1;

constexpr int kMaxBracketsDrawn = 5;

} // namespace

CalculatorEngine::CalculatorEngine(CalcSeparators separators) : separators_(std::move(separators)) {
  displayText_ = FormatCurrentValue();
}

// --- Small operations ---------------------------------------------------------------------------

int CalculatorEngine::MaxDigits() const {
  if (engineerView_) {
    return 16;
  }
  return separateThousands_ ? 12 : 14;
}

bool CalculatorEngine::EntryFull() const {
  return (decimalEntered_ ? 1 : 0) + intDigits_ + fracDigits_ >= MaxDigits();
}

long double CalculatorEngine::CurrentValue() const {
  switch (currentRegister_) {
  case crgFirst:
    return firstOperand_;
  case crgSecond:
    return secondOperand_;
  case crgResult:
    break;
  }
  return resultValue_;
}

void CalculatorEngine::SetOperand(long double v) {
  if (currentRegister_ == crgFirst) {
    firstOperand_ = v;
  } else if (currentRegister_ == crgSecond) {
    secondOperand_ = v;
  }
}

void CalculatorEngine::ApplyExponent() {
  if (exponentEntry_) {
    if (currentRegister_ == crgFirst) {
      firstOperand_ = ScaleByPowerOfTen(firstOperand_, exponent_);
    } else if (currentRegister_ == crgSecond) {
      secondOperand_ = ScaleByPowerOfTen(secondOperand_, exponent_);
    }
  }
  exponentEntry_ = false;
  exponent_ = 0;
}

long double CalculatorEngine::OperandValue() {
  ApplyExponent();
  return CurrentValue();
}

void CalculatorEngine::BeginEntry() {
  if (InEntry()) {
    return;
  }
  switch (currentRegister_) {
  case crgFirst:
    currentRegister_ = crgSecond;
    secondOperand_ = 0.0L;
    break;
  case crgSecond:
    secondOperand_ = 0.0L;
    break;
  case crgResult:
    currentRegister_ = crgFirst;
    firstOperand_ = 0.0L;
    break;
  }
  intDigits_ = 0;
}

void CalculatorEngine::ResetEntry() {
  exponentEntry_ = false;
  decimalEntered_ = false;
  intDigits_ = -1;
  fracDigits_ = 0;
  exponent_ = 0;
}

void CalculatorEngine::Beep() {
  if (observer_ != nullptr) {
    observer_->Beep();
  }
}

void CalculatorEngine::SetSwitch(CalcSwitch which, bool on) {
  bool* flag = nullptr;
  switch (which) {
  case CalcSwitch::Inv:
    flag = &inv_;
    break;
  case CalcSwitch::Hyp:
    flag = &hyp_;
    break;
  case CalcSwitch::Radians:
  case CalcSwitch::Degrees: {
    // One of the two angle units is always on.
    const bool degrees = (which == CalcSwitch::Degrees) == on;
    if (degrees != degrees_) {
      degrees_ = degrees;
      if (observer_ != nullptr) {
        observer_->SwitchChanged(CalcSwitch::Radians, !degrees);
        observer_->SwitchChanged(CalcSwitch::Degrees, degrees);
      }
    }
    return;
  }
  }
  if (*flag != on) {
    *flag = on;
    if (observer_ != nullptr) {
      observer_->SwitchChanged(which, on);
    }
  }
}

void CalculatorEngine::Inv() {
  SetSwitch(CalcSwitch::Inv, !inv_);
}
void CalculatorEngine::Hyp() {
  SetSwitch(CalcSwitch::Hyp, !hyp_);
}
void CalculatorEngine::Radians() {
  SetSwitch(CalcSwitch::Radians, true);
}
void CalculatorEngine::Degrees() {
  SetSwitch(CalcSwitch::Degrees, true);
}

long double CalculatorEngine::ToRadians(long double v) const {
  return degrees_ ? v * kDegreesToRadians : v;
}
long double CalculatorEngine::FromRadians(long double v) const {
  return degrees_ ? v * kRadiansToDegrees : v;
}

// --- Display ------------------------------------------------------------------------------------

std::string CalculatorEngine::FormatCurrentValue() const {
  const int maxDigits = MaxDigits();
  const long double value = CurrentValue();
  std::string pattern = separateThousands_ ? "," : "";
  if (InEntry()) {
    // The typed digits exactly as typed, leading zeros included.
    pattern.append(static_cast<std::size_t>(intDigits_ > 1 ? intDigits_ : 1), '0');
    pattern += '.';
    pattern.append(static_cast<std::size_t>(fracDigits_), '0');
    std::string text = FormatWithSeparator(pattern, value, separators_);
    if (exponentEntry_) {
      text += 'e';
      if (exponent_ >= 0) {
        text += '+';
      }
      text += std::to_string(exponent_);
    }
    return text;
  }
  if (value == 0.0L) {
    pattern += "0.";
  } else {
    const int e = DecimalExponent(value);
    if (1 - maxDigits < e && e < maxDigits) {
      const int intDigits = e >= 0 ? e + 1 : 1;
      pattern.append(static_cast<std::size_t>(intDigits), '0');
      pattern += '.';
      pattern.append(static_cast<std::size_t>(maxDigits - intDigits), '#');
    } else {
      pattern += "0.";
      pattern.append(static_cast<std::size_t>(maxDigits - 1), '#');
      pattern += "e+0";
    }
  }
  return FormatWithSeparator(pattern, value, separators_);
}

void CalculatorEngine::UpdateDisplay() {
  // A redisplay (a view or separator change) keeps an error message until "CE" or "C".
  if (errorShown_) {
    return;
  }
  displayText_ = FormatCurrentValue();
  if (observer_ != nullptr) {
    observer_->DisplayChanged(displayText_, false);
  }
}

void CalculatorEngine::ShowError(std::string_view message) {
  displayText_ = text::Tr("Calculator", message);
  errorShown_ = true;
  if (observer_ != nullptr) {
    observer_->DisplayChanged(displayText_, true);
  }
}

void CalculatorEngine::ClearError() {
  errorShown_ = false;
  UpdateDisplay();
}

void CalculatorEngine::UpdateBracketInfo() {
  const std::size_t depth = bracketStack_.size();
  std::string text;
  if (depth > kMaxBracketsDrawn) {
    text = "( x " + std::to_string(depth);
  } else if (depth > 0) {
    text = "(";
    for (std::size_t i = 1; i < depth; ++i) {
      text += " (";
    }
  }
  bracketInfoText_ = std::move(text);
  if (observer_ != nullptr) {
    observer_->BracketInfoChanged(bracketInfoText_);
  }
}

void CalculatorEngine::SetEngineerView(bool on) {
  if (engineerView_ != on) {
    engineerView_ = on;
    UpdateDisplay();
  }
}

void CalculatorEngine::SetViewSwitchEnabled(bool on) {
  viewSwitchEnabled_ = on;
}

void CalculatorEngine::SetSeparateThousands(bool on) {
  if (separateThousands_ != on) {
    separateThousands_ = on;
    UpdateDisplay();
  }
}

void CalculatorEngine::SetSeparators(CalcSeparators separators) {
  if (!(separators_ == separators)) {
    separators_ = std::move(separators);
    UpdateDisplay();
  }
}

// --- Number entry -------------------------------------------------------------------------------

void CalculatorEngine::Digit(int digit) {
  if (errorShown_ || digit < 0 || digit > 9) {
    Beep();
    return;
  }
  BeginEntry();
  if (exponentEntry_) {
    const int next = exponent_ >= 0 ? exponent_ * 10 + digit : exponent_ * 10 - digit;
    if (std::abs(next + DecimalExponent(CurrentValue())) >= kExponentLimit) {
      Beep();
      return;
    }
    exponent_ = next;
  } else {
    if (intDigits_ + fracDigits_ >= MaxDigits()) {
      Beep();
      return;
    }
    long double c = OperandValue();
    if (decimalEntered_) {
      ++fracDigits_;
      const long double weight = digit * IntPower(0.1L, fracDigits_);
      c = c >= 0.0L ? c + weight : c - weight;
    } else {
      ++intDigits_;
      c = c * 10.0L >= 0.0L ? c * 10.0L + digit : c * 10.0L - digit;
    }
    SetOperand(c);
  }
  UpdateDisplay();
}

void CalculatorEngine::DecimalSeparator() {
  if (errorShown_ || decimalEntered_ || exponentEntry_ || EntryFull()) {
    Beep();
    return;
  }
  BeginEntry();
  decimalEntered_ = true;
  if (intDigits_ == 0) {
    intDigits_ = 1; // the leading "0" is implied
  }
  UpdateDisplay();
}

void CalculatorEngine::Sign() {
  if (errorShown_) {
    Beep();
    return;
  }
  if (InEntry()) {
    if (exponentEntry_) {
      // The typed exponent keeps the finished number in range with either sign.
      if (std::abs(-exponent_ + DecimalExponent(CurrentValue())) >= kExponentLimit) {
        Beep();
        return;
      }
      exponent_ = -exponent_;
    } else {
      SetOperand(-CurrentValue());
    }
  } else if (currentRegister_ == crgResult) {
    SetFunctionResult(-OperandValue());
  } else {
    BeginEntry(); // a new operand starting at 0
  }
  UpdateDisplay();
}

void CalculatorEngine::Backspace() {
  if (errorShown_ || !InEntry()) {
    Beep();
    return;
  }
  if (exponentEntry_) {
    if (exponent_ != 0) {
      exponent_ /= 10;
    } else {
      exponentEntry_ = false;
    }
  } else {
    long double a = CurrentValue();
    if (decimalEntered_ && fracDigits_ > 0) {
      // The typed value is the typed decimals up to a tiny binary error, which may lie on either
      // side: truncating a * 10^(FracDigits - 1) directly can lose a digit (0.1330 gave 0.132).
      // So recover the typed digits as a whole number first and drop the last one exactly.
      const long double typed = std::nearbyint(a * IntPower(10.0L, fracDigits_));
      --fracDigits_;
      a = (typed - std::fmod(typed, 10.0L)) / 10.0L / IntPower(10.0L, fracDigits_);
    } else if (decimalEntered_) {
      decimalEntered_ = false;
    } else if (intDigits_ > 0) {
      --intDigits_;
      a = std::trunc(a * 0.1L);
    } else {
      Beep();
      return;
    }
    SetOperand(a);
  }
  UpdateDisplay();
}

void CalculatorEngine::Exp() {
  if (errorShown_ || exponentEntry_ || !InEntry() || CurrentValue() == 0.0L) {
    Beep();
    return;
  }
  exponentEntry_ = true;
  UpdateDisplay();
}

// --- Operations ---------------------------------------------------------------------------------

bool CalculatorEngine::Compute() {
  const long double x = firstOperand_;
  const long double y = secondOperand_;
  long double r = x;
  std::string_view error;
  switch (pendingOperation_) {
  case coNone:
    break;
  case coDivide:
    if (y == 0.0L) {
      error = kDivisionByZeroText;
    } else {
      r = x / y;
    }
    break;
  case coMultiply:
    r = x * y;
    break;
  case coSubtract:
    r = x - y;
    break;
  case coAdd:
    r = x + y;
    break;
  case coDiv:
    if (y == 0.0L) {
      error = kDivisionByZeroText;
    } else {
      r = std::floor(x / y);
    }
    break;
  case coMod:
    if (y == 0.0L) {
      error = kDivisionByZeroText;
    } else {
      r = std::fmod(x, y);
    }
    break;
  case coPower:
    if (x < 0.0L && !IsWholeInt32(y)) {
      error = kInvalidArgumentText;
    } else if (x == 0.0L && y < 0.0L) {
      error = kDivisionByZeroText; // 0^-n is 1/0^n
    } else {
      r = Power(x, y);
    }
    break;
  }
  if (error.empty() && !std::isfinite(r)) {
    error = kTooLargeText;
  }
  if (!error.empty()) {
    ShowError(error);
    return false;
  }
  resultValue_ = r;
  currentRegister_ = crgResult;
  firstOperand_ = resultValue_; // so "=" again repeats the operation on the result
  ResetEntry();
  UpdateDisplay();
  return true;
}

void CalculatorEngine::StartOperation(TCalcOperation operation) {
  if (errorShown_) {
    Beep();
    return;
  }
  ApplyExponent();
  switch (currentRegister_) {
  case crgSecond:
    Compute();
    [[fallthrough]];
  case crgResult:
    currentRegister_ = crgFirst;
    firstOperand_ = resultValue_;
    break;
  case crgFirst:
    break; // a second operator in a row only replaces the pending one
  }
  pendingOperation_ = operation;
  ResetEntry();
}

void CalculatorEngine::Result() {
  if (errorShown_) {
    Beep();
    return;
  }
  ApplyExponent();
  if (currentRegister_ == crgFirst) {
    secondOperand_ = firstOperand_;
  }
  Compute();
}

void CalculatorEngine::ResetEnd() {
  resultValue_ = 0.0L;
  secondOperand_ = 0.0L;
  firstOperand_ = 0.0L;
  currentRegister_ = crgResult;
  pendingOperation_ = coNone;
  ResetEntry();
  if (errorShown_) {
    ClearError();
  } else {
    UpdateDisplay();
  }
}

void CalculatorEngine::Reset() {
  ResetEnd();
  bracketStack_.clear();
  UpdateBracketInfo();
}

void CalculatorEngine::SetFunctionResult(long double v) {
  if (errorShown_) {
    Beep();
    return;
  }
  switch (currentRegister_) {
  case crgFirst:
    if (pendingOperation_ != coNone) {
      secondOperand_ = v;
      currentRegister_ = crgSecond;
    } else {
      resultValue_ = v;
      currentRegister_ = crgResult;
    }
    break;
  case crgSecond:
    secondOperand_ = v;
    break;
  case crgResult:
    resultValue_ = v;
    if (pendingOperation_ != coNone) {
      secondOperand_ = resultValue_;
    }
    break;
  }
  ResetEntry();
  UpdateDisplay();
}

void CalculatorEngine::SetValue(long double v) {
  if (v != resultValue_) {
    resultValue_ = v;
    currentRegister_ = crgResult;
    UpdateDisplay();
  }
}

void CalculatorEngine::Round() {
  if (errorShown_) {
    Beep();
    return;
  }
  SetFunctionResult(std::floor(OperandValue() + 0.5L));
}

void CalculatorEngine::Pi() {
  if (errorShown_) {
    Beep();
    return;
  }
  SetFunctionResult(kPi);
}

void CalculatorEngine::LeftBracket() {
  if (errorShown_) {
    Beep();
    return;
  }
  BeginEntry();
  TBracketFrame frame;
  frame.SavedOperation = pendingOperation_;
  frame.SavedRegister = currentRegister_;
  if (currentRegister_ == crgSecond) {
    frame.SavedFirst = firstOperand_;
  }
  bracketStack_.push_back(frame);
  UpdateBracketInfo();
  ResetEnd(); // the bracket starts from a cleared calculator
}

void CalculatorEngine::RightBracket() {
  if (errorShown_ || bracketStack_.empty()) {
    Beep();
    return;
  }
  Result();
  if (errorShown_) {
    return; // the bracket stays open
  }
  const TBracketFrame frame = bracketStack_.back();
  bracketStack_.pop_back();
  pendingOperation_ = frame.SavedOperation;
  currentRegister_ = frame.SavedRegister;
  if (currentRegister_ == crgFirst) {
    firstOperand_ = resultValue_;
  } else if (currentRegister_ == crgSecond) {
    firstOperand_ = frame.SavedFirst;
    secondOperand_ = resultValue_;
  }
  UpdateBracketInfo();
  UpdateDisplay();
}

// --- Functions ----------------------------------------------------------------------------------

void CalculatorEngine::StoreFunctionValue(long double value, std::string_view error) {
  if (!error.empty()) {
    ShowError(error);
  } else if (!std::isfinite(value)) {
    ShowError(kTooLargeText);
  } else {
    SetFunctionResult(value);
  }
}

// The frame of the functions that Inv and Hyp modify: refused while an error is shown, then the
// result or the error is stored and both switches go off.
void CalculatorEngine::RunSwitchedFunction(
    const std::function<void(long double v, bool inv, bool hyp, long double& r, std::string_view& error)>&
        compute) {
  if (errorShown_) {
    Beep();
    return;
  }
  const long double v = OperandValue();
  const bool inv = inv_;
  const bool hyp = hyp_;
  long double r = 0.0L;
  std::string_view error;
  compute(v, inv, hyp, r, error);
  StoreFunctionValue(r, error);
  if (inv) {
    SetSwitch(CalcSwitch::Inv, false);
  }
  if (hyp) {
    SetSwitch(CalcSwitch::Hyp, false);
  }
}

void CalculatorEngine::Sin() {
  RunSwitchedFunction([this](long double v, bool inv, bool hyp, long double& r, std::string_view& error) {
    if (hyp && inv) {
      r = std::asinh(v);
    } else if (hyp) {
      r = std::sinh(v);
    } else if (inv) {
      if (v < -1.0L || v > 1.0L) {
        error = kInvalidArgumentText;
      } else {
        r = FromRadians(std::asin(v));
      }
    } else {
      r = RoundToDecimals(std::sin(ToRadians(v)), MaxDigits());
    }
  });
}

void CalculatorEngine::Cos() {
  RunSwitchedFunction([this](long double v, bool inv, bool hyp, long double& r, std::string_view& error) {
    if (hyp && inv) {
      if (v >= 1.0L) {
        r = std::acosh(v);
      } else {
        error = kInvalidArgumentText;
      }
    } else if (hyp) {
      r = std::cosh(v);
    } else if (inv) {
      if (v < -1.0L || v > 1.0L) {
        error = kInvalidArgumentText;
      } else {
        r = FromRadians(std::acos(v));
      }
    } else {
      r = RoundToDecimals(std::cos(ToRadians(v)), MaxDigits());
    }
  });
}

void CalculatorEngine::Tan() {
  RunSwitchedFunction([this](long double v, bool inv, bool hyp, long double& r, std::string_view& error) {
    if (hyp && inv) {
      if (v > -1.0L && v < 1.0L) {
        r = std::atanh(v);
      } else {
        error = kInvalidArgumentText;
      }
    } else if (hyp) {
      r = std::tanh(v);
    } else if (inv) {
      r = FromRadians(std::atan(v));
    } else {
      const long double radians = ToRadians(v);
      const int digits = MaxDigits();
      if (RoundToDecimals(std::cos(radians), digits) == 0.0L) {
        error = kInvalidArgumentText; // tg 90 degrees
      } else {
        r = std::tan(radians);
        if (std::fabs(r) < 1.0L) {
          r = RoundToDecimals(r, digits);
        }
      }
    }
  });
}

void CalculatorEngine::XTo2() {
  if (errorShown_) {
    Beep();
    return;
  }
  const long double v = OperandValue();
  const bool inv = inv_;
  if (inv) {
    if (v >= 0.0L) {
      StoreFunctionValue(std::sqrt(v), {});
    } else {
      StoreFunctionValue(0.0L, kInvalidArgumentText);
    }
    SetSwitch(CalcSwitch::Inv, false);
  } else {
    StoreFunctionValue(v * v, {});
  }
}

void CalculatorEngine::XTo3() {
  if (errorShown_) {
    Beep();
    return;
  }
  const long double v = OperandValue();
  const bool inv = inv_;
  if (inv) {
    // The real cube root, also of a negative number.
    const long double third = 1.0L / 3.0L;
    StoreFunctionValue(v < 0.0L ? -Power(-v, third) : Power(v, third), {});
    SetSwitch(CalcSwitch::Inv, false);
  } else {
    StoreFunctionValue(v * v * v, {});
  }
}

void CalculatorEngine::Factorial() {
  if (errorShown_) {
    Beep();
    return;
  }
  const long double v = OperandValue();
  if (v < 0.0L) {
    StoreFunctionValue(0.0L, kInvalidArgumentText);
  } else {
    StoreFunctionValue(calculator::Factorial(v), {});
  }
}

void CalculatorEngine::OneDivideByX() {
  if (errorShown_) {
    Beep();
    return;
  }
  const long double v = OperandValue();
  if (v == 0.0L) {
    StoreFunctionValue(0.0L, kDivisionByZeroText);
  } else {
    StoreFunctionValue(1.0L / v, {});
  }
}

void CalculatorEngine::Ln() {
  if (errorShown_) {
    Beep();
    return;
  }
  const long double v = OperandValue();
  const bool inv = inv_;
  if (inv) {
    StoreFunctionValue(std::exp(v), {});
    SetSwitch(CalcSwitch::Inv, false);
  } else if (v > 0.0L) {
    StoreFunctionValue(std::log(v), {});
  } else {
    StoreFunctionValue(0.0L, kInvalidArgumentText);
  }
}

void CalculatorEngine::Log() {
  if (errorShown_) {
    Beep();
    return;
  }
  const long double v = OperandValue();
  const bool inv = inv_;
  if (inv) {
    StoreFunctionValue(Power(10.0L, v), {});
    SetSwitch(CalcSwitch::Inv, false);
  } else if (v > 0.0L) {
    StoreFunctionValue(std::log10(v), {});
  } else {
    StoreFunctionValue(0.0L, kInvalidArgumentText);
  }
}

// --- Angle-unit state ---------------------------------------------------------------------------

std::string CalculatorEngine::SaveState() const {
  // The codes are the tags of the two switches: 0 radians, 1 degrees.
  return std::string(1, degrees_ ? '\x01' : '\x00');
}

void CalculatorEngine::LoadState(std::string_view state) {
  if (state.empty()) {
    return;
  }
  if (state.front() == '\x00') {
    Radians();
  } else if (state.front() == '\x01') {
    Degrees();
  }
}

} // namespace zentrel::calculator
