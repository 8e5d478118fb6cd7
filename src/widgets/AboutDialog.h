#pragma once

#include <QDialog>
#include <QObject>
#include <QPixmap>
#include <QStringList>

#include <cstdint>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zentrel::widgets {

class TEMailLabel;
class TRoundBevel;

// The copyright line: the author and ", " when there is one, the first year, "-" and the last year
// when they differ, and a full stop.
QString CopyrightLine(const QString& authorName, std::uint16_t beginYear, std::uint16_t endYear);

// The about window: its design and nothing else; TAboutDialog fills it.
class TAboutForm : public QDialog {
  Q_OBJECT

public:
  explicit TAboutForm(QWidget* parent = nullptr);

  TRoundBevel* Bevel;
  QLabel* AboutImage;
  QLabel* ProductNameLabel;
  QLabel* VersionLabel;
  QLabel* VersionNumberLabel;
  QPlainTextEdit* AboutMemo;
  QLabel* CopyrightLabel;
  QLabel* CopyrightNameLabel;
  QLabel* AllRightsReservedLabel;
  QLabel* SupportLabel;
  TEMailLabel* EMailLabel;
  QPushButton* OKBtn;
};

// Holds what the about box shows and runs it. Each Execute builds its own window and destroys it.
class TAboutDialog : public QObject {
  Q_OBJECT

public:
  explicit TAboutDialog(QObject* parent = nullptr);
  ~TAboutDialog() override;

  std::uint16_t BeginYear() const { return beginYear_; }
  // Taken only when it is not after EndYear.
  void SetBeginYear(std::uint16_t value);
  std::uint16_t EndYear() const { return endYear_; }
  // Taken only when it is not before BeginYear.
  void SetEndYear(std::uint16_t value);
  QString AuthorName() const { return authorName_; }
  void SetAuthorName(const QString& value) { authorName_ = value; }
  QString EMail() const { return eMail_; }
  void SetEMail(const QString& value) { eMail_ = value; }
  QStringList ProductInfo() const { return productInfo_; }
  void SetProductInfo(const QStringList& value) { productInfo_ = value; }
  QPixmap ProductLogo() const { return productLogo_; }
  void SetProductLogo(const QPixmap& value) { productLogo_ = value; }
  // Empty means the application's title.
  QString ProductName() const { return productName_; }
  void SetProductName(const QString& value) { productName_ = value; }
  int HelpContext() const { return helpContext_; }
  void SetHelpContext(int value) { helpContext_ = value; }

  // The window as Execute shows it, filled with the texts of this moment.
  std::unique_ptr<TAboutForm> CreateForm(QWidget* parent) const;
  // Shows the about box modally over parent; always true.
  bool Execute(QWidget* parent);

signals:
  void OnShow();
  void OnClose();

private:
  std::uint16_t beginYear_;
  std::uint16_t endYear_;
  QString authorName_;
  QString eMail_;
  QStringList productInfo_;
  QPixmap productLogo_;
  QString productName_;
  int helpContext_ = 0;
};

// Gives the about dialog this build's author, support address, years, description and logo.
void ConfigureAboutDlg(TAboutDialog& dialog);

} // namespace zentrel::widgets
