#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zentrel::widgets {

class TCalculatorForm;

// A handler of the calculator window for what is not a key of the calculator (copy, paste, the view
// switch).
using TCalculatorHandler = void (TCalculatorForm::*)();

// What an action or a button runs: a key of the calculator by its caption in the key map that
// `zentrel-cli calc` uses (calculator/CalcKeys), or else a handler of the window.
struct TCalculatorCommand {
  std::string_view key;
  TCalculatorHandler handler = nullptr;
};

// The category whose actions exist only in the engineering view.
inline constexpr std::string_view kEngineeringCategory = "Инженерные функции";

// The client size of the window in the engineering view with the view switch, and the steps by
// which the width changes when the switch strip or the function panel comes and goes.
inline constexpr int kDesignClientWidth = 391;
inline constexpr int kDesignClientHeight = 228;
inline constexpr int kSwitchWidthStep = 19;
inline constexpr int kEngineeringWidthStep = 165;

// On/off groups of the switch actions: "Inv" and "Hyp" toggle on their own, "Rad" and "Deg" turn
// each other off.
enum class TActionGroup : std::uint8_t { None, Inv, Hyp, AngleUnit };

// One action of the window, in list order: a shortcut belongs to the first action that carries it.
struct TCalculatorActionDesign {
  std::string_view name;
  std::string_view caption;
  std::string_view category;
  std::string_view hint;
  std::string_view shortcut; // portable key sequence text, empty for none
  TCalculatorCommand command;
  int tag;
  TActionGroup group;
};

enum class TKeyColour : std::uint8_t { Blue, Red, Green, Purple, WindowText };

// One flat button of the keypad. Buttons are anchored to the right and bottom edges of the client
// area, except the view switch, which keeps to the left edge.
struct TCalculatorButtonDesign {
  std::string_view name;
  std::string_view action;  // the action the button shows and runs; empty for the bracket buttons
  std::string_view caption; // the caption of a button without an action
  std::string_view key;     // the calculator key of a button without an action
  int left;
  int top;
  int width;
  int height;
  TKeyColour colour;
  int fontPixels;
  bool anchoredLeft;
};

// A character that runs an action when typed (besides the shortcuts).
struct TCalculatorCharDesign {
  char16_t character;
  std::string_view action;
};

std::span<const TCalculatorActionDesign> CalculatorActions();
std::span<const TCalculatorButtonDesign> CalculatorButtons();
// The typed characters other than the decimal separator, which runs "ADecimalSeparator".
std::span<const TCalculatorCharDesign> CalculatorChars();

} // namespace zentrel::widgets
