#include "app/Sweep.h"

#include "app/Generate.h"
#include "app/MainFormModel.h"
#include "app/ModelFile.h"
#include "forms/Pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zentrel::app {
namespace {

TEST(Sweep, AxisTextIsReadWithEitherSeparator) {
  struct Row {
    const char* text;
    bool ok;
    double from, to;
    int points;
  };
  const Row rows[] = {
      {"RPhiEdit=30:60:4", true, 30, 60, 4},
      {"RPhiEdit=30,5:60.5:2", true, 30.5, 60.5, 2},
      {"X=-1:1e2:1", true, -1, 100, 1},
      {"X=1:2", false, 0, 0, 0},
      {"=1:2:3", false, 0, 0, 0},
      {"X=1:2:0", false, 0, 0, 0},
      {"X=1:2:10001", false, 0, 0, 0},
      {"X=a:2:3", false, 0, 0, 0},
      {"X=1:2:3:4", false, 0, 0, 0},
      {"X=1:nan:3", false, 0, 0, 0},
  };
  for (const Row& row : rows) {
    TSweepAxis axis;
    std::string error;
    EXPECT_EQ(ParseSweepAxis(row.text, axis, error), row.ok) << row.text;
    if (row.ok) {
      EXPECT_DOUBLE_EQ(axis.from, row.from) << row.text;
      EXPECT_DOUBLE_EQ(axis.to, row.to) << row.text;
      EXPECT_EQ(axis.points, row.points) << row.text;
    } else {
      EXPECT_FALSE(error.empty()) << row.text;
    }
  }
}

TEST(Sweep, PointsRunWithTheLastAxisFastestAndExactEnds) {
  const std::vector<TSweepAxis> axes = {{"A", 1, 2, 2}, {"B", 0, 0.3, 4}};
  ASSERT_EQ(SweepPointCount(axes), 8U);
  std::vector<std::vector<double>> seen;
  for (std::uint64_t n = 1; n <= 8; ++n) {
    seen.push_back(SweepPointValues(axes, n));
  }
  EXPECT_EQ(seen[0], (std::vector<double>{1, 0}));
  EXPECT_EQ(seen[1], (std::vector<double>{1, 0.1}));
  EXPECT_EQ(seen[3], (std::vector<double>{1, 0.3})); // the end is exact, not 0 + 3 * 0.1
  EXPECT_EQ(seen[4], (std::vector<double>{2, 0}));
  EXPECT_EQ(seen[7], (std::vector<double>{2, 0.3}));
}

TEST(Sweep, CountSaturatesInsteadOfWrapping) {
  const std::vector<TSweepAxis> axes(8, TSweepAxis{"A", 0, 1, 10000});
  EXPECT_EQ(SweepPointCount(axes), UINT64_MAX);
}

TEST(Sweep, ShardsTogetherCoverEveryPointOnce) {
  for (std::uint64_t m : {1U, 2U, 3U, 7U, 12U}) {
    std::vector<std::uint64_t> all;
    for (std::uint64_t k = 1; k <= m; ++k) {
      const auto part = ShardPoints(10, k, m);
      all.insert(all.end(), part.begin(), part.end());
    }
    std::sort(all.begin(), all.end());
    std::vector<std::uint64_t> expected(10);
    for (std::uint64_t n = 0; n < 10; ++n) {
      expected[n] = n + 1;
    }
    EXPECT_EQ(all, expected) << m;
  }
  EXPECT_EQ(ShardPoints(10, 2, 4), (std::vector<std::uint64_t>{2, 6, 10}));
}

TEST(Sweep, ShardTextIsChecked) {
  std::uint64_t k = 0, m = 0;
  std::string error;
  EXPECT_TRUE(ParseShard("2/3", k, m, error));
  EXPECT_EQ(k, 2U);
  EXPECT_EQ(m, 3U);
  for (const char* bad : {"0/3", "4/3", "1", "a/b", "1/0", "-1/2", "1/2/3"}) {
    EXPECT_FALSE(ParseShard(bad, k, m, error)) << bad;
  }
}

TEST(Sweep, PatternNumbersArePaddedToTheLargest) {
  EXPECT_EQ(ExpandPointPattern("out/r-{n}.maa", 7, 120), "out/r-007.maa");
  EXPECT_EQ(ExpandPointPattern("r-{n}-{n}.nec", 12, 12), "r-12-12.nec");
  EXPECT_EQ(ExpandPointPattern("one.maa", 1, 1), "one.maa");
}

TEST(Sweep, NumbersAndFieldsOfTheManifest) {
  EXPECT_EQ(ShortestNumber(0.1), "0.1");
  EXPECT_EQ(ShortestNumber(-0.0), "0");
  EXPECT_EQ(ShortestNumber(45), "45");
  EXPECT_EQ(CsvField("r-1.maa"), "r-1.maa");
  EXPECT_EQ(CsvField("a,b"), "\"a,b\"");
  EXPECT_EQ(CsvField("say \"x\""), "\"say \"\"x\"\"\"");
}

// The window's values with one page active at its designed values.
design::TAssignments WindowSettings(std::string_view page) {
  TMainFormModel form;
  form.StartUp(nullptr);
  const auto pages = forms::AntennaPages();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (pages[i].name == page) {
      form.SetActivePage(static_cast<int>(i) + 1);
    }
  }
  return form.Design().Assignments();
}

// The model the window builds when the user has set the field to value.
std::string ModelWithFieldSet(std::string_view page, std::string_view name, double value) {
  TMainFormModel form;
  form.StartUp(nullptr);
  const auto pages = forms::AntennaPages();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (pages[i].name == page) {
      form.SetActivePage(static_cast<int>(i) + 1);
    }
  }
  if (auto* f = form.FloatField(name)) {
    f->SetValue(value);
  } else {
    form.IntField(name)->SetValue(static_cast<int>(value));
  }
  form.AutoCaptionUpdate();
  std::string error;
  const auto model = GenerateModel(form.ActivePageName(), form.Design().Values(), error);
  return model ? ModelFileBytes(*model) : error;
}

TEST(SweepPoint, ModelIsTheModelBuiltWithTheValueSet) {
  struct Row {
    const char* page;
    const char* name;
    double value;
    double applied; // after correction into the limits
  };
  const Row rows[] = {
      {"Rhombic", "RPhiEdit", 60.0, 60.0},
      {"Rhombic", "RPhiEdit", 120.0, 85.0}, // above the limit: corrected as a stored value is
      {"Rhombic", "RCountEdit", 3.0, 3.0},
      {"SpaceRhombic", "FrequencyEdit", 21.0, 21.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.page) + " " + row.name + "=" + std::to_string(row.value));
    const design::TAssignments settings = WindowSettings(row.page);
    std::string error;
    double applied = 0;
    const auto model = BuildPointModel(settings, row.name, row.value, '.', error, &applied);
    ASSERT_TRUE(model) << error;
    EXPECT_EQ(applied, row.applied);
    EXPECT_EQ(ModelFileBytes(*model), ModelWithFieldSet(row.page, row.name, row.applied));
    // The settings themselves are left as they were.
    std::string plainError;
    const auto plain = BuildModel(settings, '.', plainError);
    ASSERT_TRUE(plain) << plainError;
    EXPECT_NE(ModelFileBytes(*plain), ModelFileBytes(*model));
  }
}

TEST(SweepPoint, RefusesAFieldThatIsNotANumberField) {
  const design::TAssignments settings = WindowSettings("Rhombic");
  for (const char* name : {"InLambdaBox", "CaptionEdit", "NoSuchEdit"}) {
    std::string error;
    EXPECT_FALSE(BuildPointModel(settings, name, 1.0, '.', error)) << name;
    EXPECT_NE(error.find(name), std::string::npos) << error;
  }
}

} // namespace
} // namespace zentrel::app
