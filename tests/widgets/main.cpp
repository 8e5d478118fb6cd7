#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  // No display is needed; a caller may still pick another platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // A home folder of the run's own: a window's first-start model file lies in the documents folder.
  QTemporaryDir home;
  if (home.isValid()) {
    qputenv("HOME", home.path().toLocal8Bit());
    qunsetenv("XDG_DOCUMENTS_DIR");
  }
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  // Own names, so nothing a test does can reach the user's settings.
  QCoreApplication::setOrganizationName(QStringLiteral("ZentrelTests"));
  QCoreApplication::setApplicationName(QStringLiteral("ZentrelWidgetTests"));
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  return RUN_ALL_TESTS();
}
