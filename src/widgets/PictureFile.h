#pragma once

#include <QImage>
#include <QString>

namespace zentrel::widgets {

// Writes the picture as PNG into file the way every file of the program is saved: into a temporary
// file beside it, renamed over it only when complete. False when it could not be written.
bool SavePng(const QImage& image, const QString& file);

} // namespace zentrel::widgets
