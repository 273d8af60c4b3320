/*
 * Tests TShadowLabel by grabbing it with a font drawn without anti-aliasing and predicting every
 * pixel exactly. GlyphPixels draws the notice once, in black on white, to get the set of pixels
 * its glyphs cover. ExpectCopies moves that set to the expected shadow and text positions and
 * checks that each pixel is the text colour, the shadow colour or the background. Other tests
 * compare auto-sized geometry with TextWidth, compare grabs with and without focus to find the
 * focus mark, and send accelerator key clicks. Each check holds only while the label and the
 * reference drawing use the same SharpFont.
 */
#include "ui/shadow_label.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSet>
#include <QTest>

namespace zorvelt {
namespace {

// Each grabbed pixel must equal one of these opaque values exactly. kFace is the background the
// labels paint; kWhite is the default shadow and kGray the disabled text colour.
constexpr QRgb kFace = 0xFFC0C0C0;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kGray = 0xFF808080;
const QString kNotice = QStringLiteral("(c) 1997 Zorvelt");

// Glyphs without anti-aliasing: every text pixel is exactly the colour it was drawn in.
QFont SharpFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(11);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

// The pixels the text covers when drawn with its top-left corner at the origin.
QSet<QPoint> GlyphPixels(const QString& text) {
  const QFont font = SharpFont();
  // The image is 8 pixels wider than the text's advance, so glyph overhang past the advance is
  // still captured. The fixed height of 40 is more than the 11-pixel font needs.
  QImage image(QFontMetrics(font).horizontalAdvance(text) + 8, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  // These are the same alignment and tab flags TextWidth measures with, so the pixel set and the
  // measured width describe one layout.
  painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs, text);
  painter.end();
  QSet<QPoint> pixels;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == kBlack) pixels.insert(QPoint(x, y));
  return pixels;
}

// Checks every pixel: the text copy (drawn last) where the glyphs lie at text_at, else the shadow
// copy where they lie at shadow_at, else the background.
void ExpectCopies(const QImage& image, const QPoint& shadow_at, QRgb shadow, const QPoint& text_at,
                  QRgb text, QRgb background) {
  // The glyph set is rendered once per call and then shifted per pixel, rather than redrawn for
  // each copy.
  const QSet<QPoint> glyphs = GlyphPixels(kNotice);
  ASSERT_FALSE(glyphs.isEmpty());
  int wrong = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QPoint p(x, y);
      // The text copy is checked first because it is drawn over the shadow. For spLeftTop with
      // size 1, the shadow lies at (1,0) and the text at (2,1), so a pixel covered by both must be
      // the text colour.
      const QRgb expected = glyphs.contains(p - text_at)     ? text
                            : glyphs.contains(p - shadow_at) ? shadow
                                                             : background;
      // Every wrong pixel is counted, but ++wrong runs only for mismatches and just the first five
      // are reported, which keeps a badly shifted image from flooding the log.
      if (image.pixel(p) != expected && ++wrong <= 5)
        ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << image.pixel(p)
                      << ", expected " << expected;
    }
  }
  EXPECT_EQ(wrong, 0);
}

// The width the label measures a one-line text with.
int TextWidth(const QString& text) {
  // The 1000 by 100 box is only a bound wide enough that the one-line notice never wraps while
  // being measured.
  return QFontMetrics(SharpFont())
      .boundingRect(QRect(0, 0, 1000, 100), Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs, text)
      .width();
}

// AutoSize is on by default, so the label sizes itself to the notice as soon as the caption is
// set.
std::unique_ptr<TShadowLabel> Notice() {
  auto label = std::make_unique<TShadowLabel>();
  label->SetFont(SharpFont());
  label->SetCaption(kNotice);
  return label;
}

TEST(ShadowLabel, StartsWithItsDefaults) {
  TShadowLabel label;
  EXPECT_EQ(label.size(), QSize(65, 17));
  EXPECT_EQ(label.Alignment(), taLeftJustify);
  EXPECT_TRUE(label.AutoSize());
  EXPECT_EQ(label.Layout(), tlTop);
  EXPECT_EQ(label.ShadowColor(), clBtnHighlight);
  EXPECT_EQ(label.ShadowSize(), 1);
  EXPECT_EQ(label.ShadowPos(), spLeftTop);
  EXPECT_TRUE(label.ShowAccelChar());
  EXPECT_FALSE(label.ShowFocus());
  EXPECT_EQ(label.FocusControl(), nullptr);
  EXPECT_FALSE(label.Transparent());
  EXPECT_FALSE(label.WordWrap());
  EXPECT_TRUE(label.ParentColor());
  EXPECT_TRUE(label.ParentFont());
  // Form layouts set the properties by name.
  EXPECT_TRUE(label.setProperty("ShadowPos", QStringLiteral("spRightTop")));
  EXPECT_EQ(label.ShadowPos(), spRightTop);
}

struct PositionCase {
  TShadowPosition pos;
  int size;
  QPoint shadow_offset;
  QPoint text_offset;
};

class ShadowLabelPositions : public ::testing::TestWithParam<PositionCase> {};

// The text rectangle starts one pixel in from the left; the shadow and text copies move from
// there by the shadow size according to the position.
TEST_P(ShadowLabelPositions, DrawsShadowThenTextAtTheirOffsets) {
  const PositionCase c = GetParam();
  auto label = Notice();
  label->SetShadowPos(c.pos);
  label->SetShadowSize(static_cast<quint8>(c.size));
  // Every expected offset is measured from this one-pixel left margin of the text rectangle.
  const QPoint margin(1, 0);
  ExpectCopies(label->grab().toImage(), margin + c.shadow_offset, kWhite, margin + c.text_offset,
               kBlack, kFace);
}

// For example, spRightTop with size 2 puts the shadow at margin plus (2,0) = (3,0) and the text at
// (1,2): the shadow moves right and the text moves down by the size.
INSTANTIATE_TEST_SUITE_P(
    AllPositions, ShadowLabelPositions,
    ::testing::Values(PositionCase{spLeftTop, 1, {0, 0}, {1, 1}},  // the About dialog's notice
                      PositionCase{spLeftBottom, 1, {0, 1}, {1, 0}},
                      PositionCase{spRightBottom, 1, {1, 1}, {0, 0}},
                      PositionCase{spRightTop, 1, {1, 0}, {0, 1}},
                      PositionCase{spLeftTop, 3, {0, 0}, {3, 3}},
                      PositionCase{spRightTop, 2, {2, 0}, {0, 2}}));

TEST(ShadowLabel, DisabledIsGreyOnHighlightWhateverTheShadowColour) {
  auto label = Notice();
  label->SetShadowColor(clFuchsia);
  label->setEnabled(false);
  // Even with fuchsia as the shadow colour, a disabled label draws a white copy at (1,0) and grey
  // text at (2,1).
  ExpectCopies(label->grab().toImage(), {1, 0}, kWhite, {2, 1}, kGray, kFace);
}

TEST(ShadowLabel, DisabledWithoutShadowStillGetsOneBelowRight) {
  auto label = Notice();
  label->SetShadowSize(0);
  label->setEnabled(false);
  label->SetAutoSize(false);
  // With shadow size 0, auto-size leaves no room for the copy one pixel below right. AutoSize is
  // turned off and the label grown by 2 so that copy is not clipped.
  label->resize(label->width() + 2, label->height() + 2);
  ExpectCopies(label->grab().toImage(), {2, 1}, kWhite, {1, 0}, kGray, kFace);

  label->setEnabled(true);
  // Once enabled, both copies sit at (1,0) in black, so the image is the plain text.
  ExpectCopies(label->grab().toImage(), {1, 0}, kBlack, {1, 0}, kBlack, kFace);
}

TEST(ShadowLabel, LayoutMovesTheTextDownAndDropsTheSideMargins) {
  auto label = Notice();
  label->SetAutoSize(false);
  const int text_height = QFontMetrics(SharpFont()).height();
  label->resize(label->width(), 40);
  // room is the height left over after the text and its 1-pixel shadow. With a 13-pixel text
  // height, room is 26 and tlCenter moves down by 13 (integer division). The shadow's x of 0 shows
  // the side margin is gone.
  const int room = 40 - (text_height + 1);

  label->SetLayout(tlBottom);
  ExpectCopies(label->grab().toImage(), {0, room}, kWhite, {1, room + 1}, kBlack, kFace);
  label->SetLayout(tlCenter);
  ExpectCopies(label->grab().toImage(), {0, room / 2}, kWhite, {1, room / 2 + 1}, kBlack, kFace);
}

TEST(ShadowLabel, TransparentLeavesTheParentsBackground) {
  QWidget parent;
  parent.resize(200, 40);
  parent.setAutoFillBackground(true);
  QPalette palette = parent.palette();
  palette.setColor(QPalette::Window, QColor(0x00, 0x80, 0x00));
  parent.setPalette(palette);
  auto* label = new TShadowLabel(&parent);
  label->SetFont(SharpFont());
  label->SetCaption(kNotice);

  const QRgb green = 0xFF008000;
  EXPECT_TRUE(label->ParentColor());
  // ParentColor defaults to true, so the label fills with the parent's green.
  ExpectCopies(parent.grab(label->geometry()).toImage(), {1, 0}, kWhite, {2, 1}, kBlack, green);
  label->SetColor(clNavy);
  EXPECT_EQ(label->grab().toImage().pixel(0, 0), 0xFF000080);
  // Even after SetColor(clNavy) gave the label a navy fill, transparency shows the parent's green
  // through it again.
  label->SetTransparent(true);
  ExpectCopies(parent.grab(label->geometry()).toImage(), {1, 0}, kWhite, {2, 1}, kBlack, green);
}

TEST(ShadowLabel, AutoSizeAddsTheShadowTwiceAndTheMargins) {
  const int height = QFontMetrics(SharpFont()).height();
  auto label = Notice();
  label->move(10, 20);
  // Width is the text width plus the shadow size twice (1 + 1) plus a 2-pixel margin. Height is
  // the text height plus the shadow size once.
  EXPECT_EQ(label->geometry(), QRect(10, 20, TextWidth(kNotice) + 1 + 1 + 2, height + 1));

  label->SetShadowSize(4);
  // Size 4 gives text width + 4 + 4 + 2 and text height + 4.
  EXPECT_EQ(label->size(), QSize(TextWidth(kNotice) + 4 + 4 + 2, height + 4));

  // An empty caption, or a lone accelerator mark, measures as one blank.
  label->SetCaption(QString());
  // The +10 is the same 4 + 4 + 2, applied to the width of one blank.
  EXPECT_EQ(label->size(), QSize(TextWidth(QStringLiteral(" ")) + 10, height + 4));
  label->SetCaption(QStringLiteral("&"));
  EXPECT_EQ(label->size(), QSize(TextWidth(QStringLiteral(" ")) + 10, height + 4));
  EXPECT_EQ(label->pos(), QPoint(10, 20));
}

TEST(ShadowLabel, AutoSizeKeepsTheRightEdgeWhenRightJustified) {
  auto label = Notice();
  label->SetAlignment(taRightJustify);
  label->setGeometry(100, 5, 300, 30);
  label->SetCaption(QStringLiteral("ab"));
  // The width is text width + 4, as at shadow size 1. The right edge stays at 100 + 300 = 400, so
  // x becomes 400 − width while y stays 5.
  const int width = TextWidth(QStringLiteral("ab")) + 4;
  EXPECT_EQ(label->geometry(),
            QRect(400 - width, 5, width, QFontMetrics(SharpFont()).height() + 1));
}

TEST(ShadowLabel, WithoutAutoSizeNothingResizes) {
  auto label = Notice();
  label->SetAutoSize(false);
  label->resize(80, 30);
  const QString caption = QStringLiteral("a much longer caption than before");
  label->SetCaption(caption);
  label->SetShadowSize(5);
  label->SetWordWrap(true);
  EXPECT_EQ(label->size(), QSize(80, 30));
  // Turning it on sizes the label at once; with word wrap the width limits the lines.
  label->SetAutoSize(true);
  // This is an upper bound: lines wrap within 80 − 2, then the label adds shadow 5 twice and the
  // 2-pixel margin.
  EXPECT_LE(label->width(), 80 - 2 + 5 + 5 + 2);
  EXPECT_GE(label->height(), 2 * QFontMetrics(SharpFont()).height() + 5);
  label->SetWordWrap(false);
  // Without wrapping, the width is text width + 5 + 5 + 2 = +12 on one line.
  EXPECT_EQ(label->size(), QSize(TextWidth(caption) + 12, QFontMetrics(SharpFont()).height() + 5));
}

TEST(ShadowLabel, FocusMarkFollowsTheFocusControl) {
  QWidget window;
  auto* edit = new QLineEdit(&window);
  edit->setGeometry(0, 50, 100, 20);
  auto* other = new QLineEdit(&window);
  other->setGeometry(0, 80, 100, 20);
  auto* label = new TShadowLabel(&window);
  label->SetFont(SharpFont());
  label->SetCaption(kNotice);
  label->move(10, 10);
  label->SetFocusControl(edit);
  label->SetShowFocus(true);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  // Grabs taken with the focus elsewhere and then on the focus control differ only by the mark.
  other->setFocus();
  const QImage without = label->grab().toImage();
  edit->setFocus();
  ASSERT_TRUE(edit->hasFocus());
  const QImage with = label->grab().toImage();
  // The mark runs down the left edge (R widened by one pixel starts at x = 0), every other pixel.
  int inverted = 0;
  for (int y = 0; y < label->height(); ++y) {
    const bool changed = with.pixel(0, y) != without.pixel(0, y);
    // Only even rows change at x = 0, so the mark is dotted.
    EXPECT_EQ(changed, y % 2 == 0) << "row " << y;
    inverted += changed;
  }
  EXPECT_GT(inverted, 0);
  // 0x3F is 0xFF − 0xC0, so a mark pixel is kFace with each channel inverted.
  EXPECT_EQ(with.pixel(0, 0), 0xFF3F3F3F) << "the face colour inverted";

  label->SetShowFocus(false);
  EXPECT_EQ(label->grab().toImage(), without);
}

// Placed lower, the text rectangle keeps its measured height: the mark's bottom edge runs just
// below the text (and its shadow offset), inside the control, not along the control's bottom.
TEST(ShadowLabel, FocusMarkFramesTheCentredText) {
  QWidget window;
  auto* edit = new QLineEdit(&window);
  edit->setGeometry(0, 100, 100, 20);
  auto* other = new QLineEdit(&window);
  other->setGeometry(0, 130, 100, 20);
  auto* label = new TShadowLabel(&window);
  label->SetFont(SharpFont());
  label->SetCaption(kNotice);
  label->SetAutoSize(false);
  label->setGeometry(10, 10, label->width(), 40);
  label->SetLayout(tlCenter);
  label->SetFocusControl(edit);
  label->SetShowFocus(true);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  other->setFocus();
  const QImage without = label->grab().toImage();
  edit->setFocus();
  ASSERT_TRUE(edit->hasFocus());
  const QImage with = label->grab().toImage();
  // Text height plus shadow, centred; drawn, the two copies reach one shadow size further; the
  // mark lies one pixel outside that.
  const int text_height = QFontMetrics(SharpFont()).height();
  // With a 13-pixel text height, top = (40 − 14) / 2 = 13 and the mark's bottom row is 13 + 15 =
  // 28.
  const int top = (40 - (text_height + 1)) / 2;
  const int mark_bottom = top + text_height + 2;
  ASSERT_LT(mark_bottom, label->height());
  for (const int y : {top - 1, mark_bottom}) {
    int changed = 0;
    for (int x = 0; x < label->width(); ++x) changed += with.pixel(x, y) != without.pixel(x, y);
    // The mark is dotted, so about half of each framed row changes.
    EXPECT_GE(changed, label->width() / 2 - 1) << "row " << y;
  }
  // Below the mark, the grabs must match along the centre column, so the frame does not reach the
  // control's bottom edge.
  for (int y = mark_bottom + 1; y < label->height(); ++y)
    EXPECT_EQ(with.pixel(label->width() / 2, y), without.pixel(label->width() / 2, y)) << y;
}

// The caption's accelerator focuses FocusControl; without the accelerator mark processing, or
// without a control, the key does nothing.
TEST(ShadowLabel, AcceleratorFocusesTheFocusControl) {
  QWidget window;
  auto* edit = new QLineEdit(&window);
  edit->setGeometry(0, 50, 100, 20);
  auto* other = new QLineEdit(&window);
  other->setGeometry(0, 80, 100, 20);
  auto* label = new TShadowLabel(&window);
  label->SetCaption(QStringLiteral("&Name"));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  other->setFocus();

  // With no FocusControl, Alt+N leaves the focus where it was.
  QTest::keyClick(other, Qt::Key_N, Qt::AltModifier);
  EXPECT_TRUE(other->hasFocus()) << "no control";
  label->SetFocusControl(edit);
  QTest::keyClick(other, Qt::Key_N, Qt::AltModifier);
  EXPECT_TRUE(edit->hasFocus());

  other->setFocus();
  label->SetShowAccelChar(false);
  QTest::keyClick(other, Qt::Key_N, Qt::AltModifier);
  EXPECT_TRUE(other->hasFocus()) << "accelerator mark not processed";
  label->SetShowAccelChar(true);
  // After the caption changes, the N key no longer triggers anything; only the new T key does.
  label->SetCaption(QStringLiteral("&Text"));
  QTest::keyClick(other, Qt::Key_N, Qt::AltModifier);
  EXPECT_TRUE(other->hasFocus()) << "the old key is released";
  QTest::keyClick(other, Qt::Key_T, Qt::AltModifier);
  EXPECT_TRUE(edit->hasFocus());
}

}  // namespace
}  // namespace zorvelt
