/*
 * Tests the About dialog TAbout: its layout, texts and picture, where it appears, every way it
 * closes, and the link that hands a mailto URL to the shell opener. The fixture creates a fresh
 * dialog for each test and drives it through Run. Run enters RunModal and performs the test's
 * action from a zero-delay timer, so the action executes inside the modal loop once the dialog is
 * active. A watchdog aborts a run that the action did not end. The last test instead builds all
 * the application's forms and reaches the dialog through the main form's menu handler.
 */
#include "ui/about_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>
#include <stdexcept>

#include "ui/application.h"
#include "ui/auto_url_label.h"
#include "ui/main_form.h"
#include "ui/shadow_label.h"
#include "ui/window_services.h"

namespace zorvelt {
namespace {

// Collects every block of the document, empty ones included, so that tests can count lines and
// index them exactly.
QStringList Lines(const QTextDocument* document) {
  QStringList lines;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
    lines.append(block.text());
  return lines;
}

class AboutDialog : public ::testing::Test {
 protected:
  // Creates a fresh dialog for each test. The first test shows that the global About then points
  // at it.
  void SetUp() override { about_ = std::make_unique<TAbout>(); }

  // Runs the dialog as the About command does and acts on it once it is up. A watchdog ends a
  // run that the act failed to end, so a broken key fails the test instead of hanging it.
  int Run(const std::function<void(TAbout&)>& act) {
    // Set only once the action has started, so a modal run that ended before the timer fired fails
    // the check after RunModal.
    bool acted = false;
    QTimer::singleShot(0, [&] {
      // A failing ASSERT here returns only from the lambda. The action is then skipped, acted
      // stays false, and the watchdog ends the run.
      ASSERT_EQ(QApplication::activeModalWidget(), about_.get());
      ASSERT_TRUE(QTest::qWaitForWindowActive(about_.get()));
      acted = true;
      act(*about_);
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [this] {
      ADD_FAILURE() << "the dialog did not close";
      // mrAbort differs from the mrCancel that every normal close yields, so a run ended by the
      // watchdog also shows in the result.
      SetModalResult(about_.get(), mrAbort);
    });
    watchdog.start(3000);
    // Both timer callbacks fire from inside this call, which is why they may capture locals by
    // reference.
    const int result = RunModal(about_.get());
    EXPECT_TRUE(acted);
    EXPECT_FALSE(about_->isVisible());
    return result;
  }

  std::unique_ptr<TAbout> about_;
};

TEST_F(AboutDialog, LayoutHoldsTheControlsAndTexts) {
  EXPECT_EQ(About, about_.get());
  EXPECT_EQ(about_->windowTitle(), QStringLiteral("О программе"));
  EXPECT_EQ(about_->size(), QSize(347, 293));
  // Only the close box may appear in the title bar; minimize, maximize and context help are all
  // checked absent.
  const Qt::WindowFlags flags = about_->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));

  const struct {
    QWidget* control;
    QRect bounds;
  } placed[] = {{about_->Image1, {20, 1, 64, 64}},
                {about_->Memo2, {92, 7, 239, 43}},
                {about_->Memo1, {19, 64, 309, 176}},
                {about_->Button1, {136, 247, 76, 22}}};
  // The control's object name goes into the failure message, so a misplaced control is named.
  for (const auto& p : placed)
    EXPECT_EQ(p.control->geometry(), p.bounds) << p.control->objectName().toStdString();
  EXPECT_EQ(about_->MyMail->pos(), QPoint(147, 48));
  EXPECT_EQ(about_->ShadowLabel1->pos(), QPoint(87, 275));

  const QStringList memo2 = Lines(about_->Memo2->document());
  ASSERT_EQ(memo2.size(), 3);
  EXPECT_EQ(memo2[0], QStringLiteral("Зорвелт  для Windows 95"));
  EXPECT_EQ(memo2[1], QStringLiteral("Версия 1.01"));
  // The author's name follows an 8-character prefix, hence mid(8). The split requires at least two
  // words.
  ASSERT_TRUE(memo2[2].startsWith(QStringLiteral("Автор : ")));
  const QString author = memo2[2].mid(8);
  EXPECT_GE(author.split(u' ').size(), 2) << "a full name";
  EXPECT_FALSE(about_->Memo2->isReadOnly());

  // The notice names the year and the same author; the link's caption and URL one address.
  EXPECT_TRUE(about_->ShadowLabel1->Caption().contains(QStringLiteral("1997")));
  EXPECT_TRUE(about_->ShadowLabel1->Caption().contains(author));
  ASSERT_TRUE(about_->MyMail->Caption().startsWith(QStringLiteral("e-mail: ")));
  // "e-mail: " is 8 characters long, so the address starts at index 8. The URL must be exactly
  // mailto: followed by that address.
  const QString address = about_->MyMail->Caption().mid(8);
  EXPECT_TRUE(address.endsWith(QStringLiteral("@example.org")));
  EXPECT_EQ(about_->MyMail->URL(), QStringLiteral("mailto:") + address);
  EXPECT_EQ(about_->MyMail->Alignment(), taCenter);

  const QStringList memo1 = Lines(about_->Memo1->document());
  // The 38 blocks are 32 text lines, then one empty line, three tab-indented lines, a line of only
  // three tabs, and a final empty block.
  ASSERT_EQ(memo1.size(), 38);
  EXPECT_TRUE(about_->Memo1->isReadOnly());
  int paragraphs = 0;
  for (int i = 0; i < 32; ++i) {
    EXPECT_LE(memo1[i].size(), 50) << "line " << i;
    EXPECT_FALSE(memo1[i].isEmpty()) << "line " << i;
    // A paragraph start is counted by its five-space indent, and at least four are required among
    // the 32 lines.
    paragraphs += memo1[i].startsWith(QStringLiteral("     ")) ? 1 : 0;
  }
  EXPECT_TRUE(memo1[0].startsWith(QStringLiteral("     ")));
  EXPECT_GE(paragraphs, 4);
  EXPECT_EQ(memo1[32], QString());
  const QString tabs = QStringLiteral("\t\t\t");
  for (int i = 33; i < 36; ++i) {
    // Each of these lines has exactly three leading tabs: the fourth character must not be a tab.
    EXPECT_TRUE(memo1[i].startsWith(tabs) && memo1[i][3] != u'\t') << "line " << i;
  }
  EXPECT_TRUE(memo1[34].contains(address));
  EXPECT_EQ(memo1[36], tabs);
  EXPECT_EQ(memo1[37], QString());
}

TEST_F(AboutDialog, PictureIsSixtyFourSquareInSixteenColours) {
  // Converted to RGB32 so that pixel() returns plain RGB values whatever format the pixmap stores.
  const QImage picture = about_->Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(picture.size(), QSize(64, 64));
  QSet<QRgb> colours;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) colours.insert(picture.pixel(x, y));
  // At most 16 distinct colours over all 4096 pixels.
  EXPECT_LE(colours.size(), 16);
  EXPECT_EQ(picture.pixel(2, 2), qRgb(0, 0, 0)) << "black sky";
  EXPECT_EQ(picture.pixel(31, 24), qRgb(0xFF, 0xFF, 0xFF)) << "white star";
  EXPECT_EQ(qBlue(picture.pixel(2, 60)), 0xFF) << "blue strip";
}

TEST_F(AboutDialog, ComesUpCentredWithOkFocusedThenWhereItWasLeft) {
  QPoint first;
  // The first run records the centred position, then moves the dialog 30 px left and 25 px down
  // before Escape closes it.
  Run([&first](TAbout& about) {
    EXPECT_EQ(QApplication::focusWidget(), about.Button1);
    first = about.pos();
    about.move(about.pos() + QPoint(-30, 25));
    QTest::keyClick(about.Button1, Qt::Key_Escape);
  });
  const QRect screen = about_->screen()->geometry();
  const QSize outer = about_->frameGeometry().size();
  // Centring uses the frame size and is clamped at 0. For example, a 1024x768 screen and a 355x320
  // frame give (334, 224).
  EXPECT_EQ(first, QPoint(std::max(0, (screen.width() - outer.width()) / 2),
                          std::max(0, (screen.height() - outer.height()) / 2)));

  QPoint second;
  Run([&second](TAbout& about) {
    second = about.pos();
    QTest::keyClick(about.Button1, Qt::Key_Escape);
  });
  // The second showing keeps the moved place instead of centring again.
  EXPECT_EQ(second, first + QPoint(-30, 25));
}

struct CloseCase {
  const char* name;
  std::function<void(TAbout&)> act;
  int ok_clicks;  // how often OK's handler ran
};

// Combines the Run fixture with one CloseCase per instantiation.
class AboutDialogCloses : public AboutDialog, public ::testing::WithParamInterface<CloseCase> {};

// Each way out ends the run and hides the dialog; OK's close replaces its mrOk by mrCancel.
TEST_P(AboutDialogCloses, EndsTheRunAndHides) {
  int clicks = 0;
  // Connected before Run, so clicks made inside the modal loop are counted.
  QObject::connect(about_->Button1, &QPushButton::clicked, [&clicks] { ++clicks; });
  EXPECT_EQ(Run(GetParam().act), mrCancel);
  EXPECT_EQ(clicks, GetParam().ok_clicks);
  // It survives for the next showing.
  EXPECT_EQ(Run([](TAbout& about) { about.Button1->click(); }), mrCancel);
}

// The case name becomes the test's name suffix, so it must be a valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Ways, AboutDialogCloses,
    ::testing::Values(
        CloseCase{"Escape", [](TAbout& a) { QTest::keyClick(a.Button1, Qt::Key_Escape); }, 1},
        CloseCase{"EnterOnOk", [](TAbout& a) { QTest::keyClick(a.Button1, Qt::Key_Return); }, 1},
        CloseCase{"ClickOnOk", [](TAbout& a) { QTest::mouseClick(a.Button1, Qt::LeftButton); }, 1},
        CloseCase{"CloseBox", [](TAbout& a) { a.close(); }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Enter closes the dialog only from the OK button: the layout names no default button, so in
// the read-only Memo1 it changes nothing.
TEST_F(AboutDialog, EnterElsewhereThanOnOkLeavesItOpen) {
  bool open = false;
  Run([&open](TAbout& about) {
    about.Memo1->setFocus();
    QTest::keyClick(about.Memo1, Qt::Key_Return);
    QTest::keyClick(about.Memo1, Qt::Key_Enter, Qt::KeypadModifier);
    // The dialog counts as open only if it is still running modally with no result. Only then is
    // it closed through OK, so the test does not depend on the watchdog.
    open = IsRunningModal(&about) && ModalResult(&about) == mrNone;
    if (open) QTest::keyClick(about.Button1, Qt::Key_Return);
  });
  EXPECT_TRUE(open);
}

TEST_F(AboutDialog, LinkHandsTheMailtoToTheShellAndAFailureChangesNothing) {
  QStringList opened;
  bool fail = false;
  // Replaces the global opener and keeps the old one. The new lambda captures locals by reference,
  // so the old opener must be restored before they go out of scope.
  const ShellOpener previous = SetShellOpener([&](const QUrl& url) {
    opened.append(url.toString());
    // From the second click on, the opener throws. The dialog must swallow the failure: it stays
    // visible and no message box takes the modal place.
    if (fail) throw std::runtime_error("no mail program");
  });
  Run([&](TAbout& about) {
    QTest::mouseClick(about.MyMail, Qt::LeftButton, {}, QPoint(4, 4));
    fail = true;
    QTest::mouseClick(about.MyMail, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_TRUE(about.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), &about) << "no message box";
    QTest::keyClick(about.Button1, Qt::Key_Escape);
  });
  SetShellOpener(previous);
  // Both clicks are recorded, because the opener appends before it throws.
  ASSERT_EQ(opened.size(), 2);
  EXPECT_EQ(opened[0], about_->MyMail->URL());
  EXPECT_TRUE(opened[0].startsWith(QStringLiteral("mailto:")));
}

// Start-up loads the link cursor and creates the dialog hidden; About on the menu runs it.
TEST(AboutAtStartUp, CreatedHiddenAndRunByTheAboutCommand) {
  // Empties the link cursor slot first, so the 32x32 check below proves that start-up loaded the
  // cursor.
  SetCursorSlot(LinkCursor, QCursor());
  std::unique_ptr<ApplicationForms> forms = CreateApplicationForms();
  ASSERT_NE(About, nullptr);
  EXPECT_TRUE(forms->Forms().contains(About));
  EXPECT_FALSE(About->isVisible());
  EXPECT_EQ(CursorAt(LinkCursor).pixmap().size(), QSize(32, 32));

  bool shown = false;
  // Runs inside the modal run that N13Click starts, and sends Escape only if the dialog is up, so
  // a failed show does not send the key elsewhere.
  QTimer::singleShot(0, [&shown] {
    shown = QApplication::activeModalWidget() == About;
    if (About->isVisible()) QTest::keyClick(About->Button1, Qt::Key_Escape);
  });
  MainForm->N13Click();
  EXPECT_TRUE(shown);
  EXPECT_FALSE(About->isVisible());
  // Destroying the forms object clears the global About pointer.
  forms.reset();
  EXPECT_EQ(About, nullptr);
}

}  // namespace
}  // namespace zorvelt
