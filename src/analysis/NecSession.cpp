#include "analysis/NecSession.h"
#include "text/Translate.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zentrel::analysis {

namespace {

void CloseFd(int& fd) {
  if (fd >= 0) {
    ::close(fd);
    fd = -1;
  }
}

bool SetNonBlocking(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

// A write that cannot raise SIGPIPE in this program when the engine has gone: the signal is blocked
// for this thread and a pending one taken back.
ssize_t WriteQuietly(int fd, const char* data, std::size_t size) {
  sigset_t pipe, old;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe, &old);
  const ssize_t written = ::write(fd, data, size);
  const int error = errno;
  if (written < 0 && error == EPIPE) {
    const timespec none{0, 0};
    while (::sigtimedwait(&pipe, nullptr, &none) < 0 && errno == EINTR) {
    }
  }
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  errno = error;
  return written;
}

std::string Failure(const char* what) {
  return text::Arg(text::Tr("Analysis", "Не удалось запустить nec2c: %1"),
                   {std::string(what) + ": " + std::strerror(errno)});
}

} // namespace

TNecSession::~TNecSession() {
  Kill();
  CloseFd(input_);
  CloseFd(output_);
  CloseFd(pidfd_);
}

bool TNecSession::Start(const std::string& engine, const std::filesystem::path& folder, std::string& error) {
  int in[2], out[2];
  if (::pipe2(in, O_CLOEXEC) != 0) {
    error = Failure("pipe");
    return false;
  }
  input_ = in[1];
  if (::pipe2(out, O_CLOEXEC) != 0) {
    error = Failure("pipe");
    ::close(in[0]);
    return false;
  }
  output_ = out[0];
  SetNonBlocking(input_);
  SetNonBlocking(output_);

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attributes);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const std::string dir = folder.string();
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  for (const int s : {SIGINT, SIGTERM, SIGPIPE, SIGHUP}) {
    sigaddset(&defaults, s);
  }
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  std::string program = engine, i = "-i", input = "/dev/stdin", o = "-o", output = "/dev/stdout";
  char* argv[] = {program.data(), i.data(), input.data(), o.data(), output.data(), nullptr};
  const int rc = ::posix_spawn(&pid_, engine.c_str(), &actions, &attributes, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  ::close(in[0]);
  ::close(out[1]);
  if (rc != 0) {
    pid_ = -1;
    error = text::Arg(text::Tr("Analysis", "Не удалось запустить nec2c: %1"), {std::strerror(rc)});
    return false;
  }
  pidfd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
  lastActivity_ = std::chrono::steady_clock::now();
  return true;
}

void TNecSession::Send(std::string_view cards) {
  pending_.append(cards);
  lastActivity_ = std::chrono::steady_clock::now();
  Flush();
}

void TNecSession::EndInput() {
  endInput_ = true;
  Flush();
}

void TNecSession::Flush() {
  while (input_ >= 0 && !pending_.empty()) {
    const ssize_t n = WriteQuietly(input_, pending_.data(), pending_.size());
    if (n > 0) {
      pending_.erase(0, static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && errno == EAGAIN) {
      return;
    } else {
      // The engine no longer reads: what it printed tells why.
      pending_.clear();
      CloseFd(input_);
    }
  }
  if (endInput_ && pending_.empty()) {
    CloseFd(input_);
  }
}

void TNecSession::AddPollFds(std::vector<pollfd>& fds) {
  polled_ = {fds.size(), fds.size(), fds.size()};
  if (output_ >= 0) {
    polled_[0] = fds.size();
    fds.push_back({output_, POLLIN, 0});
  }
  if (input_ >= 0 && !pending_.empty()) {
    polled_[1] = fds.size();
    fds.push_back({input_, POLLOUT, 0});
  }
  if (pidfd_ >= 0 && !ended_) {
    polled_[2] = fds.size();
    fds.push_back({pidfd_, POLLIN, 0});
  }
  pollEnd_ = fds.size();
}

void TNecSession::Drain(std::string& output, bool all) {
  // A read that fills less than the buffer has taken everything there was: another would only cost a
  // call (dear on a virtual machine) to learn that.
  char buffer[65536];
  while (output_ >= 0) {
    const ssize_t n = ::read(output_, buffer, sizeof buffer);
    if (n > 0) {
      output.append(buffer, static_cast<std::size_t>(n));
      lastActivity_ = std::chrono::steady_clock::now();
      if (!all && static_cast<std::size_t>(n) < sizeof buffer / 2) {
        return;
      }
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      return;
    }
  }
}

void TNecSession::Service(std::string& output, const std::vector<pollfd>* fds) {
  // What the poll reported, when it watched this session: each call costs, so none is made in vain.
  const auto reported = [&](std::size_t which) {
    return fds == nullptr || pollEnd_ > fds->size() || polled_[which] >= pollEnd_ ||
           (*fds)[polled_[which]].revents != 0;
  };
  if (reported(1)) {
    Flush();
  }
  if (reported(0)) {
    Drain(output, false);
  }
  if (pid_ <= 0 || ended_ || (pidfd_ >= 0 && !reported(2))) {
    return;
  }
  siginfo_t info{};
  const int w = ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT);
  if ((w == 0 && info.si_pid == 0) || (w < 0 && errno == EINTR)) {
    return; // still running
  }
  // Ended, and not yet reaped, so its group cannot be another's: whatever it started and left running
  // goes with it (an engine behind a wrapper script would otherwise run on in a removed folder).
  ::kill(-pid_, SIGKILL);
  int status = 0;
  pid_t r = 0;
  while ((r = ::waitpid(pid_, &status, 0)) < 0 && errno == EINTR) {
  }
  // Whatever it printed last is still in the pipe.
  Drain(output, true);
  ended_ = true;
  exitStatus_ = r > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  signal_ = r > 0 && WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  CloseFd(input_);
  pending_.clear();
}

std::optional<long long> TNecSession::ProcessorTicks() const {
  std::ifstream file("/proc/" + std::to_string(pid_) + "/stat");
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The fields after the command name (in parentheses, which may hold blanks): utime and stime are the
  // 12th and 13th of them.
  const auto close = text.rfind(')');
  if (close == std::string::npos) {
    return std::nullopt;
  }
  std::istringstream fields(text.substr(close + 1));
  std::string field;
  long long utime = 0, stime = 0;
  for (int i = 1; i <= 13 && fields >> field; ++i) {
    if (i == 12) {
      utime = std::atoll(field.c_str());
    } else if (i == 13) {
      stime = std::atoll(field.c_str());
      return utime + stime;
    }
  }
  return std::nullopt;
}

bool TNecSession::Idle(std::chrono::steady_clock::duration limit) {
  if (!Running()) {
    return false;
  }
  const auto now = std::chrono::steady_clock::now();
  if (const auto ticks = ProcessorTicks(); ticks && *ticks != lastTicks_) {
    lastTicks_ = *ticks;
    lastActivity_ = now;
  } else if (!ticks) {
    return false; // cannot tell: never called idle
  }
  return now - lastActivity_ > limit;
}

void TNecSession::Kill() {
  if (pid_ <= 0 || ended_) {
    return;
  }
  // The engine's group, not only its process: a wrapper's helpers would outlive it.
  ::kill(-pid_, SIGKILL);
  ::kill(pid_, SIGKILL);
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  ended_ = true;
  signal_ = SIGKILL;
  exitStatus_ = -1;
}

} // namespace zentrel::analysis
