/*
 * Builds a dotted version text from four numbers, each written in plain decimal, and the program's
 * own version from the build constants.
 */
#include "widgets/Version.h"

#include "widgets/VersionConfig.h"

namespace zentrel::widgets {

QString VersionText(unsigned major, unsigned minor, unsigned release, unsigned build) {
  return QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(release).arg(build);
}

QString FileVersionText() {
  return VersionText(build::kVersionMajor, build::kVersionMinor, build::kVersionRelease,
                     build::kVersionBuild);
}

} // namespace zentrel::widgets
