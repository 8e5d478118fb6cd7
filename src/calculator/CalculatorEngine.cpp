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

CalculatorEngine::CalculatorEngine(CalcSeparators separators) : FSeparators(std::move(separators)) {
  FDisplayText = FormatCurrentValue();
}

// --- Small operations ---------------------------------------------------------------------------

int CalculatorEngine::MaxDigits() const {
  if (FEngineerView) {
    return 16;
  }
  return FSeparateThousands ? 12 : 14;
}

bool CalculatorEngine::EntryFull() const {
  return (FDecimalEntered ? 1 : 0) + FIntDigits + FFracDigits >= MaxDigits();
}

long double CalculatorEngine::CurrentValue() const {
  switch (FCurrentRegister) {
  case crgFirst:
    return FFirstOperand;
  case crgSecond:
    return FSecondOperand;
  case crgResult:
    break;
  }
  return FResultValue;
}

void CalculatorEngine::SetOperand(long double v) {
  if (FCurrentRegister == crgFirst) {
    FFirstOperand = v;
  } else if (FCurrentRegister == crgSecond) {
    FSecondOperand = v;
  }
}

void CalculatorEngine::ApplyExponent() {
  if (FExponentEntry) {
    if (FCurrentRegister == crgFirst) {
      FFirstOperand = ScaleByPowerOfTen(FFirstOperand, FExponent);
    } else if (FCurrentRegister == crgSecond) {
      FSecondOperand = ScaleByPowerOfTen(FSecondOperand, FExponent);
    }
  }
  FExponentEntry = false;
  FExponent = 0;
}

long double CalculatorEngine::OperandValue() {
  ApplyExponent();
  return CurrentValue();
}

void CalculatorEngine::BeginEntry() {
  if (InEntry()) {
    return;
  }
  switch (FCurrentRegister) {
  case crgFirst:
    FCurrentRegister = crgSecond;
    FSecondOperand = 0.0L;
    break;
  case crgSecond:
    FSecondOperand = 0.0L;
    break;
  case crgResult:
    FCurrentRegister = crgFirst;
    FFirstOperand = 0.0L;
    break;
  }
  FIntDigits = 0;
}

void CalculatorEngine::ResetEntry() {
  FExponentEntry = false;
  FDecimalEntered = false;
  FIntDigits = -1;
  FFracDigits = 0;
  FExponent = 0;
}

void CalculatorEngine::Beep() {
  if (FObserver != nullptr) {
    FObserver->Beep();
  }
}

void CalculatorEngine::SetSwitch(CalcSwitch which, bool on) {
  bool* flag = nullptr;
  switch (which) {
  case CalcSwitch::Inv:
    flag = &FInv;
    break;
  case CalcSwitch::Hyp:
    flag = &FHyp;
    break;
  case CalcSwitch::Radians:
  case CalcSwitch::Degrees: {
    // One of the two angle units is always on.
    const bool degrees = (which == CalcSwitch::Degrees) == on;
    if (degrees != FDegrees) {
      FDegrees = degrees;
      if (FObserver != nullptr) {
        FObserver->SwitchChanged(CalcSwitch::Radians, !degrees);
        FObserver->SwitchChanged(CalcSwitch::Degrees, degrees);
      }
    }
    return;
  }
  }
  if (*flag != on) {
    *flag = on;
    if (FObserver != nullptr) {
      FObserver->SwitchChanged(which, on);
    }
  }
}

void CalculatorEngine::Inv() {
  SetSwitch(CalcSwitch::Inv, !FInv);
}
void CalculatorEngine::Hyp() {
  SetSwitch(CalcSwitch::Hyp, !FHyp);
}
void CalculatorEngine::Radians() {
  SetSwitch(CalcSwitch::Radians, true);
}
void CalculatorEngine::Degrees() {
  SetSwitch(CalcSwitch::Degrees, true);
}

long double CalculatorEngine::ToRadians(long double v) const {
  return FDegrees ? v * kDegreesToRadians : v;
}
long double CalculatorEngine::FromRadians(long double v) const {
  return FDegrees ? v * kRadiansToDegrees : v;
}

// --- Display ------------------------------------------------------------------------------------

std::string CalculatorEngine::FormatCurrentValue() const {
  const int maxDigits = MaxDigits();
  const long double value = CurrentValue();
  std::string pattern = FSeparateThousands ? "," : "";
  if (InEntry()) {
    // The typed digits exactly as typed, leading zeros included.
    pattern.append(static_cast<std::size_t>(FIntDigits > 1 ? FIntDigits : 1), '0');
    pattern += '.';
    pattern.append(static_cast<std::size_t>(FFracDigits), '0');
    std::string text = FormatWithSeparator(pattern, value, FSeparators);
    if (FExponentEntry) {
      text += 'e';
      if (FExponent >= 0) {
        text += '+';
      }
      text += std::to_string(FExponent);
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
  return FormatWithSeparator(pattern, value, FSeparators);
}

void CalculatorEngine::UpdateDisplay() {
  // A redisplay (a view or separator change) keeps an error message until "CE" or "C".
  if (FErrorShown) {
    return;
  }
  FDisplayText = FormatCurrentValue();
  if (FObserver != nullptr) {
    FObserver->DisplayChanged(FDisplayText, false);
  }
}

void CalculatorEngine::ShowError(std::string_view text) {
  FDisplayText = std::string(text);
  FErrorShown = true;
  if (FObserver != nullptr) {
    FObserver->DisplayChanged(FDisplayText, true);
  }
}

void CalculatorEngine::ClearError() {
  FErrorShown = false;
  UpdateDisplay();
}

void CalculatorEngine::UpdateBracketInfo() {
  const std::size_t depth = FBracketStack.size();
  std::string text;
  if (depth > kMaxBracketsDrawn) {
    text = "( x " + std::to_string(depth);
  } else if (depth > 0) {
    text = "(";
    for (std::size_t i = 1; i < depth; ++i) {
      text += " (";
    }
  }
  FBracketInfoText = std::move(text);
  if (FObserver != nullptr) {
    FObserver->BracketInfoChanged(FBracketInfoText);
  }
}

void CalculatorEngine::SetEngineerView(bool on) {
  if (FEngineerView != on) {
    FEngineerView = on;
    UpdateDisplay();
  }
}

void CalculatorEngine::SetViewSwitchEnabled(bool on) {
  FViewSwitchEnabled = on;
}

void CalculatorEngine::SetSeparateThousands(bool on) {
  if (FSeparateThousands != on) {
    FSeparateThousands = on;
    UpdateDisplay();
  }
}

void CalculatorEngine::SetSeparators(CalcSeparators separators) {
  if (!(FSeparators == separators)) {
    FSeparators = std::move(separators);
    UpdateDisplay();
  }
}

// --- Number entry -------------------------------------------------------------------------------

void CalculatorEngine::Digit(int digit) {
  if (FErrorShown || digit < 0 || digit > 9) {
    Beep();
    return;
  }
  BeginEntry();
  if (FExponentEntry) {
    const int next = FExponent >= 0 ? FExponent * 10 + digit : FExponent * 10 - digit;
    if (std::abs(next + DecimalExponent(CurrentValue())) >= kExponentLimit) {
      Beep();
      return;
    }
    FExponent = next;
  } else {
    if (FIntDigits + FFracDigits >= MaxDigits()) {
      Beep();
      return;
    }
    long double c = OperandValue();
    if (FDecimalEntered) {
      ++FFracDigits;
      const long double weight = digit * IntPower(0.1L, FFracDigits);
      c = c >= 0.0L ? c + weight : c - weight;
    } else {
      ++FIntDigits;
      c = c * 10.0L >= 0.0L ? c * 10.0L + digit : c * 10.0L - digit;
    }
    SetOperand(c);
  }
  UpdateDisplay();
}

void CalculatorEngine::DecimalSeparator() {
  if (FErrorShown || FDecimalEntered || FExponentEntry || EntryFull()) {
    Beep();
    return;
  }
  BeginEntry();
  FDecimalEntered = true;
  if (FIntDigits == 0) {
    FIntDigits = 1; // the leading "0" is implied
  }
  UpdateDisplay();
}

void CalculatorEngine::Sign() {
  if (FErrorShown) {
    Beep();
    return;
  }
  if (InEntry()) {
    if (FExponentEntry) {
      // The typed exponent keeps the finished number in range with either sign.
      if (std::abs(-FExponent + DecimalExponent(CurrentValue())) >= kExponentLimit) {
        Beep();
        return;
      }
      FExponent = -FExponent;
    } else {
      SetOperand(-CurrentValue());
    }
  } else if (FCurrentRegister == crgResult) {
    SetFunctionResult(-OperandValue());
  } else {
    BeginEntry(); // a new operand starting at 0
  }
  UpdateDisplay();
}

void CalculatorEngine::Backspace() {
  if (FErrorShown || !InEntry()) {
    Beep();
    return;
  }
  if (FExponentEntry) {
    if (FExponent != 0) {
      FExponent /= 10;
    } else {
      FExponentEntry = false;
    }
  } else {
    long double a = CurrentValue();
    if (FDecimalEntered && FFracDigits > 0) {
      // The typed value is the typed decimals up to a tiny binary error, which may lie on either
      // side: truncating a * 10^(FracDigits - 1) directly can lose a digit (0.1330 gave 0.132).
      // So recover the typed digits as a whole number first and drop the last one exactly.
      const long double typed = std::nearbyint(a * IntPower(10.0L, FFracDigits));
      --FFracDigits;
      a = (typed - std::fmod(typed, 10.0L)) / 10.0L / IntPower(10.0L, FFracDigits);
    } else if (FDecimalEntered) {
      FDecimalEntered = false;
    } else if (FIntDigits > 0) {
      --FIntDigits;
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
  if (FErrorShown || FExponentEntry || !InEntry() || CurrentValue() == 0.0L) {
    Beep();
    return;
  }
  FExponentEntry = true;
  UpdateDisplay();
}

// --- Operations ---------------------------------------------------------------------------------

bool CalculatorEngine::Compute() {
  const long double x = FFirstOperand;
  const long double y = FSecondOperand;
  long double r = x;
  std::string_view error;
  switch (FPendingOperation) {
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
  FResultValue = r;
  FCurrentRegister = crgResult;
  FFirstOperand = FResultValue; // so "=" again repeats the operation on the result
  ResetEntry();
  UpdateDisplay();
  return true;
}

void CalculatorEngine::StartOperation(TCalcOperation operation) {
  if (FErrorShown) {
    Beep();
    return;
  }
  ApplyExponent();
  switch (FCurrentRegister) {
  case crgSecond:
    Compute();
    [[fallthrough]];
  case crgResult:
    FCurrentRegister = crgFirst;
    FFirstOperand = FResultValue;
    break;
  case crgFirst:
    break; // a second operator in a row only replaces the pending one
  }
  FPendingOperation = operation;
  ResetEntry();
}

void CalculatorEngine::Result() {
  if (FErrorShown) {
    Beep();
    return;
  }
  ApplyExponent();
  if (FCurrentRegister == crgFirst) {
    FSecondOperand = FFirstOperand;
  }
  Compute();
}

void CalculatorEngine::ResetEnd() {
  FResultValue = 0.0L;
  FSecondOperand = 0.0L;
  FFirstOperand = 0.0L;
  FCurrentRegister = crgResult;
  FPendingOperation = coNone;
  ResetEntry();
  if (FErrorShown) {
    ClearError();
  } else {
    UpdateDisplay();
  }
}

void CalculatorEngine::Reset() {
  ResetEnd();
  FBracketStack.clear();
  UpdateBracketInfo();
}

void CalculatorEngine::SetFunctionResult(long double v) {
  if (FErrorShown) {
    Beep();
    return;
  }
  switch (FCurrentRegister) {
  case crgFirst:
    if (FPendingOperation != coNone) {
      FSecondOperand = v;
      FCurrentRegister = crgSecond;
    } else {
      FResultValue = v;
      FCurrentRegister = crgResult;
    }
    break;
  case crgSecond:
    FSecondOperand = v;
    break;
  case crgResult:
    FResultValue = v;
    if (FPendingOperation != coNone) {
      FSecondOperand = FResultValue;
    }
    break;
  }
  ResetEntry();
  UpdateDisplay();
}

void CalculatorEngine::SetValue(long double v) {
  if (v != FResultValue) {
    FResultValue = v;
    FCurrentRegister = crgResult;
    UpdateDisplay();
  }
}

void CalculatorEngine::Round() {
  if (FErrorShown) {
    Beep();
    return;
  }
  SetFunctionResult(std::floor(OperandValue() + 0.5L));
}

void CalculatorEngine::Pi() {
  if (FErrorShown) {
    Beep();
    return;
  }
  SetFunctionResult(kPi);
}

void CalculatorEngine::LeftBracket() {
  if (FErrorShown) {
    Beep();
    return;
  }
  BeginEntry();
  TBracketFrame frame;
  frame.SavedOperation = FPendingOperation;
  frame.SavedRegister = FCurrentRegister;
  if (FCurrentRegister == crgSecond) {
    frame.SavedFirst = FFirstOperand;
  }
  FBracketStack.push_back(frame);
  UpdateBracketInfo();
  ResetEnd(); // the bracket starts from a cleared calculator
}

void CalculatorEngine::RightBracket() {
  if (FErrorShown || FBracketStack.empty()) {
    Beep();
    return;
  }
  Result();
  if (FErrorShown) {
    return; // the bracket stays open
  }
  const TBracketFrame frame = FBracketStack.back();
  FBracketStack.pop_back();
  FPendingOperation = frame.SavedOperation;
  FCurrentRegister = frame.SavedRegister;
  if (FCurrentRegister == crgFirst) {
    FFirstOperand = FResultValue;
  } else if (FCurrentRegister == crgSecond) {
    FFirstOperand = frame.SavedFirst;
    FSecondOperand = FResultValue;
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
  if (FErrorShown) {
    Beep();
    return;
  }
  const long double v = OperandValue();
  const bool inv = FInv;
  const bool hyp = FHyp;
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
  if (FErrorShown) {
    Beep();
    return;
  }
  const long double v = OperandValue();
  const bool inv = FInv;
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
  if (FErrorShown) {
    Beep();
    return;
  }
  const long double v = OperandValue();
  const bool inv = FInv;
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
  if (FErrorShown) {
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
  if (FErrorShown) {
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
  if (FErrorShown) {
    Beep();
    return;
  }
  const long double v = OperandValue();
  const bool inv = FInv;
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
  if (FErrorShown) {
    Beep();
    return;
  }
  const long double v = OperandValue();
  const bool inv = FInv;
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
  return std::string(1, FDegrees ? '\x01' : '\x00');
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
