#pragma once

#include <atomic>
#include <cstddef>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zentrel::app {
class TMemorySettings;
}

namespace zentrel::cli {

// What the command line knows of its process beyond the streams.
struct CliContext {
  // Standard error is a terminal: only then is a progress bar drawn there.
  bool errIsTerminal = false;
  // Set by an interrupt (Ctrl+C, a closed terminal, a kill); a model being written stops and no file is left
  // behind.
  const std::atomic<bool>* interrupted = nullptr;
};

// Runs the command line; args excludes the program name. Returns the exit status:
// 0 done, 1 a result that is an error state (the calculator's), 2 a refused command.
// An option --lang ru|en anywhere on the line installs the language of the messages (the running
// application's translation); without it they stay in the language installed before.
int RunCli(std::span<const std::string> args, std::ostream& out, std::ostream& err,
           const CliContext& context = {});

// The subcommands.
int RunPages(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunParams(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunGenerate(std::span<const std::string> args, std::ostream& out, std::ostream& err,
                const CliContext& context = {});
// Generates (and analyses) the models of a grid of parameter values, one file per point, with a
// manifest of the points beside them.
int RunSweep(std::span<const std::string> args, std::ostream& out, std::ostream& err,
             const CliContext& context = {});
// Searches the values of chosen fields that best meet the designer's goals, analysing every point in
// nec2c; writes the best model, a log of every analysis and a summary.
int RunOptimise(std::span<const std::string> args, std::ostream& out, std::ostream& err,
                const CliContext& context = {});
int RunCalc(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunAnalyse(std::span<const std::string> args, std::ostream& out, std::ostream& err,
               const CliContext& context = {});

// Makes SIGINT, SIGHUP and SIGTERM set the returned flag (CliContext::interrupted), however often they
// arrive: the program cleans up and returns.
std::atomic<bool>& InstallInterruptHandlers();

// Takes every --lang NAME (or --lang=NAME) out of args, wherever an option may stand: before the
// command or among its arguments, but not as the value of another option ("-o --lang" names a file).
// language receives the last NAME and stays as it was when there is none. False with a message and
// the usage on err for a missing or unknown NAME (ru and en are known).
bool TakeLanguageOption(std::vector<std::string>& args, std::string& language, std::ostream& err);

// "Использование:" and the usage lines of one command (of all commands for an empty name).
std::string CommandUsage(std::string_view command = {});

// Reads the number of parallel jobs of --jobs (a whole number from 1 to 64); false with a message on
// err.
bool ParseJobs(const std::string& value, int& jobs, std::ostream& err);

// Copies the stored control values of a settings file of the window (an INI file) into store.
bool LoadSettingsFile(const std::string& path, app::TMemorySettings& store, std::string& error);

// One frame of the progress bar of a long write, width cells between brackets and the percentage:
// "[#####-----]  50%".
std::string ProgressBarText(std::size_t done, std::size_t total, int width = 40);

inline constexpr int kExitOk = 0;
inline constexpr int kExitErrorState = 1;
inline constexpr int kExitRefused = 2;

} // namespace zentrel::cli
