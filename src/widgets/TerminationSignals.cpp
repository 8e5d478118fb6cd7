#include "widgets/TerminationSignals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace zentrel::widgets {

namespace {

constexpr std::array kSignals = {SIGTERM, SIGHUP, SIGINT};

// The pipe's ends; -1 while no object is installed. Only the write end is touched by the handler.
int gReadEnd = -1;
volatile std::sig_atomic_t gWriteEnd = -1;

extern "C" void OnTerminationSignal(int signal) {
  const int saved = errno;
  const auto byte = static_cast<unsigned char>(signal);
  if (gWriteEnd >= 0) {
    [[maybe_unused]] const ssize_t written = write(gWriteEnd, &byte, 1);
  }
  errno = saved;
}

} // namespace

TTerminationSignals::TTerminationSignals(QObject* parent) : QObject(parent) {
  if (gReadEnd >= 0) {
    return;
  }
  int ends[2];
  if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
    return;
  }
  gReadEnd = ends[0];
  gWriteEnd = ends[1];
  notifier_ = new QSocketNotifier(gReadEnd, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &TTerminationSignals::Read);
  struct sigaction action = {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : kSignals) {
    sigaction(signal, &action, nullptr);
  }
}

TTerminationSignals::~TTerminationSignals() {
  if (notifier_ == nullptr) {
    return;
  }
  for (const int signal : kSignals) {
    std::signal(signal, SIG_DFL);
  }
  delete notifier_;
  const int writeEnd = gWriteEnd;
  gWriteEnd = -1;
  close(writeEnd);
  close(gReadEnd);
  gReadEnd = -1;
}

void TTerminationSignals::Read() {
  unsigned char byte = 0;
  while (read(gReadEnd, &byte, 1) == 1) {
    emit Received(byte);
  }
}

} // namespace zentrel::widgets
