#include "app/Generate.h"
#include "app/MainFormModel.h"
#include "app/ModelFile.h"
#include "forms/Pages.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace zentrel::app {
namespace {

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

// The plot's points come from one family of designs: each is the model BuildPointModel gives.
TEST(SweepPoint, FamilyPointIsThePointModel) {
  struct Row {
    const char* page;
    const char* name;
    double value;
    double applied;
  };
  const Row rows[] = {
      {"Rhombic", "RPhiEdit", 60.0, 60.0},
      {"Rhombic", "RPhiEdit", 120.0, 85.0},          // corrected into the limits
      {"Rhombic", "RCountEdit", 3.4, 3.0},           // an integer field takes the nearest integer
      {"SpaceRhombic", "FrequencyEdit", 21.0, 21.0}, // a field of the header
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.page) + " " + row.name + "=" + std::to_string(row.value));
    const design::TAssignments settings = WindowSettings(row.page);
    std::string error;
    const auto family = PointFamily(settings, row.name, ',', error);
    ASSERT_TRUE(family) << error;
    double applied = 0;
    const auto model = BuildPointModel(*family, row.value, error, &applied);
    ASSERT_TRUE(model) << error;
    EXPECT_EQ(applied, row.applied);
    const auto single = BuildPointModel(settings, row.name, row.value, ',', error);
    ASSERT_TRUE(single) << error;
    EXPECT_EQ(ModelFileBytes(*model), ModelFileBytes(*single));
  }
}

TEST(SweepPoint, FamilyRefusesAFieldThatIsNotANumberFieldAndAValueThatIsNoNumber) {
  const design::TAssignments settings = WindowSettings("Rhombic");
  for (const char* name : {"InLambdaBox", "CaptionEdit", "NoSuchEdit"}) {
    std::string error;
    EXPECT_FALSE(PointFamily(settings, name, '.', error)) << name;
    EXPECT_NE(error.find(name), std::string::npos) << error;
  }
  std::string error;
  const auto family = PointFamily(settings, "RPhiEdit", '.', error);
  ASSERT_TRUE(family) << error;
  EXPECT_FALSE(BuildPointModel(*family, std::numeric_limits<double>::quiet_NaN(), error));
  EXPECT_NE(error.find("RPhiEdit"), std::string::npos) << error;
}

} // namespace
} // namespace zentrel::app
