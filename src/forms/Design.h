#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zentrel::forms {

enum class ControlKind : std::uint8_t {
  Float,      // TFloatEdit
  Int,        // TIntEdit
  CheckBox,   // check box: value 0 or 1
  RadioGroup, // radio group: value is the item index
  Text,       // single-line text field: value is a text
};

// The design of one control of a window: one row per control, written once. The window builds its
// widgets from these rows; the settings store and the command line use the same rows.
// Numbers of integer fields are stored as doubles (every 32-bit integer is exact there).
struct ControlDesign {
  std::string_view name; // component name, also the settings value name
  ControlKind kind;
  std::string_view caption; // label caption, box caption or group caption
  std::string_view hint;    // tool tip, then "|" and the short name where there is one
  double value = 0.0;       // designed value (item index for groups, 0/1 for boxes)
  double min = 0.0;
  double max = 100.0;
  bool limited = false;
  bool isSigned = false;
  double increment = 1.0;
  double pageSize = 5.0;
  std::string_view floatFormat = "###0.0####";
  std::span<const std::string_view> items = {}; // radio items
  int columns = 1;                              // radio columns
  std::string_view text = {};                   // designed text of a text field
  // A length: wavelengths while InLambdaBox is checked, metres otherwise.
  bool length = false;
  std::string_view unit = {};  // the fixed unit of the automatic model name, empty for none
  std::string_view label = {}; // the label's component name when it is not the field's with "Label"
  // A field placed beside an item of this radio group rather than on a row of its own; item -1 is
  // the group's last.
  std::string_view besideGroup = {};
  int besideItem = -1;
  // The hint of the button beside the field that opens the calculator on it; empty for none. The
  // button is named after the field: "Edit" becomes "CalculateBtn".
  std::string_view calculateHint = {};
};

struct PageDesign {
  std::string_view name;    // tab sheet name, e.g. "Rhombic"
  std::string_view caption; // tab caption
  int helpContext = 0;
  std::string_view scrollName;
  std::span<const ControlDesign> controls; // in tab order
  // The order in which the page's values are stored, when it is not the tab order with each field
  // beside a radio group stored right after its group.
  std::span<const std::string_view> storedOrder = {};
};

// Tool tip of a hint: the part before the first "|" (the whole hint when there is none).
std::string_view HintToolTip(std::string_view hint);
// Short name of a hint: the part after the first "|" (empty when there is none).
std::string_view HintShortName(std::string_view hint);

// The texts of the tables as the user reads them, in the chosen language (UTF-8). The names of
// components stay as they are: they are the keys of files and settings, not texts.
std::string CaptionText(const ControlDesign& control);
// The whole hint: the tool tip, then "|" and the short name where there is one.
std::string HintText(const ControlDesign& control);
std::string ToolTipText(const ControlDesign& control);
// The short name of the translated hint; the table's own when the translation lost it.
std::string ShortNameText(const ControlDesign& control);
// The text of a radio item; empty for an item the group does not have.
std::string ItemText(const ControlDesign& control, std::size_t item);
std::string PageCaptionText(const PageDesign& page);

// Whether a field has a label of its own: a number field with a caption on a row of its own (a field
// beside a radio item is captioned by the item).
bool HasLabel(const ControlDesign& control);
// The component name of a field's label: the table's, else the field's with "Label" for its last word
// "Edit".
std::string LabelName(const ControlDesign& control);

} // namespace zentrel::forms
