#include "CalculatorTestSupport.h"

#include "widgets/CalculatorDialog.h"
#include "widgets/CalculatorForm.h"
#include "widgets/FloatEdit.h"
#include "widgets/IntEdit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "RowName.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace zentrel::widgets {
namespace {

using calculator_test::Type;

void NoBeep() {}

enum class Kind { Int, Int64, Float, LineEdit };

// A shown window with the fields; the dialog sees a fake set of monitors the tests arrange around
// the field.
class CalculatorDialogTest : public ::testing::Test {
protected:
  void SetUp() override {
    previousBeep_ = TCalculatorForm::SetBeepFunction(&NoBeep);
    host_ = std::make_unique<QWidget>();
    host_->resize(400, 300);
    host_->move(700, 500);
    host_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host_.get()));
    dialog_ = std::make_unique<TCalculatorDialog>();
    dialog_->SetWorkAreas([this] { return areas_; });
    areas_ = {QRect(0, 0, 3000, 2000)};
  }

  void TearDown() override {
    dialog_.reset();
    host_.reset();
    TCalculatorForm::SetBeepFunction(previousBeep_);
  }

  QWidget* Make(Kind kind) {
    QWidget* field = nullptr;
    switch (kind) {
    case Kind::Int:
      field = new TIntEdit(host_.get());
      break;
    case Kind::Int64:
      field = new TInt64Edit(host_.get());
      break;
    case Kind::Float:
      field = new TFloatEdit(host_.get());
      break;
    case Kind::LineEdit:
      field = new QLineEdit(host_.get());
      break;
    }
    field->setGeometry(150, 140, 100, 21);
    field->show();
    return field;
  }

  static void SetFieldValue(QWidget* field, double v) {
    if (auto* i = qobject_cast<TIntEdit*>(field)) {
      i->SetValue(static_cast<std::int32_t>(v));
    } else if (auto* i64 = qobject_cast<TInt64Edit*>(field)) {
      i64->SetValue(static_cast<std::int64_t>(v));
    } else if (auto* f = qobject_cast<TFloatEdit*>(field)) {
      f->SetValue(v);
    }
  }

  // The field's bounds on the screen.
  static QRect ScreenBounds(const QWidget* field) {
    return QRect(field->mapToGlobal(QPoint(0, 0)), field->size());
  }

  // Runs the dialog; inside gets the open calculator window once it is active. A window still open
  // after inside is cancelled.
  bool Run(const std::function<void(TCalculatorForm&)>& inside) {
    bool ran = false;
    const auto connection = QObject::connect(
        dialog_.get(), &TCalculatorDialog::OnShow, dialog_.get(),
        [this, &inside, &ran] {
          TCalculatorForm* form = dialog_->Form();
          if (form == nullptr) {
            return;
          }
          ran = true;
          EXPECT_TRUE(dialog_->Executing());
          // Shortcuts reach the active window only.
          form->activateWindow();
          EXPECT_TRUE(QTest::qWaitFor([form] { return QApplication::activeWindow() == form; }));
          inside(*form);
          if (form->isVisible()) {
            form->reject();
          }
        },
        Qt::QueuedConnection);
    const bool result = dialog_->Execute();
    QObject::disconnect(connection);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(dialog_->Executing());
    EXPECT_EQ(dialog_->Form(), nullptr);
    return result;
  }

  std::unique_ptr<QWidget> host_;
  std::unique_ptr<TCalculatorDialog> dialog_;
  QList<QRect> areas_;

private:
  TCalculatorForm::BeepFunction previousBeep_ = nullptr;
};

// --- Associate kinds and values ---------------------------------------------------------------------------

struct AssociateRow {
  const char* what;
  Kind kind;
  const char* text; // the text of a plain line edit; a number field gets the value
  TAssociateKind expectedKind;
  double value;
};

void PrintTo(const AssociateRow& row, std::ostream* os) {
  *os << row.what;
}

class Associate : public CalculatorDialogTest, public ::testing::WithParamInterface<AssociateRow> {};

TEST_P(Associate, KindAndValue) {
  const AssociateRow& row = GetParam();
  QWidget* field = Make(row.kind);
  if (row.kind == Kind::LineEdit) {
    static_cast<QLineEdit*>(field)->setText(QString::fromUtf8(row.text));
  } else {
    SetFieldValue(field, row.value);
  }
  dialog_->SetValue(99);
  dialog_->SetAssociate(field);
  EXPECT_EQ(dialog_->AssociateKind(), row.expectedKind);
  EXPECT_EQ(dialog_->Value(), static_cast<long double>(row.value));
  dialog_->SetValue(77); // ignored while there is an associate
  dialog_->SetAssociate(nullptr);
  EXPECT_EQ(dialog_->AssociateKind(), askNone);
  EXPECT_EQ(dialog_->Value(), static_cast<long double>(row.value)) << "the value read is kept";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(CalculatorDialog, Associate, ::testing::Values(
    AssociateRow{"int edit",         Kind::Int,      "",       askIntEdit,   42},
    AssociateRow{"int64 edit",       Kind::Int64,    "",       askInt64Edit, 12345678901.0},
    AssociateRow{"float edit",       Kind::Float,    "",       askFloatEdit, 2.5},
    AssociateRow{"line edit",        Kind::LineEdit, "-1.25e2", askControl,  -125},
    AssociateRow{"line edit, blank", Kind::LineEdit, "",       askControl,   0},
    AssociateRow{"line edit, words", Kind::LineEdit, "abc",    askControl,   0}));
// clang-format on

TEST_F(CalculatorDialogTest, PropertiesKeepTheirRules) {
  EXPECT_EQ(dialog_->AnimationTime(), 50);
  dialog_->SetAnimationTime(0);
  dialog_->SetAnimationTime(-5);
  EXPECT_EQ(dialog_->AnimationTime(), 50);
  dialog_->SetAnimationTime(120);
  EXPECT_EQ(dialog_->AnimationTime(), 120);

  EXPECT_EQ(dialog_->CalculatorStyle(), cvsCustom);
  EXPECT_TRUE(dialog_->DropDownDialog());
  EXPECT_EQ(dialog_->PopupAnimation(), cpaSlide);
  EXPECT_EQ(dialog_->PopupDirection(), cpdVertical);
  EXPECT_TRUE(dialog_->SeparateThousands());
  EXPECT_FALSE(dialog_->UseEditValue());
  EXPECT_TRUE(dialog_->SavedState().isEmpty());
  EXPECT_FALSE(dialog_->IsDropDown()) << "no associate";

  dialog_->SetValue(1.0L);
  EXPECT_EQ(dialog_->Value(), 1.0L);
  QWidget* field = Make(Kind::Float);
  dialog_->SetAssociate(field);
  EXPECT_TRUE(dialog_->IsDropDown());
  dialog_->SetDropDownDialog(false);
  EXPECT_FALSE(dialog_->IsDropDown());
}

// --- Writing the result back
// --------------------------------------------------------------------------------

struct AcceptRow {
  const char* what;
  Kind kind;
  const char* script;
  const char* fieldText;
};

void PrintTo(const AcceptRow& row, std::ostream* os) {
  *os << row.what;
}

class Accept : public CalculatorDialogTest, public ::testing::WithParamInterface<AcceptRow> {};

TEST_P(Accept, WritesThroughTheValueSetter) {
  const AcceptRow& row = GetParam();
  QWidget* field = Make(row.kind);
  auto* number = qobject_cast<TNumberEdit*>(field);
  int changes = 0;
  if (number != nullptr) {
    number->SetSigned(true);
    SetFieldValue(field, 11);
    QObject::connect(number, &TNumberEdit::OnChangeValue, [&changes] { ++changes; });
  } else {
    static_cast<QLineEdit*>(field)->setText(QStringLiteral("11"));
  }
  dialog_->SetAssociate(field);
  dialog_->SetCalculatorStyle(cvsEngineer);
  const bool accepted = Run([&](TCalculatorForm& form) { Type(form, std::string(row.script) + " Enter"); });
  EXPECT_TRUE(accepted);
  EXPECT_EQ(static_cast<QLineEdit*>(field)->text().toStdString(), row.fieldText);
  if (number != nullptr) {
    EXPECT_EQ(changes, 1);
  }
  EXPECT_EQ(dialog_->Associate(), field);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(CalculatorDialog, Accept, ::testing::Values(
    AcceptRow{"7/2 into an int edit",        Kind::Int,      "7 / 2",                 "3"},
    AcceptRow{"-7/2 truncates toward zero",  Kind::Int,      "7 F9 / 2",              "-3"},
    AcceptRow{"beyond the 32-bit range",     Kind::Int,      "9 Y 1 2 =",             "2147483647"},
    AcceptRow{"int64 edit",                  Kind::Int64,    "9 Y 1 2 + . 9",         "282429536481"},
    AcceptRow{"float edit, pattern shown",   Kind::Float,    "1 / 8",                 "0.125"},
    AcceptRow{"line edit, general form",     Kind::LineEdit, "1 / 3",                 "0.333333333333333"},
    AcceptRow{"line edit, large",            Kind::LineEdit, "1 0 Y 1 5",             "1E15"},
    AcceptRow{"line edit, small",            Kind::LineEdit, "1 / 1 0 0 0 0 0",       "1E-5"},
    AcceptRow{"line edit, just fixed",       Kind::LineEdit, "1 / 1 0 0 0 0",         "0.0001"},
    AcceptRow{"error gives 0",               Kind::Int,      "5 / 0 =",               "0"}));
// clang-format on

TEST_F(CalculatorDialogTest, FloatFieldGetsTheResultRoundedToDouble) {
  auto* field = static_cast<TFloatEdit*>(Make(Kind::Float));
  dialog_->SetAssociate(field);
  long double inWindow = 0;
  EXPECT_TRUE(Run([&](TCalculatorForm& form) {
    Type(form, "2 / 3 =");
    inWindow = form.ResultValue();
    Type(form, "Enter");
  }));
  EXPECT_NE(inWindow, static_cast<long double>(static_cast<double>(inWindow)))
      << "the window keeps more digits";
  EXPECT_EQ(field->Value(), static_cast<double>(inWindow));
  EXPECT_EQ(dialog_->Value(), static_cast<long double>(field->Value()));
}

enum class Leave { Escape, CancelButton, CloseBox };

void PrintTo(Leave leave, std::ostream* os) {
  *os << (leave == Leave::Escape ? "Escape" : leave == Leave::CancelButton ? "CancelButton" : "CloseBox");
}

class Cancel : public CalculatorDialogTest, public ::testing::WithParamInterface<Leave> {};

TEST_P(Cancel, LeavesTheFieldUntouched) {
  auto* field = static_cast<TIntEdit*>(Make(Kind::Int));
  field->SetValue(17);
  int changes = 0;
  QObject::connect(field, &TNumberEdit::OnChangeValue, [&changes] { ++changes; });
  dialog_->SetAssociate(field);
  dialog_->SetUseEditValue(true);
  const bool accepted = Run([&](TCalculatorForm& form) {
    EXPECT_EQ(form.Engine().DisplayText(), "17.");
    Type(form, "5 + 5 =");
    switch (GetParam()) {
    case Leave::Escape:
      Type(form, "Esc");
      break;
    case Leave::CancelButton:
      QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("CancelBtn")), Qt::LeftButton);
      break;
    case Leave::CloseBox:
      form.close();
      break;
    }
  });
  EXPECT_FALSE(accepted);
  EXPECT_EQ(field->Value(), 17);
  EXPECT_EQ(field->text(), "17");
  EXPECT_EQ(changes, 0);
}

INSTANTIATE_TEST_SUITE_P(CalculatorDialog, Cancel,
                         ::testing::Values(Leave::Escape, Leave::CancelButton, Leave::CloseBox),
                         zentrel_test::RowName{});

TEST_F(CalculatorDialogTest, StartsFromTheFieldValueOnlyWhenAsked) {
  auto* field = static_cast<TFloatEdit*>(Make(Kind::Float));
  field->SetValue(2.5);
  dialog_->SetAssociate(field);
  for (const bool use : {true, false}) {
    dialog_->SetUseEditValue(use);
    Run([&](TCalculatorForm& form) { EXPECT_EQ(form.Engine().DisplayText(), use ? "2.5" : "0."); });
  }
}

TEST_F(CalculatorDialogTest, CaptionAndGroupingReachTheWindow) {
  dialog_->SetValue(1234);
  dialog_->SetUseEditValue(true);
  Run([](TCalculatorForm& form) {
    EXPECT_EQ(form.windowTitle(), "Введите число");
    EXPECT_EQ(form.Engine().DisplayText(), "1,234.");
  });
  dialog_->SetCaption(QStringLiteral("Длина"));
  dialog_->SetSeparateThousands(false);
  Run([](TCalculatorForm& form) {
    EXPECT_EQ(form.windowTitle(), "Длина");
    EXPECT_EQ(form.Engine().DisplayText(), "1234.");
  });
}

// --- Between runs ------------------------------------------------------------------------------------------

TEST_F(CalculatorDialogTest, AngleUnitSurvivesRuns) {
  dialog_->SetCalculatorStyle(cvsEngineer);
  Run([](TCalculatorForm& form) {
    EXPECT_TRUE(form.Engine().RadiansOn());
    Type(form, "F2 Esc");
  });
  EXPECT_EQ(dialog_->SavedState(), QString(QChar(1))) << "kept after a cancel too";
  Run([](TCalculatorForm& form) {
    EXPECT_TRUE(form.Engine().DegreesOn());
    Type(form, "3 0 S Enter");
  });
  EXPECT_EQ(dialog_->Value(), 0.5L) << "the sine was taken in degrees";
  EXPECT_EQ(dialog_->SavedState(), QString(QChar(1)));

  // As the settings give it back to a new dialog after a restart.
  TCalculatorDialog restarted;
  restarted.SetSavedState(dialog_->SavedState());
  dialog_ = std::make_unique<TCalculatorDialog>();
  dialog_->SetWorkAreas([this] { return areas_; });
  dialog_->SetCalculatorStyle(cvsEngineer);
  dialog_->SetSavedState(restarted.SavedState());
  Run([](TCalculatorForm& form) {
    EXPECT_TRUE(form.Engine().DegreesOn());
    Type(form, "F3 Enter");
  });
  EXPECT_EQ(dialog_->SavedState(), QString(QChar(0)));
}

struct StyleRow {
  TCalculatorViewStyle style;
  bool firstView;
  bool switchEnabled;
  bool secondView; // after F12 and "В&вод" in the first run
};

void PrintTo(const StyleRow& row, std::ostream* os) {
  *os << "style " << int(row.style);
}

class ViewStyle : public CalculatorDialogTest, public ::testing::WithParamInterface<StyleRow> {};

TEST_P(ViewStyle, ChoosesAndRemembersTheView) {
  const StyleRow& row = GetParam();
  dialog_->SetCalculatorStyle(row.style);
  Run([&](TCalculatorForm& form) {
    EXPECT_EQ(form.EngineerView(), row.firstView);
    EXPECT_EQ(form.ViewSwitchEnabled(), row.switchEnabled);
    EXPECT_EQ(form.findChild<QToolButton*>(QStringLiteral("SimpleToEngineerBtn"))->isVisible(),
              row.switchEnabled);
    Type(form, "F12 Enter");
  });
  Run([&](TCalculatorForm& form) {
    EXPECT_EQ(form.EngineerView(), row.secondView);
    Type(form, "F12 Esc");
  });
  Run([&](TCalculatorForm& form) {
    EXPECT_EQ(form.EngineerView(), row.style == cvsCustom ? !row.secondView : row.secondView)
        << "a cancelled run is remembered as well";
  });
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(CalculatorDialog, ViewStyle, ::testing::Values(
    StyleRow{cvsCustom,   false, true,  true},
    StyleRow{cvsEngineer, true,  false, true},
    StyleRow{cvsSimple,   false, false, false}));
// clang-format on

// --- Placement
// -----------------------------------------------------------------------------------------------

enum class Top { Below, Above, AreaBottom, FieldTop, Centred };
enum class Left { RightEdges, AreaLeft, LeftOf, RightOf, Centred };

constexpr int kRoom = 1000;

struct PlacementRow {
  const char* what;
  TCalculatorPopupDirection direction;
  // Room between the field and each edge of the work area; a negative room left puts the field
  // beyond the work area on the left.
  int left;
  int right;
  int above;
  int below;
  Top top;
  Left side;
  TResizeAnchor anchor;
  bool opensDown;
  bool opensRight;
};

void PrintTo(const PlacementRow& row, std::ostream* os) {
  *os << row.what;
}

class Placement : public CalculatorDialogTest, public ::testing::WithParamInterface<PlacementRow> {};

TEST_P(Placement, PutsTheDropDownBesideTheField) {
  const PlacementRow& row = GetParam();
  QWidget* field = Make(Kind::Float);
  const QRect g = ScreenBounds(field);
  const int fieldRight = g.left() + g.width();
  const int fieldBottom = g.top() + g.height();
  const QRect area(QPoint(g.left() - row.left, g.top() - row.above),
                   QPoint(fieldRight + row.right - 1, fieldBottom + row.below - 1));
  // A second monitor far away comes first in the list; the field's is found from the last.
  areas_ = {QRect(-10000, -10000, 800, 600), area};
  dialog_->SetAssociate(field);
  dialog_->SetCalculatorStyle(cvsEngineer);
  dialog_->SetPopupDirection(row.direction);
  dialog_->SetPopupAnimation(cpaNone);
  Run([&](TCalculatorForm& form) {
    EXPECT_TRUE(form.Borderless());
    const QRect b = form.Bounds();
    const int w = b.width();
    const int h = b.height();
    int top = 0;
    switch (row.top) {
    case Top::Below:
      top = fieldBottom;
      break;
    case Top::Above:
      top = g.top() - h;
      break;
    case Top::AreaBottom:
      top = area.top() + area.height() - h;
      break;
    case Top::FieldTop:
      top = g.top();
      break;
    case Top::Centred:
      top = areas_.front().top() + (areas_.front().height() - h) / 2;
      break;
    }
    int left = 0;
    switch (row.side) {
    case Left::RightEdges:
      left = fieldRight - w;
      break;
    case Left::AreaLeft:
      left = area.left();
      break;
    case Left::LeftOf:
      left = g.left() - w;
      break;
    case Left::RightOf:
      left = fieldRight;
      break;
    case Left::Centred:
      left = areas_.front().left() + (areas_.front().width() - w) / 2;
      break;
    }
    EXPECT_EQ(b.topLeft(), QPoint(left, top));
    EXPECT_EQ(form.ResizeAnchor(), row.anchor);
    EXPECT_EQ(dialog_->OpensDown(), row.opensDown);
    EXPECT_EQ(dialog_->OpensRight(), row.opensRight);
  });
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(CalculatorDialog, Placement, ::testing::Values(
    PlacementRow{"below, right edges aligned", cpdVertical,   kRoom, kRoom, kRoom, kRoom, Top::Below,      Left::RightEdges, raRight,  true,  false},
    PlacementRow{"near the bottom: above",     cpdVertical,   kRoom, kRoom, kRoom, 40,    Top::Above,      Left::RightEdges, raRight,  false, false},
    PlacementRow{"no room above or below",     cpdVertical,   kRoom, kRoom, 60,    40,    Top::AreaBottom, Left::RightEdges, raRight,  true,  false},
    PlacementRow{"near the left edge",         cpdVertical,   10,    kRoom, kRoom, kRoom, Top::Below,      Left::AreaLeft,   raRight,  true,  false},
    PlacementRow{"sideways, room both sides",  cpdHorizontal, kRoom, kRoom, kRoom, kRoom, Top::FieldTop,   Left::LeftOf,     raRight,  true,  false},
    PlacementRow{"sideways, room on the right",cpdHorizontal, 10,    kRoom, kRoom, kRoom, Top::FieldTop,   Left::RightOf,    raLeft,   true,  true},
    PlacementRow{"sideways, no room",          cpdHorizontal, 10,    10,    kRoom, kRoom, Top::FieldTop,   Left::AreaLeft,   raLeft,   true,  false},
    PlacementRow{"sideways near the bottom",   cpdHorizontal, kRoom, kRoom, kRoom, 40,    Top::AreaBottom, Left::LeftOf,     raRight,  true,  false},
    PlacementRow{"field off every monitor",    cpdVertical,   -200,  kRoom, kRoom, kRoom, Top::Centred,    Left::Centred,    raCenter, true,  false}));
// clang-format on

TEST_F(CalculatorDialogTest, OwnerMayMoveTheAnchor) {
  QWidget* field = Make(Kind::Int);
  dialog_->SetAssociate(field);
  dialog_->SetPopupAnimation(cpaNone);
  const QRect anchor(1200, 300, 80, 20); // on the screen
  int calls = 0;
  dialog_->OnPositioning = [&](TCalculatorDialog& sender, QRect& a, bool& isRelative) {
    ++calls;
    EXPECT_EQ(&sender, dialog_.get());
    EXPECT_EQ(a, field->geometry());
    EXPECT_TRUE(isRelative);
    a = anchor;
    isRelative = false;
  };
  Run([&](TCalculatorForm& form) {
    const QRect b = form.Bounds();
    EXPECT_EQ(b.topLeft(),
              QPoint(anchor.left() + anchor.width() - b.width(), anchor.top() + anchor.height()));
  });
  EXPECT_EQ(calls, 1);
}

TEST_F(CalculatorDialogTest, WithoutDropDownTheDialogIsCentredWithItsBorder) {
  areas_ = {QRect(100, 50, 1600, 1000)};
  QWidget* field = Make(Kind::Int);
  for (const bool withAssociate : {false, true}) {
    dialog_->SetAssociate(withAssociate ? field : nullptr);
    dialog_->SetDropDownDialog(!withAssociate);
    Run([&](TCalculatorForm& form) {
      EXPECT_FALSE(form.Borderless());
      EXPECT_FALSE(form.Animating());
      EXPECT_EQ(form.findChild<QPropertyAnimation*>(), nullptr);
      const QRect b = form.Bounds();
      // Centred as placed before the platform added its frame.
      EXPECT_LE(std::abs(b.center().x() - areas_.front().center().x()), 8);
      EXPECT_LE(std::abs(b.center().y() - areas_.front().center().y()), 40);
      EXPECT_EQ(form.ResizeAnchor(), raCenter);
    });
  }
}

// --- Animation
// -----------------------------------------------------------------------------------------------

enum class Edge { Top, Bottom, TopRight, TopLeft, Fade, None };

struct AnimationRow {
  const char* what;
  TCalculatorPopupAnimation animation;
  TCalculatorPopupDirection direction;
  int left; // room on the left of the field
  int below;
  Edge grows; // the corner or edge the window grows out of
};

void PrintTo(const AnimationRow& row, std::ostream* os) {
  *os << row.what;
}

class Animation : public CalculatorDialogTest, public ::testing::WithParamInterface<AnimationRow> {};

TEST_P(Animation, SlidesOrFadesInTheGivenDirection) {
  const AnimationRow& row = GetParam();
  QWidget* field = Make(Kind::Float);
  const QRect g = ScreenBounds(field);
  areas_ = {QRect(QPoint(g.left() - row.left, g.top() - kRoom),
                  QPoint(g.left() + g.width() + kRoom, g.top() + g.height() + row.below - 1))};
  dialog_->SetAssociate(field);
  dialog_->SetPopupAnimation(row.animation);
  dialog_->SetPopupDirection(row.direction);
  dialog_->SetAnimationTime(80);

  // What the window looks like the moment it appears.
  struct Seen {
    bool animating = false;
    bool displaysEnabled = true;
    QByteArray property;
    int duration = 0;
    QVariant start;
    QVariant end;
  } seen;
  QObject::connect(dialog_.get(), &TCalculatorDialog::OnShow, dialog_.get(), [this, &seen] {
    QObject::connect(
        dialog_->Form(), &TCalculatorForm::OnShow, dialog_->Form(), [&seen](TCalculatorForm* form) {
          seen.animating = form->Animating();
          seen.displaysEnabled = form->findChild<QLineEdit*>(QStringLiteral("ValueEdit"))->isEnabled() ||
                                 form->findChild<QLineEdit*>(QStringLiteral("BracketInfo"))->isEnabled();
          if (auto* animation = form->findChild<QPropertyAnimation*>()) {
            seen.property = animation->propertyName();
            seen.duration = animation->duration();
            seen.start = animation->startValue();
            seen.end = animation->endValue();
          }
        });
  });

  Run([&](TCalculatorForm& form) {
    ASSERT_TRUE(QTest::qWaitFor([&form] { return !form.Animating(); }, 10000));
    EXPECT_TRUE(form.findChild<QLineEdit*>(QStringLiteral("ValueEdit"))->isEnabled());
    EXPECT_TRUE(form.findChild<QLineEdit*>(QStringLiteral("BracketInfo"))->isEnabled());
    EXPECT_EQ(form.windowOpacity(), 1.0);
    if (seen.property == "geometry") {
      EXPECT_EQ(form.geometry(), seen.end.toRect()) << "the slide ends where the window was placed";
    }
  });

  if (row.grows == Edge::None) {
    EXPECT_FALSE(seen.animating);
    EXPECT_TRUE(seen.property.isEmpty());
    return;
  }
  EXPECT_TRUE(seen.animating);
  EXPECT_FALSE(seen.displaysEnabled);
  EXPECT_EQ(seen.duration, 80);
  if (row.grows == Edge::Fade) {
    EXPECT_EQ(seen.property, "windowOpacity");
    EXPECT_EQ(seen.start.toDouble(), 0.0);
    EXPECT_EQ(seen.end.toDouble(), 1.0);
    return;
  }
  ASSERT_EQ(seen.property, "geometry");
  const QRect start = seen.start.toRect();
  const QRect end = seen.end.toRect();
  EXPECT_EQ(start.height(), 1);
  if (row.grows == Edge::Bottom) {
    EXPECT_EQ(start.bottom(), end.bottom());
  } else {
    EXPECT_EQ(start.top(), end.top());
  }
  switch (row.grows) {
  case Edge::TopRight:
    EXPECT_EQ(start.width(), 1);
    EXPECT_EQ(start.right(), end.right());
    break;
  case Edge::TopLeft:
    EXPECT_EQ(start.width(), 1);
    EXPECT_EQ(start.left(), end.left());
    break;
  default:
    EXPECT_EQ(start.left(), end.left());
    EXPECT_EQ(start.width(), end.width());
    break;
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(CalculatorDialog, Animation, ::testing::Values(
    AnimationRow{"slide down",               cpaSlide, cpdVertical,   kRoom, kRoom, Edge::Top},
    AnimationRow{"slide up near the bottom", cpaSlide, cpdVertical,   kRoom, 40,    Edge::Bottom},
    AnimationRow{"diagonal to the left",     cpaSlide, cpdHorizontal, kRoom, kRoom, Edge::TopRight},
    AnimationRow{"diagonal to the right",    cpaSlide, cpdHorizontal, 10,    kRoom, Edge::TopLeft},
    AnimationRow{"fade",                     cpaFade,  cpdVertical,   kRoom, kRoom, Edge::Fade},
    AnimationRow{"none",                     cpaNone,  cpdVertical,   kRoom, kRoom, Edge::None}));
// clang-format on

TEST_F(CalculatorDialogTest, ClosingDuringTheSlideEndsIt) {
  QWidget* field = Make(Kind::Int);
  dialog_->SetAssociate(field);
  dialog_->SetAnimationTime(5000);
  QRect placed;
  EXPECT_TRUE(Run([&](TCalculatorForm& form) {
    ASSERT_TRUE(form.Animating());
    placed = form.findChild<QPropertyAnimation*>()->endValue().toRect();
    Type(form, "4 Enter");
    EXPECT_FALSE(form.Animating());
    EXPECT_EQ(form.geometry(), placed);
    EXPECT_TRUE(form.findChild<QLineEdit*>(QStringLiteral("ValueEdit"))->isEnabled());
  }));
  EXPECT_EQ(static_cast<TIntEdit*>(field)->Value(), 4);
}

// --- Faults the dialog guards against
// -----------------------------------------------------------------------

TEST_F(CalculatorDialogTest, FieldDestroyedWhileOpenIsNotWritten) {
  QWidget* field = Make(Kind::Int);
  dialog_->SetAssociate(field);
  dialog_->SetAssociate(Make(Kind::Float));
  dialog_->SetAssociate(field);
  EXPECT_TRUE(Run([&](TCalculatorForm& form) {
    delete field;
    EXPECT_EQ(dialog_->Associate(), nullptr);
    Type(form, "6 Enter");
  }));
  EXPECT_EQ(dialog_->AssociateKind(), askNone);
  EXPECT_EQ(dialog_->Value(), 6.0L) << "the result stays in the dialog";
}

TEST_F(CalculatorDialogTest, AssociateAndValueAreFixedWhileOpen) {
  QWidget* first = Make(Kind::Int);
  QWidget* second = Make(Kind::Float);
  dialog_->SetAssociate(first);
  EXPECT_TRUE(Run([&](TCalculatorForm& form) {
    dialog_->SetAssociate(second);
    EXPECT_EQ(dialog_->Associate(), first);
    EXPECT_FALSE(dialog_->Execute()) << "no second calculator";
    Type(form, "8 Enter");
  }));
  EXPECT_EQ(static_cast<TIntEdit*>(first)->Value(), 8);
  EXPECT_EQ(static_cast<TFloatEdit*>(second)->Value(), 0.0);
}

#if (defined(__i386__) || defined(__x86_64__)) && (defined(__GNUC__) || defined(__clang__))

std::uint16_t ControlWord() {
  std::uint16_t word = 0;
  __asm__ volatile("fnstcw %0" : "=m"(word));
  return word;
}

void SetControlWord(std::uint16_t word) {
  __asm__ volatile("fldcw %0" : : "m"(word));
}

TEST_F(CalculatorDialogTest, CalculatesInExtendedPrecisionWhateverTheHostSet) {
  constexpr std::uint16_t kPrecision = 0x0300;
  constexpr std::uint16_t kDouble = 0x0200; // 53-bit mantissa
  const std::uint16_t original = ControlWord();
  const long double third = 1.0L / 3.0L; // computed at the precision the process started with
  ASSERT_EQ(original & kPrecision, kPrecision) << "this process starts with extended precision";
  const std::uint16_t lowered = static_cast<std::uint16_t>((original & ~kPrecision) | kDouble);
  SetControlWord(lowered);
  long double inWindow = 0;
  std::uint16_t wordInWindow = 0;
  Run([&](TCalculatorForm& form) {
    wordInWindow = ControlWord();
    Type(form, "1 / 3 =");
    inWindow = form.ResultValue();
  });
  const std::uint16_t after = ControlWord();
  SetControlWord(original);
  EXPECT_EQ(wordInWindow & kPrecision, kPrecision);
  EXPECT_EQ(inWindow, third);
  EXPECT_EQ(after, lowered) << "the host's precision comes back";

  // Where the precision is extended already, nothing changes.
  Run([&](TCalculatorForm&) { wordInWindow = ControlWord(); });
  EXPECT_EQ(wordInWindow, original);
  EXPECT_EQ(ControlWord(), original);
}

#endif

} // namespace
} // namespace zentrel::widgets
