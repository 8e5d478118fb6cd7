#pragma once

#include "widgets/CalculatorForm.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

namespace zentrel::widgets::calculator_test {

// Types a script into the calculator window: tokens separated by spaces. A single character is
// typed as it stands; a letter in either case is its key without Shift, so "x" and "X" both press
// the shortcut X (" Exp "), and multiplication is "*". The named keys are "Enter", "Esc",
// "Bksp", "Del", "S-Del" (Shift+Del), "F2", "F3", "F9", "F12", "C-c", "C-v" (Ctrl+C, Ctrl+V),
// "Kp0" to "Kp9" and "Kp+" (the numeric keypad).
inline void Type(TCalculatorForm& form, std::string_view script) {
  std::istringstream tokens{std::string(script)};
  std::string token;
  while (tokens >> token) {
    // Keys reach the control that has the focus, as they would from the keyboard.
    QWidget* target = form.focusWidget() != nullptr ? form.focusWidget() : &form;
    if (token == "Enter") {
      QTest::keyClick(target, Qt::Key_Return);
    } else if (token == "Esc") {
      QTest::keyClick(target, Qt::Key_Escape);
    } else if (token == "Bksp") {
      QTest::keyClick(target, Qt::Key_Backspace);
    } else if (token == "Del") {
      QTest::keyClick(target, Qt::Key_Delete);
    } else if (token == "S-Del") {
      QTest::keyClick(target, Qt::Key_Delete, Qt::ShiftModifier);
    } else if (token == "F2") {
      QTest::keyClick(target, Qt::Key_F2);
    } else if (token == "F3") {
      QTest::keyClick(target, Qt::Key_F3);
    } else if (token == "F9") {
      QTest::keyClick(target, Qt::Key_F9);
    } else if (token == "F12") {
      QTest::keyClick(target, Qt::Key_F12);
    } else if (token == "C-c") {
      QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
    } else if (token == "C-v") {
      QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    } else if (token == "Kp+") {
      QTest::keyClick(target, Qt::Key_Plus, Qt::KeypadModifier);
    } else if (token.size() == 3 && token.starts_with("Kp")) {
      QTest::keyClick(target, static_cast<Qt::Key>(Qt::Key_0 + (token[2] - '0')), Qt::KeypadModifier);
    } else if (token.size() == 1 && token[0] >= 'A' && token[0] <= 'Z') {
      QTest::keyClick(target, static_cast<Qt::Key>(Qt::Key_A + (token[0] - 'A')));
    } else if (token.size() == 1) {
      QTest::keyClick(target, token[0]);
    } else {
      ADD_FAILURE() << "unknown key " << token;
    }
  }
}

// The engine state a key can change, as one comparable text.
inline std::string EngineState(const TCalculatorForm& form) {
  const auto& e = form.Engine();
  std::ostringstream out;
  out << e.DisplayText() << " | " << e.BracketInfoText() << " | inv " << e.InvOn() << " hyp " << e.HypOn()
      << " deg " << e.DegreesOn() << " exp " << e.ExponentEntry() << " op " << int(e.PendingOperation())
      << " reg " << int(e.CurrentRegister()) << " err " << e.ErrorShown();
  return out.str();
}

} // namespace zentrel::widgets::calculator_test
