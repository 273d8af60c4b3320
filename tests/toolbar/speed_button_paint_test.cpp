#include "toolbar/speed_button.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "tests/common/address_space_limit.h"
#include "tests/common/speed_button_fixture.h"

namespace zorvelt {
namespace {

using namespace testing;

struct GlyphSpot {
  const char* name;
  bool hover;
  bool press;
  QPoint glyph;
  QRgb corner;  // pixel (0, 0): border or face
};

class SpeedButtonGlyphSpot : public SpeedButtonTest,
                             public ::testing::WithParamInterface<GlyphSpot> {};

TEST_P(SpeedButtonGlyphSpot, FlatButtonPlacesItsGlyph) {
  const GlyphSpot c = GetParam();
  TSpeedButton* button = AddButton({10, 10, 40, 40});
  button->SetFlat(true);
  button->SetGlyph(BlackGlyph(32));
  ShowActive();
  if (c.hover) Enter(button);
  if (c.press) QTest::mousePress(button, Qt::LeftButton, {}, QPoint(20, 20));
  const QImage image = Snapshot(*button);
  EXPECT_EQ(image.pixel(c.glyph), kBlack);
  EXPECT_EQ(image.pixel(c.glyph + QPoint(31, 30)), kBlack);
  EXPECT_NE(image.pixel(c.glyph - QPoint(1, 0)), kBlack);
  EXPECT_NE(image.pixel(c.glyph - QPoint(0, 1)), kBlack);
  EXPECT_NE(image.pixel(c.glyph + QPoint(32, 0)), kBlack);
  // The transparent bottom-left pixel shows the face.
  EXPECT_EQ(image.pixel(c.glyph + QPoint(0, 31)), kFace);
  EXPECT_EQ(image.pixel(0, 0), c.corner);
  if (c.press) QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(20, 20));
}

INSTANTIATE_TEST_SUITE_P(States, SpeedButtonGlyphSpot,
                         ::testing::Values(GlyphSpot{"Up", false, false, {4, 4}, kFace},
                                           GlyphSpot{"Hovered", true, false, {4, 4}, kHighlight},
                                           GlyphSpot{"Pressed", true, true, {5, 5}, kBlack}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BorderRow {
  const char* name;
  bool down;
  TButtonStyle style;
  bool flat;
  QRect content;
  // Pixels of a 10 x 10 face: (1, 0) top row, (0, 1) left column, (9, 5) right column,
  // (5, 9) bottom row, then the same one frame in: (2, 1), (1, 2), (8, 5), (5, 8).
  std::vector<QRgb> pixels;
};

class ButtonBorder : public ::testing::TestWithParam<BorderRow> {};

TEST_P(ButtonBorder, DrawsTheFramesOfItsRow) {
  const BorderRow c = GetParam();
  QImage image(10, 10, QImage::Format_RGB32);
  image.fill(kSentinel);
  QRect rect(0, 0, 10, 10);
  {
    QPainter painter(&image);
    TSpeedButton::PaintButtonBorder(painter, rect, c.down, c.style, c.flat);
  }
  const std::vector<QPoint> points = {{1, 0}, {0, 1}, {9, 5}, {5, 9},
                                      {2, 1}, {1, 2}, {8, 5}, {5, 8}};
  for (std::size_t i = 0; i < points.size(); ++i) {
    EXPECT_EQ(image.pixel(points[i]), c.pixels[i]) << points[i].x() << "," << points[i].y();
  }
  EXPECT_EQ(rect, c.content);
}

// Short names for the table: highlight, black (window frame), face, dark (shadow), sentinel.
constexpr QRgb H = kHighlight;
constexpr QRgb K = kBlack;
constexpr QRgb F = kFace;
constexpr QRgb D = kShadow;
constexpr QRgb S = kSentinel;
const QRect kOneFrame(2, 2, 6, 6);
const QRect kTwoFrames(3, 3, 4, 4);

INSTANTIATE_TEST_SUITE_P(
    Table, ButtonBorder,
    ::testing::Values(
        BorderRow{"UpNewFlat", false, bsNew, true, kOneFrame, {H, H, D, D, S, S, S, S}},
        BorderRow{"UpNew", false, bsNew, false, kTwoFrames, {H, H, K, K, F, F, D, D}},
        BorderRow{"UpOldFlat", false, bsWin31, true, kOneFrame, {H, H, K, K, S, S, S, S}},
        BorderRow{"UpOld", false, bsWin31, false, kTwoFrames, {K, K, K, K, H, H, D, D}},
        BorderRow{"DownNewFlat", true, bsNew, true, kOneFrame, {K, K, H, H, S, S, S, S}},
        BorderRow{"DownNew", true, bsNew, false, kTwoFrames, {K, K, H, H, D, D, F, F}},
        // bsAutoDetect is the new style here.
        BorderRow{"DownAutoFlat", true, bsAutoDetect, true, kOneFrame, {K, K, H, H, S, S, S, S}},
        BorderRow{"DownOldFlat", true, bsWin31, true, kOneFrame, {K, K, H, H, S, S, S, S}},
        // Only a shadow line at the left and top inside the black frame, which the content
        // rectangle does not step over.
        BorderRow{"DownOld", true, bsWin31, false, kOneFrame, {K, K, K, K, D, D, S, S}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ButtonBorderOld, PressedShadowLineCoversTheWholeLeftColumnAndTopRow) {
  QImage image(10, 10, QImage::Format_RGB32);
  image.fill(kSentinel);
  QRect rect(0, 0, 10, 10);
  {
    QPainter painter(&image);
    TSpeedButton::PaintButtonBorder(painter, rect, true, bsWin31, false);
  }
  EXPECT_EQ(image.pixel(1, 8), kShadow);
  EXPECT_EQ(image.pixel(8, 1), kShadow);
  EXPECT_EQ(image.pixel(2, 2), kSentinel);
}

TEST_F(SpeedButtonTest, LatchedFaceIsTheSharedCheckerPattern) {
  EXPECT_EQ(TSpeedButton::LatchedPattern(), nullptr);
  TSpeedButton* button = AddButton({0, 0, 30, 30});
  button->SetGroupIndex(1);
  button->SetDown(true);
  const QImage image = Snapshot(*button);
  ASSERT_NE(TSpeedButton::LatchedPattern(), nullptr);
  // Inside the two frames (3, 3) and moved by (1, 1): pixels 4 to 27, less the last one.
  for (QPoint p : {QPoint(4, 4), QPoint(5, 4), QPoint(10, 7), QPoint(26, 26), QPoint(25, 26)}) {
    EXPECT_EQ(image.pixel(p), (p.x() + p.y()) % 2 == 0 ? kWhite : kFace) << p.x() << "," << p.y();
  }
  EXPECT_EQ(image.pixel(27, 26), kFace);
  EXPECT_EQ(image.pixel(26, 27), kFace);
  EXPECT_EQ(TSpeedButton::LiveButtonCount(), 1);
  window_.reset();
  EXPECT_EQ(TSpeedButton::LiveButtonCount(), 0);
  EXPECT_EQ(TSpeedButton::LatchedPattern(), nullptr);
}

// A parent whose surface is a two-colour stripe pattern.
class StripedParent : public QWidget {
 public:
  static QRgb Colour(int x) { return x % 4 < 2 ? 0xFF3050A0u : 0xFFA0D0F0u; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    for (int x = 0; x < width(); ++x) painter.fillRect(x, 0, 1, height(), QColor(Colour(x)));
  }
};

class StripedSurfaceParent : public StripedParent, public TParentSurface {
 public:
  int calls = 0;
  void PaintSurface(QPainter& canvas, const QRect& rect) override {
    ++calls;
    for (int x = rect.left(); x <= rect.right(); ++x) {
      canvas.fillRect(x, rect.top(), 1, rect.height(), QColor(Colour(x)));
    }
  }
};

template <typename Parent>
void ExpectParentAndSiblingShowThrough() {
  Parent parent;
  parent.setGeometry(0, 0, 100, 60);
  // A sibling before the button, overlapping its left half: a solid black glyph.
  auto* sibling = new TSpeedButton(&parent);
  sibling->SetBounds(0, 0, 30, 40);
  sibling->SetFlat(true);
  sibling->SetGlyph(BlackGlyph(30));
  sibling->SetMargin(0);
  sibling->SetLayout(blGlyphLeft);
  auto* button = new TSpeedButton(&parent);
  button->SetBounds(13, 3, 40, 40);
  button->SetFlat(true);
  button->SetTransparent(true);
  // A glyph that is all transparent colour: the whole face shows what is behind it.
  QImage glyph(32, 32, QImage::Format_RGB32);
  glyph.fill(kWhite);
  button->SetGlyph(glyph);
  const QImage image = Snapshot(*button);
  // Left of x = 30 - 13 = 17 the sibling's glyph, black, covers rows 3.. of the parent.
  EXPECT_EQ(image.pixel(5, 5), kBlack);
  EXPECT_EQ(image.pixel(16, 20), kBlack);
  for (int x : {17, 18, 20, 25, 39}) {
    EXPECT_EQ(image.pixel(x, 10), StripedParent::Colour(x + 13)) << x;
  }
  // Below the sibling's bottom (y 40) the parent shows again.
  EXPECT_EQ(image.pixel(5, 38), StripedParent::Colour(18));

  // Where a button reaches beyond its parent, its face colour shows.
  auto* outside = new TSpeedButton(&parent);
  outside->SetBounds(70, 30, 40, 40);
  outside->SetTransparent(true);
  outside->SetFlat(true);
  const QImage beyond = Snapshot(*outside);
  EXPECT_EQ(beyond.pixel(5, 5), StripedParent::Colour(75));
  EXPECT_EQ(beyond.pixel(35, 5), kFace);
  EXPECT_EQ(beyond.pixel(5, 35), kFace);
}

TEST(SpeedButtonTransparent, ShowsTheParentAndSiblingsBeforeIt) {
  ExpectParentAndSiblingShowThrough<StripedParent>();
}

TEST(SpeedButtonTransparent, UsesTheParentSurfaceWhenTheParentOffersIt) {
  ExpectParentAndSiblingShowThrough<StripedSurfaceParent>();
}

// A 32 x 32 dark red glyph with its white (transparent) bottom-left pixel: greyed, it becomes the
// button shadow colour.
QImage RedGlyph() {
  QImage glyph(32, 32, QImage::Format_RGB32);
  glyph.fill(qRgb(200, 0, 0));
  glyph.setPixel(0, 31, kWhite);
  return glyph;
}

TEST_F(SpeedButtonTest, InactiveGlyphIsGreyedOnlyWithGrayedInactive) {
  TSpeedButton* button = AddButton({0, 0, 40, 40});
  button->SetFlat(true);
  button->SetGlyph(RedGlyph());
  EXPECT_EQ(Snapshot(*button).pixel(10, 10), kShadow);
  button->SetGrayedInactive(false);
  EXPECT_EQ(Snapshot(*button).pixel(10, 10), qRgb(200, 0, 0));
}

// A glyph with an alpha channel: its pixels of alpha 0 are transparent in every look, its black
// pixels stay black (or embossed when disabled). The glyph stands at (4, 4).
TEST_F(SpeedButtonTest, AlphaGlyphIsTransparentWhereItsAlphaIsZero) {
  QImage glyph(32, 32, QImage::Format_ARGB32);
  glyph.fill(Qt::transparent);
  for (int y = 8; y < 16; ++y)
    for (int x = 8; x < 16; ++x) glyph.setPixel(x, y, kBlack);
  glyph.setPixel(20, 20, 0xFFFF0000u);
  struct Case {
    const char* look;
    bool flat, enabled;
    QRgb black, red;
  };
  for (const Case c :
       {Case{"up", false, true, kBlack, 0xFFFF0000u}, Case{"inactive", true, true, kBlack, kShadow},
        Case{"disabled", false, false, kShadow, kFace}}) {
    TSpeedButton* button = AddButton({0, 0, 40, 40});
    button->SetFlat(c.flat);
    button->SetEnabled(c.enabled);
    button->SetGlyph(glyph);
    const QImage image = Snapshot(*button);
    EXPECT_EQ(image.pixel(4 + 8, 4 + 8), c.black) << c.look;
    EXPECT_EQ(image.pixel(4 + 20, 4 + 20), c.red) << c.look;
    // The transparent pixels, the bottom-left one among them, show the face.
    for (QPoint p : {QPoint(4, 4), QPoint(4, 4 + 31), QPoint(4 + 30, 4 + 2)})
      EXPECT_EQ(image.pixel(p), kFace) << c.look << " " << p.x() << "," << p.y();
    delete button;
  }
  // A strip with an alpha channel that is opaque everywhere keeps the bottom-left rule.
  QImage opaque(32, 32, QImage::Format_ARGB32);
  opaque.fill(kBlack);
  opaque.setPixel(0, 31, kWhite);
  TSpeedButton* button = AddButton({0, 0, 40, 40});
  button->SetGlyph(opaque);
  EXPECT_EQ(button->ButtonGlyph().GlyphTransparentColor(), kWhite);
  EXPECT_EQ(Snapshot(*button).pixel(4, 4 + 31), kFace);
  EXPECT_EQ(Snapshot(*button).pixel(4, 4), kBlack);
}

// A glyph whose picture cannot be built (no memory for it) never throws out of Qt's event
// handlers: the button paints without it, the application's error handler hears of it once,
// and a later paint builds it.
TEST_F(SpeedButtonTest, GlyphThatCannotBeBuiltIsReportedOnceAndTriedAgain) {
  if (!testing::kAddressSpaceLimitWorks) GTEST_SKIP() << "no address-space cap here";
  std::vector<QString> errors;
  TSpeedButton::SetErrorHandler([&errors](const QString& message) { errors.push_back(message); });
  TSpeedButton* button = AddButton({0, 0, 40, 40});
  // Another format than the pictures are built in, so that building one allocates.
  QImage glyph(6000, 6000, QImage::Format_RGB888);
  glyph.fill(kBlack);
  glyph.setPixel(0, 5999, kWhite);
  ShowActive();
  button->SetGlyph(glyph);
  {
    const testing::AddressSpaceLimit limit(64L << 20);
    QImage image;
    for (int paint = 0; paint < 3; ++paint) {
      image = Snapshot(*button);
      QApplication::processEvents();
    }
    EXPECT_EQ(image.pixel(20, 20), kFace) << "painted without its glyph";
    EXPECT_EQ(image.pixel(0, 0), kHighlight) << "and with its border";
    // The notice of a change of Enabled prepares the disabled picture, which fails too.
    button->SetEnabled(false);
    button->SetEnabled(true);
    QApplication::processEvents();
  }
  EXPECT_EQ(errors, std::vector<QString>{QStringLiteral("Out of memory")});
  EXPECT_EQ(Snapshot(*button).pixel(20, 20), kBlack) << "the next paint builds the glyph";
  TSpeedButton::SetErrorHandler({});
}

TEST_F(SpeedButtonTest, PaletteChangeRebuildsTheGeneratedPictures) {
  TSpeedButton* button = AddButton({0, 0, 40, 40});
  button->SetFlat(true);
  button->SetGlyph(RedGlyph());
  EXPECT_EQ(Snapshot(*button).pixel(10, 10), kShadow);
  const QPalette pinned = QApplication::palette();
  QPalette other = pinned;
  other.setColor(QPalette::Active, QPalette::Dark, QColor(0x40, 0x40, 0x40));
  QApplication::setPalette(other);
  const QRgb after = Snapshot(*button).pixel(10, 10);
  QApplication::setPalette(pinned);
  EXPECT_EQ(after, 0xFF404040u);
}

}  // namespace
}  // namespace zorvelt
