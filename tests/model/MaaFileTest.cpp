#include "model/MaaFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zentrel {
namespace {

std::vector<std::string> Lines(const TMAAFile& model) {
  std::vector<std::string> lines{"stale line"};
  EXPECT_TRUE(model.SaveToStrings(lines));
  return lines;
}

TEST(MaaFile, EmptyModelWritesThirteenLines) {
  TMAAFile model;
  model.ModelName = "Test";
  const std::vector<std::string> expected = {
      "Test",
      "*",
      "14.5",
      "***Wires***",
      "0",
      "*** Source ***",
      "0,\t1",
      "*** Load ***",
      "0,\t1",
      "*** Segmentation ***",
      "800,\t80,\t2.0,\t1",
      "*** G/H/M/R/AzEl/X ***",
      "0,\t20.0,\t0,\t50.0,\t120.0,\t0.0,\t0.0",
  };
  EXPECT_EQ(Lines(model), expected);
}

TEST(MaaFile, EmptyNameGivesEmptyFirstLine) {
  TMAAFile model;
  const auto lines = Lines(model);
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "*");
}

TEST(MaaFile, DipoleExample) {
  TMAAFile model;
  model.ModelName = "Dipole";
  const int wire = model.AddWire(-1, 0, -5.1, 10, 0, 5.1, 10, 0.0008);
  EXPECT_EQ(wire, 0);
  EXPECT_EQ(model.AddSource(wire, plCentre, 0.3, 45, 0), 0);
  EXPECT_EQ(model.AddImpedanceLoad(wire, plBegin, 50, 0, 0), 0);
  const std::vector<std::string> expected = {
      "Dipole",
      "*",
      "14.5",
      "***Wires***",
      "1",
      "0.0,\t-5.1,\t10.0,\t0.0,\t5.1,\t10.0,\t0.0008,\t-1",
      "*** Source ***",
      "1,\t1",
      "w1c,\t0.0,\t1.0",
      "*** Load ***",
      "1,\t1",
      "w1b,\t1,\t50.0,\t0.0",
      "*** Segmentation ***",
      "800,\t80,\t2.0,\t1",
      "*** G/H/M/R/AzEl/X ***",
      "0,\t20.0,\t0,\t50.0,\t120.0,\t0.0,\t0.0",
  };
  EXPECT_EQ(Lines(model), expected);

  std::string buffer;
  model.AppendText(buffer, "\r\n");
  std::string joined;
  for (const auto& line : expected) {
    joined += line + "\r\n";
  }
  EXPECT_EQ(buffer, joined);
}

TEST(MaaFile, LCTankLine) {
  TMAAFile model;
  const int wire = model.AddWire(-1, 0, -5.1, 10, 0, 5.1, 10, 0.0008);
  model.AddLCTankLoad(wire, plBegin, 10, 0, 0, 0);
  EXPECT_EQ(model.Loads()[0]->GetText(), "w1b,\t0,\t10.0,\t0.0,\t0.0");
  EXPECT_EQ(model.Loads()[0]->LoadType(), 0);
}

TEST(MaaFile, PositionText) {
  TMAAFile model;
  for (int i = 0; i < 12; ++i) {
    model.AddWire(-1, 0, 0, 0, 1, 0, 0, 0.001);
  }
  struct Row {
    int wire;
    std::uint8_t place;
    int offset;
    const char* position;
  } rows[] = {
      {0, plCentre, 0, "w1c"}, {0, plCentre, 2, "w1c2"}, {11, plBegin, 0, "w12b"},
      {2, plEnd, 0, "w3e"},    {2, plEnd, -1, "w3e-1"},
  };
  for (const Row& row : rows) {
    const int index = model.AddImpedanceLoad(row.wire, row.place, 1, 2, row.offset);
    EXPECT_EQ(model.Loads()[static_cast<std::size_t>(index)]->GetText(),
              std::string(row.position) + ",\t1,\t1.0,\t2.0");
  }
}

TEST(MaaFile, ElementsOnInvalidWireAreRefused) {
  TMAAFile model;
  model.AddWire(-1, 0, 0, 0, 1, 0, 0, 0.001);
  for (int bad : {-1, 1, 100}) {
    EXPECT_EQ(model.AddSource(bad, plCentre, 1, 0, 0), -1);
    EXPECT_EQ(model.AddImpedanceLoad(bad, plCentre, 1, 0, 0), -1);
    EXPECT_EQ(model.AddLCTankLoad(bad, plCentre, 1, 0, 0, 0), -1);
  }
  EXPECT_TRUE(model.Sources().empty());
  EXPECT_TRUE(model.Loads().empty());
  EXPECT_EQ(model.AddSource(0, plCentre, 1, 0, 0), 0);
}

TEST(MaaFile, EqualizationWhileOn) {
  TMAAFile model;
  model.AddWire(-1, 0, 0, 0, 1, 0, 0, 0.001);
  model.AddSource(0, plCentre, 5, 30, 0);
  model.AddSource(0, plBegin, 7, 60, 0);
  model.AddSource(0, plEnd, 9, 90, 0);
  for (const TSource& s : model.Sources()) {
    EXPECT_DOUBLE_EQ(s.Amplitude(), 1.0 / 3.0);
    EXPECT_EQ(s.Phase(), 0.0);
  }
}

TEST(MaaFile, EqualizationSwitch) {
  TMAAFile model;
  model.AddWire(-1, 0, 0, 0, 1, 0, 0, 0.001);
  model.SetEqualizeSources(false);
  model.AddSource(0, plCentre, 5, 30, 0);
  model.AddSource(0, plCentre, 7, 60, 0);
  EXPECT_EQ(model.Sources()[0].Amplitude(), 5);
  EXPECT_EQ(model.Sources()[1].Phase(), 60);
  std::vector<std::string> lines;
  model.SaveToStrings(lines);
  EXPECT_EQ(lines[7], "2,\t0");
  EXPECT_EQ(lines[8], "w1c,\t30.0,\t5.0");

  model.SetEqualizeSources(true);
  for (const TSource& s : model.Sources()) {
    EXPECT_EQ(s.Amplitude(), 0.5);
    EXPECT_EQ(s.Phase(), 0.0);
  }
  model.SetEqualizeSources(true);
  EXPECT_EQ(model.Sources()[0].Amplitude(), 0.5);
  model.SetEqualizeSources(false);
  EXPECT_EQ(model.Sources()[0].Amplitude(), 0.5);
  EXPECT_FALSE(model.EqualizeSources());
}

TEST(MaaFile, SegmentsAndWireIndexRules) {
  struct Row {
    int given;
    int stored;
  } rows[] = {{-4, 0}, {-3, -3}, {-2, -2}, {-1, -1}, {0, 0}, {7, 7}, {-100, 0}};
  for (const Row& row : rows) {
    EXPECT_EQ(TWire(0, row.given, 0, 0, 0, 0, 0, 0, 0).Segments(), row.stored) << row.given;
  }
  EXPECT_EQ(TSource(-5, plCentre, 1, 0, 0).WireIndex(), 0);
}

TEST(MaaFile, EnvironmentSetters) {
  TModelParam env;
  env.SetR(0);
  EXPECT_EQ(env.R(), 50.0);
  env.SetR(-3);
  EXPECT_EQ(env.R(), 50.0);
  env.SetR(75);
  env.SetR(std::nan(""));
  EXPECT_EQ(env.R(), 75.0);
  env.SetH(0);
  EXPECT_EQ(env.H(), 0.0);
  env.SetH(-1);
  EXPECT_EQ(env.H(), 0.0);
  env.SetAz(360);
  EXPECT_EQ(env.Az(), 120.0);
  env.SetAz(0);
  EXPECT_EQ(env.Az(), 0.0);
  env.SetEl(180);
  EXPECT_EQ(env.El(), 0.0);
  env.SetEl(179.9);
  EXPECT_EQ(env.El(), 179.9);

  TModelParam copy;
  env.G = 1;
  env.X = 3;
  env.AssignTo(copy);
  EXPECT_EQ(copy.G, 1);
  EXPECT_EQ(copy.R(), 75.0);
  EXPECT_EQ(copy.H(), 0.0);
  EXPECT_EQ(copy.Az(), 0.0);
  EXPECT_EQ(copy.El(), 179.9);
  EXPECT_EQ(copy.X, 3.0);
}

TEST(MaaFile, LinesRenderedPieceByPieceMatchTheWholeText) {
  TMAAFile model;
  model.ModelName = "Pieces";
  for (int i = 0; i < 3; ++i) {
    model.AddWire(-1, i, -5.1, 10, i, 5.1, 10, 0.0008);
  }
  model.AddSource(1, plCentre, 1, 0, 0);
  model.AddImpedanceLoad(0, plBegin, 50, 0, 0);
  model.AddLCTankLoad(2, plEnd, 10, 0, 0, 1);
  model.Comment() = {"first note", "second note"};
  std::vector<std::string> lines;
  model.SaveToStrings(lines);
  ASSERT_EQ(model.TextLineCount(), lines.size());
  ASSERT_EQ(lines[lines.size() - 3], "### Comment ###");
  std::string whole;
  model.AppendText(whole, "\n");

  // Every cut into two or three pieces, through each section boundary.
  const std::size_t count = lines.size();
  for (std::size_t a = 0; a <= count; ++a) {
    for (std::size_t b = a; b <= count; ++b) {
      std::string pieces;
      model.AppendTextLines(pieces, 0, a, "\n");
      model.AppendTextLines(pieces, a, b, "\n");
      model.AppendTextLines(pieces, b, count, "\n");
      ASSERT_EQ(pieces, whole) << a << " " << b;
    }
    std::string one;
    if (a < count) {
      model.AppendTextLines(one, a, a + 1, "\r\n");
      EXPECT_EQ(one, lines[a] + "\r\n");
    }
  }
  // A range past the end, or an empty one, adds nothing.
  std::string none;
  model.AppendTextLines(none, count, count + 5);
  model.AppendTextLines(none, 4, 2);
  EXPECT_EQ(none, "");
}

TEST(MaaFile, RepeatedValuesInTheTablesAreWrittenAsAlone) {
  // Runs of equal and nearly equal values, as grids have: neighbours on both sides of a rounding
  // step, both zeros, a value too long to keep, and values that come back after others.
  const double a = 0.12345650001, b = 0.12345649999, c = -0.0, d = 0.0, big = 1e30, e = -12.5;
  const double columns[][7] = {
      {a, a, a, a, a, a, a},       {b, b, b, b, b, b, b}, {a, b, a, b, a, b, a},
      {c, d, c, d, c, d, c},       {d, c, d, c, d, c, d}, {big, e, big, e, big, e, big},
      {e, big, e, big, e, big, e}, {a, a, a, a, a, a, a}, {e, e, e, e, e, e, e},
      {a, b, c, d, e, big, a},     {1, 2, 3, 4, 5, 6, 7},
  };
  TMAAFile model;
  for (const auto& v : columns) {
    model.AddWire(-1, v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
  }
  for (const auto& v : columns) {
    model.AddWire(0, v[6], v[5], v[4], v[3], v[2], v[1], v[0]);
  }
  // Sources keep their own phases and amplitudes.
  model.SetEqualizeSources(false);
  for (const auto& v : columns) {
    model.AddSource(0, plCentre, v[0], v[1], 0);
  }
  const std::size_t wires = model.Wires().size();
  const std::size_t sources = model.Sources().size();
  std::vector<std::string> lines;
  model.SaveToStrings(lines);
  std::string text;
  model.AppendText(text, "\n");
  std::string expected;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string line = lines[i];
    if (i >= 5 && i < 5 + wires) {
      line = model.Wires()[i - 5].GetText();
    } else if (i >= 7 + wires && i < 7 + wires + sources) {
      line = model.Sources()[i - 7 - wires].GetText();
    }
    EXPECT_EQ(lines[i], line) << i;
    expected += line + "\n";
  }
  EXPECT_EQ(text, expected);
  EXPECT_EQ(lines[5], "0.123457,\t0.123457,\t0.123457,\t0.123457,\t0.123457,\t0.123457,\t0.123457,\t-1");
  EXPECT_EQ(lines[7], "0.123457,\t0.123456,\t0.123457,\t0.123456,\t0.123457,\t0.123456,\t0.123457,\t-1");
  EXPECT_EQ(lines[8], "0.0,\t0.0,\t0.0,\t0.0,\t0.0,\t0.0,\t0.0,\t-1");
  EXPECT_EQ(lines[10].substr(0, 35), "1000000000000000020000000000000.0,\t");
  EXPECT_EQ(lines[7 + wires + 2], "w1c,\t0.123456,\t0.123457");
}

TEST(MaaFile, TinyNegativeCoordinateHasNoSign) {
  TMAAFile model;
  model.AddWire(-1, -1e-17, 0, 0, 1, 0, 0, 0.0008);
  EXPECT_EQ(model.Wires()[0].GetText(), "0.0,\t0.0,\t0.0,\t1.0,\t0.0,\t0.0,\t0.0008,\t-1");
}

} // namespace
} // namespace zentrel
