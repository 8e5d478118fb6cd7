#pragma once

#include "model/MaaFile.h"

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zentrel::app {

// Converts UTF-8 text to the Windows Cyrillic code page (windows-1251), the encoding MMANA reads.
// A character the code page lacks, or a malformed byte, becomes "?"; *lossless tells whether that
// happened.
std::string EncodeWindows1251(std::string_view utf8, bool* lossless = nullptr);
// The reverse, for reading a model file back into the window.
std::string DecodeWindows1251(std::string_view bytes);

// The bytes of a model file: the model text, every line ended by CR LF, in windows-1251.
std::string ModelFileBytes(const TMAAFile& model);

// Big models are written in chunks of this size: large enough for few write calls, small enough
// that the text never needs memory that grows with the model.
inline constexpr std::size_t kModelChunkSize = std::size_t{1} << 20;

// How a streamed write ended.
enum class WriteResult { Done, Cancelled, Failed };

// Takes the next piece of a file's bytes; returns false when it cannot (the write then fails).
using ChunkSink = std::function<bool(std::string_view chunk)>;
// Told how far a write has got: done out of total, in lines of a model text or bytes of a buffer.
// It runs on the writing thread.
using WriteProgress = std::function<void(std::size_t done, std::size_t total)>;

// The bytes of ModelFileBytes(model) rendered as WriteModelFile renders them, with its progress and
// cancel; nullopt when cancelled. For a text that is kept in memory, such as the window's.
std::optional<std::string> RenderModelFile(const TMAAFile& model, const WriteProgress& progress,
                                           const std::atomic<bool>* cancel);

// Hands the bytes of ModelFileBytes(model) to sink, in order, in chunks of at most chunkSize bytes
// (a chunk may end inside a line). The text is rendered in blocks of lines, on a second thread as
// well for a text of several blocks, and no more than a few blocks are held at a time. After each
// chunk, progress (when set) is told the lines rendered so far. cancel (when set; any thread may
// set it) is checked before each chunk and at the end: once it is seen set, no further chunk is
// handed out and the result is Cancelled. A sink that refuses a chunk ends the write with Failed.
// sink and progress are called on the calling thread; the model must not change until the call
// returns.
WriteResult WriteModelFile(const TMAAFile& model, const ChunkSink& sink, const WriteProgress& progress = {},
                           const std::atomic<bool>* cancel = nullptr,
                           std::size_t chunkSize = kModelChunkSize);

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

// Streams the model file into target. A regular file (or none yet) is written to a short, unique
// temporary file beside it, flushed to the disk and renamed over it only when complete; a replaced
// file keeps its mode and, where the system allows, its owner. A symbolic link is followed, so the
// link stays and the file behind it gets the text. A character device or a FIFO is written through;
// any other target CheckSaveTarget refuses is refused. Temporary files of the same target left by a
// process that is gone (killed during a save) are removed first. Cancelled or Failed leave no
// temporary file and target as it was; Failed says why in error. progress and cancel work as for
// WriteModelFile.
WriteResult SaveModelFile(const std::filesystem::path& target, const TMAAFile& model,
                          const WriteProgress& progress, const std::atomic<bool>* cancel, TSaveError& error,
                          std::size_t chunkSize = kModelChunkSize);
// The same with the failure as one text, TSaveError::Message.
WriteResult SaveModelFile(const std::filesystem::path& target, const TMAAFile& model,
                          const WriteProgress& progress, const std::atomic<bool>* cancel, std::string& error,
                          std::size_t chunkSize = kModelChunkSize);

// The same for bytes already in memory (a text the window shows): written in chunks, with progress
// in bytes and the same cancel and replacement rules.
WriteResult SaveBytesFile(const std::filesystem::path& target, std::string_view bytes,
                          const WriteProgress& progress, const std::atomic<bool>* cancel, TSaveError& error,
                          std::size_t chunkSize = kModelChunkSize);
WriteResult SaveBytesFile(const std::filesystem::path& target, std::string_view bytes,
                          const WriteProgress& progress, const std::atomic<bool>* cancel, std::string& error,
                          std::size_t chunkSize = kModelChunkSize);

// SaveBytesFile without progress or cancel: true when saved.
bool SaveFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string& error);

// The beginning of the names of the temporary files of a save of target: the same for every save of
// the same file on this machine, and short whatever the target's name.
std::string TemporaryFilePrefix(const std::filesystem::path& target);

// The characters of utf8 that windows-1251 lacks (each once, in order of appearance, as UTF-8);
// empty when the text encodes without loss. A malformed byte counts as U+FFFD.
std::string CharactersOutsideWindows1251(std::string_view utf8);
// The warning shown when a model name loses characters in the file; empty when it loses none.
std::string ModelNameEncodingWarning(std::string_view modelName);

// The model file name rules of the window: a name whose file part has no base name (".maa", "dir/")
// would write a hidden file or none; the refusal text, or empty when the name is usable.
std::string ModelFileNameRefusal(std::string_view fileName);
// The message after a successful save, naming the file written.
std::string ModelSavedMessage(const std::filesystem::path& file);

} // namespace zentrel::app
