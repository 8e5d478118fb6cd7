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

// Streams the model file into a temporary file beside target and renames it over target only when
// it is complete. Cancelled or Failed leave no temporary file and target as it was; Failed puts the
// reason into error. progress and cancel work as for WriteModelFile.
WriteResult SaveModelFile(const std::filesystem::path& target, const TMAAFile& model,
                          const WriteProgress& progress, const std::atomic<bool>* cancel, std::string& error,
                          std::size_t chunkSize = kModelChunkSize);

// The same for bytes already in memory (a text the window shows): written in chunks, with progress
// in bytes and the same cancel and replacement rules.
WriteResult SaveBytesFile(const std::filesystem::path& target, std::string_view bytes,
                          const WriteProgress& progress, const std::atomic<bool>* cancel, std::string& error,
                          std::size_t chunkSize = kModelChunkSize);

// SaveBytesFile without progress or cancel: true when saved.
bool SaveFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string& error);

} // namespace zentrel::app
