#include "analysis/NecResult.h"
#include "analysis/PatternFigures.h"
#include "text/Translate.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <complex>
#include <limits>

namespace zentrel::analysis {

namespace {

// The lines kept for a failure's reason, and the length kept of each.
constexpr std::size_t kKeptLines = 8;
constexpr std::size_t kKeptLength = 200;

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

// The blank-separated fields of a line that are numbers, up to the first that is not.
std::vector<double> LeadingNumbers(std::string_view line, std::size_t wanted) {
  std::vector<double> numbers;
  std::size_t i = 0;
  while (numbers.size() < wanted) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
      ++i;
    }
    if (i >= line.size()) {
      break;
    }
    std::size_t end = i;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') {
      ++end;
    }
    const char* first = line.data() + i;
    const char* last = line.data() + end;
    if (*first == '+') {
      ++first;
    }
    double v = 0;
    const auto result = std::from_chars(first, last, v);
    if (result.ec != std::errc() || result.ptr != last) {
      break;
    }
    numbers.push_back(v);
    i = end;
  }
  return numbers;
}

// The number after the first '=' or ':' of the line.
std::optional<double> ValueAfter(std::string_view line, char mark) {
  const auto at = line.find(mark);
  if (at == std::string_view::npos) {
    return std::nullopt;
  }
  const auto numbers = LeadingNumbers(line.substr(at + 1), 1);
  if (numbers.empty()) {
    return std::nullopt;
  }
  return numbers[0];
}

bool Contains(std::string_view line, std::string_view what) {
  return line.find(what) != std::string_view::npos;
}

// A row of a pattern table: eleven numbers (θ, φ, three gains, axial ratio, tilt, |Eθ| and its phase,
// |Eφ| and its phase) and the polarisation sense between tilt and |Eθ|, blank where there is no field.
bool ParsePatternRow(std::string_view line, TPatternPoint& point) {
  double n[11];
  std::size_t count = 0;
  int words = 0;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
      ++i;
    }
    std::size_t end = i;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') {
      ++end;
    }
    if (end == i) {
      break;
    }
    double v = 0;
    const auto result = std::from_chars(line.data() + i, line.data() + end, v);
    if (result.ec == std::errc() && result.ptr == line.data() + end && std::isfinite(v)) {
      if (count == 11) {
        return false;
      }
      n[count++] = v;
    } else if (count != 7 || ++words > 1) {
      return false;
    }
    i = end;
  }
  if (count != 11) {
    return false;
  }
  point = {n[0], n[1], n[4], n[7] * n[7] + n[9] * n[9]};
  return true;
}

// A line of numbers (a row of a table) says nothing about a failure.
bool IsNumberRow(std::string_view line) {
  const auto first = line.find_first_not_of(" \t\r");
  return first != std::string_view::npos && (std::isdigit(static_cast<unsigned char>(line[first])) ||
                                             line[first] == '-' || line[first] == '+' || line[first] == '.');
}

// The line trimmed, with anything but printable ASCII (nec2c prints nothing else) as '?'.
std::string Printable(std::string_view line) {
  const auto first = line.find_first_not_of(" \t\r");
  const auto last = line.find_last_not_of(" \t\r");
  std::string out;
  if (first == std::string_view::npos) {
    return out;
  }
  line = line.substr(first, last - first + 1);
  for (const char c : line.substr(0, kKeptLength)) {
    const auto u = static_cast<unsigned char>(c);
    out += u >= 0x20 && u < 0x7F ? c : '?';
  }
  return out;
}

std::string JoinLast(const std::vector<std::string>& kept, int count) {
  std::string reason;
  const std::size_t n = static_cast<std::size_t>(std::max(count, 0));
  const std::size_t from = kept.size() > n ? kept.size() - n : 0;
  for (std::size_t i = from; i < kept.size(); ++i) {
    if (!reason.empty()) {
      reason += ' ';
    }
    reason += kept[i];
  }
  return reason;
}

std::string Figure(double v) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 6);
  return {buffer, end.ptr};
}

} // namespace

void TNecOutputReader::Feed(std::string_view text) {
  while (!text.empty()) {
    const auto end = text.find('\n');
    if (end == std::string_view::npos) {
      partial_.append(text);
      return;
    }
    if (partial_.empty()) {
      Line(text.substr(0, end));
    } else {
      partial_.append(text.substr(0, end));
      const std::string line = std::move(partial_);
      partial_.clear();
      Line(line);
    }
    text.remove_prefix(end + 1);
  }
}

void TNecOutputReader::Finish() {
  if (!partial_.empty()) {
    const std::string line = std::move(partial_);
    partial_.clear();
    Line(line);
  }
}

std::string TNecOutputReader::Reason(int lines) const {
  return JoinLast(kept_, lines);
}

void TNecOutputReader::Keep(std::string_view line) {
  if (IsBlank(line) || IsNumberRow(line)) {
    return;
  }
  if (kept_.size() == kKeptLines) {
    kept_.erase(kept_.begin());
  }
  kept_.push_back(Printable(line));
}

void TNecOutputReader::Line(std::string_view line) {
  Keep(line);
  TNecBlock* block = blocks_.empty() ? nullptr : &blocks_.back();
  switch (state_) {
  case State::SourceHeader:
    state_ = --headerLines_ > 0 ? State::SourceHeader : State::Sources;
    return;
  case State::Sources:
    if (const auto n = LeadingNumbers(line, 11); n.size() >= 8) {
      block->result.sources.push_back({static_cast<int>(n[0]), static_cast<int>(n[1]), {}, n[6], n[7], 0.0});
      return;
    }
    state_ = State::Free;
    break;
  case State::PatternHeader:
  case State::Pattern:
    if (TPatternPoint point; ParsePatternRow(line, point)) {
      block->tables.back().push_back(point);
      state_ = State::Pattern;
      return;
    }
    if (state_ == State::PatternHeader) {
      return;
    }
    state_ = State::Free;
    break;
  case State::Free:
    break;
  }

  if (Contains(line, "FREQUENCY :") || Contains(line, "FREQUENCY=")) {
    if (const auto f = ValueAfter(line, Contains(line, "FREQUENCY :") ? ':' : '=')) {
      blocks_.emplace_back();
      blocks_.back().result.frequency = *f;
    }
  } else if (block == nullptr) {
    return;
  } else if (Contains(line, "ANTENNA INPUT PARAMETERS")) {
    state_ = State::SourceHeader;
    headerLines_ = 2;
  } else if (Contains(line, "INPUT POWER")) {
    block->result.inputPower = ValueAfter(line, '=').value_or(0.0);
  } else if (Contains(line, "RADIATED POWER")) {
    block->result.radiatedPower = ValueAfter(line, '=').value_or(0.0);
  } else if (Contains(line, "EFFICIENCY") && Contains(line, "=")) {
    if (const auto e = ValueAfter(line, '=')) {
      block->result.efficiency = *e;
      block->efficiencyPrinted = true;
    }
  } else if (Contains(line, "RADIATION PATTERNS")) {
    block->tables.emplace_back();
    state_ = State::PatternHeader;
  }
}

void SettleEfficiency(TNecBlock& block) {
  TFrequencyResult& r = block.result;
  if (!block.efficiencyPrinted && r.inputPower > 0) {
    r.efficiency = 100.0 * r.radiatedPower / r.inputPower;
  }
}

bool ParseNecOutput(std::string_view text, std::vector<TFrequencyResult>& results, std::string& error) {
  results.clear();
  TNecOutputReader reader;
  reader.Feed(text);
  reader.Finish();
  for (TNecBlock& block : reader.Blocks()) {
    if (block.result.sources.empty()) {
      continue;
    }
    SettleEfficiency(block);
    std::vector<TPatternPoint> probes;
    if (!block.tables.empty()) {
      block.result.pattern = std::move(block.tables.front());
      for (std::size_t i = 1; i < block.tables.size(); ++i) {
        probes.insert(probes.end(), block.tables[i].begin(), block.tables[i].end());
      }
    }
    TPatternRules rules;
    // A stored grid that ends at the horizon was computed over a ground.
    rules.ground =
        !block.result.pattern.empty() && std::all_of(block.result.pattern.begin(), block.result.pattern.end(),
                                                     [](const TPatternPoint& p) { return p.theta <= 90.0; });
    DerivePatternFigures(block.result, probes, rules);
    results.push_back(std::move(block.result));
  }
  if (results.empty()) {
    error = text::Tr("Analysis", "В выводе nec2c нет результатов расчёта");
    return false;
  }
  return true;
}

std::string NecErrorReason(std::string_view text, int lines) {
  TNecOutputReader reader;
  reader.Feed(text);
  reader.Finish();
  return reader.Reason(lines);
}

double StandingWaveRatio(double r, double x, double r0, double x0) {
  const std::complex<double> z(r, x);
  const std::complex<double> z0(r0, x0);
  const std::complex<double> denominator = z + z0;
  if (std::abs(denominator) == 0.0) {
    return std::numeric_limits<double>::infinity();
  }
  const double gamma = std::abs((z - std::conj(z0)) / denominator);
  if (!(gamma < 1.0)) {
    return std::numeric_limits<double>::infinity();
  }
  return (1.0 + gamma) / (1.0 - gamma);
}

std::optional<std::string> ImpossibleResult(const TFrequencyResult& result) {
  const std::string frequency = Figure(result.frequency);
  for (const TSourceResult& s : result.sources) {
    if (s.r < 0) {
      return text::Arg(text::Tr("Analysis", "Невозможный результат на частоте %1 МГц: отрицательное входное "
                                            "сопротивление R = %2 Ом (источник %3). Модель нарушает правила "
                                            "NEC-2, её цифры не показываются"),
                       {frequency, Figure(s.r), s.position.empty() ? std::to_string(s.tag) : s.position});
    }
  }
  // nec2c prints the efficiency with two decimals: 100.00 for a lossless model.
  if (result.efficiency < 0 || result.efficiency > 100.005 || !std::isfinite(result.efficiency)) {
    return text::Arg(text::Tr("Analysis",
                              "Невозможный результат на частоте %1 МГц: КПД %2 % (он лежит между "
                              "0 и 100 %). Модель нарушает правила NEC-2, её цифры не показываются"),
                     {frequency, Figure(result.efficiency)});
  }
  if (!result.pattern.empty() && result.maxGain <= kGainFloor) {
    return text::Arg(text::Tr("Analysis",
                              "Невозможный результат на частоте %1 МГц: ни в одном направлении нет "
                              "излучения (усиление −999.99 дБи). Модель нарушает правила NEC-2, её "
                              "цифры не показываются"),
                     {frequency});
  }
  return std::nullopt;
}

} // namespace zentrel::analysis
