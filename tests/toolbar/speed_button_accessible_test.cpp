/*
 * Tests what Qt's accessibility layer reports for TSpeedButton and TSpeedBar: the role, the name
 * and description taken from the hint or caption, the states, and the single press action. SetUp
 * creates a fresh top-level QWidget for each test, and AddButton parents every button to it, so
 * releasing the window in TearDown also deletes the buttons. Press actions go through Do, so the
 * click has been delivered before the assertions run.
 */
#include "toolbar/speed_button_accessible.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>
#include <QWidget>
#include <memory>

#include "toolbar/speed_bar.h"
#include "toolbar/speed_button.h"

namespace zorvelt {
namespace {

// What a screen reader reads of speed buttons standing on a window: the interface Qt finds for
// them, their states and their press action.
class SpeedButtonAccessibleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<QWidget>();
    // Buttons sit at y = 10 and are 40 x 40, so they fit inside this 200 x 120 window.
    window_->setGeometry(100, 100, 200, 120);
  }
  // Deletes the window and, with it, every child button, so no button outlives its test.
  void TearDown() override { window_.reset(); }

  // The window owns the new button, and only `left` varies: 10 and 60 with a width of 40 keep two
  // buttons apart.
  TSpeedButton* AddButton(int left) {
    auto* button = new TSpeedButton(window_.get());
    button->SetBounds(left, 10, 40, 40);
    return button;
  }
  static QAccessibleInterface* Of(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
  }
  // Runs the action as the bridge does and lets the queued click happen.
  static void Do(QAccessibleInterface* iface, const QString& action) {
    iface->actionInterface()->doAction(action);
    QTest::qWait(20);
  }

  std::unique_ptr<QWidget> window_;
};

TEST_F(SpeedButtonAccessibleTest, NamedByTheShortHintDescribedByTheLongOne) {
  struct Row {
    const char* hint;
    const char* caption;
    const char* name;
    const char* description;
  };
  // Each row checks the expected split of the hint at '|': the text before it is the name and the
  // text after it is the description, so "Новый гороскоп|" gives an empty description. A hint with
  // no '|' serves as both. An empty hint falls back to the caption without its '&', so "&Выход"
  // gives "Выход".
  const Row rows[] = {
      {"Новый гороскоп|", "NewButton", "Новый гороскоп", ""},
      {"Открыть|Открыть файл гороскопа", "", "Открыть", "Открыть файл гороскопа"},
      {"Печать", "", "Печать", "Печать"},
      {"", "&Выход", "Выход", ""},
  };
  for (const Row& row : rows) {
    TSpeedButton* button = AddButton(10);
    button->SetHint(QString::fromUtf8(row.hint));
    button->SetCaption(QString::fromUtf8(row.caption));
    QAccessibleInterface* iface = Of(button);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Button) << row.hint;
    EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(row.name)) << row.hint;
    EXPECT_EQ(iface->text(QAccessible::Description), QString::fromUtf8(row.description))
        << row.hint;
    // Every row places its button at the same spot, so the previous one is deleted before the next
    // row.
    delete button;
  }
}

TEST_F(SpeedButtonAccessibleTest, PressClicksAsTheMouseDoesAndIsOfferedOnlyWhileEnabled) {
  TSpeedButton* button = AddButton(10);
  int clicks = 0;
  button->SetOnClick([&clicks](QObject*) { ++clicks; });
  window_->show();
  QAccessibleInterface* iface = Of(button);
  // Stops the test here if there is no action interface, before the later calls dereference it.
  ASSERT_NE(iface->actionInterface(), nullptr);
  EXPECT_EQ(iface->actionInterface()->actionNames(),
            QStringList{QAccessibleActionInterface::pressAction()});
  EXPECT_FALSE(iface->state().focusable);
  Do(iface, QAccessibleActionInterface::pressAction());
  EXPECT_EQ(clicks, 1);
  // An ungrouped button returns to lkUp after the action, and nothing reports it as pressed.
  EXPECT_EQ(button->Look(), lkUp);
  EXPECT_FALSE(iface->state().pressed);

  button->SetEnabled(false);
  EXPECT_TRUE(iface->state().disabled);
  // While disabled, no action is offered, and a press action sent anyway leaves the count at 1.
  EXPECT_TRUE(iface->actionInterface()->actionNames().isEmpty());
  Do(iface, QAccessibleActionInterface::pressAction());
  EXPECT_EQ(clicks, 1);
}

TEST_F(SpeedButtonAccessibleTest, AGroupButtonIsCheckableAndCheckedWhileLatched) {
  TSpeedButton* first = AddButton(10);
  TSpeedButton* second = AddButton(60);
  // A shared group index of 1 makes the two buttons latch in turn, and both report themselves
  // checkable.
  for (TSpeedButton* button : {first, second}) button->SetGroupIndex(1);
  window_->show();
  QAccessibleInterface* first_iface = Of(first);
  QAccessibleInterface* second_iface = Of(second);
  EXPECT_TRUE(first_iface->state().checkable);
  EXPECT_FALSE(first_iface->state().checked);

  // Pressing the second latches it and releases the first, as clicks do.
  Do(second_iface, QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(second->Down());
  EXPECT_TRUE(second_iface->state().checked);
  Do(first_iface, QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(first_iface->state().checked);
  EXPECT_FALSE(second_iface->state().checked);
}

TEST_F(SpeedButtonAccessibleTest, PressedWhileHeldByTheMouse) {
  TSpeedButton* button = AddButton(10);
  window_->show();
  QAccessibleInterface* iface = Of(button);
  // The point (20, 20) lies inside the 40 x 40 button, so the press is held on it until the
  // release.
  QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
  EXPECT_TRUE(iface->state().pressed);
  QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
  EXPECT_FALSE(iface->state().pressed);
}

TEST_F(SpeedButtonAccessibleTest, TheBarIsAToolBarNamedByItsAccessibleName) {
  auto* bar = new TSpeedBar(window_.get());
  // The bar's name comes from the accessible name set through Qt, not from a hint.
  bar->setAccessibleName(QStringLiteral("Панель инструментов"));
  QAccessibleInterface* iface = Of(bar);
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), QAccessible::ToolBar);
  EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Панель инструментов"));
}

}  // namespace
}  // namespace zorvelt
