#include "analysis/NecJob.h"
#include "text/Translate.h"

#include <charconv>
#include <cmath>

namespace zentrel::analysis {

namespace {

std::string FrequencyCard(double f) {
  // Ten digits, as the deck writes its frequencies.
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, f, std::chars_format::general, 10);
  return "FR 0 1 0 0 " + std::string(buffer, end.ptr) + " 0\n";
}

// nec2c writes its output in blocks of 4 KiB, so the end of an answer waits in it for more. After each
// batch of requests come these: nec2c echoes every card it reads in a line of some 120 bytes, so forty
// cards push more than a block out, and with it everything before them. A PT card that stops the
// listing of currents costs nothing to compute (and the analysis does not read the currents).
constexpr int kPushCards = 40;

const std::string& PushCards() {
  static const std::string cards = [] {
    std::string text;
    for (int i = 0; i < kPushCards; ++i) {
      text += "PT -1 0 0 0\n";
    }
    return text;
  }();
  return cards;
}

bool SameFrequency(double a, double b) {
  return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

std::string Incomplete(const std::string& reason) {
  return reason.empty()
             ? text::Tr("Analysis", "nec2c не выдал результат целиком: расчёт не удался, цифр нет")
             : text::Arg(text::Tr("Analysis", "nec2c не выдал результат целиком: расчёт не удался, цифр нет. "
                                              "Последнее, что он вывел: %1"),
                         {reason});
}

} // namespace

TNecJob::TNecJob(const TAnalysisPlan& plan, std::size_t list) : plan_(plan), list_(plan.lists[list]) {}

bool TNecJob::Start(const std::string& engine, const std::filesystem::path& folder, std::string& error) {
  if (!session_.Start(engine, folder, error)) {
    return false;
  }
  // The listing of the currents is not read: nec2c need not print it.
  session_.Send(plan_.structure + "PT -1 0 0 0\n");
  if (list_.count <= 0) {
    session_.Send("EN\n");
    session_.EndInput();
    endSent_ = true;
    return true;
  }
  AskFrequency();
  return true;
}

void TNecJob::AskFrequency() {
  const double f = list_.At(index_);
  rules_ = plan_.pattern;
  rules_.cuts = plan_.pattern.cuts && SameFrequency(f, plan_.workingFrequency);
  survey_.emplace(rules_);
  even_ = EvenGrid(rules_);
  std::string cards = FrequencyCard(f);
  asked_.clear();
  for (const TPatternGrid& grid : EvenGridRequests(even_)) {
    cards += PatternCard(grid);
    asked_.push_back(grid.Size());
  }
  session_.Send(cards + PushCards());
  firstAsked_ = 0;
  tablesSent_ = asked_.size();
}

void TNecJob::Ask(const std::vector<TPatternGrid>& grids) {
  std::string cards;
  asked_.clear();
  for (const TPatternGrid& grid : grids) {
    cards += PatternCard(grid);
    asked_.push_back(grid.Size());
  }
  firstAsked_ = tablesSent_;
  tablesSent_ += grids.size();
  session_.Send(cards + PushCards());
}

int TNecJob::Answered() const {
  const auto& blocks = reader_.Blocks();
  const auto index = static_cast<std::size_t>(index_);
  if (blocks.size() > index + 1) {
    return -1; // a frequency not asked for
  }
  if (blocks.size() <= index) {
    return 0;
  }
  const auto& tables = blocks[index].tables;
  if (tables.size() > tablesSent_) {
    return -1;
  }
  for (std::size_t k = 0; k < asked_.size(); ++k) {
    if (firstAsked_ + k >= tables.size()) {
      return 0;
    }
    const std::size_t rows = tables[firstAsked_ + k].size();
    const bool last = firstAsked_ + k + 1 == tables.size();
    if (rows > asked_[k] || (rows < asked_[k] && !last)) {
      return -1;
    }
    if (rows < asked_[k]) {
      return 0;
    }
  }
  return 1;
}

std::size_t TNecJob::RowsAwaited() const {
  std::size_t awaited = 0;
  for (const std::size_t rows : asked_) {
    awaited += rows;
  }
  const auto& blocks = reader_.Blocks();
  const auto index = static_cast<std::size_t>(index_);
  if (endSent_ || blocks.size() <= index) {
    return endSent_ ? 0 : awaited;
  }
  const auto& tables = blocks[index].tables;
  for (std::size_t k = firstAsked_; k < tables.size() && k < firstAsked_ + asked_.size(); ++k) {
    awaited -= std::min(awaited, tables[k].size());
  }
  return awaited;
}

bool TNecJob::StepFrequency(std::string& error) {
  TNecBlock& block = reader_.Blocks()[static_cast<std::size_t>(index_)];
  if (pending_) {
    TFrequencyResult result = std::move(*pending_);
    pending_.reset();
    TakeElevationCut(result, block.tables[firstAsked_], plan_.elevations);
    block.tables.clear();
    FinishFrequency(std::move(result));
    return true;
  }
  std::vector<TPatternGrid> grids;
  if (firstAsked_ == 0) {
    if (block.result.sources.size() != plan_.sources.size()) {
      error = Incomplete(reader_.Reason());
      return false;
    }
    SettleEfficiency(block);
    // The grid's requests answered: from here on the grid is the block's first table.
    const auto answers = block.tables.begin() + static_cast<std::ptrdiff_t>(asked_.size());
    block.tables.front() = JoinEvenGrid(even_, {block.tables.begin(), answers});
    block.tables.erase(block.tables.begin() + 1, answers);
    tablesSent_ = 1;
    grids = survey_->Begin(block.tables[0]);
  } else {
    const auto first = block.tables.begin() + static_cast<std::ptrdiff_t>(firstAsked_);
    grids = survey_->Next({first, first + static_cast<std::ptrdiff_t>(asked_.size())});
  }
  if (!grids.empty()) {
    Ask(grids);
    return true;
  }
  TFrequencyResult result = std::move(block.result);
  result.pattern = std::move(block.tables[0]);
  DerivePatternFigures(result, survey_->Probes(), rules_);
  if (rules_.ground) {
    // The take-off angle comes from a fine cut through the azimuth of the maximum just found.
    pending_ = std::move(result);
    Ask({ElevationCutGrid(pending_->maxPhi)});
    return true;
  }
  block.tables.clear();
  FinishFrequency(std::move(result));
  return true;
}

void TNecJob::FinishFrequency(TFrequencyResult result) {
  results_.push_back(std::move(result));
  if (++index_ < list_.count) {
    AskFrequency();
  } else {
    session_.Send("EN\n");
    session_.EndInput();
    endSent_ = true;
  }
}

std::string TNecJob::EndedMessage() const {
  if (session_.Signal() != 0) {
    return text::Arg(text::Tr("Analysis", "nec2c прерван сигналом %1"), {std::to_string(session_.Signal())});
  }
  const std::string reason = reader_.Reason();
  if (session_.ExitStatus() != 0) {
    return reason.empty() ? text::Tr("Analysis", "Ошибка nec2c")
                          : text::Arg(text::Tr("Analysis", "Ошибка nec2c: %1"), {reason});
  }
  return Incomplete(reason);
}

bool TNecJob::Advance(std::string& error, const std::vector<pollfd>* fds) {
  session_.Service(output_, fds);
  reader_.Feed(output_);
  output_.clear();
  while (!endSent_) {
    const int answered = Answered();
    if (answered < 0) {
      error = Incomplete(reader_.Reason());
      return false;
    }
    if (answered == 0) {
      if (session_.Ended()) {
        reader_.Finish();
        error = EndedMessage();
        return false;
      }
      return true;
    }
    if (!StepFrequency(error)) {
      return false;
    }
  }
  if (session_.Ended()) {
    if (session_.ExitStatus() != 0 || session_.Signal() != 0) {
      reader_.Finish();
      error = EndedMessage();
      return false;
    }
    finished_ = true;
  }
  return true;
}

} // namespace zentrel::analysis
