// The event loop while the analysis view runs nec2c: shows the panel, starts an analysis of a page at
// its designed values (the space rhombic by default) over the default band, and records the longest
// gap between ticks of a 10 ms timer from the press of "Рассчитать" until the figures are painted.
//
//   zentrel_analysis_bench [PAGE] [--plot FIELD:POINTS] [--jobs N] [--idle MS] [--picture FILE.png]
//
// --idle measures the same timer for MS milliseconds without an analysis: the baseline of a loaded
// machine.
// With --plot, the parameter plot of FIELD (POINTS values, ±10 % around its value) is measured
// instead. Run on a display or with QT_QPA_PLATFORM=offscreen; nec2c must be on PATH.

#include "app/Generate.h"
#include "app/MainFormModel.h"
#include "forms/Pages.h"
#include "widgets/AnalysisPanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <string>

using namespace zentrel;

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  std::string page = "SpaceRhombic";
  std::string plotField;
  int plotPoints = 0;
  QString picture;
  int jobs = 0;
  int idle = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--plot" && i + 1 < argc) {
      const std::string value = argv[++i];
      const auto colon = value.find(':');
      plotField = value.substr(0, colon);
      plotPoints = colon == std::string::npos ? 11 : std::stoi(value.substr(colon + 1));
    } else if (arg == "--jobs" && i + 1 < argc) {
      jobs = std::stoi(argv[++i]);
    } else if (arg == "--idle" && i + 1 < argc) {
      idle = std::stoi(argv[++i]);
    } else if (arg == "--picture" && i + 1 < argc) {
      picture = QString::fromLocal8Bit(argv[++i]);
    } else {
      page = arg;
    }
  }

  app::TMainFormModel form;
  form.StartUp(nullptr);
  const auto pages = forms::AntennaPages();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (pages[i].name == page) {
      form.SetActivePage(static_cast<int>(i) + 1);
    }
  }
  if (form.ActivePageName() != page) {
    std::fprintf(stderr, "unknown page %s\n", page.c_str());
    return 2;
  }

  widgets::TAnalysisPanel panel;
  panel.ModelSource = [&](std::string& error) {
    return app::BuildModel(form.Design().Assignments(), '.', error);
  };
  panel.SettingsSource = [&](design::TAssignments& settings, std::string&) {
    settings = form.Design().Assignments();
    return true;
  };
  panel.ConfirmSegments = [](const QString&) { return true; };
  bool failed = false;
  panel.ShowMessage = [&](const QString& text) {
    failed = true;
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
  };
  panel.SetFields(widgets::PageParameterFields(form));
  if (jobs > 0) {
    panel.SetJobs(jobs);
  }
  panel.resize(1000, 750);
  panel.show();

  QElapsedTimer clock;
  qint64 last = 0;
  qint64 longest = 0;
  qint64 longestAt = 0;
  qint64 ran = 0;
  QTimer tick;
  tick.setInterval(10);
  QObject::connect(&tick, &QTimer::timeout, [&] {
    const qint64 now = clock.elapsed();
    if (now - last > longest) {
      longest = now - last;
      longestAt = now;
    }
    last = now;
  });
  QObject::connect(&panel, &widgets::TAnalysisPanel::Finished, [&] {
    ran = clock.elapsed();
    // Keep ticking while the figures and plots are painted.
    QTimer::singleShot(500, &application, [&] {
      if (!picture.isEmpty()) {
        panel.grab().save(picture, "PNG");
        const QString stem = picture.chopped(picture.endsWith(".png") ? 4 : 0);
        panel.SaveChartTo(panel.HorizontalCutView(), stem + "-horizontal.png");
        panel.SaveChartTo(panel.VerticalCutView(), stem + "-vertical.png");
        panel.SaveChartTo(panel.BandView(), stem + "-band.png");
        panel.SaveChartTo(panel.ParameterView(), stem + "-parameter.png");
      }
      application.quit();
    });
  });
  QTimer::singleShot(300, [&] {
    clock.start();
    last = 0;
    tick.start();
    if (idle > 0) {
      QTimer::singleShot(idle, &application, &QApplication::quit);
      return;
    }
    if (plotField.empty()) {
      panel.Calculate();
    } else {
      const double value = form.FloatField(plotField) != nullptr ? form.FloatField(plotField)->Value()
                           : form.IntField(plotField) != nullptr ? form.IntField(plotField)->Value()
                                                                 : 0.0;
      if (!panel.SetSweep(plotField, value * 0.9, value * 1.1, plotPoints, "gain")) {
        std::fprintf(stderr, "no number field %s on the page\n", plotField.c_str());
        application.exit(2);
        return;
      }
      panel.PlotParameter();
    }
    if (!panel.Busy()) {
      application.exit(2);
    }
  });
  const int status = application.exec();
  if (idle > 0) {
    std::printf("idle for %d ms: longest event-loop gap %lld ms (ending at %lld ms)\n", idle,
                static_cast<long long>(longest), static_cast<long long>(longestAt));
    return 0;
  }
  if (status != 0 || failed || (plotField.empty() && !panel.HasFigures())) {
    std::fprintf(stderr, "the analysis did not finish\n");
    return 2;
  }
  if (plotField.empty()) {
    const auto* result = panel.Result();
    std::printf(
        "%s: %zu segments, %zu frequencies: %lld ms; longest event-loop gap %lld ms (ending at %lld ms)\n",
        page.c_str(), result->segments, result->frequencies.size(), static_cast<long long>(ran),
        static_cast<long long>(longest), static_cast<long long>(longestAt));
  } else {
    std::printf("%s, plot of %s over %zu points: %lld ms; longest event-loop gap %lld ms\n", page.c_str(),
                plotField.c_str(), panel.SweepPoints().size(), static_cast<long long>(ran),
                static_cast<long long>(longest));
  }
  return 0;
}
