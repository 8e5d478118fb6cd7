#include "widgets/ZentrelForm.h"

#include "controls/FloatField.h"
#include "controls/IntField.h"
#include "forms/Pages.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Undo and redo of what the user changes in the window: Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y, one step for
// each change however many values its rules move, the name following, the limits kept.

namespace zentrel::widgets {
namespace {

class WindowUndoTest : public ::testing::Test {
protected:
  void SetUp() override {
    window_ = std::make_unique<TZentrelForm>(nullptr);
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    window_->Pages()->setCurrentIndex(2); // Rhombic
    QTest::qWait(1);
    window_->UndoStack()->clear();
    Settle();
  }

  QLineEdit* Edit(const char* name) const { return static_cast<QLineEdit*>(window_->Control(name)); }
  // The steps are gathered once the events of a change are over.
  void Settle() { QCoreApplication::processEvents(); }
  design::TAssignments State() const {
    design::TAssignments state = window_->Model().Snapshot();
    state.SetText("FileNameEdit", std::string());
    return state;
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window_.get();
    QTest::keyClick(target, key, modifiers);
    Settle();
  }
  void Undo() { Key(Qt::Key_Z, Qt::ControlModifier); }
  void Redo() { Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
  // Every number field of the window within the limits it has now.
  void ExpectWithinLimits() {
    for (const forms::PageDesign& page : forms::AntennaPages()) {
      for (const forms::ControlDesign& c : page.controls) {
        if (const controls::TFloatField* f = window_->Model().FloatField(c.name);
            f != nullptr && f->Limited()) {
          EXPECT_GE(f->Value(), f->Min()) << c.name;
          EXPECT_LE(f->Value(), f->Max()) << c.name;
        }
      }
    }
  }
  std::string Caption() const { return Edit("CaptionEdit")->text().toStdString(); }

  std::unique_ptr<TZentrelForm> window_;
};

// Typing in a field is one step once the field is left; the keys take it back and forth, the name too.
TEST_F(WindowUndoTest, TypingInAFieldIsOneStepOnLeavingIt) {
  const std::string before = Caption();
  QLineEdit* phi = Edit("RPhiEdit");
  phi->setFocus(Qt::TabFocusReason);
  phi->selectAll();
  QTest::keyClicks(phi, "50");
  Settle();
  EXPECT_EQ(window_->UndoStack()->count(), 0);
  Edit("RResistanceEdit")->setFocus(Qt::TabFocusReason);
  Settle();
  ASSERT_EQ(window_->UndoStack()->count(), 1);
  const std::string after = Caption();
  ASSERT_NE(after, before);
  EXPECT_NE(after.find("Phi=50.0"), std::string::npos) << after;

  Undo();
  EXPECT_EQ(window_->Model().FloatField("RPhiEdit")->Value(), 45.0);
  EXPECT_EQ(phi->text().toStdString(), "45.0");
  EXPECT_EQ(Caption(), before);
  Redo();
  EXPECT_EQ(window_->Model().FloatField("RPhiEdit")->Value(), 50.0);
  EXPECT_EQ(Caption(), after);
  Undo();
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(window_->Model().FloatField("RPhiEdit")->Value(), 50.0);
  // Typing not yet left is the field's own to undo first.
  phi->setFocus(Qt::TabFocusReason);
  phi->selectAll();
  QTest::keyClicks(phi, "60");
  Undo();
  EXPECT_EQ(phi->text().toStdString(), "50.0");
  EXPECT_EQ(window_->UndoStack()->index(), 1);
}

// The model name typed by hand is one step as well, once the field is left.
TEST_F(WindowUndoTest, TypingTheModelNameIsOneStep) {
  static_cast<QCheckBox*>(window_->Control("AutoCaptionBox"))->click();
  Settle();
  ASSERT_EQ(window_->UndoStack()->count(), 1);
  const std::string before = Caption();
  QLineEdit* caption = Edit("CaptionEdit");
  caption->setFocus(Qt::TabFocusReason);
  caption->selectAll();
  QTest::keyClicks(caption, "Moja antenna");
  Settle();
  EXPECT_EQ(window_->UndoStack()->count(), 1);
  Edit("RPhiEdit")->setFocus(Qt::TabFocusReason);
  Settle();
  ASSERT_EQ(window_->UndoStack()->count(), 2);
  Undo();
  EXPECT_EQ(Caption(), before);
  Redo();
  EXPECT_EQ(Caption(), "Moja antenna");
}

// Each kind of change is one step that Ctrl+Z takes back to the whole state before it and Ctrl+Shift+Z
// brings again, the limits of every field kept at each end.
TEST_F(WindowUndoTest, EachKindOfChangeIsOneStep) {
  struct Row {
    const char* what;
    std::function<void(TZentrelForm&)> change;
  } rows[] = {
      {"radio item",
       [](TZentrelForm& w) { w.Control("RModifiedGroup")->findChildren<QRadioButton*>().back()->click(); }},
      {"check box", [](TZentrelForm& w) { static_cast<QCheckBox*>(w.Control("RAdditionBox"))->click(); }},
      {"page", [](TZentrelForm& w) { w.Pages()->setCurrentIndex(5); }},
      {"metres and wavelengths",
       [](TZentrelForm& w) { static_cast<QCheckBox*>(w.Control("InLambdaBox"))->click(); }},
      {"automatic name",
       [](TZentrelForm& w) { static_cast<QCheckBox*>(w.Control("AutoCaptionBox"))->click(); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    window_->Control("ExitBtn")->setFocus(Qt::TabFocusReason);
    const int steps = window_->UndoStack()->count();
    const design::TAssignments before = State();
    row.change(*window_);
    Settle();
    const design::TAssignments after = State();
    ASSERT_FALSE(after == before);
    ASSERT_EQ(window_->UndoStack()->count(), steps + 1);
    Undo();
    EXPECT_TRUE(State() == before);
    ExpectWithinLimits();
    Redo();
    EXPECT_TRUE(State() == after);
    ExpectWithinLimits();
  }
  // All the way back to the start.
  while (window_->UndoStack()->canUndo()) {
    Undo();
  }
  EXPECT_EQ(window_->Pages()->currentIndex(), 2);
  EXPECT_FALSE(static_cast<QCheckBox*>(window_->Control("InLambdaBox"))->isChecked() !=
               window_->Model().Checked("InLambdaBox"));
}

// Several values set by the window at once are one step with its own name, corrected into the limits.
TEST_F(WindowUndoTest, ApplyValuesIsOneStep) {
  const design::TAssignments before = State();
  ASSERT_TRUE(window_->ApplyValues({{"RPhiEdit", 60.0}, {"RResistanceEdit", 1.0e9}}, "Оптимум"));
  Settle();
  ASSERT_EQ(window_->UndoStack()->count(), 1);
  EXPECT_EQ(window_->UndoStack()->undoText().toStdString(), "Оптимум");
  EXPECT_EQ(window_->Model().FloatField("RPhiEdit")->Value(), 60.0);
  EXPECT_EQ(window_->Model().FloatField("RResistanceEdit")->Value(),
            window_->Model().FloatField("RResistanceEdit")->Max());
  EXPECT_NE(Caption().find("Phi=60.0"), std::string::npos) << Caption();
  Undo();
  EXPECT_TRUE(State() == before);
  EXPECT_FALSE(window_->ApplyValues({{"RPhiEdit", 70.0}, {"NoSuchEdit", 1.0}}, "x"));
  Settle();
  EXPECT_TRUE(State() == before);
  EXPECT_EQ(window_->UndoStack()->index(), 0);
}

} // namespace
} // namespace zentrel::widgets
