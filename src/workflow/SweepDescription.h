#pragma once

#include "workflow/SweepGrid.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What a sweep was asked to compute, written beside every manifest as a small JSON file (one key per
// line): enough to compute any of its points again, and an identity by which a join tells the shards
// of one sweep from those of another. The manifest itself stays a plain table for spreadsheets.
namespace zentrel::workflow {

struct TSweepDescription {
  std::string program;          // "zentrel-cli" and its version
  std::string page;             // as named on the command line
  std::vector<std::string> set; // every -s NAME=VALUE, in order
  std::string settingsFile;     // --settings FILE, empty without one
  std::string settingsHash;     // of the settings file's bytes
  std::string locale;           // --locale, empty without one
  std::vector<TSweepAxis> axes; // every --vary, in order
  std::string files;            // the file name pattern, with {n}
  bool analyse = false;
  std::string band;   // --band as FROM:TO:POINTS, empty without one
  std::string ground; // --ground, --height and --elevation as given, empty without them
  std::string height;
  std::string elevation;
  bool touchstone = false;  // --touchstone: a Touchstone file beside every point's model
  std::string z0;           // --z0 as given, empty without one
  std::uint64_t points = 0; // of the whole sweep
  std::uint64_t shardK = 1;
  std::uint64_t shardM = 1;
  std::uint64_t shardPoints = 0; // of this shard
};

// The identity of a sweep: a hash of its description without the shard, 16 hexadecimal digits.
std::string SweepIdentity(const TSweepDescription& description);

// The JSON text of the description, its identity among the keys.
std::string DescriptionText(const TSweepDescription& description);

// What a join needs of a description file.
struct TShardDescription {
  std::string id;
  std::uint64_t points = 0;
  std::uint64_t shardK = 0;
  std::uint64_t shardM = 0;
  std::uint64_t shardPoints = 0;
};

// Reads a text DescriptionText wrote; false for any other text.
bool ReadShardDescription(std::string_view text, TShardDescription& shard);

// The text of a description with its shard replaced by the whole sweep (shard 1 of 1, every point):
// the description of the joined manifest.
std::string WholeSweepText(std::string_view text, const TShardDescription& shard);

// Whether a description text is of a sweep whose files are named by the pattern files.
bool DescribesFiles(std::string_view text, std::string_view files);

// A 64-bit FNV-1a hash as 16 hexadecimal digits.
std::string HashText(std::string_view bytes);

} // namespace zentrel::workflow
