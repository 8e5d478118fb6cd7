#include "cli/Cli.h"

#include "analysis/Analysis.h"
#include "analysis/NecDeck.h"
#include "app/ModelFile.h"
#include "app/ModelSummary.h"
#include "cli/CommandArgs.h"
#include "text/Translate.h"

#include <algorithm>
#include <ostream>
#include <string_view>

namespace zentrel::cli {

std::string ProgressBarText(std::size_t done, std::size_t total, int width) {
  width = std::max(width, 1);
  const double fraction =
      total == 0 ? 1.0 : std::min(1.0, static_cast<double>(done) / static_cast<double>(total));
  const auto cells = static_cast<std::size_t>(fraction * width);
  const int percent = static_cast<int>(fraction * 100);
  std::string text = "[";
  text.append(cells, '#');
  text.append(static_cast<std::size_t>(width) - cells, '-');
  text += "] ";
  const std::string number = std::to_string(percent);
  text.append(3 - number.size(), ' ');
  text += number;
  text += '%';
  return text;
}

namespace {

// Draws the bar on standard error when asked for and standard error is a terminal; a frame is drawn
// only when it changes, and the last one is ended by a line break.
class TProgressLine {
public:
  TProgressLine(std::ostream& err, bool shown) : err_(err), shown_(shown) {}
  TProgressLine(const TProgressLine&) = delete;
  TProgressLine& operator=(const TProgressLine&) = delete;
  ~TProgressLine() { Finish(); }

  app::WriteProgress Callback() {
    if (!shown_) {
      return {};
    }
    return [this](std::size_t done, std::size_t total) {
      std::string frame = ProgressBarText(done, total);
      if (frame != frame_) {
        frame_ = std::move(frame);
        err_ << '\r' << frame_ << std::flush;
      }
    };
  }
  void Finish() {
    if (!frame_.empty()) {
      err_ << '\n' << std::flush;
      frame_.clear();
    }
  }

private:
  std::ostream& err_;
  bool shown_;
  std::string frame_;
};

// The model as a NEC-2 deck (see ExportDeckText).
// A model NEC-2 cannot analyse (wires along each other, too thick, too short) gets no deck: one without
// its wires would be a failure that looks like a file.
int WriteNecDeck(const TMAAFile& model, const std::string* outputFile, std::ostream& out, std::ostream& err) {
  const std::string refusal = analysis::SegmentModel(model, model.Frequency).refusal;
  if (!refusal.empty()) {
    err << text::Arg(text::Tr("Cli", "Колода NEC-2 не записана: %1"), {refusal}) << '\n';
    return kExitRefused;
  }
  const std::string deck = analysis::ExportDeckText(model);
  if (outputFile != nullptr) {
    std::string error;
    if (!app::SaveFileAtomically(*outputFile, deck, error)) {
      err << text::Arg(text::Tr("Cli", "Невозможно сохранить файл! %1"), {error}) << '\n';
      return kExitRefused;
    }
    return kExitOk;
  }
  out.write(deck.data(), static_cast<std::streamsize>(deck.size()));
  out.flush();
  if (!out) {
    err << text::Tr("Cli", "Невозможно записать модель в стандартный вывод") << '\n';
    return kExitRefused;
  }
  return kExitOk;
}

} // namespace

namespace {

// What generate was asked for beyond the model.
struct TGenerateOptions {
  std::string outputFile;
  bool haveOutput = false;
  bool summary = false;
  bool progressBar = false;
  bool nec = false;
};

bool TakeGenerateOption(const TArgReader& reader, TGenerateOptions& options, std::ostream& err) {
  const std::string value(reader.Value());
  switch (reader.Entry().id) {
  case OptionId::Output:
    if (options.haveOutput) {
      err << text::Arg(text::Tr("Cli", "Файл модели задан дважды: %1 и %2"), {options.outputFile, value})
          << '\n';
      return false;
    }
    options.outputFile = value;
    options.haveOutput = true;
    if (value.empty()) {
      err << text::Tr("Cli", "Пустое имя файла") << '\n';
      return false;
    }
    return true;
  case OptionId::Format:
    if (value != "maa" && value != "nec") {
      err << text::Arg(text::Tr("Cli", "Неизвестный формат: %1 (maa или nec)"), {value}) << '\n';
      return false;
    }
    options.nec = value == "nec";
    return true;
  case OptionId::Summary:
    options.summary = true;
    return true;
  case OptionId::Progress:
    options.progressBar = true;
    return true;
  default:
    reader.Refuse(err);
    return false;
  }
}

// Streams the model text to the file or to standard output; the exit status, with the message on err.
int StreamModel(const TMAAFile& model, const TGenerateOptions& options, bool toFile, std::ostream& out,
                std::ostream& err, const CliContext& context) {
  // The text is streamed in chunks, so memory holds the model but never its whole text.
  TProgressLine progress(err, options.progressBar && context.errIsTerminal);
  app::WriteResult result = app::WriteResult::Done;
  std::string error;
  if (toFile) {
    result = app::SaveModelFile(options.outputFile, model, progress.Callback(), context.interrupted, error);
  } else {
    result = app::WriteModelFile(
        model,
        [&](std::string_view chunk) {
          out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
          return static_cast<bool>(out);
        },
        progress.Callback(), context.interrupted);
    out.flush();
    if (!out) {
      result = app::WriteResult::Failed;
    }
  }
  progress.Finish();
  switch (result) {
  case app::WriteResult::Done:
    return kExitOk;
  case app::WriteResult::Cancelled:
    err << (toFile ? text::Tr("Cli", "Запись прервана, файл не изменён") : text::Tr("Cli", "Запись прервана"))
        << '\n';
    return kExitRefused;
  case app::WriteResult::Failed:
    break;
  }
  if (toFile) {
    err << text::Arg(text::Tr("Cli", "Невозможно сохранить файл! %1"), {error}) << '\n';
  } else {
    err << text::Tr("Cli", "Невозможно записать модель в стандартный вывод") << '\n';
  }
  return kExitRefused;
}

} // namespace

int RunGenerate(std::span<const std::string> args, std::ostream& out, std::ostream& err,
                const CliContext& context) {
  TModelRequest request;
  TGenerateOptions options;
  if (!ReadModelArguments("generate", args, request, err, [&](const TArgReader& reader) {
        return TakeGenerateOption(reader, options, err);
      })) {
    return kExitRefused;
  }
  const auto model = BuildRequestedModel(request, err);
  if (!model) {
    return kExitRefused;
  }
  if (const std::string warning = app::ModelNameEncodingWarning(model->ModelName); !warning.empty()) {
    err << warning << '\n';
  }
  if (options.summary) {
    for (const std::string& line : app::SummaryLines(app::SummariseModel(*model))) {
      err << line << '\n';
    }
  }
  // "-" is standard output, as for most programs that write files.
  const bool toFile = options.haveOutput && options.outputFile != "-";
  if (options.nec) {
    return WriteNecDeck(*model, toFile ? &options.outputFile : nullptr, out, err);
  }
  return StreamModel(*model, options, toFile, out, err, context);
}

} // namespace zentrel::cli
