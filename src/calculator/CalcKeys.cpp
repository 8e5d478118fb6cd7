#include "calculator/CalcKeys.h"

#include <array>

namespace zentrel::calculator {

namespace {

using E = CalculatorEngine;

constexpr std::array kKeys{
    CalcKey{"0", [](E& e) { e.Digit(0); }},
    CalcKey{"1", [](E& e) { e.Digit(1); }},
    CalcKey{"2", [](E& e) { e.Digit(2); }},
    CalcKey{"3", [](E& e) { e.Digit(3); }},
    CalcKey{"4", [](E& e) { e.Digit(4); }},
    CalcKey{"5", [](E& e) { e.Digit(5); }},
    CalcKey{"6", [](E& e) { e.Digit(6); }},
    CalcKey{"7", [](E& e) { e.Digit(7); }},
    CalcKey{"8", [](E& e) { e.Digit(8); }},
    CalcKey{"9", [](E& e) { e.Digit(9); }},
    CalcKey{".", [](E& e) { e.DecimalSeparator(); }},
    CalcKey{"+/-", [](E& e) { e.Sign(); }},
    CalcKey{"Back", [](E& e) { e.Backspace(); }},
    CalcKey{"Exp", [](E& e) { e.Exp(); }},
    CalcKey{"/", [](E& e) { e.StartOperation(coDivide); }},
    CalcKey{"x", [](E& e) { e.StartOperation(coMultiply); }},
    CalcKey{"-", [](E& e) { e.StartOperation(coSubtract); }},
    CalcKey{"+", [](E& e) { e.StartOperation(coAdd); }},
    CalcKey{"div", [](E& e) { e.StartOperation(coDiv); }},
    CalcKey{"mod", [](E& e) { e.StartOperation(coMod); }},
    CalcKey{"x^y", [](E& e) { e.StartOperation(coPower); }},
    CalcKey{"=", [](E& e) { e.Result(); }},
    CalcKey{"CE", [](E& e) { e.ResetEnd(); }},
    CalcKey{"C", [](E& e) { e.Reset(); }},
    CalcKey{"rnd", [](E& e) { e.Round(); }},
    CalcKey{"pi", [](E& e) { e.Pi(); }},
    CalcKey{"(", [](E& e) { e.LeftBracket(); }},
    CalcKey{")", [](E& e) { e.RightBracket(); }},
    CalcKey{"Inv", [](E& e) { e.Inv(); }},
    CalcKey{"Hyp", [](E& e) { e.Hyp(); }},
    CalcKey{"Rad", [](E& e) { e.Radians(); }},
    CalcKey{"Deg", [](E& e) { e.Degrees(); }},
    CalcKey{"sin", [](E& e) { e.Sin(); }},
    CalcKey{"cos", [](E& e) { e.Cos(); }},
    CalcKey{"tg", [](E& e) { e.Tan(); }},
    CalcKey{"x^2", [](E& e) { e.XTo2(); }},
    CalcKey{"x^3", [](E& e) { e.XTo3(); }},
    CalcKey{"n!", [](E& e) { e.Factorial(); }},
    CalcKey{"1/x", [](E& e) { e.OneDivideByX(); }},
    CalcKey{"ln", [](E& e) { e.Ln(); }},
    CalcKey{"log", [](E& e) { e.Log(); }},
};

} // namespace

std::span<const CalcKey> CalculatorKeys() {
  return kKeys;
}

const CalcKey* FindCalcKey(std::string_view caption) {
  for (const CalcKey& key : kKeys) {
    if (key.caption == caption) {
      return &key;
    }
  }
  return nullptr;
}

} // namespace zentrel::calculator
