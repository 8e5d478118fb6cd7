#pragma once

#include "calculator/CalculatorEngine.h"

#include <span>
#include <string_view>

namespace zentrel::calculator {

// A key of the keypad by its caption, as the keypad shows it ("." stands for the decimal
// separator key, "Exp" for the exponent key).
struct CalcKey {
  std::string_view caption;
  void (*press)(CalculatorEngine& engine);
};

// Every key of the engineering view: digits, ".", "+/-", "Back", "Exp", the operators "/", "x",
// "-", "+", "div", "mod", "x^y", "=", "CE", "C", "rnd", "pi", "(", ")", the switches "Inv", "Hyp",
// "Rad", "Deg" and the functions "sin", "cos", "tg", "x^2", "x^3", "n!", "1/x", "ln", "log".
std::span<const CalcKey> CalculatorKeys();

// The key with this caption, or null.
const CalcKey* FindCalcKey(std::string_view caption);

} // namespace zentrel::calculator
