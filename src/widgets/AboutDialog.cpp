#include "widgets/AboutDialog.h"

#include "text/Translate.h"
#include "widgets/AboutConfig.h"
#include "widgets/EMailLabel.h"
#include "widgets/HelpWindow.h"
#include "widgets/RoundBevel.h"
#include "widgets/Version.h"

#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace zentrel::widgets {

namespace {

std::uint16_t ThisYear() {
  return static_cast<std::uint16_t>(std::clamp(QDate::currentDate().year(), 0, 0xFFFF));
}

QLabel* MakeLabel(QWidget* parent, const QString& text, int left, int top) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->move(left, top);
  label->adjustSize();
  return label;
}

// Fixed-size label that wraps its words.
QLabel* MakeWrappedLabel(QWidget* parent, const QRect& geometry) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(geometry);
  return label;
}

// Keeps a label that follows another one clear of it when the font is wider than the design's.
void KeepRightOf(QLabel* label, const QLabel* before, int designedLeft) {
  label->adjustSize();
  label->move(std::max(designedLeft, before->geometry().right() + 6), label->y());
}

} // namespace

QString CopyrightLine(const QString& authorName, std::uint16_t beginYear, std::uint16_t endYear) {
  QString line = authorName;
  if (!authorName.isEmpty()) {
    line += QStringLiteral(", ");
  }
  line += QString::number(beginYear);
  if (endYear != beginYear) {
    line += QLatin1Char('-') + QString::number(endYear);
  }
  return line + QLatin1Char('.');
}

TAboutForm::TAboutForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint) {
  setWindowTitle(tr("О программе"));
  QFont designFont = font();
  designFont.setPixelSize(11);
  setFont(designFont);
  setFixedSize(345, 256);

  Bevel = new TRoundBevel(this);
  Bevel->setGeometry(8, 8, 329, 213);

  AboutImage = new QLabel(this);
  AboutImage->setGeometry(16, 16, 65, 120);
  AboutImage->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  ProductNameLabel = MakeWrappedLabel(this, QRect(88, 16, 241, 33));
  QFont nameFont = designFont;
  nameFont.setBold(true);
  ProductNameLabel->setFont(nameFont);

  VersionLabel = MakeLabel(this, tr("Версия:"), 88, 48);
  VersionNumberLabel = MakeLabel(this, QString(), 134, 48);

  AboutMemo = new QPlainTextEdit(this);
  AboutMemo->setGeometry(88, 72, 241, 65);
  AboutMemo->setReadOnly(true);
  AboutMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  AboutMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  AboutMemo->setFrameShape(QFrame::NoFrame);
  QPalette memoColours = AboutMemo->palette();
  memoColours.setColor(QPalette::Base, palette().color(QPalette::Window));
  AboutMemo->setPalette(memoColours);

  CopyrightLabel = MakeLabel(this, QStringLiteral("Copyright ©"), 16, 143);
  CopyrightNameLabel = MakeWrappedLabel(this, QRect(78, 143, 251, 33));
  KeepRightOf(CopyrightNameLabel, CopyrightLabel, 78);
  CopyrightNameLabel->resize(329 - CopyrightNameLabel->x(), 33);
  AllRightsReservedLabel = MakeLabel(this, tr("Все права защищены."), CopyrightNameLabel->x(), 177);

  SupportLabel = MakeLabel(this, tr("Техническая поддержка:"), 16, 201);
  EMailLabel = new TEMailLabel(this);
  EMailLabel->move(152, 201);
  QFont linkFont = designFont;
  linkFont.setUnderline(true);
  EMailLabel->setFont(linkFont);

  OKBtn = new QPushButton(QStringLiteral("&OK"), this);
  OKBtn->setGeometry(135, 228, 75, 25);
  OKBtn->setDefault(true);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

TAboutDialog::TAboutDialog(QObject* parent) : QObject(parent), beginYear_(ThisYear()), endYear_(beginYear_) {
  eMail_ = QString::fromUtf8(build::kSupportEMail);
}

TAboutDialog::~TAboutDialog() = default;

void TAboutDialog::SetBeginYear(std::uint16_t value) {
  if (value != beginYear_ && value <= endYear_) {
    beginYear_ = value;
  }
}

void TAboutDialog::SetEndYear(std::uint16_t value) {
  if (value != endYear_ && value >= beginYear_) {
    endYear_ = value;
  }
}

std::unique_ptr<TAboutForm> TAboutDialog::CreateForm(QWidget* parent) const {
  auto form = std::make_unique<TAboutForm>(parent);
  if (helpContext_ != 0) {
    widgets::SetHelpContext(form.get(), helpContext_);
    InstallHelpKey(form.get());
  }
  form->ProductNameLabel->setText(productName_.isEmpty() ? QGuiApplication::applicationDisplayName()
                                                         : productName_);
  form->VersionNumberLabel->setText(FileVersionText());
  KeepRightOf(form->VersionNumberLabel, form->VersionLabel, 134);
  form->AboutMemo->setPlainText(productInfo_.join(QLatin1Char('\n')));
  form->AboutImage->setPixmap(productLogo_);
  form->CopyrightNameLabel->setText(CopyrightLine(authorName_, beginYear_, endYear_));
  form->EMailLabel->setText(eMail_);
  KeepRightOf(form->EMailLabel, form->SupportLabel, 152);
  return form;
}

bool TAboutDialog::Execute(QWidget* parent) {
  const std::unique_ptr<TAboutForm> form = CreateForm(parent);
  QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
  if (screen != nullptr) {
    QRect frame = form->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    form->move(frame.topLeft());
  }
  emit OnShow();
  form->exec();
  emit OnClose();
  return true;
}

void ConfigureAboutDlg(TAboutDialog& dialog) {
  // Years in the order that keeps both rules satisfied, whether the range lies before or after the
  // current year that both bounds start from.
  const auto begin = static_cast<std::uint16_t>(build::kBeginYear);
  const auto end = static_cast<std::uint16_t>(build::kEndYear);
  if (begin > dialog.EndYear()) {
    dialog.SetEndYear(end);
    dialog.SetBeginYear(begin);
  } else {
    dialog.SetBeginYear(begin);
    dialog.SetEndYear(end);
  }
  dialog.SetAuthorName(QString::fromUtf8(build::kAuthorName));
  dialog.SetEMail(QString::fromUtf8(build::kSupportEMail));
  QStringList info;
  // The description is set when the program is built, so it comes in both languages rather than
  // through the translation files.
  const char* const* lines =
      text::CurrentLanguage() == text::Language::English ? build::kProductInfoEnglish : build::kProductInfo;
  for (const char* const* line = lines; *line != nullptr; ++line) {
    info.push_back(QString::fromUtf8(*line));
  }
  dialog.SetProductInfo(info);
  dialog.SetProductLogo(QPixmap(QString::fromLatin1(build::kLogoResource)));
}

} // namespace zentrel::widgets
