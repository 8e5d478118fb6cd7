#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace zentrel::app {
class TMemorySettings;
}

namespace zentrel::cli {

// Runs the command line; args excludes the program name. Returns the exit status:
// 0 done, 1 a result that is an error state (the calculator's), 2 a refused command.
int RunCli(std::span<const std::string> args, std::ostream& out, std::ostream& err);

// The subcommands, each in its own file.
int RunPages(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunParams(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunGenerate(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunCalc(std::span<const std::string> args, std::ostream& out, std::ostream& err);

// Copies the stored control values of a settings file of the window (an INI file) into store.
bool LoadSettingsFile(const std::string& path, app::TMemorySettings& store, std::string& error);

inline constexpr int kExitOk = 0;
inline constexpr int kExitErrorState = 1;
inline constexpr int kExitRefused = 2;

} // namespace zentrel::cli
