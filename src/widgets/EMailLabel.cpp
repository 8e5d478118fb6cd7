#include "widgets/EMailLabel.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPalette>

#include <utility>

namespace zentrel::widgets {

namespace {

TEMailLabel::MailOpener& Opener() {
  static TEMailLabel::MailOpener opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
  return opener;
}

} // namespace

QUrl MailToUrl(const QString& address) {
  // Everything but the unreserved characters and the "@" is percent-encoded, so blanks, "?", "#",
  // "%" and letters outside ASCII in a configured address reach the mail program as they are.
  const QByteArray encoded = QUrl::toPercentEncoding(address, QByteArrayLiteral("@"));
  return QUrl::fromEncoded(QByteArrayLiteral("mailto:") + encoded, QUrl::StrictMode);
}

TEMailLabel::MailOpener TEMailLabel::SetMailOpener(MailOpener opener) {
  return std::exchange(Opener(), std::move(opener));
}

TEMailLabel::TEMailLabel(QWidget* parent) : QLabel(parent) {
  // The caption is an address, never markup.
  setTextFormat(Qt::PlainText);
  setCursor(Qt::PointingHandCursor);
  UpdateCaptionStyle();
}

void TEMailLabel::SetActiveCaptionColor(const QColor& value) {
  if (value == activeCaptionColor_) {
    return;
  }
  activeCaptionColor_ = value;
  UpdateCaptionStyle();
}

void TEMailLabel::SetInactiveCaptionColor(const QColor& value) {
  if (value == inactiveCaptionColor_) {
    return;
  }
  inactiveCaptionColor_ = value;
  UpdateCaptionStyle();
}

QColor TEMailLabel::CaptionColor() const {
  return palette().color(foregroundRole());
}

void TEMailLabel::UpdateCaptionStyle() {
  updatingStyle_ = true;
  QPalette colours = palette();
  const QColor colour = hovering_ ? activeCaptionColor_ : inactiveCaptionColor_;
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    colours.setColor(group, foregroundRole(), colour);
  }
  setPalette(colours);
  updatingStyle_ = false;
}

void TEMailLabel::FontChanged() {
  // Whatever else changes the look, the colour keeps following the hover state.
  if (!updatingStyle_) {
    UpdateCaptionStyle();
  }
}

void TEMailLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
    FontChanged();
  }
}

void TEMailLabel::CMMouseEnter() {
  hovering_ = true;
  UpdateCaptionStyle();
  update();
  emit OnMouseEnter();
}

void TEMailLabel::CMMouseLeave() {
  hovering_ = false;
  UpdateCaptionStyle();
  update();
  emit OnMouseLeave();
}

void TEMailLabel::enterEvent(QEnterEvent* event) {
  QLabel::enterEvent(event);
  CMMouseEnter();
}

void TEMailLabel::leaveEvent(QEvent* event) {
  QLabel::leaveEvent(event);
  CMMouseLeave();
}

void TEMailLabel::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  QLabel::mousePressEvent(event);
}

void TEMailLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  QLabel::mouseReleaseEvent(event);
  if (click) {
    Click();
  }
}

void TEMailLabel::Click() {
  if (sendMail_ && Opener()) {
    Opener()(MailToUrl(text()));
  }
  emit OnClick();
}

} // namespace zentrel::widgets
