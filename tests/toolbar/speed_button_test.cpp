/*
 * Tests TSpeedButton through its Qt properties and accessors: the defaults, the setter rules, font
 * and hint inheritance from a parent window, visibility while it has no parent, and geometry
 * routed through the virtual SetBounds. The first two tests build a button with no parent. The
 * others use the SpeedButtonTest fixture's window_ and AddButton; the font test shows that buttons
 * from AddButton take window_'s font.
 */
#include "toolbar/speed_button.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <vector>

#include "tests/common/speed_button_fixture.h"

namespace zorvelt {
namespace {

using namespace testing;

TEST_F(SpeedButtonTest, InitialValues) {
  TSpeedButton button;
  EXPECT_EQ(button.size(), QSize(25, 25));
  // Each pair is compared through toString so that bools, ints and strings share one check. A
  // property the button lacks yields an invalid QVariant, whose empty string fails every non-empty
  // expectation but would still match Caption's empty QString.
  const std::vector<std::pair<const char*, QVariant>> initial = {
      {"AllowAllUp", false},    {"AllowTimer", false},  {"Caption", QString()},
      {"Down", false},          {"Enabled", true},      {"Flat", false},
      {"GrayedInactive", true}, {"GroupIndex", 0},      {"InitPause", 500},
      {"Margin", -1},           {"MarkDropDown", true}, {"NumGlyphs", 1},
      {"RepeatInterval", 100},  {"ShowHint", true},     {"ParentShowHint", false},
      {"Spacing", 1},           {"Transparent", false}, {"WordWrap", false},
      {"Visible", true},        {"ParentFont", true},
  };
  for (const auto& [name, value] : initial) {
    // The property name is streamed into the failure message, so a mismatch names the property.
    EXPECT_EQ(button.property(name).toString(), value.toString()) << name;
  }
  EXPECT_EQ(button.Layout(), blGlyphTop);
  EXPECT_EQ(button.Style(), bsAutoDetect);
  EXPECT_EQ(button.Look(), lkUp);
  EXPECT_EQ(button.DropDownMenu(), nullptr);
  EXPECT_EQ(button.RepeatTimer(), nullptr);
}

TEST_F(SpeedButtonTest, SetterRules) {
  TSpeedButton button;
  // -1 is the default, and -2 is refused, leaving -1. After 3 is set, a second -2 still leaves 3,
  // so a rejected value never overwrites the current margin.
  button.SetMargin(-2);
  EXPECT_EQ(button.Margin(), -1);
  button.SetMargin(3);
  button.SetMargin(-2);
  EXPECT_EQ(button.Margin(), 3);
  // 9 comes back as 5, and 0 then leaves that 5 in place, so values above the range are clamped to
  // 5 while 0 is ignored rather than clamped up.
  button.SetNumGlyphs(9);
  EXPECT_EQ(button.NumGlyphs(), 5);
  button.SetNumGlyphs(0);
  EXPECT_EQ(button.NumGlyphs(), 5);
  // Down outside a group stays False.
  button.SetDown(true);
  EXPECT_FALSE(button.Down());
  // A glyph strip sets the cell count through the renderer.
  button.setProperty("Glyph", QImage(64, 16, QImage::Format_RGB32));
  EXPECT_EQ(button.NumGlyphs(), 4);
  // Layout descriptions name enumeration values.
  EXPECT_TRUE(button.setProperty("Style", "bsWin31"));
  EXPECT_EQ(button.Style(), bsWin31);
  EXPECT_TRUE(button.setProperty("Layout", "blGlyphLeft"));
  EXPECT_EQ(button.Layout(), blGlyphLeft);
}

TEST_F(SpeedButtonTest, FontIsTheParentsUntilSetAndAgainWhenParentFontIsSet) {
  QFont parent_font = window_->font();
  parent_font.setPixelSize(17);
  window_->setFont(parent_font);
  // The window's 17 px font was set before the button was added, and with ParentFont on by default
  // the button reports 17.
  TSpeedButton* button = AddButton({0, 0, 30, 30});
  EXPECT_EQ(button->Font().pixelSize(), 17);
  QFont own = parent_font;
  own.setPixelSize(9);
  // Setting a font of its own clears ParentFont. Turning ParentFont back on brings back the
  // parent's 17 px and drops the own 9 px.
  button->SetFont(own);
  EXPECT_FALSE(button->ParentFont());
  EXPECT_EQ(button->Font().pixelSize(), 9);
  button->SetParentFont(true);
  EXPECT_TRUE(button->ParentFont());
  EXPECT_EQ(button->Font().pixelSize(), 17);
}

TEST_F(SpeedButtonTest, HintShowsItsShortPart) {
  TSpeedButton* button = AddButton({0, 0, 40, 40});
  // Only the text before '|' becomes the tooltip. A text without '|' comes back from ShortHint
  // whole.
  button->SetHint(QString::fromUtf8("Новый гороскоп|long part"));
  EXPECT_EQ(button->toolTip(), QString::fromUtf8("Новый гороскоп"));
  EXPECT_EQ(TSpeedButton::ShortHint("no bar"), "no bar");
  // Following the parent's ShowHint when asked to.
  window_->setProperty("ShowHint", false);
  button->SetParentShowHint(true);
  EXPECT_FALSE(button->ShowHint());
  // Any SetShowHint call clears ParentShowHint, so the button's own true then wins over the
  // parent's false.
  button->SetShowHint(false);
  button->SetShowHint(true);
  EXPECT_FALSE(button->ParentShowHint());
  EXPECT_TRUE(button->ShowHint());
}

TEST_F(SpeedButtonTest, WithoutAParentItNeverBecomesAWindow) {
  // SetVisible(true) on a button with no parent leaves isVisible false. The wish is applied only
  // after the button gets a parent in a shown window.
  auto button = std::make_unique<TSpeedButton>();
  button->SetVisible(true);
  EXPECT_FALSE(button->isVisible());
  window_->show();
  button->setParent(window_.get());
  // Posted events are delivered before the check, because the button becoming visible after
  // reparenting depends on them.
  QCoreApplication::sendPostedEvents(button.get());
  EXPECT_TRUE(button->isVisible());
  button->SetVisible(false);
  EXPECT_FALSE(button->isVisible());
  EXPECT_FALSE(button->Visible());
  // The button is detached before the unique_ptr destroys it, so that window_ does not also hold
  // it as a child when it goes.
  button->setParent(nullptr);
}

TEST_F(SpeedButtonTest, BoundsGoThroughSetBounds) {
  // SetTop and the Left property must both pass through this override; the top of 0 ending as 3
  // proves they do.
  struct Probe : TSpeedButton {
    using TSpeedButton::TSpeedButton;
    void SetBounds(int left, int top, int width, int height) override {
      // A bar-like rule: never above 3.
      TSpeedButton::SetBounds(left, std::max(top, 3), width, height);
    }
  };
  Probe probe(window_.get());
  probe.SetTop(0);
  probe.setProperty("Left", -10);
  // The width and height stay at the default 25x25, so only the position changes.
  EXPECT_EQ(probe.geometry(), QRect(-10, 3, 25, 25));
}

}  // namespace
}  // namespace zorvelt
