#include "workflow/Band.h"

#include <gtest/gtest.h>

#include <string>

namespace zentrel::workflow {
namespace {

TEST(Band, TextOfTheBandOption) {
  struct Row {
    const char* text;
    bool ok;
    double from, to;
    int points;
    const char* message; // a part of the refusal
  };
  const Row rows[] = {
      {"13.5:14.9:21", true, 13.5, 14.9, 21, ""},
      {"13,5:14,9:21", true, 13.5, 14.9, 21, ""},
      {"+7:7:1", true, 7, 7, 1, ""},
      {"2400:1e6:2", true, 2400, 1e6, 2, ""},
      // Beyond the frequencies either program takes (the window's band fields end there too).
      {"2400:1e300:2", false, 0, 0, 0, "1000000"},
      {"2400:1000000.5:2", false, 0, 0, 0, "1000000"},
      {"5:1:3", false, 0, 0, 0, "не кончаться ниже начала"},
      {"0:1:3", false, 0, 0, 0, "выше нуля"},
      {"+-5:1:3", false, 0, 0, 0, "ОТ:ДО:ТОЧЕК"},
      {"1:2", false, 0, 0, 0, "ОТ:ДО:ТОЧЕК"},
      {"", false, 0, 0, 0, "ОТ:ДО:ТОЧЕК"},
      {"1:inf:3", false, 0, 0, 0, "ОТ:ДО:ТОЧЕК"},
      {"-1:2:3", false, 0, 0, 0, "выше нуля"},
      {"1:2:abc", false, 0, 0, 0, "ОТ:ДО:ТОЧЕК"},
      {"1:2:1.5", false, 0, 0, 0, "целым от 1 до 1000"},
      {"1:2:21.0", false, 0, 0, 0, "целым от 1 до 1000"},
      {"1:2:0", false, 0, 0, 0, "целым от 1 до 1000"},
      {"1:2:1001", false, 0, 0, 0, "целым от 1 до 1000"},
      {"7:7:3", false, 0, 0, 0, "ширину"},
  };
  for (const Row& row : rows) {
    analysis::TBand band;
    std::string error;
    EXPECT_EQ(workflow::ParseBand(row.text, band, error), row.ok) << row.text << ": " << error;
    if (row.ok) {
      EXPECT_EQ(band.from, row.from) << row.text;
      EXPECT_EQ(band.to, row.to) << row.text;
      EXPECT_EQ(band.points, row.points) << row.text;
    } else {
      EXPECT_NE(error.find(row.message), std::string::npos) << row.text << ": " << error;
      EXPECT_NE(error.find(row.text), std::string::npos) << error;
    }
  }
}

} // namespace
} // namespace zentrel::workflow
