#include "text/Translate.h"
#include "i18n/Language.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace zentrel::text {
namespace {

TEST(TranslateTest, ArgReplacesMarkersInOnePass) {
  struct Case {
    std::string_view pattern;
    std::initializer_list<std::string_view> args;
    std::string expected;
  };
  const Case cases[] = {
      {"Файл %1 сохранён", {"a.maa"}, "Файл a.maa сохранён"},
      {"%2 из %1", {"10", "3"}, "3 из 10"},
      {"%1", {"%2"}, "%2"},              // an argument's marker stays
      {"100% и %3", {"x"}, "100% и %3"}, // no such argument: the text stays
      {"%1%1", {"ab"}, "abab"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Arg(c.pattern, c.args), c.expected) << c.pattern;
  }
}

TEST(TranslateTest, WithoutTranslatorTheSourceStands) {
  SetTranslator(nullptr, Language::Russian);
  EXPECT_EQ(Tr("Pages", "Частота, МГц"), "Частота, МГц");
  EXPECT_EQ(CurrentLanguage(), Language::Russian);
}

TEST(LanguageTest, OptionThenStoredThenLocale) {
  const QLocale russian(QLocale::Russian, QLocale::Russia);
  const QLocale german(QLocale::German, QLocale::Germany);
  struct Case {
    std::string_view option, stored;
    QLocale locale;
    Language expected;
  };
  const Case cases[] = {
      {"", "", russian, Language::Russian},      {"", "", german, Language::English},
      {"", "", QLocale::c(), Language::English}, {"", "en", russian, Language::English},
      {"ru", "en", german, Language::Russian},   {"en", "ru", russian, Language::English},
      {"fr", "", russian, Language::Russian},    {"", "damaged", german, Language::English},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(i18n::ChooseLanguage(c.option, c.stored, c.locale), c.expected)
        << c.option << "/" << c.stored << "/" << c.locale.name().toStdString();
  }
  EXPECT_EQ(i18n::ParseLanguage("EN"), std::nullopt);
  EXPECT_EQ(i18n::LanguageName(Language::English), "en");
  EXPECT_EQ(i18n::LanguageName(Language::Russian), "ru");
}

TEST(LanguageTest, BothTranslationsAreInTheProgram) {
  int argc = 1;
  char name[] = "zentrel_tests";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  EXPECT_TRUE(i18n::InstallLanguage(Language::English));
  EXPECT_EQ(CurrentLanguage(), Language::English);
  EXPECT_TRUE(i18n::InstallLanguage(Language::Russian));
  EXPECT_EQ(CurrentLanguage(), Language::Russian);
  SetTranslator(nullptr, Language::Russian);
}

} // namespace
} // namespace zentrel::text
