/*
 * Checks the toolbar's pixel helpers on small hand-built images, comparing exact pixels with the
 * shared colour constants. The helpers covered are the grey mapping, the embossed copy of a
 * bitmap, transparent drawing with a key colour, the two-colour 3D frame and the 8 x 8 checker
 * pattern. System colours such as clBtnFace resolve to the fixed face colour, so the results do
 * not depend on the desktop theme.
 */
#include "toolbar/paint_primitives.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <utility>
#include <vector>

#include "tests/common/pixel_colours.h"

namespace zorvelt {
namespace {

using namespace testing;

TEST(GreyPixel, KeepsBlackWhiteAndTransparentAndSplitsTheRestAt384) {
  // The key must pass through unchanged even though its channels are neither black nor white. By
  // channel sum: 576 and 385 give face, while 384, 256 and 255 give shadow. A sum of 128 gives
  // black.
  const QRgb transparent = 0xFF00FF00u;
  const std::vector<std::pair<QRgb, QRgb>> cases = {
      {qRgb(192, 192, 192), kFace},
      {qRgb(128, 128, 0), kShadow},
      {qRgb(128, 128, 128), kShadow},
      {qRgb(128, 128, 129), kFace},
      {qRgb(0, 0, 128), kBlack},
      {kBlack, kBlack},
      {kWhite, kWhite},
      {transparent, transparent},
      {qRgb(255, 255, 0), kFace},
      {qRgb(0, 0, 255), kShadow},
  };
  for (const auto& [colour, expected] : cases) {
    EXPECT_EQ(GreyPixel(colour, transparent), expected) << std::hex << colour;
  }
}

TEST(MakeEmbossedImage, BlackPixelsBecomeShadowWithAHighlightCopyRightAndBelow) {
  // . = white, # = black, r = red (not black: ignored)
  const char* source_rows[] = {
      "#..r",
      ".#..",
      "..##",
      "r...",
  };
  // F = face, S = shadow, H = highlight
  const char* expected_rows[] = {
      "SFFF",
      "FSFF",
      "FFSS",
      "FFFH",
  };
  // Only black counts as ink. For example, (0,0) and (1,1) put their highlights on (1,1) and
  // (2,2), and those pixels are black themselves, so they stay shadow. (2,2) puts its highlight on
  // (3,3). (3,2) would put its highlight on (4,3), which lies outside the image. Shadow always
  // wins over a highlight.
  QImage source(4, 4, QImage::Format_RGB32);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      const char c = source_rows[y][x];
      source.setPixel(x, y, c == '#' ? kBlack : c == 'r' ? 0xFFFF0000u : kWhite);
    }
  }
  const QImage result = MakeEmbossedImage(source);
  ASSERT_EQ(result.size(), QSize(4, 4));
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      const char e = expected_rows[y][x];
      const QRgb expected = e == 'S' ? kShadow : e == 'H' ? kHighlight : kFace;
      EXPECT_EQ(result.pixel(x, y), expected) << x << "," << y;
    }
  }
}

TEST(MakeEmbossedImage, TwoColourSourceUsesItsZeroBits) {
  QImage mono(3, 1, QImage::Format_Mono);
  // Index 0 is white here: the 0 bits count, not the black colour.
  mono.setColorTable({kWhite, kBlack});
  mono.setPixel(0, 0, 0);
  mono.setPixel(1, 0, 1);
  mono.setPixel(2, 0, 1);
  const QImage result = MakeEmbossedImage(mono);
  // Index 0 is ink even though its table entry is white, so (0,0) becomes shadow.
  EXPECT_EQ(result.pixel(0, 0), kShadow);
  EXPECT_EQ(result.pixel(1, 0), kFace);
}

TEST(DrawTransparent, KeyPixelsLeaveTheDestinationAndTheBitmapUnchanged) {
  // The bitmap sits at (2,1), so bitmap (x,y) lands on dest (x+2,y+1). Every pixel equal to the
  // resolved key is skipped.
  QImage dest = Filled(6, 6, kSentinel);
  QImage bitmap = Filled(3, 3, 0xFF00FF00u);
  bitmap.setPixel(1, 1, kFace);
  bitmap.setPixel(2, 0, kFace);
  const QImage before = bitmap;
  {
    QPainter painter(&dest);
    // A system colour as the key: resolved to the pinned face colour.
    DrawTransparent(painter, 2, 1, bitmap, clBtnFace);
  }
  // Drawing must not rewrite the bitmap's key pixels into its source.
  EXPECT_EQ(bitmap, before);
  EXPECT_EQ(dest.pixel(3, 2), kSentinel);  // bitmap (1, 1)
  EXPECT_EQ(dest.pixel(4, 1), kSentinel);  // bitmap (2, 0)
  EXPECT_EQ(dest.pixel(2, 1), 0xFF00FF00u);
  EXPECT_EQ(dest.pixel(4, 3), 0xFF00FF00u);
  EXPECT_EQ(dest.pixel(1, 1), kSentinel);  // outside
  EXPECT_EQ(dest.pixel(5, 4), kSentinel);
}

TEST(PaintFrame3D, SecondColourOwnsTheTopRightAndBottomLeftCorners) {
  QImage image = Filled(7, 6, kSentinel);
  QRect rect(1, 1, 5, 4);  // columns 1..5, rows 1..4
  {
    QPainter painter(&image);
    // The first colour paints the top and left edges, and the second colour paints the bottom and
    // right edges. The corners (5,1) and (1,4) take the second colour. Afterwards the rect shrinks
    // by one pixel on each side.
    PaintFrame3D(painter, rect, clWhite, clBlack);
  }
  EXPECT_EQ(rect, QRect(2, 2, 3, 2));
  const std::vector<std::pair<QPoint, QRgb>> expected = {
      {{1, 1}, kWhite},    {{4, 1}, kWhite},    {{5, 1}, kBlack},    {{1, 3}, kWhite},
      {{1, 4}, kBlack},    {{5, 4}, kBlack},    {{3, 4}, kBlack},    {{5, 2}, kBlack},
      {{2, 2}, kSentinel}, {{0, 0}, kSentinel}, {{6, 5}, kSentinel}, {{6, 1}, kSentinel},
  };
  for (const auto& [point, colour] : expected) {
    EXPECT_EQ(image.pixel(point), colour) << point.x() << "," << point.y();
  }
}

TEST(MakeCheckerPattern, HasTheSecondColourWhereXPlusYIsEven) {
  // Bit order: (0,0) has an even x+y, so it takes the second colour, white.
  const QImage pattern = MakeCheckerPattern(clBtnFace, clWhite);
  ASSERT_EQ(pattern.size(), QSize(8, 8));
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) EXPECT_EQ(pattern.pixel(x, y), (x + y) % 2 ? kFace : kWhite);
  }
}

}  // namespace
}  // namespace zorvelt
