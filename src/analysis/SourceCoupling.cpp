#include "analysis/SourceCoupling.h"

#include "analysis/CardText.h"
#include "text/Translate.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace zentrel::analysis {

namespace {

// One row of nec2c's ANTENNA INPUT PARAMETERS: voltage and current of a source.
struct TInputRow {
  TComplex voltage;
  TComplex current;
};

struct TInputBlock {
  double frequency = 0.0;
  std::vector<TInputRow> rows;
};

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
      ++i;
    }
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
      ++i;
    }
    if (i > start) {
      fields.push_back(line.substr(start, i - start));
    }
  }
  return fields;
}

std::optional<double> Number(std::string_view field) {
  double v = 0.0;
  const auto result = std::from_chars(field.data(), field.data() + field.size(), v);
  if (result.ec != std::errc() || result.ptr != field.data() + field.size()) {
    return std::nullopt;
  }
  return v;
}

// A source row: TAG SEG V(re im) I(re im) Z(re im) Y(re im) POWER.
std::optional<TInputRow> InputRow(std::string_view line) {
  const auto f = Fields(line);
  if (f.size() != 11) {
    return std::nullopt;
  }
  double v[4];
  for (std::size_t k = 0; k < 4; ++k) {
    const auto n = Number(f[2 + k]);
    if (!n) {
      return std::nullopt;
    }
    v[k] = *n;
  }
  return TInputRow{{v[0], v[1]}, {v[2], v[3]}};
}

// Every ANTENNA INPUT PARAMETERS listing with the frequency last announced before it (nec2c announces
// the frequency once per matrix, not per excitation).
std::vector<TInputBlock> InputBlocks(std::string_view text) {
  std::vector<TInputBlock> blocks;
  double frequency = std::nan("");
  int skip = -1; // header lines left before the rows of a listing; −1 outside one
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    end = end == std::string_view::npos ? text.size() : end;
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (const auto colon = line.find("FREQUENCY :"); colon != std::string_view::npos) {
      const auto f = Fields(line.substr(colon + 11));
      frequency = !f.empty() ? Number(f[0]).value_or(std::nan("")) : std::nan("");
    } else if (line.find("ANTENNA INPUT PARAMETERS") != std::string_view::npos) {
      blocks.push_back({frequency, {}});
      skip = 2;
    } else if (skip > 0) {
      --skip;
    } else if (skip == 0) {
      if (const auto row = InputRow(line)) {
        blocks.back().rows.push_back(*row);
      } else {
        skip = -1;
      }
    }
  }
  return blocks;
}

// The row of the driven source of a listing: the one at a real voltage, the others at kPassiveSourceVolts.
int DrivenRow(const TInputBlock& block) {
  int driven = -1;
  for (std::size_t r = 0; r < block.rows.size(); ++r) {
    if (std::abs(block.rows[r].voltage) > 1e3 * kPassiveSourceVolts) {
      if (driven >= 0) {
        return -1;
      }
      driven = static_cast<int>(r);
    }
  }
  return driven;
}

// Y from the N listings of one frequency: listing j drives source j; row order is nec2c's own, so
// each source's row is the one where it is driven.
bool Admittance(std::span<const TInputBlock> blocks, TPortMatrix& y) {
  const int n = static_cast<int>(blocks.size());
  std::vector<int> rowOf(blocks.size());
  std::vector<char> taken(blocks.size(), 0);
  for (int j = 0; j < n; ++j) {
    const int row = DrivenRow(blocks[static_cast<std::size_t>(j)]);
    if (row < 0 || taken[static_cast<std::size_t>(row)]) {
      return false;
    }
    taken[static_cast<std::size_t>(row)] = 1;
    rowOf[static_cast<std::size_t>(j)] = row;
  }
  y = TPortMatrix(n);
  for (int j = 0; j < n; ++j) {
    const TInputBlock& block = blocks[static_cast<std::size_t>(j)];
    const TComplex volts = block.rows[static_cast<std::size_t>(rowOf[static_cast<std::size_t>(j)])].voltage;
    for (int i = 0; i < n; ++i) {
      y(i, j) = block.rows[static_cast<std::size_t>(rowOf[static_cast<std::size_t>(i)])].current / volts;
    }
  }
  return true;
}

void AppendEx(std::string& out, const TSourceSegment& s, double volts) {
  out += "EX 0 ";
  out += std::to_string(s.tag);
  out += ' ';
  out += std::to_string(s.segment);
  out += " 0 ";
  card::AppendGeneral(out, volts);
  out += " 0\n";
}

} // namespace

std::string CouplingCards(std::span<const TSourceSegment> sources, std::span<const double> frequencies) {
  std::string out;
  for (const double f : frequencies) {
    out += "FR 0 1 0 0 ";
    card::AppendGeneral(out, f);
    out += " 0\n";
    for (std::size_t driven = 0; driven < sources.size(); ++driven) {
      for (std::size_t k = 0; k < sources.size(); ++k) {
        AppendEx(out, sources[k], k == driven ? 1.0 : kPassiveSourceVolts);
      }
      out += "XQ\n";
    }
  }
  return out;
}

bool ReadCouplingMatrices(std::string_view output, int sources, std::vector<TNetworkPoint>& points,
                          std::string& error) {
  const std::vector<TInputBlock> blocks = InputBlocks(output);
  const auto n = static_cast<std::size_t>(sources > 0 ? sources : 0);
  bool whole = n > 0 && !blocks.empty() && blocks.size() % n == 0;
  for (const TInputBlock& block : blocks) {
    whole = whole && block.rows.size() == n && std::isfinite(block.frequency);
  }
  if (!whole) {
    error = text::Arg(text::Tr("Analysis", "В выводе nec2c нет полного списка токов источников (источников: "
                                           "%1, списков: %2): взаимные сопротивления прочесть нельзя"),
                      {std::to_string(n), std::to_string(blocks.size())});
    return false;
  }
  std::vector<TNetworkPoint> read;
  for (std::size_t first = 0; first < blocks.size(); first += n) {
    const std::span<const TInputBlock> group(blocks.data() + first, n);
    for (const TInputBlock& block : group) {
      if (block.frequency != group.front().frequency) {
        error =
            text::Arg(text::Tr("Analysis", "В выводе nec2c нет полного списка токов источников (источников: "
                                           "%1, списков: %2): взаимные сопротивления прочесть нельзя"),
                      {std::to_string(n), std::to_string(blocks.size())});
        return false;
      }
    }
    TPortMatrix y;
    TNetworkPoint point{group.front().frequency, {}};
    if (!Admittance(group, y) || !Invert(y, point.z)) {
      error = text::Arg(text::Tr("Analysis", "Матрица проводимостей источников на частоте %1 МГц вырождена "
                                             "или не читается: взаимные сопротивления найти нельзя"),
                        {card::General(point.frequency)});
      return false;
    }
    read.push_back(std::move(point));
  }
  points = std::move(read);
  return true;
}

} // namespace zentrel::analysis
