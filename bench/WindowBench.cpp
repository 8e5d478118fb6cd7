// Whole-process measurements of the window, driven by the script window-bench.sh:
//   zentrel_window_bench empty     an empty Qt window, shown and painted once, then the process ends
//   zentrel_window_bench window    the main window, started as the program starts it (first run, no
//                                  stored settings), shown and painted once, then the process ends
//   zentrel_window_bench generate  the CGD curtain of 1,000,000 wires generated in the window: prints
//                                  the milliseconds from the button press to the text painted on the
//                                  model-text page, to the saved message, and the longest gap between
//                                  ticks of a 10 ms timer meanwhile (how long the event loop was blocked)
// The script times the processes from the outside, so loading the libraries counts for both.

#include "app/ModelText.h"
#include "qtsettings/QtSettingsStore.h"
#include "widgets/ModelTextView.h"
#include "widgets/ZentrelForm.h"

#include <QCheckBox>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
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
  std::fputs("usage: zentrel_window_bench empty|window|generate\n", stderr);
  return 2;
}

// Records the first paint of a widget after Arm.
class TPaintWatch final : public QObject {
public:
  explicit TPaintWatch(QElapsedTimer& clock) : clock_(clock) {}
  void Arm() { armed_ = true; }
  qint64 PaintedAt() const { return paintedAt_; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (armed_ && paintedAt_ < 0 && event->type() == QEvent::Paint) {
      paintedAt_ = clock_.elapsed();
    }
    return QObject::eventFilter(watched, event);
  }

private:
  QElapsedTimer& clock_;
  bool armed_ = false;
  qint64 paintedAt_ = -1;
};

int RunGenerate() {
  QTemporaryDir dir;
  QSettings settings(dir.filePath("bench.ini"), QSettings::IniFormat);
  zentrel::widgets::TZentrelForm window(&settings);
  window.AskSaveSettings = [] { return false; };
  window.ConfirmOverwrite = [](const QString&, const QString&) { return true; };
  window.ConfirmLimits = [](const QString&) { return true; };
  auto& model = window.Model();
  window.Pages()->setCurrentIndex(3); // CGD
  model.IntField("CGDDipoleCountEdit")->SetValue(1000);
  model.IntField("CGDStageCountEdit")->SetValue(500);
  model.SetItemIndex("CGDScreenGroup", 2);
  model.SetText("FileNameEdit", dir.filePath("curtain.maa").toStdString());
  window.resize(900, 700);
  if (qEnvironmentVariableIsSet("ZENTREL_BENCH_NO_PREVIEW")) {
    window.PreviewBox()->setChecked(false);
  }
  window.show();

  QElapsedTimer clock;
  qint64 pressedAt = -1;
  qint64 textAt = -1;
  qint64 savedAt = -1;
  qint64 lastTick = -1;
  qint64 longestGap = 0;
  bool saved = false;
  TPaintWatch paint(clock);
  window.FileContent()->viewport()->installEventFilter(&paint);
  const auto* before = window.FileContent()->Text().get();
  window.ShowMessage = [&](bool success, const QString& text) {
    saved = success;
    savedAt = clock.elapsed();
    if (!success) {
      std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    }
  };

  QTimer ticks;
  ticks.setInterval(10);
  QObject::connect(&ticks, &QTimer::timeout, [&] {
    const qint64 now = clock.elapsed();
    if (lastTick >= 0 && now - lastTick > longestGap) {
      longestGap = now - lastTick;
    }
    lastTick = now;
    if (textAt < 0 && window.FileContent()->Text().get() != before) {
      textAt = now;
      // Show the model-text page, as the user would to see the text.
      paint.Arm();
      window.Pages()->setCurrentIndex(0);
    }
    if (savedAt >= 0 && paint.PaintedAt() >= 0) {
      QCoreApplication::quit();
    }
  });
  QTimer::singleShot(300, [&] {
    clock.start();
    lastTick = 0;
    ticks.start();
    pressedAt = clock.elapsed();
    static_cast<QPushButton*>(window.Control("GenerateBtn"))->click();
  });
  QTimer::singleShot(120000, [] { QCoreApplication::exit(1); });
  if (QApplication::exec() != 0 || !saved) {
    std::fputs("the model was not saved\n", stderr);
    return 1;
  }
  std::printf("visible %lld saved %lld longest_gap %lld lines %zu\n",
              static_cast<long long>(paint.PaintedAt() - pressedAt),
              static_cast<long long>(savedAt - pressedAt), static_cast<long long>(longestGap),
              window.FileContent()->Text()->LineCount());
  return 0;
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    return Usage();
  }
  const bool empty = std::strcmp(argv[1], "empty") == 0;
  const bool generate = std::strcmp(argv[1], "generate") == 0;
  if (!empty && !generate && std::strcmp(argv[1], "window") != 0) {
    return Usage();
  }
  QApplication app(argc, argv);
  QApplication::setOrganizationName(zentrel::qtsettings::TQtSettingsStore::kOrganisation);
  QApplication::setApplicationName("ZentrelBench");
  if (generate) {
    return RunGenerate();
  }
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
