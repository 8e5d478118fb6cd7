#include "GeneratorTestUtil.h"
#include "antennas/elliptic/Elliptic.h"
#include "design/Catalog.h"
#include "generators/Generators.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <ostream>

namespace zentrel {
namespace {

using testing::ValuesWith;

struct LengthCase {
  std::string_view inLambda;
  bool forced;     // the value is in wavelengths whatever the header says
  double expected; // metres of ERadiusAEdit = 2.5 at 149.9 MHz (wavelength 2 m)
};

void PrintTo(const LengthCase& c, std::ostream* os) {
  *os << "InLambdaBox " << c.inLambda << (c.forced ? " forced" : "");
}

class ReadLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(ReadLengthTest, ScalesByTheWavelengthOnlyWhenInWavelengths) {
  const LengthCase& c = GetParam();
  const design::TValues all =
      ValuesWith({{"FrequencyEdit", "149.9"}, {"InLambdaBox", c.inLambda}, {"ERadiusAEdit", "2.5"}});
  const design::TPageValues<antennas::elliptic::Page> values(
      all, design::TCatalog::Get().Block(*design::TCatalog::Get().FindPage("Elliptic")));
  const HeaderValues header = ReadHeader(values);
  ASSERT_DOUBLE_EQ(header.wavelength, 2.0);
  EXPECT_DOUBLE_EQ(ReadLength(values, header, antennas::elliptic::ERadiusAEdit, header.inLambda || c.forced),
                   c.expected);
  if (!c.forced) {
    EXPECT_DOUBLE_EQ(ReadLength(values, header, antennas::elliptic::ERadiusAEdit), c.expected);
    EXPECT_DOUBLE_EQ(Metres(2.5, header), c.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Lengths, ReadLengthTest,
                         ::testing::Values(LengthCase{"1", false, 5.0}, LengthCase{"0", false, 2.5},
                                           LengthCase{"0", true, 5.0}, LengthCase{"1", true, 5.0}),
                         zentrel_test::RowName{});

} // namespace
} // namespace zentrel
