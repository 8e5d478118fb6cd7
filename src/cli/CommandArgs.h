#pragma once

#include "analysis/Analysis.h"
#include "cli/ModelRequest.h"
#include "cli/Options.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zentrel::cli {

// Takes an option of the command (its entry and value in reader); false refuses the command, the
// message written.
using TakeOption = std::function<bool(const TArgReader& reader)>;

// Reads the arguments of a command that makes a model (generate, analyse, sweep): the page first, then
// the options in order, -s, --settings and --locale into request and every other one through take. An
// unknown argument, a missing value or a refused one ends it with false, its message on err.
bool ReadModelArguments(std::string_view command, std::span<const std::string> args, TModelRequest& request,
                        std::ostream& err, const TakeOption& take);

// Takes --ground, --height or --elevation (id) into the analysis options, as analyse and optimise
// read them; false with the message on err for a value that is refused.
bool TakeGroundOption(OptionId id, const std::string& value, analysis::TAnalysisOptions& options,
                      std::ostream& err);

// A positive finite number of ohms for --z0; false with the message on err.
bool ParseOhms(const std::string& value, std::optional<double>& ohms, std::ostream& err);

} // namespace zentrel::cli
