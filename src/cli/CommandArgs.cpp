#include "cli/CommandArgs.h"

#include "analysis/Grounds.h"
#include "analysis/Takeoff.h"
#include "text/Translate.h"

#include <charconv>
#include <cmath>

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

bool TakeGroundOption(OptionId id, const std::string& value, analysis::TAnalysisOptions& options,
                      std::ostream& err) {
  switch (id) {
  case OptionId::Ground: {
    std::string error;
    options.ground = analysis::ParseGroundName(value, error);
    if (!options.ground) {
      err << error << '\n';
      return false;
    }
    return true;
  }
  case OptionId::Height: {
    double height = 0.0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), height);
    if (ec != std::errc() || end != value.data() + value.size() || !std::isfinite(height) || height < 0) {
      err << text::Arg(text::Tr("Cli", "Высота над землёй --height — число метров не меньше нуля, а не «%1»"),
                       {value})
          << '\n';
      return false;
    }
    options.height = height;
    return true;
  }
  case OptionId::Elevation: {
    std::string error;
    if (!analysis::ParseElevationList(value, options.elevations, error)) {
      err << error << '\n';
      return false;
    }
    return true;
  }
  default:
    return false;
  }
}

bool ParseOhms(const std::string& value, std::optional<double>& ohms, std::ostream& err) {
  double v = 0.0;
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
  if (ec != std::errc() || end != value.data() + value.size() || !std::isfinite(v) || v <= 0) {
    err << text::Arg(text::Tr("Cli", "Волновое сопротивление --z0 — число омов больше нуля, а не «%1»"),
                     {value})
        << '\n';
    return false;
  }
  ohms = v;
  return true;
}

} // namespace zentrel::cli
