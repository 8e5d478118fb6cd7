#pragma once

#include <QString>

namespace zentrel::widgets {

// The four numbers of a version, major.minor.release.build, in plain decimal joined by full stops.
QString VersionText(unsigned major, unsigned minor, unsigned release, unsigned build);

// The version of this program as the project states it when it is built (the window caption and the
// about box show it).
QString FileVersionText();

} // namespace zentrel::widgets
