#include "cli/Cli.h"
#include "i18n/Language.h"
#include "qtsettings/QtSettingsStore.h"

#include <QCoreApplication>
#include <QLocale>

#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

int main(int argc, char** argv) {
  zentrel::qtsettings::QuietSettingsWarnings();
  std::ios::sync_with_stdio(false);
  const std::atomic<bool>& interrupted = zentrel::cli::InstallInterruptHandlers();
  const std::vector<std::string> args(argv + 1, argv + argc);
  // The application holds the translation of the messages. Qt sets the C library's locale from the
  // environment on the way; the numbers this program prints keep the C locale's point, the separator
  // of a locale being chosen by --locale or the environment where the commands ask for it.
  QCoreApplication application(argc, argv);
  std::setlocale(LC_ALL, "C");
  // The system's language until a --lang of the command line replaces it.
  zentrel::i18n::InstallLanguage(zentrel::i18n::ChooseLanguage("", "", QLocale::system()));
  zentrel::cli::CliContext context;
  context.errIsTerminal = isatty(STDERR_FILENO) != 0;
  context.interrupted = &interrupted;
  return zentrel::cli::RunCli(args, std::cout, std::cerr, context);
}
