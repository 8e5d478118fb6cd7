#include "workflow/SweepGrid.h"

#include "text/NumberText.h"
#include "text/Translate.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <limits>
#include <numeric>
#include <queue>
#include <utility>

namespace zentrel::workflow {

bool ParseSweepAxis(std::string_view text, TSweepAxis& axis, std::string& error) {
  const std::string bad = text::Arg(text::Tr("Sweep", "Ожидается NAME=FROM:TO:POINTS: %1"), {text});
  const auto eq = text.find('=');
  if (eq == std::string_view::npos || eq == 0) {
    error = bad;
    return false;
  }
  const std::string_view range = text.substr(eq + 1);
  const auto c1 = range.find(':');
  const auto c2 = c1 == std::string_view::npos ? c1 : range.find(':', c1 + 1);
  if (c2 == std::string_view::npos || range.find(':', c2 + 1) != std::string_view::npos) {
    error = bad;
    return false;
  }
  TSweepAxis parsed;
  parsed.name = std::string(text.substr(0, eq));
  std::int64_t points = 0;
  if (!text::ParseDecimal(range.substr(0, c1), parsed.from) ||
      !text::ParseDecimal(range.substr(c1 + 1, c2 - c1 - 1), parsed.to) ||
      !text::ParseWhole(range.substr(c2 + 1), points)) {
    error = bad;
    return false;
  }
  if (points < 1 || points > static_cast<std::int64_t>(kMaxSweepPoints)) {
    error = text::Arg(text::Tr("Sweep", "Число точек должно быть от 1 до %1: %2"),
                      {std::to_string(kMaxSweepPoints), text});
    return false;
  }
  parsed.points = static_cast<int>(points);
  axis = std::move(parsed);
  return true;
}

double AxisValue(const TSweepAxis& axis, int k) {
  if (axis.points <= 1 || k <= 0) {
    return axis.from;
  }
  if (k >= axis.points - 1) {
    return axis.to;
  }
  const double t = static_cast<double>(k) / static_cast<double>(axis.points - 1);
  const double value = axis.from + (axis.to - axis.from) * t;
  // Fifteen significant digits drop the rounding noise of the step (0.3 / 3 is 0.09999999999999999),
  // so the grid holds the numbers a user would type.
  char buffer[32];
  const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  double rounded = value;
  if (ec == std::errc()) {
    std::from_chars(buffer, ptr, rounded);
  }
  return rounded;
}

std::uint64_t SweepPointCount(std::span<const TSweepAxis> axes) {
  std::uint64_t count = 1;
  for (const TSweepAxis& axis : axes) {
    const auto points = static_cast<std::uint64_t>(std::max(axis.points, 1));
    if (count > std::numeric_limits<std::uint64_t>::max() / points) {
      return std::numeric_limits<std::uint64_t>::max();
    }
    count *= points;
  }
  return count;
}

std::vector<double> SweepPointValues(std::span<const TSweepAxis> axes, std::uint64_t n) {
  std::vector<double> values(axes.size());
  std::uint64_t rest = n - 1;
  for (std::size_t i = axes.size(); i-- > 0;) {
    const auto points = static_cast<std::uint64_t>(std::max(axes[i].points, 1));
    values[i] = AxisValue(axes[i], static_cast<int>(rest % points));
    rest /= points;
  }
  return values;
}

bool ParseShard(std::string_view text, std::uint64_t& k, std::uint64_t& m, std::string& error) {
  const auto slash = text.find('/');
  std::int64_t kk = 0;
  std::int64_t mm = 0;
  if (slash == std::string_view::npos || !text::ParseWhole(text.substr(0, slash), kk) ||
      !text::ParseWhole(text.substr(slash + 1), mm) || kk < 1 || kk > mm) {
    error = text::Arg(text::Tr("Sweep", "Ожидается K/M, 1 ≤ K ≤ M: %1"), {text});
    return false;
  }
  k = static_cast<std::uint64_t>(kk);
  m = static_cast<std::uint64_t>(mm);
  return true;
}

std::vector<std::uint64_t> ShardPoints(std::uint64_t total, std::uint64_t k, std::uint64_t m) {
  std::vector<std::uint64_t> points;
  for (std::uint64_t n = k; n <= total; n += m) {
    points.push_back(n);
    if (total - n < m) {
      break; // the next step would pass total, or wrap past the largest number
    }
  }
  return points;
}

std::uint64_t LargestShard(std::uint64_t total, std::uint64_t m) {
  return m == 0 ? total : total / m + (total % m != 0 ? 1 : 0);
}

std::vector<std::uint64_t> BalancedShardPoints(std::span<const double> costs, std::uint64_t k,
                                               std::uint64_t m) {
  std::vector<std::size_t> order(costs.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return costs[a] > costs[b]; });
  // The least loaded shard on top; on a tie the lower number, so the split never depends on anything
  // but the costs.
  using TLoad = std::pair<double, std::uint64_t>;
  std::priority_queue<TLoad, std::vector<TLoad>, std::greater<>> loads;
  for (std::uint64_t shard = 1; shard <= m && shard <= costs.size(); ++shard) {
    loads.push({0.0, shard});
  }
  std::vector<std::uint64_t> points;
  for (const std::size_t index : order) {
    TLoad least = loads.top();
    loads.pop();
    if (least.second == k) {
      points.push_back(index + 1);
    }
    least.first += costs[index];
    loads.push(least);
  }
  std::sort(points.begin(), points.end());
  return points;
}

std::string ExpandPointPattern(std::string_view pattern, std::uint64_t n, std::uint64_t total) {
  std::string number = std::to_string(n);
  const std::size_t width = std::to_string(total).size();
  if (number.size() < width) {
    number.insert(0, width - number.size(), '0');
  }
  std::string text;
  for (std::size_t i = 0; i < pattern.size();) {
    if (pattern.compare(i, 3, "{n}") == 0) {
      text += number;
      i += 3;
    } else {
      text += pattern[i++];
    }
  }
  return text;
}

} // namespace zentrel::workflow
