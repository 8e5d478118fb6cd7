#include "cli/CommandArgs.h"

#include <ostream>

namespace zentrel::cli {

namespace {

bool IsModelOption(OptionId id) {
  return id == OptionId::Set || id == OptionId::Settings || id == OptionId::Locale;
}

// The values a model starts from go to the request as ModelRequest reads them.
bool ApplyModelOption(const TArgReader& reader, TModelRequest& request, std::ostream& err) {
  const std::string option[] = {std::string(reader.Entry().name), std::string(reader.Value())};
  std::size_t at = 0;
  return ParseModelOption(option, at, request, err) == OptionResult::Taken;
}

} // namespace

bool ReadModelArguments(std::string_view command, std::span<const std::string> args, TModelRequest& request,
                        std::ostream& err, const TakeOption& take) {
  if (!ParseModelPage(command, args, request, err)) {
    return false;
  }
  TArgReader reader(*FindCommand(command), args.subspan(1));
  for (TArgReader::Kind kind = reader.Next(); kind != TArgReader::Kind::End; kind = reader.Next()) {
    if (kind != TArgReader::Kind::Option) {
      reader.Refuse(err);
      return false;
    }
    const bool taken =
        IsModelOption(reader.Entry().id) ? ApplyModelOption(reader, request, err) : take(reader);
    if (!taken) {
      return false;
    }
  }
  return true;
}

} // namespace zentrel::cli
