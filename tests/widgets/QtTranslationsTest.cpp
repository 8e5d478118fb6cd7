#include "widgets/QtTranslations.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace zentrel::widgets {
namespace {

// The text of a button without its accelerator mark.
std::string Caption(const QAbstractButton* button) {
  return button == nullptr ? std::string("(no button)") : button->text().remove(u'&').toStdString();
}

struct Texts {
  std::string yes;
  std::string no;
  std::string cancel;
};

// Qt's texts as a question box and a button box show them when they are made.
Texts QtTexts() {
  QMessageBox question(QMessageBox::Question, QStringLiteral("Zentrel"), QStringLiteral("?"),
                       QMessageBox::Yes | QMessageBox::No);
  QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  return {Caption(question.button(QMessageBox::Yes)), Caption(question.button(QMessageBox::No)),
          Caption(buttons.button(QDialogButtonBox::Cancel))};
}

// Every test leaves Qt's texts English, as the rest of the suite expects them.
class QtTranslationsTest : public ::testing::Test {
protected:
  void TearDown() override { InstallQtTranslations(QStringLiteral("en")); }
};

TEST_F(QtTranslationsTest, QuestionsAndButtonsSpeakRussian) {
  ASSERT_TRUE(InstallQtTranslations(QStringLiteral("ru"))) << "Qt's Russian translation is not installed";
  const Texts texts = QtTexts();
  EXPECT_EQ(texts.yes, "Да");
  EXPECT_EQ(texts.no, "Нет");
  EXPECT_EQ(texts.cancel, "Отмена");
}

TEST_F(QtTranslationsTest, FileDialogSpeaksRussian) {
  ASSERT_TRUE(InstallQtTranslations(QStringLiteral("ru")));
  QFileDialog dialog(nullptr, QStringLiteral("Zentrel"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  const auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
  const auto* fileName = dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
  ASSERT_NE(lookIn, nullptr);
  ASSERT_NE(fileName, nullptr);
  EXPECT_EQ(lookIn->text().toStdString(), "Перейти к:");
  EXPECT_EQ(fileName->text().remove(u'&').toStdString(), "Имя файла:");
  const auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  ASSERT_NE(buttons, nullptr);
  EXPECT_EQ(Caption(buttons->button(QDialogButtonBox::Cancel)), "Отмена");
}

TEST_F(QtTranslationsTest, EnglishTakesTheRussianTextsBack) {
  ASSERT_TRUE(InstallQtTranslations(QStringLiteral("ru")));
  ASSERT_TRUE(InstallQtTranslations(QStringLiteral("en")));
  const Texts texts = QtTexts();
  EXPECT_EQ(texts.yes, "Yes");
  EXPECT_EQ(texts.cancel, "Cancel");
}

TEST_F(QtTranslationsTest, MissingTranslationLeavesQtEnglish) {
  const QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  EXPECT_FALSE(InstallQtTranslations(QStringLiteral("ru"), empty.path()));
  const Texts texts = QtTexts();
  EXPECT_EQ(texts.yes, "Yes");
  EXPECT_EQ(texts.no, "No");
  EXPECT_EQ(texts.cancel, "Cancel");
}

} // namespace
} // namespace zentrel::widgets
