// Whole-process measurements of the window, driven by the script window-bench.sh:
//   zentrel_window_bench empty     an empty Qt window, shown and painted once, then the process ends
//   zentrel_window_bench window    the main window, started as the program starts it (first run, no
//                                  stored settings), shown and painted once, then the process ends
// The script times the processes from the outside, so loading the libraries counts for both.

#include "widgets/MainWindow.h"

#include <QApplication>
#include <QEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Ends the event loop once the watched window has been painted.
class TQuitOnPaint final : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !done_) {
      done_ = true;
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, event);
  }

private:
  bool done_ = false;
};

int Usage() {
  std::fputs("usage: zentrel_window_bench empty|window\n", stderr);
  return 2;
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    return Usage();
  }
  const bool empty = std::strcmp(argv[1], "empty") == 0;
  if (!empty && std::strcmp(argv[1], "window") != 0) {
    return Usage();
  }
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Orvana");
  QApplication::setApplicationName("ZentrelBench");
  TQuitOnPaint quit;
  if (empty) {
    QWidget window;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
  }
  // A settings file of its own, empty: the first run of the program, and no user settings touched.
  QTemporaryDir dir;
  QSettings settings(dir.filePath("bench.ini"), QSettings::IniFormat);
  zentrel::widgets::TZentrelForm window(&settings);
  window.AskSaveSettings = [] { return false; };
  window.installEventFilter(&quit);
  window.show();
  return QApplication::exec();
}
