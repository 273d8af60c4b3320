// The bitmap button: glyph strips cut into cells, the key colour made transparent, and the
// disabled cell painted while the button is disabled.
#include "ui/bit_btn.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>

namespace zorvelt {
namespace {

constexpr QRgb kKey = 0xFF808000;  // the strips' bottom-left colour

bool Holds(const QImage& image, QRgb colour) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < argb.height(); ++y)
    for (int x = 0; x < argb.width(); ++x)
      if (argb.pixel(x, y) == colour) return true;
  return false;
}

TEST(BitBtn, StandardStripsAreTwoCellsWithTheKeyColourBottomLeft) {
  for (const char* name : {":/bitmaps/BBOK", ":/bitmaps/BBCANCEL"}) {
    const QImage strip(QString::fromLatin1(name));
    ASSERT_FALSE(strip.isNull()) << name;
    EXPECT_EQ(strip.size(), QSize(36, 18)) << name;
    EXPECT_EQ(strip.pixel(0, 17), kKey) << name;
    EXPECT_LE(strip.convertToFormat(QImage::Format_Indexed8).colorCount(), 16) << name;
  }
}

TEST(BitBtn, TransparentCellClearsTheKeyColourOnly) {
  QImage strip(4, 2, QImage::Format_RGB32);
  strip.fill(kKey);
  strip.setPixel(1, 0, qRgb(0, 0x80, 0));  // cell 0
  strip.setPixel(3, 0, kKey);              // cell 1, key
  strip.setPixel(2, 1, qRgb(0x80, 0x80, 0x80));
  const QImage normal = TBitBtn::TransparentCell(strip, 0, 2);
  const QImage disabled = TBitBtn::TransparentCell(strip, 1, 2);
  ASSERT_EQ(normal.size(), QSize(2, 2));
  EXPECT_EQ(normal.pixel(1, 0), qRgb(0, 0x80, 0));
  EXPECT_EQ(qAlpha(normal.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(normal.pixel(0, 1)), 0);
  EXPECT_EQ(disabled.pixel(0, 1), qRgb(0x80, 0x80, 0x80));
  EXPECT_EQ(qAlpha(disabled.pixel(1, 0)), 0);
}

// The kinds, set by their key names as the layout does, give the OK check mark (green) and the
// Cancel cross (red); disabled, the button paints the grey cell instead, and never the key.
TEST(BitBtn, PaintsTheNormalOrTheDisabledCellOfItsKind) {
  struct Case {
    const char* kind;
    QRgb colour;
  };
  for (const Case& c : {Case{"bkOK", 0xFF00FF00}, Case{"bkCancel", 0xFFFF0000}}) {
    TBitBtn button;
    ASSERT_TRUE(button.setProperty("Kind", QString::fromLatin1(c.kind))) << c.kind;
    button.setText(QStringLiteral("Кнопка"));
    button.resize(82, 26);
    EXPECT_EQ(button.iconSize(), QSize(18, 18));
    const QImage enabled = button.grab().toImage();
    button.setEnabled(false);
    const QImage disabled = button.grab().toImage();
    EXPECT_TRUE(Holds(enabled, c.colour)) << c.kind;
    EXPECT_FALSE(Holds(disabled, c.colour)) << c.kind;
    EXPECT_TRUE(Holds(disabled, 0xFF808080)) << c.kind;
    EXPECT_FALSE(Holds(enabled, kKey)) << c.kind;
    EXPECT_FALSE(Holds(disabled, kKey)) << c.kind;
  }
}

}  // namespace
}  // namespace zorvelt
