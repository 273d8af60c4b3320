/*
 * Checks the horoscope window in two ways. First it builds a standalone form and checks its
 * caption and its read-only, wrapping text box. Then it creates windows through
 * CreateHoroscopeWindow inside the application's main form and checks the title, the text, the
 * window's place in the document area, the close menu item, key input, closing, owner destruction
 * and being brought back. The fixture builds the application forms before each test. After
 * dropping them, it flushes deferred deletions so that windows closed with deleteLater are gone
 * before the next test starts. Every document check goes through the window services, so each
 * assertion follows what those services report.
 */
#include "ui/vuzo_zad_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "ui/application.h"
#include "ui/main_form.h"
#include "ui/window_services.h"

namespace zorvelt {
namespace {

class HoroscopeWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    forms_ = CreateApplicationForms();
    // Asserting here stops the test before any use of MainForm if creating the forms did not set
    // it.
    ASSERT_NE(MainForm, nullptr);
  }
  void TearDown() override {
    forms_.reset();
    // This runs after forms_ is reset, so windows scheduled for deletion during the test or during
    // the reset are destroyed here rather than in the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  std::unique_ptr<ApplicationForms> forms_;
};

// This is a plain TEST without the fixture: the form stands alone, outside any document area, so
// only its defaults are checked.
TEST(HoroscopeWindowLayout, DefaultCaptionAndReadOnlyWrappedComment) {
  TVuzoZadForm form;
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Здесь гороскоп"));
  QPlainTextEdit* comment = form.Comment();
  EXPECT_EQ(comment->objectName(), QStringLiteral("Comment"));
  EXPECT_TRUE(comment->isReadOnly());
  EXPECT_TRUE(comment->toPlainText().isEmpty());
  EXPECT_EQ(comment->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  EXPECT_EQ(comment->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(comment->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_TRUE(comment->textInteractionFlags() & Qt::TextSelectableByKeyboard);
  form.resize(300, 200);
  form.show();
  // After show at 300x200, the text box's geometry equals the whole rect of the form, so it fills
  // the form with no margin.
  EXPECT_EQ(comment->geometry(), form.rect());
}

TEST_F(HoroscopeWindowTest, CreationFillsTheWindowAndEnablesTheDocumentCommands) {
  // Two hundred copies of one sentence with no line break, which is long enough to need vertical
  // scrolling at the default window size.
  const QString body = QStringLiteral("Длинное описание пары. ").repeated(200);
  TVuzoZadForm* form = CreateHoroscopeWindow(MainForm, QStringLiteral("Овен - Рыбы"), body);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Овен - Рыбы"));
  EXPECT_EQ(form->Comment()->toPlainText(), body);
  // A single block shows the text went in as one paragraph; position 0 with no selection shows the
  // caret is left at the start.
  EXPECT_EQ(form->Comment()->document()->blockCount(), 1);
  EXPECT_EQ(form->Comment()->textCursor().position(), 0);
  EXPECT_FALSE(form->Comment()->textCursor().hasSelection());
  EXPECT_EQ(ActiveDocument(), form);
  EXPECT_EQ(DocumentAt(0), form);
  // N4 is the item that the closing test later expects to be disabled once no window is left.
  EXPECT_TRUE(ActionEnabled(MainForm->MenuItem(QStringLiteral("N4"))));
  // The window system's default place: three quarters of the area, inside it.
  const QRect area = MainForm->ClientArea()->viewport()->rect();
  EXPECT_TRUE(area.contains(form->parentWidget()->geometry()));
  // Integer division: an area 800 wide gives a frame 600 wide.
  EXPECT_EQ(form->parentWidget()->width(), area.width() * 3 / 4);
  // A long text wraps and scrolls vertically only.
  QApplication::processEvents();
  // processEvents lets the layout run first, so the scroll bar ranges are set by the time they are
  // read.
  EXPECT_GT(form->Comment()->verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(form->Comment()->horizontalScrollBar()->maximum(), 0);
}

// A description with control characters stays one paragraph with all its text: a carriage
// return would break it and a NUL could cut it; they show as U+FFFD, TAB stays.
TEST_F(HoroscopeWindowTest, ControlCharactersNeitherBreakNorCutTheDescription) {
  const QString body = QStringLiteral("Начало.\rПосле возврата.") + QChar(0) +
                       QStringLiteral("После нуля.\tКонец.\x1B");
  TVuzoZadForm* form = CreateHoroscopeWindow(MainForm, QStringLiteral("Овен - Рыбы"), body);
  QString expected = body;
  // Index 7 is the carriage return after the seven characters of the first sentence, and index 23
  // is the NUL after the fifteen characters of the second; the last character is the escape.
  expected[7] = QChar::ReplacementCharacter;
  expected[23] = QChar::ReplacementCharacter;
  expected[expected.size() - 1] = QChar::ReplacementCharacter;
  EXPECT_EQ(form->Comment()->toPlainText(), expected);
  EXPECT_EQ(form->Comment()->document()->blockCount(), 1);
}

TEST_F(HoroscopeWindowTest, TypingChangesNothingButTextCanBeCopied) {
  TVuzoZadForm* form =
      CreateHoroscopeWindow(MainForm, QStringLiteral("Рак - Рак"), QStringLiteral("Текст"));
  form->Comment()->setFocus();
  // The event carries a Cyrillic letter as its text, so an editor that accepted typing would
  // insert it; Delete and Backspace then try to remove text.
  QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("ж"));
  QApplication::sendEvent(form->Comment(), &letter);
  QTest::keyClick(form->Comment(), Qt::Key_Delete);
  QTest::keyClick(form->Comment(), Qt::Key_Backspace);
  EXPECT_EQ(form->Comment()->toPlainText(), QStringLiteral("Текст"));
  form->Comment()->selectAll();
  form->Comment()->copy();
  // Although the box is read-only, selectAll and copy still put its text on the clipboard.
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Текст"));
}

TEST_F(HoroscopeWindowTest, ClosingDestroysItAndUpdatesTheMenuOnceItIsGone) {
  TVuzoZadForm* first = CreateHoroscopeWindow(MainForm, QStringLiteral("A"), QStringLiteral("a"));
  TVuzoZadForm* second = CreateHoroscopeWindow(MainForm, QStringLiteral("B"), QStringLiteral("b"));
  QAction* close_item = MainForm->MenuItem(QStringLiteral("N4"));
  QPointer<TVuzoZadForm> guard = second;
  // After CloseWindow the form still exists until deferred deletions run, which is why guard is
  // checked only after the flush.
  CloseWindow(second);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(guard.isNull());
  EXPECT_TRUE(ActionEnabled(close_item));
  EXPECT_EQ(ActiveDocument(), first);
  // The close box of the last one.
  first->parentWidget()->close();
  // The count drops as soon as the frame closes, but the menu item is checked only after the
  // flush: it changes once the window is actually destroyed.
  EXPECT_EQ(DocumentCount(), 0);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(ActionEnabled(close_item));
}

TEST_F(HoroscopeWindowTest, OwnerDestroysItsWindows) {
  // A plain QObject is the owner instead of the main form, so the window's lifetime follows
  // whatever object is passed.
  auto owner = std::make_unique<QObject>();
  QPointer<TVuzoZadForm> form =
      CreateHoroscopeWindow(owner.get(), QStringLiteral("A"), QStringLiteral("a"));
  owner.reset();
  // Resetting the owner deletes the window at once, without any deferred-deletion flush, and the
  // services stop counting it.
  EXPECT_TRUE(form.isNull());
  EXPECT_EQ(DocumentCount(), 0);
}

TEST_F(HoroscopeWindowTest, BroughtBackWindowIsRestoredAndActive) {
  TVuzoZadForm* first = CreateHoroscopeWindow(MainForm, QStringLiteral("A"), QStringLiteral("a"));
  CreateHoroscopeWindow(MainForm, QStringLiteral("B"), QStringLiteral("b"));
  // Minimizing and then restoring before ShowInFront covers a window that lost activation and then
  // came back.
  SetWindowState(first, wsMinimized);
  SetWindowState(first, wsNormal);
  ShowInFront(first);
  EXPECT_EQ(ActiveDocument(), first);
  EXPECT_EQ(WindowState(first), wsNormal);
  // Bringing the window back neither adds a document nor drops one.
  EXPECT_EQ(DocumentCount(), 2);
}

}  // namespace
}  // namespace zorvelt
