#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QChartView;

namespace zentrel::widgets {

// Writes the picture as PNG into file the way every file of the program is saved: into a temporary
// file beside it, renamed over it only when complete. False when it could not be written.
bool SavePng(const QImage& image, const QString& file);

// The size of a saved chart: wide enough for its whole title, whatever room the view has on screen.
QSize ChartPictureSize(const QChartView* view);
// The chart drawn at that size (the view is laid out at it for the drawing, then given its size back).
QImage ChartPicture(QChartView* view);

} // namespace zentrel::widgets
