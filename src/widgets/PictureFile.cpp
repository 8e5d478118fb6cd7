#include "widgets/PictureFile.h"

#include "app/ModelFile.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QPainter>

#include <algorithm>

#include <string>

namespace zentrel::widgets {

bool SavePng(const QImage& image, const QString& file) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
    return false;
  }
  std::string error;
  return app::SaveFileAtomically(QFile::encodeName(file).toStdString(),
                                 std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                 error);
}

namespace {

// A picture for a report or a page: landscape, large enough to read its tick labels.
constexpr QSize kChartPicture(1000, 700);
// Room beside the title: the chart's margins and a little air.
constexpr int kTitleRoom = 120;

} // namespace

QSize ChartPictureSize(const QChartView* view) {
  const QChart* chart = view->chart();
  const int title = QFontMetrics(chart->titleFont()).horizontalAdvance(chart->title());
  return {std::max(kChartPicture.width(), title + kTitleRoom), kChartPicture.height()};
}

QImage ChartPicture(QChartView* view) {
  const QSize size = ChartPictureSize(view);
  // The chart itself is laid out at the picture's size: the view may be hidden (another tab) and then
  // passes no resize on to it.
  QChart* chart = view->chart();
  const QRectF previous = chart->geometry();
  chart->setGeometry(QRectF(QPointF(0, 0), QSizeF(size)));
  QCoreApplication::sendPostedEvents();
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    chart->scene()->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)),
                           QRectF(QPointF(0, 0), QSizeF(size)));
  }
  chart->setGeometry(previous);
  QCoreApplication::sendPostedEvents();
  return image;
}

} // namespace zentrel::widgets
