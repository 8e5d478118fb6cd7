#include "workflow/SweepDescription.h"
#include "workflow/Manifest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zentrel::workflow {
namespace {

TSweepDescription Example() {
  TSweepDescription d;
  d.program = "zentrel-cli 1.2";
  d.page = "Rhombic";
  d.set = {"RadiusEdit=1.5", "Name=say \"hi\"\\now"};
  d.axes = {{"RPhiEdit", 40, 80, 3}, {"RCountEdit", 1, 2, 2}};
  d.files = "r-{n}.maa";
  d.analyse = true;
  d.band = "2400:2500:3";
  d.points = 6;
  d.shardK = 2;
  d.shardM = 4;
  d.shardPoints = 2;
  return d;
}

TEST(SweepDescription, ReadsBackWhatItWrites) {
  const TSweepDescription d = Example();
  const std::string text = DescriptionText(d);
  EXPECT_NE(text.find("  \"set\": [\"RadiusEdit=1.5\", \"Name=say \\\"hi\\\"\\\\now\"],\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("  \"vary\": [\"RPhiEdit=40:80:3\", \"RCountEdit=1:2:2\"],\n"), std::string::npos);
  TShardDescription read;
  ASSERT_TRUE(ReadShardDescription(text, read)) << text;
  EXPECT_EQ(read.id, SweepIdentity(d));
  EXPECT_EQ(read.points, 6U);
  EXPECT_EQ(read.shardK, 2U);
  EXPECT_EQ(read.shardM, 4U);
  EXPECT_EQ(read.shardPoints, 2U);
  // The joined sweep is described as shard 1 of 1 with every point, its identity the same.
  TSweepDescription whole = d;
  whole.shardK = whole.shardM = 1;
  whole.shardPoints = 6;
  EXPECT_EQ(WholeSweepText(text, read), DescriptionText(whole));
}

// The identity tells sweeps apart by everything but the shard; an edited description is refused.
TEST(SweepDescription, IdentityIsTheSweepWithoutTheShard) {
  const TSweepDescription d = Example();
  TSweepDescription other = d;
  other.shardK = 3;
  other.shardPoints = 1;
  EXPECT_EQ(SweepIdentity(other), SweepIdentity(d));
  const std::vector<void (*)(TSweepDescription&)> changes = {
      [](TSweepDescription& c) { c.set.pop_back(); },
      [](TSweepDescription& c) { c.axes[1].points = 3; },
      [](TSweepDescription& c) { c.program = "zentrel-cli 1.3"; },
      [](TSweepDescription& c) { c.band.clear(); },
      [](TSweepDescription& c) { c.settingsHash = "0123"; },
      [](TSweepDescription& c) { c.ground = "average"; },
      [](TSweepDescription& c) { c.height = "20"; },
      [](TSweepDescription& c) { c.elevation = "5,10"; },
      [](TSweepDescription& c) { c.touchstone = true; },
      [](TSweepDescription& c) { c.z0 = "75"; },
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    TSweepDescription changed = d;
    changes[i](changed);
    EXPECT_NE(SweepIdentity(changed), SweepIdentity(d)) << i;
  }
  std::string text = DescriptionText(d);
  text.replace(text.find("Rhombic"), 7, "Elliptic");
  TShardDescription read;
  EXPECT_FALSE(ReadShardDescription(text, read));
  EXPECT_FALSE(ReadShardDescription("{}", read));
  EXPECT_FALSE(ReadShardDescription("", read));
}

TEST(SweepDescription, NamesKeptForManifests) {
  for (const char* name :
       {"sweep.csv", "sweep.json", "SWEEP.CSV", "sweep-1-of-4.csv", "sweep-12-of-3.json"}) {
    EXPECT_TRUE(IsManifestName(name)) << name;
  }
  for (const char* name : {"sweep-1.csv", "sweep-1-of-.csv", "sweep-a-of-4.csv", "sweep.maa", "sweeps.csv",
                           "r-sweep.csv", "sweep-1-of-4.csv.maa", "sweep--of-4.json"}) {
    EXPECT_FALSE(IsManifestName(name)) << name;
  }
}

TEST(SweepDescription, StatusFieldsAndLinesOfTheManifest) {
  EXPECT_EQ(StatusFields(true, ""), ",ok,");
  EXPECT_EQ(StatusFields(false, "Cannot save: a, b\nnec2c failed\n"),
            ",failed,\"Cannot save: a, b; nec2c failed\"");
  EXPECT_EQ(SplitCsvLine("1,\"a, \"\"b\"\"\",,ok,\r"),
            (std::vector<std::string>{"1", "a, \"b\"", "", "ok", ""}));
}

} // namespace
} // namespace zentrel::workflow
