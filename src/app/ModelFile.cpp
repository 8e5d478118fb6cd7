#include "app/ModelFile.h"

#include "app/BlockRenderer.h"

#include <algorithm>

namespace zentrel::app {

namespace {

bool Cancelled(const std::atomic<bool>* cancel) {
  return cancel != nullptr && cancel->load(std::memory_order_relaxed);
}

} // namespace

std::string ModelFileBytes(const TMAAFile& model) {
  return *RenderModelFile(model, {}, nullptr);
}

std::optional<std::string> RenderModelFile(const TMAAFile& model, const WriteProgress& progress,
                                           const std::atomic<bool>* cancel) {
  std::string text;
  text.reserve(64 + model.Wires().size() * 96);
  const WriteResult result = WriteModelFile(
      model,
      [&text](std::string_view chunk) {
        text.append(chunk);
        return true;
      },
      progress, cancel);
  if (result != WriteResult::Done) {
    return std::nullopt;
  }
  return text;
}

WriteResult WriteModelFile(const TMAAFile& model, const ChunkSink& sink, const WriteProgress& progress,
                           const std::atomic<bool>* cancel, std::size_t chunkSize) {
  chunkSize = std::max<std::size_t>(chunkSize, 1);
  TBlockRenderer renderer(model, chunkSize / kBlockLineBytes);
  std::string block;
  std::size_t endLine = 0;
  while (!Cancelled(cancel) && renderer.Next(block, endLine)) {
    for (std::size_t done = 0; done < block.size();) {
      if (Cancelled(cancel)) {
        return WriteResult::Cancelled;
      }
      const std::size_t size = std::min(chunkSize, block.size() - done);
      if (!sink(std::string_view(block.data() + done, size))) {
        return WriteResult::Failed;
      }
      done += size;
      if (progress) {
        progress(endLine, renderer.TotalLines());
      }
    }
  }
  return Cancelled(cancel) ? WriteResult::Cancelled : WriteResult::Done;
}

WriteResult SaveModelFile(const std::filesystem::path& target, const TMAAFile& model,
                          const WriteProgress& progress, const std::atomic<bool>* cancel, TSaveError& error,
                          std::size_t chunkSize) {
  return SaveStreamed(target, cancel, error, [&](const ChunkSink& sink) {
    return WriteModelFile(model, sink, progress, cancel, chunkSize);
  });
}

WriteResult SaveModelFile(const std::filesystem::path& target, const TMAAFile& model,
                          const WriteProgress& progress, const std::atomic<bool>* cancel, std::string& error,
                          std::size_t chunkSize) {
  TSaveError failure;
  const WriteResult result = SaveModelFile(target, model, progress, cancel, failure, chunkSize);
  if (result == WriteResult::Failed) {
    error = failure.Message();
  }
  return result;
}

} // namespace zentrel::app
