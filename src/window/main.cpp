#include "i18n/Language.h"
#include "widgets/LanguageChoice.h"
#include "widgets/TerminationSignals.h"
#include "widgets/ZentrelForm.h"

#include "qtsettings/QtSettingsStore.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>

#include <iostream>
#include <memory>

namespace {

// One instance per user: a lock file marks the running instance (a stale lock of a crashed one is
// taken over), and a local socket tells it to come to the front.
QString InstanceName() {
  const QString user = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME", "user"));
  return QString::fromLatin1(zentrel::qtsettings::TQtSettingsStore::kOrganisation) + ' ' +
         QString::fromLatin1(zentrel::qtsettings::TQtSettingsStore::kApplication) + ' ' + user;
}

QString LockPath() {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) {
    dir = QDir::tempPath();
  }
  QDir().mkpath(dir);
  return dir + "/zentrel.lock";
}

bool AskRunningInstance() {
  QLocalSocket socket;
  socket.connectToServer(InstanceName());
  if (!socket.waitForConnected(1000)) {
    return false;
  }
  socket.write("show\n");
  socket.waitForBytesWritten(1000);
  return true;
}

} // namespace

int main(int argc, char** argv) {
  zentrel::qtsettings::QuietSettingsWarnings();
  QApplication app(argc, argv);
  QApplication::setOrganizationName(zentrel::qtsettings::TQtSettingsStore::kOrganisation);
  QApplication::setApplicationName(zentrel::qtsettings::TQtSettingsStore::kApplication);
  // No display name: the platform would append it to the window caption, which already starts with
  // the title.
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/about/icon.png")));
  QSettings settings;
  // The window's language: --lang, else the one chosen in the window, else the system's. Qt's own
  // texts (the buttons of questions, the file dialogs) speak it too.
  const QStringList arguments = QApplication::arguments();
  if (!zentrel::widgets::InstallWindowLanguage(zentrel::widgets::StartLanguage(arguments, settings))) {
    std::cerr << QCoreApplication::translate("Window",
                                             "Переводы Qt не найдены: кнопки и диалоги Qt останутся "
                                             "на английском")
                     .toStdString()
              << '\n';
  }
  if (const auto option = zentrel::widgets::LanguageOption(arguments);
      option && !zentrel::i18n::ParseLanguage(option->toStdString())) {
    std::cerr << QCoreApplication::translate("Window", "Неизвестный язык «%1»: --lang принимает ru или en.")
                     .arg(*option)
                     .toStdString()
              << '\n';
    return 2;
  }

  QLockFile lock(LockPath());
  lock.setStaleLockTime(0);
  if (!lock.tryLock(100)) {
    if (lock.error() == QLockFile::LockFailedError) {
      AskRunningInstance();
      return 0;
    }
    QMessageBox::critical(
        nullptr, zentrel::widgets::MessageTitle(),
        QCoreApplication::translate("Window", "Невозможно создать идентификатор приложения!"));
  }

  zentrel::widgets::TZentrelForm window(&settings);

  QLocalServer server;
  QLocalServer::removeServer(InstanceName());
  server.listen(InstanceName());
  QObject::connect(&server, &QLocalServer::newConnection, &window, [&] {
    while (QLocalSocket* peer = server.nextPendingConnection()) {
      QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
      window.BringToFront();
    }
  });

  // Asked to end (the session closes, a terminal goes): a save under way stops and removes its
  // temporary file, and the window closes without questions.
  zentrel::widgets::TTerminationSignals terminationSignals;
  QObject::connect(&terminationSignals, &zentrel::widgets::TTerminationSignals::Received, &window,
                   [&window](int signal) {
                     window.Terminate();
                     QApplication::exit(128 + signal);
                   });

  window.show();
  return QApplication::exec();
}
