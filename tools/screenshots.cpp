// Takes the README's screenshots: the real main window with its designed values on each antenna
// page, once the preview has been drawn, in Russian, and once in English; the analysis of the rhombic
// antenna, and over perfect ground the dipole's elevation cut and Smith chart. Run it on a real X server
// (xvfb-run) from the source tree:
//
//   xvfb-run -a build/tools/zentrel_screenshots docs/screenshots

#include "forms/Pages.h"
#include "widgets/AnalysisPanel.h"
#include "widgets/AnalysisTabsGround.h"
#include "widgets/LanguageChoice.h"
#include "widgets/PreviewPanel.h"
#include "widgets/ZentrelForm.h"

#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QDoubleSpinBox>
#include <QImage>
#include <QImageWriter>
#include <QLocale>
#include <QTabWidget>
#include <QTextStream>
#include <QThread>

namespace {

// Lets the window work until the preview has shown the current page (or the time is up).
bool WaitForPreview(const zentrel::widgets::TZentrelForm& window) {
  QDeadlineTimer deadline(30'000);
  while (window.Preview()->Busy() && !deadline.hasExpired()) {
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(10);
  }
  // One more round paints what the last result changed.
  for (int i = 0; i < 5; ++i) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return !window.Preview()->Busy();
}

// 256 colours are plenty for a window and keep the files small.
bool SaveSmall(const QImage& image, const QString& file) {
  QImageWriter writer(file, "png");
  writer.setQuality(0); // the PNG writer takes this as the strongest compression
  return writer.write(image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither));
}

// Waits for the analysis the panel runs; false (with the reason) when no figures came.
bool WaitForAnalysis(zentrel::widgets::TZentrelForm& window, QTextStream& err) {
  QDeadlineTimer deadline(120'000);
  while (window.Analysis()->Busy() && !deadline.hasExpired()) {
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(10);
  }
  if (!WaitForPreview(window) || !window.Analysis()->HasFigures()) {
    err << "The analysis did not come: " << window.Analysis()->StatusText() << "\n";
    return false;
  }
  return true;
}

// The tab shown and grabbed on its own.
bool SaveTab(zentrel::widgets::TZentrelForm& window, QWidget* tab, const QString& file, QTextStream& err) {
  auto* tabs = window.Analysis()->findChild<QTabWidget*>();
  tabs->setCurrentWidget(tab);
  for (int i = 0; i < 5; ++i) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  if (!SaveSmall(tab->grab().toImage(), file)) {
    err << "Cannot write " << file << "\n";
    return false;
  }
  return true;
}

bool GroundShots(zentrel::widgets::TZentrelForm& window, const QString& folder, QTextStream& err) {
  window.Pages()->setCurrentIndex(3);
  window.Model().FloatField("FrequencyEdit")->SetValue(14.2);
  if (!WaitForPreview(window)) {
    err << "The preview of the dipole did not come\n";
    return false;
  }
  zentrel::widgets::TGroundChoice* ground = window.Analysis()->GroundChoice();
  ground->Grounds()->setCurrentIndex(
      ground->Grounds()->findData(static_cast<int>(zentrel::analysis::TGroundKind::Perfect)));
  ground->Height()->setValue(299.792458 / 14.2 / 2);
  window.Analysis()->Calculate();
  return WaitForAnalysis(window, err) &&
         SaveTab(window, window.Analysis()->ElevationTab(), folder + "/AnalysisElevation.png", err) &&
         SaveTab(window, window.Analysis()->SmithTab(), folder + "/AnalysisSmith.png", err);
}

} // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The program's Russian users see decimal commas.
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  zentrel::widgets::InstallWindowLanguage(zentrel::text::Language::Russian);
  QTextStream err(stderr);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots");
  if (!QDir().mkpath(folder)) {
    err << "Cannot create " << folder << "\n";
    return 1;
  }

  // No settings: the designed values, and nothing of the user's is read or written.
  zentrel::widgets::TZentrelForm window(nullptr);
  window.show();
  const auto pages = zentrel::forms::AntennaPages();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    window.Pages()->setCurrentIndex(static_cast<int>(i) + 1);
    if (!WaitForPreview(window)) {
      err << "The preview of " << QString::fromUtf8(pages[i].name.data()) << " did not come\n";
      return 1;
    }
    const QString file =
        folder + "/" + QString::fromUtf8(pages[i].name.data(), pages[i].name.size()) + ".png";
    if (!SaveSmall(window.grab().toImage(), file)) {
      err << "Cannot write " << file << "\n";
      return 1;
    }
  }

  // The analysis of the rhombic antenna beside the preview, once nec2c has answered.
  window.Pages()->setCurrentIndex(2);
  window.AnalysisBox()->setChecked(true);
  window.Analysis()->ConfirmSegments = [](const QString&) { return true; };
  window.Analysis()->Calculate();
  QDeadlineTimer deadline(120'000);
  while (window.Analysis()->Busy() && !deadline.hasExpired()) {
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(10);
  }
  if (!WaitForPreview(window) || !window.Analysis()->HasFigures()) {
    err << "The analysis did not come: " << window.Analysis()->StatusText() << "\n";
    return 1;
  }
  const QString analysis = folder + "/Analysis.png";
  if (!SaveSmall(window.grab().toImage(), analysis)) {
    err << "Cannot write " << analysis << "\n";
    return 1;
  }
  const QString pattern = folder + "/AnalysisPattern.png";
  window.Analysis()->HorizontalCutView()->resize(420, 420);
  if (!SaveSmall(window.Analysis()->HorizontalCutView()->grab().toImage(), pattern)) {
    err << "Cannot write " << pattern << "\n";
    return 1;
  }

  // The half-wave dipole of the CGD page at 14.2 MHz, λ/2 over perfect ground: the elevation cut with
  // its take-off angle at 30°, and the band's impedance on the Smith chart.
  if (!GroundShots(window, folder, err)) {
    return 1;
  }

  // The same window in English, on the rhombic antenna's page.
  window.close();
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  zentrel::widgets::InstallWindowLanguage(zentrel::text::Language::English);
  zentrel::widgets::TZentrelForm english(nullptr);
  english.show();
  english.Pages()->setCurrentIndex(2);
  if (!WaitForPreview(english)) {
    err << "The preview of the English window did not come\n";
    return 1;
  }
  const QString englishFile = folder + "/English.png";
  if (!SaveSmall(english.grab().toImage(), englishFile)) {
    err << "Cannot write " << englishFile << "\n";
    return 1;
  }
  return 0;
}
