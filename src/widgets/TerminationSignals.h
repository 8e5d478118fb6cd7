#pragma once

#include <QObject>

class QSocketNotifier;

namespace zentrel::widgets {

// SIGTERM, SIGHUP and SIGINT turned into a Qt signal on the thread that made this object: the
// system's handler only writes the signal's number into a pipe, and the event loop reads it, so
// whatever runs then (stopping a save so it removes its temporary file) runs as ordinary code. One
// at a time; the default handlers come back when it goes.
class TTerminationSignals final : public QObject {
  Q_OBJECT

public:
  explicit TTerminationSignals(QObject* parent = nullptr);
  ~TTerminationSignals() override;

  // Whether the handlers are in place (a pipe could be made and no other such object exists).
  bool Installed() const { return notifier_ != nullptr; }

signals:
  void Received(int signal);

private:
  void Read();

  QSocketNotifier* notifier_ = nullptr;
};

} // namespace zentrel::widgets
