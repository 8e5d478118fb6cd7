#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// Saving a file so that a failed save never destroys the earlier file: the bytes go to a temporary file
// beside the target, reach the disk, and are renamed over the target only when complete. Model files,
// decks, manifests and pictures are all saved this way.
namespace zentrel::app {

// Big files are written in chunks of this size: large enough for few write calls, small enough that
// the text never needs memory that grows with the file.
inline constexpr std::size_t kChunkSize = std::size_t{1} << 20;

// How a streamed write ended.
enum class WriteResult { Done, Cancelled, Failed };

// Takes the next piece of a file's bytes; returns false when it cannot (the write then fails).
using ChunkSink = std::function<bool(std::string_view chunk)>;
// Told how far a write has got: done out of total, in lines of a model text or bytes of a buffer.
// It runs on the writing thread.
using WriteProgress = std::function<void(std::size_t done, std::size_t total)>;

// Why a save failed: the file the user named and the system's reason ("Permission denied", "No
// space left on device") or the program's own ("это папка").
struct TSaveError {
  std::filesystem::path target;
  std::string reason;
  // "<target>: <reason>", the text after "Невозможно сохранить файл!".
  std::string Message() const;
};

// Whether target can take a saved file, checked before anything is written (and before the user is
// asked whether to overwrite): a folder, a read-only file, a file the user may not write and a
// device other than a character device are refused with the reason in error. A symbolic link is
// judged by the file behind it.
bool CheckSaveTarget(const std::filesystem::path& target, TSaveError& error);

// Streams a file into target: write hands its bytes to the sink it is given. A regular file (or none
// yet) is written to a short, unique temporary file beside it, flushed to the disk and renamed over it
// only when write is Done and cancel (when set; any thread may set it) is still clear; a replaced file
// keeps its mode and, where the system allows, its owner. A symbolic link is followed, so the link
// stays and the file behind it gets the bytes. A character device or a FIFO is written through; any
// other target CheckSaveTarget refuses is refused. Temporary files of the same target left by a
// process that is gone (killed during a save) are removed first; the folder is listed for them once
// per run, at the first save into it, so thousands of saves into a big folder list it once. Cancelled
// or Failed leave no temporary file and target as it was; Failed says why in error.
WriteResult SaveStreamed(const std::filesystem::path& target, const std::atomic<bool>* cancel,
                         TSaveError& error, const std::function<WriteResult(const ChunkSink& sink)>& write);

// SaveStreamed for bytes already in memory (a text the window shows): written in chunks, with progress
// in bytes.
WriteResult SaveBytesFile(const std::filesystem::path& target, std::string_view bytes,
                          const WriteProgress& progress, const std::atomic<bool>* cancel, TSaveError& error,
                          std::size_t chunkSize = kChunkSize);
// The same with the failure as one text, TSaveError::Message.
WriteResult SaveBytesFile(const std::filesystem::path& target, std::string_view bytes,
                          const WriteProgress& progress, const std::atomic<bool>* cancel, std::string& error,
                          std::size_t chunkSize = kChunkSize);

// SaveBytesFile without progress or cancel: true when saved.
bool SaveFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string& error);

// The beginning of the names of the temporary files of a save of target: the same for every save of
// the same file on this machine, and short whatever the target's name.
std::string TemporaryFilePrefix(const std::filesystem::path& target);

// Whether no process of this id exists: what a run leaves behind under its id is stale then.
bool ProcessGone(long pid);

} // namespace zentrel::app
