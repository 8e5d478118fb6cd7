#include "cli/Cli.h"

#include "calculator/CalcKeys.h"
#include "calculator/CalcLocale.h"
#include "calculator/CalculatorEngine.h"
#include "text/Translate.h"

#include <optional>
#include <ostream>
#include <vector>

namespace zentrel::cli {

namespace {

using calculator::CalcKey;
using calculator::CalcSeparators;

// The key a caption names; the locale's own decimal separator works as well as ".".
const CalcKey* KeyFor(std::string_view caption, const CalcSeparators& separators) {
  if (caption == separators.decimal) {
    return calculator::FindCalcKey(".");
  }
  return calculator::FindCalcKey(caption);
}

} // namespace

// calc [--locale NAME] [--degrees] KEY...: presses the keys in the engineering view and prints the
// display. The options come before the first key.
int RunCalc(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  std::optional<CalcSeparators> separators;
  bool degrees = false;
  std::size_t i = 0;
  for (; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--degrees") {
      degrees = true;
    } else if (arg == "--locale") {
      if (i + 1 >= args.size()) {
        err << text::Tr("Cli", "После --locale нужно имя локали") << '\n';
        return kExitRefused;
      }
      separators = calculator::SeparatorsForLocale(args[++i]);
      if (!separators) {
        err << text::Arg(text::Tr("Cli", "Неизвестная локаль: %1"), {args[i]}) << '\n';
        return kExitRefused;
      }
    } else {
      break;
    }
  }
  if (!separators) {
    separators = calculator::SeparatorsFromEnvironment();
  }

  // Every key is checked before the first is pressed, so a typo prints no half-done result.
  std::vector<const CalcKey*> keys;
  for (; i < args.size(); ++i) {
    const CalcKey* key = KeyFor(args[i], *separators);
    if (key == nullptr) {
      err << text::Arg(text::Tr("Cli", "Неизвестная клавиша калькулятора: %1"), {args[i]}) << '\n';
      return kExitRefused;
    }
    keys.push_back(key);
  }

  calculator::CalculatorEngine engine(*separators);
  if (degrees) {
    engine.Degrees();
  }
  for (const CalcKey* key : keys) {
    key->press(engine);
  }
  out << engine.DisplayText() << "\n";
  return engine.ErrorShown() ? kExitErrorState : kExitOk;
}

} // namespace zentrel::cli
