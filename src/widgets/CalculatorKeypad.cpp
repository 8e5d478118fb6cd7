/*
 * Holds the window's design as constant tables: the actions, with caption, category, hint,
 * shortcut and what each runs; the flat buttons, with place, size, colour and font; and the typed
 * characters that run an action. Buttons and characters name their action by its name string, so
 * renaming an action means renaming it wherever that string appears. The three functions at the
 * end hand out the tables as spans over namespace-scope arrays, which live for the whole program,
 * so a span kept by the window stays valid.
 */
#include "widgets/CalculatorKeypad.h"

#include "widgets/CalculatorForm.h"

#include <QtGlobal>

#include <array>

namespace zentrel::widgets {

namespace {

using F = TCalculatorForm;
using G = TActionGroup;
using C = TKeyColour;

// What an action runs: a key of the calculator, through the same key map as the command line, or
// one of the window's own handlers.
constexpr TCalculatorCommand Press(std::string_view key) {
  // The handler stays null, so only the key caption decides what the action does.
  return {key, nullptr};
}
// Used for copy, paste and the view switch, which are not keys of the calculator.
constexpr TCalculatorCommand Own(TCalculatorHandler handler) {
  // The key is left empty and the handler member pointer is what runs.
  return {{}, handler};
}

// Category names group the actions. kDigits and kOperations stay in both views,
// kEngineeringCategory (from the header) marks the function panel, and kService holds only the
// view switch.
constexpr std::string_view kPopup = "Всплывающее меню";
constexpr std::string_view kDigits = "Цифры и знаки";
constexpr std::string_view kOperations = "Операции";
constexpr std::string_view kService = "Служебные действия";

// Captions and hints are translated where the window reads them, in the context "CalculatorKeypad".
// R is designed for both "rnd" and "1/x"; "rnd" comes first and keeps it.
const std::array kActions{
    TCalculatorActionDesign{"ACopy", QT_TRANSLATE_NOOP("CalculatorKeypad", "К&опировать"), kPopup, "",
                            "Ctrl+C", Own(&F::ACopyExecute), 0, G::None},
    TCalculatorActionDesign{"APaste", QT_TRANSLATE_NOOP("CalculatorKeypad", "Вс&тавить"), kPopup, "",
                            "Ctrl+V", Own(&F::APasteExecute), 0, G::None},
    TCalculatorActionDesign{"ADigit0", "0", kDigits, "", "0", Press("0"), 0, G::None},
    TCalculatorActionDesign{"ADigit1", "1", kDigits, "", "1", Press("1"), 1, G::None},
    TCalculatorActionDesign{"ADigit2", "2", kDigits, "", "2", Press("2"), 2, G::None},
    TCalculatorActionDesign{"ADigit3", "3", kDigits, "", "3", Press("3"), 3, G::None},
    TCalculatorActionDesign{"ADigit4", "4", kDigits, "", "4", Press("4"), 4, G::None},
    TCalculatorActionDesign{"ADigit5", "5", kDigits, "", "5", Press("5"), 5, G::None},
    TCalculatorActionDesign{"ADigit6", "6", kDigits, "", "6", Press("6"), 6, G::None},
    TCalculatorActionDesign{"ADigit7", "7", kDigits, "", "7", Press("7"), 7, G::None},
    TCalculatorActionDesign{"ADigit8", "8", kDigits, "", "8", Press("8"), 8, G::None},
    TCalculatorActionDesign{"ADigit9", "9", kDigits, "", "9", Press("9"), 9, G::None},
    TCalculatorActionDesign{"ADecimalSeparator", ".", kDigits, "", "", Press("."), 0, G::None},
    TCalculatorActionDesign{"ASign", "+/-", kDigits, "", "F9", Press("+/-"), 0, G::None},
    TCalculatorActionDesign{"ADivide", "/", kOperations, QT_TRANSLATE_NOOP("CalculatorKeypad", "Деление"), "",
                            Press("/"), 0, G::None},
    TCalculatorActionDesign{"AMultiply", "x", kOperations, QT_TRANSLATE_NOOP("CalculatorKeypad", "Умножение"),
                            "", Press("x"), 0, G::None},
    TCalculatorActionDesign{"ASubtract", "-", kOperations, QT_TRANSLATE_NOOP("CalculatorKeypad", "Вычитание"),
                            "", Press("-"), 0, G::None},
    TCalculatorActionDesign{"AAdd", "+", kOperations, QT_TRANSLATE_NOOP("CalculatorKeypad", "Сложение "), "",
                            Press("+"), 0, G::None},
    TCalculatorActionDesign{"ADiv", "div", kOperations,
                            QT_TRANSLATE_NOOP("CalculatorKeypad", "Целая часть от деления"), "D",
                            Press("div"), 0, G::None},
    TCalculatorActionDesign{"AMod", "mod", kOperations,
                            QT_TRANSLATE_NOOP("CalculatorKeypad", "Остаток от деления"), "", Press("mod"), 0,
                            G::None},
    TCalculatorActionDesign{"ARound", "rnd", kOperations,
                            QT_TRANSLATE_NOOP("CalculatorKeypad", "Округление до ближайшего целого"), "R",
                            Press("rnd"), 0, G::None},
    TCalculatorActionDesign{"AResult", "=", kOperations, "", "", Press("="), 0, G::None},
    TCalculatorActionDesign{"ABackspace", "Back", kOperations,
                            QT_TRANSLATE_NOOP("CalculatorKeypad", "Удалить последний символ"), "Backspace",
                            Press("Back"), 0, G::None},
    TCalculatorActionDesign{"AResetEnd", "CE", kOperations,
                            QT_TRANSLATE_NOOP("CalculatorKeypad", "Сбросить последний результат"), "Del",
                            Press("CE"), 0, G::None},
    TCalculatorActionDesign{"AReset", "C", kOperations,
                            QT_TRANSLATE_NOOP("CalculatorKeypad", "Сбросить все результаты"), "Shift+Del",
                            Press("C"), 0, G::None},
    TCalculatorActionDesign{"AInv", "Inv", kEngineeringCategory,
                            QT_TRANSLATE_NOOP("CalculatorKeypad", "Обратная функция"), "I", Press("Inv"), 0,
                            G::Inv},
    TCalculatorActionDesign{"AHyp", "Hyp", kEngineeringCategory,
                            QT_TRANSLATE_NOOP("CalculatorKeypad", "Гиперболическая функция"), "H",
                            Press("Hyp"), 0, G::Hyp},
    TCalculatorActionDesign{"ARadians", "Rad", kEngineeringCategory,
                            QT_TRANSLATE_NOOP("CalculatorKeypad", "Радианы"), "F3", Press("Rad"), 0,
                            G::AngleUnit},
    TCalculatorActionDesign{"ADegrees", "Deg", kEngineeringCategory,
                            QT_TRANSLATE_NOOP("CalculatorKeypad", "Градусы"), "F2", Press("Deg"), 1,
                            G::AngleUnit},
    TCalculatorActionDesign{"ALeftBracket", "(", kEngineeringCategory, "", "", Press("("), 0, G::None},
    TCalculatorActionDesign{"ARightBracket", ")", kEngineeringCategory, "", "", Press(")"), 0, G::None},
    TCalculatorActionDesign{"ASin", "sin", kEngineeringCategory, "", "S", Press("sin"), 0, G::None},
    TCalculatorActionDesign{"ACos", "cos", kEngineeringCategory, "", "O", Press("cos"), 0, G::None},
    TCalculatorActionDesign{"ATan", "tg", kEngineeringCategory, "", "T", Press("tg"), 0, G::None},
    TCalculatorActionDesign{"AXToY", "x^y", kEngineeringCategory,
                            QT_TRANSLATE_NOOP("CalculatorKeypad", "X в степени Y"), "Y", Press("x^y"), 0,
                            G::None},
    TCalculatorActionDesign{"AXTo3", "x^3", kEngineeringCategory, "", "", Press("x^3"), 0, G::None},
    TCalculatorActionDesign{"AXTo2", "x^2", kEngineeringCategory, "", "", Press("x^2"), 0, G::None},
    TCalculatorActionDesign{"AExp", " Exp ", kEngineeringCategory,
                            QT_TRANSLATE_NOOP("CalculatorKeypad", "Научный формат числа"), "X", Press("Exp"),
                            0, G::None},
    TCalculatorActionDesign{"AFactorial", "n!", kEngineeringCategory,
                            QT_TRANSLATE_NOOP("CalculatorKeypad", "Факториал числа"), "", Press("n!"), 0,
                            G::None},
    TCalculatorActionDesign{"AOneDivideByX", "1/x", kEngineeringCategory, "", "R", Press("1/x"), 0, G::None},
    TCalculatorActionDesign{"ALn", "ln", kEngineeringCategory,
                            QT_TRANSLATE_NOOP("CalculatorKeypad", "Натуральный логарифм"), "N", Press("ln"),
                            0, G::None},
    TCalculatorActionDesign{"ALog", "log", kEngineeringCategory,
                            QT_TRANSLATE_NOOP("CalculatorKeypad", "Десятичный логарифм"), "L", Press("log"),
                            0, G::None},
    TCalculatorActionDesign{"APi", "pi", kEngineeringCategory,
                            QT_TRANSLATE_NOOP("CalculatorKeypad", "Число Пи"), "P", Press("pi"), 0, G::None},
    TCalculatorActionDesign{"ASimpleToEngineer", ">", kService,
                            QT_TRANSLATE_NOOP("CalculatorKeypad", "Переключение вида: обычный / инженерный"),
                            "F12", Own(&F::ASimpleToEngineerExecute), 0, G::None},
};

// Keys are 36 by 28 pixels. Columns start 40 apart and rows start 32 apart, which leaves a 4-pixel
// gap between neighbours.
constexpr int kKeyWidth = 36;
constexpr int kKeyHeight = 28;
// Pixel sizes of the caption font: div, mod and rnd use the smaller one so their three letters fit
// a 36-pixel key.
constexpr int kFont = 15;
constexpr int kSmallFont = 13;

// An ordinary key of the grid.
constexpr TCalculatorButtonDesign Key(std::string_view name, std::string_view action, int left, int top,
                                      TKeyColour colour, int font = kFont) {
  // Caption and key stay empty because the action supplies both; the key is anchored right and
  // bottom, not left.
  return {name, action, {}, {}, left, top, kKeyWidth, kKeyHeight, colour, font, false};
}

// Wide keys are the three reset keys of the top row, so the colour is always red and only the
// width varies.
constexpr TCalculatorButtonDesign WideKey(std::string_view name, std::string_view action, int left, int top,
                                          int width) {
  return {name, action, {}, {}, left, top, width, kKeyHeight, C::Red, kFont, false};
}

// Worked layout: the function panel's four columns start at 25, 65, 105 and 145, the digits at
// 190, 230 and 270, and the operations at 310 and 350. The right column ends at 350 + 36 = 386,
// five pixels short of kDesignClientWidth 391. The wide keys 190+76, 270+56 and 330+56 end at 266,
// 326 and 386, so they keep the same 4-pixel gaps. The last row ends at 165 + 28 = 193, leaving 35
// of the 228 design pixels below the keypad. Since 190 − 165 = 25, removing kEngineeringWidthStep
// brings the digit column to where the panel began. The bracket keys carry their own caption and
// key instead of an action, and the view switch is a 15-by-156 strip at x 5 anchored to the left
// edge.
const std::array kButtons{
    Key("InvBtn", "AInv", 25, 37, C::Green),
    Key("HypBtn", "AHyp", 65, 37, C::Green),
    Key("RadiansBtn", "ARadians", 105, 37, C::Green),
    Key("DegreesBtn", "ADegrees", 145, 37, C::Green),
    WideKey("BackspaceBtn", "ABackspace", 190, 37, 76),
    WideKey("ResetEndBtn", "AResetEnd", 270, 37, 56),
    WideKey("ResetBtn", "AReset", 330, 37, 56),

    TCalculatorButtonDesign{
        "LeftBracketBtn", {}, "(", "(", 25, 69, kKeyWidth, kKeyHeight, C::Purple, kFont, false},
    TCalculatorButtonDesign{
        "RightBracketBtn", {}, ")", ")", 65, 69, kKeyWidth, kKeyHeight, C::Purple, kFont, false},
    Key("Digit1Btn", "ADigit1", 190, 69, C::Blue),
    Key("Digit2Btn", "ADigit2", 230, 69, C::Blue),
    Key("Digit3Btn", "ADigit3", 270, 69, C::Blue),
    Key("DivideBtn", "ADivide", 310, 69, C::Red),
    Key("DivBtn", "ADiv", 350, 69, C::Red, kSmallFont),

    Key("SinBtn", "ASin", 25, 101, C::Purple),
    Key("XToYBtn", "AXToY", 65, 101, C::Purple),
    Key("ExpBtn", "AExp", 105, 101, C::Purple),
    Key("LnBtn", "ALn", 145, 101, C::Purple),
    Key("Digit4Btn", "ADigit4", 190, 101, C::Blue),
    Key("Digit5Btn", "ADigit5", 230, 101, C::Blue),
    Key("Digit6Btn", "ADigit6", 270, 101, C::Blue),
    Key("MultiplyBtn", "AMultiply", 310, 101, C::Red),
    Key("ModBtn", "AMod", 350, 101, C::Red, kSmallFont),

    Key("CosBtn", "ACos", 25, 133, C::Purple),
    Key("XTo3Btn", "AXTo3", 65, 133, C::Purple),
    Key("FactorialBtn", "AFactorial", 105, 133, C::Purple),
    Key("LogBtn", "ALog", 145, 133, C::Purple),
    Key("Digit7Btn", "ADigit7", 190, 133, C::Blue),
    Key("Digit8Btn", "ADigit8", 230, 133, C::Blue),
    Key("Digit9Btn", "ADigit9", 270, 133, C::Blue),
    Key("SubtractBtn", "ASubtract", 310, 133, C::Red),
    Key("RoundBtn", "ARound", 350, 133, C::Red, kSmallFont),

    Key("TanBtn", "ATan", 25, 165, C::Purple),
    Key("XTo2Btn", "AXTo2", 65, 165, C::Purple),
    Key("OneDivideByXBtn", "AOneDivideByX", 105, 165, C::Purple),
    Key("PiBtn", "APi", 145, 165, C::Blue),
    Key("Digit0Btn", "ADigit0", 190, 165, C::Blue),
    Key("DecimalSeparatorBtn", "ADecimalSeparator", 230, 165, C::Blue),
    Key("SignBtn", "ASign", 270, 165, C::Blue),
    Key("AddBtn", "AAdd", 310, 165, C::Red),
    Key("ResultBtn", "AResult", 350, 165, C::Red),

    TCalculatorButtonDesign{
        "SimpleToEngineerBtn", "ASimpleToEngineer", {}, {}, 5, 37, 15, 156, C::WindowText, 19, true},
};

// Typed characters that have no shortcut of their own, listed in ascending character code. Some
// differ from the caption: '*' runs AMultiply (caption "x"), '%' runs AMod, '#' runs x^3 and '@'
// runs x^2. Letters are absent because the single-letter shortcuts in kActions cover them.
constexpr std::array kChars{
    TCalculatorCharDesign{u'!', "AFactorial"},    TCalculatorCharDesign{u'#', "AXTo3"},
    TCalculatorCharDesign{u'%', "AMod"},          TCalculatorCharDesign{u'(', "ALeftBracket"},
    TCalculatorCharDesign{u')', "ARightBracket"}, TCalculatorCharDesign{u'*', "AMultiply"},
    TCalculatorCharDesign{u'+', "AAdd"},          TCalculatorCharDesign{u'-', "ASubtract"},
    TCalculatorCharDesign{u'/', "ADivide"},       TCalculatorCharDesign{u'=', "AResult"},
    TCalculatorCharDesign{u'@', "AXTo2"},
};

} // namespace

// Each accessor returns a span over the whole table in declaration order, which is the order the
// form's actions_ and buttons_ vectors follow.
std::span<const TCalculatorActionDesign> CalculatorActions() {
  return kActions;
}

std::span<const TCalculatorButtonDesign> CalculatorButtons() {
  return kButtons;
}

std::span<const TCalculatorCharDesign> CalculatorChars() {
  return kChars;
}

} // namespace zentrel::widgets
