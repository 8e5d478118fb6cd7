#include "workflow/SweepJoin.h"

#include "workflow/Manifest.h"
#include "workflow/SweepDescription.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

namespace zentrel::workflow {

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// "sweep-K-of-M.json" → K and M.
bool ShardOfName(const std::string& name, std::uint64_t& k, std::uint64_t& m) {
  if (!name.starts_with("sweep-") || !name.ends_with(".json")) {
    return false;
  }
  const std::string_view middle = std::string_view(name).substr(6, name.size() - 11);
  const auto of = middle.find("-of-");
  if (of == std::string_view::npos) {
    return false;
  }
  const auto kk = std::from_chars(middle.data(), middle.data() + of, k);
  const auto mm = std::from_chars(middle.data() + of + 4, middle.data() + middle.size(), m);
  return kk.ec == std::errc() && kk.ptr == middle.data() + of && mm.ec == std::errc() &&
         mm.ptr == middle.data() + middle.size() && k >= 1 && k <= m;
}

struct TFoundShard {
  std::uint64_t k = 0;
  std::uint64_t m = 0;
  bool readable = false;
  TShardDescription description;
  std::string text;
};

std::vector<TFoundShard> FindShards(const fs::path& folder) {
  std::vector<TFoundShard> found;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    TFoundShard shard;
    if (!ShardOfName(it->path().filename().string(), shard.k, shard.m)) {
      continue;
    }
    shard.text = ReadAll(it->path());
    shard.readable = ReadShardDescription(shard.text, shard.description) &&
                     shard.description.shardK == shard.k && shard.description.shardM == shard.m;
    found.push_back(std::move(shard));
  }
  return found;
}

// The sweep to join: the identity and M most shards agree on (the larger M, then the smaller
// identity, on a tie, so the choice never depends on the order of the folder).
std::pair<std::string, std::uint64_t> ChooseSweep(const std::vector<TFoundShard>& found) {
  std::map<std::pair<std::string, std::uint64_t>, int> votes;
  for (const TFoundShard& shard : found) {
    if (shard.readable) {
      ++votes[{shard.description.id, shard.m}];
    }
  }
  std::pair<std::string, std::uint64_t> best;
  int most = 0;
  for (const auto& [key, count] : votes) {
    if (count > most || (count == most && key.second > best.second)) {
      best = key;
      most = count;
    }
  }
  return best;
}

// Takes the rows of one shard's manifest; false when it lacks points or holds others than its own.
bool TakeRows(const std::string& text, const TShardDescription& shard, std::string& header,
              std::map<std::uint64_t, std::string>& rows, std::uint64_t& failed) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || (!header.empty() && line != header)) {
    return false;
  }
  header = line;
  const std::vector<std::string> columns = SplitCsvLine(header);
  const auto status = std::find(columns.begin(), columns.end(), "status") - columns.begin();
  std::uint64_t count = 0;
  for (; std::getline(in, line); ++count) {
    const std::vector<std::string> fields = SplitCsvLine(line);
    std::uint64_t n = 0;
    const auto [ptr, ec] = std::from_chars(fields[0].data(), fields[0].data() + fields[0].size(), n);
    if (ec != std::errc() || n < 1 || n > shard.points || rows.contains(n) ||
        fields.size() != columns.size()) {
      return false;
    }
    rows[n] = line;
    failed += fields[static_cast<std::size_t>(status)] != "ok" ? 1 : 0;
  }
  return count == shard.shardPoints;
}

} // namespace

std::vector<std::string> RemoveOtherSweeps(const fs::path& folder, const std::string& files,
                                           const std::string& id) {
  std::vector<std::string> removed;
  std::vector<fs::path> descriptions;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.ends_with(".json") && IsManifestName(name)) {
      descriptions.push_back(it->path());
    }
  }
  for (const fs::path& description : descriptions) {
    const std::string text = ReadAll(description);
    TShardDescription shard;
    if (!ReadShardDescription(text, shard) || shard.id == id || !DescribesFiles(text, files)) {
      continue;
    }
    fs::path manifest = description;
    manifest.replace_extension(".csv");
    for (const fs::path& path : {manifest, description}) {
      std::error_code ignored;
      if (fs::remove(path, ignored)) {
        removed.push_back(path.filename().string());
      }
    }
  }
  return removed;
}

TJoinedSweep JoinShards(const fs::path& folder) {
  TJoinedSweep joined;
  const std::vector<TFoundShard> found = FindShards(folder);
  const auto [id, m] = ChooseSweep(found);
  if (m == 0) {
    return joined;
  }
  joined.shards = m;
  std::string header;
  std::map<std::uint64_t, std::string> rows;
  std::uint64_t expected = 0;
  for (std::uint64_t k = 1; k <= m; ++k) {
    const auto shard = std::find_if(found.begin(), found.end(), [&](const TFoundShard& s) {
      return s.k == k && s.m == m && s.readable && s.description.id == id;
    });
    const fs::path csv = folder / ManifestName(true, k, m);
    if (shard == found.end()) {
      const bool other =
          std::any_of(found.begin(), found.end(), [&](const TFoundShard& s) { return s.k == k && s.m == m; });
      (other ? joined.foreign : joined.missing).push_back(k);
      continue;
    }
    if (!fs::exists(csv)) {
      joined.missing.push_back(k);
      continue;
    }
    expected = shard->description.points;
    if (!TakeRows(ReadAll(csv), shard->description, header, rows, joined.failed)) {
      joined.incomplete.push_back(k);
      continue;
    }
    if (joined.description.empty()) {
      joined.description = WholeSweepText(shard->text, shard->description);
    }
  }
  if (!joined.Complete()) {
    return joined;
  }
  if (rows.size() != expected) {
    joined.uncovered = true; // the shards agree, yet do not hold every point
    return joined;
  }
  joined.points = rows.size();
  joined.manifest = header + '\n';
  for (const auto& [n, row] : rows) {
    joined.manifest += row + '\n';
  }
  return joined;
}

} // namespace zentrel::workflow
