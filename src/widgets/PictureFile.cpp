#include "widgets/PictureFile.h"

#include "app/ModelFile.h"

#include <QBuffer>
#include <QFile>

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

} // namespace zentrel::widgets
