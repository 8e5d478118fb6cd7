#include "cli/Cli.h"

#include "calculator/CalcLocale.h"

#include "KeySequences.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace zentrel::cli {
namespace {

using calculator::testing::ForSeparators;
using calculator::testing::IsErrorMessage;
using calculator::testing::KeySequence;
using calculator::testing::SplitKeys;

struct CliResult {
  int status;
  std::string out;
  std::string err;
};

CliResult RunCalcCli(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunCli(args, out, err);
  return {status, out.str(), err.str()};
}

// The key sequences through the command line, in both kinds of locale.
class CalcCommandSequenceTest : public ::testing::TestWithParam<std::tuple<KeySequence, const char*>> {};

TEST_P(CalcCommandSequenceTest, PrintsDisplay) {
  const auto& [row, locale] = GetParam();
  std::vector<std::string> args{"calc", "--locale", locale};
  for (std::string& key : SplitKeys(row.keys)) {
    args.push_back(std::move(key));
  }
  const CliResult result = RunCalcCli(args);
  const bool error = IsErrorMessage(row.display);
  EXPECT_EQ(result.out, ForSeparators(row.display, *calculator::SeparatorsForLocale(locale)) + "\n");
  EXPECT_EQ(result.status, error ? kExitErrorState : kExitOk);
  EXPECT_EQ(result.err, "");
}

INSTANTIATE_TEST_SUITE_P(Keys, CalcCommandSequenceTest,
                         ::testing::Combine(::testing::ValuesIn(calculator::testing::kKeySequences),
                                            ::testing::Values("ru_RU", "en_US")));

struct CommandRow {
  std::vector<std::string> args;
  int status;
  const char* out;  // the whole standard output
  bool errorOutput; // a message on standard error
};

void PrintTo(const CommandRow& row, std::ostream* os) {
  for (const std::string& arg : row.args) {
    *os << arg << ' ';
  }
}

class CalcCommandTest : public ::testing::TestWithParam<CommandRow> {};

TEST_P(CalcCommandTest, Runs) {
  const CommandRow& row = GetParam();
  const CliResult result = RunCalcCli(row.args);
  EXPECT_EQ(result.status, row.status);
  EXPECT_EQ(result.out, row.out);
  EXPECT_EQ(!result.err.empty(), row.errorOutput) << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    Options, CalcCommandTest,
    ::testing::Values(
        CommandRow{{"calc", "--locale", "ru_RU"}, kExitOk, "0,\n", false},
        CommandRow{{"calc", "--locale", "de_DE", "1", "2", "3", "4", ".", "5"}, kExitOk, "1.234,5\n", false},
        CommandRow{
            {"calc", "--locale", "ru_RU", "1", "2", "3", "4", ",", "5"}, kExitOk, "1\u00A0234,5\n", false},
        CommandRow{{"calc", "--locale", "en_US", "1", ",", "5"}, kExitRefused, "", true},
        CommandRow{{"calc", "--locale", "ru_RU", "1", "Inv", "sin"}, kExitOk, "1,570796326794897\n", false},
        CommandRow{{"calc", "--locale", "ru_RU", "--degrees", "1", "Inv", "sin"}, kExitOk, "90,\n", false},
        CommandRow{{"calc", "--degrees", "--locale", "ru_RU", "9", "0", "tg"},
                   kExitErrorState,
                   "Неверный аргумент функции\n",
                   false},
        CommandRow{{"calc", "--locale", "ru_RU", "--degrees", "1", "8", "0", "sin"}, kExitOk, "0,\n", false},
        CommandRow{{"calc", "--locale", "ru_RU", "--degrees", "Rad", "1", "Inv", "sin"},
                   kExitOk,
                   "1,570796326794897\n",
                   false},
        CommandRow{{"calc", "--locale", "ru_RU", "1", "+", "sqrt", "="}, kExitRefused, "", true},
        CommandRow{{"calc", "--locale", "ru_RU", "12", "+", "1"}, kExitRefused, "", true},
        CommandRow{{"calc", "--locale", "ru_RU", "1", "--degrees"}, kExitRefused, "", true},
        CommandRow{{"calc", "--locale", "xx_YY", "1"}, kExitRefused, "", true},
        CommandRow{{"calc", "--locale"}, kExitRefused, "", true}));

// Without --locale the separators follow the environment.
class EnvironmentGuard {
public:
  explicit EnvironmentGuard(const char* name) : name_(name) {
    if (const char* value = std::getenv(name)) {
      saved_ = value;
    }
  }
  ~EnvironmentGuard() {
    if (saved_) {
      setenv(name_, saved_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  EnvironmentGuard(const EnvironmentGuard&) = delete;
  EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

private:
  const char* name_;
  std::optional<std::string> saved_;
};

TEST(CalcCommand, DefaultLocaleComesFromEnvironment) {
  const EnvironmentGuard guard("LC_ALL");
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  EXPECT_EQ(RunCalcCli({"calc", "1", "2", "3", "4", ".", "5"}).out, "1.234,5\n");
  setenv("LC_ALL", "fr_FR.UTF-8", 1);
  EXPECT_EQ(RunCalcCli({"calc", "1", "2", "3", "4", ".", "5"}).out, "1,234.5\n");
}

} // namespace
} // namespace zentrel::cli
