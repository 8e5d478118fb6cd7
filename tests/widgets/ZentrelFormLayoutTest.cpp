// The main window as it is laid out on the screen: every page in sight, the pages under resizing, the
// summary under the preview. The window is shown and resized for real; the checks are on geometry.

#include "widgets/ZentrelForm.h"

#include "PreviewTestSupport.h"
#include "app/Generate.h"
#include "app/ModelSummary.h"
#include "forms/Pages.h"
#include "i18n/Language.h"
#include "widgets/NumberEdit.h"
#include "widgets/PreviewPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace zentrel::widgets {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += (text.empty() ? "" : "\n") + line;
  }
  return text;
}

// The rectangle of a widget in the coordinates of another (an ancestor).
QRect RectIn(const QWidget* widget, const QWidget* in) {
  return QRect(widget->mapTo(in, QPoint(0, 0)), widget->size());
}

// The space between the end of a label's text (a label may be wider than its text) and its field.
int GapToBuddy(const QLabel* label, const QWidget* in) {
  QString shown = label->text();
  shown.remove('&');
  const int textEnd = RectIn(label, in).left() + label->contentsRect().left() + label->margin() +
                      std::max(0, label->indent()) + label->fontMetrics().horizontalAdvance(shown);
  return RectIn(label->buddy(), in).left() - textEnd;
}

class WindowLayoutTest : public ::testing::Test {
protected:
  void SetUp() override {
    window_ = std::make_unique<TZentrelForm>(nullptr);
    // The designed size, which a first start takes where the screen has room (the test screen is
    // smaller).
    window_->resize(window_->DesignedSize());
    defaultSize_ = window_->size();
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    Settle();
  }

  // Lets the layouts follow a change.
  void Settle() {
    for (int i = 0; i < 3; ++i) {
      QApplication::processEvents();
    }
  }
  void Resize(int width, int height) {
    window_->resize(width, height);
    Settle();
  }
  void SelectPage(int index) {
    window_->Pages()->setCurrentIndex(index);
    Settle();
  }
  QScrollArea* PageArea(int index) const {
    return qobject_cast<QScrollArea*>(window_->Pages()->widget(index));
  }
  QTextEdit* Summary() const { return window_->Preview()->findChild<QTextEdit*>("PreviewSummary"); }
  // The visible number fields of a page.
  std::vector<TNumberEdit*> Fields(int index) const {
    std::vector<TNumberEdit*> fields;
    for (TNumberEdit* edit : PageArea(index)->widget()->findChildren<TNumberEdit*>()) {
      if (edit->isVisibleTo(PageArea(index)->widget())) {
        fields.push_back(edit);
      }
    }
    return fields;
  }

  std::unique_ptr<TZentrelForm> window_;
  QSize defaultSize_;
};

TEST_F(WindowLayoutTest, EveryPageIsListedBesideThePagesWithItsWholeName) {
  QListWidget* list = window_->PageList();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), window_->Pages()->count());
  ASSERT_EQ(window_->Pages()->count(), 1 + static_cast<int>(forms::AntennaPages().size()));
  EXPECT_EQ(window_->size(), defaultSize_);
  EXPECT_TRUE(list->isVisible());
  const QRect viewport = list->viewport()->rect();
  for (int i = 0; i < list->count(); ++i) {
    SCOPED_TRACE(i);
    QString caption = window_->PageCaption(i);
    caption.remove('&');
    EXPECT_EQ(list->item(i)->text(), caption);
    const QRect row = list->visualItemRect(list->item(i));
    EXPECT_TRUE(viewport.contains(row)) << row.y() << " " << row.height() << " in " << viewport.height();
    EXPECT_LE(list->fontMetrics().horizontalAdvance(caption), row.width());
    EXPECT_LE(row.right(), viewport.right());
  }
  // Each page keeps its designed width beside the list.
  EXPECT_GE(window_->Pages()->width(), 640);
  EXPECT_GE(window_->Preview()->width(), 300);
}

TEST_F(WindowLayoutTest, TheListChoosesThePagesByMouseKeyAndAccelerator) {
  QListWidget* list = window_->PageList();
  ASSERT_NE(list, nullptr);
  for (int i : {3, 9, 0, 2}) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(i)).center());
    EXPECT_EQ(window_->Pages()->currentIndex(), i);
    EXPECT_EQ(window_->Model().ActivePage(), i);
  }
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(window_->Pages()->currentIndex(), 3);
  QTest::keyClick(list, Qt::Key_Up);
  QTest::keyClick(list, Qt::Key_Up);
  EXPECT_EQ(window_->Pages()->currentIndex(), 1);
  // A page chosen elsewhere (a remembered page, Ctrl+Tab) is the one marked in the list.
  window_->Pages()->setCurrentIndex(6);
  EXPECT_EQ(list->currentRow(), 6);
  window_->Pages()->currentWidget()->setFocus();
  QTest::keyClick(window_->Pages()->currentWidget(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(window_->Pages()->currentIndex(), 7);
  EXPECT_EQ(list->currentRow(), 7);
  // The accelerator of a page's caption still brings it up.
  int space = -1;
  for (int i = 0; i < window_->Pages()->count(); ++i) {
    if (window_->PageCaption(i).contains(QStringLiteral("&ъ"))) {
      space = i;
    }
  }
  ASSERT_GE(space, 0);
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  QTest::sendKeyEvent(QTest::Click, window_.get(), static_cast<Qt::Key>(QChar(u'Ъ').unicode()),
                      QString(QChar(u'ъ')), Qt::AltModifier);
  EXPECT_EQ(window_->Pages()->currentIndex(), space);
  EXPECT_EQ(list->currentRow(), space);
}

TEST_F(WindowLayoutTest, AtTheDefaultSizeEveryPageShowsAllItsFields) {
  for (int i = 1; i < window_->Pages()->count(); ++i) {
    SelectPage(i);
    QScrollArea* area = PageArea(i);
    ASSERT_NE(area, nullptr) << i;
    SCOPED_TRACE(area->widget()->objectName().toStdString());
    EXPECT_EQ(area->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
    const QRect viewport = area->viewport()->rect();
    for (QWidget* child : area->widget()->findChildren<QWidget*>()) {
      if (child->isVisibleTo(area->widget()) && qobject_cast<QLabel*>(child) == nullptr) {
        const QRect rect = RectIn(child, area->viewport());
        EXPECT_TRUE(viewport.contains(rect)) << child->objectName().toStdString() << " ends at "
                                             << rect.bottom() << " of " << viewport.bottom();
      }
    }
  }
}

TEST_F(WindowLayoutTest, AShrunkWindowSqueezesThePreviewAndKeepsTheFieldsReachable) {
  std::map<QString, int> widths;
  for (int i = 1; i < window_->Pages()->count(); ++i) {
    SelectPage(i);
    for (TNumberEdit* field : Fields(i)) {
      widths[field->objectName()] = field->width();
    }
  }
  Resize(600, 400);
  // As small as asked, or as the header's captions allow: the pages and the preview ask for less.
  const QWidget* header = window_->findChild<QWidget*>("HeaderPanel");
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(window_->height(), 400);
  const QWidget* buttons = window_->findChild<QWidget*>("ButtonsPanel");
  ASSERT_NE(buttons, nullptr);
  EXPECT_LE(window_->width(),
            std::max({600, header->minimumSizeHint().width() + 20, buttons->minimumSizeHint().width() + 20}));
  TPreviewPanel* preview = window_->Preview();
  EXPECT_GT(window_->Pages()->width(), preview->width());
  EXPECT_TRUE(preview->isVisible());
  for (int i = 1; i < window_->Pages()->count(); ++i) {
    SelectPage(i);
    QScrollArea* area = PageArea(i);
    SCOPED_TRACE(area->widget()->objectName().toStdString());
    EXPECT_LE(RectIn(area, window_.get()).right(), window_->rect().right());
    EXPECT_LE(RectIn(area, window_.get()).bottom(), window_->rect().bottom());
    for (TNumberEdit* field : Fields(i)) {
      // Scrolled to, a field is whole in sight, not squeezed.
      const QRect rect(field->mapTo(area->widget(), QPoint(0, 0)), field->size());
      area->ensureVisible(rect.center().x(), rect.center().y(), rect.width() / 2 + 1, rect.height() / 2 + 1);
      Settle();
      const QRect shown = RectIn(field, area->viewport());
      EXPECT_TRUE(area->viewport()->rect().contains(shown))
          << field->objectName().toStdString() << " at " << shown.x() << "," << shown.y() << " "
          << shown.width() << "x" << shown.height() << " in " << area->viewport()->width() << "x"
          << area->viewport()->height();
      // Not below its least width (the one it sets, else the one it hints), as a layout keeps it.
      const int least = field->minimumWidth() > 0 ? field->minimumWidth() : field->minimumSizeHint().width();
      EXPECT_GE(field->width(), std::min(least, widths[field->objectName()]))
          << field->objectName().toStdString();
    }
  }
  // Widened again, the pages get their designed width back before the picture grows.
  Resize(defaultSize_.width(), defaultSize_.height());
  EXPECT_GE(window_->Pages()->width(), 640);
}

TEST_F(WindowLayoutTest, WithThePreviewHiddenTheLabelsStayBesideTheirFields) {
  SelectPage(2);
  const QWidget* page = PageArea(2)->widget();
  std::map<QString, int> gaps;
  for (QLabel* label : page->findChildren<QLabel*>()) {
    if (label->buddy() != nullptr && label->isVisibleTo(page)) {
      gaps[label->objectName()] = GapToBuddy(label, page);
    }
  }
  ASSERT_GE(gaps.size(), 3u);
  const int pagesWidth = window_->Pages()->width();
  QTest::mouseClick(window_->PreviewBox(), Qt::LeftButton);
  Settle();
  ASSERT_TRUE(window_->Preview()->isHidden());
  // The pages take the whole width, but a page keeps its designed layout: its fields move by no more
  // than the frames around the page took beside the preview.
  EXPECT_GT(window_->Pages()->width(), pagesWidth + 200);
  for (const auto& [name, gap] : gaps) {
    const auto* label = page->findChild<QLabel*>(name);
    EXPECT_NEAR(GapToBuddy(label, page), gap, 10) << name.toStdString();
  }
}

TEST_F(WindowLayoutTest, TheSummaryWrapsItsLinesAndShowsThemAll) {
  TPreviewPanel* preview = window_->Preview();
  QTextEdit* summary = Summary();
  ASSERT_NE(summary, nullptr);
  const auto shownWhole = [&](const char* what) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(Settled(*preview));
    Settle();
    EXPECT_FALSE(summary->toPlainText().isEmpty());
    EXPECT_EQ(summary->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(summary->verticalScrollBar()->maximum(), 0);
    EXPECT_LE(summary->document()->size().width(), summary->viewport()->width());
    EXPECT_LE(summary->document()->size().height(), summary->viewport()->height());
  };
  // A travelling-wave antenna too big for the basic edition: the long red line.
  int twa = 0;
  for (int i = 1; i < window_->Pages()->count(); ++i) {
    twa = PageArea(i)->widget()->objectName() == "TWA" ? i : twa;
  }
  ASSERT_GT(twa, 0);
  SelectPage(twa);
  window_->Model().IntField("TWACountEdit")->SetValue(100);
  shownWhole("too big for the basic edition");
  ASSERT_NE(preview->SummaryText().indexOf(QStringLiteral("превышены")), -1);
  // The lines wrap where the panel is narrow rather than run out of it.
  const int lines = static_cast<int>(preview->SummaryText().count('\n')) + 1;
  Resize(window_->width() - preview->width() + 200, window_->height());
  shownWhole("a narrow panel");
  EXPECT_GT(summary->document()->size().height(), lines * summary->fontMetrics().lineSpacing());
  // The message of a frequency of 0 is shown whole as well.
  window_->Model().FloatField("FrequencyEdit")->SetValue(0);
  shownWhole("no frequency");
}

TEST_F(WindowLayoutTest, TheSummaryGroupsEveryCountTheLocalesWay) {
  int twa = 0;
  for (int i = 1; i < window_->Pages()->count(); ++i) {
    twa = PageArea(i)->widget()->objectName() == "TWA" ? i : twa;
  }
  SelectPage(twa);
  window_->Model().IntField("TWACountEdit")->SetValue(100);
  std::string error;
  const auto model = app::GenerateModel("TWA", window_->Model().Design().Values(), error);
  ASSERT_NE(model, nullptr) << error;
  const app::TModelSummary summary = app::SummariseModel(*model);
  ASSERT_GE(summary.segments, 1000u); // a count that has groups
  struct Row {
    QLocale locale;
    std::string_view group;
  };
  const Row rows[] = {{QLocale(QLocale::German, QLocale::Germany), "."},
                      {QLocale(QLocale::English, QLocale::UnitedStates), ","},
                      {QLocale::c(), ""}};
  const QLocale before;
  for (const Row& row : rows) {
    QLocale::setDefault(row.locale);
    window_->Model().IntField("TWACountEdit")->SetValue(99);
    window_->Model().IntField("TWACountEdit")->SetValue(100);
    const bool settled = Settled(*window_->Preview());
    const QString text = window_->Preview()->SummaryText();
    // The question before saving a model too big for the basic edition counts the same way.
    QString question;
    window_->ConfirmLimits = [&question](const QString& asked) {
      question = asked;
      return false;
    };
    window_->GenerateBtnClick();
    QLocale::setDefault(before);
    ASSERT_TRUE(settled);
    EXPECT_EQ(text.toStdString(), Joined(app::SummaryLines(summary, '.', row.group)))
        << row.locale.name().toStdString();
    EXPECT_NE(question.toStdString().find(
                  app::ExcessText(app::ExceededLimits(summary, app::BasicLimits()), row.group)),
              std::string::npos)
        << question.toStdString();
  }
}

TEST(WindowLayoutLanguageTest, AnEnglishWindowShowsItsOwnTextsAndSummaryInEnglish) {
  ASSERT_TRUE(i18n::InstallLanguage(text::Language::English));
  TZentrelForm window(nullptr);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.Pages()->setCurrentIndex(2);
  const bool settled = Settled(*window.Preview());
  const QString summary = window.Preview()->SummaryText();
  const QString firstPage = window.PageList()->item(0)->text();
  const QString caption = window.PageCaption(0);
  const QString generate = static_cast<QPushButton*>(window.Control("GenerateBtn"))->text();
  const QString save = window.Preview()->SaveButton()->text();
  // Back to the Russian source texts, as the other tests have them.
  for (auto* translator :
       QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  text::SetTranslator(nullptr, text::Language::Russian);
  ASSERT_TRUE(settled);
  EXPECT_EQ(firstPage, "Model file");
  EXPECT_EQ(caption, "&Model file");
  EXPECT_EQ(generate, "&Generate model");
  EXPECT_EQ(save, "Save picture");
  EXPECT_TRUE(summary.startsWith("Wires: ")) << summary.toStdString();
  EXPECT_TRUE(summary.contains("MMANA-GAL PRO: the model is within the limits")) << summary.toStdString();
}

} // namespace
} // namespace zentrel::widgets
