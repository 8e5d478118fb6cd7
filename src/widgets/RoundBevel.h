#pragma once

#include <QColor>
#include <QWidget>

namespace zentrel::widgets {

// A decorative frame with rounded corners: only the outline is drawn, the inside stays untouched.
class TRoundBevel : public QWidget {
  Q_OBJECT

public:
  explicit TRoundBevel(QWidget* parent = nullptr);

  int BevelWidth() const { return bevelWidth_; }
  // Takes a new width only when it is positive.
  void SetBevelWidth(int value);
  int RoundingRadius() const { return roundingRadius_; }
  // Takes a new radius only when it is not negative.
  void SetRoundingRadius(int value);
  void SetColor(const QColor& value);

protected:
  void paintEvent(QPaintEvent* event) override;
  void Paint(QPainter& painter) const;

private:
  int bevelWidth_ = 1;
  int roundingRadius_ = 15;
  QColor color_;
};

} // namespace zentrel::widgets
