/*
 * Tests the help book and the help window with GoogleTest and Qt Test. The HelpBook tests map help
 * contexts to topics and read each document through HelpDocumentHtml, which is expected to replace
 * placeholder comments such as <!--parameters--> with generated content. They check titles, the
 * parameter texts from DescribeControl, links, the order of the contents, and that the English
 * book mirrors the Russian one. LanguageScope switches the installed language for one scope and
 * puts Russian back afterwards. The HelpWindow and HelpKey tests open the one shared window
 * through ShowHelp or F1 and check its source, modality, placement and closing. Each closed window
 * is destroyed by flushing deferred deletes before the next step.
 */
#include "widgets/HelpBook.h"
#include "widgets/HelpWindow.h"

#include "widgets/PageArea.h"
#include "widgets/ZentrelForm.h"

#include "forms/Pages.h"
#include "i18n/Language.h"
#include "text/Translate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTextDocument>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zentrel::widgets {
namespace {

// Comparisons go through std::string so GoogleTest can print both sides of a failed check as text.
std::string Std(const QString& text) {
  return text.toStdString();
}

// The text a reader sees in a document of the book.
QString PlainText(const QString& html) {
  // Parsing through QTextDocument strips tags and decodes entities, so checks match the words
  // shown rather than the raw markup.
  QTextDocument document;
  document.setHtml(html);
  return document.toPlainText();
}

QString Title(const QString& html) {
  QTextDocument document;
  document.setHtml(html);
  // This is the text of the HTML title element, and it is empty when the document has none.
  return document.metaInformation(QTextDocument::DocumentTitle);
}

// The program speaks a language for the length of a scope; the suite's Russian comes back after it.
class LanguageScope {
public:
  // Whether the install worked is only recorded here; tests assert Installed() before relying on
  // the language. The destructor restores Russian even when this install failed.
  explicit LanguageScope(text::Language language) : installed_(i18n::InstallLanguage(language)) {}
  ~LanguageScope() { i18n::InstallLanguage(text::Language::Russian); }
  // Copying is deleted so that no copy's destructor can restore Russian before the scope ends.
  LanguageScope(const LanguageScope&) = delete;
  LanguageScope& operator=(const LanguageScope&) = delete;
  bool Installed() const { return installed_; }

private:
  bool installed_;
};

// Any language other than English is labelled Russian; the label only feeds SCOPED_TRACE.
const char* LanguageLabel(text::Language language) {
  return language == text::Language::English ? "English" : "Russian";
}

// The Cyrillic letters of a text, empty when it has none.
QString Cyrillic(const QString& text) {
  QString letters;
  for (const QChar c : text) {
    // U+0400 to U+04FF is the Cyrillic block, so Latin text and the Greek λ (U+03BB) fall outside
    // it, and an English "λ or m" yields an empty result.
    if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) {
      letters += c;
    }
  }
  return letters;
}

std::vector<int> WindowHelpContexts() {
  // The window context and the model text context come first, then one context per antenna page in
  // AntennaPages order.
  std::vector<int> contexts = {kWindowHelpContext, kModelTextHelpContext};
  for (const forms::PageDesign& page : forms::AntennaPages()) {
    contexts.push_back(page.helpContext);
  }
  return contexts;
}

TEST(HelpBook, EveryHelpContextOfTheWindowHasATopic) {
  const std::vector<int> contexts = WindowHelpContexts();
  // The window, the model text and a page per antenna type.
  ASSERT_EQ(contexts.size(), 2 + forms::AntennaTypes().size());
  for (const int context : contexts) {
    SCOPED_TRACE(context);
    // FindHelpTopic returns null for a context without a topic. ASSERT inside the loop ends the
    // whole test, not just this iteration.
    const HelpTopic* topic = FindHelpTopic(context);
    ASSERT_NE(topic, nullptr);
    const QString html = HelpDocumentHtml(HelpTopicUrl(*topic));
    ASSERT_FALSE(html.isEmpty()) << "no document " << topic->file;
    EXPECT_FALSE(Title(html).isEmpty());
    // If the placeholder comment survives, the generated table was never put in its place.
    EXPECT_FALSE(html.contains(QStringLiteral("<!--parameters-->"))) << "a generated part is missing";
    // The direct URL lookup must agree with the topic found for the same context.
    EXPECT_EQ(HelpUrlForContext(context), HelpTopicUrl(*topic));
  }
  // Context 0 and a context with no topic both fall back to the contents page.
  EXPECT_EQ(HelpUrlForContext(0), HelpContentsUrl());
  EXPECT_EQ(HelpUrlForContext(999), HelpContentsUrl());
  EXPECT_FALSE(HelpDocumentHtml(HelpContentsUrl()).isEmpty());
}

TEST(HelpBook, EachAntennaTopicIsAboutItsPageAndListsEveryParameter) {
  // Russian is installed explicitly because the page captions and control texts compared here are
  // the Russian ones.
  const LanguageScope russian(text::Language::Russian);
  ASSERT_TRUE(russian.Installed());
  for (const forms::PageDesign& page : forms::AntennaPages()) {
    SCOPED_TRACE(std::string(page.name));
    const HelpTopic* topic = FindHelpTopic(page.helpContext);
    ASSERT_NE(topic, nullptr);
    // The topic names the page it documents, so a topic wired to the wrong context fails here.
    EXPECT_EQ(topic->page, page.name);
    const QString html = HelpDocumentHtml(HelpTopicUrl(*topic));
    // The title must equal the tab caption after ScreenCaption, that is, the caption as the window
    // shows it.
    EXPECT_EQ(Std(Title(html)), Std(ScreenCaption(page.caption)));
    EXPECT_TRUE(html.contains(QStringLiteral("<img"))) << "the topic has no drawing";
    // Searching the plain text keeps tags or entities around a name, limit or description from
    // hiding a match.
    const QString text = PlainText(html);
    for (const forms::ControlDesign& control : page.controls) {
      SCOPED_TRACE(std::string(control.name));
      const ParameterHelp help = DescribeControl(control);
      EXPECT_FALSE(help.name.isEmpty());
      EXPECT_TRUE(text.contains(help.name));
      EXPECT_TRUE(text.contains(help.limits)) << Std(help.limits);
      EXPECT_TRUE(text.contains(help.description));
      // Only numeric controls are required to have a unit; check boxes, groups and text fields
      // have none.
      if (control.kind == forms::ControlKind::Float || control.kind == forms::ControlKind::Int) {
        EXPECT_FALSE(help.unit.isEmpty()) << "a number without a unit";
        // The drawing and the automatic name use the symbol, so the text explains it too.
        if (!help.shortName.isEmpty()) {
          EXPECT_TRUE(text.contains(help.shortName));
        }
      }
    }
  }
}

TEST(HelpBook, TheWindowTopicListsTheHeader) {
  // No LanguageScope is used, so this runs in whatever language is installed, normally the suite's
  // Russian.
  const QString text = PlainText(HelpDocumentHtml(HelpUrlForContext(kWindowHelpContext)));
  for (const forms::ControlDesign& control : forms::HeaderControls()) {
    SCOPED_TRACE(std::string(control.name));
    EXPECT_TRUE(text.contains(DescribeControl(control).name));
    EXPECT_TRUE(text.contains(DescribeControl(control).limits));
  }
}

TEST(HelpBook, DescribesControlsFromTheirDesign) {
  const LanguageScope russian(text::Language::Russian);
  ASSERT_TRUE(russian.Installed());
  // Each row names a control by its design name and gives the exact name, unit, limits and value
  // strings that DescribeControl must produce in Russian.
  struct Case {
    const char* control;
    const char* name;
    const char* unit;
    const char* limits;
    const char* value;
  };
  const std::vector<Case> cases = {
      {"ECurrencyEdit", "Число точек сетки аппроксимации эллипса", "шт.", "от 1 до 1000", "19"},
      {"SRALineWidthEdit", "Зазор между полуромбами (мм)", "мм", "от 0.00001 до 10000", "7"},
      {"SRALengthEdit", "Длина стороны ромба: Задать вручную", "λ или м", "от 0.1 до 100", "1"},
      {"SRABetaEdit", "Половина угла между плоскостями ромбов: Задать вручную (градусы)", "градусы",
       "от 1 до 89", "45"},
      {"TWAMatchingInductanceEdit", "Тип согласующей нагрузки: Индуктивность (мкГн)", "мкГн", "от 0 до 100",
       "10"},
      {"CGDLengthEdit", "Длина плеча вибратора", "λ или м", "не ограничено, без знака «минус»", "0.25"},
      {"TWACascadePhaseEdit", "Фазовый сдвиг между каскадами (градусы)", "градусы", "от -180 до 180", "0"},
      {"LLPhaseEdit", "Набег фазы (градусы)", "градусы", "от -360 до 360", "-90"},
      {"FrequencyEdit", "Рабочая частота (МГц)", "МГц", "не ограничено, без знака «минус»", "2450"},
      {"SRAModifiedBox", "Использовать модифицированную конструкцию", "", "включено или выключено",
       "выключено"},
      {"LLScreenBox", "Рефлектор", "", "включено или выключено", "включено"},
      {"RLengthGroup", "Длина стороны ромба", "",
       "«Режим осевого излучения», «Режим бокового излучения», «Задать вручную»",
       "«Режим осевого излучения»"},
      {"CaptionEdit", "Название модели", "", "любой текст", "пусто"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    // FindControl returns null for an unknown name, which ends the test through ASSERT.
    const forms::ControlDesign* control = forms::FindControl(c.control);
    ASSERT_NE(control, nullptr);
    const ParameterHelp help = DescribeControl(*control);
    EXPECT_EQ(Std(help.name), c.name);
    EXPECT_EQ(Std(help.unit), c.unit);
    EXPECT_EQ(Std(help.limits), c.limits);
    EXPECT_EQ(Std(help.value), c.value);
  }
}

TEST(HelpBook, LinksAndPicturesOfTheBookResolve) {
  // Captures every double-quoted href or src value; single-quoted or unquoted references are not
  // checked.
  static const QRegularExpression kReference(QStringLiteral("(?:href|src)=\"([^\"]+)\""));
  for (const text::Language language : {text::Language::Russian, text::Language::English}) {
    SCOPED_TRACE(LanguageLabel(language));
    const LanguageScope scope(language);
    ASSERT_TRUE(scope.Installed());
    // The folder of the contents page is taken as the folder of the book in the current language.
    const QString folder = HelpContentsUrl().adjusted(QUrl::RemoveFilename).path();
    std::vector<QUrl> documents = {HelpContentsUrl()};
    for (const HelpTopic& topic : HelpTopics()) {
      documents.push_back(HelpTopicUrl(topic));
    }
    for (const QUrl& document : documents) {
      SCOPED_TRACE(Std(document.toString()));
      // Every topic of the book must sit in the same folder as its contents page.
      EXPECT_EQ(document.adjusted(QUrl::RemoveFilename).path(), folder) << "a topic outside its book";
      const QString html = HelpDocumentHtml(document);
      ASSERT_FALSE(html.isEmpty());
      for (const QRegularExpressionMatch& match : kReference.globalMatch(html)) {
        // Relative references resolve against the document, so "../x.png" in qrc:/help/en/a.html
        // becomes qrc:/help/x.png.
        const QUrl target = document.resolved(QUrl(match.captured(1)));
        SCOPED_TRACE(Std(match.captured(1)));
        // Any absolute link with another scheme, such as http, fails here.
        EXPECT_EQ(Std(target.scheme()), "qrc") << "the book refers outside itself";
        // A qrc URL path maps to the resource path once ':' is put in front of it.
        EXPECT_TRUE(QFile::exists(QLatin1Char(':') + target.path()));
        if (target.path().endsWith(QLatin1String(".html"))) {
          // A page links to a page of the same language.
          EXPECT_EQ(target.adjusted(QUrl::RemoveFilename | QUrl::RemoveFragment).path(), folder);
          if (target.hasFragment()) {
            // The linked page is read through the book, so anchors inside generated parts count as
            // well.
            const QString page = HelpDocumentHtml(target.adjusted(QUrl::RemoveFragment));
            const QString anchor = target.fragment();
            // An anchor may be declared either by an id or by a name attribute.
            EXPECT_TRUE(page.contains(QStringLiteral("id=\"%1\"").arg(anchor)) ||
                        page.contains(QStringLiteral("name=\"%1\"").arg(anchor)))
                << "no anchor " << Std(anchor);
          }
        }
      }
    }
  }
}

TEST(HelpBook, ContentsListEveryAntennaTypeInTabOrderByItsTitle) {
  for (const text::Language language : {text::Language::Russian, text::Language::English}) {
    SCOPED_TRACE(LanguageLabel(language));
    const LanguageScope scope(language);
    ASSERT_TRUE(scope.Installed());
    const QString contents = HelpDocumentHtml(HelpContentsUrl());
    EXPECT_FALSE(contents.contains(QStringLiteral("<!--antenna-types-->"))) << "a generated part is missing";
    // Starting at -1 lets the first item sit at any index. An item that is missing gives indexOf
    // -1 and fails the greater-than check.
    qsizetype previous = -1;
    for (const forms::AntennaType* type : forms::AntennaTypes()) {
      const HelpTopic* topic = FindHelpTopic(type->page.helpContext);
      ASSERT_NE(topic, nullptr) << type->page.name;
      // The file the antenna type names for its help must be the file of the topic found for its
      // page.
      EXPECT_EQ(topic->file, type->helpFile);
      const QString title = Title(HelpDocumentHtml(HelpTopicUrl(*topic)));
      ASSERT_FALSE(title.isEmpty()) << type->page.name;
      // The item must match the generated list line exactly, trailing newline included, with the
      // href equal to helpFile and the text equal to the topic's title.
      const QString item =
          QStringLiteral("<li><a href=\"%1\">%2</a></li>\n")
              .arg(QString::fromUtf8(type->helpFile.data(), static_cast<qsizetype>(type->helpFile.size())),
                   title);
      const qsizetype at = contents.indexOf(item);
      EXPECT_GT(at, previous) << Std(item);
      previous = at;
    }
  }
}

TEST(HelpBook, EveryHelpContextHasAnEnglishTopic) {
  const LanguageScope scope(text::Language::English);
  ASSERT_TRUE(scope.Installed());
  std::vector<QUrl> documents = {HelpContentsUrl()};
  for (const int context : WindowHelpContexts()) {
    documents.push_back(HelpUrlForContext(context));
  }
  for (const QUrl& document : documents) {
    SCOPED_TRACE(Std(document.toString()));
    EXPECT_TRUE(document.path().startsWith(QLatin1String("/help/en/")));
    // The resource file is read directly, bypassing HelpDocumentHtml, so Cyrillic in the source
    // page is caught apart from the generated content checked below.
    QFile file(QLatin1Char(':') + document.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no English page";
    EXPECT_EQ(Std(Cyrillic(QString::fromUtf8(file.readAll()))), "") << "Russian left in the English page";
    const QString html = HelpDocumentHtml(document);
    ASSERT_FALSE(html.isEmpty());
    EXPECT_FALSE(html.contains(QStringLiteral("<!--parameters-->"))) << "a generated part is missing";
    const QString title = Title(html);
    EXPECT_FALSE(title.isEmpty());
    // The contents page is exempt from the rule that its h1 heading repeats the title.
    if (document != HelpContentsUrl()) {
      EXPECT_TRUE(html.contains(QStringLiteral("<h1>%1</h1>").arg(title))) << "the heading is not the title";
    }
    // The whole document as shown, the parameter table built from the design tables included.
    EXPECT_EQ(Std(Cyrillic(html)), "");
  }
}

TEST(HelpBook, EnglishAntennaTopicsAreTitledAsTheirTabs) {
  const LanguageScope scope(text::Language::English);
  ASSERT_TRUE(scope.Installed());
  for (const forms::PageDesign& page : forms::AntennaPages()) {
    SCOPED_TRACE(std::string(page.name));
    const QString title = Title(HelpDocumentHtml(HelpUrlForContext(page.helpContext)));
    EXPECT_EQ(Std(Cyrillic(title)), "");
    // The tab's caption as the English window shows it; a caption still without its translation shows
    // in Russian, and no English title can match that.
    const std::string tab = text::Tr("Pages", page.caption);
    if (tab != page.caption) {
      EXPECT_EQ(Std(title), Std(ScreenCaption(tab)));
    }
  }
}

TEST(HelpBook, EnglishTopicsMatchTheRussianOnes) {
  // The same sections, paragraphs, links, drawings and generated parts in both books, and the same figures,
  // so the translation left nothing out and changed no fact.
  static const QRegularExpression kStructure(
      QStringLiteral("<h[12]>|<p[ >]|<li>|<b>|<code>|<pre>|<tr>|<td>|<a href=\"[^\"]+\"|<img "
                     "src=\"[^\"]+\"|<!--parameters-->"));
  // Digit runs are taken from the raw HTML, so digits inside tags, attributes and file names count
  // too; "<h1>" contributes "1" to both languages alike.
  static const QRegularExpression kFigure(QStringLiteral("\\d+"));
  struct Page {
    QStringList structure;
    QStringList figures; // sorted: the languages order a sentence differently
  };
  const auto read = [](const QString& path) {
    QFile file(QLatin1Char(':') + path);
    // EXPECT is used because GoogleTest's ASSERT macros need a void function and this lambda
    // returns a Page; a missing file yields empty lists.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << Std(path);
    const QString html = QString::fromUtf8(file.readAll());
    Page page;
    for (const QRegularExpressionMatch& match : kStructure.globalMatch(html)) {
      // Removing "../" makes a reference that climbs out of the English folder compare equal to
      // the same reference written without it.
      page.structure.push_back(match.captured(0).replace(QLatin1String("../"), QString()));
    }
    for (const QRegularExpressionMatch& match : kFigure.globalMatch(html)) {
      page.figures.push_back(match.captured(0));
    }
    page.figures.sort();
    return page;
  };
  // The contents file plus every topic file; each name is read from both the English and the
  // Russian folder.
  std::vector<std::string_view> files = {"contents.html"};
  for (const HelpTopic& topic : HelpTopics()) {
    files.push_back(topic.file);
  }
  for (const std::string_view file : files) {
    SCOPED_TRACE(std::string(file));
    const QString name = QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
    const Page english = read(QStringLiteral("/help/en/") + name);
    const Page russian = read(QStringLiteral("/help/") + name);
    EXPECT_EQ(english.structure, russian.structure);
    EXPECT_EQ(english.figures, russian.figures);
  }
}

TEST(HelpBook, TheBookFollowsTheLanguage) {
  for (const text::Language language : {text::Language::Russian, text::Language::English}) {
    SCOPED_TRACE(LanguageLabel(language));
    const LanguageScope scope(language);
    ASSERT_TRUE(scope.Installed());
    const QString folder =
        language == text::Language::English ? QStringLiteral("/help/en/") : QStringLiteral("/help/");
    // The exact URLs are pinned: the English book lives under /help/en/ and the Russian one under
    // /help/.
    EXPECT_EQ(HelpContentsUrl(), QUrl(QStringLiteral("qrc:") + folder + QStringLiteral("contents.html")));
    EXPECT_EQ(HelpUrlForContext(kWindowHelpContext),
              QUrl(QStringLiteral("qrc:") + folder + QStringLiteral("window.html")));
    EXPECT_EQ(HelpUrlForContext(999), HelpContentsUrl());
    // A page of the other book, still open in the help window when the language changes, keeps working.
    for (const QString& path :
         {QStringLiteral("/help/window.html"), QStringLiteral("/help/en/window.html")}) {
      SCOPED_TRACE(Std(path));
      const QString html = HelpDocumentHtml(QUrl(QStringLiteral("qrc:") + path));
      EXPECT_FALSE(html.isEmpty());
      EXPECT_FALSE(html.contains(QStringLiteral("<!--parameters-->")));
    }
  }
}

TEST(HelpBook, DescribesControlsInEnglish) {
  const LanguageScope scope(text::Language::English);
  ASSERT_TRUE(scope.Installed());
  struct Case {
    const char* control;
    const char* unit;
    const char* limits;
    const char* value;
  };
  const std::vector<Case> cases = {
      {"ECurrencyEdit", "count", "1 to 1000", "19"},
      {"SRALengthEdit", "λ or m", "0.1 to 100", "1"},
      {"TWACascadePhaseEdit", nullptr, "-180 to 180", "0"},
      {"CGDLengthEdit", "λ or m", "unlimited, without a minus sign", "0.25"},
      {"RHorOffsetEdit", "λ or m", "unlimited", "0.5"},
      {"SRAModifiedBox", "", "on or off", "off"},
      {"LLScreenBox", "", "on or off", "on"},
      {"CaptionEdit", "", "any text", "empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    const forms::ControlDesign* control = forms::FindControl(c.control);
    ASSERT_NE(control, nullptr);
    const ParameterHelp help = DescribeControl(*control);
    // Rows whose unit is null skip the unit comparison.
    if (c.unit != nullptr) {
      EXPECT_EQ(Std(help.unit), c.unit);
    }
    EXPECT_EQ(Std(help.limits), c.limits);
    EXPECT_EQ(Std(help.value), c.value);
  }
  // The items of a group are quoted the English way.
  const forms::ControlDesign* group = forms::FindControl("RLengthGroup");
  ASSERT_NE(group, nullptr);
  const ParameterHelp help = DescribeControl(*group);
  // English values use curly quotes, not the guillemets of the Russian texts.
  EXPECT_TRUE(help.value.startsWith(u'“') && help.value.endsWith(u'”')) << Std(help.value);
  // One opening quote per item means every item of the group appears in the limits.
  EXPECT_EQ(help.limits.count(u'“'), static_cast<qsizetype>(group->items.size()));
  EXPECT_FALSE(help.limits.contains(u'«'));
}

TEST(HelpBook, TheEnglishParameterTableHasEnglishHeadings) {
  const LanguageScope scope(text::Language::English);
  ASSERT_TRUE(scope.Installed());
  struct Case {
    int context;
    bool lengths; // the page has lengths in wavelengths or meters, explained by a note
  };
  const std::vector<Case> cases = {{kWindowHelpContext, false},
                                   {forms::AntennaPages().front().helpContext, true}};
  // The lazy group stops at the first closing row tag, so only the heading row of the first
  // parameter table is captured.
  static const QRegularExpression kHeadings(
      QStringLiteral("<table class=\"parameters\"[^>]*>\\s*<tr>(.*?)</tr>"),
      QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression kNote(QStringLiteral("<p class=\"note\">(.*?)</p>"),
                                        QRegularExpression::DotMatchesEverythingOption);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.context);
    const QString html = HelpDocumentHtml(HelpUrlForContext(c.context));
    const QRegularExpressionMatch headings = kHeadings.match(html);
    ASSERT_TRUE(headings.hasMatch()) << "no parameter table";
    // The heading row must have exactly five header cells.
    EXPECT_EQ(headings.captured(1).count(QStringLiteral("<th")), 5);
    EXPECT_EQ(Std(Cyrillic(headings.captured(1))), "");
    const QRegularExpressionMatch note = kNote.match(html);
    // The note must be present exactly when the page has lengths, and absent otherwise.
    ASSERT_EQ(note.hasMatch(), c.lengths);
    if (c.lengths) {
      EXPECT_TRUE(note.captured(1).contains(QStringLiteral("λ or m")));
      EXPECT_EQ(Std(Cyrillic(note.captured(1))), "");
    }
  }
}

// The buttons a book names ("the “Help” button", "кнопки «О программе», …") are the window's buttons
// as they are captioned in the book's language.
TEST(HelpBook, NamesTheButtonsAsTheyAreCaptioned) {
  for (const text::Language language : {text::Language::Russian, text::Language::English}) {
    SCOPED_TRACE(LanguageLabel(language));
    const LanguageScope scope(language);
    ASSERT_TRUE(scope.Installed());
    TZentrelForm window(nullptr);
    window.show();
    window.AnalysisBox()->setChecked(true);
    QStringList captions;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
      // Captions pass through WithoutMnemonic and simplified() so they compare with the plain text
      // of the books.
      captions.push_back(WithoutMnemonic(button->text()).simplified());
    }
    const bool english = language == text::Language::English;
    const QString quote = english ? QStringLiteral("“([^”]*)”") : QStringLiteral("«([^»]*)»");
    const QString word = english ? QStringLiteral("buttons?") : QStringLiteral("[Кк]нопк(?:а|и|у|ой)");
    // A list is one or more quoted names joined by commas or by "and", "or", "и" or "или". For
    // example, "buttons “Help” and “About”" captures both quotes, which one then splits into two
    // names.
    const QString list = QStringLiteral("(?:%1(?:,\\s*|\\s+(?:and|or|и|или)\\s+)?)+").arg(quote);
    const auto unicode = QRegularExpression::UseUnicodePropertiesOption;
    const QRegularExpression before(word + QStringLiteral("\\s+(") + list + QLatin1Char(')'), unicode);
    // This catches the other word order, as in "the “Help” button".
    const QRegularExpression after(quote + QStringLiteral("\\s+") + word, unicode);
    const QRegularExpression one(quote);
    const QDir dir(english ? QStringLiteral(":/help/en") : QStringLiteral(":/help"));
    int named = 0;
    // Every HTML file in the folder is scanned, not only the registered topics.
    for (const QString& file : dir.entryList({QStringLiteral("*.html")})) {
      QFile topic(dir.filePath(file));
      ASSERT_TRUE(topic.open(QIODevice::ReadOnly));
      // Simplifying the text keeps line breaks in the source from splitting a phrase and defeating
      // the patterns.
      const QString text = PlainText(QString::fromUtf8(topic.readAll())).simplified();
      QStringList names;
      for (const QRegularExpressionMatch& m : before.globalMatch(text)) {
        for (const QRegularExpressionMatch& n : one.globalMatch(m.captured(1))) {
          names.push_back(n.captured(1));
        }
      }
      for (const QRegularExpressionMatch& m : after.globalMatch(text)) {
        names.push_back(m.captured(1));
      }
      for (const QString& name : names) {
        ++named;
        EXPECT_TRUE(captions.contains(name)) << Std(file) << ": " << Std(name);
      }
    }
    // At least four names per language must be found, so patterns that silently match nothing
    // fail.
    EXPECT_GE(named, 4) << "the books name the buttons of the window";
  }
}

TEST(HelpWindow, ShowsTheEnglishBookInEnglish) {
  const LanguageScope scope(text::Language::English);
  ASSERT_TRUE(scope.Installed());
  QWidget owner;
  owner.show();
  // The last antenna page's context is opened to check an antenna topic rather than the window
  // topic.
  THelpWindow* window = ShowHelp(&owner, forms::AntennaPages().back().helpContext);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Browser()->source(), HelpUrlForContext(forms::AntennaPages().back().helpContext));
  EXPECT_TRUE(window->Browser()->source().path().startsWith(QLatin1String("/help/en/")));
  const QString text = window->Browser()->toPlainText();
  EXPECT_FALSE(text.isEmpty());
  // The browser reads the page through the book, so the English page comes with its table.
  const QString html = HelpDocumentHtml(window->Browser()->source());
  EXPECT_TRUE(text.contains(Title(html)));
  // Only the HTML served by the book shows whether the parameter table was generated for the
  // English page.
  EXPECT_TRUE(html.contains(QStringLiteral("<table class=\"parameters\"")));
  window->close();
  // Flushing deferred deletes destroys the closed window, so later tests start with no help
  // window.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(HelpWindow, OpensTheTopicOfTheContextWithoutBlocking) {
  QWidget owner;
  owner.show();
  std::vector<int> contexts = WindowHelpContexts();
  // Context 0 is added so the contents fallback also goes through the same window.
  contexts.push_back(0);
  THelpWindow* first = nullptr;
  for (const int context : contexts) {
    SCOPED_TRACE(context);
    THelpWindow* window = ShowHelp(&owner, context);
    ASSERT_NE(window, nullptr);
    if (first == nullptr) {
      first = window;
    }
    // Each call after the first must reuse the window from the first call instead of opening
    // another.
    EXPECT_EQ(window, first) << "one help window serves every call";
    EXPECT_EQ(window->Browser()->source(), HelpUrlForContext(context));
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    // No modal widget may exist, so the owner stays usable while help is open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(window->Browser()->toPlainText().isEmpty());
  }
  // A QPointer becomes null once its object is destroyed, which shows that closing leads to
  // deletion.
  QPointer<THelpWindow> closed(first);
  first->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(closed.isNull());
}

TEST(HelpWindow, EscapeClosesIt) {
  QWidget owner;
  owner.show();
  QPointer<THelpWindow> window(ShowHelp(&owner, kWindowHelpContext));
  // The window must be active before the key click, or the Escape might not reach it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  window->Browser()->setFocus();
  QTest::keyClick(window->Browser(), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  // After destruction the shared window lookup must report none.
  EXPECT_EQ(CurrentHelpWindow(), nullptr);
}

// The help opens beside the window it is called from, not over it, and stays on the screen; a
// window with no room beside it gets the help over its far side.
TEST(HelpWindow, OpensBesideItsOwnerOnTheScreen) {
  QWidget probe;
  // The available geometry excludes areas the platform reserves, such as panels.
  const QRect area = probe.screen()->availableGeometry();
  struct Row {
    const char* what;
    QRect owner;
    bool beside;
  } rows[] = {
      {"room on the right", QRect(area.topLeft(), QSize(area.width() / 4, area.height() / 2)), true},
      {"room on the left",
       QRect(area.topRight() - QPoint(area.width() / 4 - 1, 0), QSize(area.width() / 4, area.height() / 2)),
       true},
      {"filling the screen", area, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    QWidget owner;
    owner.setGeometry(row.owner);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    QPointer<THelpWindow> window(ShowHelp(&owner, kWindowHelpContext));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QRect help = window->frameGeometry();
    // The whole help frame, decorations included, must lie inside the available area.
    EXPECT_TRUE(area.contains(help)) << help.x() << ',' << help.y() << ' ' << help.width() << 'x'
                                     << help.height();
    // Beside means no overlap with the owner's frame; with the owner filling the screen the help
    // must overlap it.
    EXPECT_EQ(help.intersects(owner.frameGeometry()), !row.beside);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// A window as the main window arranges it: the window's own context, pages with theirs, and fields
// without one.
class HelpKey : public ::testing::Test {
protected:
  void SetUp() override {
    // The window is owned by the unique_ptr, and every child is owned through its Qt parent and
    // destroyed with it.
    window_ = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window_.get());
    header_ = new QLineEdit(window_.get());
    page_ = new QWidget(window_.get());
    auto* pageLayout = new QVBoxLayout(page_);
    pageField_ = new QLineEdit(page_);
    inner_ = new QWidget(page_);
    auto* innerLayout = new QVBoxLayout(inner_);
    innerField_ = new QLineEdit(inner_);
    innerLayout->addWidget(innerField_);
    pageLayout->addWidget(pageField_);
    pageLayout->addWidget(inner_);
    layout->addWidget(header_);
    layout->addWidget(page_);
    // The window gets the window context, the page gets 305, and the inner widget starts with
    // none; F1 handling goes on the top-level widget only.
    SetHelpContext(window_.get(), kWindowHelpContext);
    SetHelpContext(page_, 305);
    InstallHelpKey(window_.get());
  }

  std::unique_ptr<QWidget> window_;
  QLineEdit* header_ = nullptr;
  QWidget* page_ = nullptr;
  QLineEdit* pageField_ = nullptr;
  QWidget* inner_ = nullptr;
  QLineEdit* innerField_ = nullptr;
};

TEST_F(HelpKey, FollowsTheFocusedControl) {
  enum class Focus { Header, PageField, InnerField };
  struct Case {
    const char* name;
    Focus focus;
    int innerContext;
    int expected;
  };
  const std::vector<Case> cases = {
      {"header field", Focus::Header, 0, kWindowHelpContext},
      {"field on a page", Focus::PageField, 0, 305},
      {"field deeper in a page", Focus::InnerField, 0, 305},
      {"nearest context wins", Focus::InnerField, 309, 309},
  };
  window_->show();
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The inner context is set anew in each case; 0 leaves it without one, so the lookup goes on
    // to the page's 305.
    SetHelpContext(inner_, c.innerContext);
    QWidget* focus = c.focus == Focus::Header      ? static_cast<QWidget*>(header_)
                     : c.focus == Focus::PageField ? static_cast<QWidget*>(pageField_)
                                                   : static_cast<QWidget*>(innerField_);
    EXPECT_EQ(HelpContextOf(focus), c.expected);
    // The previous case's help window must already be destroyed, so the one found after F1 is new.
    ASSERT_EQ(CurrentHelpWindow(), nullptr);
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_F1);
    THelpWindow* help = CurrentHelpWindow();
    ASSERT_NE(help, nullptr) << "F1 opened no help";
    EXPECT_EQ(help->Browser()->source(), HelpUrlForContext(c.expected));
    help->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The main window is reactivated because the help window took activation, and the next key
    // click must go to the main window.
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }
}

TEST(HelpContextOf, StopsAtTheWindow) {
  QWidget owner;
  SetHelpContext(&owner, kWindowHelpContext);
  // Qt::Dialog makes this widget a window of its own, so the context lookup stops at it despite
  // its parent.
  QWidget dialog(&owner, Qt::Dialog);
  QLineEdit field(&dialog);
  EXPECT_EQ(HelpContextOf(&field), 0) << "a dialog does not borrow its owner's context";
  SetHelpContext(&dialog, 201);
  EXPECT_EQ(HelpContextOf(&field), 201);
  // A null widget has no context and gives 0.
  EXPECT_EQ(HelpContextOf(nullptr), 0);
}

} // namespace
} // namespace zentrel::widgets
