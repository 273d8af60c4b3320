/*
 * Tests the main window: its menu table, frame and icon, which commands are enabled for how many
 * documents, the Window menu commands, the function keys, closing and quitting, error reporting,
 * the toolbar and the start-up show state. Each fixture test builds the forms as start-up does,
 * waits for the main window to be active, opens horoscope windows with Open, and then drives the
 * window by calling the click handlers directly, by triggering actions or by sending keys to the
 * focused widget. TearDown destroys the forms and checks that the global MainForm is cleared and
 * that no top-level window is left visible.
 */
#include "ui/main_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QImage>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <memory>
#include <stdexcept>

#include "tests/common/address_space_limit.h"
#include "toolbar/align_layout.h"
#include "toolbar/bar_drag_cursor.h"
#include "toolbar/speed_item.h"
#include "toolbar/system_colors.h"
#include "ui/application.h"
#include "ui/vuzo_zad_form.h"
#include "ui/window_services.h"

namespace zorvelt {
namespace {

// Windows closed with deleteLater are destroyed only when the posted DeferredDelete events are
// delivered; tests call this after a close so that QPointer guards and DocumentCount see the
// window gone.
void DeliverDeferredDeletes() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// The application's forms as start-up creates them, and horoscope windows owned by the main
// window (the owner makes no difference to the main window's commands).
class MainFormTest : public ::testing::Test {
 protected:
  // The key tests depend on the main window being active, because Qt matches window shortcuts only
  // in the active window.
  void SetUp() override {
    forms_ = CreateApplicationForms();
    ASSERT_NE(MainForm, nullptr);
    MainForm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
  }
  // The forms go first and the deferred deletes are delivered next, so windows closed with
  // deleteLater are really gone before MainForm is expected to be null and each top level is
  // checked to be hidden.
  void TearDown() override {
    forms_.reset();
    DeliverDeferredDeletes();
    EXPECT_EQ(MainForm, nullptr);
    for (QWidget* widget : QApplication::topLevelWidgets())
      EXPECT_FALSE(widget->isVisible()) << widget->metaObject()->className();
  }

  // Every window is owned by the main window and gets a description built from its title, e.g. "A"
  // gives "Описание пары A". The form's parent widget is the frame that the tests measure and
  // close.
  TVuzoZadForm* Open(const QString& title) {
    return CreateHoroscopeWindow(MainForm, title, QStringLiteral("Описание пары ") + title);
  }
  // Opened in the order A, B, C, so C is the active document when the tests start from it.
  QList<TVuzoZadForm*> OpenThree() {
    return {Open(QStringLiteral("A")), Open(QStringLiteral("B")), Open(QStringLiteral("C"))};
  }
  static QAction* Item(const char* name) { return MainForm->MenuItem(QString::fromLatin1(name)); }
  static QString ActiveTitle() {
    QWidget* active = ActiveDocument();
    return active ? active->windowTitle() : QString();
  }
  // The key goes where a real key would, to the focused widget, or to the main window when nothing
  // has focus, so shortcuts are matched from there.
  static void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : MainForm;
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
  }

  std::unique_ptr<ApplicationForms> forms_;
};

// One row of the expected menu table: the object name, the text the menu shows, and the enabled
// and visible states before any document is open.
struct MenuRow {
  const char* name;
  const char* text;  // caption, and after a tab the shortcut's text
  bool enabled;
  bool visible;
};

TEST_F(MainFormTest, MenuTableHasItsCaptionsShortcutsAndInitialStates) {
  const MenuRow rows[] = {
      {"N1", "&Гороскоп", true, true},        {"N3", "&Новый...\tF2", true, true},
      {"N4", "&Закрыть\tF4", false, true},    {"N5", "&Печать", false, false},
      {"N7", "В&ыход\tAlt+X", true, true},    {"N8", "&Окна", true, true},
      {"N11", "&Следующее\tF6", false, true}, {"N12", "&Предыдущее\tCtrl+F6", false, true},
      {"N9", "&Каскадом", false, true},       {"N10", "&Черепицей", false, true},
      {"N14", "С&вернуть все", false, true},  {"N16", "В&осстановить все", false, true},
      {"N17", "&Закрыть все", false, true},   {"N2", "&?", true, true},
      {"N13", "&О программе...", true, true},
  };
  for (const MenuRow& row : rows) {
    QAction* item = Item(row.name);
    ASSERT_NE(item, nullptr) << row.name;
    // The menu shows the caption and, after a tab, the shortcut; the item's text (its name to a
    // screen reader) is the caption alone.
    EXPECT_FALSE(item->text().contains(QLatin1Char('\t'))) << row.name;
    // Rebuilds what the menu shows: the caption alone, or the caption, a tab and the shortcut in
    // native text, e.g. "&Новый..." + tab + "F2" for N3.
    const QString shown = item->shortcut().isEmpty()
                              ? item->text()
                              : item->text() + QLatin1Char('\t') +
                                    item->shortcut().toString(QKeySequence::NativeText);
    EXPECT_EQ(shown, QString::fromUtf8(row.text)) << row.name;
    EXPECT_EQ(ActionEnabled(item), row.enabled) << row.name;
    EXPECT_EQ(item->isVisible(), row.visible) << row.name;
  }
  // The separators have no caption, so they are checked here and by their places in the menu
  // orders below.
  EXPECT_TRUE(Item("N6")->isSeparator());
  EXPECT_TRUE(Item("N15")->isSeparator());
  // ActionShortCut gives the shortcuts as integers, and these are checked as fixed values apart
  // from the text form.
  EXPECT_EQ(ActionShortCut(Item("N3")), 113);
  EXPECT_EQ(ActionShortCut(Item("N7")), 32856);
  EXPECT_EQ(ActionShortCut(Item("N12")), 16501);

  // Collects object names in menu order, so each comparison checks both which items are there and
  // where they stand, separators included.
  const auto names = [](QWidget* menu) {
    QStringList result;
    for (QAction* action : menu->actions()) result.append(action->objectName());
    return result;
  };
  QMenuBar* bar = MainForm->menuBar();
  EXPECT_EQ(names(bar), QStringList({"N1", "N8", "N2"}));
  EXPECT_EQ(names(Item("N1")->menu()), QStringList({"N3", "N4", "N5", "N6", "N7"}));
  EXPECT_EQ(names(Item("N8")->menu()),
            QStringList({"N11", "N12", "N9", "N10", "N15", "N14", "N16", "N17"}));
  EXPECT_EQ(names(Item("N2")->menu()), QStringList({"N13"}));
}

// The outer frame is centred, e.g. on a 1920x1080 screen its top-left is ((1920-708)/2,
// (1080-506)/2) = (606, 287); qMax clamps it to 0 when the screen is smaller than the window.
TEST_F(MainFormTest, WindowHasCaptionCentredOuterSizeIconAndGrayClientArea) {
  EXPECT_EQ(MainForm->windowTitle(), QStringLiteral("Зорвелт"));
  EXPECT_EQ(MainForm->frameGeometry().size(), QSize(708, 506));
  const QRect screen = MainForm->screen()->geometry();
  EXPECT_EQ(MainForm->frameGeometry().topLeft(),
            QPoint(qMax(0, (screen.width() - 708) / 2), qMax(0, (screen.height() - 506) / 2)));
  EXPECT_EQ(MainForm->windowIcon().pixmap(32, 32).size(), QSize(32, 32));
  EXPECT_EQ(MainForm->ClientArea()->background().color(), QColor(0x80, 0x80, 0x80));
  EXPECT_EQ(MainForm->ClientLayout()->ControlAlign(MainForm->ClientArea()), alClient);
  // The document area takes what the edge-aligned controls (the speed bar) leave of the client.
  const QRect area = MainForm->ClientArea()->geometry();
  // Equal bottom-right corners and equal widths leave room for other controls only above the area.
  EXPECT_EQ(area.bottomRight(), MainForm->ClientWidget()->rect().bottomRight());
  EXPECT_EQ(area.width(), MainForm->ClientWidget()->width());

  // Grabbing the viewport checks that the gray is actually painted; with no documents open the
  // centre pixel shows the background.
  const QImage shot = MainForm->ClientArea()->viewport()->grab().toImage();
  EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(0x80, 0x80, 0x80));
}

TEST(Icon, StarBurstOnABlackSkyAboveABlueStrip) {
  const QImage icon(QStringLiteral(":/icons/zorvelt.xpm"));
  ASSERT_EQ(icon.size(), QSize(32, 32));
  // colorCount is 0 for a non-indexed image, so this check also holds when the picture is not
  // loaded as indexed.
  EXPECT_LE(icon.colorCount(), 16);
  EXPECT_EQ(icon.pixelColor(0, 0), QColor(Qt::black));
  EXPECT_EQ(icon.pixelColor(15, 12), QColor(Qt::white));
  EXPECT_EQ(icon.pixelColor(15, 3), QColor(Qt::blue));
  EXPECT_EQ(icon.pixelColor(0, 31), QColor(Qt::blue));
  EXPECT_EQ(icon.pixelColor(31, 28), QColor(Qt::blue));
}

// The document items are enabled exactly while at least one document is open, the fixed items stay
// enabled throughout, and print stays hidden in every state.
TEST_F(MainFormTest, SetMItemsFollowsTheDocumentCount) {
  const char* document_items[] = {"N4", "N5", "N9", "N10", "N11", "N12", "N14", "N16", "N17"};
  const char* fixed_items[] = {"N3", "N7", "N13", "N1", "N8", "N2"};
  const auto expect_documents_enabled = [&](bool enabled) {
    for (const char* name : document_items) EXPECT_EQ(ActionEnabled(Item(name)), enabled) << name;
    for (const char* name : fixed_items) EXPECT_TRUE(ActionEnabled(Item(name))) << name;
    EXPECT_FALSE(Item("N5")->isVisible());
  };
  expect_documents_enabled(false);
  TVuzoZadForm* form = Open(QStringLiteral("Овен - Телец"));
  expect_documents_enabled(true);
  CloseWindow(form);
  // The count and the menu are checked only after the deferred deletes, once the closed window is
  // destroyed.
  DeliverDeferredDeletes();
  EXPECT_EQ(DocumentCount(), 0);
  expect_documents_enabled(false);
}

TEST_F(MainFormTest, CommandsWithNoDocumentsDoNothing) {
  // Calling each handler through a pointer to member skips the disabled actions, so the handlers
  // themselves must do nothing on an empty area.
  for (auto command : {&TMainForm::N4Click, &TMainForm::N9Click, &TMainForm::N10Click,
                       &TMainForm::N11Click, &TMainForm::N12Click, &TMainForm::N14Click,
                       &TMainForm::N16Click, &TMainForm::N17Click, &TMainForm::N5Click}) {
    (MainForm->*command)();
    EXPECT_EQ(DocumentCount(), 0);
    EXPECT_TRUE(MainForm->isVisible());
  }
}

TEST_F(MainFormTest, CommandsWithOneDocument) {
  TVuzoZadForm* form = Open(QStringLiteral("A"));
  MainForm->N11Click();
  MainForm->N12Click();
  EXPECT_EQ(ActiveDocument(), form);
  MainForm->N14Click();
  EXPECT_EQ(WindowState(form), wsMinimized);
  MainForm->N16Click();
  EXPECT_EQ(WindowState(form), wsNormal);
  MainForm->N10Click();
  // Tiling a single document gives its frame the whole viewport.
  EXPECT_EQ(form->parentWidget()->geometry(), MainForm->ClientArea()->viewport()->rect());
  MainForm->N4Click();
  EXPECT_EQ(DocumentCount(), 0);
  EXPECT_FALSE(ActionEnabled(Item("N4")));
}

// Starting with C active, three Next steps visit B, A, C and three Previous steps visit A, B, C,
// so each cycle of three ends where it began.
TEST_F(MainFormTest, NextAndPreviousVisitEveryDocumentOnce) {
  OpenThree();
  ASSERT_EQ(ActiveTitle(), "C");
  QStringList next;
  for (int i = 0; i < 3; ++i) {
    MainForm->N11Click();
    next.append(ActiveTitle());
  }
  EXPECT_EQ(next, QStringList({"B", "A", "C"}));
  QStringList previous;
  for (int i = 0; i < 3; ++i) {
    MainForm->N12Click();
    previous.append(ActiveTitle());
  }
  EXPECT_EQ(previous, QStringList({"A", "B", "C"}));
}

// After A is brought to the front the order is A, C, B, most recently focused first; an index past
// the end gives null.
TEST_F(MainFormTest, DocumentAtListsLastFocusedFirst) {
  const QList<TVuzoZadForm*> forms = OpenThree();
  ShowInFront(forms[0]);
  QStringList order;
  for (int i = 0; i < DocumentCount(); ++i) order.append(DocumentAt(i)->windowTitle());
  EXPECT_EQ(order, QStringList({"A", "C", "B"}));
  EXPECT_EQ(DocumentAt(3), nullptr);
}

TEST_F(MainFormTest, MinimizeAllAndRestoreAllKeepTheCount) {
  const QList<TVuzoZadForm*> forms = OpenThree();
  MainForm->N14Click();
  EXPECT_EQ(DocumentCount(), 3);
  for (TVuzoZadForm* form : forms)
    EXPECT_EQ(WindowState(form), wsMinimized) << form->windowTitle().toStdString();
  MainForm->N16Click();
  EXPECT_EQ(DocumentCount(), 3);
  for (TVuzoZadForm* form : forms)
    EXPECT_EQ(WindowState(form), wsNormal) << form->windowTitle().toStdString();
}

TEST_F(MainFormTest, TileStacksDocumentsFullWidthOneAboveAnother) {
  OpenThree();
  MainForm->N10Click();
  const QRect client = MainForm->ClientArea()->viewport()->rect();
  QList<QRect> frames;
  // DocumentAt follows focus order, not position, so the frames are sorted by their top before
  // comparing.
  for (int i = 0; i < 3; ++i) frames.append(DocumentAt(i)->parentWidget()->geometry());
  std::sort(frames.begin(), frames.end(),
            [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
  // The last stripe takes the remainder, e.g. for a height of 400: third = 133, tops at 0, 133 and
  // 266, and the last height is 400 - 266 = 134.
  const int third = client.height() / 3;
  EXPECT_EQ(frames[0], QRect(0, 0, client.width(), third));
  EXPECT_EQ(frames[1], QRect(0, third, client.width(), third));
  EXPECT_EQ(frames[2], QRect(0, 2 * third, client.width(), client.height() - 2 * third));
}

// The minimized window keeps its icon at the bottom; the two normal windows share the space above
// it, the upper one starting at 0 and the lower one directly below it and ending above the icon.
TEST_F(MainFormTest, TileLeavesMinimizedWindowsTheirRowAtTheBottom) {
  const QList<TVuzoZadForm*> forms = OpenThree();
  SetWindowState(forms[0], wsMinimized);
  MainForm->N10Click();
  const QRect icon = forms[0]->parentWidget()->geometry();
  const QRect lower = forms[1]->parentWidget()->geometry();
  const QRect upper = forms[2]->parentWidget()->geometry();
  EXPECT_EQ(upper.top(), 0);
  EXPECT_EQ(lower.top(), upper.bottom() + 1);
  EXPECT_LE(lower.bottom(), icon.top());
  EXPECT_EQ(WindowState(forms[0]), wsMinimized);
}

TEST_F(MainFormTest, CascadeKeepsEveryDocument) {
  OpenThree();
  // From the tiled stripes (all at the left edge) to a cascade: equal sizes, each window lower and
  // further right than the one before.
  MainForm->N10Click();
  MainForm->N9Click();
  EXPECT_EQ(DocumentCount(), 3);
  EXPECT_EQ(ActiveTitle(), "C");
  QList<QRect> frames;
  for (int i = 0; i < 3; ++i) frames.append(DocumentAt(i)->parentWidget()->geometry());
  std::sort(frames.begin(), frames.end(),
            [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
  for (int i = 1; i < 3; ++i) {
    EXPECT_GT(frames[i].left(), frames[i - 1].left());
    EXPECT_GT(frames[i].top(), frames[i - 1].top());
    EXPECT_EQ(frames[i].size(), frames[0].size());
  }
}

// The count drops to 0 as soon as the command returns; the sub-window list is empty only after the
// deferred deletes.
TEST_F(MainFormTest, CloseAllRunsEachWindowsCloseBehaviour) {
  OpenThree();
  MainForm->N17Click();
  EXPECT_EQ(DocumentCount(), 0);
  DeliverDeferredDeletes();
  EXPECT_FALSE(ActionEnabled(Item("N17")));
  EXPECT_TRUE(MainForm->ClientArea()->subWindowList().isEmpty());
}

// The active document is destroyed at once, without deferred deletes and without its OnClose
// handler; B becomes active, and Close stays enabled for the two that remain.
TEST_F(MainFormTest, CloseDestroysTheActiveDocumentDirectly) {
  const QList<TVuzoZadForm*> forms = OpenThree();
  QPointer<TVuzoZadForm> closed = forms[2];
  bool close_handler_ran = false;
  SetOnClose(forms[2], [&](TCloseAction&) { close_handler_ran = true; });
  MainForm->N4Click();
  EXPECT_TRUE(closed.isNull());
  EXPECT_FALSE(close_handler_ran);
  EXPECT_EQ(DocumentCount(), 2);
  EXPECT_EQ(ActiveTitle(), "B");
  EXPECT_TRUE(ActionEnabled(Item("N4")));
}

// Counts the keys that reach it: a key reaches the focused widget only when nothing consumed it.
class KeyProbe : public QWidget {
 public:
  // StrongFocus lets setFocus give the probe the focus, so it receives whatever keys the shortcuts
  // leave.
  explicit KeyProbe(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }
  int keys = 0;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // QTest presses the modifier keys themselves first; they are no shortcuts.
    if (event->key() != Qt::Key_Control && event->key() != Qt::Key_Alt &&
        event->key() != Qt::Key_Shift)
      ++keys;
  }
};

// With no documents, F4, F6 and Ctrl+F6 belong to disabled items, and the probe still counts none
// of them: the keys are consumed, not passed on.
TEST_F(MainFormTest, DisabledItemsConsumeTheirKeys) {
  auto* probe = new KeyProbe(MainForm->ClientWidget());
  probe->show();
  probe->setFocus();
  Key(Qt::Key_F4);
  Key(Qt::Key_F6);
  Key(Qt::Key_F6, Qt::ControlModifier);
  EXPECT_EQ(DocumentCount(), 0);
  EXPECT_EQ(probe->keys, 0);
  // A key that is no shortcut goes on to the focused widget.
  Key(Qt::Key_F5);
  EXPECT_EQ(probe->keys, 1);
  delete probe;
}

TEST_F(MainFormTest, InvisibleItemStillRunsOnItsKeyWhileEnabled) {
  // The print item is never shown; given a key, that key runs it exactly while it is enabled.
  QAction* print = Item("N5");
  SetActionShortCut(print, 0x78);  // F9
  int runs = 0;
  QObject::connect(print, &QAction::triggered, [&] { ++runs; });
  auto* probe = new KeyProbe(MainForm->ClientWidget());
  probe->show();
  probe->setFocus();
  // With no document open the print item is disabled, so F9 does nothing; the probe's count of 0
  // at the end shows the key is consumed in both states.
  Key(Qt::Key_F9);
  EXPECT_EQ(runs, 0);
  Open(QStringLiteral("A"));
  // Focus goes back to the probe so that the key starts from it, wherever opening the document put
  // the focus.
  probe->setFocus();
  Key(Qt::Key_F9);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(print->isVisible());
  EXPECT_EQ(probe->keys, 0);
  delete probe;
}

// F6 moves from C to B, and F4 then closes the active document.
TEST_F(MainFormTest, FunctionKeysRunTheirCommands) {
  OpenThree();
  Key(Qt::Key_F6);
  EXPECT_EQ(ActiveTitle(), "B");
  Key(Qt::Key_F4);
  EXPECT_EQ(DocumentCount(), 2);
}

TEST_F(MainFormTest, DocumentKeysComeBeforeTheMenu) {
  OpenThree();
  // Ctrl+F6 is the menu's Previous, but the document key (next) takes it first.
  Key(Qt::Key_F6, Qt::ControlModifier);
  EXPECT_EQ(ActiveTitle(), "B");
  // Ctrl+F4 closes through the window's close behaviour: destroyed, not minimized.
  QPointer<QWidget> active = ActiveDocument();
  Key(Qt::Key_F4, Qt::ControlModifier);
  EXPECT_EQ(DocumentCount(), 2);
  // Ctrl+F4 removes the window from the count at once; the window itself is destroyed when its
  // deferred delete is delivered.
  DeliverDeferredDeletes();
  EXPECT_TRUE(active.isNull());
}

TEST_F(MainFormTest, CloseBoxDestroysTheWindowAndUpdatesTheMenu) {
  TVuzoZadForm* form = Open(QStringLiteral("A"));
  QPointer<QWidget> guard = form;
  // Closing the frame takes the close box's path: the count is 0 at once, the form is destroyed
  // after the deferred deletes, and Close is disabled.
  form->parentWidget()->close();
  EXPECT_EQ(DocumentCount(), 0);
  DeliverDeferredDeletes();
  EXPECT_TRUE(guard.isNull());
  EXPECT_FALSE(ActionEnabled(Item("N4")));
}

TEST_F(MainFormTest, NewKeyRunsTheDialogModallyAndNoMenuKeyActsMeanwhile) {
  bool dialog_seen = false;
  // The zero-timeout call runs inside the dialog's modal loop started by F2; it sends Alt+X to the
  // main window and to the dialog, then cancels so that the loop ends.
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    dialog_seen = dialog != nullptr;
    // Alt+X would close the main window if the menu answered it.
    QTest::keyClick(MainForm, Qt::Key_X, Qt::AltModifier);
    QTest::keyClick(dialog ? dialog : MainForm, Qt::Key_X, Qt::AltModifier);
    if (dialog) SetModalResult(dialog, mrCancel);
  });
  // Key returns only after the dialog has closed, so the checks below see the state after it.
  Key(Qt::Key_F2);
  EXPECT_TRUE(dialog_seen);
  EXPECT_TRUE(MainForm->isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Alt+X asks each document's OnCloseQuery; a refusal keeps the main window shown, and the second
// attempt, allowed, hides it.
TEST_F(MainFormTest, AltXEndsTheProgramAfterAskingTheDocuments) {
  TVuzoZadForm* form = Open(QStringLiteral("A"));
  bool allow = false;
  int asked = 0;
  SetOnCloseQuery(form, [&] {
    ++asked;
    return allow;
  });
  Key(Qt::Key_X, Qt::AltModifier);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(MainForm->isVisible());
  allow = true;
  Key(Qt::Key_X, Qt::AltModifier);
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(MainForm->isVisible());
}

TEST_F(MainFormTest, CloseEventIsAcceptedOnlyWhenTheProgramEnds) {
  // Qt's quit asks every window to close and gives up when one ignores the close event.
  TVuzoZadForm* form = Open(QStringLiteral("A"));
  bool allow = false;
  int asked = 0;
  SetOnCloseQuery(form, [&] {
    ++asked;
    return allow;
  });
  // The close events are sent directly; the refused one must come back not accepted so that Qt's
  // quit stops.
  QCloseEvent refused;
  QApplication::sendEvent(MainForm, &refused);
  EXPECT_FALSE(refused.isAccepted());
  EXPECT_TRUE(MainForm->isVisible());
  allow = true;
  QCloseEvent accepted;
  QApplication::sendEvent(MainForm, &accepted);
  EXPECT_TRUE(accepted.isAccepted());
  // Each close asks every document once, whichever way it went.
  EXPECT_EQ(asked, 2);
}

// The main window's OnClose is offered caHide first; answering caNone keeps the window, while
// caMinimize, like any other action, ends the program and hides it.
TEST_F(MainFormTest, MainWindowCloseStartsAsHideAndEndsTheProgramUnlessNone) {
  TCloseAction seen = caFree;
  TCloseAction chosen = caNone;
  SetOnClose(MainForm, [&](TCloseAction& action) {
    seen = action;
    action = chosen;
  });
  MainForm->N7Click();
  EXPECT_EQ(seen, caHide);
  EXPECT_TRUE(MainForm->isVisible());
  chosen = caMinimize;
  MainForm->N7Click();
  EXPECT_FALSE(MainForm->isVisible());
}

TEST_F(MainFormTest, ErrorInACommandIsReportedAndTheProgramGoesOn) {
  TVuzoZadForm* form = Open(QStringLiteral("A"));
  // The handler sets caNone before throwing, so the document stays open while the exception goes
  // to the error box.
  SetOnClose(form, [](TCloseAction& action) {
    action = caNone;
    throw std::runtime_error("Close failed");
  });
  QString caption, text;
  // The error box is modal, so this call answers it from inside its loop, recording its title and
  // text.
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      caption = box->windowTitle();
      text = box->text();
      box->accept();
    }
  });
  Key(Qt::Key_F4, Qt::ControlModifier);
  EXPECT_EQ(caption, ApplicationTitle());
  // The exception's message is shown with a period added: "Close failed" becomes "Close failed.".
  EXPECT_EQ(text, QStringLiteral("Close failed."));
  EXPECT_EQ(DocumentCount(), 1);
  EXPECT_TRUE(MainForm->isVisible());
}

// A toolbar button's Cursor is a slot of the program's cursor table: a standard slot and one the
// program fills from its resources.
TEST_F(MainFormTest, ToolbarButtonsShowTheirCursorSlot) {
  auto* item = MainForm->findChild<TSpeedItem*>(QStringLiteral("NewButton"));
  ASSERT_NE(item, nullptr);
  item->SetCursor(crHandPoint);
  EXPECT_EQ(item->Button()->cursor().shape(), Qt::PointingHandCursor);
  // crBarDrag is a slot the program fills with a bitmap, so the button's cursor must be a bitmap
  // cursor with the same picture as CursorAt gives.
  item->SetCursor(crBarDrag);
  EXPECT_EQ(item->Button()->cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(item->Button()->cursor().pixmap().toImage(), CursorAt(crBarDrag).pixmap().toImage());
}

// A toolbar glyph whose picture cannot be built (no memory for it) reaches the application's
// error box once, however often the button paints meanwhile; the program goes on.
TEST_F(MainFormTest, ToolbarGlyphThatCannotBeBuiltIsReportedInTheErrorBoxOnce) {
  // Without a working address-space cap the allocation would succeed and no box would appear, so
  // the test is skipped.
  if (!testing::kAddressSpaceLimitWorks) GTEST_SKIP() << "no address-space cap here";
  auto* item = MainForm->findChild<TSpeedItem*>(QStringLiteral("NewButton"));
  ASSERT_NE(item, nullptr);
  // Another format than the pictures are built in, so that building one allocates.
  QImage glyph(6000, 6000, QImage::Format_RGB888);
  glyph.fill(Qt::black);
  QStringList boxes;
  QTimer answer;
  // Polls every 20 ms for a modal box, records it as "title: text" and accepts it, so that the
  // painting can go on.
  QObject::connect(&answer, &QTimer::timeout, [&boxes] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      boxes << box->windowTitle() + QStringLiteral(": ") + box->text();
      box->accept();
    }
  });
  answer.start(20);
  {
    // The cap holds only inside this block and is lifted before the checks.
    const testing::AddressSpaceLimit limit(64L << 20);
    item->SetGlyph(glyph);
    // Three repaints with 100 ms waits between them; the single expected entry shows the failure
    // is reported once, not once per paint.
    for (int paint = 0; paint < 3; ++paint) {
      item->Button()->repaint();
      QTest::qWait(100);
    }
  }
  EXPECT_EQ(boxes, QStringList{ApplicationTitle() + QStringLiteral(": Out of memory.")});
  EXPECT_TRUE(MainForm->isVisible());
}

TEST(StartShow, EnvironmentNamesTheShowCommand) {
  // Matching ignores case and surrounding spaces; an unknown or empty value gives Default, and so
  // does an unset variable (checked at the end).
  const std::pair<const char*, TStartShow> cases[] = {
      {"maximized", TStartShow::Maximized},
      {"Minimized", TStartShow::Minimized},
      {" MAXIMIZED ", TStartShow::Maximized},
      {"normal", TStartShow::Default},
      {"", TStartShow::Default},
  };
  for (const auto& [value, show] : cases) {
    qputenv("ZORVELT_SHOW", value);
    EXPECT_EQ(StartShowFromEnvironment(), show) << value;
  }
  qunsetenv("ZORVELT_SHOW");
  EXPECT_EQ(StartShowFromEnvironment(), TStartShow::Default);
}

TEST_F(MainFormTest, StartShowMaximizesOrMinimizesTheMainWindow) {
  // Default leaves the main window normal; each other value applies its state to the main window.
  ApplyStartShow(TStartShow::Default);
  EXPECT_EQ(WindowState(MainForm), wsNormal);
  ApplyStartShow(TStartShow::Maximized);
  EXPECT_EQ(WindowState(MainForm), wsMaximized);
  ApplyStartShow(TStartShow::Minimized);
  EXPECT_EQ(WindowState(MainForm), wsMinimized);
}

}  // namespace
}  // namespace zorvelt
