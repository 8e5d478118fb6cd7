/*
 * Drives a TModelTextView in a shown, focused window through real key, mouse, wheel and
 * context-menu events, then checks what it scrolled to, painted, selected, copied or found. The
 * fixture turns positions into viewport points with PointAt and LineHeight, so clicks land on
 * chosen bytes of the text. MakeText and NumberedLines build shared, immutable TModelText objects
 * from bytes. Each test sets its text first, because every check reads from the text the view
 * holds. Keys go to whichever widget has focus, so the find-bar test can type into the bar's edit.
 */
#include "widgets/ModelTextView.h"

#include "app/ModelFile.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zentrel::widgets {
namespace {

// The view keeps the shared pointer itself, so a test can compare addresses with what it passed
// in.
std::shared_ptr<const app::TModelText> MakeText(std::string_view utf8) {
  return std::make_shared<const app::TModelText>(app::EncodeWindows1251(utf8));
}

// "Строка 1" CR LF ... "Строка count" CR LF.
std::shared_ptr<const app::TModelText> NumberedLines(std::size_t count) {
  // Only the word goes through EncodeWindows1251; the digits and CR LF are appended as plain ASCII
  // bytes.
  const std::string word = app::EncodeWindows1251("Строка ");
  std::string bytes;
  // Reserving 18 bytes per line is an estimate that keeps the loop from reallocating while it
  // builds millions of lines; nothing depends on it being exact.
  bytes.reserve(count * 18);
  for (std::size_t i = 1; i <= count; ++i) {
    bytes += word;
    bytes += std::to_string(i);
    bytes += "\r\n";
  }
  // The bytes are moved into the text, so a two-million-line buffer is not copied again.
  return std::make_shared<const app::TModelText>(std::move(bytes));
}

class ModelTextViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Clearing the clipboard keeps a copy from an earlier test from satisfying a clipboard check
    // here.
    QGuiApplication::clipboard()->clear();
    view_.resize(420, 300);
    view_.show();
    view_.activateWindow();
    // Key events go to QApplication::focusWidget(), so the window has to be active before any test
    // sends keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view_));
    view_.setFocus();
  }

  void Show(std::string_view utf8) { view_.SetText(MakeText(utf8)); }
  QWidget* Viewport() { return view_.viewport(); }
  // A point just right of the start of the character at a position, halfway down its line.
  QPoint At(std::size_t position) {
    const QPointF corner = view_.PointAt(position);
    // The +1 keeps the click inside the character rather than on its left boundary, where rounding
    // could pick the previous byte.
    return QPoint(static_cast<int>(corner.x()) + 1, static_cast<int>(corner.y()) + view_.LineHeight() / 2);
  }
  // A key to the focused widget; QTest::keyClick does not know the function keys.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Passing an empty text makes this a bare key press, which is what the view's scrolling and
    // find shortcuts react to.
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key, QString(), modifiers);
  }
  // Typed text; QTest::keyClicks knows only ASCII.
  void Type(const QString& text) {
    for (const QChar ch : text) {
      // Each character is sent as event text with Key_unknown, so Cyrillic letters reach the line
      // edit as typed input.
      QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(ch),
                          Qt::NoModifier);
    }
  }
  // repaint() paints at once, so PaintedFirst and PaintedLast describe the current scroll position
  // when they are checked.
  void Paint() { Viewport()->repaint(); }
  std::string Clipboard() { return QGuiApplication::clipboard()->text().toStdString(); }
  QLineEdit* FindEdit() { return view_.findChild<QLineEdit*>("FindEdit"); }
  std::string FindStatus() { return view_.findChild<QLabel*>("FindStatusLabel")->text().toStdString(); }

  TModelTextView view_;
};

TEST_F(ModelTextViewTest, ShowsTheTextItHoldsWithoutACopy) {
  const auto text = MakeText("Ромб\r\n*\r\n14.5\r\n");
  view_.SetText(text);
  // Equal addresses for both the object and its bytes show that SetText shares the text and holds
  // no copy.
  EXPECT_EQ(view_.Text().get(), text.get());
  EXPECT_EQ(view_.Bytes().data(), text->Bytes().data());
  // CR LF pairs become "\n", and the final line break gives no trailing "\n".
  EXPECT_EQ(view_.PlainText(), "Ромб\n*\n14.5");
  view_.SetText(nullptr);
  EXPECT_EQ(view_.PlainText(), "");
  EXPECT_EQ(view_.Bytes(), "");
}

TEST_F(ModelTextViewTest, ScrollsByKeysAndWheel) {
  view_.SetText(NumberedLines(200));
  Paint();
  const auto page = static_cast<std::size_t>(view_.PageLines());
  // The test needs more lines than fit on a page; otherwise none of the scrolling steps below
  // could move.
  ASSERT_LT(page, 200U);
  EXPECT_EQ(view_.PaintedFirst(), 0U);
  // Only about one page of lines is laid out; the +1 allows for a partly visible line at the
  // bottom.
  EXPECT_LE(view_.PaintedLast(), page + 1);

  Key(Qt::Key_Down);
  EXPECT_EQ(view_.FirstVisibleLine(), 1U);
  Key(Qt::Key_PageDown);
  EXPECT_EQ(view_.FirstVisibleLine(), 1 + page);
  Key(Qt::Key_Up);
  EXPECT_EQ(view_.FirstVisibleLine(), page);
  Key(Qt::Key_PageUp);
  EXPECT_EQ(view_.FirstVisibleLine(), 0U);

  Key(Qt::Key_End, Qt::ControlModifier);
  Paint();
  // After Ctrl+End the last painted line is the 200th, and the first visible line is far enough
  // down for a full page to end there.
  EXPECT_EQ(view_.PaintedLast(), 200U);
  EXPECT_EQ(view_.FirstVisibleLine(), 200 - page);
  Key(Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(view_.FirstVisibleLine(), 0U);

  const QPoint centre = Viewport()->rect().center();
  // A delta of -120 is one wheel notch towards the end of the text.
  QWheelEvent wheel(centre, Viewport()->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(Viewport(), &wheel);
  // One notch scrolls by the system's wheelScrollLines, read back from QApplication so the test
  // does not depend on its setting.
  EXPECT_EQ(view_.FirstVisibleLine(), static_cast<std::size_t>(QApplication::wheelScrollLines()));
}

TEST_F(ModelTextViewTest, ScrollsSidewaysToTheLongestLine) {
  Show("short\r\n" + std::string(300, 'x') + "\r\n");
  QScrollBar* bar = view_.horizontalScrollBar();
  // The 300-character line must be wider than the 420-pixel window, or there would be nothing to
  // scroll sideways.
  ASSERT_GT(bar->maximum(), 0);
  // Without Control, End and Home scroll sideways and leave the vertical position alone.
  Key(Qt::Key_End);
  EXPECT_EQ(bar->value(), bar->maximum());
  // The end of the long line is in view.
  EXPECT_LT(view_.PointAt(view_.Text()->LineStart(1) + 300).x(), Viewport()->width());
  Key(Qt::Key_Left);
  EXPECT_LT(bar->value(), bar->maximum());
  Key(Qt::Key_Home);
  EXPECT_EQ(bar->value(), 0);
  Key(Qt::Key_Right);
  EXPECT_GT(bar->value(), 0);
}

TEST_F(ModelTextViewTest, SelectsWithTheMouseAndCopies) {
  // Line starts: 0, 9, 18; "d" at 4 begins column 8, after the tab.
  Show("abc\tdef\r\nЖук ест\r\nxyz\r\n");
  // Byte 1 is "b" and byte 12 is the space after "Жук", so the drag covers "bc\tdef", the line
  // break and "Жук".
  QTest::mousePress(Viewport(), Qt::LeftButton, Qt::NoModifier, At(1));
  QTest::mouseMove(Viewport(), At(12));
  QTest::mouseRelease(Viewport(), Qt::LeftButton, Qt::NoModifier, At(12));
  // The CR LF inside the selection comes back as a single "\n".
  EXPECT_EQ(view_.SelectedText(), "bc\tdef\nЖук");
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), "bc\tdef\nЖук");

  // Shift+click moves the end and keeps the start.
  QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::ShiftModifier, At(19));
  EXPECT_EQ(view_.SelectedText(), "bc\tdef\nЖук ест\nx");

  // Byte 11 lies inside "Жук"; the double-click takes the whole second line together with its line
  // break.
  QTest::mouseDClick(Viewport(), Qt::LeftButton, Qt::NoModifier, At(11));
  EXPECT_EQ(view_.SelectedText(), "Жук ест\n");

  // A plain click selects nothing, and copying then leaves the clipboard alone.
  QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, At(2));
  EXPECT_FALSE(view_.HasSelection());
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), "bc\tdef\nЖук");

  // Ctrl+A selects the whole text, which like PlainText ends without the final line break.
  Key(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(view_.SelectedText(), "abc\tdef\nЖук ест\nxyz");
}

TEST_F(ModelTextViewTest, ClickLandsOnTheNearestCharacterBoundary) {
  Show("abc\tdef\r\n");
  const QPointF origin = view_.PointAt(0);
  // One column is the distance from byte 0 to byte 1; ASSERT_GT(column, 2.0) keeps neighbouring
  // fractions from rounding to the same pixel.
  const double column = view_.PointAt(1).x() - origin.x();
  ASSERT_GT(column, 2.0);
  // Fractions of a column from the start of the line, and the byte the click lands before.
  const std::vector<std::pair<double, std::size_t>> cases = {
      {0.2, 0}, {0.8, 1}, {2.7, 3}, {5.2, 3}, {5.8, 4}, {7.9, 4}, {8.7, 5}, {40.0, 7}, {-0.4, 0},
  };
  for (const auto& [fraction, position] : cases) {
    const QPoint point(static_cast<int>(std::lround(origin.x() + fraction * column)), view_.LineHeight() / 2);
    QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, point);
    // A plain click leaves an empty selection, so SelectionStart is the caret position.
    EXPECT_EQ(view_.SelectionStart(), position) << "column " << fraction;
  }
}

TEST_F(ModelTextViewTest, ContextMenuCopies) {
  Show("w1c,\t0.0,\t1.0\r\n");
  view_.SetSelection(0, 3);
  QString shown;
  // The context menu runs its own event loop inside sendEvent; the zero-delay timer fires inside
  // that loop, while the menu is open.
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
      // Each action is recorded as its text plus "+" when enabled or "-" when disabled, so one
      // string checks both the order and the enabled state of every entry.
      shown += action->text() + (action->isEnabled() ? "+" : "-") + ";";
      if (action->text() == "Копировать") {
        action->trigger();
      }
    }
    // Closing the menu ends its loop, and only then does sendEvent return to the checks below.
    menu->close();
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, At(1), Viewport()->mapToGlobal(At(1)));
  QApplication::sendEvent(Viewport(), &event);
  EXPECT_EQ(shown.toStdString(), "Копировать+;Выделить всё+;");
  EXPECT_EQ(Clipboard(), "w1c");
}

TEST_F(ModelTextViewTest, FindBarFindsWrapsAndCloses) {
  // Lines start at bytes 0, 9 and 15; by default the search ignores case, so "жук" first matches
  // "Жук" at 0.
  Show("Жук ест\r\nмоль\r\nжук\r\n");
  Key(Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(view_.FindBar()->isVisible());
  ASSERT_EQ(QApplication::focusWidget(), FindEdit());
  // The search text goes through Type because QTest::keyClicks cannot send Cyrillic.
  Type("жук");
  EXPECT_EQ(FindEdit()->text(), "жук");
  Key(Qt::Key_Return);
  EXPECT_EQ(view_.SelectionStart(), 0U);
  EXPECT_EQ(view_.SelectedText(), "Жук");
  Key(Qt::Key_F3);
  // F3 continues from the current match to the next one, "жук" at byte 15, with no wrap and so an
  // empty status.
  EXPECT_EQ(view_.SelectionStart(), 15U);
  EXPECT_EQ(FindStatus(), "");
  Key(Qt::Key_F3);
  EXPECT_EQ(view_.SelectionStart(), 0U);
  EXPECT_EQ(FindStatus(), "Поиск продолжен с начала");
  // Shift+F3 searches backwards; from byte 0 it wraps to the last match and reports that it went
  // on from the end.
  Key(Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(view_.SelectionStart(), 15U);
  EXPECT_EQ(FindStatus(), "Поиск продолжен с конца");

  // Case matters once the box is checked: only the last line has "жук".
  view_.findChild<QCheckBox*>("FindCaseBox")->setChecked(true);
  Key(Qt::Key_Return);
  EXPECT_EQ(view_.SelectionStart(), 15U);
  FindEdit()->setText("Моль");
  Key(Qt::Key_Return);
  // A failed search shows the status and leaves the previous match selected.
  EXPECT_EQ(FindStatus(), "Не найдено");
  EXPECT_EQ(view_.SelectionStart(), 15U);

  Key(Qt::Key_Escape);
  EXPECT_FALSE(view_.FindBar()->isVisible());
  // Escape hides the bar and hands focus back to the view itself.
  EXPECT_EQ(QApplication::focusWidget(), &view_);
  // F3 in the view goes on with the last search.
  FindEdit()->setText("ест");
  Key(Qt::Key_F3);
  EXPECT_EQ(view_.SelectedText(), "ест");
}

TEST_F(ModelTextViewTest, FindScrollsTheMatchIntoView) {
  view_.SetText(NumberedLines(500));
  view_.ShowFind();
  FindEdit()->setText("Строка 400");
  Key(Qt::Key_Enter);
  const std::size_t line = view_.Text()->LineAt(view_.SelectionStart());
  EXPECT_EQ(line, 399U);
  EXPECT_GE(line, view_.FirstVisibleLine());
  EXPECT_LT(line, view_.FirstVisibleLine() + static_cast<std::size_t>(view_.PageLines()));
}

TEST_F(ModelTextViewTest, TwoMillionLinesShowTheirLastLineAfterCtrlEnd) {
  const auto text = NumberedLines(2'000'000);
  view_.SetText(text);
  Paint();
  // Only the lines in view are laid out.
  EXPECT_EQ(view_.PaintedFirst(), 0U);
  // Laying out only about one page is what lets two million lines paint without laying out the
  // whole text.
  EXPECT_LE(view_.PaintedLast(), static_cast<std::size_t>(view_.PageLines()) + 1);

  Key(Qt::Key_End, Qt::ControlModifier);
  Paint();
  EXPECT_EQ(view_.PaintedLast(), 2'000'000U);
  EXPECT_LE(view_.PaintedLast() - view_.PaintedFirst(), static_cast<std::size_t>(view_.PageLines()) + 1);
  // The last line is where the view shows it, above the bottom edge.
  const std::size_t last = text->LineStart(1'999'999);
  // The last line's bottom edge must be inside the viewport, not cut off below it.
  EXPECT_LE(view_.PointAt(last).y() + view_.LineHeight(), Viewport()->height());
  QTest::mouseDClick(Viewport(), Qt::LeftButton, Qt::NoModifier, At(last));
  EXPECT_EQ(view_.SelectedText(), "Строка 2000000");
}

} // namespace
} // namespace zentrel::widgets
