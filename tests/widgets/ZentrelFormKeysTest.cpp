#include "widgets/ZentrelForm.h"

#include "app/ModelFile.h"
#include "cli/Cli.h"
#include "forms/MainLists.h"
#include "forms/Pages.h"
#include "qtsettings/QtSettingsStore.h"
#include "widgets/FloatEdit.h"
#include "widgets/MnemonicKeys.h"
#include "widgets/ModelTextView.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

// The window under the keyboard and the focus as a user drives it: Alt+letter, leaving fields,
// and where the window and its messages appear.

namespace zentrel::widgets {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(MnemonicLetter, IsTheLetterAfterTheAmpersand) {
  struct Row {
    const char* caption;
    QChar letter;
  } rows[] = {
      {"Со&здать модель", QChar(u'З')}, {"Файл &модели", QChar(u'М')},
      {"E&xit", QChar(u'X')},           {"Fish && &Chips", QChar(u'C')},
      {"Fish && Chips", QChar()},       {"Рисунок", QChar()},
      {"Trailing &", QChar()},          {"Угол от&клонения (&градусы):", QChar(u'К')},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(MnemonicLetter(QString::fromUtf8(row.caption)), row.letter) << row.caption;
  }
}

class WindowKeysTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    window_ = std::make_unique<TZentrelForm>(nullptr);
    window_->ShowMessage = [this](bool success, const QString& text) {
      messages_.push_back((success ? "ok: " : "error: ") + text.toStdString());
    };
    window_->ConfirmOverwrite = [this](const QString&, const QString&) {
      ++questions_;
      return true;
    };
    window_->ConfirmLimits = [](const QString&) { return true; };
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }

  fs::path Dir() const { return fs::path(dir_.path().toStdString()); }
  QLineEdit* Edit(const char* name) const { return static_cast<QLineEdit*>(window_->Control(name)); }
  int Page() const { return window_->Pages()->currentIndex(); }
  void SelectPage(int index) { window_->Pages()->setCurrentIndex(index); }
  void SetFileName(const fs::path& path) {
    Edit("FileNameEdit")->setText(QString::fromStdString(path.string()));
    emit Edit("FileNameEdit")->textEdited(Edit("FileNameEdit")->text());
  }
  // Alt+letter as the keyboard sends it to the focused widget, the shortcut check first.
  void AltKey(char16_t letter) {
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window_.get();
    QTest::sendKeyEvent(QTest::Click, target, static_cast<Qt::Key>(QChar(letter).toUpper().unicode()),
                        QString(QChar(letter)), Qt::AltModifier);
  }
  // Types text into a field over its whole text, without leaving it.
  void Type(const char* field, const char* text) {
    QLineEdit* edit = Edit(field);
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }

  QTemporaryDir dir_;
  std::unique_ptr<TZentrelForm> window_;
  std::vector<std::string> messages_;
  int questions_ = 0;
};

// The generate key right after typing: the typed value counts, one press makes the model, and the
// zigzag page that shares the letter is not selected.
TEST_F(WindowKeysTest, GenerateKeyCommitsTheTypedValueAndGenerates) {
  SelectPage(2); // Rhombic
  const fs::path target = Dir() / "typed.maa";
  SetFileName(target);
  Type("FrequencyEdit", "7.1");
  AltKey(u'з');
  EXPECT_EQ(Page(), 2);
  ASSERT_EQ(messages_, std::vector<std::string>{"ok: " + app::ModelSavedMessage(target)});
  EXPECT_EQ(window_->Model().FloatField("FrequencyEdit")->Value(), 7.1);

  const std::vector<std::string> args = {"generate",          "Rhombic",  "-s",
                                         "FrequencyEdit=7.1", "--locale", "en_US"};
  std::ostringstream out, err;
  ASSERT_EQ(cli::RunCli(args, out, err), 0) << err.str();
  EXPECT_EQ(ReadFile(target), out.str());

  // Again: the same model once more (over the file, after the question), still on the same page.
  AltKey(u'з');
  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(questions_, 1);
  EXPECT_EQ(messages_.size(), 2u);
}

// A letter that one thing in sight marks does that thing (the page names count as in sight); of a letter
// a field in sight shares with a page name, the first press goes to the field.
TEST_F(WindowKeysTest, EachLetterDoesOnePredictableThing) {
  struct Row {
    const char* what;
    int page; // the page before the key
    char16_t letter;
    const char* focus; // the control that gets the focus, or nullptr
    int pageAfter;
  } rows[] = {
      {"header field", 2, u'ф', "FileNameEdit", 2},
      {"model-text page by a letter of its own", 5, u'м', nullptr, 0},
      {"header field", 2, u'ч', "FrequencyEdit", 2},
      {"field of the active page before the page of its letter", 5, u'э', "ECurrencyEdit", 5},
      {"page that no field in sight marks", 5, u'г', nullptr, 3},
      {"disabled generate keeps its letter", 0, u'з', nullptr, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    SelectPage(row.page);
    window_->Control("ExitBtn")->setFocus(Qt::TabFocusReason);
    AltKey(row.letter);
    EXPECT_EQ(Page(), row.pageAfter);
    if (row.focus != nullptr) {
      EXPECT_EQ(QApplication::focusWidget(), window_->Control(row.focus));
    }
    EXPECT_TRUE(messages_.empty());
  }
}

// Tab from a radio group into the field of its hand-entry item changes nothing: not the item, not the
// value. Typing in the field is what picks the hand entry.
TEST_F(WindowKeysTest, TabIntoAHandEntryFieldChangesNothing) {
  for (const forms::ValuePair& pair : forms::ValuePairs()) {
    SCOPED_TRACE(std::string(pair.field));
    QWidget* field = window_->Control(std::string(pair.field));
    ASSERT_NE(field, nullptr);
    for (int i = 0; i < window_->Pages()->count(); ++i) {
      if (window_->Pages()->widget(i)->isAncestorOf(field)) {
        window_->Pages()->setCurrentIndex(i);
      }
    }
    app::TMainFormModel& model = window_->Model();
    model.SetItemIndex(pair.group, 0);
    ASSERT_TRUE(field->isVisible());
    const auto radios = window_->Control(std::string(pair.group))->findChildren<QRadioButton*>();
    ASSERT_FALSE(radios.empty());
    radios.front()->setFocus(Qt::MouseFocusReason);
    const QString value = static_cast<QLineEdit*>(field)->text();
    const std::string caption = Edit("CaptionEdit")->text().toStdString();
    for (int presses = 0; presses < 20 && !field->hasFocus(); ++presses) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    ASSERT_TRUE(field->hasFocus());
    EXPECT_EQ(model.ItemIndex(pair.group), 0);
    EXPECT_EQ(static_cast<QLineEdit*>(field)->text(), value);
    EXPECT_EQ(Edit("CaptionEdit")->text().toStdString(), caption);
    QTest::keyClick(field, Qt::Key_1);
    EXPECT_EQ(model.ItemIndex(pair.group),
              static_cast<int>(forms::FindControl(pair.group)->items.size()) - 1);
  }
}

// Tab visits the window in reading order: the header, the page list, the page (with the preview
// beside it), the buttons, and then the header again; Shift+Tab the other way round.
TEST_F(WindowKeysTest, TabFollowsTheReadingOrder) {
  window_->Pages()->setCurrentIndex(2);
  const QWidget* header = window_->findChild<QWidget*>("HeaderPanel");
  ASSERT_NE(header, nullptr);
  const auto region = [&](const QWidget* w) {
    if (header->isAncestorOf(w)) {
      return 0;
    }
    if (w == window_->PageList()) {
      return 1;
    }
    return window_->PreviewSplitter()->isAncestorOf(w) ? 2 : 3;
  };
  for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
    SCOPED_TRACE(key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
    QWidget* start = window_->Control(key == Qt::Key_Tab ? "CaptionEdit" : "FileNameEdit");
    start->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(start->hasFocus());
    std::vector<int> regions;
    QString trail;
    for (int presses = 0; presses < 300; ++presses) {
      QTest::keyClick(QApplication::focusWidget(), key);
      QWidget* now = QApplication::focusWidget();
      ASSERT_NE(now, nullptr);
      trail += now->objectName() + ' ';
      if (region(now) == 0) {
        break;
      }
      regions.push_back(region(now));
    }
    ASSERT_FALSE(regions.empty()) << trail.toStdString();
    if (key == Qt::Key_Backtab) {
      std::reverse(regions.begin(), regions.end());
    }
    EXPECT_EQ(regions.front(), 1) << trail.toStdString();
    EXPECT_TRUE(std::is_sorted(regions.begin(), regions.end())) << trail.toStdString();
    EXPECT_EQ(regions.back(), 3) << trail.toStdString();
    EXPECT_NE(std::find(regions.begin(), regions.end(), 2), regions.end()) << trail.toStdString();
    // The cycle comes back to the header at its far end.
    EXPECT_EQ(QApplication::focusWidget(),
              window_->Control(key == Qt::Key_Tab ? "FileNameEdit" : "CaptionEdit"))
        << trail.toStdString();
  }
}

TEST_F(WindowKeysTest, SwitchKeyTogglesTheSwitch) {
  auto* autoName = static_cast<QCheckBox*>(window_->Control("AutoCaptionBox"));
  const bool before = autoName->isChecked();
  AltKey(MnemonicLetter(autoName->text()).toLower().unicode());
  EXPECT_NE(autoName->isChecked(), before);
  EXPECT_EQ(window_->Model().Checked("AutoCaptionBox"), !before);
  EXPECT_EQ(QApplication::focusWidget(), autoName);
}

// Fields in sight that share a letter: each press goes on to the next one and round again, and a
// switch among them is only focused, never toggled by surprise.
TEST_F(WindowKeysTest, SharedLetterGoesRoundItsFields) {
  struct Row {
    int page;
    char16_t letter;
    std::vector<const char*> fields;
  } rows[] = {
      {6, u'ш', {"ROSScreenStepEdit", "ROSScreenOutEdit"}}, // rhombic antenna over a reflector
      {2, u'д', {"InLambdaBox", "RAdditionBox"}},           // rhombic antenna
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.fields.front());
    SelectPage(row.page);
    window_->Control("ExitBtn")->setFocus(Qt::TabFocusReason);
    std::vector<bool> checked;
    for (const char* name : row.fields) {
      auto* box = qobject_cast<QCheckBox*>(window_->Control(name));
      checked.push_back(box != nullptr && box->isChecked());
    }
    for (std::size_t press = 0; press <= row.fields.size(); ++press) {
      AltKey(row.letter);
      EXPECT_EQ(QApplication::focusWidget(), window_->Control(row.fields[press % row.fields.size()]))
          << press;
    }
    for (std::size_t i = 0; i < row.fields.size(); ++i) {
      auto* box = qobject_cast<QCheckBox*>(window_->Control(row.fields[i]));
      EXPECT_EQ(box != nullptr && box->isChecked(), checked[i]) << row.fields[i];
    }
    EXPECT_EQ(Page(), row.page);
  }
}

// The file-name rule (an absolute name with the model extension, and the file it names shown) runs
// whenever the focus leaves the field, also when nothing was typed since it last ran, and on Enter.
TEST_F(WindowKeysTest, LeavingTheFileNameAppliesItsRuleWithoutAnEdit) {
  const fs::path kept = Dir() / "kept.maa";
  window_->Model().SetText("FileNameEdit", (Dir() / "kept").string());
  auto leave = [this] {
    Edit("FileNameEdit")->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(Edit("FileNameEdit")->hasFocus());
    window_->Control("FrequencyEdit")->setFocus(Qt::TabFocusReason);
  };
  leave();
  EXPECT_EQ(Edit("FileNameEdit")->text().toStdString(), kept.string());
  // The file appears meanwhile (another program saved it); passing through the field shows it.
  std::ofstream(kept, std::ios::binary) << "Kept\r\n*\r\n";
  QSignalSpy loaded(window_.get(), &TZentrelForm::ModelFileLoaded);
  leave();
  ASSERT_TRUE(loaded.wait(10000));
  EXPECT_EQ(window_->FileContent()->PlainText(), "Kept\n*");

  // Enter in the field applies it as well.
  window_->Model().SetText("FileNameEdit", (Dir() / "other").string());
  Edit("FileNameEdit")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Edit("FileNameEdit"), Qt::Key_Return);
  EXPECT_EQ(Edit("FileNameEdit")->text().toStdString(), (Dir() / "other.maa").string());
}

// A long automatic model name shows its start once a value changes it.
TEST_F(WindowKeysTest, LongAutomaticNameShowsItsStart) {
  QLineEdit* caption = Edit("CaptionEdit");
  caption->setMaximumWidth(caption->fontMetrics().horizontalAdvance(caption->text()) / 3);
  QTest::qWait(20);
  SelectPage(2); // Rhombic
  Type("RPhiEdit", "50");
  window_->Control("RResistanceEdit")->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(caption->text().startsWith(QStringLiteral("Ромбическая антенна: Phi=50.0")));
  ASSERT_GT(caption->fontMetrics().horizontalAdvance(caption->text()), caption->width());
  EXPECT_EQ(caption->cursorPosition(), 0);
  EXPECT_LT(caption->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), caption->width() / 4);
}

// The title of a message box fits on its title bar: a box is as wide as its text, and Qt widens it
// for its title only by a little, less than a window manager's title bar takes.
TEST_F(WindowKeysTest, MessageTitleFitsTheBox) {
  TZentrelForm window(nullptr);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QString title;
  int width = 0;
  int needed = 0;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
      return;
    }
    title = box->windowTitle();
    width = box->width();
    // The title in a title bar's font, beside the icon and the three buttons of a title bar.
    needed = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title) +
             4 * box->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    box->done(0);
  });
  poll.start();
  window.ShowMessage(false, QStringLiteral("Невозможно сохранить файл!"));
  poll.stop();
  EXPECT_EQ(title, MessageTitle());
  EXPECT_FALSE(title.isEmpty());
  EXPECT_LE(needed, width);
}

// On a first start, with no placement kept, the window sits in the middle of the screen.
TEST(WindowFirstStart, IsCentredOnTheScreen) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QSettings settings(dir.filePath("Zentrel.conf"), QSettings::IniFormat);
  {
    // Kept settings without a placement: the preview off, so the window fits the screen.
    qtsettings::TQtSettingsStore store(settings);
    store.Write("PreviewVisible", app::StoredInteger(0));
    settings.sync();
  }
  TZentrelForm window(&settings);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QRect area = window.screen()->availableGeometry();
  const QRect frame = window.frameGeometry();
  // The test screen is 800 px wide, about the least width of the window with the names of the pages
  // listed beside them: it may stand out by a few pixels, evenly on both sides.
  ASSERT_LE(frame.width(), area.width() + 8);
  ASSERT_LE(frame.height(), area.height());
  EXPECT_NEAR(frame.center().x(), area.center().x(), 2);
  EXPECT_NEAR(frame.center().y(), area.center().y(), 2);
}

// While a big model is built and saved, and after it is cancelled, the buttons keep their places
// and sizes and the window its size: the progress comes and goes in room of its own.
TEST_F(WindowKeysTest, ButtonRowStaysStillWhileABigSaveComesAndGoes) {
  static_cast<QCheckBox*>(window_->PreviewBox())->setChecked(false);
  window_->resize(1, window_->height()); // as narrow as the window goes
  QTest::qWait(20);
  window_->BackgroundWires = 0;
  window_->BackgroundBytes = 0;
  SelectPage(3); // CGD
  window_->Model().IntField("CGDDipoleCountEdit")->SetValue(1000);
  SetFileName(Dir() / "still.maa");

  const char* buttons[] = {"AboutBtn", "HelpBtn", "GenerateBtn", "ExitBtn"};
  auto row = [&] {
    std::vector<QRect> places;
    for (const char* name : buttons) {
      places.push_back(window_->Control(name)->geometry());
    }
    places.push_back(window_->rect());
    return places;
  };
  const std::vector<QRect> before = row();
  auto* panel = window_->findChild<QWidget*>("ProgressPanel");
  auto* label = panel->findChild<QLabel*>();
  QString firstPhase;
  int samples = 0;
  bool cancelled = false;
  QTimer poll;
  poll.setInterval(2);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!panel->isVisible()) {
      return;
    }
    ++samples;
    EXPECT_EQ(row(), before) << label->text().toStdString();
    if (firstPhase.isEmpty()) {
      firstPhase = label->text();
    } else if (label->text() != firstPhase && !cancelled) {
      cancelled = true;
      window_->findChild<QPushButton*>("CancelBtn")->click();
    }
  });
  poll.start();
  QSignalSpy finished(window_.get(), &TZentrelForm::GenerateFinished);
  QTest::mouseClick(window_->Control("GenerateBtn"), Qt::LeftButton);
  ASSERT_TRUE(finished.wait(60000));
  poll.stop();
  QTest::qWait(20);
  EXPECT_GT(samples, 0);
  EXPECT_EQ(row(), before);
}

} // namespace
} // namespace zentrel::widgets
