#include "workflow/Figures.h"
#include "workflow/Convergence.h"
#include "workflow/Manifest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

namespace zentrel::workflow {
namespace {

// A result of two frequencies, the second the working one, with one source.
analysis::TAnalysisResult TwoFrequencies() {
  analysis::TAnalysisResult result;
  analysis::TFrequencyResult low;
  low.frequency = 14.0;
  low.sources.push_back({1, 11, "w1c", 60.5, -20.25, 1.5});
  analysis::TFrequencyResult working = low;
  working.frequency = 14.5;
  working.sources[0] = {1, 11, "w1c", 75.53, 23.79, 1.75};
  working.maxGain = 2.15;
  working.maxTheta = 90;
  working.maxPhi = 45;
  working.frontToBack = -0.0;
  working.frontToRear = 12.5;
  working.efficiency = 99.5;
  working.agt = 0.98;
  result.frequencies = {low, working};
  result.working = 1;
  return result;
}

TEST(Figures, EveryFigureHasOneNameColumnAndKey) {
  std::set<std::string_view> names, columns, keys;
  for (const TFigure& figure : Figures()) {
    EXPECT_TRUE(names.insert(figure.name).second) << figure.name;
    EXPECT_TRUE(columns.insert(figure.column).second) << figure.name;
    EXPECT_FALSE(figure.column.empty()) << figure.name;
    EXPECT_NE(figure.value, nullptr) << figure.name;
    if (!figure.jsonKey.empty()) {
      EXPECT_TRUE(keys.insert(figure.jsonKey).second) << figure.name;
    }
    // A figure with a line of its own is printed by analyse, so its JSON has it too.
    EXPECT_EQ(figure.line != nullptr, !figure.jsonKey.empty()) << figure.name;
    EXPECT_EQ(figure.direction != nullptr, !figure.jsonValueKey.empty()) << figure.name;
    EXPECT_EQ(figure.plotOrder > 0, figure.caption != nullptr) << figure.name;
    EXPECT_EQ(FindFigure(figure.name), &figure);
  }
  EXPECT_EQ(FindFigure("nothing"), nullptr);
}

TEST(Figures, ManifestColumnsOfAnAnalysedSweep) {
  const TSweepAxis axes[] = {{"RPhiEdit", 40, 80, 3}, {"RCountEdit", 1, 2, 2}};
  EXPECT_EQ(ManifestHeader(axes, false, false),
            "n,RPhiEdit,RCountEdit,file,wires,sources,loads,segments,status,reason");
  EXPECT_EQ(ManifestHeader(axes, true, false),
            "n,RPhiEdit,RCountEdit,file,wires,sources,loads,segments,r,x,swr,"
            "gain_dbi,front_to_back_db,front_to_rear_db,efficiency_percent,agt,takeoff_elevation_deg,"
            "takeoff_gain_dbi,takeoff_beamwidth_deg,status,reason");
  EXPECT_EQ(ManifestHeader(axes, true, true),
            "n,RPhiEdit,RCountEdit,file,wires,sources,loads,segments,r,x,swr,"
            "gain_dbi,front_to_back_db,front_to_rear_db,efficiency_percent,agt,min_swr,takeoff_elevation_deg,"
            "takeoff_gain_dbi,takeoff_beamwidth_deg,status,reason");
  const double elevations[] = {5, 12.5};
  EXPECT_EQ(ManifestHeader(axes, true, false, elevations, true),
            "n,RPhiEdit,RCountEdit,file,wires,sources,loads,segments,r,x,swr,"
            "gain_dbi,front_to_back_db,front_to_rear_db,efficiency_percent,agt,takeoff_elevation_deg,"
            "takeoff_gain_dbi,takeoff_beamwidth_deg,gain_dbi_at_5_deg,gain_dbi_at_12.5_deg,touchstone,status,"
            "reason");
}

TEST(Figures, FieldsOfAPoint) {
  const analysis::TAnalysisResult result = TwoFrequencies();
  // In free space the take-off fields are empty.
  EXPECT_EQ(FigureFields(&result, false), ",75.53,23.79,1.75,2.15,0,12.5,99.5,0.98,,,");
  EXPECT_EQ(FigureFields(&result, true), ",75.53,23.79,1.75,2.15,0,12.5,99.5,0.98,1.5,,,");
  // Not analysed: as many empty fields as columns.
  EXPECT_EQ(FigureFields(nullptr, true), ",,,,,,,,,,,,");
  EXPECT_EQ(FigureFields(nullptr, false, 2), ",,,,,,,,,,,,,");
  // Over a ground: the take-off angle, its gain and width, and the gains at the elevations asked (none
  // outside the cut).
  analysis::TAnalysisResult ground = result;
  ground.frequencies[1].takeoff = analysis::TTakeoff{27.75, 7.43, 10.0, 44.0, 34.0};
  ground.frequencies[1].atElevation = {6.5, std::nullopt};
  EXPECT_EQ(FigureFields(&ground, false, 2), ",75.53,23.79,1.75,2.15,0,12.5,99.5,0.98,27.75,7.43,34,6.5,");
  // Without a source there are no impedance figures; the lowest SWR of no source is a total mismatch.
  analysis::TAnalysisResult silent = result;
  for (auto& f : silent.frequencies) {
    f.sources.clear();
  }
  EXPECT_EQ(FigureFields(&silent, true), ",,,,2.15,0,12.5,99.5,0.98,inf,,,");
  // A power balance that could not be taken leaves its field empty.
  analysis::TAnalysisResult unbalanced = result;
  unbalanced.frequencies[1].agt.reset();
  EXPECT_EQ(FigureFields(&unbalanced, false), ",75.53,23.79,1.75,2.15,0,12.5,99.5,,,,");
  analysis::TAnalysisResult mismatch = result;
  mismatch.frequencies[1].sources[0].swr = std::numeric_limits<double>::infinity();
  EXPECT_EQ(FigureFields(&mismatch, false), ",75.53,23.79,inf,2.15,0,12.5,99.5,0.98,,,");
}

TEST(Figures, ThePlotOffersItsFiguresInItsOrder) {
  std::vector<std::string_view> offered;
  for (const TFigure* figure : PlotFigures()) {
    offered.push_back(figure->name);
  }
  EXPECT_EQ(offered,
            (std::vector<std::string_view>{"gain", "swr", "r", "x", "front_to_back", "front_to_rear"}));
  EXPECT_EQ(FindFigure("gain")->direction(TwoFrequencies()).phi, 45);
  EXPECT_EQ(FindFigure("swr")->plotCeiling, 20.0);
}

// A change that is no number is shown as such, not as an infinite one.
TEST(Convergence, AFigureThatIsNoNumberIsNotInfinite) {
  analysis::TConvergence c;
  c.r = 50;
  c.denseR = 51;
  c.impedanceChange = std::nan("");
  c.gain = 2;
  c.denseGain = HUGE_VAL;
  c.gainChange = -HUGE_VAL;
  const std::vector<std::string> lines = ConvergenceLines(c);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[1], "Z: 50.00 + j0.00 → 51.00 + j0.00 Ом (изменение nan %)");
  EXPECT_EQ(lines[2], "Усиление: 2.00 → ∞ дБи (изменение -∞ дБ)");
}

TEST(Manifest, NumbersAndFields) {
  EXPECT_EQ(ManifestNumber(1234567.0), "1.23457e+06");
  EXPECT_EQ(ManifestNumber(-0.0), "0");
  EXPECT_EQ(ManifestNumber(std::nan("")), "nan");
  EXPECT_EQ(ManifestNumber(HUGE_VAL), "inf");
  EXPECT_EQ(ManifestNumber(-HUGE_VAL), "-inf");
  EXPECT_EQ(ManifestName(false, 1, 1), "sweep.csv");
  EXPECT_EQ(ManifestName(true, 2, 4), "sweep-2-of-4.csv");
  app::TModelSummary summary;
  summary.wires = 12;
  summary.sources = 1;
  summary.loads = 0;
  summary.segments = 140;
  const std::string values[] = {"45", "2"};
  EXPECT_EQ(ManifestRow(7, values, "r, 7.maa", &summary), "7,45,2,\"r, 7.maa\",12,1,0,140");
}

} // namespace
} // namespace zentrel::workflow
