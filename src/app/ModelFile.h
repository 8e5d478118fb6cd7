#pragma once

// The model file MMANA reads: the model text, every line ended by CR LF, its name line in the Windows
// Cyrillic code page, rendered in blocks on two threads and streamed into a sink or saved by the
// atomic replacement of every file of the program.

#include "app/AtomicFile.h"
#include "app/ModelFileName.h"
#include "app/Windows1251.h"
#include "model/MaaFile.h"

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace zentrel::app {

// The bytes of a model file.
std::string ModelFileBytes(const TMAAFile& model);

// Big models are written in chunks of this size.
inline constexpr std::size_t kModelChunkSize = kChunkSize;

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

// Streams the model file into target by SaveStreamed; progress and cancel work as for WriteModelFile.
WriteResult SaveModelFile(const std::filesystem::path& target, const TMAAFile& model,
                          const WriteProgress& progress, const std::atomic<bool>* cancel, TSaveError& error,
                          std::size_t chunkSize = kModelChunkSize);
// The same with the failure as one text, TSaveError::Message.
WriteResult SaveModelFile(const std::filesystem::path& target, const TMAAFile& model,
                          const WriteProgress& progress, const std::atomic<bool>* cancel, std::string& error,
                          std::size_t chunkSize = kModelChunkSize);

} // namespace zentrel::app
