#pragma once

#include "calculator/CalcKeys.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace zentrel::calculator::testing {

// Keys separated by spaces, by their keypad captions.
inline std::vector<std::string> SplitKeys(std::string_view keys) {
  std::vector<std::string> out;
  std::istringstream in{std::string(keys)};
  for (std::string key; in >> key;) {
    out.push_back(key);
  }
  return out;
}

inline void PressKeys(CalculatorEngine& engine, std::string_view keys) {
  for (const std::string& caption : SplitKeys(keys)) {
    const CalcKey* key = FindCalcKey(caption);
    ASSERT_NE(key, nullptr) << caption;
    key->press(engine);
  }
}

inline bool IsErrorMessage(std::string_view text) {
  return text == kDivisionByZeroText || text == kInvalidArgumentText || text == kTooLargeText;
}

// The display written with a comma as decimal separator and a space as thousands separator,
// rewritten for other separators. Error messages stay as they are.
inline std::string ForSeparators(std::string_view display, const CalcSeparators& separators) {
  if (IsErrorMessage(display)) {
    return std::string(display);
  }
  std::string out;
  for (char ch : display) {
    if (ch == ',') {
      out += separators.decimal;
    } else if (ch == ' ') {
      out += separators.thousands;
    } else {
      out += ch;
    }
  }
  return out;
}

struct KeySequence {
  const char* keys;    // "." is the decimal separator key
  const char* display; // with "," as decimal and " " as thousands separator, or an error message
  int beeps;           // refused keys among them
};

inline void PrintTo(const KeySequence& row, std::ostream* os) {
  *os << '"' << row.keys << '"';
}

constexpr std::string_view kZeroDivide = kDivisionByZeroText;
constexpr std::string_view kBadArgument = kInvalidArgumentText;
constexpr std::string_view kTooLarge = kTooLargeText;

// Key sequences and the display they leave, in the engineering view.
inline const std::array kKeySequences{
    // No precedence: strictly left to right; brackets group.
    KeySequence{"2 + 3 x 4 =", "20,", 0},
    KeySequence{"2 + ( 3 x 4 ) =", "14,", 0},
    KeySequence{"5 + ( 2 x 3 ) =", "11,", 0},
    KeySequence{"2 x ( 3 + 4 )", "7,", 0},
    KeySequence{"2 x ( 3 + ( 4 - 1 ) x 2 ) =", "24,", 0},
    KeySequence{"( ( ( 1 + 2 ) ) ) =", "3,", 0},
    KeySequence{"1 0 - ( 2 + 3", "3,", 0},
    KeySequence{"1 0 - ( 2 + 3 )", "5,", 0},
    KeySequence{"1 0 - ( 2 + 3 ) =", "5,", 0},
    KeySequence{"7 ( 2 ) =", "2,", 0},
    KeySequence{"2 + 3 = )", "5,", 1},
    KeySequence{")", "0,", 1},
    // "=" and its repetition.
    KeySequence{"2 + 3 = =", "8,", 0},
    KeySequence{"2 x 3 = = =", "54,", 0},
    KeySequence{"1 0 - 3 = =", "4,", 0},
    KeySequence{"5 + =", "10,", 0},
    KeySequence{"5 =", "5,", 0},
    KeySequence{"=", "0,", 0},
    KeySequence{"2 + 3 = 4 =", "8,", 0},
    KeySequence{"5 + - 3 =", "2,", 0},
    KeySequence{"2 + 3 x", "5,", 0},
    // Digit entry, its limit and the decimal separator.
    KeySequence{"1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1", "1 111 111 111 111 111,", 0},
    KeySequence{"1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 2", "1 111 111 111 111 111,", 1},
    KeySequence{"1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 . 6 7", "123 456 789 012 345,6", 1},
    KeySequence{"1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 .", "1 234 567 890 123 456,", 1},
    KeySequence{".", "0,", 0},
    KeySequence{". .", "0,", 1},
    KeySequence{". 0 5", "0,05", 0},
    KeySequence{"0 0 7", "007,", 0},
    KeySequence{"1 2 .", "12,", 0},
    KeySequence{"1 2 . Back", "12,", 0},
    KeySequence{"1 2 . 3", "12,3", 0},
    KeySequence{"1 2 . Back 3", "123,", 0},
    KeySequence{"1 2 3 4 . 5", "1 234,5", 0},
    KeySequence{"1 2 3 4 . 5 =", "1 234,5", 0},
    KeySequence{"1 2 3 4 . 5 0 0", "1 234,500", 0},
    // Back removes exactly the last typed character.
    KeySequence{"0 . 1 3 3 0 Back", "0,133", 0},
    KeySequence{"0 . 5 0 4 0 Back", "0,504", 0},
    KeySequence{"1 2 . 3 4 5 Back Back Back 6", "12,6", 0},
    KeySequence{"1 2 . 5 +/- Back", "-12,", 0},
    KeySequence{"1 2 3 Back", "12,", 0},
    KeySequence{"1 2 3 Back Back Back", "0,", 0},
    KeySequence{"1 2 3 Back Back Back Back", "0,", 1},
    KeySequence{"Back", "0,", 1},
    KeySequence{"2 + 3 = Back", "5,", 1},
    // Sign change.
    KeySequence{"5 +/-", "-5,", 0},
    KeySequence{"5 +/- +/-", "5,", 0},
    KeySequence{"5 + 3 = +/-", "-8,", 0},
    KeySequence{"5 + +/-", "0,", 0},
    KeySequence{"5 + +/- 3 =", "8,", 0},
    KeySequence{"5 +/- x 4 =", "-20,", 0},
    // Exponent entry.
    KeySequence{"1 . 5 Exp 3", "1,5e+3", 0},
    KeySequence{"1 . 5 Exp 3 +/-", "1,5e-3", 0},
    KeySequence{"1 . 5 Exp 3 =", "1 500,", 0},
    KeySequence{"1 . 5 Exp 3 +/- =", "0,0015", 0},
    KeySequence{"1 Exp", "1,e+0", 0},
    KeySequence{"1 Exp Exp", "1,e+0", 1},
    KeySequence{"0 Exp", "0,", 1},
    KeySequence{"Exp", "0,", 1},
    KeySequence{"5 + Exp", "5,", 1},
    KeySequence{"1 Exp 2 + 3 =", "103,", 0},
    KeySequence{"1 Exp 3 Back", "1,e+0", 0},
    KeySequence{"1 Exp 3 Back Back 5", "15,", 0},
    KeySequence{"1 Exp 3 Back Back Back", "0,", 0},
    KeySequence{"1 Exp 2 x^2", "10 000,", 0},
    KeySequence{"1 Exp 4 9 2 9", "1,e+4929", 0},
    KeySequence{"1 Exp 4 9 2 9 =", "1e+4929,", 0},
    KeySequence{"1 Exp 4 9 3 0", "1,e+493", 1},
    KeySequence{"1 2 Exp 4 9 2 8", "12,e+4928", 0},
    KeySequence{"1 2 Exp 4 9 2 9", "12,e+492", 1},
    KeySequence{"0 . 0 0 1 Exp 4 9 3 2 =", "1e+4929,", 0},
    KeySequence{"0 . 0 1 Exp 4 9 3 2", "0,01e+493", 1},
    KeySequence{"1 Exp 4 9 2 +/- 9", "1,e-4929", 0},
    KeySequence{"1 Exp 4 9 2 +/- 9 =", "1e-4929,", 0},
    KeySequence{"1 Exp 4 9 2 +/- 9 9", "1,e-4929", 1},
    KeySequence{"1 0 0 0 Exp 4 9 3 +/- 2", "1 000,e-4932", 0},
    KeySequence{"1 0 0 0 Exp 4 9 3 +/- 2 +/-", "1 000,e-4932", 1},
    KeySequence{"1 0 0 0 Exp 4 9 3 +/- 2 =", "1e-4929,", 0},
    // div, mod and powers.
    KeySequence{"7 div 2 =", "3,", 0},
    KeySequence{"7 +/- div 2 =", "-4,", 0},
    KeySequence{"7 +/- mod 2 =", "-1,", 0},
    KeySequence{"7 mod 2 +/- =", "1,", 0},
    KeySequence{"7 . 5 mod 2 =", "1,5", 0},
    KeySequence{"5 0 0 0 0 0 0 0 0 0 0 div 3 =", "16 666 666 666,", 0},
    KeySequence{"8 +/- x^y 0 . 5 =", kBadArgument.data(), 0},
    KeySequence{"2 +/- x^y 3 =", "-8,", 0},
    KeySequence{"2 +/- x^y 2 +/- =", "0,25", 0},
    KeySequence{"2 x^y 1 0 =", "1 024,", 0},
    KeySequence{"2 +/- x^y 3 Exp 9 =", kBadArgument.data(), 0},
    KeySequence{"1 +/- x^y 2 1 4 7 4 8 3 6 4 7 =", "-1,", 0},
    KeySequence{"2 x^y 0 . 5 =", "1,414213562373095", 0},
    KeySequence{"0 x^y 0 =", "1,", 0},
    KeySequence{"0 x^y 3 =", "0,", 0},
    KeySequence{"0 x^y 2 +/- =", kZeroDivide.data(), 0},
    KeySequence{"0 x^y 0 . 5 +/- =", kZeroDivide.data(), 0},
    KeySequence{"7 / 0 =", kZeroDivide.data(), 0},
    KeySequence{"7 div 0 =", kZeroDivide.data(), 0},
    KeySequence{"7 mod 0 =", kZeroDivide.data(), 0},
    KeySequence{"1 / 4 =", "0,25", 0},
    KeySequence{"1 / 3 =", "0,333333333333333", 0},
    KeySequence{"2 / 3 =", "0,666666666666667", 0},
    // Trigonometric and hyperbolic functions.
    KeySequence{"Deg 1 8 0 sin", "0,", 0},
    KeySequence{"Deg 9 0 tg", kBadArgument.data(), 0},
    KeySequence{"Deg 2 7 0 tg", kBadArgument.data(), 0},
    KeySequence{"Deg 3 0 sin", "0,5", 0},
    KeySequence{"Deg 6 0 cos", "0,5", 0},
    KeySequence{"Deg 9 0 cos", "0,", 0},
    KeySequence{"Deg 4 5 tg", "1,", 0},
    KeySequence{"Deg 1 3 5 tg", "-1,", 0},
    KeySequence{"Deg 0 . 5 Inv sin", "30,", 0},
    KeySequence{"Deg 0 . 5 Inv cos", "60,", 0},
    KeySequence{"Deg 1 Inv tg", "45,", 0},
    KeySequence{"pi sin", "0,", 0},
    KeySequence{"pi cos", "-1,", 0},
    KeySequence{"pi tg", "0,", 0},
    KeySequence{"1 Inv tg", "0,785398163397448", 0},
    KeySequence{"2 Inv sin", kBadArgument.data(), 0},
    KeySequence{"1 . 5 +/- Inv cos", kBadArgument.data(), 0},
    KeySequence{"0 Hyp sin", "0,", 0},
    KeySequence{"0 Hyp cos", "1,", 0},
    KeySequence{"0 Hyp tg", "0,", 0},
    KeySequence{"1 Hyp Inv cos", "0,", 0},
    KeySequence{"0 . 5 Hyp Inv cos", kBadArgument.data(), 0},
    KeySequence{"0 Hyp Inv sin", "0,", 0},
    KeySequence{"0 Hyp Inv tg", "0,", 0},
    KeySequence{"1 Hyp Inv tg", kBadArgument.data(), 0},
    KeySequence{"1 +/- Hyp Inv tg", kBadArgument.data(), 0},
    KeySequence{"1 Exp 2 0 0 0 Hyp sin", kTooLarge.data(), 0},
    KeySequence{"1 Exp 2 0 0 0 Hyp cos", kTooLarge.data(), 0},
    KeySequence{"1 Exp 2 0 0 0 Hyp tg", "1,", 0},
    // Powers, roots and logarithms.
    KeySequence{"3 x^2", "9,", 0},
    KeySequence{"3 x^3", "27,", 0},
    KeySequence{"9 Inv x^2", "3,", 0},
    KeySequence{"4 +/- Inv x^2", kBadArgument.data(), 0},
    KeySequence{"8 Inv x^3", "2,", 0},
    KeySequence{"8 +/- Inv x^3", "-2,", 0},
    KeySequence{"4 1/x", "0,25", 0},
    KeySequence{"0 1/x", kZeroDivide.data(), 0},
    KeySequence{"1 Inv ln", "2,718281828459045", 0},
    KeySequence{"2 Inv log", "100,", 0},
    KeySequence{"1 0 0 0 log", "3,", 0},
    KeySequence{"1 ln", "0,", 0},
    KeySequence{"0 ln", kBadArgument.data(), 0},
    KeySequence{"2 +/- log", kBadArgument.data(), 0},
    // Factorials.
    KeySequence{"0 n!", "1,", 0},
    KeySequence{"1 n!", "1,", 0},
    KeySequence{"5 n!", "120,", 0},
    KeySequence{"1 7 0 n!", "7,257415615307999e+306", 0},
    KeySequence{"1 7 5 5 n!", kTooLarge.data(), 0},
    KeySequence{"2 0 0 0 0 0 0 0 0 0 n!", kTooLarge.data(), 0},
    KeySequence{"3 +/- n!", kBadArgument.data(), 0},
    // Overflow.
    KeySequence{"1 Exp 4 9 2 9 x 1 Exp 4 9 2 9 =", kTooLarge.data(), 0},
    KeySequence{"1 Exp 4 9 2 9 / 1 Exp 4 +/- =", kTooLarge.data(), 0},
    KeySequence{"1 0 x^y 5 0 0 0 =", kTooLarge.data(), 0},
    KeySequence{"1 0 x^y 5 0 0 0 . 5 =", kTooLarge.data(), 0},
    KeySequence{"1 2 0 0 0 Inv ln", kTooLarge.data(), 0},
    KeySequence{"5 0 0 0 Inv log", kTooLarge.data(), 0},
    KeySequence{"1 Exp 3 0 0 0 x^2", kTooLarge.data(), 0},
    KeySequence{"1 Exp 2 0 0 0 x^3", kTooLarge.data(), 0},
    KeySequence{"1 Exp 4 0 0 0 +/- x 1 Exp 9 4 5 +/- = 1/x", kTooLarge.data(), 0},
    // Display: fixed up to 16 digits, scientific beyond.
    KeySequence{"1 0 x^y 1 6 =", "1e+16,", 0},
    KeySequence{"1 0 x^y 1 6 = - 1 =", "9 999 999 999 999 999,", 0},
    KeySequence{"1 0 x^y 2 0 =", "1e+20,", 0},
    KeySequence{"1 . 5 Exp 2 0 =", "1,5e+20", 0},
    KeySequence{"1 0 x^y 1 4 +/- =", "0,00000000000001", 0},
    KeySequence{"1 0 x^y 1 5 +/- =", "1e-15,", 0},
    KeySequence{"2 . 5 Exp 1 5 +/- +/- =", "2 500 000 000 000 000,", 0},
    KeySequence{"1 . 2 5 Exp 1 8 +/- =", "1,25e-18", 0},
    KeySequence{"1 . 2 5 +/- Exp 3 0 0 =", "-1,25e+300", 0},
    // rnd and pi.
    KeySequence{"pi", "3,141592653589793", 0},
    KeySequence{"2 x pi =", "6,283185307179586", 0},
    KeySequence{"2 . 5 rnd", "3,", 0},
    KeySequence{"2 . 5 +/- rnd", "-2,", 0},
    KeySequence{"3 . 4 9 rnd", "3,", 0},
    KeySequence{"5 0 0 0 0 0 0 0 0 0 . 7 rnd", "5 000 000 001,", 0},
    KeySequence{"2 + 2 . 6 rnd =", "5,", 0},
    // CE, C and the error state.
    KeySequence{"1 + 2 CE 5 =", "5,", 0},
    KeySequence{"7 / 0 = CE", "0,", 0},
    KeySequence{"7 / 0 = C 2 + 2 =", "4,", 0},
    KeySequence{"7 / 0 = 5 . +/- Back Exp + = ( ) rnd pi", kZeroDivide.data(), 11},
    KeySequence{"7 / 0 = sin cos tg x^2 x^3 n! 1/x ln log", kZeroDivide.data(), 9},
    KeySequence{"7 / 0 = Inv Hyp Deg Rad", kZeroDivide.data(), 0},
    KeySequence{"7 / 0 + 1 =", kZeroDivide.data(), 2},
    KeySequence{"( 7 / 0 ) )", kZeroDivide.data(), 1},
    KeySequence{"( 7 / 0 ) CE 3 ) =", "3,", 0},
};

} // namespace zentrel::calculator::testing
