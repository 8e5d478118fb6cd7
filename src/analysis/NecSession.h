#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <poll.h>
#include <sys/types.h>

namespace zentrel::analysis {

// One nec2c process that takes its cards as they come and answers each at once. nec2c reads its input
// card by card and acts on each: the cards go down a pipe (its input file is /dev/stdin), its output
// file is another pipe (/dev/stdout). The C library writes that output in blocks of 4 KiB, so the end
// of an answer stays in nec2c until more follows (see TNecJob, which pushes it out). The process runs
// in a folder given to it, in its own process group, with no terminal; it is killed and reaped when
// the session goes.
class TNecSession {
public:
  TNecSession() = default;
  TNecSession(const TNecSession&) = delete;
  TNecSession& operator=(const TNecSession&) = delete;
  ~TNecSession();

  bool Start(const std::string& engine, const std::filesystem::path& folder, std::string& error);

  // Queues cards; they are written as the engine takes them, never blocking this thread.
  void Send(std::string_view cards);
  // Closes the engine's input once everything queued is written.
  void EndInput();

  // Adds the descriptors to wait on before the next Service (and remembers where they are).
  void AddPollFds(std::vector<pollfd>& fds);
  // Writes what the engine takes, reads what it printed (appended to output) and notices its end; after
  // the end every line it printed has been read. With the descriptors as the poll returned them, only
  // what the poll reported is looked at.
  void Service(std::string& output, const std::vector<pollfd>* fds = nullptr);

  bool Running() const { return pid_ > 0 && !ended_; }
  bool Ended() const { return ended_; }
  // How it ended: the exit status, or the signal that ended it (0 when it exited).
  int ExitStatus() const { return exitStatus_; }
  int Signal() const { return signal_; }

  // Whether the engine sits idle: nothing printed and no processor time used for `limit`, though it
  // was asked for something. A working nec2c always uses the processor.
  bool Idle(std::chrono::steady_clock::duration limit);

  // Kills the engine and reaps it.
  void Kill();

private:
  void Flush();
  void Drain(std::string& output, bool all);
  std::optional<long long> ProcessorTicks() const;

  pid_t pid_ = -1;
  int pidfd_ = -1;
  int input_ = -1;  // our end of the engine's input pipe
  int output_ = -1; // our end of its output pipe
  std::string pending_;
  bool endInput_ = false;
  bool ended_ = false;
  int exitStatus_ = 0;
  int signal_ = 0;
  std::chrono::steady_clock::time_point lastActivity_ = std::chrono::steady_clock::now();
  long long lastTicks_ = -1;
  // Where AddPollFds put the output, the input and the process descriptors (pollEnd_ when not).
  std::array<std::size_t, 3> polled_{};
  std::size_t pollEnd_ = 0;
};

} // namespace zentrel::analysis
