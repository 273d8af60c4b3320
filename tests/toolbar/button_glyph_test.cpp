/*
 * Tests TButtonGlyph. It holds a strip of equal cells, one cell per button look, and works out the
 * cell count and the transparent colour from that strip. For each look it builds an image once and
 * caches it: taken from that look's cell, shared with the up look, greyed, or embossed. It lays
 * out glyph, caption and drop-down mark inside a client rectangle and paints them. Changing the
 * strip or the cell count empties the cache, and so does ClearImageCache, after which images are
 * rebuilt from the current palette. The colours and Filled come from pixel_colours.h.
 */
#include "toolbar/button_glyph.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>
#include <set>
#include <utility>
#include <vector>

#include "tests/common/pixel_colours.h"

namespace zorvelt {
namespace {

using namespace testing;

// A strip of cells, each filled with its own colour, with a white bottom-left pixel so that the
// transparent colour is white.
const std::vector<QRgb> kCellColours = {0xFFC80000u, 0xFF00C800u, 0xFF0000C8u, 0xFFC8C800u,
                                        0xFF00C8C8u};

// Cell c is filled with kCellColours[c], so at most five cells are possible. The white pixel at
// (0, cell_size - 1) lies in cell 0, which makes white the transparent colour.
QImage Strip(int cells, int cell_size = 8) {
  QImage strip(cells * cell_size, cell_size, QImage::Format_RGB32);
  for (int c = 0; c < cells; ++c) {
    for (int y = 0; y < cell_size; ++y) {
      for (int x = 0; x < cell_size; ++x) strip.setPixel(c * cell_size + x, y, kCellColours[c]);
    }
  }
  strip.setPixel(0, cell_size - 1, kWhite);
  return strip;
}

// --- Cells ------------------------------------------------------------------------------------

struct CellCountCase {
  QSize strip;
  int before;  // NumGlyphs set before the strip is given
  int expected;
};

class GlyphCellCount : public ::testing::TestWithParam<CellCountCase> {};

TEST_P(GlyphCellCount, DetectedFromTheStripSize) {
  const CellCountCase c = GetParam();
  TButtonGlyph glyph;
  glyph.SetCellCount(c.before);
  glyph.SetSourceGlyph(Filled(c.strip.width(), c.strip.height(), kBlack));
  EXPECT_EQ(glyph.NumGlyphs(), c.expected);
}

// The count comes from width divided by height when the width is an exact multiple of it: 64 / 16
// gives 4. A quotient above 5, as in 96 / 16 = 6, gives 1. When the width is not a multiple, such
// as 40 against 16, the count set earlier stays.
INSTANTIATE_TEST_SUITE_P(Strips, GlyphCellCount,
                         ::testing::Values(CellCountCase{{32, 32}, 3, 1},
                                           CellCountCase{{64, 16}, 1, 4},
                                           CellCountCase{{80, 16}, 1, 5},
                                           // Six cells would be too many: one cell.
                                           CellCountCase{{96, 16}, 3, 1},
                                           // Not a multiple of the height: the count stays.
                                           CellCountCase{{40, 16}, 4, 4},
                                           CellCountCase{{40, 16}, 2, 2}));

TEST(ButtonGlyph, CellCountIgnoresZeroAndClearsTheCacheOnChange) {
  TButtonGlyph glyph;
  glyph.SetSourceGlyph(Strip(2));
  glyph.CellImage(lkUp);
  // A count of 0 is ignored: the count stays at 2, and the one cached lkUp image survives.
  glyph.SetCellCount(0);
  EXPECT_EQ(glyph.NumGlyphs(), 2);
  EXPECT_EQ(glyph.ImageCacheCount(), 1);
  // A real change empties the cache, and the whole 16 x 8 strip becomes one cell.
  glyph.SetCellCount(1);
  EXPECT_EQ(glyph.ImageCacheCount(), 0);
  EXPECT_EQ(glyph.CacheSlot(lkUp), -1);
  EXPECT_EQ(glyph.CellSize(), QSize(16, 8));
}

TEST(ButtonGlyph, TransparentColourIsTheBottomLeftPixelOrWhiteForTwoColours) {
  TButtonGlyph glyph;
  // This is the value reported when no strip has been given.
  EXPECT_EQ(glyph.GlyphTransparentColor(), 0xFFFF00FFu);
  QImage strip = Filled(4, 4, kBlack);
  strip.setPixel(0, 3, 0xFF00FF00u);
  glyph.SetSourceGlyph(strip);
  EXPECT_EQ(glyph.GlyphTransparentColor(), 0xFF00FF00u);

  QImage mono(4, 4, QImage::Format_Mono);
  mono.setColorTable({kBlack, 0xFF00FF00u});
  mono.fill(0);
  // The mono image is filled with index 0, so its bottom-left pixel is black, yet a two-colour
  // image always reports white.
  glyph.SetSourceGlyph(mono);
  EXPECT_EQ(glyph.GlyphTransparentColor(), kWhite);
}

TEST(ButtonGlyph, ReplacingTheStripReportsAndEmptiesTheCache) {
  TButtonGlyph glyph;
  int reports = 0;
  glyph.SetOnChange([&reports](TButtonGlyph*) { ++reports; });
  glyph.SetSourceGlyph(Strip(1));
  glyph.CellImage(lkUp);
  glyph.CellImage(lkInactive);
  // The replacement equals the first strip, yet it still reports a change: two calls give two
  // reports.
  glyph.SetSourceGlyph(Strip(1));
  EXPECT_EQ(reports, 2);
  EXPECT_EQ(glyph.ImageCacheCount(), 0);
  glyph.SetSourceGlyph(QImage());
  EXPECT_FALSE(glyph.GlyphPresent());
  EXPECT_EQ(glyph.CellSize(), QSize(0, 0));
}

// --- Cache ------------------------------------------------------------------------------------

enum class Source { kCell, kGreyedCell0, kEmbossed };

struct LookCase {
  int cells;
  TButtonLook look;
  Source source;
  int cell;                // for kCell
  TButtonLook slot_owner;  // the look whose slot serves this one
};

class GlyphLookImage : public ::testing::TestWithParam<LookCase> {};

TEST_P(GlyphLookImage, ComesFromItsCellOrIsGenerated) {
  const LookCase c = GetParam();
  TButtonGlyph glyph;
  glyph.SetSourceGlyph(Strip(c.cells));
  // CellImage returns a position in the image cache, and the owner look's slot must hold that same
  // position. Pressed with fewer than three cells is served from lkUp's slot. Pixel (3, 3) lies
  // inside the cell, away from the white corner.
  const int position = glyph.CellImage(c.look);
  EXPECT_EQ(glyph.CacheSlot(c.slot_owner), position);
  const QImage& image = glyph.CachedImage(position);
  ASSERT_EQ(image.size(), QSize(8, 8));
  const QRgb pixel = image.pixel(3, 3);
  switch (c.source) {
    case Source::kCell:
      EXPECT_EQ(pixel, kCellColours[c.cell]);
      break;
    case Source::kGreyedCell0:
      // Red 200 sums to less than 384: shadow; the white transparent pixel stays.
      EXPECT_EQ(pixel, kShadow);
      EXPECT_EQ(image.pixel(0, 7), kWhite);
      break;
    case Source::kEmbossed:
      // No black pixels: the embossed picture is all face.
      EXPECT_EQ(pixel, kFace);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Looks, GlyphLookImage,
    ::testing::Values(LookCase{1, lkUp, Source::kCell, 0, lkUp},
                      LookCase{1, lkDisabled, Source::kEmbossed, 0, lkDisabled},
                      LookCase{1, lkPressed, Source::kCell, 0, lkUp},
                      LookCase{1, lkLatched, Source::kCell, 0, lkLatched},
                      LookCase{1, lkInactive, Source::kGreyedCell0, 0, lkInactive},
                      LookCase{2, lkDisabled, Source::kCell, 1, lkDisabled},
                      LookCase{2, lkPressed, Source::kCell, 0, lkUp},
                      LookCase{2, lkLatched, Source::kCell, 0, lkLatched},
                      LookCase{2, lkInactive, Source::kGreyedCell0, 0, lkInactive},
                      LookCase{3, lkPressed, Source::kCell, 2, lkPressed},
                      LookCase{3, lkLatched, Source::kCell, 0, lkLatched},
                      LookCase{4, lkLatched, Source::kCell, 3, lkLatched},
                      LookCase{4, lkInactive, Source::kGreyedCell0, 0, lkInactive},
                      LookCase{5, lkInactive, Source::kCell, 4, lkInactive}));

TEST(ButtonGlyph, EachLookIsBuiltOnceAndPressedSharesTheUpSlotBelowThreeCells) {
  TButtonGlyph glyph;
  glyph.SetSourceGlyph(Strip(2));
  const int up = glyph.CellImage(lkUp);
  // With two cells, pressed reuses up's position and its own slot stays -1, as checked below.
  EXPECT_EQ(glyph.CellImage(lkPressed), up);
  const int latched = glyph.CellImage(lkLatched);
  EXPECT_NE(latched, up);
  // A second request returns the cached position and does not build a new image: the count stays
  // at 2.
  EXPECT_EQ(glyph.CellImage(lkLatched), latched);
  EXPECT_EQ(glyph.CacheSlot(lkPressed), -1);
  EXPECT_EQ(glyph.ImageCacheCount(), 2);
  glyph.ClearImageCache();
  for (TButtonLook look : {lkUp, lkDisabled, lkPressed, lkLatched, lkInactive}) {
    EXPECT_EQ(glyph.CacheSlot(look), -1);
  }
}

TEST(ButtonGlyph, GeneratedImagesFollowTheSystemColoursAfterAClear) {
  TButtonGlyph glyph;
  glyph.SetSourceGlyph(Strip(1));
  const QPalette pinned = QGuiApplication::palette();
  QPalette other = pinned;
  other.setColor(QPalette::Active, QPalette::Dark, QColor(0x40, 0x40, 0x40));
  // The greyed image takes its shadow from the palette's active Dark colour at the moment it is
  // built. Clearing the cache makes lkInactive be built again under the changed palette.
  QGuiApplication::setPalette(other);
  glyph.ClearImageCache();
  const QRgb greyed = glyph.CachedImage(glyph.CellImage(lkInactive)).pixel(3, 3);
  // The palette is restored before the check, so later tests see the original palette.
  QGuiApplication::setPalette(pinned);
  EXPECT_EQ(greyed, 0xFF404040u);
}

// --- Layout -----------------------------------------------------------------------------------

struct LayoutCase {
  const char* name;
  QRect client;
  QSize glyph;  // one cell
  QSize text;
  TButtonLayout layout;
  // -1 centres the content.
  int margin;
  // -1 shares the free space evenly. When margin is also -1, the free space goes equally before,
  // between and after. In LeftCentredSpacing, 60 - 16 - 20 = 24 splits into 8 + 8 + 8, putting the
  // glyph at 8 and the caption at 32.
  int spacing;
  bool mark;
  QPoint glyph_pos;
  QRect caption;
};

class GlyphLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(GlyphLayout, PlacesGlyphAndCaption) {
  const LayoutCase c = GetParam();
  TButtonGlyph glyph;
  if (!c.glyph.isEmpty()) glyph.SetSourceGlyph(Filled(c.glyph.width(), c.glyph.height(), kBlack));
  const TGlyphLayout placed =
      glyph.PlaceGlyphAndText(c.client, c.text, c.layout, c.margin, c.spacing, c.mark);
  // The cases trace through as follows. LeftGivenSpacing centres 16 + 4 + 20 = 40 in 60, giving
  // glyph x 10 and caption x 30. RightGivenMargin puts the glyph at 60 - 2 - 16 = 42 and gives
  // half of the remaining 22, which is 11, to the spacing, so the caption starts at 11.
  // BottomBothGiven puts the glyph at 60 - 3 - 16 = 41 and the caption at 41 - 2 - 13 = 26. With
  // the mark after the caption, the content is 8 wider, so the glyph moves from 10 to 6.
  EXPECT_EQ(placed.glyph_pos, c.glyph_pos);
  EXPECT_EQ(placed.caption_rect, c.caption);
}

// GlyphOnlyInsideBorder gives the same glyph position as GlyphOnlyCentred because the 2-pixel
// offset adds to (36 - 32) / 2. With no glyph, the caption is centred on its own and the spacing
// plays no part.
INSTANTIATE_TEST_SUITE_P(Cases, GlyphLayout,
                         ::testing::Values(LayoutCase{"GlyphOnlyCentred",
                                                      {0, 0, 40, 40},
                                                      {32, 32},
                                                      {0, 0},
                                                      blGlyphTop,
                                                      -1,
                                                      1,
                                                      false,
                                                      {4, 4},
                                                      {20, 36, 0, 0}},
                                           LayoutCase{"GlyphOnlyInsideBorder",
                                                      {2, 2, 36, 36},
                                                      {32, 32},
                                                      {0, 0},
                                                      blGlyphTop,
                                                      -1,
                                                      1,
                                                      false,
                                                      {4, 4},
                                                      {20, 36, 0, 0}},
                                           LayoutCase{"LeftGivenSpacing",
                                                      {0, 0, 60, 40},
                                                      {16, 16},
                                                      {20, 13},
                                                      blGlyphLeft,
                                                      -1,
                                                      4,
                                                      false,
                                                      {10, 12},
                                                      {30, 14, 20, 13}},
                                           LayoutCase{"LeftCentredSpacing",
                                                      {0, 0, 60, 40},
                                                      {16, 16},
                                                      {20, 13},
                                                      blGlyphLeft,
                                                      -1,
                                                      -1,
                                                      false,
                                                      {8, 12},
                                                      {32, 14, 20, 13}},
                                           LayoutCase{"RightGivenMargin",
                                                      {0, 0, 60, 40},
                                                      {16, 16},
                                                      {20, 13},
                                                      blGlyphRight,
                                                      2,
                                                      -1,
                                                      false,
                                                      {42, 12},
                                                      {11, 14, 20, 13}},
                                           LayoutCase{"BottomBothGiven",
                                                      {0, 0, 40, 60},
                                                      {16, 16},
                                                      {20, 13},
                                                      blGlyphBottom,
                                                      3,
                                                      2,
                                                      false,
                                                      {12, 41},
                                                      {10, 26, 20, 13}},
                                           // The mark widens the glyph beside it (vertical layouts)
                                           // or the caption (left layout).
                                           LayoutCase{"TopMarkBesideGlyph",
                                                      {0, 0, 40, 40},
                                                      {16, 16},
                                                      {0, 0},
                                                      blGlyphTop,
                                                      -1,
                                                      1,
                                                      true,
                                                      {9, 12},
                                                      {20, 28, 0, 0}},
                                           LayoutCase{"LeftMarkAfterCaption",
                                                      {0, 0, 60, 40},
                                                      {16, 16},
                                                      {20, 13},
                                                      blGlyphLeft,
                                                      -1,
                                                      4,
                                                      true,
                                                      {6, 12},
                                                      {26, 14, 20, 13}},
                                           LayoutCase{"NoGlyphCaptionOnly",
                                                      {0, 0, 60, 40},
                                                      {0, 0},
                                                      {20, 13},
                                                      blGlyphLeft,
                                                      -1,
                                                      4,
                                                      false,
                                                      {20, 20},
                                                      {20, 14, 20, 13}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ButtonGlyph, CaptionsAreMeasuredByTheirFirst255Characters) {
  TButtonGlyph glyph;
  glyph.SetWordWrap(true);
  const QFont font;
  const QString head(255, QLatin1Char('m'));
  // Only the first 255 characters are measured, so 45 extra characters change nothing.
  EXPECT_EQ(glyph.MeasureCaption(font, 100, head + QString(45, QLatin1Char('m'))),
            glyph.MeasureCaption(font, 100, head));
  EXPECT_EQ(glyph.MeasureCaption(font, 100, QString()), QSize(0, 0));
  // "&" is a prefix, "&&" one ampersand.
  EXPECT_EQ(glyph.MeasureCaption(font, 100, "&Ok"), glyph.MeasureCaption(font, 100, "Ok"));
  EXPECT_EQ(glyph.MeasureCaption(font, 100, "a&b"), glyph.MeasureCaption(font, 100, "ab"));
  EXPECT_GT(glyph.MeasureCaption(font, 100, "a&&b").width(),
            glyph.MeasureCaption(font, 100, "ab").width());
}

// --- Painting ---------------------------------------------------------------------------------

std::set<QRgb> Colours(const QImage& image) {
  // This collects the distinct pixel values, so a test can say which colours appear at all.
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  }
  return colours;
}

TEST(ButtonGlyph, DisabledCaptionIsGreyWithAWhiteCopyRightAndBelow) {
  TButtonGlyph glyph;
  QImage image = Filled(60, 20, kFace);
  {
    QPainter painter(&image);
    glyph.PaintCaption(painter, "Wx", QRect(5, 2, 50, 16), lkDisabled);
  }
  // Exactly three colours appear: the text is drawn without blended edge pixels, which the
  // pixel-by-pixel rule below relies on.
  EXPECT_EQ(Colours(image), (std::set<QRgb>{kFace, kWhite, kShadow}));
  // White shows exactly where the grey text, moved by (1, 1), is not covered by grey text.
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const bool grey = image.pixel(x, y) == kShadow;
      const bool grey_above_left = x > 0 && y > 0 && image.pixel(x - 1, y - 1) == kShadow;
      EXPECT_EQ(image.pixel(x, y) == kWhite, !grey && grey_above_left) << x << "," << y;
    }
  }
}

TEST(ButtonGlyph, CaptionsAreDrawnByTheirFirst255Characters) {
  TButtonGlyph glyph;
  glyph.SetWordWrap(true);
  // 51 copies of the 5-character "word " make exactly 255 characters, so anything appended must
  // leave the drawing unchanged.
  const QString head = QString("word ").repeated(51);  // 255 characters
  QImage full = Filled(120, 400, kFace);
  QImage cut = full;
  {
    QPainter painter(&full);
    glyph.PaintCaption(painter, head + "EXTRA TEXT", full.rect(), lkUp);
  }
  {
    QPainter painter(&cut);
    glyph.PaintCaption(painter, head, cut.rect(), lkUp);
  }
  EXPECT_EQ(full, cut);
}

TEST(ButtonGlyph, DropMarkPixels) {
  struct MarkCase {
    TButtonLook look;
    std::vector<std::pair<QPoint, QRgb>> pixels;
  };
  // The mark is painted at (10, 10). In lkUp its top row runs along y 9 from x 10 to x 16, and
  // each row below loses one pixel at each end, down to the tip at (13, 12). Disabled draws it in
  // shadow over a white copy moved by (1, 1), which is why (17, 10) and (14, 13) are white.
  const std::vector<MarkCase> cases = {
      {lkUp,
       {{{10, 9}, kBlack},
        {{16, 9}, kBlack},
        {{17, 9}, kSentinel},
        {{10, 10}, kSentinel},
        {{11, 10}, kBlack},
        {{12, 11}, kBlack},
        {{13, 12}, kBlack},
        {{13, 13}, kSentinel},
        {{12, 12}, kSentinel}}},
      {lkDisabled,
       {{{10, 9}, kShadow},
        {{17, 10}, kWhite},
        {{13, 12}, kShadow},
        {{14, 13}, kWhite},
        {{11, 10}, kShadow}}},
  };
  for (const MarkCase& c : cases) {
    QImage image = Filled(24, 20, kSentinel);
    {
      QPainter painter(&image);
      TButtonGlyph::PaintDropMark(painter, 10, 10, c.look);
    }
    for (const auto& [point, colour] : c.pixels) {
      EXPECT_EQ(image.pixel(point), colour) << c.look << " " << point.x() << "," << point.y();
    }
  }
}

TEST(ButtonGlyph, DisabledOneCellGlyphShowsOnlyItsEmbossedBlackPixels) {
  TButtonGlyph glyph;
  QImage strip = Filled(4, 4, 0xFFFF0000u);
  strip.setPixel(1, 1, kBlack);
  strip.setPixel(0, 3, kWhite);
  glyph.SetSourceGlyph(strip);
  QImage image = Filled(6, 6, kSentinel);
  {
    QPainter painter(&image);
    // With one cell, disabled is embossed: only black source pixels show. The black pixel at (1,
    // 1), drawn at offset (1, 1), gives shadow at (2, 2) and highlight at (3, 3), and the red
    // pixels leave the sentinel untouched. The returned size is the cell size even so.
    EXPECT_EQ(glyph.PaintGlyph(painter, 1, 1, lkDisabled), QSize(4, 4));
  }
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) {
      QRgb expected = kSentinel;
      if (x == 2 && y == 2) expected = kShadow;
      if (x == 3 && y == 3) expected = kHighlight;
      EXPECT_EQ(image.pixel(x, y), expected) << x << "," << y;
    }
  }
}

TEST(ButtonGlyph, GlyphWithoutBlackVanishesWhenDisabledAndEmptyGlyphDrawsNothing) {
  // The red strip has no black pixels, so it draws nothing yet reports 4 x 4. The null image and
  // the 0-wide image leave GlyphPresent false and report 0 x 0.
  for (const QImage& strip : {Filled(4, 4, 0xFFFF0000u), QImage(), Filled(0, 4, kBlack)}) {
    TButtonGlyph glyph;
    glyph.SetSourceGlyph(strip);
    QImage image = Filled(6, 6, kSentinel);
    QSize drawn;
    {
      QPainter painter(&image);
      drawn = glyph.PaintGlyph(painter, 1, 1, lkDisabled);
    }
    EXPECT_EQ(Colours(image), std::set<QRgb>{kSentinel});
    EXPECT_EQ(drawn, glyph.GlyphPresent() ? QSize(4, 4) : QSize(0, 0));
  }
}

TEST(ButtonGlyph, MoreCellsThanColumnsDrawNothingInEveryLook) {
  // A 4 x 16 strip keeps a cell count of 5 that was set before: cells are 0 columns wide.
  TButtonGlyph glyph;
  glyph.SetCellCount(5);
  glyph.SetSourceGlyph(Filled(4, 16, kBlack));
  ASSERT_EQ(glyph.NumGlyphs(), 5);
  // Every look is checked, including the generated ones, and each must neither throw nor touch a
  // pixel.
  for (TButtonLook look : {lkUp, lkDisabled, lkPressed, lkLatched, lkInactive}) {
    QImage image = Filled(6, 6, kSentinel);
    {
      QPainter painter(&image);
      EXPECT_NO_THROW(glyph.PaintGlyph(painter, 1, 1, look)) << look;
    }
    EXPECT_EQ(Colours(image), std::set<QRgb>{kSentinel}) << look;
  }
}

TEST(ButtonGlyph, ContentPutsTheMarkBesideTheGlyphOrAfterTheCaption) {
  TButtonGlyph glyph;
  QImage strip = Filled(16, 16, kBlack);
  strip.setPixel(0, 15, kWhite);
  glyph.SetSourceGlyph(strip);
  QImage image = Filled(40, 40, kFace);
  {
    QPainter painter(&image);
    glyph.PaintButtonContent(painter, QRect(0, 0, 40, 40), QString(), blGlyphTop, -1, 1,
                             /*mark=*/true, lkUp);
  }
  // Glyph at (9, 12), 16 wide: mark at (26, 20), its top row at y 19.
  EXPECT_EQ(image.pixel(9, 12), kBlack);
  EXPECT_EQ(image.pixel(25, 19), kFace);
  EXPECT_EQ(image.pixel(26, 19), kBlack);
  EXPECT_EQ(image.pixel(32, 19), kBlack);
  EXPECT_EQ(image.pixel(29, 21), kBlack);

  // Without a glyph the mark follows the caption: caption right + 3, middle of its height.
  TButtonGlyph empty;
  const QFont font;
  // ComputeLayout gives the same caption rectangle that PaintButtonContent returns, so the mark's
  // position can be derived from it before painting.
  const QRect caption =
      empty.ComputeLayout(font, QRect(0, 0, 80, 30), "Ab", blGlyphTop, -1, 1, true).caption_rect;
  QImage text_image = Filled(80, 30, kFace);
  {
    QPainter painter(&text_image);
    painter.setPen(Qt::black);
    EXPECT_EQ(
        empty.PaintButtonContent(painter, QRect(0, 0, 80, 30), "Ab", blGlyphTop, -1, 1, true, lkUp),
        caption);
  }
  const int mark_x = caption.x() + caption.width() + 3;
  const int mark_y = caption.y() + caption.height() / 2;
  // The mark's top row sits at mark_y - 1 and is seven pixels wide, and its tip is at mark_x + 3,
  // mark_y + 2, matching the drop-mark pixels tested above.
  EXPECT_EQ(text_image.pixel(mark_x, mark_y - 1), kBlack);
  EXPECT_EQ(text_image.pixel(mark_x + 6, mark_y - 1), kBlack);
  EXPECT_EQ(text_image.pixel(mark_x + 3, mark_y + 2), kBlack);
}

}  // namespace
}  // namespace zorvelt
