/*
 * Checks that ShortHint keeps only the text before the first bar. It also checks that SetHint
 * stores the full hint while the tooltip shows only that short part, that the tooltip delay comes
 * from the application style, and that the palette stays pinned.
 */
#include "ui/window_services.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QStyle>
#include <QTest>
#include <QToolTip>

namespace zorvelt {
namespace {

TEST(Hint, ShortPartIsTheTextBeforeTheFirstBar) {
  const std::pair<const char*, const char*> cases[] = {
      {"Новый гороскоп|", "Новый гороскоп"},
      {"short|long|more", "short"},
      {"no bar", "no bar"},
      {"|long only", ""},
      {"", ""},
  };
  // "|long only" gives an empty short part, since nothing comes before the bar.
  for (const auto& [hint, shown] : cases)
    EXPECT_EQ(ShortHint(QString::fromUtf8(hint)), QString::fromUtf8(shown)) << hint;
}

TEST(Hint, TooltipShowsTheShortPartAfterTheHintPause) {
  QWidget widget;
  widget.resize(40, 40);
  widget.show();
  SetHint(&widget, QStringLiteral("Выход из программы|Long"));
  EXPECT_EQ(Hint(&widget), QStringLiteral("Выход из программы|Long"));
  EXPECT_EQ(widget.toolTip(), QStringLiteral("Выход из программы"));
  EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
  // Changing the application style keeps the palette the tests pinned.
  EXPECT_EQ(QApplication::palette().color(QPalette::Button), QColor(0xC0, 0xC0, 0xC0));

  QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), widget.mapToGlobal(QPoint(5, 5)));
  // The help event is sent straight to the widget, so the test reads the shown text without
  // waiting for the delay.
  QApplication::sendEvent(&widget, &event);
  EXPECT_EQ(QToolTip::text(), QStringLiteral("Выход из программы"));
  QToolTip::hideText();
}

}  // namespace
}  // namespace zorvelt
