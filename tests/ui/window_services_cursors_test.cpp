/*
 * Checks cursor slots and the shell opener. Cursor slots map numbers to cursors, giving the arrow
 * for an unknown slot, and a control bound to a slot follows every later change to that slot. The
 * shell opener can be swapped, and the URL passed to OpenWithShell reaches it unchanged.
 */
#include "ui/window_services.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QUrl>
#include <QWidget>

namespace zorvelt {
namespace {

TEST(Cursors, SlotsGiveTheirCursorOrTheDefaultArrow) {
  EXPECT_EQ(CursorAt(crDefault).shape(), Qt::ArrowCursor);
  EXPECT_EQ(CursorAt(12345).shape(), Qt::ArrowCursor);
  EXPECT_EQ(CursorAt(crNone).shape(), Qt::BlankCursor);
  EXPECT_EQ(CursorAt(crHandPoint).shape(), Qt::PointingHandCursor);

  QWidget control;
  // The binding happens before the slot holds a cursor, so the control starts with the arrow and
  // then takes each cursor stored in that slot afterwards.
  SetControlCursor(&control, 14999);
  EXPECT_EQ(control.cursor().shape(), Qt::ArrowCursor);
  SetCursorSlot(14999, QCursor(Qt::CrossCursor));
  EXPECT_EQ(CursorAt(14999).shape(), Qt::CrossCursor);
  EXPECT_EQ(control.cursor().shape(), Qt::CrossCursor);
  SetCursorSlot(14999, QCursor(Qt::SizeAllCursor));
  EXPECT_EQ(control.cursor().shape(), Qt::SizeAllCursor);
}

TEST(Shell, OpenHandsTheUrlToTheOpener) {
  QList<QUrl> opened;
  const ShellOpener previous = SetShellOpener([&](const QUrl& url) { opened.append(url); });
  OpenWithShell(QStringLiteral("mailto:someone@example.org"));
  EXPECT_EQ(opened, QList<QUrl>({QUrl(QStringLiteral("mailto:someone@example.org"))}));
  // Putting the previous opener back returns the test's own opener, which is non-empty.
  const ShellOpener mine = SetShellOpener(previous);
  EXPECT_TRUE(static_cast<bool>(mine));
}

}  // namespace
}  // namespace zorvelt
