#include "cli/Cli.h"
#include "cli/Options.h"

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

// The options and keys of calc, read by its entries: the options before the first key.
struct TCalcRequest {
  std::optional<CalcSeparators> separators;
  bool degrees = false;
  std::vector<std::string_view> keys;
};

bool ReadCalcArguments(std::span<const std::string> args, TCalcRequest& request, std::ostream& err) {
  TArgReader reader(*FindCommand("calc"), args);
  for (TArgReader::Kind kind = reader.Next(); kind != TArgReader::Kind::End; kind = reader.Next()) {
    if (kind == TArgReader::Kind::Positional) {
      request.keys.push_back(reader.Argument());
      continue;
    }
    if (kind != TArgReader::Kind::Option) {
      reader.Refuse(err);
      return false;
    }
    if (reader.Entry().id == OptionId::Degrees) {
      request.degrees = true;
      continue;
    }
    request.separators = calculator::SeparatorsForLocale(reader.Value());
    if (!request.separators) {
      err << text::Arg(text::Tr("Cli", "Неизвестная локаль: %1"), {reader.Value()}) << '\n';
      return false;
    }
  }
  return true;
}

} // namespace

// calc [--locale NAME] [--degrees] KEY...: presses the keys in the engineering view and prints the
// display.
int RunCalc(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  TCalcRequest request;
  if (!ReadCalcArguments(args, request, err)) {
    return kExitRefused;
  }
  const CalcSeparators separators = request.separators.value_or(calculator::SeparatorsFromEnvironment());
  // Every key is checked before the first is pressed, so a typo prints no half-done result.
  std::vector<const CalcKey*> keys;
  for (const std::string_view text : request.keys) {
    const CalcKey* key = KeyFor(text, separators);
    if (key == nullptr) {
      err << text::Arg(text::Tr("Cli", "Неизвестная клавиша калькулятора: %1"), {text}) << '\n';
      return kExitRefused;
    }
    keys.push_back(key);
  }

  calculator::CalculatorEngine engine(separators);
  if (request.degrees) {
    engine.Degrees();
  }
  for (const CalcKey* key : keys) {
    key->press(engine);
  }
  out << engine.DisplayText() << "\n";
  return engine.ErrorShown() ? kExitErrorState : kExitOk;
}

} // namespace zentrel::cli
