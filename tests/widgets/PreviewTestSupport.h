#pragma once

#include "widgets/PreviewPanel.h"

#include <QTest>

namespace zentrel::widgets {

// Lets the event loop run until the preview shows the last change (false when it never does).
inline bool Settled(const TPreviewPanel& panel) {
  return QTest::qWaitFor([&panel] { return !panel.Busy(); }, 20000);
}

} // namespace zentrel::widgets
