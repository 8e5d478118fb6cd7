#include "app/PreviewContent.h"

#include "../generators/GeneratorTestUtil.h"
#include "app/Generate.h"
#include "app/ModelSummary.h"
#include "generators/Generators.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zentrel {
namespace {

// The counts grouped as a Russian locale groups them, by a no-break space.
constexpr std::string_view Grouped = "\u00a0";

using app::ComputePreview;
using app::kPreviewWireLimit;

TEST(ComputePreview, DesignedModelGivesItsSceneAndSummary) {
  for (const forms::AntennaType* type : forms::AntennaTypes()) {
    const std::string_view page = type->page.name;
    const design::TValues values;
    const app::TPreviewContent result = ComputePreview(page, values, ',', Grouped);
    std::string error;
    const auto model = app::GenerateModel(page, values, error);
    ASSERT_NE(model, nullptr) << page;
    ASSERT_NE(result.scene, nullptr) << page;
    EXPECT_EQ(result.scene->wires.size(), model->Wires().size()) << page;
    EXPECT_EQ(result.scene->markers.size(), model->Sources().size() + model->Loads().size()) << page;
    EXPECT_EQ(result.summary, app::SummaryLines(app::SummariseModel(*model), ',', Grouped)) << page;
    EXPECT_TRUE(result.error.empty()) << page;
  }
}

TEST(ComputePreview, EditionLinesAreMarkedWhenTheirLimitsAreExceeded) {
  // A travelling-wave antenna of 100 dipoles: too big for the basic edition, not for PRO.
  const design::TValues values = testing::ValuesWith({{"TWACountEdit", "100"}});
  std::string error;
  const auto model = app::GenerateModel("TWA", values, error);
  ASSERT_NE(model, nullptr) << error;
  const app::TModelSummary summary = app::SummariseModel(*model);
  ASSERT_FALSE(app::ExceededLimits(summary, app::BasicLimits()).empty());
  ASSERT_TRUE(app::ExceededLimits(summary, app::ProLimits()).empty());
  const app::TPreviewContent result = ComputePreview("TWA", values, '.', Grouped);
  ASSERT_EQ(result.exceeded.size(), result.summary.size());
  int marked = 0;
  for (std::size_t i = 0; i < result.summary.size(); ++i) {
    const bool basic = result.summary[i].find(app::BasicLimits().edition) != std::string::npos;
    EXPECT_EQ(result.exceeded[i], basic) << result.summary[i];
    marked += result.exceeded[i] ? 1 : 0;
  }
  EXPECT_EQ(marked, 1);
}

TEST(ComputePreview, NothingIsDrawnWhenTheModelCannotBeShown) {
  // No generator: the model-text page.
  const app::TPreviewContent text = ComputePreview("MAAFile", design::TValues(), '.', Grouped);
  EXPECT_EQ(text.scene, nullptr);
  EXPECT_FALSE(text.note.empty());
  EXPECT_TRUE(text.summary.empty());

  // A frequency of 0 leaves the wavelength undefined: the generator's error instead of a summary.
  const design::TValues noFrequency = testing::ValuesWith({{"FrequencyEdit", "0"}});
  std::string error;
  ASSERT_EQ(app::GenerateModel("Elliptic", noFrequency, error), nullptr);
  const app::TPreviewContent failed = ComputePreview("Elliptic", noFrequency, '.', Grouped);
  EXPECT_EQ(failed.scene, nullptr);
  EXPECT_EQ(failed.error, error);
  EXPECT_TRUE(failed.summary.empty());

  // A curtain of 150 stages with a fine grid behind it, about 1.5 million wires, is counted, not
  // built.
  const design::TValues huge = testing::ValuesWith({{"CGDStageCountEdit", "150"},
                                                    {"CGDStageDistanceEdit", "10"},
                                                    {"CGDScreenGroup", "1"},
                                                    {"CGDScreenStepEdit", "0.001"},
                                                    {"CGDScreenOutEdit", "1"}});
  const std::uint64_t count = testing::WireCount("CGD", huge);
  ASSERT_GT(count, kPreviewWireLimit);
  ASSERT_LE(count, kMaxModelWires);
  const app::TPreviewContent big = ComputePreview("CGD", huge, '.', Grouped);
  EXPECT_EQ(big.scene, nullptr);
  const std::string shown = app::CountText(count, Grouped);
  ASSERT_EQ(shown.size(), std::to_string(count).size() + 2 * 2); // 1 234 567: two groups of two bytes
  EXPECT_EQ(big.note, "Модель из " + shown + " проводов слишком велика для рисунка");
  EXPECT_EQ(big.summary, std::vector<std::string>{"Проводов: " + shown});
  EXPECT_EQ(big.exceeded, std::vector<bool>{true});
}

} // namespace
} // namespace zentrel
