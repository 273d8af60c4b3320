#include "toolbar/speed_button.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "tests/common/address_space_limit.h"
#include "tests/common/pixel_colours.h"

namespace zorvelt {
namespace {

using namespace testing;

// A size x size glyph, black but for its white (transparent) bottom-left pixel.
QImage BlackGlyph(int size) {
  QImage glyph(size, size, QImage::Format_RGB32);
  glyph.fill(kBlack);
  glyph.setPixel(0, size - 1, kWhite);
  return glyph;
}

QImage Snapshot(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A parent window holding the buttons under test; shown and active so that hover tracking and
// the control under the cursor work.
class SpeedButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<QWidget>();
    window_->setGeometry(100, 100, 200, 120);
  }
  void TearDown() override {
    QCursor::setPos(0, 0);
    window_.reset();
  }

  TSpeedButton* AddButton(QRect bounds) {
    auto* button = new TSpeedButton(window_.get());
    button->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    return button;
  }
  void ShowActive() {
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }
  static void Enter(TSpeedButton* button) {
    QCursor::setPos(button->mapToGlobal(QPoint(5, 5)));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(button, &enter);
  }

  std::unique_ptr<QWidget> window_;
};

// --- Properties -------------------------------------------------------------------------------

TEST_F(SpeedButtonTest, InitialValues) {
  TSpeedButton button;
  EXPECT_EQ(button.size(), QSize(25, 25));
  const std::vector<std::pair<const char*, QVariant>> initial = {
      {"AllowAllUp", false},    {"AllowTimer", false},  {"Caption", QString()},
      {"Down", false},          {"Enabled", true},      {"Flat", false},
      {"GrayedInactive", true}, {"GroupIndex", 0},      {"InitPause", 500},
      {"Margin", -1},           {"MarkDropDown", true}, {"NumGlyphs", 1},
      {"RepeatInterval", 100},  {"ShowHint", true},     {"ParentShowHint", false},
      {"Spacing", 1},           {"Transparent", false}, {"WordWrap", false},
      {"Visible", true},        {"ParentFont", true},
  };
  for (const auto& [name, value] : initial) {
    EXPECT_EQ(button.property(name).toString(), value.toString()) << name;
  }
  EXPECT_EQ(button.Layout(), blGlyphTop);
  EXPECT_EQ(button.Style(), bsAutoDetect);
  EXPECT_EQ(button.Look(), lkUp);
  EXPECT_EQ(button.DropDownMenu(), nullptr);
  EXPECT_EQ(button.RepeatTimer(), nullptr);
}

TEST_F(SpeedButtonTest, SetterRules) {
  TSpeedButton button;
  button.SetMargin(-2);
  EXPECT_EQ(button.Margin(), -1);
  button.SetMargin(3);
  button.SetMargin(-2);
  EXPECT_EQ(button.Margin(), 3);
  button.SetNumGlyphs(9);
  EXPECT_EQ(button.NumGlyphs(), 5);
  button.SetNumGlyphs(0);
  EXPECT_EQ(button.NumGlyphs(), 5);
  // Down outside a group stays False.
  button.SetDown(true);
  EXPECT_FALSE(button.Down());
  // A glyph strip sets the cell count through the renderer.
  button.setProperty("Glyph", QImage(64, 16, QImage::Format_RGB32));
  EXPECT_EQ(button.NumGlyphs(), 4);
  // Layout descriptions name enumeration values.
  EXPECT_TRUE(button.setProperty("Style", "bsWin31"));
  EXPECT_EQ(button.Style(), bsWin31);
  EXPECT_TRUE(button.setProperty("Layout", "blGlyphLeft"));
  EXPECT_EQ(button.Layout(), blGlyphLeft);
}

TEST_F(SpeedButtonTest, FontIsTheParentsUntilSetAndAgainWhenParentFontIsSet) {
  QFont parent_font = window_->font();
  parent_font.setPixelSize(17);
  window_->setFont(parent_font);
  TSpeedButton* button = AddButton({0, 0, 30, 30});
  EXPECT_EQ(button->Font().pixelSize(), 17);
  QFont own = parent_font;
  own.setPixelSize(9);
  button->SetFont(own);
  EXPECT_FALSE(button->ParentFont());
  EXPECT_EQ(button->Font().pixelSize(), 9);
  button->SetParentFont(true);
  EXPECT_TRUE(button->ParentFont());
  EXPECT_EQ(button->Font().pixelSize(), 17);
}

TEST_F(SpeedButtonTest, HintShowsItsShortPart) {
  TSpeedButton* button = AddButton({0, 0, 40, 40});
  button->SetHint(QString::fromUtf8("Новый гороскоп|long part"));
  EXPECT_EQ(button->toolTip(), QString::fromUtf8("Новый гороскоп"));
  EXPECT_EQ(TSpeedButton::ShortHint("no bar"), "no bar");
  // Following the parent's ShowHint when asked to.
  window_->setProperty("ShowHint", false);
  button->SetParentShowHint(true);
  EXPECT_FALSE(button->ShowHint());
  button->SetShowHint(false);
  button->SetShowHint(true);
  EXPECT_FALSE(button->ParentShowHint());
  EXPECT_TRUE(button->ShowHint());
}

TEST_F(SpeedButtonTest, WithoutAParentItNeverBecomesAWindow) {
  auto button = std::make_unique<TSpeedButton>();
  button->SetVisible(true);
  EXPECT_FALSE(button->isVisible());
  window_->show();
  button->setParent(window_.get());
  QCoreApplication::sendPostedEvents(button.get());
  EXPECT_TRUE(button->isVisible());
  button->SetVisible(false);
  EXPECT_FALSE(button->isVisible());
  EXPECT_FALSE(button->Visible());
  button->setParent(nullptr);
}

TEST_F(SpeedButtonTest, BoundsGoThroughSetBounds) {
  struct Probe : TSpeedButton {
    using TSpeedButton::TSpeedButton;
    void SetBounds(int left, int top, int width, int height) override {
      // A bar-like rule: never above 3.
      TSpeedButton::SetBounds(left, std::max(top, 3), width, height);
    }
  };
  Probe probe(window_.get());
  probe.SetTop(0);
  probe.setProperty("Left", -10);
  EXPECT_EQ(probe.geometry(), QRect(-10, 3, 25, 25));
}

// --- Painting ---------------------------------------------------------------------------------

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

TEST_F(SpeedButtonTest, InactiveGlyphIsGreyedOnlyWithGrayedInactive) {
  TSpeedButton* button = AddButton({0, 0, 40, 40});
  button->SetFlat(true);
  QImage glyph(32, 32, QImage::Format_RGB32);
  glyph.fill(qRgb(200, 0, 0));
  glyph.setPixel(0, 31, kWhite);
  button->SetGlyph(glyph);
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
  QImage glyph(32, 32, QImage::Format_RGB32);
  glyph.fill(qRgb(200, 0, 0));
  glyph.setPixel(0, 31, kWhite);
  button->SetGlyph(glyph);
  EXPECT_EQ(Snapshot(*button).pixel(10, 10), kShadow);
  const QPalette pinned = QApplication::palette();
  QPalette other = pinned;
  other.setColor(QPalette::Active, QPalette::Dark, QColor(0x40, 0x40, 0x40));
  QApplication::setPalette(other);
  const QRgb after = Snapshot(*button).pixel(10, 10);
  QApplication::setPalette(pinned);
  EXPECT_EQ(after, 0xFF404040u);
}

// --- Mouse ------------------------------------------------------------------------------------

struct ReleaseCase {
  QPoint release;
  bool clicks;
};

class SpeedButtonRelease : public SpeedButtonTest,
                           public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(SpeedButtonRelease, ClicksOnlyWhenReleasedInside) {
  const ReleaseCase c = GetParam();
  TSpeedButton* button = AddButton({10, 10, 40, 30});
  int clicks = 0;
  button->SetOnClick([&clicks](QObject*) { ++clicks; });
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(button->Look(), lkPressed);
  QTest::mouseRelease(button, Qt::LeftButton, {}, c.release);
  EXPECT_EQ(clicks, c.clicks ? 1 : 0);
  EXPECT_EQ(button->Look(), lkUp);
  EXPECT_FALSE(button->Pressing());
}

INSTANTIATE_TEST_SUITE_P(Edges, SpeedButtonRelease,
                         ::testing::Values(ReleaseCase{{39, 29}, true},
                                           // The row below the bottom edge is inside.
                                           ReleaseCase{{10, 30}, true},
                                           ReleaseCase{{10, 31}, false},
                                           // The column right of the right edge is not.
                                           ReleaseCase{{40, 10}, false},
                                           ReleaseCase{{-1, 10}, false},
                                           ReleaseCase{{10, -1}, false}));

TEST_F(SpeedButtonTest, PressedFaceOnlyWhileInside) {
  TSpeedButton* button = AddButton({10, 10, 40, 40});
  std::vector<std::string> events;
  button->SetOnClick([&events](QObject*) { events.push_back("click"); });
  button->SetOnMouseMove([&events](QObject*, Qt::KeyboardModifiers, int x, int y) {
    events.push_back("move " + std::to_string(x) + "," + std::to_string(y));
  });
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseMove(button, QPoint(60, 5));
  EXPECT_EQ(button->Look(), lkUp);
  QTest::mouseMove(button, QPoint(6, 6));
  EXPECT_EQ(button->Look(), lkPressed);
  QTest::mouseMove(button, QPoint(5, 70));
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 70));
  EXPECT_EQ(events, (std::vector<std::string>{"move 60,5", "move 6,6", "move 5,70"}));
  EXPECT_EQ(button->Look(), lkUp);
}

TEST_F(SpeedButtonTest, GroupLatchesAndOnlyAllowAllUpRaisesAgain) {
  TSpeedButton* first = AddButton({0, 0, 30, 30});
  TSpeedButton* second = AddButton({30, 0, 30, 30});
  std::vector<std::string> events;
  for (auto [button, name] : {std::pair{first, "first"}, std::pair{second, "second"}}) {
    button->SetGroupIndex(1);
    button->SetOnClick([&events, name = std::string(name)](QObject*) { events.push_back(name); });
  }
  QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(first->Down());
  QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(first->Down());
  EXPECT_EQ(first->Look(), lkLatched);
  QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(second->Down());
  EXPECT_FALSE(first->Down());
  EXPECT_EQ(first->Look(), lkUp);
  EXPECT_EQ(events, (std::vector<std::string>{"first", "first", "second"}));

  // AllowAllUp set on one button reaches the group.
  first->SetAllowAllUp(true);
  EXPECT_TRUE(second->AllowAllUp());
  QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(second->Down());
  EXPECT_EQ(second->Look(), lkUp);

  // A press released outside leaves the latched button latched.
  first->SetDown(true);
  QTest::mousePress(first, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(first, Qt::LeftButton, {}, QPoint(50, 50));
  EXPECT_TRUE(first->Down());
  EXPECT_EQ(first->Look(), lkLatched);
}

TEST_F(SpeedButtonTest, DoubleClickOnALatchedButtonFiresBetweenItsClicks) {
  TSpeedButton* button = AddButton({0, 0, 30, 30});
  button->SetGroupIndex(2);
  std::vector<std::string> events;
  button->SetOnClick([&events](QObject*) { events.push_back("click"); });
  button->SetOnDblClick([&events](QObject*) { events.push_back("dblclick"); });
  // What the window system delivers: press, release, double-click, release.
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseDClick(button, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(events, (std::vector<std::string>{"click", "dblclick", "click"}));
}

TEST_F(SpeedButtonTest, DisabledWhileHeldShowsDisabledAndNeverClicks) {
  TSpeedButton* button = AddButton({0, 0, 30, 30});
  int clicks = 0;
  button->SetOnClick([&clicks](QObject*) { ++clicks; });
  button->SetGlyph(BlackGlyph(16));
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
  button->SetEnabled(false);
  Snapshot(*button);
  EXPECT_EQ(button->Look(), lkDisabled);
  EXPECT_FALSE(button->Pressing());
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
  button->SetEnabled(true);
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clicks, 0);
  Snapshot(*button);
  EXPECT_EQ(button->Look(), lkUp);
}

TEST_F(SpeedButtonTest, LosingTheWindowEndsThePressAsReleasedOutside) {
  TSpeedButton* button = AddButton({0, 0, 30, 30});
  int clicks = 0;
  std::vector<QPoint> releases;
  button->SetOnClick([&clicks](QObject*) { ++clicks; });
  button->SetOnMouseUp([&releases](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    releases.emplace_back(x, y);
  });
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
  QEvent deactivate(QEvent::WindowDeactivate);
  QApplication::sendEvent(button, &deactivate);
  EXPECT_FALSE(button->Pressing());
  EXPECT_EQ(button->Look(), lkUp);
  EXPECT_EQ(releases, std::vector<QPoint>{QPoint(-1, -1)});
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clicks, 0);
}

TEST_F(SpeedButtonTest, HoverOnlyWhileTheApplicationIsActive) {
  TSpeedButton* button = AddButton({0, 0, 30, 30});
  button->SetFlat(true);
  window_->show();
  // No active window: another program has the focus.
  QApplication::setActiveWindow(nullptr);
  Enter(button);
  EXPECT_FALSE(button->MouseInControl());
  EXPECT_EQ(Snapshot(*button).pixel(0, 0), kFace);

  ShowActive();
  Enter(button);
  EXPECT_TRUE(button->MouseInControl());
  EXPECT_EQ(Snapshot(*button).pixel(0, 0), kHighlight);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(button, &leave);
  EXPECT_FALSE(button->MouseInControl());
}

TEST_F(SpeedButtonTest, UpdateMouseInControlFollowsTheCursor) {
  TSpeedButton* button = AddButton({10, 10, 30, 30});
  ShowActive();
  QCursor::setPos(button->mapToGlobal(QPoint(3, 3)));
  button->UpdateMouseInControl();
  EXPECT_TRUE(button->MouseInControl());
  QCursor::setPos(button->mapToGlobal(QPoint(50, 3)));
  button->UpdateMouseInControl();
  EXPECT_FALSE(button->MouseInControl());
}

TEST_F(SpeedButtonTest, AcceleratorIsTheCharacterAfterTheFirstAmpersand) {
  TSpeedButton* button = AddButton({0, 0, 30, 30});
  int clicks = 0;
  button->SetOnClick([&clicks](QObject*) { ++clicks; });
  button->SetCaption("E&xit");
  EXPECT_TRUE(button->DialogChar('X'));
  EXPECT_TRUE(button->DialogChar('x'));
  EXPECT_FALSE(button->DialogChar('e'));
  button->SetEnabled(false);
  EXPECT_FALSE(button->DialogChar('x'));
  EXPECT_EQ(clicks, 2);

  button->SetEnabled(true);
  ShowActive();
  QTest::keyClick(window_.get(), Qt::Key_X, Qt::AltModifier);
  EXPECT_EQ(clicks, 3);
}

TEST_F(SpeedButtonTest, AutoRepeatClicksAfterThePauseThenAtTheInterval) {
  TSpeedButton* button = AddButton({0, 0, 30, 30});
  button->SetAllowTimer(true);
  std::vector<qint64> clicks;
  QElapsedTimer clock;
  button->SetOnClick([&](QObject*) { clicks.push_back(clock.elapsed()); });
  clock.start();
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::qWait(360);
  EXPECT_TRUE(clicks.empty());
  QTest::qWait(520);  // 880 ms: first repeat at 500, then every 100
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
  ASSERT_GE(clicks.size(), 3u);
  EXPECT_LE(clicks.size(), 6u);
  EXPECT_GE(clicks.front(), 450);
  // The release adds one click of its own; the timer stops.
  const std::size_t released = clicks.size();
  QTest::qWait(250);
  EXPECT_EQ(clicks.size(), released);
  button->SetAllowTimer(false);
  EXPECT_EQ(button->RepeatTimer(), nullptr);
}

// Pauses of 0 would repeat at every turn of the event loop; they are floored at 10 ms.
TEST_F(SpeedButtonTest, HeldWithZeroPausesRepeatsAtMostEveryTenMilliseconds) {
  TSpeedButton* button = AddButton({0, 0, 30, 30});
  button->SetAllowTimer(true);
  button->SetInitPause(0);
  button->SetRepeatInterval(0);
  int clicks = 0;
  button->SetOnClick([&clicks](QObject*) { ++clicks; });
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::qWait(300);
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
  RecordProperty("clicks", clicks);
  // 30 repeats in 300 ms at the most, and the release's own click.
  EXPECT_GE(clicks, 5);
  EXPECT_LE(clicks, 31);
  EXPECT_EQ(button->InitPause(), 0) << "the property keeps what it was given";
}

TEST_F(SpeedButtonTest, FirstRepeatNeverComesBeforeThePause) {
  TSpeedButton* button = AddButton({0, 0, 30, 30});
  button->SetAllowTimer(true);
  button->SetInitPause(120);
  button->SetRepeatInterval(1000);
  QElapsedTimer clock;
  qint64 first = -1;
  button->SetOnClick([&](QObject*) {
    if (first < 0) first = clock.elapsed();
  });
  // A timer that may come early does so only now and then: several presses.
  for (int press = 0; press < 8; ++press) {
    first = -1;
    clock.start();
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::qWait(1 + press * 7);  // start the pause at varying phases
    QTRY_VERIFY_WITH_TIMEOUT(first >= 0, 1000);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_GE(first, 120) << "press " << press;
  }
}

TEST_F(SpeedButtonTest, NoRepeatWhileThePointerIsOutside) {
  TSpeedButton* button = AddButton({0, 0, 30, 30});
  button->SetAllowTimer(true);
  button->SetInitPause(50);
  button->SetRepeatInterval(20);
  int clicks = 0;
  button->SetOnClick([&clicks](QObject*) { ++clicks; });
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseMove(button, QPoint(80, 5));
  QTest::qWait(200);
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(80, 5));
  EXPECT_EQ(clicks, 0);
}

TEST_F(SpeedButtonTest, DropDownMenuShowsBelowAndNeverClicks) {
  TSpeedButton* button = AddButton({20, 10, 40, 40});
  QMenu menu;
  menu.addAction("one");
  button->SetDropDownMenu(&menu);
  int clicks = 0;
  int shows = 0;
  QPoint shown_at;
  button->SetOnClick([&clicks](QObject*) { ++clicks; });
  QObject::connect(&menu, &QMenu::aboutToShow, [&] { ++shows; });
  ShowActive();
  QTimer::singleShot(0, [&] {
    shown_at = menu.pos();
    // The click on the button that closes the menu: it stays queued for the button, as the
    // window system leaves it, and arrives once the menu has closed.
    const QPoint at(8, 8);
    const QPoint global = button->mapToGlobal(at);
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, at, global,
                                                        Qt::LeftButton, Qt::LeftButton, {}));
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, at, global,
                                                        Qt::LeftButton, Qt::NoButton, {}));
    menu.close();
  });
  // Any menu opened again is closed, so that a failure cannot hang the test.
  QTimer guard;
  QObject::connect(&guard, &QTimer::timeout, [&menu] { menu.close(); });
  guard.start(300);
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(8, 8));
  EXPECT_EQ(shown_at, button->mapToGlobal(QPoint(-1, 40)));
  EXPECT_FALSE(button->Pressing());
  EXPECT_FALSE(button->MenuTracking());
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(8, 8));
  QTest::qWait(50);
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(clicks, 0);

  // Without AutoPopup the press is an ordinary click.
  menu.setProperty("AutoPopup", false);
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, 8));
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(SpeedButtonTest, ForgetsADestroyedDropDownMenu) {
  TSpeedButton* button = AddButton({0, 0, 30, 30});
  auto menu = std::make_unique<QMenu>();
  button->SetDropDownMenu(menu.get());
  menu.reset();
  EXPECT_EQ(button->DropDownMenu(), nullptr);
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
}

}  // namespace
}  // namespace zorvelt
