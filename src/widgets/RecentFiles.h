#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QMenu;
class QSettings;

namespace zentrel::widgets {

// The model files used last (saved, or shown from the file-name field), newest first, kept in the
// settings at once, so a second window and the next start see them.
class TRecentFiles final : public QObject {
  Q_OBJECT

public:
  static constexpr int kCount = 8;

  // settings: where the list is kept (nullptr: only while the program runs).
  explicit TRecentFiles(QSettings* settings, QObject* parent = nullptr);

  QStringList Files() const;
  // The file to the front of the list, once; the oldest beyond kCount drop out.
  void Add(const QString& path);
  void Remove(const QString& path);
  void Clear();
  // The menu of the list: one entry per file, a file that is gone disabled, then one that clears the
  // list; open is called with the file chosen.
  void Fill(QMenu* menu, const std::function<void(const QString&)>& open);

private:
  void Store(const QStringList& files);

  QSettings* settings_;
  QStringList files_; // without settings
};

} // namespace zentrel::widgets
