#include "widgets/RecentFiles.h"

#include "qtsettings/QtSettingsStore.h"
#include "widgets/ModelTextView.h"
#include "widgets/ZentrelForm.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

// The list of the model files used last: kept in the settings, newest first, eight at most, reachable
// from the file-name field by mouse and keyboard.

namespace zentrel::widgets {
namespace {

TEST(RecentFiles, KeepsTheLastEightNewestFirstInTheSettings) {
  QTemporaryDir dir;
  QSettings settings(dir.filePath("Zentrel.conf"), QSettings::IniFormat);
  TRecentFiles recent(&settings);
  for (int i = 0; i < 10; ++i) {
    recent.Add(dir.filePath(QStringLiteral("m%1.maa").arg(i)));
  }
  recent.Add(dir.filePath("m5.maa")); // again: to the front, once
  QStringList expected = {dir.filePath("m5.maa")};
  for (int i = 9; i >= 2; --i) {
    if (i != 5) {
      expected.push_back(dir.filePath(QStringLiteral("m%1.maa").arg(i)));
    }
  }
  const auto joined = [](const QStringList& files) { return files.join(u'\n').toStdString(); };
  EXPECT_EQ(joined(recent.Files()), joined(expected));
  EXPECT_EQ(joined(TRecentFiles(&settings).Files()), joined(expected)) << "read back from the settings";
  // The list alone is no kept state of the window: a first start still asks whether to keep one.
  EXPECT_FALSE(qtsettings::TQtSettingsStore(settings).Exists());
  recent.Clear();
  EXPECT_TRUE(TRecentFiles(&settings).Files().isEmpty());
}

class RecentFilesWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    settings_ = std::make_unique<QSettings>(dir_.filePath("Zentrel.conf"), QSettings::IniFormat);
    window_ = std::make_unique<TZentrelForm>(settings_.get());
    window_->ShowMessage = [this](bool success, const QString& text) {
      messages_.push_back((success ? "ok: " : "error: ") + text.toStdString());
    };
    window_->ConfirmOverwrite = [](const QString&, const QString&) { return true; };
    window_->ConfirmLimits = [](const QString&) { return true; };
    window_->AskSaveSettings = [] { return std::optional<bool>(false); };
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    window_->Pages()->setCurrentIndex(2);
  }
  void Save(const QString& file) {
    auto* edit = static_cast<QLineEdit*>(window_->Control("FileNameEdit"));
    edit->setText(file);
    emit edit->textEdited(file);
    window_->GenerateBtnClick();
  }
  QMenu* Menu() const { return static_cast<QToolButton*>(window_->Control("RecentBtn"))->menu(); }
  // The entries of the menu as it opens.
  QList<QAction*> Entries() const {
    emit Menu()->aboutToShow();
    QList<QAction*> entries;
    for (QAction* action : Menu()->actions()) {
      if (!action->isSeparator()) {
        entries.push_back(action);
      }
    }
    return entries;
  }

  QTemporaryDir dir_;
  std::unique_ptr<QSettings> settings_;
  std::unique_ptr<TZentrelForm> window_;
  std::vector<std::string> messages_;
};

// Saved models come into the menu; a file gone is shown disabled; choosing one shows it as typing its
// name does; one gone meanwhile is dropped with a message.
TEST_F(RecentFilesWindowTest, SavedFilesAreOfferedAndOpened) {
  const QString a = dir_.filePath("a.maa");
  const QString b = dir_.filePath("b.maa");
  Save(a);
  Save(b);
  ASSERT_EQ(messages_.size(), 2u);
  EXPECT_EQ(window_->RecentFiles()->Files(), (QStringList{b, a}));
  // Another model over the page, then b again from the list.
  window_->Pages()->setCurrentIndex(3);
  Save(dir_.filePath("c.maa"));
  ASSERT_TRUE(QFile::remove(a));
  const QList<QAction*> entries = Entries();
  ASSERT_EQ(entries.size(), 4); // c, b, a and the one that clears the list
  EXPECT_TRUE(entries[0]->text().contains(QDir::toNativeSeparators(dir_.filePath("c.maa"))));
  EXPECT_TRUE(entries[1]->isEnabled());
  EXPECT_FALSE(entries[2]->isEnabled()) << "a.maa is gone";
  QSignalSpy loaded(window_.get(), &TZentrelForm::ModelFileLoaded);
  entries[1]->trigger();
  ASSERT_TRUE(loaded.wait(10000));
  EXPECT_EQ(static_cast<QLineEdit*>(window_->Control("FileNameEdit"))->text(), b);
  // The page shows b's model (made on the rhombic page), no longer the one made after it.
  EXPECT_EQ(window_->FileContent()->PlainText().rfind("Ромбическая антенна", 0), 0u);
  EXPECT_EQ(window_->RecentFiles()->Files().front(), b);

  messages_.clear();
  window_->OpenRecent(a);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].rfind("error: ", 0), 0u);
  EXPECT_FALSE(window_->RecentFiles()->Files().contains(a));
}

// By keyboard: Tab goes from "Выбрать" to the list's button, and Alt+Down in the file-name field opens
// the list.
TEST_F(RecentFilesWindowTest, TheListIsReachedByKeyboard) {
  window_->Control("BrowseBtn")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(window_->Control("BrowseBtn"), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), window_->Control("RecentBtn"));
  QWidget* field = window_->Control("FileNameEdit");
  field->setFocus(Qt::TabFocusReason);
  bool opened = false;
  QTimer::singleShot(0, [&] {
    opened = QApplication::activePopupWidget() == Menu();
    Menu()->close();
  });
  QTest::keyClick(field, Qt::Key_Down, Qt::AltModifier);
  EXPECT_TRUE(opened);
}

} // namespace
} // namespace zentrel::widgets
