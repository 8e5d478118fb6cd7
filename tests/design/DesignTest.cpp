#include "design/Design.h"
#include "antennas/helix/Helix.h"
#include "app/Generate.h"
#include "app/ModelFile.h"
#include "design/Catalog.h"
#include "design/Family.h"
#include "design/NumberFields.h"
#include "forms/MainLists.h"
#include "forms/Pages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <future>
#include <string>
#include <vector>

namespace zentrel::design {
namespace {

TControlId IdOf(std::string_view name) {
  const auto id = TCatalog::Get().Find(name);
  EXPECT_TRUE(id.has_value()) << name;
  return id.value_or(0);
}

// ---- The registry and the numbering ----

TEST(Catalog, EveryPageIsABlockOfItsTableInTabOrder) {
  const TCatalog& catalog = TCatalog::Get();
  ASSERT_EQ(catalog.PageCount(), forms::AntennaTypes().size());
  std::size_t next = forms::HeaderControls().size();
  for (std::size_t page = 1; page <= catalog.PageCount(); ++page) {
    const forms::PageDesign& design = catalog.Type(page).page;
    EXPECT_EQ(catalog.Block(page), next) << design.name;
    EXPECT_EQ(catalog.FindPage(design.name), page);
    for (std::size_t row = 0; row < design.controls.size(); ++row) {
      const auto id = static_cast<TControlId>(catalog.Block(page) + row);
      EXPECT_EQ(catalog.Find(design.controls[row].name), id);
      EXPECT_EQ(catalog.PageOf(id), page);
    }
    next += design.controls.size();
  }
  EXPECT_EQ(catalog.Size(), next);
  EXPECT_FALSE(catalog.FindPage("MAAFile").has_value());
  EXPECT_FALSE(catalog.Find("NoSuchEdit").has_value());
}

TEST(Catalog, StoredOrderIsTheSettingsOrderOfTheControls) {
  std::vector<std::string_view> stored;
  for (const TControlId id : TCatalog::Get().StoredOrder()) {
    stored.push_back(TCatalog::Get().Control(id).name);
  }
  std::vector<std::string_view> settings;
  for (const forms::SettingEntry& entry : forms::SettingsOrder()) {
    if (entry.name != "Pages" && entry.name != "CalculatorDlg") {
      settings.push_back(entry.name);
    }
  }
  EXPECT_EQ(stored, settings);
}

TEST(Field, TypedFieldsAreTheRowsOfTheirTable) {
  using namespace antennas::helix;
  EXPECT_EQ(HXRadiusEdit.control, &kControls[HXRadiusEdit.row]);
  EXPECT_EQ(HXRadiusEdit.control->name, "HXRadiusEdit");
  EXPECT_EQ(HXArrayGroup.control->kind, forms::ControlKind::RadioGroup);
  EXPECT_EQ(header::FrequencyEdit.control->name, "FrequencyEdit");
  const TValues values;
  const TPageValues<Page> page(values, TCatalog::Get().Block(*TCatalog::Get().FindPage("Helix")));
  EXPECT_EQ(page[HXRadiusEdit], values.Float("HXRadiusEdit"));
  EXPECT_EQ(page[HXCountEdit], values.Int("HXCountEdit"));
  EXPECT_EQ(page[header::FrequencyEdit], 2450.0);
}

// ---- Numbers as the window's fields take them ----

// One operation on a number field, done on the design and on a field built as the window builds it.
struct NumberCase {
  const char* label;
  std::string_view field;
  enum class Op { Set, SetMin } op;
  double value;
  double before = std::nan(""); // a value set first, when given
};

void PrintTo(const NumberCase& c, std::ostream* os) {
  *os << c.label;
}

class NumberAsTheField : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberAsTheField, SameValueAndLimits) {
  const NumberCase& c = GetParam();
  const TControlId id = IdOf(c.field);
  const forms::ControlDesign& control = TCatalog::Get().Control(id);
  TDesign design;
  double value = 0;
  double min = 0;
  double max = 0;
  if (!std::isnan(c.before)) {
    design.SetNumber(id, c.before);
  }
  if (control.kind == forms::ControlKind::Float) {
    const auto field = MakeFloatField(control, u'.');
    if (!std::isnan(c.before)) {
      field->SetValue(c.before);
    }
    c.op == NumberCase::Op::Set ? field->SetValue(c.value) : field->SetMin(c.value);
    value = field->Value();
    min = field->Min();
    max = field->Max();
  } else {
    const auto field = MakeIntField(control);
    field->SetValue(static_cast<std::int32_t>(c.value));
    value = field->Value();
    min = field->Min();
    max = field->Max();
  }
  if (c.op == NumberCase::Op::Set) {
    design.SetNumber(id, c.value);
  } else {
    design.SetMin(id, c.value);
  }
  EXPECT_EQ(design.Number(id), value);
  EXPECT_EQ(design.Min(id), min);
  EXPECT_EQ(design.Max(id), max);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Fields, NumberAsTheField, ::testing::Values(
    NumberCase{"within the limits", "RPhiEdit", NumberCase::Op::Set, 60.0},
    NumberCase{"above the maximum", "RPhiEdit", NumberCase::Op::Set, 120.0},
    NumberCase{"below the minimum", "RadiusEdit", NumberCase::Op::Set, 0.001},
    NumberCase{"negative into an unsigned field", "RadiusEdit", NumberCase::Op::Set, -3.0},
    NumberCase{"unlimited takes any size", "FrequencyEdit", NumberCase::Op::Set, 1.0e6},
    NumberCase{"unlimited unsigned takes no minus", "FrequencyEdit", NumberCase::Op::Set, -7.0},
    NumberCase{"signed and limited", "CGDScreenPhaseEdit", NumberCase::Op::Set, -400.0},
    NumberCase{"integer above the maximum", "ECurrencyEdit", NumberCase::Op::Set, 5000.0},
    NumberCase{"integer below the minimum", "ECurrencyEdit", NumberCase::Op::Set, -4.0},
    // A new minimum above the value: the field reads its value back from the shown text, then corrects.
    NumberCase{"minimum above the value", "HXTDistanceEdit", NumberCase::Op::SetMin, 3.3333333333333335},
    NumberCase{"minimum below the value", "HXTDistanceEdit", NumberCase::Op::SetMin, 0.123456789123},
    NumberCase{"a new minimum rounds the value as shown", "HXTDistanceEdit", NumberCase::Op::SetMin, 0.02,
               0.123456789123456789},
    NumberCase{"minimum above the maximum is refused", "HXTDistanceEdit", NumberCase::Op::SetMin, 1.0e9},
    NumberCase{"negative minimum of an unsigned field", "HXTDistanceEdit", NumberCase::Op::SetMin, -1.0}));
// clang-format on

TEST(Design, NumbersThatAreNotFiniteAndControlsOfOtherKindsAreRefused) {
  TDesign design;
  EXPECT_FALSE(design.SetNumber(IdOf("RPhiEdit"), std::nan("")));
  EXPECT_FALSE(design.SetNumber(IdOf("RPhiEdit"), INFINITY));
  EXPECT_FALSE(design.SetNumber(IdOf("InLambdaBox"), 0.0));
  EXPECT_FALSE(design.SetNumber("NoSuchEdit", 1.0));
  EXPECT_EQ(design.Values().Float("RPhiEdit"), TDesign().Values().Float("RPhiEdit"));
  EXPECT_TRUE(design.SetNumber("RPhiEdit", 50.0));
  EXPECT_EQ(design.Values().Float("RPhiEdit"), 50.0);
}

// ---- Start-up ----

TEST(Design, RestoreAppliesTheValuesInTheSettingsOrder) {
  // Whatever order they come in, the switch to metres is applied before the length, which is then
  // taken in metres; the other designed lengths are converted.
  TAssignments lengthFirst;
  lengthFirst.SetNumber("SRALengthEdit", 2.0);
  lengthFirst.SetNumber("InLambdaBox", 0.0);
  TAssignments switchFirst;
  switchFirst.SetNumber("InLambdaBox", 0.0);
  switchFirst.SetNumber("SRALengthEdit", 2.0);
  for (const TAssignments* values : {&lengthFirst, &switchFirst}) {
    TDesign design;
    design.Restore(*values);
    EXPECT_EQ(design.Values().Float("SRALengthEdit"), 2.0);
    EXPECT_DOUBLE_EQ(design.Values().Float("SRADistanceEdit"),
                     TDesign().Values().Float("SRADistanceEdit") * 299.8 / 2450.0);
    EXPECT_FALSE(design.Loading());
    EXPECT_TRUE(design.Ready());
  }
  // A ready design applies a value as the user's edit: the switch now converts the length as well.
  TDesign edited;
  edited.Restore({});
  edited.SetNumber("SRALengthEdit", 2.0);
  edited.SetChecked(IdOf("InLambdaBox"), false);
  EXPECT_DOUBLE_EQ(edited.Values().Float("SRALengthEdit"), 2.0 * 299.8 / 2450.0);
}

TEST(Design, RestoreTakesThePageAndComposesTheName) {
  TAssignments values;
  values.SetPage(5);
  values.SetNumber("ECurrencyEdit", 7);
  TDesign design(',');
  design.Restore(values);
  EXPECT_EQ(design.PageName(), "Elliptic");
  EXPECT_EQ(design.Values().Text("CaptionEdit"),
            "Эллиптическая антенна: N=7; Phi=63,435 град.; L=2,236068 wl");
  // A page that does not exist is the model-text page.
  TAssignments beyond;
  beyond.SetPage(static_cast<int>(TCatalog::Get().PageCount()) + 1);
  TDesign nowhere;
  nowhere.Restore(beyond);
  EXPECT_EQ(nowhere.Page(), 0);
}

TEST(Design, AssignmentsBringTheDesignBack) {
  TDesign design;
  design.Restore({});
  design.PagesChange(8);
  design.SetItemIndex(IdOf("HXArrayGroup"), 2);
  design.SetNumber("HXRadiusEdit", 0.3);
  design.SetChecked(IdOf("InLambdaBox"), false);
  TDesign restored;
  restored.Restore(design.Assignments());
  EXPECT_EQ(restored.Page(), design.Page());
  for (std::size_t i = 0; i < TCatalog::Get().Size(); ++i) {
    const auto id = static_cast<TControlId>(i);
    if (TCatalog::Get().TextSlot(id) >= 0) {
      EXPECT_EQ(restored.Text(id), design.Text(id)) << TCatalog::Get().Control(id).name;
    } else {
      // The linked values are worked out again from the values they follow, to the last bits.
      EXPECT_NEAR(restored.Number(id), design.Number(id), 1e-12 * std::fabs(design.Number(id)))
          << TCatalog::Get().Control(id).name;
    }
  }
}

TEST(Assignments, LaterValuesReplaceEarlierOnes) {
  TAssignments values;
  EXPECT_FALSE(values.SetNumber("NoSuchEdit", 1));
  EXPECT_FALSE(values.SetNumber("CaptionEdit", 1));
  EXPECT_FALSE(values.SetText("RPhiEdit", "1"));
  EXPECT_TRUE(values.SetNumber("RPhiEdit", 50));
  EXPECT_TRUE(values.SetText("CaptionEdit", "a"));
  TAssignments later;
  later.SetNumber("RPhiEdit", 60);
  later.SetText("CaptionEdit", "b");
  later.SetPage(3);
  values.Merge(later);
  EXPECT_EQ(values.Number(IdOf("RPhiEdit")), 60.0);
  EXPECT_EQ(*values.Text(IdOf("CaptionEdit")), "b");
  EXPECT_EQ(values.Page(), 3);
  EXPECT_TRUE(values.IsSet("RPhiEdit"));
  EXPECT_FALSE(values.IsSet("RCountEdit"));
}

// ---- Copies ----

class CountingObserver final : public TDesignObserver {
public:
  void ValueChanged(TControlId) override { ++changes; }
  int changes = 0;
};

TEST(Design, ACopyIsIndependentAndTellsNobody) {
  CountingObserver observer;
  TDesign original;
  original.Restore({});
  original.SetObserver(&observer);
  TDesign copy = original;
  copy.SetNumber("RPhiEdit", 50.0);
  EXPECT_EQ(observer.changes, 0);
  EXPECT_EQ(original.Values().Float("RPhiEdit"), TDesign().Values().Float("RPhiEdit"));
  original.SetNumber("RPhiEdit", 55.0);
  EXPECT_GT(observer.changes, 0);
  EXPECT_EQ(copy.Values().Float("RPhiEdit"), 50.0);
  original.SetObserver(nullptr);
}

// Many points of one family built on several threads at once are the models built one by one.
TEST(Design, PointsBuiltOnSeveralThreadsAreThePointsBuiltInTurn) {
  TAssignments base;
  base.SetPage(2);
  base.SetNumber("InLambdaBox", 0.0);
  auto point = [&](int k) {
    std::string error;
    const auto model = app::BuildPointModel(base, "RPhiEdit", 40.0 + k, '.', error);
    return model ? app::ModelFileBytes(*model) : error;
  };
  constexpr int kPoints = 24;
  std::vector<std::string> inTurn;
  for (int k = 0; k < kPoints; ++k) {
    inTurn.push_back(point(k));
  }
  std::vector<std::future<std::vector<std::string>>> workers;
  for (int w = 0; w < 4; ++w) {
    workers.push_back(std::async(std::launch::async, [&] {
      std::vector<std::string> out;
      for (int k = 0; k < kPoints; ++k) {
        out.push_back(point(k));
      }
      return out;
    }));
  }
  for (auto& worker : workers) {
    EXPECT_EQ(worker.get(), inTurn);
  }
  EXPECT_NE(inTurn.front(), inTurn.back());
}

// ---- Families of points ----

// Everything a design holds, compared: values, texts, limits, what is shown, the page and the phase.
void ExpectSameDesign(const TDesign& a, const TDesign& b, const std::string& label) {
  const TCatalog& catalog = TCatalog::Get();
  EXPECT_EQ(a.Page(), b.Page()) << label;
  EXPECT_EQ(a.Ready(), b.Ready()) << label;
  EXPECT_EQ(a.CaptionReadOnly(), b.CaptionReadOnly()) << label;
  EXPECT_EQ(a.LastFrequency(), b.LastFrequency()) << label;
  for (std::size_t i = 0; i < catalog.Size(); ++i) {
    const auto id = static_cast<TControlId>(i);
    const std::string name(catalog.Control(id).name);
    if (catalog.TextSlot(id) >= 0) {
      EXPECT_EQ(a.Text(id), b.Text(id)) << label << " " << name;
      continue;
    }
    EXPECT_EQ(a.Number(id), b.Number(id)) << label << " " << name;
    EXPECT_EQ(a.Min(id), b.Min(id)) << label << " " << name;
    EXPECT_EQ(a.Max(id), b.Max(id)) << label << " " << name;
    EXPECT_EQ(a.Visible(id), b.Visible(id)) << label << " " << name;
  }
}

// A point of a family is the design restored with the field set, for every number field of every page
// and of the header, from the window's values and from values that convert the lengths to metres.
TEST(DesignFamily, APointIsTheRestoredDesign) {
  const TCatalog& catalog = TCatalog::Get();
  for (const bool metres : {false, true}) {
    for (std::size_t page = 1; page <= catalog.PageCount(); ++page) {
      TDesign window(',');
      TAssignments start;
      start.SetPage(static_cast<int>(page));
      if (metres) {
        start.SetNumber("InLambdaBox", 0.0);
      }
      window.Restore(start);
      const TAssignments values = window.Assignments();
      std::vector<TControlId> fields = {IdOf("FrequencyEdit"), IdOf("RadiusEdit")};
      for (std::size_t row = 0; row < catalog.Type(page).page.controls.size(); ++row) {
        const auto id = static_cast<TControlId>(catalog.Block(page) + row);
        const auto kind = catalog.Control(id).kind;
        if (kind == forms::ControlKind::Float || kind == forms::ControlKind::Int) {
          fields.push_back(id);
        }
      }
      for (const TControlId field : fields) {
        const TDesignFamily family(values, field, ',');
        const double value = window.Number(field);
        for (const double number : {value * 0.5, value * 1.25 + 1.0, 1.0e9, -3.0}) {
          const std::string label = std::string(catalog.Type(page).page.name) + " " +
                                    std::string(catalog.Control(field).name) + "=" + std::to_string(number) +
                                    (metres ? " in metres" : "");
          const TOverride point{field, number};
          TDesign restored(',');
          restored.Restore(values, {&point, 1});
          ExpectSameDesign(family.Point(number), restored, label);
        }
      }
    }
  }
}

} // namespace
} // namespace zentrel::design
