#include "cli/CommandArgs.h"

#include <ostream>

namespace zentrel::cli {

namespace {

bool IsModelOption(OptionId id) {
  return id == OptionId::Set || id == OptionId::Settings || id == OptionId::Locale;
}

// The values a model starts from go to the request: -s into its assignments (the typed values of the
// controls), --settings as the file to read, --locale as the separator of the automatic name.
bool ApplyModelOption(const TArgReader& reader, TModelRequest& request, std::ostream& err) {
  switch (reader.Entry().id) {
  case OptionId::Set:
    return TakeAssignment(reader.Value(), request, err);
  case OptionId::Settings:
    request.settingsFile = std::string(reader.Value());
    request.haveSettings = true;
    return true;
  default:
    return TakeLocale(reader.Value(), request, err);
  }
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
