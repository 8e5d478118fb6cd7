#include "widgets/CorrectionNote.h"
#include "widgets/LanguageChoice.h"
#include "widgets/QtTranslations.h"
#include "widgets/ZentrelForm.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

// A value that leaving a field corrects into its limits is said below the field until the field is
// edited again, in the window's language.

namespace zentrel::widgets {
namespace {

using text::Language;

struct TCorrectionCase {
  Language language;
  const char* field;
  int page;
  const char* typed;
  const char* note; // nullptr: no note
};

class CorrectionNoteTest : public ::testing::TestWithParam<TCorrectionCase> {
protected:
  void TearDown() override {
    InstallWindowLanguage(Language::Russian);
    InstallQtTranslations(QStringLiteral("en"));
  }
};

TEST_P(CorrectionNoteTest, SaysWhatWasCorrectedUntilTheNextEdit) {
  const TCorrectionCase& row = GetParam();
  ASSERT_TRUE(InstallWindowLanguage(row.language));
  TZentrelForm window(nullptr);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  window.Pages()->setCurrentIndex(row.page);
  auto* edit = static_cast<QLineEdit*>(window.Control(row.field));
  edit->setFocus(Qt::TabFocusReason);
  edit->selectAll();
  QTest::keyClicks(edit, row.typed);
  window.Control("FrequencyEdit") == edit ? window.Control("RadiusEdit")->setFocus(Qt::TabFocusReason)
                                          : window.Control("FrequencyEdit")->setFocus(Qt::TabFocusReason);
  TCorrectionNote* note = window.CorrectionNote();
  ASSERT_NE(note, nullptr);
  if (row.note == nullptr) {
    EXPECT_FALSE(note->isVisible()) << note->text().toStdString();
    return;
  }
  ASSERT_TRUE(note->isVisible());
  EXPECT_EQ(note->text().toStdString(), row.note);
  EXPECT_EQ(note->Field(), edit);
  // Beside the field: just below it, within the window.
  const QRect field(edit->mapTo(&window, QPoint(0, 0)), edit->size());
  EXPECT_LE(std::abs(note->geometry().top() - field.bottom()), 2);
  EXPECT_TRUE(window.rect().contains(note->geometry()));
  // Editing the field again takes the note away.
  edit->setFocus(Qt::TabFocusReason);
  QTest::keyClick(edit, Qt::Key_5);
  EXPECT_FALSE(note->isVisible());
}

// The test's locale writes numbers with a point.
INSTANTIATE_TEST_SUITE_P(
    Window, CorrectionNoteTest,
    ::testing::Values(TCorrectionCase{Language::Russian, "RPhiEdit", 2, "12.5",
                                      "Значение исправлено: 12.5 → 30.0 (пределы 30…85)"},
                      TCorrectionCase{Language::English, "RPhiEdit", 2, "12.5",
                                      "Value corrected: 12.5 → 30.0 (limits 30…85)"},
                      TCorrectionCase{Language::Russian, "RPhiEdit", 2, "60", nullptr},
                      TCorrectionCase{Language::Russian, "RPhiEdit", 2, "60.", nullptr}));

} // namespace
} // namespace zentrel::widgets
