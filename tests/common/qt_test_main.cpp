// Main of every Qt test program: GUI tests run on the offscreen platform with a pinned palette,
// so they need no display and see the same colours everywhere.
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/common/pinned_palette.h"

int main(int argc, char** argv) {
  // Before QApplication exists; test discovery also runs this binary.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zorvelt::testing::PinPalette();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
