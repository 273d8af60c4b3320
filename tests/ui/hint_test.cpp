// A hint on the mouse's road: it wakes up over its control, hides itself after its display time,
// and shows again only when the mouse has left the control and come back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QTest>
#include <QToolTip>
#include <QWindow>
#include <memory>

#include "ui/application.h"
#include "ui/choise_form.h"
#include "ui/window_services.h"

namespace zorvelt {
namespace {

TEST(HintRoad, HiddenHintWaitsForTheMouseToLeaveAndComeBack) {
  std::unique_ptr<ApplicationForms> forms = CreateApplicationForms();
  ChoiseForm->show();
  ChoiseForm->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(ChoiseForm));
  QCheckBox* box = ChoiseForm->CheckAll;
  const QString shown = ShortHint(Hint(box));
  ASSERT_FALSE(shown.isEmpty());
  // The mouse goes through the window as the window system delivers it, in the dialog's
  // coordinates: into the box, and out of it onto its panel.
  QWindow* window = ChoiseForm->windowHandle();
  const QPoint inside = box->mapTo(ChoiseForm, box->rect().center());
  const QPoint away = box->mapTo(ChoiseForm, QPoint(0, box->height() + 6));
  const auto move = [window](const QPoint& to) { QTest::mouseMove(window, to); };

  move(away);
  move(inside);
  QElapsedTimer clock;
  clock.start();
  ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 2000));
  EXPECT_GE(clock.elapsed(), kHintPauseMs - 50);
  EXPECT_EQ(QToolTip::text(), shown);
  // Moves inside the box while the hint shows do not prolong it: shown again at the move, it
  // would stay until 300 ms after its display time.
  clock.restart();
  QTest::qWait(300);
  move(inside + QPoint(1, 0));
  ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, kHintHideMs + 1000));
  EXPECT_LT(clock.elapsed(), kHintHideMs + 250);

  // A small move inside the same control: no hint again.
  move(inside + QPoint(2, 0));
  QTest::qWait(kHintPauseMs + 500);
  EXPECT_FALSE(QToolTip::isVisible());

  // Out and back in: the hint shows again.
  move(away);
  move(inside);
  EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 2000));
  QToolTip::hideText();
}

}  // namespace
}  // namespace zorvelt
