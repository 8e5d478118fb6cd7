#include "widgets/RecentFiles.h"

#include "qtsettings/QtSettingsStore.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace zentrel::widgets {

namespace {

QString Key() {
  return QLatin1String(qtsettings::TQtSettingsStore::kRecentFilesKey);
}

} // namespace

TRecentFiles::TRecentFiles(QSettings* settings, QObject* parent) : QObject(parent), settings_(settings) {}

QStringList TRecentFiles::Files() const {
  QStringList files = settings_ != nullptr ? settings_->value(Key()).toStringList() : files_;
  files.removeAll(QString());
  return files.mid(0, kCount);
}

void TRecentFiles::Add(const QString& path) {
  if (path.isEmpty()) {
    return;
  }
  const QString file = QFileInfo(path).absoluteFilePath();
  QStringList files = Files();
  files.removeAll(file);
  files.prepend(file);
  Store(files.mid(0, kCount));
}

void TRecentFiles::Remove(const QString& path) {
  QStringList files = Files();
  files.removeAll(path);
  Store(files);
}

void TRecentFiles::Clear() {
  Store({});
}

void TRecentFiles::Store(const QStringList& files) {
  if (settings_ == nullptr) {
    files_ = files;
    return;
  }
  if (files.isEmpty()) {
    settings_->remove(Key());
  } else {
    settings_->setValue(Key(), files);
  }
  settings_->sync();
}

void TRecentFiles::Fill(QMenu* menu, const std::function<void(const QString&)>& open) {
  menu->clear();
  const QStringList files = Files();
  for (int i = 0; i < files.size(); ++i) {
    const QString& file = files.at(i);
    // A number as the entry's key: the menu is chosen from by keyboard too.
    QAction* action =
        menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(file)));
    if (!QFileInfo::exists(file)) {
      action->setEnabled(false);
      action->setToolTip(tr("Файл не найден"));
      action->setText(action->text() + ' ' + tr("(файл не найден)"));
    }
    connect(action, &QAction::triggered, this, [open, file] { open(file); });
  }
  if (files.isEmpty()) {
    menu->addAction(tr("Список недавних файлов пуст"))->setEnabled(false);
    return;
  }
  menu->addSeparator();
  connect(menu->addAction(tr("Очистить список")), &QAction::triggered, this, &TRecentFiles::Clear);
}

} // namespace zentrel::widgets
