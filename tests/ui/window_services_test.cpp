/*
 * Tests the window services as one program: shortcut numbers, hint text and tooltips, the error
 * box, cursor slots, the shell opener, modal runs, and the documents of a registered main window.
 * Most tests call free service functions that work on shared global state. The Modal tests act on
 * the form from a zero-delay timer, which fires inside RunModal's loop. DocumentsTest registers
 * its own main window and area for each test and unregisters them afterwards. The shell test puts
 * the previous opener back, while the cursor test leaves slot 14999 holding its last cursor.
 */
#include "ui/window_services.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QHelpEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <memory>
#include <stdexcept>

#include "tests/common/pinned_palette.h"

namespace zorvelt {
namespace {

// One row holds the encoded number, the expected menu text and the expected key sequence.
struct ShortCutCase {
  int number;
  const char* text;
  QKeySequence keys;
};

TEST(ShortCut, NumbersDecodeToKeysAndMenuTexts) {
  const ShortCutCase cases[] = {
      {113, "F2", QKeySequence(Qt::Key_F2)},
      {115, "F4", QKeySequence(Qt::Key_F4)},
      {117, "F6", QKeySequence(Qt::Key_F6)},
      {32856, "Alt+X", QKeySequence(Qt::ALT | Qt::Key_X)},
      {16501, "Ctrl+F6", QKeySequence(Qt::CTRL | Qt::Key_F6)},
      {0x2000 + 0x4000 + 0x8000 + 'A', "Shift+Ctrl+Alt+A",
       QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::ALT | Qt::Key_A)},
      {0x2000 + 0x2E, "Shift+Del", QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
      {0, "", QKeySequence()},
  };
  for (const ShortCutCase& c : cases) {
    EXPECT_EQ(ShortCutText(c.number), QString::fromLatin1(c.text)) << c.number;
    EXPECT_EQ(ShortCutToKeySequence(c.number), c.keys) << c.number;
    // Zero has nothing to round-trip: its sequence is empty, so keys[0] is never read for it.
    if (c.number == 0) continue;
    const QKeyCombination combination = c.keys[0];
    // For the round trip, splitting the first combination back into key and modifiers must give
    // the row's number again.
    EXPECT_EQ(ShortCutFromKey(combination.key(), combination.keyboardModifiers()), c.number);
  }
  // Pressing only the Control key yields 0, not a shortcut.
  EXPECT_EQ(ShortCutFromKey(Qt::Key_Control, Qt::ControlModifier), 0);
}

TEST(Hint, ShortPartIsTheTextBeforeTheFirstBar) {
  const std::pair<const char*, const char*> cases[] = {
      {"Новый гороскоп|", "Новый гороскоп"},
      {"short|long|more", "short"},
      {"no bar", "no bar"},
      {"|long only", ""},
      {"", ""},
  };
  for (const auto& [hint, shown] : cases)
    EXPECT_EQ(ShortHint(QString::fromUtf8(hint)), QString::fromUtf8(shown)) << hint;
}

TEST(Hint, TooltipShowsTheShortPartAfterTheHintPause) {
  QWidget widget;
  widget.resize(40, 40);
  widget.show();
  // The hint carries a bar, and the tooltip takes only the part before it.
  SetHint(&widget, QStringLiteral("Выход из программы|Long"));
  EXPECT_EQ(Hint(&widget), QStringLiteral("Выход из программы|Long"));
  EXPECT_EQ(widget.toolTip(), QStringLiteral("Выход из программы"));
  // The wake-up delay is read from the application style and must be 500 ms.
  EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
  // Changing the application style keeps the palette the tests pinned.
  EXPECT_EQ(QApplication::palette().color(QPalette::Button), QColor(0xC0, 0xC0, 0xC0));

  // A ToolTip help event at (5, 5) is sent straight to the widget, so the check needs no wait for
  // the delay.
  QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), widget.mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(&widget, &event);
  EXPECT_EQ(QToolTip::text(), QStringLiteral("Выход из программы"));
  // hideText closes the tooltip so it does not stay up into later tests.
  QToolTip::hideText();
}

// '.' is 0x2E; '!' is 0x21 and '-' is 0x2D, both sorting before it, so "Stop!" and "a-" keep their
// endings, while '?' at 0x3F, '7' at 0x37 and letters sort after it and get a period.
TEST(ErrorHandler, BoxTextAppendsAPeriodAfterCharactersSortingAfterIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"Close failed", "Close failed."},
      {"'x' is not a valid integer value", "'x' is not a valid integer value."},
      {"Ошибка", "Ошибка."},
      {"Value 7", "Value 7."},
      {"Why?", "Why?."},
      {"Done.", "Done."},
      {"Stop!", "Stop!"},
      {"a-", "a-"},
      {"", ""},
  };
  for (const auto& [message, text] : cases)
    EXPECT_EQ(ErrorBoxText(QString::fromUtf8(message)), QString::fromUtf8(text)) << message;
}

TEST(ErrorHandler, TitleIsTheProgramNameWithOneCapital) {
  // The test program is zorvelt_ui_tests.
  EXPECT_EQ(ApplicationTitle(), QStringLiteral("Zorvelt_ui_tests"));
}

TEST(ErrorHandler, GuardShowsTheErrorBoxAndTheProgramGoesOn) {
  QString caption, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // The zero-delay timer runs inside the message box's loop; if no QMessageBox is the active modal
  // widget, the captured values stay empty and the later checks fail.
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      caption = box->windowTitle();
      text = box->text();
      icon = box->icon();
      box->accept();
    }
  });
  int steps = 0;
  // The lambda throws after counting its step; RunGuarded catches the exception, shows the box and
  // returns normally.
  RunGuarded([&] {
    ++steps;
    throw std::runtime_error("Cannot set this property value while Position is bpAuto");
  });
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(caption, ApplicationTitle());
  // The box text is the exception message passed through ErrorBoxText, which appends the period
  // here.
  EXPECT_EQ(text, QStringLiteral("Cannot set this property value while Position is bpAuto."));
  EXPECT_EQ(icon, QMessageBox::Critical);
  // A lambda that does not throw simply runs, with no box, so steps reaches 2.
  RunGuarded([&] { ++steps; });
  EXPECT_EQ(steps, 2);
}

TEST(Cursors, SlotsGiveTheirCursorOrTheDefaultArrow) {
  EXPECT_EQ(CursorAt(crDefault).shape(), Qt::ArrowCursor);
  // An unknown slot number gives the arrow.
  EXPECT_EQ(CursorAt(12345).shape(), Qt::ArrowCursor);
  EXPECT_EQ(CursorAt(crNone).shape(), Qt::BlankCursor);
  EXPECT_EQ(CursorAt(crHandPoint).shape(), Qt::PointingHandCursor);

  QWidget control;
  // The control is bound before slot 14999 has a cursor, so it starts with the arrow.
  SetControlCursor(&control, 14999);
  EXPECT_EQ(control.cursor().shape(), Qt::ArrowCursor);
  SetCursorSlot(14999, QCursor(Qt::CrossCursor));
  EXPECT_EQ(CursorAt(14999).shape(), Qt::CrossCursor);
  // The control follows the slot's new cursor without another SetControlCursor call, and it does
  // so again for the next change.
  EXPECT_EQ(control.cursor().shape(), Qt::CrossCursor);
  SetCursorSlot(14999, QCursor(Qt::SizeAllCursor));
  EXPECT_EQ(control.cursor().shape(), Qt::SizeAllCursor);
}

TEST(Shell, OpenHandsTheUrlToTheOpener) {
  QList<QUrl> opened;
  // SetShellOpener returns the opener it replaces, which the test keeps so it can put it back.
  const ShellOpener previous = SetShellOpener([&](const QUrl& url) { opened.append(url); });
  OpenWithShell(QStringLiteral("mailto:someone@example.org"));
  EXPECT_EQ(opened, QList<QUrl>({QUrl(QStringLiteral("mailto:someone@example.org"))}));
  // Putting the previous opener back returns the test's own, which is non-empty.
  const ShellOpener mine = SetShellOpener(previous);
  EXPECT_TRUE(static_cast<bool>(mine));
}

// A dialog run modally; `act` runs inside the run once the dialog is shown.
int RunWith(QWidget* form, const std::function<void(QWidget*)>& act) {
  // activeModalWidget is read when the timer fires, inside RunModal's loop, so act receives the
  // dialog being run.
  QTimer::singleShot(0, [act] { act(QApplication::activeModalWidget()); });
  return RunModal(form);
}

TEST(Modal, RunEndsWithTheModalResultAndHidesTheForm) {
  QDialog dialog;
  EXPECT_EQ(RunWith(&dialog,
                    [&](QWidget* active) {
                      EXPECT_EQ(active, &dialog);
                      EXPECT_TRUE(IsRunningModal(&dialog));
                      // Setting a modal result ends the run, and RunModal returns that result.
                      SetModalResult(&dialog, mrOk);
                    }),
            mrOk);
  // After the run the dialog is hidden and no longer counts as running modally.
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(IsRunningModal(&dialog));
  // A second run starts from mrNone again: Esc rejects the dialog, which is a cancel.
  EXPECT_EQ(RunWith(&dialog, [](QWidget* active) { QTest::keyClick(active, Qt::Key_Escape); }),
            mrCancel);
}

TEST(Modal, ButtonCopiesItsResultBeforeItsClickHandler) {
  QDialog dialog;
  auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
  // When the button is clicked, its modal result goes to the dialog before the connected click
  // handler runs.
  SetButtonModalResult(ok, mrOk);
  int seen_in_handler = -1;
  QObject::connect(ok, &QPushButton::clicked, [&] { seen_in_handler = ModalResult(&dialog); });
  // The click happens inside the run; the handler sees mrOk and the run returns it.
  EXPECT_EQ(RunWith(&dialog, [&](QWidget*) { QTest::mouseClick(ok, Qt::LeftButton); }), mrOk);
  EXPECT_EQ(seen_in_handler, mrOk);
}

TEST(Modal, ClosingAModalFormOnlyCancelsIt) {
  QDialog dialog;
  bool close_handler_ran = false;
  SetOnClose(&dialog, [&](TCloseAction&) { close_handler_ran = true; });
  // close() inside the run cancels it as mrCancel, and the OnClose handler is not called.
  EXPECT_EQ(RunWith(&dialog, [&](QWidget*) { dialog.close(); }), mrCancel);
  EXPECT_FALSE(close_handler_ran);
  QPointer<QDialog> alive = &dialog;
  EXPECT_FALSE(alive.isNull());
}

TEST(Modal, VisibleOrDisabledFormCannotBeMadeModal) {
  QDialog dialog;
  dialog.show();
  EXPECT_THROW(
      {
        try {
          RunModal(&dialog);
        } catch (const std::runtime_error& error) {
          // The exception carries this exact message for a visible form; the catch checks it and
          // rethrows for EXPECT_THROW.
          EXPECT_STREQ(error.what(), "Cannot make a visible window modal");
          throw;
        }
      },
      std::runtime_error);
  dialog.hide();
  dialog.setEnabled(false);
  // A hidden but disabled dialog throws too.
  EXPECT_THROW(RunModal(&dialog), std::runtime_error);
}

// A main window with a document area of its own, registered with the services.
class DocumentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // setCentralWidget gives main_ ownership of the area, so area_ is not deleted separately.
    main_.setCentralWidget(area_);
    main_.resize(600, 400);
    main_.show();
    // Registration happens after the area is in a shown window.
    RegisterMainForm(&main_, area_);
  }
  void TearDown() override {
    // Unregistering with nulls before the fixture's window is destroyed leaves the services no
    // pointer to it.
    RegisterMainForm(nullptr, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QWidget* Add(const QString& title) {
    // The widget has no parent; AddDocument puts it in a frame of the area, which tests reach
    // later as parentWidget.
    auto* form = new QWidget;
    form->setWindowTitle(title);
    AddDocument(form);
    return form;
  }

  QMainWindow main_;
  QMdiArea* area_ = new QMdiArea;
};

TEST_F(DocumentsTest, DefaultCloseMinimizesADocumentAndHidesAnotherWindow) {
  QWidget* form = Add(QStringLiteral("A"));
  CloseWindow(form);
  // With no handlers set, a document is minimized on close and is still counted.
  EXPECT_EQ(WindowState(form), wsMinimized);
  EXPECT_EQ(DocumentCount(), 1);

  QWidget other;
  other.show();
  CloseWindow(&other);
  // A widget outside the area is hidden instead.
  EXPECT_FALSE(other.isVisible());
}

TEST_F(DocumentsTest, CloseQueryCanRefuseAndCloseHandlerChoosesTheAction) {
  QWidget* form = Add(QStringLiteral("A"));
  SetOnCloseQuery(form, [] { return false; });
  CloseWindow(form);
  // Because the query refused, the close did nothing.
  EXPECT_EQ(WindowState(form), wsNormal);
  // Passing {} removes the query, so the close handler decides from here on.
  SetOnCloseQuery(form, {});
  SetOnClose(form, [](TCloseAction& action) { action = caNone; });
  CloseWindow(form);
  // caNone keeps the window exactly as it was.
  EXPECT_EQ(WindowState(form), wsNormal);
  SetOnClose(form, [](TCloseAction& action) { action = caFree; });
  QPointer<QWidget> guard = form;
  CloseWindow(form);
  // caFree drops the document from the count at once.
  EXPECT_EQ(DocumentCount(), 0);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The widget itself is gone only after deferred deletions run.
  EXPECT_TRUE(guard.isNull());
}

TEST_F(DocumentsTest, MinimizingTheActiveDocumentActivatesAnother) {
  QWidget* a = Add(QStringLiteral("A"));
  QWidget* b = Add(QStringLiteral("B"));
  ASSERT_EQ(ActiveDocument(), b);
  SetWindowState(b, wsMinimized);
  // Minimizing the active document hands activation to the remaining one.
  EXPECT_EQ(ActiveDocument(), a);
  SetWindowState(b, wsNormal);
  EXPECT_EQ(WindowState(b), wsNormal);
  // Restoring is checked for its state only; ShowInFront is what makes b active again.
  ShowInFront(b);
  EXPECT_EQ(ActiveDocument(), b);
}

TEST_F(DocumentsTest, SubWindowAddedBehindTheServicesIsForgottenWhenDeleted) {
  QWidget* a = Add(QStringLiteral("A"));
  QMdiSubWindow* stray = area_->addSubWindow(new QWidget);
  stray->show();
  area_->setActiveSubWindow(stray);
  // The stray frame is active when it is deleted directly, outside the services.
  delete stray;
  // Walking the orders must not touch the deleted sub-window (the sanitizer build sees it).
  ShowInFront(a);
  // Both calls walk the activation and document orders, which must skip the deleted frame.
  NextDocument();
  EXPECT_EQ(DocumentCount(), 1);
  EXPECT_EQ(DocumentAt(0), a);
  // An index past the end gives nullptr.
  EXPECT_EQ(DocumentAt(1), nullptr);
}

TEST_F(DocumentsTest, CountOrderAndTitleLookUpFollowHidingShowingAndRetitling) {
  QWidget* a = Add(QStringLiteral("A"));
  QWidget* b = Add(QStringLiteral("B"));
  QWidget* c = Add(QStringLiteral("C"));
  const auto order = [] {
    QStringList titles;
    for (int i = 0; i < DocumentCount(); ++i) titles.append(DocumentAt(i)->windowTitle());
    return titles.join(QLatin1Char(' '));
  };
  // Each added document goes to the front, so the order runs newest first.
  ASSERT_EQ(order(), QStringLiteral("C B A"));

  SetOnClose(b, [](TCloseAction& action) { action = caHide; });
  CloseWindow(b);
  // caHide takes the window out of the order and out of title lookup while it is hidden.
  EXPECT_EQ(order(), QStringLiteral("C A"));
  EXPECT_EQ(FindDocument(QStringLiteral("B")), nullptr);
  ShowInFront(b);
  // ShowInFront shows the hidden window again, at the front.
  EXPECT_EQ(order(), QStringLiteral("B C A"));
  EXPECT_EQ(FindDocument(QStringLiteral("B")), b);

  // Two windows with one title: the first in the order is found.
  a->setWindowTitle(QStringLiteral("C"));
  EXPECT_EQ(FindDocument(QStringLiteral("A")), nullptr);
  // The order is B C A, so c is the first window titled C.
  EXPECT_EQ(FindDocument(QStringLiteral("C")), c);
  ShowInFront(a);
  // ShowInFront puts a ahead of c, so the lookup for C now finds a.
  EXPECT_EQ(FindDocument(QStringLiteral("C")), a);

  // One shown behind the services counts as well, after the focused ones.
  auto* stray_form = new QWidget;
  stray_form->setWindowTitle(QStringLiteral("S"));
  area_->addSubWindow(stray_form)->show();
  // The stray frame, shown directly on the area, is counted too, and it comes after the documents
  // the services placed.
  EXPECT_EQ(DocumentCount(), 4);
  EXPECT_EQ(FindDocument(QStringLiteral("S")), stray_form);
}

TEST_F(DocumentsTest, DocumentsChangedIsToldAfterAddingAndAfterDestroying) {
  QList<int> counts;
  SetOnDocumentsChanged([&counts] { counts.append(DocumentCount()); });
  QWidget* a = Add(QStringLiteral("A"));
  QWidget* b = Add(QStringLiteral("B"));
  SetOnClose(a, [](TCloseAction& action) { action = caFree; });
  CloseWindow(a);
  // The caFree close has not called back yet, because the window still exists.
  EXPECT_EQ(counts, QList<int>({1, 2}));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  DestroyDocument(b);
  SetOnDocumentsChanged({});
  // The deferred deletion brings the count to 1, and DestroyDocument brings it to 0; the callback
  // was cleared before this check.
  EXPECT_EQ(counts, QList<int>({1, 2, 1, 0}));
}

TEST_F(DocumentsTest, DocumentCannotRunModally) {
  QWidget* form = Add(QStringLiteral("A"));
  form->parentWidget()->hide();
  // Even with its frame hidden, a document makes RunModal throw.
  EXPECT_THROW(RunModal(form), std::runtime_error);
}

}  // namespace
}  // namespace zorvelt
