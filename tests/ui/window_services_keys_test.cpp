/*
 * Checks, row by row, that a shortcut number gives its menu text and its key sequence. It also
 * checks that the key and modifiers of that sequence give the same number back.
 */
#include "ui/window_services.h"

#include <gtest/gtest.h>

#include <QKeySequence>

namespace zorvelt {
namespace {

struct ShortCutCase {
  int number;
  const char* text;
  QKeySequence keys;
};

TEST(ShortCut, NumbersDecodeToKeysAndMenuTexts) {
  const ShortCutCase cases[] = {
      {113, "F2", QKeySequence(Qt::Key_F2)},
      {115, "F4", QKeySequence(Qt::Key_F4)},
      {117, "F6", QKeySequence(Qt::Key_F6)},
      {32856, "Alt+X", QKeySequence(Qt::ALT | Qt::Key_X)},
      {16501, "Ctrl+F6", QKeySequence(Qt::CTRL | Qt::Key_F6)},
      {0x2000 + 0x4000 + 0x8000 + 'A', "Shift+Ctrl+Alt+A",
       QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::ALT | Qt::Key_A)},
      {0x2000 + 0x2E, "Shift+Del", QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
      {0, "", QKeySequence()},
  };
  for (const ShortCutCase& c : cases) {
    EXPECT_EQ(ShortCutText(c.number), QString::fromLatin1(c.text)) << c.number;
    EXPECT_EQ(ShortCutToKeySequence(c.number), c.keys) << c.number;
    // The empty sequence for 0 has no first combination to turn back into a number.
    if (c.number == 0) continue;
    const QKeyCombination combination = c.keys[0];
    EXPECT_EQ(ShortCutFromKey(combination.key(), combination.keyboardModifiers()), c.number);
  }
  // A lone modifier key gives 0.
  EXPECT_EQ(ShortCutFromKey(Qt::Key_Control, Qt::ControlModifier), 0);
}

}  // namespace
}  // namespace zorvelt
