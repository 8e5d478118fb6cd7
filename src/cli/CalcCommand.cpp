#include "cli/Cli.h"

#include <ostream>

namespace zentrel::cli {

// The calculator engine is not part of the program yet.
int RunCalc(std::span<const std::string> /*args*/, std::ostream& /*out*/, std::ostream& err) {
  err << "Команда calc пока недоступна\n";
  return kExitRefused;
}

} // namespace zentrel::cli
