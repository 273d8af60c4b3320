#include "toolbar/speed_bar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "tests/common/address_space_limit.h"
#include "tests/common/pinned_palette.h"
#include "tests/common/speed_bar_fixture.h"
#include "toolbar/speed_item.h"
#include "toolbar/speedbar_button.h"

namespace zorvelt {
namespace {

using testing::MainBarWindow;

QImage Surface(TSpeedBar& bar) {
  QImage image(bar.size(), QImage::Format_RGB32);
  image.fill(Qt::magenta);
  QPainter painter(&image);
  bar.PaintSurface(painter, bar.rect());
  return image;
}

// A 56 x 56 blue picture whose top-left pixel is red: each red pixel on the bar is one tile.
QPixmap MarkedTile() {
  QImage tile(56, 56, QImage::Format_RGB32);
  tile.fill(Qt::blue);
  tile.setPixel(0, 0, qRgb(255, 0, 0));
  return QPixmap::fromImage(tile);
}

TEST(SpeedBarPaint, WallpaperIsTiledInsideTheBevelAndClipped) {
  MainBarWindow w;
  w.bar->SetWallpaper(MarkedTile());
  const QImage image = Surface(*w.bar);
  int tiles = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) tiles += image.pixel(x, y) == qRgb(255, 0, 0);
  EXPECT_EQ(tiles, 13) << "thirteen columns, one row";
  for (int i = 0; i < 13; ++i) EXPECT_EQ(image.pixel(1 + 56 * i, 1), qRgb(255, 0, 0)) << i;
  // The lowered inner bevel: shadow at the top and left, highlight at the right and bottom.
  EXPECT_EQ(image.pixel(0, 0), qRgb(0x80, 0x80, 0x80));
  EXPECT_EQ(image.pixel(0, 45), qRgb(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(image.pixel(699, 20), qRgb(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(image.pixel(698, 44), qRgb(0, 0, 0xFF)) << "the last column is cut by the clip";
}

TEST(SpeedBarPaint, StretchedWallpaperCoversTheInnerRectangle) {
  MainBarWindow w;
  QImage quarters(2, 2, QImage::Format_RGB32);
  quarters.setPixel(0, 0, qRgb(255, 0, 0));
  quarters.setPixel(1, 0, qRgb(0, 255, 0));
  quarters.setPixel(0, 1, qRgb(0, 0, 255));
  quarters.setPixel(1, 1, qRgb(255, 255, 0));
  w.bar->SetWallpaper(QPixmap::fromImage(quarters));
  w.bar->SetOptions(w.bar->Options() | sbStretchBitmap);
  const QImage image = Surface(*w.bar);
  EXPECT_EQ(image.pixel(1, 1), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(698, 1), qRgb(0, 255, 0));
  EXPECT_EQ(image.pixel(1, 44), qRgb(0, 0, 255));
  EXPECT_EQ(image.pixel(698, 44), qRgb(255, 255, 0));
  EXPECT_EQ(image.pixel(0, 0), qRgb(0x80, 0x80, 0x80)) << "the bevel stays";
}

TEST(SpeedBarPaint, NoOrEmptyWallpaperLeavesThePlainFace) {
  for (const QPixmap& picture : {QPixmap(), QPixmap(0, 10), QPixmap(10, 0)}) {
    TSpeedBar bar;
    bar.SetWallpaper(picture);
    const QImage image = Surface(bar);
    EXPECT_EQ(image.pixel(50, 14), qRgb(0xC0, 0xC0, 0xC0));
    // The raised outer bevel.
    EXPECT_EQ(image.pixel(0, 0), qRgb(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(image.pixel(184, 0), qRgb(0x80, 0x80, 0x80));
    EXPECT_EQ(image.pixel(0, 28), qRgb(0x80, 0x80, 0x80));
  }
}

TEST(SpeedBarPaint, KeptFaceFollowsThePaletteAndItsProperties) {
  TSpeedBar bar;
  EXPECT_EQ(Surface(bar).pixel(50, 14), qRgb(0xC0, 0xC0, 0xC0));
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::Button, QColor(0x10, 0x20, 0x30));
  QApplication::setPalette(palette);
  EXPECT_EQ(Surface(bar).pixel(50, 14), qRgb(0x10, 0x20, 0x30));
  testing::PinPalette();
  EXPECT_EQ(Surface(bar).pixel(50, 14), qRgb(0xC0, 0xC0, 0xC0));
  bar.SetColor(clWhite);
  EXPECT_EQ(Surface(bar).pixel(50, 14), qRgb(0xFF, 0xFF, 0xFF));
  bar.resize(300, 40);
  EXPECT_EQ(Surface(bar).pixel(299, 39), qRgb(0x80, 0x80, 0x80)) << "the bevel moves with the size";
}

// A bar of the largest size its properties allow is 4 GB as one picture: it is painted part by
// part, with the same tiles and bevel as a bar kept whole.
TEST(SpeedBarPaint, LargestBarPaintsTheAskedPartOnly) {
  if (!testing::kAddressSpaceLimitWorks) GTEST_SKIP() << "no address-space cap here";
  TSpeedBar bar;
  bar.SetWallpaper(MarkedTile());
  bar.resize(32767, 32767);
  const QRect parts[] = {{0, 0, 120, 60}, {20000, 30000, 120, 60}, {32700, 32700, 67, 67}};
  QImage images[3];
  {
    const testing::AddressSpaceLimit limit(256L << 20);
    for (int i = 0; i < 3; ++i) {
      images[i] = QImage(parts[i].size(), QImage::Format_RGB32);
      images[i].fill(Qt::magenta);
      QPainter painter(&images[i]);
      painter.translate(-parts[i].topLeft());
      bar.PaintSurface(painter, parts[i]);
    }
  }
  // The raised outer bevel at the corners; the tiles every 56 pixels from the inset of 1.
  EXPECT_EQ(images[0].pixel(0, 0), qRgb(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(images[2].pixel(66, 66), qRgb(0x80, 0x80, 0x80));
  for (int i = 0; i < 3; ++i) {
    for (int y = 0; y < parts[i].height(); ++y) {
      for (int x = 0; x < parts[i].width(); ++x) {
        const int bx = parts[i].left() + x, by = parts[i].top() + y;
        if (bx == 0 || by == 0 || bx == 32766 || by == 32766) continue;
        const bool mark = (bx - 1) % 56 == 0 && (by - 1) % 56 == 0;
        ASSERT_EQ(images[i].pixel(x, y), mark ? qRgb(255, 0, 0) : qRgb(0, 0, 0xFF))
            << "part " << i << " at " << bx << "," << by;
      }
    }
  }
}

TEST(SpeedBarPaint, TransparentButtonsShowTheWallpaper) {
  MainBarWindow w;
  w.bar->SetWallpaper(MarkedTile());
  w.window->show();
  const QImage image = w.bar->grab().toImage();
  // Inside a button, away from its glyph: the wallpaper's blue, not the button face.
  EXPECT_EQ(image.pixel(12, 41), qRgb(0, 0, 0xFF));
  EXPECT_EQ(image.pixel(57, 1), qRgb(255, 0, 0)) << "the second tile";
}

// Writes the main bar as it stands at the top, hovered over its first button, and docked at the
// left into speed_bar.png in the build folder, for looking at; checks only that it was written.
TEST(SpeedBarPicture, RendersTheMainBar) {
  testing::MainBarWindow w(QSize(700, 200));
  w.window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.window.get()));
  QImage sheet(700, 46 + 8 + 46 + 8 + 200, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  painter.drawImage(0, 0, w.bar->grab().toImage());
  QEnterEvent enter(QPointF(20, 20), QPointF(20, 20), QPointF(20, 20));
  QApplication::sendEvent(w.Item("NewButton")->Button(), &enter);
  painter.drawImage(0, 54, w.bar->grab().toImage());
  w.bar->SetAlign(alLeft);
  painter.drawImage(0, 108, w.window->grab().toImage());
  painter.end();
  EXPECT_TRUE(sheet.save(ZORVELT_SPEEDBAR_PNG));
}

}  // namespace
}  // namespace zorvelt
