/*
 * Checks TSpeedBar's own rules: initial values, the main bar as built by the MainBarWindow
 * fixture, how button sizes grow the bar, how the docking edge sets the orientation, and how
 * button offsets are raised to the bevel minimum and move the buttons. It also covers how options
 * reach every button, section captions and item placement, how item and bar visibility and enabled
 * state combine, and ownership on destruction. LooseBar gives a bar without a layout for tests
 * that need exact button positions. ButtonPositions reads back where the buttons stand, so most
 * checks are plain lists of points.
 */
#include "toolbar/speed_bar.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <limits>
#include <vector>

#include <sys/resource.h>

#include "tests/common/speed_bar_fixture.h"
#include "toolbar/speed_item.h"
#include "toolbar/speedbar_button.h"
#include "toolbar/speedbar_error.h"
#include "toolbar/speedbar_section.h"

namespace zorvelt {
namespace {

using testing::ButtonPositions;
using testing::MainBarWindow;

// A bar in a plain window (no layout) with one section of visible items at the given places.
struct LooseBar {
  // Each item goes to section 0, which the first PlaceItem creates, and is made visible so its
  // button stands on the bar. Then it is moved. SetTop and SetLeft go through the bounds rule, so
  // a top below the offset would be raised.
  explicit LooseBar(std::vector<QPoint> positions) : bar(new TSpeedBar(&window)) {
    for (const QPoint& p : positions) {
      auto* item = new TSpeedItem(bar);
      bar->PlaceItem(item, 0);
      item->SetVisible(true);
      item->SetLeft(p.x());
      item->SetTop(p.y());
    }
  }
  // The window must be declared before bar, because bar's initializer passes &window as its
  // parent.
  QWidget window;
  TSpeedBar* bar;
};

// The default height of 29 is BtnHeight 23 plus the vertical offset 3 on each side: 23 + 2 * 3.
TEST(SpeedBar, NewBarHasTheInitialValues) {
  TSpeedBar bar;
  EXPECT_EQ(bar.height(), 29);
  EXPECT_EQ(bar.BtnOffsetHorz(), 3);
  EXPECT_EQ(bar.BtnOffsetVert(), 3);
  EXPECT_EQ(bar.BtnWidth(), 24);
  EXPECT_EQ(bar.BtnHeight(), 23);
  EXPECT_EQ(bar.Options(), TSpeedbarOptions(sbAllowDrag | sbGrayedBtns));
  EXPECT_EQ(bar.Align(), alTop);
  EXPECT_EQ(bar.Position(), bpAuto);
  EXPECT_EQ(bar.Orientation(), boHorizontal);
  EXPECT_EQ(bar.SectionCount(), 0);
  EXPECT_EQ(bar.MinButtonOffset(), 3);
  EXPECT_EQ(bar.BevelOuter(), bvRaised);
  EXPECT_EQ(bar.BevelInner(), bvNone);
  EXPECT_TRUE(bar.ShowHint());
  EXPECT_FALSE(bar.ParentShowHint());
  EXPECT_EQ(bar.Color(), clBtnFace);
}

TEST(SpeedBar, MainBarAsItsDescriptionGivesIt) {
  MainBarWindow w;
  TSpeedBar& bar = *w.bar;
  EXPECT_EQ(bar.objectName(), "SpeedBar1");
  // A bar height of 46 is the 40-pixel buttons plus 2 * 3 of offset.
  EXPECT_EQ(bar.geometry(), QRect(0, 0, 700, 46));
  EXPECT_EQ(bar.MinButtonOffset(), 1);
  EXPECT_EQ(bar.BtnOffsetHorz(), 3);
  EXPECT_EQ(bar.BtnOffsetVert(), 3);
  EXPECT_EQ(bar.StreamVersion(), 1);
  EXPECT_EQ(bar.Wallpaper().size(), QSize(56, 56));
  ASSERT_EQ(bar.SectionCount(), 1);
  EXPECT_EQ(bar.Section(0)->Caption(), "Untitled (0)");
  EXPECT_EQ(bar.Section(0)->objectName(), "SpeedbarSection1");
  EXPECT_EQ(bar.Section(0)->parent(), w.window.get()) << "the window owns what it describes";
  EXPECT_EQ(ButtonPositions(bar), (std::vector<QPoint>{{11, 3}, {59, 3}, {115, 3}}));

  struct Expected {
    const char* name;
    QString hint;
  };
  const Expected items[] = {{"NewButton", "Новый гороскоп|"},
                            {"ExitButton", "Выход из программы|"},
                            {"AboutButton", "О программе|"}};
  for (const Expected& e : items) {
    SCOPED_TRACE(e.name);
    TSpeedItem* item = w.Item(e.name);
    ASSERT_NE(item, nullptr);
    TSpeedbarButton* button = item->Button();
    EXPECT_EQ(item->Caption(), e.name);
    EXPECT_EQ(item->Hint(), e.hint);
    // The tooltip is the hint without its last character, the trailing '|'.
    EXPECT_EQ(button->toolTip(), e.hint.left(e.hint.size() - 1));
    EXPECT_EQ(button->accessibleName(), button->toolTip());
    EXPECT_EQ(button->size(), QSize(40, 40));
    EXPECT_EQ(button->parentWidget(), &bar);
    EXPECT_TRUE(button->Visible());
    EXPECT_TRUE(button->Flat());
    EXPECT_TRUE(button->Transparent());
    EXPECT_TRUE(button->GrayedInactive());
    EXPECT_EQ(button->Style(), bsNew);
    EXPECT_EQ(button->Spacing(), 1);
    EXPECT_EQ(button->Glyph().size(), QSize(32, 32));
    EXPECT_TRUE(button->ShowHint()) << "taken from the bar";
  }
}

// Each click runs its item's handler exactly once, so the two clicks on About count 2.
TEST(SpeedBar, MainBarButtonsRunTheirCommands) {
  MainBarWindow w;
  w.window->show();
  QTest::mouseClick(w.Item("NewButton")->Button(), Qt::LeftButton, {}, QPoint(20, 20));
  QTest::mouseClick(w.Item("ExitButton")->Button(), Qt::LeftButton, {}, QPoint(20, 20));
  QTest::mouseClick(w.Item("AboutButton")->Button(), Qt::LeftButton, {}, QPoint(20, 20));
  QTest::mouseClick(w.Item("AboutButton")->Button(), Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_EQ(w.new_clicks, 1);
  EXPECT_EQ(w.exit_clicks, 1);
  EXPECT_EQ(w.about_clicks, 2);
}

// Setting the height to 20 leaves the bar at 46. Setting it to 50 gives 50 + 2 * 3 = 56, and the
// client area below shrinks to 400 - 56 = 344.
TEST(SpeedBar, ButtonHeightGrowsTheBarButNeverShrinksIt) {
  MainBarWindow w;
  w.bar->SetBtnHeight(20);
  EXPECT_EQ(w.bar->height(), 46);
  EXPECT_EQ(w.Item("NewButton")->Button()->size(), QSize(40, 20));
  w.bar->SetBtnHeight(50);
  EXPECT_EQ(w.bar->height(), 56);
  EXPECT_EQ(w.client->geometry(), QRect(0, 56, 700, 344)) << "the window lays out again";
}

// The sizing rule runs whenever the size is set, also to the value it has.
TEST(SpeedBar, ButtonSizeSetAgainGrowsABarMadeTooThin) {
  // SetHeight may make the bar thinner than its buttons. Setting BtnHeight to 40 then restores 40
  // + 2 * 3 = 46.
  MainBarWindow w;
  w.bar->SetHeight(30);
  ASSERT_EQ(w.bar->height(), 30);
  w.bar->SetBtnHeight(40);
  EXPECT_EQ(w.bar->height(), 46);
  EXPECT_EQ(w.client->geometry(), QRect(0, 46, 700, 354)) << "the window lays out again";

  // In the column the same rule works on the width. Setting BtnWidth to its own value grows a
  // width of 20 to 46.
  w.bar->SetAlign(alLeft);
  w.bar->SetWidth(20);
  w.bar->SetBtnWidth(w.bar->BtnWidth());
  EXPECT_EQ(w.bar->width(), 46);
}

// Sizes near the integer limit are clamped to the window system's 16-bit range: the sums of the
// sizing rule do not overflow, and the bar grows only as far as the clamped size.
TEST(SpeedBar, HugeSizesAreClampedAndAddUpWithoutOverflow) {
  // Every size is clamped to 32767 before the sums. The bar height becomes 2 * 3 + 32767 = 32773.
  constexpr int kMax = std::numeric_limits<int>::max();
  MainBarWindow w;
  w.bar->SetBtnHeight(kMax);
  EXPECT_EQ(w.bar->BtnHeight(), 32767);
  EXPECT_EQ(w.bar->height(), 2 * 3 + 32767);
  EXPECT_EQ(w.Item("NewButton")->Button()->size(), QSize(40, 32767));

  // Both widths are clamped to 32767, so the minimum offset is 32767 + 32767 = 65534.
  w.bar->SetBevelWidth(kMax);
  w.bar->SetBorderWidth(kMax);
  EXPECT_EQ(w.bar->BevelWidth(), 32767);
  // Flat, with the inner bevel only: border plus one bevel.
  EXPECT_EQ(w.bar->MinButtonOffset(), 2 * 32767);
  w.bar->SetBtnOffsetHorz(kMax);
  EXPECT_EQ(w.bar->BtnOffsetHorz(), 2 * 32767) << "raised to the minimum, no further";
  // A left position is clamped to 32767 as well.
  w.Item("AboutButton")->SetLeft(kMax);
  EXPECT_EQ(w.Item("AboutButton")->Left(), 32767);
  // INT_MIN is clamped to -32767, and the button shows that as width 0.
  w.bar->SetBtnWidth(std::numeric_limits<int>::min());
  EXPECT_EQ(w.bar->BtnWidth(), -32767);
  EXPECT_EQ(w.Item("NewButton")->Button()->width(), 0);
}

// A button far taller than its window composes only what can show: painting the window with
// BtnHeight 1073741823 takes megabytes, not gigabytes.
TEST(SpeedBarPaint, HugeButtonsPaintWithoutHugePictures) {
  // On Linux, ru_maxrss is the peak resident size in KiB, so the limit is 400 MiB. RecordProperty
  // writes the measured value into the test's XML output.
  MainBarWindow w;
  w.bar->SetBtnHeight(1073741823);
  const QImage picture = w.window->grab().toImage();
  ASSERT_FALSE(picture.isNull());
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  RecordProperty("max_rss_kb", static_cast<int>(usage.ru_maxrss));
  EXPECT_LT(usage.ru_maxrss, 400L * 1024) << "peak resident size in KiB";
  // The visible part is painted as usual: the wallpaper shows through the flat button.
  const TSpeedButton* button = w.Item("NewButton")->Button();
  // The composed image covers only the visible height: the 400-pixel window less the top offset of
  // 3 gives 397.
  EXPECT_EQ(button->DrawImage().size(), QSize(40, 400 - 3));
}

// At the left edge the bar becomes a 46-wide column as tall as the window. The button coordinates
// swap, and the client moves right to a width of 700 - 46 = 654.
TEST(SpeedBar, SideEdgeTurnsTheBarIntoAColumnAndBack) {
  MainBarWindow w;
  w.bar->SetAlign(alLeft);
  EXPECT_EQ(w.bar->Orientation(), boVertical);
  EXPECT_EQ(w.bar->geometry(), QRect(0, 0, 46, 400));
  EXPECT_EQ(ButtonPositions(*w.bar), (std::vector<QPoint>{{3, 11}, {3, 59}, {3, 115}}));
  EXPECT_EQ(w.client->geometry(), QRect(46, 0, 654, 400));

  w.bar->SetAlign(alTop);
  EXPECT_EQ(w.bar->Orientation(), boHorizontal);
  EXPECT_EQ(w.bar->geometry(), QRect(0, 0, 700, 46));
  EXPECT_EQ(ButtonPositions(*w.bar), (std::vector<QPoint>{{11, 3}, {59, 3}, {115, 3}}));
}

// SetBtnOffsetVert(5) first moves both buttons down by 5 - 3 = 2, to (10,7) and (40,9). The switch
// to alRight then swaps the sizes, the offsets and the coordinates, giving (7,10) and (9,40). The
// thickness of 29 stays.
TEST(SpeedBar, OrientationSwitchExchangesSizesAndOffsets) {
  LooseBar loose({{10, 5}, {40, 7}});
  TSpeedBar& bar = *loose.bar;
  bar.SetBtnOffsetVert(5);
  bar.SetAlign(alRight);
  EXPECT_EQ(bar.BtnWidth(), 23);
  EXPECT_EQ(bar.BtnHeight(), 24);
  EXPECT_EQ(bar.BtnOffsetHorz(), 5);
  EXPECT_EQ(bar.BtnOffsetVert(), 3);
  // The offset raise moved both buttons down by 2 before the switch.
  EXPECT_EQ(ButtonPositions(bar), (std::vector<QPoint>{{7, 10}, {9, 40}}));
  EXPECT_EQ(bar.size(), QSize(29, 185)) << "keeps its thickness";
}

// Docked at the bottom, the bar sits at 400 - 46 = 354 and keeps its row layout.
TEST(SpeedBar, BottomEdgeKeepsTheRow) {
  MainBarWindow w;
  w.bar->SetAlign(alBottom);
  EXPECT_EQ(w.bar->Orientation(), boHorizontal);
  EXPECT_EQ(w.bar->geometry(), QRect(0, 354, 700, 46));
  EXPECT_EQ(ButtonPositions(*w.bar), (std::vector<QPoint>{{11, 3}, {59, 3}, {115, 3}}));
}

// Each refused value throws and changes nothing: the alignment, the geometry and the layout's
// record all stay.
TEST(SpeedBar, NoEdgeIsRefusedWhilePositionIsAuto) {
  MainBarWindow w;
  for (TAlign refused : {alClient, alNone}) {
    try {
      w.bar->SetAlign(refused);
      ADD_FAILURE() << "accepted " << refused;
    } catch (const ESpeedbarError& error) {
      EXPECT_STREQ(error.what(), "Cannot set this property value while Position is bpAuto");
    }
    EXPECT_EQ(w.bar->Align(), alTop);
    EXPECT_EQ(w.bar->geometry(), QRect(0, 0, 700, 46));
    EXPECT_EQ(w.layout->ControlAlign(w.bar), alTop);
  }
}

TEST(SpeedBar, CustomPositionTakesAnyAlignmentAndKeepsTheOrientation) {
  MainBarWindow w;
  w.bar->SetPosition(bpCustom);
  w.bar->SetAlign(alClient);
  EXPECT_EQ(w.bar->Align(), alClient);
  EXPECT_EQ(w.bar->Orientation(), boHorizontal);
  EXPECT_EQ(ButtonPositions(*w.bar), (std::vector<QPoint>{{11, 3}, {59, 3}, {115, 3}}));
  w.bar->SetAlign(alLeft);
  EXPECT_EQ(w.bar->Orientation(), boHorizontal) << "only bpAuto follows the edge";
}

// Worked cases against a minimum of 3. Setting 3 then 0 keeps 3. Setting 6 then 0 raises the 0
// back to 3 and moves the buttons back to top 3. Setting 6 then 8 stores 8. Setting 1 then 5
// stores 5. In every case the button tops equal the stored offset.
TEST(SpeedBar, OffsetsAreRaisedToTheMinimumAndMoveTheButtons) {
  struct Case {
    int first, then, stored, top;
  };
  // Buttons start at top 3 (the offset); the bar's minimum offset is 3.
  for (const Case& c : {Case{3, 0, 3, 3}, Case{6, 0, 3, 3}, Case{6, 8, 8, 8}, Case{1, 5, 5, 5}}) {
    SCOPED_TRACE(::testing::Message() << c.first << " then " << c.then);
    LooseBar loose({{10, 3}, {50, 3}});
    loose.bar->SetBtnOffsetVert(c.first);
    loose.bar->SetBtnOffsetVert(c.then);
    EXPECT_EQ(loose.bar->BtnOffsetVert(), c.stored);
    EXPECT_EQ(ButtonPositions(*loose.bar), (std::vector<QPoint>{{10, c.top}, {50, c.top}}));
  }
  LooseBar loose({{10, 3}});
  // A horizontal offset of 7 shifts x by 7 - 3 = 4, so 10 becomes 14.
  loose.bar->SetBtnOffsetHorz(7);
  EXPECT_EQ(ButtonPositions(*loose.bar), (std::vector<QPoint>{{14, 3}}));
}

// In a row only the cross axis is bounded: a top of 0 is raised to the offset 3, while a negative
// left is kept. In a column the roles swap.
TEST(SpeedBar, ButtonBoundsKeepTheCrossAxisOffset) {
  LooseBar loose({{10, 3}});
  TSpeedItem* item = loose.bar->Section(0)->Item(0);
  item->SetTop(0);
  EXPECT_EQ(item->Top(), 3);
  item->SetLeft(-10);
  EXPECT_EQ(item->Left(), -10);

  loose.bar->SetAlign(alLeft);
  item->SetLeft(0);
  EXPECT_EQ(item->Left(), 3);
  item->SetTop(-10);
  EXPECT_EQ(item->Top(), -10);
}

// Flat buttons lower the minimum to 1 without lowering the offsets. A border of 3 raises the
// minimum to 4, so both offsets go from 3 to 4 and the button moves by exactly 1 each way: (10,3)
// becomes (11,4).
TEST(SpeedBar, BevelChangesRaiseTheOffsetsAndMoveTheButtonsOnce) {
  LooseBar loose({{10, 3}});
  loose.bar->SetOptions(loose.bar->Options() | sbFlatBtns);
  EXPECT_EQ(loose.bar->MinButtonOffset(), 1);
  EXPECT_EQ(loose.bar->BtnOffsetVert(), 3) << "a smaller minimum leaves the offsets";
  loose.bar->SetBorderWidth(3);
  EXPECT_EQ(loose.bar->MinButtonOffset(), 4);
  EXPECT_EQ(loose.bar->BtnOffsetHorz(), 4);
  EXPECT_EQ(loose.bar->BtnOffsetVert(), 4);
  EXPECT_EQ(ButtonPositions(*loose.bar), (std::vector<QPoint>{{11, 4}}));
}

// SetOptions replaces the whole flag set, so flags left out are cleared on every button.
TEST(SpeedBar, OptionsReachEveryButton) {
  LooseBar loose({{10, 3}, {50, 3}});
  loose.bar->SetOptions(sbFlatBtns | sbTransparentBtns);
  loose.bar->ForEachItem([](TSpeedItem* item) {
    EXPECT_TRUE(item->Button()->Flat());
    EXPECT_TRUE(item->Button()->Transparent());
    EXPECT_FALSE(item->Button()->GrayedInactive());
  });
  loose.bar->SetOptions(sbGrayedBtns);
  loose.bar->ForEachItem([](TSpeedItem* item) {
    EXPECT_FALSE(item->Button()->Flat());
    EXPECT_FALSE(item->Button()->Transparent());
    EXPECT_TRUE(item->Button()->GrayedInactive());
  });
}

// AddSection returns the new index. A repeated caption gets a " (n)" suffix, where n is the index.
// FindSection compares case-sensitively, so "a" gives -1.
TEST(SpeedBar, SectionsGetUniqueCaptions) {
  TSpeedBar bar;
  for (int i = 0; i < 3; ++i) {
    auto* section = new TSpeedbarSection(&bar);
    section->SetCaption("A");
    EXPECT_EQ(bar.AddSection(section), i);
  }
  EXPECT_EQ(bar.Section(0)->Caption(), "A");
  EXPECT_EQ(bar.Section(1)->Caption(), "A (1)");
  EXPECT_EQ(bar.Section(2)->Caption(), "A (2)");
  EXPECT_EQ(bar.FindSection("A (1)"), 1);
  EXPECT_EQ(bar.FindSection("a"), -1);

  // Renaming to a caption already in use throws and leaves the old caption in place.
  try {
    bar.Section(2)->SetCaption("A");
    ADD_FAILURE() << "duplicate accepted";
  } catch (const ESpeedbarError& error) {
    EXPECT_STREQ(error.what(), "String list does not allow duplicates");
  }
  EXPECT_EQ(bar.Section(2)->Caption(), "A (2)");

  // A negative index is clamped to 0, which moves the section to the front.
  bar.Section(2)->SetIndex(-5);
  EXPECT_EQ(bar.Section(0)->Caption(), "A (2)");
  EXPECT_EQ(bar.Section(0)->Index(), 0);
}

// Placing into index 5 on an empty bar first makes one section with an empty caption, then uses
// index 0.
TEST(SpeedBar, ItemWithoutASectionLandsInTheFirst) {
  TSpeedBar bar;
  auto* item = new TSpeedItem(&bar);
  bar.PlaceItem(item, 5);
  ASSERT_EQ(bar.SectionCount(), 1) << "a section with an empty caption is made first";
  EXPECT_EQ(bar.Section(0)->Caption(), "");
  EXPECT_EQ(item->SectionIndex(), 0);
  EXPECT_EQ(item->Bar(), &bar);
  EXPECT_EQ(item->Button()->size(), QSize(24, 23));
  EXPECT_EQ(item->Button()->pos(), QPoint(0, 3)) << "attached at (0, 0) through the bounds rule";

  auto* second = new TSpeedbarSection(&bar);
  second->SetCaption("B");
  bar.AddSection(second);
  // With two sections, index 7 is clamped to 1. The item moves there and leaves section 0 empty.
  bar.PlaceItem(item, 7);
  EXPECT_EQ(item->SectionIndex(), 1) << "clamped to the last section";
  EXPECT_EQ(second->Items(), QList<TSpeedItem*>{item});
  EXPECT_TRUE(bar.Section(0)->Items().isEmpty());
}

// The button is enabled only while both the bar and the item are enabled. It is visible only while
// the bar is shown and the item is visible. A hidden bar takes the buttons off itself.
TEST(SpeedBar, ItemAndBarVisibleAndEnabledCombine) {
  LooseBar loose({{10, 3}});
  TSpeedItem* item = loose.bar->Section(0)->Item(0);
  TSpeedbarButton* button = item->Button();
  EXPECT_EQ(button->parentWidget(), loose.bar);

  loose.bar->setEnabled(false);
  EXPECT_FALSE(button->Enabled());
  loose.bar->setEnabled(true);
  EXPECT_TRUE(button->Enabled());
  item->SetEnabled(false);
  EXPECT_FALSE(button->Enabled());
  loose.bar->setEnabled(false);
  loose.bar->setEnabled(true);
  EXPECT_FALSE(button->Enabled()) << "the item's own flag still holds";

  loose.bar->show();
  loose.bar->hide();
  EXPECT_FALSE(button->Visible());
  EXPECT_EQ(button->parentWidget(), nullptr) << "taken off the hidden bar";
  loose.bar->show();
  EXPECT_TRUE(button->Visible());
  EXPECT_EQ(button->parentWidget(), loose.bar);
  item->SetVisible(false);
  EXPECT_EQ(button->parentWidget(), nullptr);
  // The bar is hidden again before the test ends, after the last show.
  loose.bar->hide();
}

// RemoveItem clears the item's bar, its section index and its button's parent, and the section
// keeps one item. The test then deletes the item itself.
TEST(SpeedBar, RemovedItemLeavesItsSectionAndTheBar) {
  LooseBar loose({{10, 3}, {50, 3}});
  TSpeedItem* item = loose.bar->Section(0)->Item(0);
  loose.bar->RemoveItem(item);
  EXPECT_EQ(item->Bar(), nullptr);
  EXPECT_EQ(item->SectionIndex(), -1);
  EXPECT_EQ(item->Button()->parentWidget(), nullptr);
  EXPECT_EQ(loose.bar->Section(0)->ItemCount(), 1);
  delete item;
}

// Counting the destroyed signals shows each item dies once. Deleting section 0 destroys its 3
// items, and the remaining section moves to index 0 with its items following. Resetting the bar
// destroys the other 3 and all 6 buttons.
TEST(SpeedBar, DestroyingSectionsAndBarsDestroysEachItemOnce) {
  const int buttons_before = TSpeedButton::LiveButtonCount();
  auto bar = std::make_unique<TSpeedBar>();
  int destroyed = 0;
  for (int s = 0; s < 2; ++s) {
    auto* section = new TSpeedbarSection(bar.get());
    bar->AddSection(section);
    for (int i = 0; i < 3; ++i) {
      auto* item = new TSpeedItem(bar.get());
      bar->PlaceItem(item, s);
      QObject::connect(item, &QObject::destroyed, [&] { ++destroyed; });
    }
  }
  EXPECT_EQ(TSpeedButton::LiveButtonCount(), buttons_before + 6);
  delete bar->Section(0);
  EXPECT_EQ(destroyed, 3);
  EXPECT_EQ(bar->SectionCount(), 1);
  EXPECT_EQ(bar->Section(0)->Item(0)->SectionIndex(), 0);
  bar.reset();
  EXPECT_EQ(destroyed, 6);
  EXPECT_EQ(TSpeedButton::LiveButtonCount(), buttons_before);
}

}  // namespace
}  // namespace zorvelt
