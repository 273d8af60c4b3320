/*
 * Drives the main speed bar's drag-to-dock behaviour with synthetic mouse events in a real window
 * and checks the results. The checks cover the 5-pixel start threshold, the screen-space drag
 * frame, the edge the bar docks at, the layout afterwards, and the count of position-change
 * callbacks. Further checks cover frame drawing on the overlay, edges refused by the apply-align
 * handler, cancelling when the window hides, and sibling controls on the same edges. Parameterised
 * cases pin down which side each point maps to. The last tests exercise TDragFrame's toggling and
 * the drag cursor picture on their own.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QTest>
#include <vector>

#include "tests/common/speed_bar_fixture.h"
#include "toolbar/bar_drag_cursor.h"
#include "toolbar/drag_frame.h"
#include "toolbar/speed_bar.h"
#include "toolbar/speed_item.h"

namespace zorvelt {
namespace {

using testing::ButtonPositions;
using testing::MainBarWindow;

// The main bar in a shown 700 x 400 window, counting its completed drags. Points are given in
// the window's client coordinates and sent to the bar, which holds the mouse while it is down.
class BarDrag : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each completed drag fires this callback once, including drags that dock on the edge the bar
    // already had.
    w.bar->SetOnPosChanged([this](QObject* sender) {
      EXPECT_EQ(sender, w.bar);
      ++pos_changed;
    });
    w.window->show();
    // Mouse events, grabs and mapToGlobal all need a mapped window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.window.get()));
  }
  void TearDown() override {
    // Every drag path (release, cancel, no-drag press) must leave the frame, the overlay and the
    // cursor cleaned up. These checks catch any path that misses that.
    EXPECT_TRUE(w.bar->DragFrameOverlay().Shown().isEmpty()) << "a frame was left on screen";
    EXPECT_EQ(w.bar->DragFrameOverlay().Overlay(), nullptr) << "the overlay was left";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the drag cursor was left";
  }

  // The conversion is recomputed on every call because docking moves the bar inside the window.
  QPoint ToBar(QPoint client) const { return w.bar->mapFrom(w.window.get(), client); }
  void Press(QPoint client, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(w.bar, button, {}, ToBar(client));
  }
  void Move(QPoint client) { QTest::mouseMove(w.bar, ToBar(client)); }
  void Release(QPoint client, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseRelease(w.bar, button, {}, ToBar(client));
  }
  // A press on the face between the second and third button, a move that starts the drag, a
  // move to the target and the release there.
  void DragTo(QPoint target) {
    // (105,20) is in bar coordinates, so this start only suits a horizontal bar. Vertical bars
    // need (20,105) instead.
    const QPoint start = w.bar->mapTo(w.window.get(), QPoint(105, 20));
    Press(start);
    Move(start + QPoint(5, 0));
    Move(target);
    Release(target);
  }
  QRect ScreenRect(QRect client) const {
    return QRect(w.window->mapToGlobal(client.topLeft()), client.size());
  }
  // A fixed format makes pixel() values directly comparable with qRgb constants.
  QImage Shot() const { return w.window->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  MainBarWindow w;
  int pos_changed = 0;
};

TEST_F(BarDrag, MovesOfFourPixelsStartNothing) {
  // The threshold is per axis: (4,4) stays idle, while (5,0) and (-5,-5) start a drag.
  for (QPoint move : {QPoint(4, 4), QPoint(-4, 0), QPoint(0, -4)}) {
    Press({300, 20});
    Move(QPoint(300, 20) + move);
    EXPECT_FALSE(w.bar->Dragging());
    EXPECT_TRUE(w.bar->DragFrameOverlay().Shown().isEmpty());
    Release(QPoint(300, 20) + move);
  }
  EXPECT_EQ(pos_changed, 0);
  EXPECT_EQ(w.bar->Align(), alTop);
}

TEST_F(BarDrag, FivePixelsStartTheDragOverTheBarsRectangle) {
  for (QPoint move : {QPoint(5, 0), QPoint(0, 5), QPoint(-5, -5)}) {
    Press({300, 20});
    Move(QPoint(300, 20) + move);
    ASSERT_TRUE(w.bar->Dragging());
    // The drag begins with the frame over the bar's own rectangle, in screen coordinates.
    EXPECT_EQ(w.bar->DragFrame(), ScreenRect({0, 0, 700, 46}));
    EXPECT_EQ(w.bar->DragFrameOverlay().Shown(), QList<QRect>{w.bar->DragFrame()});
    const QCursor* cursor = QGuiApplication::overrideCursor();
    ASSERT_NE(cursor, nullptr);
    // This is the same hot spot BarDragCursor reports, which shows the override cursor is the drag
    // cursor.
    EXPECT_EQ(cursor->hotSpot(), QPoint(15, 16));
    Release(QPoint(300, 20) + move);
  }
  EXPECT_EQ(pos_changed, 3) << "every completed drag, also when nothing moved";
}

TEST_F(BarDrag, DocksAtTheLeftAsAColumnAndBackAtTheTop) {
  DragTo({20, 200});
  EXPECT_EQ(w.bar->Align(), alLeft);
  // The bar becomes 46 wide, its former height, and spans the full window height. The button
  // coordinates swap x and y, and the client fills the remaining 654 pixels.
  EXPECT_EQ(w.bar->geometry(), QRect(0, 0, 46, 400));
  EXPECT_EQ(ButtonPositions(*w.bar), (std::vector<QPoint>{{3, 11}, {3, 59}, {3, 115}}));
  EXPECT_EQ(w.client->geometry(), QRect(46, 0, 654, 400));
  EXPECT_EQ(pos_changed, 1);

  // The bar is vertical now, so the start point on its face swaps too.
  const QPoint start = w.bar->mapTo(w.window.get(), QPoint(20, 105));
  Press(start);
  Move(start + QPoint(0, 5));
  Move({350, 10});
  Release({350, 10});
  EXPECT_EQ(w.bar->Align(), alTop);
  EXPECT_EQ(w.bar->geometry(), QRect(0, 0, 700, 46));
  EXPECT_EQ(ButtonPositions(*w.bar), (std::vector<QPoint>{{11, 3}, {59, 3}, {115, 3}}));
  EXPECT_EQ(pos_changed, 2);
}

TEST_F(BarDrag, DocksAtEachEdgeItIsReleasedOn) {
  struct Case {
    QPoint target;
    TAlign align;
    QRect geometry;
  };
  // The cases run in sequence, so each drag starts from the edge the previous case left. Targets
  // far outside the window still dock at the edge of their sector. The repeated top case shows
  // that docking on the current edge still counts as a change.
  for (const Case& c :
       {Case{{690, 200}, alRight, {654, 0, 46, 400}}, Case{{350, 390}, alBottom, {0, 354, 700, 46}},
        Case{{350, 5000}, alBottom, {0, 354, 700, 46}}, Case{{-3000, 200}, alLeft, {0, 0, 46, 400}},
        Case{{350, 10}, alTop, {0, 0, 700, 46}}, Case{{350, 10}, alTop, {0, 0, 700, 46}}}) {
    SCOPED_TRACE(::testing::Message() << c.target.x() << ", " << c.target.y());
    const bool vertical = w.bar->Orientation() == boVertical;
    // The start point is picked by the current orientation so the press lands on the bar's face.
    const QPoint start = w.bar->mapTo(w.window.get(), vertical ? QPoint(20, 105) : QPoint(105, 20));
    Press(start);
    Move(start + QPoint(5, 5));
    Move(c.target);
    Release(c.target);
    EXPECT_EQ(w.bar->Align(), c.align);
    EXPECT_EQ(w.bar->geometry(), c.geometry);
  }
  EXPECT_EQ(pos_changed, 6);
}

TEST_F(BarDrag, FrameFollowsTheSideAsAStripOfTheBarsThickness) {
  const QPoint start = w.bar->mapTo(w.window.get(), QPoint(105, 20));
  Press(start);
  Move(start + QPoint(5, 0));
  Move({20, 200});
  // Moving without releasing only moves the frame, which becomes a strip along the side under the
  // pointer.
  EXPECT_EQ(w.bar->DragFrame(), ScreenRect({0, 0, 46, 400})) << "as wide as the bar is high";
  Move({690, 200});
  EXPECT_EQ(w.bar->DragFrame(), ScreenRect({654, 0, 46, 400}));
  // The bottom strip's y is 400 - 46 = 354.
  Move({350, 390});
  EXPECT_EQ(w.bar->DragFrame(), ScreenRect({0, 354, 700, 46}));
  EXPECT_EQ(w.bar->DragFrameOverlay().Shown(), QList<QRect>{w.bar->DragFrame()})
      << "the old frame was removed";
  Release({350, 390});
}

// The frame is drawn by a child of the window, over the window's own pixels: they change only
// on the frame's three-pixel ring, where every other pixel inverts what the window showed (black
// over the document area's grey, whose inverse would hide the dots).
TEST_F(BarDrag, FrameInvertsTheWindowsOwnPixelsOnItsRing) {
  // The grey fill exercises the dot rule's special case.
  w.client->setAutoFillBackground(true);
  QPalette grey = w.client->palette();
  grey.setColor(QPalette::Window, QColor(0x808080));
  w.client->setPalette(grey);
  const QImage before = Shot();
  const auto dot = [](QRgb under) {
    // The dot rule: grey turns black, and any other colour is inverted with its alpha kept opaque.
    return (under & 0xFFFFFFu) == 0x808080u ? qRgb(0, 0, 0) : (~under | 0xFF000000u);
  };
  // Counting top-level widgets shows whether the overlay opened a window of its own.
  const int windows = QApplication::topLevelWidgets().size();

  const QPoint start = w.bar->mapTo(w.window.get(), QPoint(105, 20));
  Press(start);
  Move(start + QPoint(5, 0));
  struct Case {
    QPoint target;
    QRect frame;  // in the window's client coordinates
  };
  // The first target stays within the threshold area, so the frame is still the bar's own
  // rectangle.
  for (const Case& c : {Case{start + QPoint(5, 0), {0, 0, 700, 46}},
                        Case{{20, 200}, {0, 0, 46, 400}}, Case{{350, 390}, {0, 354, 700, 46}}}) {
    SCOPED_TRACE(::testing::Message() << c.target.x() << ", " << c.target.y());
    Move(c.target);
    ASSERT_EQ(w.bar->DragFrame(), ScreenRect(c.frame));
    const QWidget* overlay = w.bar->DragFrameOverlay().Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->window(), w.window.get()) << "a child of the bar's own window";
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows) << "no window of its own";

    const QImage during = Shot();
    // The ring is the frame minus its 3-pixel inset. It is the only area allowed to change.
    const QRegion ring = QRegion(c.frame) - QRegion(c.frame.adjusted(3, 3, -3, -3));
    int changed_off_ring = 0;
    for (int y = 0; y < before.height(); ++y)
      for (int x = 0; x < before.width(); ++x)
        if (!ring.contains(QPoint(x, y)) && during.pixel(x, y) != before.pixel(x, y))
          ++changed_off_ring;
    EXPECT_EQ(changed_off_ring, 0);
    // Dots at the outer, middle and inner rectangles' corners; a gap between two dots.
    const QPoint corner = c.frame.topLeft(), far = c.frame.bottomRight();
    // Diagonal steps from the corner hit the outer, middle and inner rings. The pixel beside the
    // corner is a gap in the dotted pattern.
    for (QPoint p : {corner, corner + QPoint(1, 1), corner + QPoint(2, 2), far})
      EXPECT_EQ(during.pixel(p), dot(before.pixel(p))) << p.x() << ", " << p.y();
    const QPoint gap = corner + QPoint(1, 0);
    EXPECT_EQ(during.pixel(gap), before.pixel(gap));
  }
  Release({350, 390});
}

TEST_F(BarDrag, OtherButtonsAndAClearedOptionArmNothing) {
  // A non-left button never arms a drag, even across a large move.
  Press({300, 20}, Qt::RightButton);
  Move({20, 200});
  EXPECT_FALSE(w.bar->Dragging());
  Release({20, 200}, Qt::RightButton);

  // Clearing only sbAllowDrag turns dragging off for the left button as well.
  w.bar->SetOptions(w.bar->Options() & ~TSpeedbarOptions(sbAllowDrag));
  Press({300, 20});
  Move({20, 200});
  EXPECT_FALSE(w.bar->Dragging());
  Release({20, 200});
  EXPECT_EQ(w.bar->Align(), alTop);
  EXPECT_EQ(pos_changed, 0);
}

TEST_F(BarDrag, RefusedEdgesKeepTheFrameAndDockAtTheLastAcceptedOne) {
  std::vector<TAlign> asked;
  // Each refusal is recorded. A completed drag still reports a position change even when the bar
  // stays put.
  w.bar->SetOnApplyAlign([&](TSpeedBar*, TAlign align, bool& apply) {
    asked.push_back(align);
    apply = false;
  });
  DragTo({20, 200});
  EXPECT_EQ(w.bar->Align(), alTop) << "every edge refused: the starting one";
  EXPECT_EQ(pos_changed, 1);
  EXPECT_FALSE(asked.empty());

  // This time only the left edge is refused.
  w.bar->SetOnApplyAlign([](TSpeedBar*, TAlign align, bool& apply) { apply = align != alLeft; });
  const QPoint start = w.bar->mapTo(w.window.get(), QPoint(105, 20));
  Press(start);
  Move(start + QPoint(5, 0));
  Move({350, 390});
  const QRect bottom = ScreenRect({0, 354, 700, 46});
  EXPECT_EQ(w.bar->DragFrame(), bottom);
  Move({20, 200});
  // Over a refused side the frame stays on the last accepted side, and the release docks there.
  EXPECT_EQ(w.bar->DragFrame(), bottom) << "the left side is refused";
  Release({20, 200});
  EXPECT_EQ(w.bar->Align(), alBottom);
  EXPECT_EQ(pos_changed, 2);
}

TEST_F(BarDrag, LosingTheWindowEndsTheDragWithoutDocking) {
  const QPoint start = w.bar->mapTo(w.window.get(), QPoint(105, 20));
  Press(start);
  Move(start + QPoint(5, 0));
  Move({20, 200});
  ASSERT_TRUE(w.bar->Dragging());
  // Hiding the window cancels the drag right away. The later release neither docks nor fires the
  // callback.
  w.window->hide();
  EXPECT_FALSE(w.bar->Dragging());
  Release({20, 200});
  EXPECT_EQ(w.bar->Align(), alTop);
  EXPECT_EQ(pos_changed, 0);
}

TEST_F(BarDrag, AlignedSiblingsNarrowTheTarget) {
  auto* header = new QWidget;
  header->resize(700, 30);
  // The y of -1 orders the header before the bar on the top edge, so the bar is pushed down to y
  // 30.
  header->move(0, -1);  // above the bar on the top edge
  auto* footer = new QWidget;
  footer->resize(700, 20);
  w.layout->AddControl(header, alTop);
  w.layout->AddControl(footer, alBottom);
  header->show();
  footer->show();
  // TargetFrame takes bar coordinates and returns screen rectangles. The left strip runs from 30
  // to 380, a height of 400 - 30 - 20. The bottom strip sits at 400 - 20 - 46 = 334.
  ASSERT_EQ(w.bar->geometry(), QRect(0, 30, 700, 46));
  // Left: the top and bottom strips rank below the left edge and are counted.
  EXPECT_EQ(w.bar->TargetFrame(20, 150), ScreenRect({0, 30, 46, 350}));
  // Top: the header lies before the bar on its edge; the bottom strip ranks above the top.
  EXPECT_EQ(w.bar->TargetFrame(350, -20), ScreenRect({0, 30, 700, 46}));
  // Bottom: the footer lies nearer the bottom edge than the bar.
  EXPECT_EQ(w.bar->TargetFrame(350, 330), ScreenRect({0, 334, 700, 46}));
}

struct SideCase {
  // The bar is asserted to be at the origin, so these coordinates are also bar coordinates.
  QPoint point;  // in the 800 x 400 parent's client coordinates
  TSpeedBar::TBarSide side;
};

class BarSide : public ::testing::TestWithParam<SideCase> {};

TEST_P(BarSide, TheTwoDiagonalsDivideThePlane) {
  MainBarWindow w(QSize(800, 400));
  ASSERT_EQ(w.bar->pos(), QPoint(0, 0));
  std::vector<TAlign> asked;
  // The handler leaves apply untouched, yet it comes back true. The handler is asked once, for the
  // align matching the returned side.
  w.bar->SetOnApplyAlign([&](TSpeedBar*, TAlign align, bool&) { asked.push_back(align); });
  bool apply = false;
  EXPECT_EQ(w.bar->SideAtPoint(GetParam().point.x(), GetParam().point.y(), apply), GetParam().side);
  EXPECT_TRUE(apply);
  EXPECT_EQ(asked, std::vector<TAlign>{TSpeedBar::AlignOfSide(GetParam().side)});
}

// In the 800 x 400 parent the diagonals meet at (400,200). The tie cases show that top beats left,
// bottom beats left, and right beats top, bottom and the centre.
INSTANTIATE_TEST_SUITE_P(
    Points, BarSide,
    ::testing::Values(
        SideCase{{400, 10}, TSpeedBar::sdTop}, SideCase{{400, 390}, TSpeedBar::sdBottom},
        SideCase{{10, 200}, TSpeedBar::sdLeft}, SideCase{{790, 200}, TSpeedBar::sdRight},
        // On the diagonal from the top-left corner: top above the centre, right
        // below it; on the other diagonal: right above, bottom below.
        SideCase{{200, 100}, TSpeedBar::sdTop}, SideCase{{600, 300}, TSpeedBar::sdRight},
        SideCase{{600, 100}, TSpeedBar::sdRight}, SideCase{{200, 300}, TSpeedBar::sdBottom},
        SideCase{{400, 200}, TSpeedBar::sdRight},
        // Far outside, the same sectors without limit.
        SideCase{{400, 100000}, TSpeedBar::sdBottom}, SideCase{{-100000, 200}, TSpeedBar::sdLeft},
        SideCase{{400, -100000}, TSpeedBar::sdTop}));

TEST(BarSideWithoutArea, ZeroSizedParentKeepsTheBarsEdge) {
  MainBarWindow w(QSize(700, 0));
  // With no area to divide, the result is the bar's current edge, here right.
  w.bar->SetAlign(alRight);
  bool apply = false;
  EXPECT_EQ(w.bar->SideAtPoint(10, 10, apply), TSpeedBar::sdRight);
  EXPECT_TRUE(apply);
}

TEST(DragFrameOverlay, DrawingAFrameTwiceRemovesIt) {
  MainBarWindow w;
  TDragFrame frame(w.bar);
  // a is the bar's rectangle in screen coordinates, and b is a 46 x 400 strip sharing its top-left
  // corner.
  const QRect a = w.bar->geometry().translated(w.window->mapToGlobal(QPoint(0, 0)));
  const QRect b(a.topLeft(), QSize(46, 400));
  frame.Draw(a);
  frame.Draw(b);
  EXPECT_EQ(frame.Shown(), (QList<QRect>{a, b}));
  // Drawing a rectangle that is already shown removes it, while the others stay listed in order.
  frame.Draw(a);
  EXPECT_EQ(frame.Shown(), QList<QRect>{b});
  ASSERT_NE(frame.Overlay(), nullptr);
  frame.Draw(b);
  EXPECT_TRUE(frame.Shown().isEmpty());
  EXPECT_EQ(frame.Overlay(), nullptr) << "the overlay goes with the last frame";
}

TEST(BarDragCursorPicture, IsATwoColourHandWithItsHotSpot) {
  const QCursor cursor = BarDragCursor();
  EXPECT_EQ(cursor.hotSpot(), QPoint(15, 16));
  // Both images are 32 x 32 two-colour pictures. In the mask, 1 marks painted pixels and 0 marks
  // transparent ones.
  const QImage bits = cursor.bitmap().toImage();
  const QImage mask = cursor.mask().toImage();
  ASSERT_EQ(bits.size(), QSize(32, 32));
  ASSERT_EQ(mask.size(), QSize(32, 32));
  // The hot spot lies on the white palm; the corner is transparent.
  EXPECT_EQ(mask.pixelIndex(15, 16), 1);
  EXPECT_EQ(bits.pixelIndex(15, 16), 0);
  EXPECT_EQ(mask.pixelIndex(0, 0), 0);
}

}  // namespace
}  // namespace zorvelt
