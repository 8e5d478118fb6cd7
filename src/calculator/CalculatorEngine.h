#pragma once

#include "calculator/CalcFormat.h"
#include "text/Translate.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zentrel::calculator {

// Which register is shown and receives typed digits.
enum TCalcRegister : std::uint8_t {
  crgFirst = 0,  // X
  crgSecond = 1, // Y
  crgResult = 2, // R
};

// The two-operand operations, by key: "/", "x", "-", "+", "div", "mod", "x^y".
enum TCalcOperation : std::uint8_t {
  coNone = 0,
  coDivide = 1,
  coMultiply = 2,
  coSubtract = 3,
  coAdd = 4,
  coDiv = 5,
  coMod = 6,
  coPower = 7,
};

// One open bracket: what to return to when it closes.
struct TBracketFrame {
  long double SavedFirst = 0.0L; // meaningful only when SavedRegister is crgSecond
  TCalcRegister SavedRegister = crgFirst;
  TCalcOperation SavedOperation = coNone;
};

// The four switches of the keypad: "Inv", "Hyp", "Rad", "Deg".
enum class CalcSwitch : std::uint8_t { Inv, Hyp, Radians, Degrees };

// The error messages shown in the display, translated when shown.
inline constexpr std::string_view kDivisionByZeroText = ZT_NOOP("Calculator", "Деление на нуль запрещено");
inline constexpr std::string_view kInvalidArgumentText = ZT_NOOP("Calculator", "Неверный аргумент функции");
inline constexpr std::string_view kTooLargeText = ZT_NOOP("Calculator", "Слишком большое число");

// What a window shows of the engine. Every notification comes after the state has changed.
class CalculatorObserver {
public:
  virtual ~CalculatorObserver() = default;
  // A refused key: the system's default warning sound.
  virtual void Beep() {}
  virtual void SwitchChanged(CalcSwitch /*which*/, bool /*on*/) {}
  // The display text changed; error is true while it shows an error message (in red).
  virtual void DisplayChanged(const std::string& /*text*/, bool /*error*/) {}
  virtual void BracketInfoChanged(const std::string& /*text*/) {}
};

// The calculator: an immediate-execution pocket calculator in 80-bit extended precision, with
// brackets, exponent entry and engineering functions. There is no operator precedence: each
// operation runs when the next operator or "=" is pressed.
//
// The engine takes its modes (separators, view, angle unit) from its caller and never reads
// settings. Key operations are plain methods; a refused key beeps and changes nothing.
class CalculatorEngine {
public:
  explicit CalculatorEngine(CalcSeparators separators = {});

  // The observer is not owned and may be null.
  void SetObserver(CalculatorObserver* observer) { observer_ = observer; }

  // --- Keys ---------------------------------------------------------------------------------
  void Digit(int digit);
  void DecimalSeparator();
  void Sign();      // "+/-"
  void Backspace(); // "Back"
  void Exp();       // "Exp": starts the exponent of the number being typed
  void StartOperation(TCalcOperation operation);
  void Result();   // "="
  void ResetEnd(); // "CE": clears registers and error, keeps brackets open
  void Reset();    // "C": "CE" and closes every bracket
  void Round();    // "rnd"
  void Pi();       // "pi"
  void LeftBracket();
  void RightBracket();
  void Sin();
  void Cos();
  void Tan(); // "tg"
  void XTo2();
  void XTo3();
  void Factorial(); // "n!"
  void OneDivideByX();
  void Ln();
  void Log();

  // "Inv" and "Hyp" toggle; "Rad" and "Deg" turn themselves on and the other off.
  void Inv();
  void Hyp();
  void Radians();
  void Degrees();
  bool InvOn() const { return inv_; }
  bool HypOn() const { return hyp_; }
  bool DegreesOn() const { return degrees_; }
  bool RadiansOn() const { return !degrees_; }

  // --- Values and state ---------------------------------------------------------------------
  // Stores a value produced outside the keys (a paste); beeps and does nothing while an error
  // is shown.
  void SetFunctionResult(long double v);
  // Loads a start value: when v differs from R, R = v becomes the shown register.
  void SetValue(long double v);

  long double ResultValue() const { return resultValue_; }
  long double FirstOperand() const { return firstOperand_; }
  long double SecondOperand() const { return secondOperand_; }
  TCalcRegister CurrentRegister() const { return currentRegister_; }
  TCalcOperation PendingOperation() const { return pendingOperation_; }
  long double CurrentValue() const;
  bool ErrorShown() const { return errorShown_; }
  bool DecimalEntered() const { return decimalEntered_; }
  int IntDigits() const { return intDigits_; }
  int FracDigits() const { return fracDigits_; }
  bool ExponentEntry() const { return exponentEntry_; }
  int Exponent() const { return exponent_; }
  const std::vector<TBracketFrame>& BracketStack() const { return bracketStack_; }

  // The digit limit of an entry: 16 in the engineering view, else 12 with grouping and 14 without.
  int MaxDigits() const;
  bool InEntry() const { return intDigits_ != -1; }
  bool EntryFull() const;

  // The display text (the formatted current value, or the error message) and the bracket
  // indicator ("( ( (" up to five brackets, "( x 6" beyond).
  const std::string& DisplayText() const { return displayText_; }
  const std::string& BracketInfoText() const { return bracketInfoText_; }

  bool EngineerView() const { return engineerView_; }
  bool ViewSwitchEnabled() const { return viewSwitchEnabled_; }
  bool SeparateThousands() const { return separateThousands_; }
  void SetEngineerView(bool on);
  void SetViewSwitchEnabled(bool on);
  void SetSeparateThousands(bool on);
  void SetSeparators(CalcSeparators separators);

  // The remembered angle unit: one character, code 0 for radians and 1 for degrees.
  std::string SaveState() const;
  void LoadState(std::string_view state);

private:
  void ApplyExponent();
  long double OperandValue();
  void SetOperand(long double v);
  void BeginEntry();
  void ResetEntry();
  bool Compute();
  void ShowError(std::string_view text);
  void ClearError();
  void UpdateDisplay();
  void UpdateBracketInfo();
  std::string FormatCurrentValue() const;
  void SetSwitch(CalcSwitch which, bool on);
  void Beep();
  // Stores a function's value, or shows its error (an infinite value is an overflow).
  void StoreFunctionValue(long double value, std::string_view error);
  void RunSwitchedFunction(const std::function<void(long double v, bool inv, bool hyp, long double& r,
                                                    std::string_view& error)>& compute);
  long double ToRadians(long double v) const;
  long double FromRadians(long double v) const;

  CalculatorObserver* observer_ = nullptr;
  CalcSeparators separators_;

  bool engineerView_ = true;
  bool viewSwitchEnabled_ = true;
  bool separateThousands_ = true;
  long double resultValue_ = 0.0L;
  long double firstOperand_ = 0.0L;
  long double secondOperand_ = 0.0L;
  TCalcRegister currentRegister_ = crgResult;
  std::vector<TBracketFrame> bracketStack_; // the top is the last element
  bool decimalEntered_ = false;
  int intDigits_ = -1;
  int fracDigits_ = 0;
  bool exponentEntry_ = false;
  int exponent_ = 0;
  TCalcOperation pendingOperation_ = coNone;
  bool errorShown_ = false;

  bool inv_ = false;
  bool hyp_ = false;
  bool degrees_ = false;

  std::string displayText_;
  std::string bracketInfoText_;
};

} // namespace zentrel::calculator
