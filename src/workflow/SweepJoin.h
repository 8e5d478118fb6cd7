#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Joins the manifests of a sharded sweep: finds the shards of one sweep in a folder by their
// descriptions, checks that every shard is there, complete and of that sweep, and gives the one
// manifest (and description) of the whole sweep.
namespace zentrel::workflow {

struct TJoinedSweep {
  std::uint64_t shards = 0;              // M of the sweep joined
  std::vector<std::uint64_t> missing;    // shards with no description or no manifest
  std::vector<std::uint64_t> foreign;    // shards whose files belong to another sweep, or are damaged
  std::vector<std::uint64_t> incomplete; // shards whose manifest lacks points (an interrupted run)
  std::string manifest;                  // the joined table, rows by point number
  std::string description;               // the description of the whole sweep
  std::uint64_t points = 0;
  std::uint64_t failed = 0; // rows whose status is not ok
  bool uncovered = false;   // complete shards that together lack points

  bool Complete() const { return shards > 0 && missing.empty() && foreign.empty() && incomplete.empty(); }
};

// Reads the shards' files in folder. shards stays 0 when folder holds no shard description.
TJoinedSweep JoinShards(const std::filesystem::path& folder);

// Removes the manifests and descriptions in folder of every other sweep (another identity) that names
// its files by the same pattern: the run about to start replaces those files, and a manifest must
// never describe a file that is no longer there as it says. Returns the names removed.
std::vector<std::string> RemoveOtherSweeps(const std::filesystem::path& folder, const std::string& files,
                                           const std::string& id);

} // namespace zentrel::workflow
