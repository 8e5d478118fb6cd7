#include "widgets/ZentrelForm.h"

#include "CalculatorTestSupport.h"
#include "PreviewTestSupport.h"
#include "app/Generate.h"
#include "app/ModelFile.h"
#include "app/ModelSummary.h"
#include "app/SettingsStore.h"
#include "cli/Cli.h"
#include "forms/MainLists.h"
#include "widgets/CalculatorDialog.h"
#include "widgets/CalculatorForm.h"
#include "widgets/FloatEdit.h"
#include "widgets/ModelTextView.h"
#include "widgets/PreviewPanel.h"
#include "widgets/TerminationSignals.h"
#include "widgets/WirePreview.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace zentrel::widgets {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The message after a successful save of file.
std::string Saved(const fs::path& file) {
  return "ok: " + app::ModelSavedMessage(file);
}

class MainWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    window_ = std::make_unique<TZentrelForm>(nullptr);
    window_->ShowMessage = [this](bool success, const QString& text) {
      messages_.push_back((success ? "ok: " : "error: ") + text.toStdString());
    };
    window_->ConfirmOverwrite = [this](const QString&, const QString&) {
      ++questions_;
      return answer_;
    };
    window_->ConfirmLimits = [this](const QString& text) {
      limitQuestions_.push_back(text.toStdString());
      return limitAnswer_;
    };
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }

  fs::path Dir() const { return fs::path(dir_.path().toStdString()); }
  QLineEdit* FileName() const { return static_cast<QLineEdit*>(window_->Control("FileNameEdit")); }
  QPushButton* Generate() const { return static_cast<QPushButton*>(window_->Control("GenerateBtn")); }
  void SetFileName(const fs::path& path) {
    FileName()->setText(QString::fromStdString(path.string()));
    emit FileName()->textEdited(FileName()->text());
  }
  void SelectPage(int index) { window_->Pages()->setCurrentIndex(index); }
  // Moves the focus into the file-name field and out of it again.
  void LeaveFileName() {
    FileName()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(FileName()->hasFocus());
    window_->Control("FrequencyEdit")->setFocus(Qt::TabFocusReason);
    ASSERT_FALSE(FileName()->hasFocus());
  }
  // Leaves the file-name field and waits until the file it names is read and shown.
  void LeaveFileNameAndLoad() {
    QSignalSpy loaded(window_.get(), &TZentrelForm::ModelFileLoaded);
    LeaveFileName();
    ASSERT_TRUE(loaded.wait(10000));
  }

  QTemporaryDir dir_;
  std::unique_ptr<TZentrelForm> window_;
  std::vector<std::string> messages_;
  int questions_ = 0;
  bool answer_ = false;
  std::vector<std::string> limitQuestions_;
  bool limitAnswer_ = true;
};

TEST_F(MainWindowTest, GeneratesTheSameBytesAsTheCommandLine) {
  SelectPage(5); // Elliptic
  SetFileName(Dir() / "ellipse.txt");
  QTest::mouseClick(Generate(), Qt::LeftButton);
  ASSERT_EQ(messages_, std::vector<std::string>{Saved(Dir() / "ellipse.maa")});
  EXPECT_EQ(FileName()->text().toStdString(), (Dir() / "ellipse.maa").string());

  const std::vector<std::string> args = {"generate", "Elliptic", "--locale", "en_US"};
  std::ostringstream out, err;
  ASSERT_EQ(cli::RunCli(args, out, err), 0) << err.str();
  EXPECT_EQ(ReadFile(Dir() / "ellipse.maa"), out.str());
  EXPECT_TRUE(window_->FileContent()->PlainText().starts_with("Эллиптическая антенна: N=19;"));
  // The page holds the bytes that were saved.
  EXPECT_EQ(window_->FileContent()->Bytes(), out.str());
}

// "No" to the overwrite question is the user's own choice: the page keeps the file's text, the file
// stays, and nothing is reported.
TEST_F(MainWindowTest, OverwriteQuestion) {
  SelectPage(2);
  const fs::path target = Dir() / "old.maa";
  std::ofstream(target, std::ios::binary) << "earlier\r\n";
  SetFileName(target);
  LeaveFileNameAndLoad();
  ASSERT_EQ(window_->FileContent()->PlainText(), "earlier");
  answer_ = false;
  QTest::mouseClick(Generate(), Qt::LeftButton);
  EXPECT_EQ(questions_, 1);
  EXPECT_EQ(ReadFile(target), "earlier\r\n");
  EXPECT_TRUE(messages_.empty()) << messages_.front();
  EXPECT_EQ(window_->FileContent()->PlainText(), "earlier");
  EXPECT_EQ(FileName()->text().toStdString(), target.string());
  answer_ = true;
  QTest::mouseClick(Generate(), Qt::LeftButton);
  EXPECT_EQ(messages_.back(), Saved(target));
  EXPECT_NE(ReadFile(target), "earlier\r\n");
  EXPECT_NE(window_->FileContent()->PlainText().find("***Wires***"), std::string::npos);
}

// "Выбрать" on an existing file shows it, as typing its name in the field does.
TEST_F(MainWindowTest, ChoosingAnExistingFileShowsIt) {
  const fs::path chosen = Dir() / "chosen.maa";
  std::ofstream(chosen, std::ios::binary) << "\xD0\xEE\xEC\xE1\r\n*\r\n";
  answer_ = true;
  QSignalSpy loaded(window_.get(), &TZentrelForm::ModelFileLoaded);
  bool dialogSeen = false;
  QTimer::singleShot(0, window_.get(), [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialogSeen = true;
    dialog->selectFile(QString::fromStdString(chosen.string()));
    QMetaObject::invokeMethod(dialog, "accept");
  });
  QTest::mouseClick(static_cast<QPushButton*>(window_->Control("BrowseBtn")), Qt::LeftButton);
  ASSERT_TRUE(dialogSeen);
  EXPECT_EQ(questions_, 1);
  EXPECT_EQ(FileName()->text().toStdString(), chosen.string());
  ASSERT_TRUE(loaded.count() > 0 || loaded.wait(10000));
  EXPECT_EQ(window_->FileContent()->PlainText(), "Ромб\n*");
  EXPECT_TRUE(messages_.empty());
}

TEST_F(MainWindowTest, MissingFolders) {
  SelectPage(2);
  SetFileName(Dir() / "one" / "model");
  QTest::mouseClick(Generate(), Qt::LeftButton);
  EXPECT_EQ(messages_.back(), Saved(Dir() / "one" / "model.maa"));
  EXPECT_TRUE(fs::is_regular_file(Dir() / "one" / "model.maa"));
  SetFileName(Dir() / "two" / "levels" / "model");
  QTest::mouseClick(Generate(), Qt::LeftButton);
  EXPECT_EQ(messages_.back(), "error: Невозможно сохранить файл!");
  EXPECT_FALSE(fs::exists(Dir() / "two"));
  SetFileName("bare-name");
  QTest::mouseClick(Generate(), Qt::LeftButton);
  EXPECT_EQ(messages_.back(), "error: Невозможно сохранить файл!");
}

TEST_F(MainWindowTest, LeavingTheFileNameLoadsAnExistingModel) {
  const fs::path target = Dir() / "loaded.maa";
  std::ofstream(target, std::ios::binary) << "\xD0\xEE\xEC\xE1\r\n*\r\n";
  SetFileName(Dir() / "loaded.txt");
  LeaveFileNameAndLoad();
  EXPECT_EQ(FileName()->text().toStdString(), target.string());
  EXPECT_EQ(window_->FileContent()->PlainText(), "Ромб\n*");
  EXPECT_EQ(window_->FileContent()->Bytes(), ReadFile(target));
}

// The model-text page saves what it shows: a loaded file comes back with CR LF line ends and
// every byte as it was, without a line added.
TEST_F(MainWindowTest, ModelTextPageSavesTheLoadedBytes) {
  const fs::path target = Dir() / "kept.maa";
  std::ofstream(target, std::ios::binary) << "\xD0\xEE\xEC\xE1 \x98\r\n*\n14.5\r\n";
  SetFileName(target);
  LeaveFileNameAndLoad();
  SelectPage(0);
  answer_ = true;
  window_->GenerateBtnClick();
  EXPECT_EQ(messages_.back(), Saved(target));
  EXPECT_EQ(ReadFile(target), "\xD0\xEE\xEC\xE1 \x98\r\n*\r\n14.5\r\n");
  // Saving again changes nothing.
  window_->GenerateBtnClick();
  EXPECT_EQ(ReadFile(target), "\xD0\xEE\xEC\xE1 \x98\r\n*\r\n14.5\r\n");
}

// A file far bigger than the memory (sparse, so it takes no disk) is shown in part, with a note, and
// the part is never saved back over it.
TEST_F(MainWindowTest, AHugeFileIsShownInPartAndNotSavedBack) {
  const fs::path huge = Dir() / "huge.maa";
  { std::ofstream(huge, std::ios::binary) << "Head\r\n"; }
  std::error_code ec;
  fs::resize_file(huge, std::uintmax_t{64} << 30, ec);
  if (ec) {
    GTEST_SKIP() << "no sparse 64 GB file here: " << ec.message();
  }
  window_->ShownFileBytes = 1000;
  SetFileName(huge);
  LeaveFileNameAndLoad();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find("huge.maa"), std::string::npos) << messages_[0];
  EXPECT_NE(messages_[0].find("1000"), std::string::npos) << messages_[0];
  EXPECT_TRUE(window_->FileContent()->PlainText().starts_with("Head\n"));
  EXPECT_LE(window_->FileContent()->Bytes().size(), 2000u);

  SelectPage(0);
  answer_ = true;
  window_->GenerateBtnClick();
  EXPECT_EQ(questions_, 0);
  EXPECT_EQ(messages_.back(), "error: Невозможно сохранить файл!\nНа странице показано только начало файла.");
  EXPECT_EQ(fs::file_size(huge), std::uintmax_t{64} << 30);
  // A generated model replaces the part, and saves as usual.
  SelectPage(2);
  QTest::mouseClick(Generate(), Qt::LeftButton);
  EXPECT_EQ(messages_.back(), Saved(huge));
  EXPECT_LT(fs::file_size(huge), std::uintmax_t{1} << 20);
}

// Files in the test folder, to see that nothing temporary is left behind.
std::vector<std::string> FilesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(MainWindowTest, BigModelsAreBuiltAndSavedOffTheWindowThread) {
  window_->BackgroundWires = 0;
  window_->BackgroundBytes = 0;
  SelectPage(5); // Elliptic
  SetFileName(Dir() / "ellipse.maa");
  QSignalSpy finished(window_.get(), &TZentrelForm::GenerateFinished);
  QTest::mouseClick(Generate(), Qt::LeftButton);
  // Running: the button is off, the progress is shown, and a second command is refused.
  EXPECT_TRUE(window_->Generating());
  EXPECT_FALSE(Generate()->isEnabled());
  EXPECT_TRUE(window_->findChild<QWidget*>("ProgressPanel")->isVisible());
  window_->GenerateBtnClick();
  ASSERT_TRUE(finished.wait(10000));
  EXPECT_EQ(messages_, std::vector<std::string>{Saved(Dir() / "ellipse.maa")});
  EXPECT_FALSE(window_->Generating());
  EXPECT_TRUE(Generate()->isEnabled());
  EXPECT_FALSE(window_->findChild<QWidget*>("ProgressPanel")->isVisible());

  const std::vector<std::string> args = {"generate", "Elliptic", "--locale", "en_US"};
  std::ostringstream out, err;
  ASSERT_EQ(cli::RunCli(args, out, err), 0) << err.str();
  EXPECT_EQ(ReadFile(Dir() / "ellipse.maa"), out.str());
  EXPECT_EQ(window_->FileContent()->Bytes(), out.str());
  EXPECT_EQ(FilesIn(Dir()), std::vector<std::string>{"ellipse.maa"});
}

TEST_F(MainWindowTest, CancelKeepsTheEarlierFileAndText) {
  window_->BackgroundWires = 0;
  const fs::path target = Dir() / "kept.maa";
  std::ofstream(target, std::ios::binary) << "Earlier\r\n*\r\n";
  SetFileName(target);
  LeaveFileNameAndLoad();
  SelectPage(3); // CGD
  answer_ = true;
  QSignalSpy finished(window_.get(), &TZentrelForm::GenerateFinished);
  QTest::mouseClick(Generate(), Qt::LeftButton);
  // Pressed before the work can report back (click() runs no events in between).
  window_->findChild<QPushButton*>("CancelBtn")->click();
  ASSERT_TRUE(finished.wait(10000));
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(questions_, 0);
  EXPECT_EQ(ReadFile(target), "Earlier\r\n*\r\n");
  EXPECT_EQ(window_->FileContent()->PlainText(), "Earlier\n*");
  EXPECT_EQ(FilesIn(Dir()), std::vector<std::string>{"kept.maa"});
  EXPECT_TRUE(Generate()->isEnabled());
}

// SIGTERM reaches the window's thread as a signal of its own, and ending during a save leaves the
// earlier file and no temporary file.
TEST_F(MainWindowTest, TerminationDuringASaveLeavesTheEarlierFile) {
  {
    TTerminationSignals handlers;
    ASSERT_TRUE(handlers.Installed());
    QSignalSpy received(&handlers, &TTerminationSignals::Received);
    ASSERT_EQ(std::raise(SIGTERM), 0);
    ASSERT_TRUE(received.wait(5000));
    EXPECT_EQ(received.at(0).at(0).toInt(), SIGTERM);
  }
  window_->BackgroundWires = 0;
  window_->BackgroundBytes = 0;
  const fs::path target = Dir() / "kept.maa";
  std::ofstream(target, std::ios::binary) << "Earlier\r\n*\r\n";
  SetFileName(target);
  LeaveFileNameAndLoad();
  SelectPage(3); // CGD
  answer_ = true;
  QSignalSpy finished(window_.get(), &TZentrelForm::GenerateFinished);
  QTest::mouseClick(Generate(), Qt::LeftButton);
  // Before the work can report back (nothing runs the events in between).
  window_->Terminate();
  ASSERT_TRUE(finished.wait(10000));
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(ReadFile(target), "Earlier\r\n*\r\n");
  EXPECT_EQ(FilesIn(Dir()), std::vector<std::string>{"kept.maa"});
}

// The designed screen of the rhombic antenna with reflector makes more segments than MMANA-GAL basic
// takes: the user is warned before saving and may stop or go on. A model that is not saved is not
// shown either: the page keeps the file's text.
TEST_F(MainWindowTest, WarnsBeforeSavingAModelAboveTheBasicLimits) {
  const fs::path target = Dir() / "screen.maa";
  std::ofstream(target, std::ios::binary) << "Earlier\r\n*\r\n";
  SetFileName(target);
  LeaveFileNameAndLoad();
  fs::remove(target);
  SelectPage(6); // RhombOnScreen
  limitAnswer_ = false;
  QTest::mouseClick(Generate(), Qt::LeftButton);
  ASSERT_EQ(limitQuestions_.size(), 1u);
  EXPECT_NE(limitQuestions_[0].find("MMANA-GAL basic"), std::string::npos) << limitQuestions_[0];
  EXPECT_NE(limitQuestions_[0].find("сегментов"), std::string::npos) << limitQuestions_[0];
  EXPECT_FALSE(fs::exists(target));
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(window_->FileContent()->PlainText(), "Earlier\n*");
  limitAnswer_ = true;
  QTest::mouseClick(Generate(), Qt::LeftButton);
  EXPECT_EQ(limitQuestions_.size(), 2u);
  EXPECT_EQ(messages_, std::vector<std::string>{Saved(target)});
  EXPECT_NE(window_->FileContent()->PlainText().find("***Wires***"), std::string::npos);
  EXPECT_EQ(ReadFile(target), window_->FileContent()->Bytes());
  // A model within the limits is saved without the question.
  SelectPage(5);
  answer_ = true;
  QTest::mouseClick(Generate(), Qt::LeftButton);
  EXPECT_EQ(limitQuestions_.size(), 2u);
  EXPECT_EQ(messages_.back(), Saved(target));
}

TEST_F(MainWindowTest, ModelTextPageDisablesGenerate) {
  EXPECT_TRUE(Generate()->isEnabled());
  SelectPage(0);
  EXPECT_FALSE(Generate()->isEnabled());
  SelectPage(4);
  EXPECT_TRUE(Generate()->isEnabled());
}

TEST_F(MainWindowTest, TypedValueReachesTheNameAndTheDependentControls) {
  SelectPage(2); // Rhombic
  auto* phi = static_cast<TFloatEdit*>(window_->Control("RPhiEdit"));
  phi->setFocus();
  phi->selectAll();
  QTest::keyClicks(phi, "50");
  window_->Control("RResistanceEdit")->setFocus();
  EXPECT_EQ(window_->Model().FloatField("RPhiEdit")->Value(), 50.0);
  auto* caption = static_cast<QLineEdit*>(window_->Control("CaptionEdit"));
  EXPECT_TRUE(caption->text().startsWith("Ромбическая антенна: Phi=50.0 град.;"))
      << caption->text().toStdString();
  EXPECT_TRUE(caption->isReadOnly());

  auto* addition = static_cast<QCheckBox*>(window_->Control("RAdditionBox"));
  EXPECT_FALSE(window_->Control("RHorOffsetEdit")->isVisible());
  addition->click();
  EXPECT_TRUE(window_->Control("RHorOffsetEdit")->isVisible());
  EXPECT_TRUE(window_->Control("RHorOffsetLabel")->isVisible());

  // Unchecking the wavelength box converts the shown lengths.
  static_cast<QCheckBox*>(window_->Control("InLambdaBox"))->click();
  EXPECT_EQ(static_cast<TFloatEdit*>(window_->Control("RDistanceEdit"))->text(), "0.122367");
}

TEST_F(MainWindowTest, CalculatorButtonWritesIntoItsField) {
  SelectPage(2); // Rhombic
  auto* dialog = window_->findChild<TCalculatorDialog*>("CalculatorDlg");
  ASSERT_NE(dialog, nullptr);
  bool ran = false;
  const auto connection = QObject::connect(
      dialog, &TCalculatorDialog::OnShow, dialog,
      [dialog, &ran] {
        TCalculatorForm* form = dialog->Form();
        if (form == nullptr) {
          return;
        }
        ran = true;
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([form] { return QApplication::activeWindow() == form; }));
        calculator_test::Type(*form, "3 * 4 Enter");
        if (form->isVisible()) {
          form->reject();
        }
      },
      Qt::QueuedConnection);
  window_->CalculateBtnClick("RLineWidthCalculateBtn");
  QObject::disconnect(connection);
  EXPECT_TRUE(ran);
  EXPECT_EQ(window_->Model().FloatField("RLineWidthEdit")->Value(), 12.0);
  EXPECT_EQ(dialog->Associate(), nullptr);
  // An unknown button does nothing.
  window_->CalculateBtnClick("NoSuchBtn");
  EXPECT_EQ(window_->Model().FloatField("RLineWidthEdit")->Value(), 12.0);
}

// The exit question of a first run offers Yes, No and Cancel, Yes first; Esc cancels the exit, so
// the window stays and nothing is written.
TEST(MainWindowSettings, EscCancelsTheExit) {
  QTemporaryDir dir;
  QSettings settings(dir.path() + "/Zentrel.conf", QSettings::IniFormat);
  TZentrelForm window(&settings);
  window.show();
  bool asked = false;
  QTimer::singleShot(0, &window, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    asked = true;
    EXPECT_NE(box->button(QMessageBox::Cancel), nullptr);
    EXPECT_NE(box->button(QMessageBox::No), nullptr);
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
    QTest::keyClick(box, Qt::Key_Escape);
  });
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(asked);
  EXPECT_TRUE(window.isVisible());
  settings.sync();
  EXPECT_TRUE(settings.allKeys().isEmpty());
  int questions = 0;
  window.AskSaveSettings = [&] {
    ++questions;
    return std::optional<bool>(false);
  };
  EXPECT_TRUE(window.close());
  EXPECT_EQ(questions, 1);
  settings.sync();
  EXPECT_TRUE(settings.allKeys().isEmpty());
}

TEST(MainWindowSettings, SecondRunRestoresWithoutQuestion) {
  QTemporaryDir dir;
  const QString file = dir.path() + "/Zentrel.conf";
  int questions = 0;
  {
    QSettings settings(file, QSettings::IniFormat);
    TZentrelForm window(&settings);
    window.AskSaveSettings = [&] {
      ++questions;
      return true;
    };
    window.Pages()->setCurrentIndex(7);
    window.Model().FloatField("ZZPhiEdit")->SetValue(33);
    window.close();
  }
  EXPECT_EQ(questions, 1);
  {
    QSettings settings(file, QSettings::IniFormat);
    // 10 placement values, the stored values (135 for the nine antenna types), the preview's 4 and the
    // analysis panel's 7.
    EXPECT_EQ(settings.allKeys().size(), static_cast<qsizetype>(10 + forms::SettingsOrder().size() + 4 + 7));
    TZentrelForm window(&settings);
    window.AskSaveSettings = [&] {
      ++questions;
      return true;
    };
    EXPECT_EQ(window.Pages()->currentIndex(), 7);
    EXPECT_EQ(window.Model().FloatField("ZZPhiEdit")->Value(), 33.0);
    window.close();
  }
  EXPECT_EQ(questions, 1);
}

// A damaged settings file gives one message listing its wrong values, and a placement off every
// screen is brought onto one.
TEST(MainWindowSettings, DamagedSettingsGiveOneMessageAndAVisibleWindow) {
  QTemporaryDir dir;
  const QString file = dir.path() + "/Zentrel.conf";
  {
    QSettings settings(file, QSettings::IniFormat);
    TZentrelForm window(&settings);
    window.AskSaveSettings = [] { return true; };
    window.close();
  }
  {
    QSettings settings(file, QSettings::IniFormat);
    for (const char* name : {"ZZPhiEdit", "RPhiEdit", "FrequencyEdit"}) {
      ASSERT_TRUE(settings.contains(name)) << name;
      settings.setValue(name, "не число");
    }
    settings.setValue("NormalPositionLeft", 40000);
    settings.setValue("NormalPositionTop", 30000);
    settings.setValue("NormalPositionRight", 40700);
    settings.setValue("NormalPositionBottom", 30500);
  }
  QSettings settings(file, QSettings::IniFormat);
  std::vector<std::string> messages;
  // The start-up messages come before the callback can be replaced: their boxes are read and
  // closed by a timer that runs in the boxes' own event loop.
  const auto record = [&] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) {
        messages.push_back(box->text().toStdString());
        box->accept();
      }
    }
  };
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, record);
  timer.start(20);
  TZentrelForm window(&settings);
  timer.stop();
  window.AskSaveSettings = [] { return false; };
  ASSERT_EQ(messages.size(), 1u);
  for (const char* name : {"ZZPhiEdit", "RPhiEdit", "FrequencyEdit"}) {
    EXPECT_NE(messages[0].find(name), std::string::npos) << messages[0];
  }
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(screen.intersects(window.geometry())) << window.geometry().x() << "," << window.geometry().y();
}

// A settings file whose model name holds line breaks and other control characters: the window warns
// once and saves the very bytes the command line writes, with the name on one line.
TEST(MainWindowSettings, AHostileNameIsSavedOnOneLineAsByTheCommandLine) {
  QTemporaryDir dir;
  const QString file = dir.path() + "/Zentrel.conf";
  ASSERT_TRUE(QFile::copy(QStringLiteral(ZENTREL_TEST_DATA "/hostile-name.conf"), file));
  QSettings settings(file, QSettings::IniFormat);
  std::vector<std::string> boxes;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) {
        boxes.push_back(box->text().toStdString());
        box->accept();
      }
    }
  });
  timer.start(20);
  TZentrelForm window(&settings);
  timer.stop();
  window.AskSaveSettings = [] { return false; };
  EXPECT_EQ(boxes, std::vector<std::string>{app::SettingWarningsText(
                       {{"CaptionEdit", "управляющие символы заменены пробелами"}})});
  std::vector<std::string> messages;
  window.ShowMessage = [&](bool success, const QString& text) {
    messages.push_back((success ? "ok: " : "error: ") + text.toStdString());
  };
  window.Pages()->setCurrentIndex(2); // Rhombic
  const fs::path target = fs::path(dir.path().toStdString()) / "hostile.maa";
  auto* name = static_cast<QLineEdit*>(window.Control("FileNameEdit"));
  name->setText(QString::fromStdString(target.string()));
  emit name->textEdited(name->text());
  QTest::mouseClick(static_cast<QPushButton*>(window.Control("GenerateBtn")), Qt::LeftButton);
  ASSERT_EQ(messages, std::vector<std::string>{Saved(target)});

  const std::vector<std::string> args = {"generate",         "Rhombic",  "--settings",
                                         file.toStdString(), "--locale", "en_US"};
  std::ostringstream out, err;
  ASSERT_EQ(cli::RunCli(args, out, err), 0) << err.str();
  const std::string saved = ReadFile(target);
  EXPECT_EQ(saved, out.str());
  EXPECT_EQ(saved.find("\r\n*\r\n"), saved.find("\r\n")) << saved.substr(0, 80);
}

// Settings that cannot be written at "Выход" are reported with the file and the reason.
TEST(MainWindowSettings, SettingsThatCannotBeWrittenAreReported) {
  QTemporaryDir dir;
  const QString file = dir.path() + "/Zentrel.conf";
  ASSERT_TRUE(QDir().mkdir(file)); // a folder in the settings file's place
  QSettings settings(file, QSettings::IniFormat);
  std::vector<std::string> messages;
  {
    TZentrelForm window(&settings);
    window.AskSaveSettings = [] { return true; };
    window.ShowMessage = [&](bool success, const QString& text) {
      messages.push_back((success ? "ok: " : "error: ") + text.toStdString());
    };
    window.close();
  }
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "error: Невозможно сохранить настройки программы!\n" + file.toStdString() +
                             ": это папка, а не файл");
}

TEST(MainWindowSettings, AnswerNoLeavesNothing) {
  QTemporaryDir dir;
  const QString file = dir.path() + "/Zentrel.conf";
  {
    QSettings settings(file, QSettings::IniFormat);
    TZentrelForm window(&settings);
    window.AskSaveSettings = [] { return false; };
    window.close();
  }
  QSettings settings(file, QSettings::IniFormat);
  EXPECT_TRUE(settings.allKeys().isEmpty());
}

// ---- Names and targets a save must not take as they are ----

// A name without a base name is refused; a folder or a read-only file in the target's place is
// refused with the target and the reason, before any overwrite question; nothing is written.
TEST_F(MainWindowTest, UnusableTargetsAreRefusedWithTheirReason) {
  SelectPage(2);
  fs::create_directory(Dir() / "folder.maa");
  const fs::path readOnly = Dir() / "locked.maa";
  std::ofstream(readOnly) << "earlier";
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  struct Case {
    fs::path name;
    std::string message;
  };
  const Case cases[] = {
      {Dir() / ".maa", "error: " + app::ModelFileNameRefusal((Dir() / ".maa").string())},
      {Dir() / "folder",
       "error: Невозможно сохранить файл!\n" + (Dir() / "folder.maa").string() + ": это папка, а не файл"},
      {readOnly, "error: Невозможно сохранить файл!\n" + readOnly.string() + ": файл только для чтения"},
  };
  answer_ = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.string());
    SetFileName(c.name);
    QTest::mouseClick(Generate(), Qt::LeftButton);
    ASSERT_FALSE(messages_.empty());
    EXPECT_EQ(messages_.back(), c.message);
  }
  EXPECT_EQ(questions_, 0);
  EXPECT_EQ(ReadFile(readOnly), "earlier");
  EXPECT_TRUE(fs::is_directory(Dir() / "folder.maa"));
  EXPECT_FALSE(fs::exists(Dir() / ".maa"));
}

// A first start names a model file the first generate saves under: a usable name in the documents
// folder, not the bare ".maa" that would be refused.
TEST_F(MainWindowTest, TheFirstStartNameCanBeKept) {
  const std::string first = FirstModelFileName().toStdString();
  EXPECT_EQ(fs::path(first).filename(), "antenna.maa");
  EXPECT_TRUE(fs::path(first).is_absolute());
  EXPECT_EQ(FileName()->text().toStdString(), first);
  LeaveFileName();
  EXPECT_EQ(FileName()->text().toStdString(), first);
  SelectPage(2);
  answer_ = true;
  QTest::mouseClick(Generate(), Qt::LeftButton);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], Saved(first));
  EXPECT_TRUE(fs::is_regular_file(first));
  fs::remove(first);
}

// A number field's tooltip states the limits it keeps to now, in the window's locale: a length's
// follow the metre/wavelength switch.
TEST_F(MainWindowTest, TooltipsStateTheLimits) {
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  const auto tip = [this](const char* name) {
    QWidget* field = window_->Control(name);
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), field->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(field, &help);
    return field->toolTip().toStdString();
  };
  EXPECT_NE(tip("RPhiEdit").find("Допустимые значения: от 30 до 85"), std::string::npos) << tip("RPhiEdit");
  EXPECT_NE(tip("SRALengthEdit").find("от 0,1 до 100"), std::string::npos) << tip("SRALengthEdit");
  window_->Model().SetChecked("InLambdaBox", false);
  const std::string metres = tip("SRALengthEdit");
  EXPECT_EQ(metres.find("от 0,1 до 100"), std::string::npos) << metres;
  EXPECT_NE(metres.find("Допустимые значения: от 0,01"), std::string::npos) << metres;
  QLocale::setDefault(before);
}

// A model name that windows-1251 cannot hold is saved after a warning naming what is lost.
TEST_F(MainWindowTest, WarnsAboutModelNameCharactersTheFileCannotHold) {
  SelectPage(2);
  window_->Model().SetChecked("AutoCaptionBox", false);
  window_->Model().SetText("CaptionEdit", "Ромб 日本");
  const fs::path target = Dir() / "named.maa";
  SetFileName(target);
  QTest::mouseClick(Generate(), Qt::LeftButton);
  ASSERT_EQ(messages_.size(), 2u);
  EXPECT_EQ(messages_[0], "error: " + app::ModelNameEncodingWarning("Ромб 日本"));
  EXPECT_NE(messages_[0].find("日本"), std::string::npos);
  EXPECT_EQ(messages_[1], Saved(target));
  // A name the code page holds saves without the warning.
  window_->Model().SetText("CaptionEdit", "Ромб");
  answer_ = true;
  QTest::mouseClick(Generate(), Qt::LeftButton);
  ASSERT_EQ(messages_.size(), 3u);
  EXPECT_EQ(messages_[2], Saved(target));
}

// ---- The preview beside the pages ----

std::string ExpectedSummary(TZentrelForm& window) {
  std::string error;
  const auto model =
      app::GenerateModel(window.Model().ActivePageName(), window.Model().Design().Values(), error);
  if (!model) {
    return error;
  }
  std::string out;
  for (const std::string& line : app::SummaryLines(app::SummariseModel(*model), '.', GroupSeparator())) {
    out += (out.empty() ? "" : "\n") + line;
  }
  return out;
}

TEST_F(MainWindowTest, PreviewFollowsThePageAndTheTypedValues) {
  TPreviewPanel* preview = window_->Preview();
  ASSERT_NE(preview, nullptr);
  ASSERT_TRUE(Settled(*preview));
  EXPECT_EQ(preview->SummaryText().toStdString(), ExpectedSummary(*window_));

  SelectPage(5); // Elliptic
  EXPECT_TRUE(preview->Busy());
  ASSERT_TRUE(Settled(*preview));
  const std::string designed = ExpectedSummary(*window_);
  EXPECT_EQ(preview->SummaryText().toStdString(), designed);

  // A typed value reaches the preview when the field is left.
  auto* count = window_->Control("ECurrencyEdit");
  count->setFocus();
  static_cast<QLineEdit*>(count)->selectAll();
  QTest::keyClicks(count, "4");
  window_->Control("ELineWidthEdit")->setFocus();
  ASSERT_EQ(window_->Model().IntField("ECurrencyEdit")->Value(), 4);
  ASSERT_TRUE(Settled(*preview));
  EXPECT_NE(preview->SummaryText().toStdString(), designed);
  EXPECT_EQ(preview->SummaryText().toStdString(), ExpectedSummary(*window_));

  // A check box and a frequency of 0: the error instead of the summary.
  window_->Model().FloatField("FrequencyEdit")->SetValue(0);
  ASSERT_TRUE(Settled(*preview));
  EXPECT_EQ(preview->SummaryText().toStdString(), ExpectedSummary(*window_));
  EXPECT_EQ(preview->View()->Scene(), nullptr);

  // The model-text page has no picture, only a note.
  window_->Model().FloatField("FrequencyEdit")->SetValue(100);
  SelectPage(0);
  ASSERT_TRUE(Settled(*preview));
  EXPECT_EQ(preview->View()->Scene(), nullptr);
  EXPECT_FALSE(preview->View()->Note().isEmpty());
}

TEST_F(MainWindowTest, HiddenPreviewLeavesTheDesignedClientArea) {
  QCheckBox* box = window_->PreviewBox();
  ASSERT_TRUE(box->isChecked());
  EXPECT_TRUE(window_->Preview()->isVisible());
  for (int round = 0; round < 2; ++round) {
    box->click();
    EXPECT_FALSE(window_->Preview()->isVisible());
    // The window takes its new minimum when its layout runs.
    EXPECT_TRUE(QTest::qWaitFor([this] {
      return window_->minimumWidth() <= 659 && window_->minimumHeight() <= 435;
    })) << window_->minimumWidth()
        << " x " << window_->minimumHeight();
    const QSize minimum = window_->minimumSizeHint();
    EXPECT_LE(minimum.width(), 659) << round;
    EXPECT_LE(minimum.height(), 435) << round;
    window_->resize(659, 435);
    EXPECT_EQ(window_->size(), QSize(659, 435)) << round;
    box->click();
    EXPECT_TRUE(window_->Preview()->isVisible());
  }
}

TEST(MainWindowSettings, PreviewStateIsKeptUnderItsOwnNames) {
  QTemporaryDir dir;
  const QString file = dir.path() + "/Zentrel.conf";
  {
    QSettings settings(file, QSettings::IniFormat);
    TZentrelForm window(&settings);
    window.AskSaveSettings = [] { return true; };
    window.resize(1100, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.PreviewSplitter()->setSizes({520, 560});
    ASSERT_EQ(window.PreviewSplitter()->sizes().value(0), 520);
    window.Preview()->View()->SetAngles({123.5, -40.25});
    window.PreviewBox()->click(); // hidden: the position from before is kept
    window.close();
  }
  {
    QSettings settings(file, QSettings::IniFormat);
    EXPECT_EQ(settings.value("PreviewVisible").toInt(), 0);
    EXPECT_EQ(settings.value("PreviewSplitter").toInt(), 520);
    // Every stored value of the window is there (135 for the nine antenna types), nothing more.
    std::size_t controls = 0;
    for (const forms::SettingEntry& entry : forms::SettingsOrder()) {
      controls += settings.contains(QString::fromUtf8(entry.name.data(), entry.name.size())) ? 1 : 0;
    }
    EXPECT_EQ(controls, forms::SettingsOrder().size());

    TZentrelForm window(&settings);
    window.AskSaveSettings = [] { return true; };
    EXPECT_FALSE(window.PreviewBox()->isChecked());
    EXPECT_TRUE(window.Preview()->isHidden());
    EXPECT_EQ(window.Preview()->View()->Angles().azimuth, 123.5);
    EXPECT_EQ(window.Preview()->View()->Angles().elevation, -40.25);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.PreviewBox()->click();
    EXPECT_EQ(window.PreviewSplitter()->sizes().value(0), 520);
    window.close();
  }
  // The command line reads the same file without a word about the new names.
  const std::vector<std::string> args = {"generate", "Rhombic", "--settings", file.toStdString()};
  std::ostringstream out, err;
  EXPECT_EQ(cli::RunCli(args, out, err), 0);
  EXPECT_EQ(err.str(), "");
  EXPECT_FALSE(out.str().empty());
}

} // namespace
} // namespace zentrel::widgets
