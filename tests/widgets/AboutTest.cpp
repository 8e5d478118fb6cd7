#include "widgets/AboutConfig.h"
#include "widgets/AboutDialog.h"
#include "widgets/EMailLabel.h"
#include "widgets/LanguageChoice.h"
#include "widgets/QtTranslations.h"
#include "widgets/RoundBevel.h"
#include "widgets/Version.h"
#include "widgets/VersionConfig.h"

#include <QApplication>
#include <QDate>
#include <QEnterEvent>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zentrel::widgets {
namespace {

std::string Std(const QString& text) {
  return text.toStdString();
}

// --- Years and the copyright line ---------------------------------------------------------------

enum class YearOp { Begin, End };
struct YearStep {
  YearOp op;
  int offset; // from the current year, which both bounds start from
};
struct YearCase {
  const char* name;
  std::vector<YearStep> steps;
  int beginOffset;
  int endOffset;
};

TEST(AboutDialogYears, SettersKeepBeginNotAfterEnd) {
  const std::vector<YearCase> cases = {
      {"start", {}, 0, 0},
      {"begin above end is ignored", {{YearOp::Begin, 1}}, 0, 0},
      {"end below begin is ignored", {{YearOp::End, -1}}, 0, 0},
      {"earlier begin is taken", {{YearOp::Begin, -2}}, -2, 0},
      {"later end is taken", {{YearOp::End, 3}}, 0, 3},
      {"past range, begin first", {{YearOp::Begin, -25}, {YearOp::End, -23}}, -25, -23},
      {"past range, end first loses the end", {{YearOp::End, -23}, {YearOp::Begin, -25}}, -25, 0},
      {"future range, end first", {{YearOp::End, 5}, {YearOp::Begin, 4}}, 4, 5},
      {"end back onto begin", {{YearOp::Begin, -2}, {YearOp::End, -2}}, -2, -2},
      {"end below a moved begin", {{YearOp::Begin, -2}, {YearOp::End, -3}}, -2, 0},
  };
  const int year = QDate::currentDate().year();
  for (const YearCase& c : cases) {
    SCOPED_TRACE(c.name);
    TAboutDialog dialog;
    for (const YearStep& step : c.steps) {
      const auto value = static_cast<std::uint16_t>(year + step.offset);
      if (step.op == YearOp::Begin) {
        dialog.SetBeginYear(value);
      } else {
        dialog.SetEndYear(value);
      }
    }
    EXPECT_EQ(dialog.BeginYear(), year + c.beginOffset);
    EXPECT_EQ(dialog.EndYear(), year + c.endOffset);
  }
}

TEST(AboutDialogYears, CopyrightLine) {
  struct Case {
    QString author;
    std::uint16_t begin;
    std::uint16_t end;
    QString expected;
  };
  const std::vector<Case> cases = {
      {QStringLiteral("Name"), 2001, 2003, QStringLiteral("Name, 2001-2003.")},
      {QStringLiteral("Name"), 2003, 2003, QStringLiteral("Name, 2003.")},
      {QString(), 2003, 2003, QStringLiteral("2003.")},
      {QString(), 2001, 2003, QStringLiteral("2001-2003.")},
      {QStringLiteral("Иван Петров"), 1999, 2026, QStringLiteral("Иван Петров, 1999-2026.")},
      {QStringLiteral("A"), 0, 65535, QStringLiteral("A, 0-65535.")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Std(c.expected));
    EXPECT_EQ(Std(CopyrightLine(c.author, c.begin, c.end)), Std(c.expected));
  }
}

// --- The window that Execute shows ------------------------------------------------------------

TEST(AboutDialogForm, ShowsTheTextsOfTheMomentOfEachExecute) {
  TAboutDialog dialog;
  const int year = QDate::currentDate().year();
  dialog.SetBeginYear(static_cast<std::uint16_t>(year - 3));
  dialog.SetAuthorName(QStringLiteral("Автор"));
  dialog.SetEMail(QStringLiteral("help@example.org"));
  dialog.SetProductInfo({QStringLiteral("Первая строка"), QStringLiteral("Вторая строка")});
  QPixmap logo(65, 120);
  logo.fill(Qt::red);
  dialog.SetProductLogo(logo);

  const QString previousName = QGuiApplication::applicationDisplayName();
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Заголовок приложения"));
  auto form = dialog.CreateForm(nullptr);
  QGuiApplication::setApplicationDisplayName(previousName);

  EXPECT_EQ(Std(form->windowTitle()), "О программе");
  EXPECT_EQ(Std(form->ProductNameLabel->text()), "Заголовок приложения");
  EXPECT_EQ(Std(form->VersionLabel->text()), "Версия:");
  EXPECT_EQ(Std(form->VersionNumberLabel->text()), Std(FileVersionText()));
  EXPECT_EQ(Std(form->AboutMemo->toPlainText()), "Первая строка\nВторая строка");
  EXPECT_TRUE(form->AboutMemo->isReadOnly());
  EXPECT_EQ(form->AboutImage->pixmap().size(), QSize(65, 120));
  EXPECT_EQ(Std(form->CopyrightLabel->text()), "Copyright ©");
  EXPECT_EQ(Std(form->CopyrightNameLabel->text()),
            Std(QStringLiteral("Автор, %1-%2.").arg(year - 3).arg(year)));
  EXPECT_EQ(Std(form->AllRightsReservedLabel->text()), "Все права защищены.");
  EXPECT_EQ(Std(form->SupportLabel->text()), "Техническая поддержка:");
  EXPECT_EQ(Std(form->EMailLabel->text()), "help@example.org");
  EXPECT_EQ(form->EMailLabel->CaptionColor(), QColor(0, 0, 128));
  EXPECT_TRUE(form->EMailLabel->font().underline());
  EXPECT_EQ(Std(form->OKBtn->text()), "&OK");
  EXPECT_TRUE(form->OKBtn->isDefault());
  EXPECT_EQ(form->size(), QSize(345, 256));
  EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // Labels that follow another on a row do not run into it.
  EXPECT_GT(form->VersionNumberLabel->x(), form->VersionLabel->geometry().right());
  EXPECT_GT(form->EMailLabel->x(), form->SupportLabel->geometry().right());

  // A later Execute shows what the dialog holds then.
  dialog.SetProductName(QStringLiteral("Zentrel"));
  dialog.SetAuthorName(QString());
  dialog.SetEndYear(static_cast<std::uint16_t>(year - 3));
  dialog.SetEMail(QStringLiteral("other@example.org"));
  form = dialog.CreateForm(nullptr);
  EXPECT_EQ(Std(form->ProductNameLabel->text()), "Zentrel");
  EXPECT_EQ(Std(form->CopyrightNameLabel->text()), Std(QStringLiteral("%1.").arg(year - 3)));
  EXPECT_EQ(Std(form->EMailLabel->text()), "other@example.org");
}

TEST(AboutDialogForm, ExecuteRunsTheWindowModallyAndDestroysIt) {
  TAboutDialog dialog;
  std::vector<std::string> events;
  QObject::connect(&dialog, &TAboutDialog::OnShow, [&] { events.push_back("show"); });
  QObject::connect(&dialog, &TAboutDialog::OnClose, [&] { events.push_back("close"); });
  QWidget owner;
  owner.show();

  QPointer<QWidget> shown;
  bool modal = false;
  QTimer::singleShot(0, [&] {
    shown = QApplication::activeModalWidget();
    modal = shown != nullptr && shown->isModal();
    events.push_back("running");
    if (auto* form = qobject_cast<TAboutForm*>(shown.data())) {
      form->OKBtn->click();
    } else if (shown != nullptr) {
      shown->close();
    }
  });
  EXPECT_TRUE(dialog.Execute(&owner));

  EXPECT_EQ(events, (std::vector<std::string>{"show", "running", "close"}));
  EXPECT_TRUE(modal);
  EXPECT_TRUE(shown.isNull()) << "the window outlives Execute";
}

// The description set by the build comes in the window's language: the English window shows no
// Russian product text.
TEST(AboutDialogForm, ConfigurationOfTheBuild) {
  struct Row {
    text::Language language;
    const char* const* lines;
  } rows[] = {{text::Language::Russian, build::kProductInfo},
              {text::Language::English, build::kProductInfoEnglish}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.language == text::Language::English ? "English" : "Russian");
    ASSERT_TRUE(InstallWindowLanguage(row.language));
    TAboutDialog dialog;
    ConfigureAboutDlg(dialog);
    EXPECT_EQ(dialog.BeginYear(), build::kBeginYear);
    EXPECT_EQ(dialog.EndYear(), build::kEndYear);
    EXPECT_EQ(Std(dialog.AuthorName()), build::kAuthorName);
    EXPECT_EQ(Std(dialog.EMail()), build::kSupportEMail);
    EXPECT_TRUE(dialog.ProductName().isEmpty());
    std::vector<std::string> info;
    for (const char* const* line = row.lines; *line != nullptr; ++line) {
      info.emplace_back(*line);
    }
    std::vector<std::string> got;
    bool cyrillic = false;
    for (const QString& line : dialog.ProductInfo()) {
      got.push_back(Std(line));
      cyrillic = cyrillic || line.contains(QRegularExpression(QStringLiteral("[\\x{0400}-\\x{04FF}]")));
    }
    EXPECT_FALSE(got.empty());
    EXPECT_EQ(got, info);
    EXPECT_EQ(cyrillic, row.language == text::Language::Russian);
    EXPECT_FALSE(dialog.ProductLogo().isNull()) << "the logo is not among the resources";
  }
  InstallWindowLanguage(text::Language::Russian);
  InstallQtTranslations(QStringLiteral("en"));
}

// --- Version -----------------------------------------------------------------------------------

TEST(Version, TextJoinsFourNumbers) {
  struct Case {
    unsigned major, minor, release, build;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {1, 5, 0, 57, "1.5.0.57"},
      {0, 0, 0, 0, "0.0.0.0"},
      {65535, 10, 200, 3000, "65535.10.200.3000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Std(VersionText(c.major, c.minor, c.release, c.build)), c.expected);
  }
}

TEST(Version, FileVersionIsTheProjectVersion) {
  const QString version = FileVersionText();
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^(0|[1-9][0-9]*)(\\.(0|[1-9][0-9]*)){3}$"))
                  .match(version)
                  .hasMatch())
      << Std(version);
  // The project states all four numbers, so its version reads the same.
  EXPECT_EQ(Std(version), build::kProjectVersion);
}

// --- Rounded frame -----------------------------------------------------------------------------

TEST(RoundBevel, SettersIgnoreValuesAgainstTheirRules) {
  enum class Prop { Width, Radius };
  struct Case {
    const char* name;
    Prop prop;
    int value;
    int expectedWidth;
    int expectedRadius;
  };
  const std::vector<Case> cases = {
      {"width 0", Prop::Width, 0, 1, 15},  {"negative width", Prop::Width, -3, 1, 15},
      {"width 4", Prop::Width, 4, 4, 15},  {"negative radius", Prop::Radius, -1, 1, 15},
      {"radius 0", Prop::Radius, 0, 1, 0}, {"radius 40", Prop::Radius, 40, 1, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TRoundBevel bevel;
    EXPECT_EQ(bevel.size(), QSize(50, 50));
    if (c.prop == Prop::Width) {
      bevel.SetBevelWidth(c.value);
    } else {
      bevel.SetRoundingRadius(c.value);
    }
    EXPECT_EQ(bevel.BevelWidth(), c.expectedWidth);
    EXPECT_EQ(bevel.RoundingRadius(), c.expectedRadius);
  }
}

TEST(RoundBevel, PaintsOnlyTheOutline) {
  struct Case {
    int width;
    int radius;
    QPoint point;
    bool framed;
  };
  // A 60 x 40 frame. Width 1 draws the outermost pixels; width 4 is inset by 2 and 4 pixels thick;
  // the corner pixel stays free only when the corners are rounded.
  const std::vector<Case> cases = {
      {1, 0, {0, 20}, true},   {1, 0, {59, 20}, true},  {1, 0, {30, 39}, true}, {1, 0, {1, 20}, false},
      {1, 0, {0, 0}, true},    {1, 15, {0, 0}, false},  {1, 15, {0, 20}, true}, {1, 15, {30, 20}, false},
      {4, 0, {0, 20}, true},   {4, 0, {3, 20}, true},   {4, 0, {4, 20}, false}, {4, 0, {58, 20}, true},
      {4, 0, {54, 20}, false}, {4, 0, {30, 20}, false},
  };
  const QColor frame(200, 30, 40);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "width " << c.width << " radius " << c.radius << " at " << c.point.x()
                                    << "," << c.point.y());
    TRoundBevel bevel;
    bevel.resize(60, 40);
    bevel.SetColor(frame);
    bevel.SetBevelWidth(c.width);
    bevel.SetRoundingRadius(c.radius);
    QImage image(bevel.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    bevel.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(image.pixelColor(c.point) == frame, c.framed);
  }
}

// --- Mail link ---------------------------------------------------------------------------------

TEST(EMailLabel, HoverColours) {
  const QColor navy(0, 0, 128);
  const QColor blue(Qt::blue);
  struct Case {
    const char* name;
    std::vector<std::string> steps;
    QColor expected;
    bool hovering;
    int enters;
    int leaves;
  };
  const std::vector<Case> cases = {
      {"at rest", {}, navy, false, 0, 0},
      {"mouse over", {"enter"}, blue, true, 1, 0},
      {"mouse gone again", {"enter", "leave"}, navy, false, 1, 1},
      {"palette changed under the mouse", {"enter", "palette"}, blue, true, 1, 0},
      {"palette changed at rest", {"palette"}, navy, false, 0, 0},
      {"font changed under the mouse", {"enter", "font"}, blue, true, 1, 0},
      {"active colour changed under the mouse", {"enter", "active red"}, QColor(Qt::red), true, 1, 0},
      {"active colour changed at rest", {"active red"}, navy, false, 0, 0},
      {"inactive colour changed at rest", {"inactive green"}, QColor(Qt::green), false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TEMailLabel label;
    label.setText(QStringLiteral("support@example.org"));
    QSignalSpy enters(&label, &TEMailLabel::OnMouseEnter);
    QSignalSpy leaves(&label, &TEMailLabel::OnMouseLeave);
    for (const std::string& step : c.steps) {
      if (step == "enter") {
        QEnterEvent event(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(&label, &event);
      } else if (step == "leave") {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(&label, &event);
      } else if (step == "palette") {
        QPalette other = label.palette();
        other.setColor(QPalette::WindowText, Qt::yellow);
        label.setPalette(other);
      } else if (step == "font") {
        QFont bold = label.font();
        bold.setBold(!bold.bold());
        label.setFont(bold);
      } else if (step == "active red") {
        label.SetActiveCaptionColor(Qt::red);
      } else if (step == "inactive green") {
        label.SetInactiveCaptionColor(Qt::green);
      }
    }
    EXPECT_EQ(label.CaptionColor(), c.expected);
    EXPECT_EQ(label.Hovering(), c.hovering);
    EXPECT_EQ(enters.count(), c.enters);
    EXPECT_EQ(leaves.count(), c.leaves);
  }
}

TEST(EMailLabel, MailToAddressIsPercentEncoded) {
  struct Case {
    QString address;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {QStringLiteral("support@orvana.example"), "mailto:support@orvana.example"},
      {QStringLiteral("first.last-name_1~x@host.org"), "mailto:first.last-name_1~x@host.org"},
      {QStringLiteral("a b@x.org"), "mailto:a%20b@x.org"},
      {QStringLiteral("q?subject=x@y.org"), "mailto:q%3Fsubject%3Dx@y.org"},
      {QStringLiteral("a#b&c@x.org"), "mailto:a%23b%26c@x.org"},
      {QStringLiteral("50%@x.org"), "mailto:50%25@x.org"},
      {QStringLiteral("иван@пример.рф"),
       "mailto:%D0%B8%D0%B2%D0%B0%D0%BD@%D0%BF%D1%80%D0%B8%D0%BC%D0%B5%D1%80.%D1%80%D1%84"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Std(c.address));
    const QUrl url = MailToUrl(c.address);
    EXPECT_TRUE(url.isValid());
    EXPECT_EQ(Std(url.scheme()), "mailto");
    EXPECT_EQ(url.toEncoded().toStdString(), c.expected);
    // Decoded again, it is the address itself.
    EXPECT_EQ(Std(url.path(QUrl::FullyDecoded)), Std(c.address));
  }
}

class EMailLabelClick : public ::testing::Test {
protected:
  void SetUp() override {
    previous_ = TEMailLabel::SetMailOpener([this](const QUrl& url) {
      opened_.push_back(url.toEncoded().toStdString());
      return true;
    });
  }
  void TearDown() override { TEMailLabel::SetMailOpener(previous_); }

  std::vector<std::string> opened_;
  TEMailLabel::MailOpener previous_;
};

TEST_F(EMailLabelClick, OpensTheMailProgramOnlyWithSendMail) {
  struct Case {
    bool sendMail;
    std::vector<std::string> opened;
  };
  const std::vector<Case> cases = {
      {true, {"mailto:help%20desk@example.org"}},
      {false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sendMail ? "SendMail on" : "SendMail off");
    opened_.clear();
    TEMailLabel label;
    label.setText(QStringLiteral("help desk@example.org"));
    label.SetSendMail(c.sendMail);
    label.adjustSize();
    label.show();
    QSignalSpy clicks(&label, &TEMailLabel::OnClick);
    QTest::mouseClick(&label, Qt::LeftButton, {}, label.rect().center());
    EXPECT_EQ(opened_, c.opened);
    EXPECT_EQ(clicks.count(), 1);
    // A press that ends outside the label, or another button, is no click.
    QTest::mousePress(&label, Qt::LeftButton, {}, label.rect().center());
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(label.width() + 20, label.height() + 20));
    QTest::mouseClick(&label, Qt::RightButton, {}, label.rect().center());
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(opened_, c.opened);
  }
}

TEST(EMailLabel, Defaults) {
  TEMailLabel label;
  EXPECT_EQ(label.ActiveCaptionColor(), QColor(Qt::blue));
  EXPECT_EQ(label.InactiveCaptionColor(), QColor(0, 0, 128));
  EXPECT_TRUE(label.SendMail());
  EXPECT_FALSE(label.Hovering());
  EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
  // The caption is shown as it is, never as markup.
  label.setText(QStringLiteral("<b>x</b>@example.org"));
  EXPECT_EQ(label.textFormat(), Qt::PlainText);
}

} // namespace
} // namespace zentrel::widgets
