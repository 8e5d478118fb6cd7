#pragma once

#include <QColor>
#include <QLabel>
#include <QUrl>

#include <functional>

namespace zentrel::widgets {

// The mailto: address of a mail address: the address percent-encoded, the "@" kept.
QUrl MailToUrl(const QString& address);

// A label that acts as a mail link: it turns to the active colour under the mouse and, when clicked,
// opens the user's mail program with a new message to its caption.
class TEMailLabel : public QLabel {
  Q_OBJECT

public:
  using MailOpener = std::function<bool(const QUrl&)>;
  // What opens a mailto: address (QDesktopServices::openUrl unless replaced). Returns the previous one.
  static MailOpener SetMailOpener(MailOpener opener);

  explicit TEMailLabel(QWidget* parent = nullptr);

  QColor ActiveCaptionColor() const { return activeCaptionColor_; }
  void SetActiveCaptionColor(const QColor& value);
  QColor InactiveCaptionColor() const { return inactiveCaptionColor_; }
  void SetInactiveCaptionColor(const QColor& value);
  bool SendMail() const { return sendMail_; }
  void SetSendMail(bool value) { sendMail_ = value; }
  bool Hovering() const { return hovering_; }
  // The colour the caption is drawn in now.
  QColor CaptionColor() const;

  // What a click does: the mail program when SendMail is set, then the click event.
  void Click();

signals:
  void OnClick();
  void OnMouseEnter();
  void OnMouseLeave();

protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  void UpdateCaptionStyle();
  void FontChanged();
  void CMMouseEnter();
  void CMMouseLeave();

  QColor activeCaptionColor_ = Qt::blue;
  QColor inactiveCaptionColor_ = QColor(0, 0, 128); // navy
  bool sendMail_ = true;
  bool hovering_ = false;
  bool updatingStyle_ = false;
  bool pressed_ = false;
};

} // namespace zentrel::widgets
