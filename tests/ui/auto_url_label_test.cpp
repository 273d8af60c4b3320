/*
 * Tests TAutoURLLabel, a label whose URL follows its caption until it is given one of its own, and
 * which opens that URL through the shell opener on presses, keys and the accessibility press
 * action. ShellRecorder swaps the global opener for one that records each URL and can throw on
 * request, and restores the previous opener when it is destroyed. Before each test, the mouse
 * fixture loads the link cursor, gives the label a caption and a different URL, calls Loaded and
 * shows the label.
 */
#include "ui/auto_url_label.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QImage>
#include <QMouseEvent>
#include <QStringList>
#include <QTest>
#include <QUrl>
#include <stdexcept>

#include "ui/window_services.h"

namespace zorvelt {
namespace {

// Records what the label hands to the shell instead of opening it.
class ShellRecorder {
 public:
  ShellRecorder() {
    // The opener captures this, so the recorder must outlive every open it may receive.
    previous_ = SetShellOpener([this](const QUrl& url) {
      opened.append(url.toString());
      // The URL is appended before the throw, so a failed open still counts.
      if (fail) throw std::runtime_error("no program for this URL");
    });
  }
  // Restores whatever opener was installed when this recorder was created.
  ~ShellRecorder() { SetShellOpener(previous_); }

  QStringList opened;
  bool fail = false;

 private:
  ShellOpener previous_;
};

struct FollowCase {
  const char* name;
  QString url;  // set between the two captions; empty: never set
  QString expected;
};

class AutoURLLabelFollowing : public ::testing::TestWithParam<FollowCase> {};

TEST_P(AutoURLLabelFollowing, URLFollowsTheCaptionUntilGivenItsOwn) {
  const FollowCase c = GetParam();
  TAutoURLLabel label;
  label.SetCaption(QStringLiteral("first"));
  EXPECT_EQ(label.URL(), QStringLiteral("first"));
  // An empty url skips SetURL, so NeverSet tests pure following of the caption.
  if (!c.url.isEmpty()) label.SetURL(c.url);
  label.SetCaption(QStringLiteral("second"));
  EXPECT_EQ(label.URL(), c.expected);
}

// SetToTheCaption shows that setting the URL equal to the current caption does not detach it: the
// URL still follows the caption to "second".
INSTANTIATE_TEST_SUITE_P(
    Cases, AutoURLLabelFollowing,
    ::testing::Values(FollowCase{"NeverSet", QString(), QStringLiteral("second")},
                      FollowCase{"SetToItsOwn", QStringLiteral("mailto:a@example.org"),
                                 QStringLiteral("mailto:a@example.org")},
                      FollowCase{"SetToTheCaption", QStringLiteral("first"),
                                 QStringLiteral("second")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AutoURLLabel, LoadingSetsTheCaptionFirstThenTheURLWhichStays) {
  TAutoURLLabel label;
  // Loading sets Caption first and then a URL that differs from it, so the URL is detached and
  // survives the later caption change.
  EXPECT_TRUE(label.setProperty("Caption", QStringLiteral("e-mail: x@example.org")));
  EXPECT_TRUE(label.setProperty("URL", QStringLiteral("mailto:x@example.org")));
  label.SetCaption(QStringLiteral("write to us"));
  EXPECT_EQ(label.URL(), QStringLiteral("mailto:x@example.org"));
}

TEST(AutoURLLabel, StartsBlueUnderlinedAndHundredWide) {
  TAutoURLLabel label;
  EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(0, 0, 0xFF));
  EXPECT_TRUE(label.font().underline());
  // 100 px is the default width, and it holds until Loaded.
  EXPECT_EQ(label.width(), 100);
  EXPECT_TRUE(label.URL().isEmpty());
  // A caption change repaints but keeps the size; loading sizes it to the caption once.
  label.SetCaption(QStringLiteral("a rather long caption for a label"));
  EXPECT_EQ(label.width(), 100);
  // Loaded sizes the label once to the caption's bounding width inside a 1000x100 box with
  // top-left alignment; the expected value repeats that measurement.
  label.Loaded();
  EXPECT_EQ(label.width(),
            label.fontMetrics()
                .boundingRect(QRect(0, 0, 1000, 100), Qt::AlignLeft | Qt::AlignTop, label.Caption())
                .width());
}

class AutoURLLabelMouse : public ::testing::Test {
 protected:
  void SetUp() override {
    // The cursor must be loaded for the mouse-move test to compare against.
    LoadLinkCursor();
    label_.SetCaption(QStringLiteral("e-mail: x@example.org"));
    label_.SetURL(QStringLiteral("mailto:x@example.org"));
    // Loaded runs before show, so the label is sized to its caption and clicks at (5, 5) land
    // inside it.
    label_.Loaded();
    label_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&label_));
  }

  // A real double click: press, release, double-click press, release.
  void DoubleClick() {
    const QPointF at(5, 5);
    const QPointF global = label_.mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
      // After a release no button is held, so release events carry NoButton while their button
      // stays LeftButton.
      const Qt::MouseButtons buttons =
          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
      QMouseEvent event(type, at, global, Qt::LeftButton, buttons, Qt::NoModifier);
      // Sent directly, so the four events reach the label in exactly this order.
      QApplication::sendEvent(&label_, &event);
    }
  }

  ShellRecorder shell_;
  TAutoURLLabel label_;
};

TEST_F(AutoURLLabelMouse, EveryPressOpensTheURLOnce) {
  int clicks = 0;
  QObject::connect(&label_, &TAutoURLLabel::OnClick, [&clicks] { ++clicks; });
  QTest::mouseClick(&label_, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(shell_.opened, QStringList{QStringLiteral("mailto:x@example.org")});
  EXPECT_EQ(clicks, 1);
  QTest::mouseClick(&label_, Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_EQ(shell_.opened.size(), 2);
  DoubleClick();
  // DoubleClick holds two presses, the press and the double-click press, so the count goes from 2
  // to 4.
  EXPECT_EQ(shell_.opened.size(), 4) << "a double click opens once per press";
}

// The keyboard's road to the link: Tab focuses it, a click does not, and Enter, the keypad's
// Enter and Space open it; other keys and modified ones do not.
TEST_F(AutoURLLabelMouse, EnterOrSpaceOpensItWhileFocusedByTab) {
  // TabFocus alone means a mouse click does not focus the label.
  EXPECT_EQ(label_.focusPolicy(), Qt::TabFocus);
  struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool opens;
  };
  const Key keys[] = {
      {Qt::Key_Return, Qt::NoModifier, true},   {Qt::Key_Enter, Qt::KeypadModifier, true},
      {Qt::Key_Space, Qt::NoModifier, true},    {Qt::Key_A, Qt::NoModifier, false},
      {Qt::Key_Return, Qt::AltModifier, false}, {Qt::Key_Space, Qt::ControlModifier, false},
  };
  for (const Key& key : keys) {
    shell_.opened.clear();
    // Sent straight to the label, so each key is tried without moving focus first.
    QTest::keyClick(&label_, key.key, key.modifiers);
    EXPECT_EQ(shell_.opened.size(), key.opens ? 1 : 0) << key.key << " " << key.modifiers;
  }
}

// What a screen reader reads: a link named by its caption, described by its URL, whose press
// action opens it once the reader's call has returned.
TEST_F(AutoURLLabelMouse, AScreenReaderMeetsALinkWhosePressOpensIt) {
  QAccessibleInterface* link = QAccessible::queryAccessibleInterface(&label_);
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->role(), QAccessible::Link);
  EXPECT_EQ(link->text(QAccessible::Name), QStringLiteral("e-mail: x@example.org"));
  EXPECT_EQ(link->text(QAccessible::Description), QStringLiteral("mailto:x@example.org"));
  EXPECT_TRUE(link->state().focusable);
  ASSERT_NE(link->actionInterface(), nullptr);
  ASSERT_FALSE(link->actionInterface()->actionNames().isEmpty());
  EXPECT_EQ(link->actionInterface()->actionNames().first(),
            QAccessibleActionInterface::pressAction());
  link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // The press action defers the open, so nothing is recorded when doAction returns. qWaitFor then
  // spins the event loop until the open arrives.
  EXPECT_TRUE(shell_.opened.isEmpty()) << "opened inside the reader's call";
  EXPECT_TRUE(QTest::qWaitFor([this] { return !shell_.opened.isEmpty(); }));
  EXPECT_EQ(shell_.opened, QStringList{QStringLiteral("mailto:x@example.org")});

  // An empty caption opens nothing, so there is nothing to press.
  label_.SetCaption(QString());
  EXPECT_FALSE(
      link->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

TEST_F(AutoURLLabelMouse, AShellFailureIsSwallowed) {
  shell_.fail = true;
  int downs = 0;
  // OnMouseDown fires once even though the opener threw.
  QObject::connect(&label_, &TAutoURLLabel::OnMouseDown, [&downs] { ++downs; });
  QTest::mouseClick(&label_, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(shell_.opened.size(), 1);
  EXPECT_EQ(downs, 1);
  EXPECT_TRUE(label_.isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no message box";
}

TEST_F(AutoURLLabelMouse, MovingOverItShowsTheLinkCursor) {
  // WA_SetCursor stays false until the mouse moves over the label, and is set once it has.
  EXPECT_FALSE(label_.testAttribute(Qt::WA_SetCursor));
  QTest::mouseMove(&label_, QPoint(6, 6));
  ASSERT_TRUE(label_.testAttribute(Qt::WA_SetCursor));
  EXPECT_EQ(label_.cursor().hotSpot(), QPoint(0, 0));
  EXPECT_EQ(label_.cursor().pixmap().toImage(), CursorAt(LinkCursor).pixmap().toImage());
}

TEST_F(AutoURLLabelMouse, AnEmptyCaptionNeitherPointsNorOpens) {
  label_.SetCaption(QString());
  QTest::mouseMove(&label_, QPoint(6, 6));
  QTest::mouseClick(&label_, Qt::LeftButton, {}, QPoint(5, 5));
  // The mouse move, single click and double click are all tried, so every path to the cursor and
  // to the opener is covered.
  DoubleClick();
  EXPECT_FALSE(label_.testAttribute(Qt::WA_SetCursor));
  EXPECT_TRUE(shell_.opened.isEmpty());
}

TEST(LinkCursor, IsTheMonochromeHandWithItsHotSpotTopLeft) {
  LoadLinkCursor();
  const QCursor cursor = CursorAt(LinkCursor);
  EXPECT_EQ(cursor.hotSpot(), QPoint(0, 0));
  // Fully transparent pixels are skipped. Every other pixel must be opaque and either pure black
  // or pure white.
  const QImage image = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(image.size(), QSize(32, 32));
  int black = 0, white = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (qAlpha(pixel) == 0) continue;
      ASSERT_EQ(qAlpha(pixel), 255);
      ASSERT_TRUE(pixel == 0xFF000000 || pixel == 0xFFFFFFFF) << x << "," << y;
      (pixel == 0xFF000000 ? black : white)++;
    }
  }
  // These lower bounds make sure a real drawing is there, not a near-empty mask.
  EXPECT_GT(black, 50);
  EXPECT_GT(white, 150);
  // The fingertip is at the hot spot's corner.
  EXPECT_NE(qAlpha(image.pixel(1, 0)), 0);
}

}  // namespace
}  // namespace zorvelt
