#pragma once

#include "i18n/Language.h"
#include "text/Translate.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace zentrel::testing {

// The program's translation of a language installed for the life of the object, in an application
// of its own; the Russian source texts without a translator afterwards, as the other tests expect.
class InstalledLanguage {
public:
  explicit InstalledLanguage(text::Language language) : app_(argc_, argv_) {
    EXPECT_TRUE(i18n::InstallLanguage(language));
  }
  ~InstalledLanguage() { text::SetTranslator(nullptr, text::Language::Russian); }
  InstalledLanguage(const InstalledLanguage&) = delete;
  InstalledLanguage& operator=(const InstalledLanguage&) = delete;

private:
  int argc_ = 1;
  char name_[14] = "zentrel_tests";
  char* argv_[2] = {name_, nullptr};
  QCoreApplication app_;
};

} // namespace zentrel::testing
