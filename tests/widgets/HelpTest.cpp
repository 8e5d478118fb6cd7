#include "widgets/HelpBook.h"
#include "widgets/HelpWindow.h"

#include "forms/Pages.h"

#include <QApplication>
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

std::string Std(const QString& text) {
  return text.toStdString();
}

// The text a reader sees in a document of the book.
QString PlainText(const QString& html) {
  QTextDocument document;
  document.setHtml(html);
  return document.toPlainText();
}

QString Title(const QString& html) {
  QTextDocument document;
  document.setHtml(html);
  return document.metaInformation(QTextDocument::DocumentTitle);
}

std::vector<int> WindowHelpContexts() {
  std::vector<int> contexts = {kWindowHelpContext, kModelTextHelpContext};
  for (const forms::PageDesign& page : forms::AntennaPages()) {
    contexts.push_back(page.helpContext);
  }
  return contexts;
}

TEST(HelpBook, EveryHelpContextOfTheWindowHasATopic) {
  const std::vector<int> contexts = WindowHelpContexts();
  ASSERT_EQ(contexts.size(), 11u);
  for (const int context : contexts) {
    SCOPED_TRACE(context);
    const HelpTopic* topic = FindHelpTopic(context);
    ASSERT_NE(topic, nullptr);
    const QString html = HelpDocumentHtml(HelpTopicUrl(*topic));
    ASSERT_FALSE(html.isEmpty()) << "no document " << topic->file;
    EXPECT_FALSE(Title(html).isEmpty());
    EXPECT_FALSE(html.contains(QStringLiteral("<!--parameters-->"))) << "a generated part is missing";
    EXPECT_EQ(HelpUrlForContext(context), HelpTopicUrl(*topic));
  }
  EXPECT_EQ(HelpUrlForContext(0), HelpContentsUrl());
  EXPECT_EQ(HelpUrlForContext(999), HelpContentsUrl());
  EXPECT_FALSE(HelpDocumentHtml(HelpContentsUrl()).isEmpty());
}

TEST(HelpBook, EachAntennaTopicIsAboutItsPageAndListsEveryParameter) {
  for (const forms::PageDesign& page : forms::AntennaPages()) {
    SCOPED_TRACE(std::string(page.name));
    const HelpTopic* topic = FindHelpTopic(page.helpContext);
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(topic->page, page.name);
    const QString html = HelpDocumentHtml(HelpTopicUrl(*topic));
    EXPECT_EQ(Std(Title(html)), Std(ScreenCaption(page.caption)));
    EXPECT_TRUE(html.contains(QStringLiteral("<img"))) << "the topic has no drawing";
    const QString text = PlainText(html);
    for (const forms::ControlDesign& control : page.controls) {
      SCOPED_TRACE(std::string(control.name));
      const ParameterHelp help = DescribeControl(control);
      EXPECT_FALSE(help.name.isEmpty());
      EXPECT_TRUE(text.contains(help.name));
      EXPECT_TRUE(text.contains(help.limits)) << Std(help.limits);
      EXPECT_TRUE(text.contains(help.description));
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
  const QString text = PlainText(HelpDocumentHtml(HelpUrlForContext(kWindowHelpContext)));
  for (const forms::ControlDesign& control : forms::HeaderControls()) {
    SCOPED_TRACE(std::string(control.name));
    EXPECT_TRUE(text.contains(DescribeControl(control).name));
    EXPECT_TRUE(text.contains(DescribeControl(control).limits));
  }
}

TEST(HelpBook, DescribesControlsFromTheirDesign) {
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
  std::vector<QUrl> documents = {HelpContentsUrl()};
  for (const HelpTopic& topic : HelpTopics()) {
    documents.push_back(HelpTopicUrl(topic));
  }
  static const QRegularExpression kReference(QStringLiteral("(?:href|src)=\"([^\"]+)\""));
  for (const QUrl& document : documents) {
    SCOPED_TRACE(Std(document.toString()));
    const QString html = HelpDocumentHtml(document);
    ASSERT_FALSE(html.isEmpty());
    for (const QRegularExpressionMatch& match : kReference.globalMatch(html)) {
      const QUrl target = document.resolved(QUrl(match.captured(1)));
      SCOPED_TRACE(Std(match.captured(1)));
      EXPECT_EQ(Std(target.scheme()), "qrc") << "the book refers outside itself";
      EXPECT_TRUE(QFile::exists(QLatin1Char(':') + target.path()));
    }
  }
}

TEST(HelpWindow, OpensTheTopicOfTheContextWithoutBlocking) {
  QWidget owner;
  owner.show();
  std::vector<int> contexts = WindowHelpContexts();
  contexts.push_back(0);
  THelpWindow* first = nullptr;
  for (const int context : contexts) {
    SCOPED_TRACE(context);
    THelpWindow* window = ShowHelp(&owner, context);
    ASSERT_NE(window, nullptr);
    if (first == nullptr) {
      first = window;
    }
    EXPECT_EQ(window, first) << "one help window serves every call";
    EXPECT_EQ(window->Browser()->source(), HelpUrlForContext(context));
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(window->Browser()->toPlainText().isEmpty());
  }
  QPointer<THelpWindow> closed(first);
  first->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(closed.isNull());
}

TEST(HelpWindow, EscapeClosesIt) {
  QWidget owner;
  owner.show();
  QPointer<THelpWindow> window(ShowHelp(&owner, kWindowHelpContext));
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  window->Browser()->setFocus();
  QTest::keyClick(window->Browser(), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(CurrentHelpWindow(), nullptr);
}

// The help opens beside the window it is called from, not over it, and stays on the screen; a
// window with no room beside it gets the help over its far side.
TEST(HelpWindow, OpensBesideItsOwnerOnTheScreen) {
  QWidget probe;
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
    EXPECT_TRUE(area.contains(help)) << help.x() << ',' << help.y() << ' ' << help.width() << 'x'
                                     << help.height();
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
    SetHelpContext(inner_, c.innerContext);
    QWidget* focus = c.focus == Focus::Header      ? static_cast<QWidget*>(header_)
                     : c.focus == Focus::PageField ? static_cast<QWidget*>(pageField_)
                                                   : static_cast<QWidget*>(innerField_);
    EXPECT_EQ(HelpContextOf(focus), c.expected);
    ASSERT_EQ(CurrentHelpWindow(), nullptr);
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_F1);
    THelpWindow* help = CurrentHelpWindow();
    ASSERT_NE(help, nullptr) << "F1 opened no help";
    EXPECT_EQ(help->Browser()->source(), HelpUrlForContext(c.expected));
    help->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }
}

TEST(HelpContextOf, StopsAtTheWindow) {
  QWidget owner;
  SetHelpContext(&owner, kWindowHelpContext);
  QWidget dialog(&owner, Qt::Dialog);
  QLineEdit field(&dialog);
  EXPECT_EQ(HelpContextOf(&field), 0) << "a dialog does not borrow its owner's context";
  SetHelpContext(&dialog, 201);
  EXPECT_EQ(HelpContextOf(&field), 201);
  EXPECT_EQ(HelpContextOf(nullptr), 0);
}

} // namespace
} // namespace zentrel::widgets
