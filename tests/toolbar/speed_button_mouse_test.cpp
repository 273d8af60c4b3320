/*
 * Drives TSpeedButton with synthetic mouse, key and window events through the SpeedButtonTest
 * fixture, then checks its Look(), Down(), Pressing() and MouseInControl() state along with the
 * handlers it fires. The handlers record into counters or event vectors, so a test can check the
 * order of clicks, double-clicks, moves and releases. The cases cover the hit test on release,
 * group latching under AllowAllUp, disabling or deactivation in the middle of a press, hover while
 * the application is active, accelerators, auto-repeat timing and the drop-down menu.
 */
#include "toolbar/speed_button.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "tests/common/speed_button_fixture.h"

namespace zorvelt {
namespace {

using namespace testing;

// `release` is in button coordinates, and `clicks` says whether releasing there should fire
// OnClick.
struct ReleaseCase {
  QPoint release;
  bool clicks;
};

class SpeedButtonRelease : public SpeedButtonTest,
                           public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(SpeedButtonRelease, ClicksOnlyWhenReleasedInside) {
  const ReleaseCase c = GetParam();
  TSpeedButton* button = AddButton({10, 10, 40, 30});
  int clicks = 0;
  button->SetOnClick([&clicks](QObject*) { ++clicks; });
  // The press at (5, 5) is inside every case's 40 x 30 button, so only the release point decides
  // the outcome.
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(button->Look(), lkPressed);
  QTest::mouseRelease(button, Qt::LeftButton, {}, c.release);
  EXPECT_EQ(clicks, c.clicks ? 1 : 0);
  EXPECT_EQ(button->Look(), lkUp);
  EXPECT_FALSE(button->Pressing());
}

// The button is 40 x 30, so Qt's rect spans x 0..39 and y 0..29. The cases show that y = 30 still
// counts as a hit, while x = 40, y = 31 and negative points miss.
INSTANTIATE_TEST_SUITE_P(Edges, SpeedButtonRelease,
                         ::testing::Values(ReleaseCase{{39, 29}, true},
                                           // The row below the bottom edge is inside.
                                           ReleaseCase{{10, 30}, true},
                                           ReleaseCase{{10, 31}, false},
                                           // The column right of the right edge is not.
                                           ReleaseCase{{40, 10}, false},
                                           ReleaseCase{{-1, 10}, false},
                                           ReleaseCase{{10, -1}, false}));

// Leaving the button while it is held shows the up face, and returning shows the pressed face
// again. The final release at (5, 70) is outside, so `events` holds only the three moves and no
// click.
TEST_F(SpeedButtonTest, PressedFaceOnlyWhileInside) {
  TSpeedButton* button = AddButton({10, 10, 40, 40});
  std::vector<std::string> events;
  button->SetOnClick([&events](QObject*) { events.push_back("click"); });
  // OnMouseMove gets button coordinates, so each recorded pair equals the QTest point, including
  // points outside the button.
  button->SetOnMouseMove([&events](QObject*, Qt::KeyboardModifiers, int x, int y) {
    events.push_back("move " + std::to_string(x) + "," + std::to_string(y));
  });
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseMove(button, QPoint(60, 5));
  EXPECT_EQ(button->Look(), lkUp);
  QTest::mouseMove(button, QPoint(6, 6));
  EXPECT_EQ(button->Look(), lkPressed);
  QTest::mouseMove(button, QPoint(5, 70));
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 70));
  EXPECT_EQ(events, (std::vector<std::string>{"move 60,5", "move 6,6", "move 5,70"}));
  EXPECT_EQ(button->Look(), lkUp);
}

// Without AllowAllUp, a second click on the latched `first` keeps it down but still fires OnClick,
// which is why "first" appears twice.
TEST_F(SpeedButtonTest, GroupLatchesAndOnlyAllowAllUpRaisesAgain) {
  TSpeedButton* first = AddButton({0, 0, 30, 30});
  TSpeedButton* second = AddButton({30, 0, 30, 30});
  std::vector<std::string> events;
  for (auto [button, name] : {std::pair{first, "first"}, std::pair{second, "second"}}) {
    button->SetGroupIndex(1);
    button->SetOnClick([&events, name = std::string(name)](QObject*) { events.push_back(name); });
  }
  QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(first->Down());
  QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(first->Down());
  EXPECT_EQ(first->Look(), lkLatched);
  // Latching `second` releases `first` and returns it to lkUp.
  QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(second->Down());
  EXPECT_FALSE(first->Down());
  EXPECT_EQ(first->Look(), lkUp);
  EXPECT_EQ(events, (std::vector<std::string>{"first", "first", "second"}));

  // AllowAllUp set on one button reaches the group.
  first->SetAllowAllUp(true);
  // AllowAllUp was set only on `first`, yet `second` reports it.
  EXPECT_TRUE(second->AllowAllUp());
  // With AllowAllUp, a click on the latched button raises it.
  QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(second->Down());
  EXPECT_EQ(second->Look(), lkUp);

  // A press released outside leaves the latched button latched.
  first->SetDown(true);
  // `first` was latched by SetDown. A press released at (50, 50), outside the 30 x 30 button, must
  // not raise it.
  QTest::mousePress(first, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(first, Qt::LeftButton, {}, QPoint(50, 50));
  EXPECT_TRUE(first->Down());
  EXPECT_EQ(first->Look(), lkLatched);
}

TEST_F(SpeedButtonTest, DoubleClickOnALatchedButtonFiresBetweenItsClicks) {
  TSpeedButton* button = AddButton({0, 0, 30, 30});
  button->SetGroupIndex(2);
  std::vector<std::string> events;
  button->SetOnClick([&events](QObject*) { events.push_back("click"); });
  button->SetOnDblClick([&events](QObject*) { events.push_back("dblclick"); });
  // What the window system delivers: press, release, double-click, release.
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
  // The expectation below shows that the release following the double-click fires a click of its
  // own.
  QTest::mouseDClick(button, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(events, (std::vector<std::string>{"click", "dblclick", "click"}));
}

TEST_F(SpeedButtonTest, DisabledWhileHeldShowsDisabledAndNeverClicks) {
  TSpeedButton* button = AddButton({0, 0, 30, 30});
  int clicks = 0;
  button->SetOnClick([&clicks](QObject*) { ++clicks; });
  // Gives Snapshot a glyph to paint, so the disabled look is actually drawn.
  button->SetGlyph(BlackGlyph(16));
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
  // Disabling during the press clears Pressing, so neither later release can complete it.
  button->SetEnabled(false);
  Snapshot(*button);
  EXPECT_EQ(button->Look(), lkDisabled);
  EXPECT_FALSE(button->Pressing());
  // Arrives while the button is disabled, and must not click.
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
  button->SetEnabled(true);
  // The button is enabled again, but no press is pending, so this release does not click either.
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clicks, 0);
  Snapshot(*button);
  EXPECT_EQ(button->Look(), lkUp);
}

// Deactivating the window ends the press as if released at (-1, -1). OnMouseUp sees that point,
// and because it lies outside, no click follows.
TEST_F(SpeedButtonTest, LosingTheWindowEndsThePressAsReleasedOutside) {
  TSpeedButton* button = AddButton({0, 0, 30, 30});
  int clicks = 0;
  std::vector<QPoint> releases;
  button->SetOnClick([&clicks](QObject*) { ++clicks; });
  button->SetOnMouseUp([&releases](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    releases.emplace_back(x, y);
  });
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
  QEvent deactivate(QEvent::WindowDeactivate);
  QApplication::sendEvent(button, &deactivate);
  EXPECT_FALSE(button->Pressing());
  EXPECT_EQ(button->Look(), lkUp);
  EXPECT_EQ(releases, std::vector<QPoint>{QPoint(-1, -1)});
  // This real release comes after the press has already ended, so the count stays 0.
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clicks, 0);
}

TEST_F(SpeedButtonTest, HoverOnlyWhileTheApplicationIsActive) {
  TSpeedButton* button = AddButton({0, 0, 30, 30});
  button->SetFlat(true);
  window_->show();
  // No active window: another program has the focus.
  QApplication::setActiveWindow(nullptr);
  // With no active window, entering sets no hover, and the flat button keeps the face colour at
  // (0, 0).
  Enter(button);
  EXPECT_FALSE(button->MouseInControl());
  EXPECT_EQ(Snapshot(*button).pixel(0, 0), kFace);

  // Once the window is active, the same entry lights the border with the highlight colour.
  ShowActive();
  Enter(button);
  EXPECT_TRUE(button->MouseInControl());
  EXPECT_EQ(Snapshot(*button).pixel(0, 0), kHighlight);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(button, &leave);
  EXPECT_FALSE(button->MouseInControl());
}

TEST_F(SpeedButtonTest, UpdateMouseInControlFollowsTheCursor) {
  TSpeedButton* button = AddButton({10, 10, 30, 30});
  ShowActive();
  QCursor::setPos(button->mapToGlobal(QPoint(3, 3)));
  // UpdateMouseInControl reads the cursor position itself. (50, 3) is outside the 30-wide button,
  // so the second call clears the flag.
  button->UpdateMouseInControl();
  EXPECT_TRUE(button->MouseInControl());
  QCursor::setPos(button->mapToGlobal(QPoint(50, 3)));
  button->UpdateMouseInControl();
  EXPECT_FALSE(button->MouseInControl());
}

TEST_F(SpeedButtonTest, AcceleratorIsTheCharacterAfterTheFirstAmpersand) {
  TSpeedButton* button = AddButton({0, 0, 30, 30});
  int clicks = 0;
  button->SetOnClick([&clicks](QObject*) { ++clicks; });
  button->SetCaption("E&xit");
  // The match ignores case: 'X' and 'x' both trigger and click, while 'e', the letter before the
  // '&', does not.
  EXPECT_TRUE(button->DialogChar('X'));
  EXPECT_TRUE(button->DialogChar('x'));
  EXPECT_FALSE(button->DialogChar('e'));
  button->SetEnabled(false);
  // While disabled, the accelerator is refused and does not click, which leaves the count at 2.
  EXPECT_FALSE(button->DialogChar('x'));
  EXPECT_EQ(clicks, 2);

  button->SetEnabled(true);
  ShowActive();
  // Alt+X sent to the window reaches the button as its accelerator and clicks.
  QTest::keyClick(window_.get(), Qt::Key_X, Qt::AltModifier);
  EXPECT_EQ(clicks, 3);
}

TEST_F(SpeedButtonTest, AutoRepeatClicksAfterThePauseThenAtTheInterval) {
  TSpeedButton* button = AddButton({0, 0, 30, 30});
  // AllowTimer makes a held press click repeatedly, using the default pause and interval given in
  // the comment below.
  button->SetAllowTimer(true);
  std::vector<qint64> clicks;
  QElapsedTimer clock;
  button->SetOnClick([&](QObject*) { clicks.push_back(clock.elapsed()); });
  clock.start();
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
  // 360 ms is still inside the 500 ms initial pause, so no click has come yet.
  QTest::qWait(360);
  EXPECT_TRUE(clicks.empty());
  QTest::qWait(520);  // 880 ms: first repeat at 500, then every 100
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
  // The ideal count is the repeats at 500, 600, 700 and 800 plus the release click, which makes 5.
  // The bounds of 3 to 6 and the 450 ms floor leave room for timer jitter.
  ASSERT_GE(clicks.size(), 3u);
  EXPECT_LE(clicks.size(), 6u);
  EXPECT_GE(clicks.front(), 450);
  // The release adds one click of its own; the timer stops.
  const std::size_t released = clicks.size();
  QTest::qWait(250);
  EXPECT_EQ(clicks.size(), released);
  button->SetAllowTimer(false);
  // Turning AllowTimer off removes the repeat timer object.
  EXPECT_EQ(button->RepeatTimer(), nullptr);
}

// Pauses of 0 would repeat at every turn of the event loop; they are floored at 10 ms.
TEST_F(SpeedButtonTest, HeldWithZeroPausesRepeatsAtMostEveryTenMilliseconds) {
  TSpeedButton* button = AddButton({0, 0, 30, 30});
  button->SetAllowTimer(true);
  button->SetInitPause(0);
  button->SetRepeatInterval(0);
  int clicks = 0;
  button->SetOnClick([&clicks](QObject*) { ++clicks; });
  // The button is held for 300 ms with both pauses set to 0, so only the 10 ms floor limits the
  // repeats.
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::qWait(300);
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
  // Writes the measured count into the test report, since the bounds are loose.
  RecordProperty("clicks", clicks);
  // 30 repeats in 300 ms at the most, and the release's own click.
  EXPECT_GE(clicks, 5);
  EXPECT_LE(clicks, 31);
  EXPECT_EQ(button->InitPause(), 0) << "the property keeps what it was given";
}

TEST_F(SpeedButtonTest, FirstRepeatNeverComesBeforeThePause) {
  TSpeedButton* button = AddButton({0, 0, 30, 30});
  button->SetAllowTimer(true);
  // Because the 1000 ms interval is longer than the poll timeout, only the first repeat can be
  // recorded within each press.
  button->SetInitPause(120);
  button->SetRepeatInterval(1000);
  QElapsedTimer clock;
  qint64 first = -1;
  button->SetOnClick([&](QObject*) {
    if (first < 0) first = clock.elapsed();
  });
  // A timer that may come early does so only now and then: several presses.
  for (int press = 0; press < 8; ++press) {
    first = -1;
    clock.start();
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    // Waits 1, 8, 15 ... 50 ms, so each press starts the pause at a different point in the event
    // loop's timing.
    QTest::qWait(1 + press * 7);  // start the pause at varying phases
    // Polls for up to 1000 ms until the first repeat arrives.
    QTRY_VERIFY_WITH_TIMEOUT(first >= 0, 1000);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
    // `first` is measured from just before the press, so it is the delay until the first repeat.
    EXPECT_GE(first, 120) << "press " << press;
  }
}

TEST_F(SpeedButtonTest, NoRepeatWhileThePointerIsOutside) {
  TSpeedButton* button = AddButton({0, 0, 30, 30});
  button->SetAllowTimer(true);
  // Held inside, these values would give several repeats in 200 ms. With the pointer moved out to
  // (80, 5), none may fire, and the release there does not click.
  button->SetInitPause(50);
  button->SetRepeatInterval(20);
  int clicks = 0;
  button->SetOnClick([&clicks](QObject*) { ++clicks; });
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseMove(button, QPoint(80, 5));
  QTest::qWait(200);
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(80, 5));
  EXPECT_EQ(clicks, 0);
}

TEST_F(SpeedButtonTest, DropDownMenuShowsBelowAndNeverClicks) {
  TSpeedButton* button = AddButton({20, 10, 40, 40});
  QMenu menu;
  menu.addAction("one");
  // The button keeps this menu, and a press opens it. The second half of the test switches that
  // off through the AutoPopup property.
  button->SetDropDownMenu(&menu);
  int clicks = 0;
  int shows = 0;
  QPoint shown_at;
  button->SetOnClick([&clicks](QObject*) { ++clicks; });
  QObject::connect(&menu, &QMenu::aboutToShow, [&] { ++shows; });
  ShowActive();
  // Runs once events are processed while the menu is showing. It records where the menu stands,
  // then queues a press and release on the button before closing the menu.
  QTimer::singleShot(0, [&] {
    shown_at = menu.pos();
    // The click on the button that closes the menu: it stays queued for the button, as the
    // window system leaves it, and arrives once the menu has closed.
    const QPoint at(8, 8);
    const QPoint global = button->mapToGlobal(at);
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, at, global,
                                                        Qt::LeftButton, Qt::LeftButton, {}));
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, at, global,
                                                        Qt::LeftButton, Qt::NoButton, {}));
    menu.close();
  });
  // Any menu opened again is closed, so that a failure cannot hang the test.
  QTimer guard;
  // Closes the menu every 300 ms if it is open.
  QObject::connect(&guard, &QTimer::timeout, [&menu] { menu.close(); });
  guard.start(300);
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(8, 8));
  // The menu stands at the button's bottom-left, one pixel further left: global (-1, 40) for a
  // 40-high button.
  EXPECT_EQ(shown_at, button->mapToGlobal(QPoint(-1, 40)));
  // When the press that showed the menu returns, the button is neither pressing nor tracking a
  // menu.
  EXPECT_FALSE(button->Pressing());
  EXPECT_FALSE(button->MenuTracking());
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(8, 8));
  QTest::qWait(50);
  // The queued press that closed the menu did not open it again, and no click fired.
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(clicks, 0);

  // Without AutoPopup the press is an ordinary click.
  menu.setProperty("AutoPopup", false);
  // With AutoPopup false on the menu, the same click shows nothing and fires OnClick once.
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, 8));
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(SpeedButtonTest, ForgetsADestroyedDropDownMenu) {
  TSpeedButton* button = AddButton({0, 0, 30, 30});
  auto menu = std::make_unique<QMenu>();
  button->SetDropDownMenu(menu.get());
  menu.reset();
  // Deleting the menu clears the button's reference to it, and the click afterwards takes the path
  // with no menu.
  EXPECT_EQ(button->DropDownMenu(), nullptr);
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
}

}  // namespace
}  // namespace zorvelt
