#include "widgets/LanguageChoice.h"

#include "PreviewTestSupport.h"
#include "forms/Pages.h"
#include "qtsettings/QtSettingsStore.h"
#include "widgets/AnalysisPanel.h"
#include "widgets/CalculatorForm.h"
#include "widgets/ModelTextView.h"
#include "widgets/PreviewPanel.h"
#include "widgets/QtTranslations.h"
#include "widgets/Version.h"
#include "widgets/ZentrelForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace zentrel::widgets {
namespace {

using text::Language;

std::string Str(const QString& text) {
  return text.toStdString();
}

// What a question box showed: its text and its "Yes" button's caption without the accelerator mark.
struct TQuestion {
  std::string text;
  std::string yes;
};

// Runs ask, which opens a modal question, reads the question and answers No.
template <typename Ask> TQuestion ReadQuestion(Ask ask) {
  TQuestion seen;
  QTimer::singleShot(0, [&seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
      return;
    }
    seen.text = Str(box->text());
    if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
      seen.yes = Str(yes->text().remove(u'&'));
    }
    box->button(QMessageBox::No)->click();
  });
  EXPECT_FALSE(ask());
  return seen;
}

// The Cyrillic letters of a text, empty when it has none.
std::string Cyrillic(const QString& text) {
  QString letters;
  for (const QChar c : text) {
    if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) {
      letters += c;
    }
  }
  return Str(letters);
}

std::vector<std::string> TabTitles(const QTabWidget* tabs) {
  std::vector<std::string> titles;
  for (int i = 0; tabs != nullptr && i < tabs->count(); ++i) {
    titles.push_back(Str(tabs->tabText(i)));
  }
  return titles;
}

// Each test installs a language; afterwards the suite has what it expects: the program's Russian and
// Qt's English texts.
class WindowLanguageTest : public ::testing::Test {
protected:
  void TearDown() override {
    InstallWindowLanguage(Language::Russian);
    InstallQtTranslations(QStringLiteral("en"));
  }
};

struct TWindowTexts {
  Language language;
  std::string analyze; // the analysis panel's command
  std::vector<std::string> tabs;
  std::string status; // before any analysis
  std::string bandTitle;
  std::string question;                  // replacing a picture saved from the analysis
  std::string yes;                       // Qt's own button of that question
  std::string noPage;                    // the analysis asked for on the model-text page
  std::string find;                      // the model text's find bar
  std::string copy;                      // the calculator's copy action
  std::string languageBox;               // the language the box shows
  std::string title;                     // the window's, before its version
  std::vector<std::string> buttons;      // About, Help, Generate model, Exit
  std::vector<std::string> boxes;        // the boxes that show the picture and the analysis
  std::string modelTextPage;             // the first name in the page list
  std::string rhombicPage;               // the name of the rhombic antenna's page in the list
  std::vector<std::string> rhombicItems; // captions of fields and a group of that page
  std::string overwrite;                 // the question before a model file is replaced
  std::string saveSettings;              // the question on closing a window that has kept nothing
  std::vector<std::string> summary;      // the beginnings of the first lines under the preview
};

void PrintTo(const TWindowTexts& row, std::ostream* os) {
  *os << (row.language == Language::English ? "English" : "Russian");
}

class WindowTexts : public WindowLanguageTest, public ::testing::WithParamInterface<TWindowTexts> {};

TEST_P(WindowTexts, TheWindowSpeaksItsLanguage) {
  const TWindowTexts& want = GetParam();
  ASSERT_TRUE(InstallWindowLanguage(want.language)) << "Qt's translation is missing";
  TZentrelForm window(nullptr);

  TAnalysisPanel* panel = window.Analysis();
  bool analyzeFound = false;
  for (const QAbstractButton* button : panel->findChildren<QAbstractButton*>()) {
    analyzeFound = analyzeFound || Str(button->text()) == want.analyze;
  }
  EXPECT_TRUE(analyzeFound) << want.analyze;
  EXPECT_EQ(TabTitles(panel->findChild<QTabWidget*>()), want.tabs);
  EXPECT_EQ(Str(panel->StatusText()), want.status);
  EXPECT_EQ(Str(panel->BandView()->chart()->title()), want.bandTitle);

  const TQuestion question = ReadQuestion([panel] { return panel->ConfirmOverwrite("rhombic.png"); });
  EXPECT_EQ(question.text, want.question);
  EXPECT_EQ(question.yes, want.yes);

  window.Pages()->setCurrentIndex(0);
  std::string error;
  EXPECT_EQ(panel->ModelSource(error), nullptr);
  EXPECT_EQ(error, want.noPage);

  const auto* findLabel = window.FileContent()->findChild<QLabel*>();
  ASSERT_NE(findLabel, nullptr);
  EXPECT_EQ(Str(findLabel->text()), want.find);

  TCalculatorForm calculator;
  const auto* copy = calculator.findChild<QAction*>(QStringLiteral("ACopy"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(Str(copy->text()), want.copy);

  ASSERT_NE(window.LanguageBox(), nullptr);
  EXPECT_EQ(Str(window.LanguageBox()->currentText()), want.languageBox);

  EXPECT_EQ(Str(window.windowTitle()), want.title + " " + Str(FileVersionText()));
  std::vector<std::string> buttons;
  for (const char* name : {"AboutBtn", "HelpBtn", "GenerateBtn", "ExitBtn"}) {
    const auto* button = qobject_cast<QAbstractButton*>(window.Control(name));
    ASSERT_NE(button, nullptr) << name;
    buttons.push_back(Str(button->text()));
  }
  EXPECT_EQ(buttons, want.buttons);
  EXPECT_EQ((std::vector{Str(window.PreviewBox()->text()), Str(window.AnalysisBox()->text())}), want.boxes);

  // The page list names the model text, then each antenna page by its table's caption.
  const QListWidget* list = window.PageList();
  const auto designs = forms::AntennaPages();
  ASSERT_EQ(list->count(), static_cast<int>(designs.size()) + 1);
  EXPECT_EQ(Str(list->item(0)->text()), want.modelTextPage);
  for (std::size_t i = 0; i < designs.size(); ++i) {
    const QListWidgetItem* item = list->item(static_cast<int>(i) + 1);
    EXPECT_EQ(Str(item->text()),
              Str(QString::fromStdString(forms::PageCaptionText(designs[i])).remove(u'&')));
    if (designs[i].name == "Rhombic") {
      EXPECT_EQ(Str(item->text()), want.rhombicPage);
    }
  }
  std::vector<std::string> rhombicItems;
  for (const char* name : {"RPhiLabel", "RLineWidthLabel", "RResistanceLabel"}) {
    const auto* label = qobject_cast<QLabel*>(window.Control(name));
    ASSERT_NE(label, nullptr) << name;
    rhombicItems.push_back(Str(label->text()));
  }
  const auto* group = qobject_cast<QGroupBox*>(window.Control("RLengthGroup"));
  ASSERT_NE(group, nullptr);
  rhombicItems.push_back(Str(group->title()));
  EXPECT_EQ(rhombicItems, want.rhombicItems);

  // The window's own questions, as its boxes ask them.
  const TQuestion overwrite =
      ReadQuestion([&window] { return window.ConfirmOverwrite("rhombic.maa", MessageTitle()); });
  EXPECT_EQ(overwrite.text, want.overwrite);
  EXPECT_EQ(overwrite.yes, want.yes);
  const TQuestion saveSettings = ReadQuestion([&window] { return window.AskSaveSettings().value_or(false); });
  EXPECT_EQ(saveSettings.text, want.saveSettings);
  EXPECT_EQ(saveSettings.yes, want.yes);

  // The summary of the rhombic antenna under its picture.
  int rhombic = -1;
  for (int i = 0; i < window.Pages()->count(); ++i) {
    rhombic = window.Pages()->widget(i)->findChild<QWidget*>("Rhombic") != nullptr ? i : rhombic;
  }
  ASSERT_GT(rhombic, 0);
  window.Pages()->setCurrentIndex(rhombic);
  window.Preview()->ScheduleUpdate(true);
  ASSERT_TRUE(Settled(*window.Preview()));
  const QStringList summary = window.Preview()->SummaryText().split(u'\n');
  ASSERT_GE(summary.size(), static_cast<qsizetype>(want.summary.size())) << Str(summary.join(u'\n'));
  for (std::size_t i = 0; i < want.summary.size(); ++i) {
    EXPECT_TRUE(summary[static_cast<qsizetype>(i)].startsWith(QString::fromStdString(want.summary[i])))
        << Str(summary[static_cast<qsizetype>(i)]);
  }
  if (want.language == Language::English) {
    EXPECT_EQ(Cyrillic(summary.join(u'\n')), "") << Str(summary.join(u'\n'));
  }
}

INSTANTIATE_TEST_SUITE_P(
    EnglishWindow, WindowTexts,
    ::testing::Values(TWindowTexts{Language::English,
                                   "Analyze",
                                   {"Results", "Patterns", "SWR over the band", "Parameter sweep",
                                    "Smith chart", "Elevation", "Gain over the band", "Optimisation"},
                                   "Press \"Analyze\" to analyze the model with nec2c.",
                                   "SWR, R and X over the band",
                                   "The file rhombic.png already exists.\nOverwrite it?",
                                   "Yes",
                                   "Choose an antenna page: the active page's model is analyzed",
                                   "Find:",
                                   "&Copy",
                                   "English",
                                   "Antenna Model Generator for MMANA",
                                   {"&About", "&Help", "&Generate model", "E&xit"},
                                   {"Picture", "Analysis"},
                                   "Model file",
                                   "Rhombic antenna",
                                   {"Half the &obtuse angle of the rhombus (degrees):",
                                    "Ga&p between the half-rhombuses (mm):", "&Load resistance (ohms):",
                                    "Rhombus side length"},
                                   "The file rhombic.maa already exists.\nOverwrite it?",
                                   "Save the program settings?",
                                   {"Wires: ", "Sources: ", "Loads: ", "Total wire length: "}},
                      TWindowTexts{
                          Language::Russian,
                          "Рассчитать",
                          {"Результаты", "Диаграммы", "КСВ в полосе", "Зависимость от параметра",
                           "Диаграмма Вольперта–Смита", "Угол места", "Усиление в полосе", "Оптимизация"},
                          "Нажмите «Рассчитать», чтобы рассчитать модель программой nec2c.",
                          "КСВ, R и X в полосе частот",
                          "Файл с именем rhombic.png уже существует!\nПереписать его?",
                          "Да",
                          "Выберите страницу антенны: рассчитывается модель активной страницы",
                          "Найти:",
                          "К&опировать",
                          "Русский",
                          "Генератор моделей антенн для программы MMANA",
                          {"&О программе", "Помо&щь", "Со&здать модель", "В&ыход"},
                          {"Рисунок", "Расчёт"},
                          "Файл модели",
                          "Ромбическая антенна",
                          {"Половина &тупого угла ромба (градусы):", "Зазор между &полуромбами (мм):",
                           "Величина сопротивлени&я нагрузки (Ом):", "Длина стороны ромба"},
                          "Файл с именем rhombic.maa уже существует!\nПереписать его?",
                          "Сохранить настройки программы?",
                          {"Проводов: ", "Источников: ", "Нагрузок: ", "Общая длина проводов: "}}),
    [](const auto& info) { return info.param.language == Language::English ? "English" : "Russian"; });

// Every text of the English window a user can read, on every page, shown or not: a text that missed
// its translation shows in Russian.
TEST_F(WindowLanguageTest, TheEnglishWindowShowsNoRussian) {
  ASSERT_TRUE(InstallWindowLanguage(Language::English));
  TZentrelForm window(nullptr);
  window.show();
  std::vector<std::string> russian;
  const auto check = [&russian](const QObject* where, const char* what, const QString& text) {
    if (const std::string letters = Cyrillic(text); !letters.empty()) {
      russian.push_back(Str(where->objectName()) + " (" + where->metaObject()->className() + ") " + what +
                        ": " + Str(text));
    }
  };
  check(&window, "title", window.windowTitle());
  QList<QWidget*> widgets = window.findChildren<QWidget*>();
  widgets.prepend(&window);
  for (const QWidget* widget : widgets) {
    check(widget, "tool tip", widget->toolTip());
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      check(widget, "text", label->text());
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      check(widget, "text", button->text());
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
      check(widget, "title", group->title());
    }
    if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
      for (int i = 0; i < list->count(); ++i) {
        check(widget, "item", list->item(i)->text());
        check(widget, "item tool tip", list->item(i)->toolTip());
      }
    }
    if (const auto* tabs = qobject_cast<const QTabWidget*>(widget)) {
      for (int i = 0; i < tabs->count(); ++i) {
        check(widget, "tab", tabs->tabText(i));
        check(widget, "tab tool tip", tabs->tabToolTip(i));
      }
    }
  }
  EXPECT_TRUE(russian.empty()) << ::testing::PrintToString(russian);
  // The walk did reach the pages' fields and the buttons.
  EXPECT_NE(window.Control("RPhiLabel"), nullptr);
  EXPECT_GT(window.findChildren<QAbstractButton*>().size(), 20);
}

TEST_F(WindowLanguageTest, TheFiguresOfAnAnalysisInEnglish) {
  ASSERT_TRUE(InstallWindowLanguage(Language::English));
  TAnalysisPanel panel;
  panel.SetJobs(1);
  // A half-wave dipole 10 m up in free space, fed at its centre; nec2c runs for real.
  panel.ModelSource = [](std::string&) {
    auto model = std::make_unique<TMAAFile>();
    model->Frequency = 14.5;
    model->AddWire(-1, 0, -5.1, 10, 0, 5.1, 10, 0.0008);
    model->AddSource(0, plCentre, 1.0, 0.0, 0);
    return model;
  };
  std::vector<std::string> messages;
  panel.ShowMessage = [&](const QString& text) { messages.push_back(Str(text)); };
  QSignalSpy finished(&panel, &TAnalysisPanel::Finished);
  panel.Calculate();
  ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, 30000));
  ASSERT_TRUE(panel.HasFigures()) << Str(panel.StatusText()) << (messages.empty() ? "" : messages[0]);
  EXPECT_EQ(Str(panel.StatusText()), "Done: NEC-2 results computed.");
  const QStringList lines = panel.FiguresText().split(u'\n');
  ASSERT_GE(lines.size(), 6);
  EXPECT_TRUE(lines[0].startsWith("Frequency 14.5 MHz; segments: ")) << Str(lines[0]);
  EXPECT_TRUE(lines[1].startsWith("Source w1c: Z = ")) << Str(lines[1]);
  EXPECT_TRUE(lines[1].contains(", SWR ")) << Str(lines[1]);
  EXPECT_TRUE(lines[2].startsWith("Maximum gain: ")) << Str(lines[2]);
  EXPECT_TRUE(lines[2].contains(" dBi (θ = ")) << Str(lines[2]);
  EXPECT_TRUE(lines[3].startsWith("Front-to-back ratio: ")) << Str(lines[3]);
  EXPECT_TRUE(lines[4].startsWith("Front-to-rear ratio: ")) << Str(lines[4]);
  EXPECT_TRUE(lines[5].startsWith("Efficiency: ")) << Str(lines[5]);

  // A change marks the figures and the charts as the earlier model's, once.
  const QString horizontal = panel.HorizontalCutView()->chart()->title();
  EXPECT_TRUE(horizontal.startsWith("Horizontal (θ = ")) << Str(horizontal);
  panel.ModelChanged();
  panel.ModelChanged();
  EXPECT_EQ(Str(panel.HorizontalCutView()->chart()->title()), "Earlier model — " + Str(horizontal));
  EXPECT_EQ(Str(panel.FiguresText()), "Earlier model (results out of date):\n" + Str(lines.join(u'\n')));
  EXPECT_EQ(Str(panel.StatusText()),
            "The model has changed: the results shown are those of the earlier model. Press \"Analyze\".");
}

// ---- The choice of language ----

struct TStart {
  QStringList arguments;
  QString stored;
  QLocale locale;
  Language expected;
};

void PrintTo(const TStart& row, std::ostream* os) {
  *os << Str(row.arguments.mid(1).join(u' ')) << " stored '" << Str(row.stored) << "' locale "
      << Str(row.locale.name());
}

class StartLanguageTest : public ::testing::TestWithParam<TStart> {};

TEST_P(StartLanguageTest, OptionThenStoredChoiceThenLocale) {
  const TStart& row = GetParam();
  const QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QSettings settings(dir.path() + "/Zentrel.conf", QSettings::IniFormat);
  if (!row.stored.isEmpty()) {
    settings.setValue(qtsettings::TQtSettingsStore::kLanguageKey, row.stored);
  }
  EXPECT_EQ(StartLanguage(row.arguments, settings, row.locale), row.expected);
}

const QLocale kRussian(QLocale::Russian, QLocale::Russia);
const QLocale kGerman(QLocale::German, QLocale::Germany);
const QLocale kC(QLocale::C);

INSTANTIATE_TEST_SUITE_P(
    Window, StartLanguageTest,
    ::testing::Values(TStart{{"zentrel"}, "", kRussian, Language::Russian},
                      TStart{{"zentrel"}, "", kGerman, Language::English},
                      TStart{{"zentrel"}, "", kC, Language::English},
                      TStart{{"zentrel"}, "en", kRussian, Language::English},
                      TStart{{"zentrel"}, "ru", kC, Language::Russian},
                      TStart{{"zentrel"}, "fr", kRussian, Language::Russian},
                      TStart{{"zentrel", "--lang", "ru"}, "en", kC, Language::Russian},
                      TStart{{"zentrel", "--lang=en"}, "ru", kRussian, Language::English},
                      TStart{{"zentrel", "--lang", "ru", "--lang", "en"}, "", kRussian, Language::English},
                      TStart{{"zentrel", "--lang", "xx"}, "en", kRussian, Language::English},
                      TStart{{"zentrel", "--lang"}, "", kRussian, Language::Russian}));

TEST(LanguageOption, ValueOrItsAbsence) {
  EXPECT_FALSE(LanguageOption({"zentrel"}).has_value());
  EXPECT_FALSE(LanguageOption({"--lang"}).has_value()); // the program's own name
  EXPECT_EQ(LanguageOption({"zentrel", "--lang", "en"}), QString("en"));
  EXPECT_EQ(LanguageOption({"zentrel", "--lang=ru"}), QString("ru"));
  EXPECT_EQ(LanguageOption({"zentrel", "--lang"}), QString());
  EXPECT_EQ(LanguageOption({"zentrel", "--language", "en"}), std::nullopt);
}

// After a change of language the automatic model name is in the new language from the start, also when
// the window was left on the model-text page, where no value change would make it again.
TEST_F(WindowLanguageTest, TheAutomaticNameIsMadeAgainInTheNewLanguage) {
  struct Row {
    int antennaPage; // the page the name is made on
    int page;        // where the window is left
    const char* russian;
    const char* english;
  } rows[] = {{2, 2, "Ромбическая антенна: ", "Rhombic antenna: "},
              {2, 0, "Ромбическая антенна: ", "Rhombic antenna: "},
              {3, 0, "Антенна СГД: ", "SGD curtain array: "}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.english) + std::to_string(row.page));
    QTemporaryDir dir;
    QSettings settings(dir.filePath("Zentrel.conf"), QSettings::IniFormat);
    const auto caption = [](const TZentrelForm& window) {
      return Str(static_cast<QLineEdit*>(window.Control("CaptionEdit"))->text());
    };
    {
      ASSERT_TRUE(InstallWindowLanguage(Language::Russian));
      TZentrelForm window(&settings);
      window.AskSaveSettings = [] { return std::optional<bool>(true); };
      window.ShowMessage = [](bool, const QString&) {};
      window.show();
      window.Pages()->setCurrentIndex(row.antennaPage);
      window.Pages()->setCurrentIndex(row.page);
      ASSERT_EQ(caption(window).rfind(row.russian, 0), 0u) << caption(window);
      window.LanguageBox()->Choose(Language::English);
      window.close();
    }
    ASSERT_TRUE(InstallWindowLanguage(Language::English));
    TZentrelForm window(&settings);
    window.show();
    EXPECT_EQ(window.Pages()->currentIndex(), row.page);
    EXPECT_EQ(caption(window).rfind(row.english, 0), 0u) << caption(window);
    EXPECT_EQ(Cyrillic(QString::fromStdString(caption(window))), "") << caption(window);
  }
}

TEST_F(WindowLanguageTest, TheChoiceIsStoredAndToldInTheChosenLanguage) {
  const QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.path() + "/Zentrel.conf";
  ASSERT_TRUE(InstallWindowLanguage(Language::Russian));
  {
    QSettings settings(file, QSettings::IniFormat);
    TLanguageBox box(&settings);
    EXPECT_EQ(box.Chosen(), Language::Russian);
    QSignalSpy told(&box, &TLanguageBox::Told);
    // The wheel passes over it.
    const QPointF inside(box.rect().center());
    QWheelEvent wheel(inside, box.mapToGlobal(inside), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&box, &wheel);
    EXPECT_EQ(box.Chosen(), Language::Russian);
    EXPECT_EQ(told.count(), 0);
    EXPECT_FALSE(settings.contains(qtsettings::TQtSettingsStore::kLanguageKey));
    box.Choose(Language::English);
    ASSERT_EQ(told.count(), 1);
    EXPECT_TRUE(told[0][0].toBool());
    EXPECT_EQ(Str(told[0][1].toString()), "The new language takes effect the next time the program starts.");
    // The running window keeps its language.
    EXPECT_EQ(text::CurrentLanguage(), Language::Russian);
    // Back to the running language: stored, and nothing to tell.
    box.Choose(Language::Russian);
    box.Choose(Language::English);
    EXPECT_EQ(told.count(), 2);
  }
  QSettings settings(file, QSettings::IniFormat);
  EXPECT_EQ(Str(StoredLanguage(settings)), "en");
  EXPECT_EQ(StartLanguage({"zentrel"}, settings, kRussian), Language::English);
  EXPECT_EQ(StartLanguage({"zentrel", "--lang", "ru"}, settings, kC), Language::Russian);

  // From English back to Russian, told in Russian.
  ASSERT_TRUE(InstallWindowLanguage(Language::English));
  TLanguageBox box(&settings);
  EXPECT_EQ(box.Chosen(), Language::English);
  QSignalSpy told(&box, &TLanguageBox::Told);
  box.Choose(Language::Russian);
  ASSERT_EQ(told.count(), 1);
  EXPECT_EQ(Str(told[0][1].toString()), "Новый язык будет включён при следующем запуске программы.");
  EXPECT_EQ(Str(StoredLanguage(settings)), "ru");
}

TEST_F(WindowLanguageTest, AChoiceThatCannotBeStoredIsReported) {
  const QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // A folder where the settings file should be.
  ASSERT_TRUE(QDir(dir.path()).mkdir("Zentrel.conf"));
  QSettings settings(dir.path() + "/Zentrel.conf", QSettings::IniFormat);
  ASSERT_TRUE(InstallWindowLanguage(Language::Russian));
  TLanguageBox box(&settings);
  QSignalSpy told(&box, &TLanguageBox::Told);
  box.Choose(Language::English);
  ASSERT_EQ(told.count(), 1);
  EXPECT_FALSE(told[0][0].toBool());
  EXPECT_EQ(Str(told[0][1].toString()),
            "Cannot save the choice of language in the file " + Str(settings.fileName()) + ".");
}

TEST_F(WindowLanguageTest, TheWindowTellsTheChoiceAndStillAsksToKeepItsSettings) {
  const QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.path() + "/Zentrel.conf";
  for (int run = 0; run < 2; ++run) {
    QSettings settings(file, QSettings::IniFormat);
    TZentrelForm window(&settings);
    std::vector<std::string> messages;
    int questions = 0;
    window.ShowMessage = [&](bool, const QString& text) { messages.push_back(Str(text)); };
    window.AskSaveSettings = [&] {
      ++questions;
      return false;
    };
    if (run == 0) {
      window.Pages()->setCurrentIndex(0);
      window.LanguageBox()->Choose(Language::English);
      EXPECT_EQ(messages.size(), 1u);
    }
    window.close();
    // The stored language alone is no stored state of the window: the question comes on both runs,
    // and answering No keeps only the language.
    EXPECT_EQ(questions, 1) << "run " << run;
  }
  QSettings settings(file, QSettings::IniFormat);
  EXPECT_EQ(settings.allKeys(), QStringList{qtsettings::TQtSettingsStore::kLanguageKey});
  EXPECT_FALSE(qtsettings::TQtSettingsStore(settings).Exists());
}

// ---- The window program itself ----

struct TProgramStart {
  const char* name;
  const char* locale;
  QStringList arguments;
  const char* stored;
  std::string message;
};

void PrintTo(const TProgramStart& row, std::ostream* os) {
  *os << row.name;
}

class WindowProgramLanguage : public ::testing::TestWithParam<TProgramStart> {};

TEST_P(WindowProgramLanguage, AnUnknownLanguageEndsTheStartWithAMessage) {
  const TProgramStart& row = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QDir(dir.path()).mkpath("config/Orvana");
  QDir(dir.path()).mkpath("run");
  QFile::setPermissions(dir.path() + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  if (*row.stored != '\0') {
    QSettings stored(dir.path() + "/config/Orvana/Zentrel.conf", QSettings::IniFormat);
    stored.setValue(qtsettings::TQtSettingsStore::kLanguageKey, QString::fromLatin1(row.stored));
  }
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("XDG_CONFIG_HOME", dir.path() + "/config");
  env.insert("XDG_RUNTIME_DIR", dir.path() + "/run");
  env.remove("LANGUAGE");
  env.insert("LC_ALL", row.locale);
  env.insert("LANG", row.locale);
  QProcess process;
  process.setProcessEnvironment(env);
  process.start(QStringLiteral(ZENTREL_WINDOW_PROGRAM), row.arguments);
  ASSERT_TRUE(process.waitForFinished(20000));
  EXPECT_EQ(process.exitCode(), 2);
  // The last line: Qt may warn before it about a locale the system lacks.
  const QStringList lines = QString::fromUtf8(process.readAllStandardError()).trimmed().split(u'\n');
  EXPECT_EQ(Str(lines.last()), row.message);
  // It ended before it took the place of the running instance.
  EXPECT_FALSE(QFile::exists(dir.path() + "/run/zentrel.lock"));
}

INSTANTIATE_TEST_SUITE_P(
    Window, WindowProgramLanguage,
    ::testing::Values(
        TProgramStart{"C", "C", {"--lang", "de"}, "", "Unknown language \"de\": --lang takes ru or en."},
        TProgramStart{"Russian",
                      "ru_RU.UTF-8",
                      {"--lang=xx"},
                      "",
                      "Неизвестный язык «xx»: --lang принимает ru или en."},
        // The message speaks the stored language, which comes before the locale.
        TProgramStart{"StoredEnglish",
                      "ru_RU.UTF-8",
                      {"--lang"},
                      "en",
                      "Unknown language \"\": --lang takes ru or en."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zentrel::widgets
