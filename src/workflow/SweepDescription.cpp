#include "workflow/SweepDescription.h"

#include "workflow/Manifest.h"

#include <charconv>
#include <cstdio>

namespace zentrel::workflow {

namespace {

std::string JsonString(std::string_view text) {
  std::string quoted = "\"";
  for (const char ch : text) {
    if (ch == '"' || ch == '\\') {
      quoted += '\\';
      quoted += ch;
    } else if (static_cast<unsigned char>(ch) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(ch));
      quoted += escape;
    } else {
      quoted += ch;
    }
  }
  return quoted + '"';
}

std::string JsonList(const std::vector<std::string>& items) {
  std::string list = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    list += (i == 0 ? "" : ", ") + JsonString(items[i]);
  }
  return list + "]";
}

std::string AxisText(const TSweepAxis& axis) {
  return axis.name + '=' + ShortestNumber(axis.from) + ':' + ShortestNumber(axis.to) + ':' +
         std::to_string(axis.points);
}

// The lines that are the same in every shard of the sweep.
std::string SweepLines(const TSweepDescription& d) {
  std::vector<std::string> axes;
  for (const TSweepAxis& axis : d.axes) {
    axes.push_back(AxisText(axis));
  }
  return "  \"program\": " + JsonString(d.program) + ",\n" + "  \"page\": " + JsonString(d.page) + ",\n" +
         "  \"set\": " + JsonList(d.set) + ",\n" + "  \"settings_file\": " + JsonString(d.settingsFile) +
         ",\n" + "  \"settings_hash\": " + JsonString(d.settingsHash) + ",\n" +
         "  \"locale\": " + JsonString(d.locale) + ",\n" + "  \"vary\": " + JsonList(axes) + ",\n" +
         "  \"files\": " + JsonString(d.files) + ",\n" + "  \"analyse\": " + (d.analyse ? "true" : "false") +
         ",\n" + "  \"band\": " + JsonString(d.band) + ",\n" + "  \"ground\": " + JsonString(d.ground) +
         ",\n" + "  \"height\": " + JsonString(d.height) + ",\n" +
         "  \"elevation\": " + JsonString(d.elevation) + ",\n" +
         "  \"touchstone\": " + (d.touchstone ? "true" : "false") + ",\n" + "  \"z0\": " + JsonString(d.z0) +
         ",\n" + "  \"points\": " + std::to_string(d.points) + ",\n";
}

std::string ShardLines(std::uint64_t k, std::uint64_t m, std::uint64_t points) {
  return "  \"shard\": [" + std::to_string(k) + ", " + std::to_string(m) + "],\n" +
         "  \"shard_points\": " + std::to_string(points) + "\n";
}

// The value text of a top-level key of a description, as DescriptionText writes it: the rest of its
// line without the comma.
bool ValueOf(std::string_view text, std::string_view key, std::string_view& value) {
  const std::string start = "\n  \"" + std::string(key) + "\": ";
  const auto at = text.find(start);
  if (at == std::string_view::npos) {
    return false;
  }
  value = text.substr(at + start.size());
  value = value.substr(0, value.find('\n'));
  if (value.ends_with(',')) {
    value.remove_suffix(1);
  }
  return true;
}

bool ReadNumber(std::string_view text, std::uint64_t& number) {
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  return ec == std::errc() && ptr == text.data() + text.size();
}

} // namespace

std::string HashText(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char ch : bytes) {
    hash ^= static_cast<unsigned char>(ch);
    hash *= 1099511628211ull;
  }
  char text[24];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

bool DescribesFiles(std::string_view text, std::string_view files) {
  return text.find("\n  \"files\": " + JsonString(files) + ",\n") != std::string_view::npos;
}

std::string SweepIdentity(const TSweepDescription& description) {
  return HashText(SweepLines(description));
}

std::string DescriptionText(const TSweepDescription& d) {
  return "{\n" + SweepLines(d) + "  \"id\": " + JsonString(SweepIdentity(d)) + ",\n" +
         ShardLines(d.shardK, d.shardM, d.shardPoints) + "}\n";
}

bool ReadShardDescription(std::string_view text, TShardDescription& shard) {
  std::string_view id, points, pair, shardPoints;
  if (!text.starts_with("{\n") || !ValueOf(text, "id", id) || !ValueOf(text, "points", points) ||
      !ValueOf(text, "shard", pair) || !ValueOf(text, "shard_points", shardPoints) || id.size() != 18 ||
      !pair.starts_with('[') || !pair.ends_with(']')) {
    return false;
  }
  const auto comma = pair.find(", ");
  TShardDescription read;
  read.id = std::string(id.substr(1, 16));
  if (comma == std::string_view::npos || !ReadNumber(pair.substr(1, comma - 1), read.shardK) ||
      !ReadNumber(pair.substr(comma + 2, pair.size() - comma - 3), read.shardM) ||
      !ReadNumber(points, read.points) || !ReadNumber(shardPoints, read.shardPoints) || read.shardK < 1 ||
      read.shardK > read.shardM) {
    return false;
  }
  // The lines before the identity are what it hashes: a damaged or edited description is refused.
  const auto idLine = text.find("\n  \"id\": ");
  if (HashText(text.substr(2, idLine - 1)) != read.id) {
    return false;
  }
  shard = read;
  return true;
}

std::string WholeSweepText(std::string_view text, const TShardDescription& shard) {
  const auto at = text.find("\n  \"shard\": ");
  return std::string(text.substr(0, at + 1)) + ShardLines(1, 1, shard.points) + "}\n";
}

} // namespace zentrel::workflow
