// The one layer through which the forms use the window system: document windows of the main
// window's MDI area, window states, closing with its close query and close action, modal runs
// with their modal result, the application's error guard, shortcut numbers, hints, the numbered
// cursor table and handing a target to the desktop shell.
//
// A "document" here is always the form widget that a QMdiSubWindow hosts (for example a
// TVuzoZadForm), never the QMdiSubWindow itself: callers compare the form's windowTitle() and pass
// the form back to SetWindowState, ShowInFront or CloseWindow, and every function that takes a
// window accepts either the form or its sub-window.
#pragma once

#include <QCursor>
#include <QFont>
#include <QKeySequence>
#include <QString>
#include <QUrl>
#include <functional>

#include "toolbar/short_hint.h"

class QAbstractButton;
class QAction;
class QMainWindow;
class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace zorvelt {

enum TWindowState { wsNormal, wsMinimized, wsMaximized };

enum TModalResult {
  mrNone = 0,
  mrOk = 1,
  mrCancel = 2,
  mrAbort = 3,
  mrRetry = 4,
  mrIgnore = 5,
  mrYes = 6,
  mrNo = 7,
  mrAll = 8,
};

enum TCloseAction { caNone, caHide, caFree, caMinimize };

// --- The main window and its documents --------------------------------------------------------

// Makes `form` the main window and `area` its document area. Closing the main window ends the
// program; its menu bar's actions that carry a "ShortCut" property answer their keys (see
// SetActionShortCut). Passing nullptrs forgets them (the registration is also dropped when either
// is destroyed).
void RegisterMainForm(QMainWindow* form, QMdiArea* area);
QMainWindow* MainFormWindow();
QMdiArea* DocumentArea();

// Puts `form` into a new document window of the area at the area's default place and size and
// shows it in front. The sub-window's close box runs CloseWindow on the form.
QMdiSubWindow* AddDocument(QWidget* form);

// Tells `handler` that the documents changed: after AddDocument has added one, and after a
// document window has been destroyed (it no longer counts then). An empty function removes it.
void SetOnDocumentsChanged(std::function<void()> handler);

// Open document windows (not counting one already closed and waiting for destruction).
int DocumentCount();
// 0-based; last focused first, never-focused ones after them in creation order. nullptr when out
// of range.
QWidget* DocumentAt(int index);
// The first document in that order whose form has this title, or nullptr.
QWidget* FindDocument(const QString& title);
// The active document (also while another top-level window such as a modal dialog is active), or
// nullptr.
QWidget* ActiveDocument();

void CascadeDocuments();
// Horizontal tiling: one above another, each the full width of the area.
void TileDocuments();
// Activates the document behind the active one and sends the active one to the back.
void NextDocument();
// Activates the backmost document.
void PreviousDocument();
// Removes a document window at once (no close query, no close handler) and destroys it;
// another document becomes active.
void DestroyDocument(QWidget* document);
// Runs `changes` to the documents (activations, window states, closes) as one batch. Every
// service answers at each step as it would without the batch, from the services' own records;
// the area is brought in line once at the end: one layout of the minimized icons, one pass over
// the stacking order and one activation. Qt's area would otherwise visit every document at each
// single activation and lay out every icon at each minimize. Batches nest; the outermost applies.
void BatchDocumentChanges(const std::function<void()>& changes);

// --- Window state, front, close --------------------------------------------------------------

TWindowState WindowState(const QWidget* window);
// Nothing when already in that state. Minimizing the active document activates another one.
void SetWindowState(QWidget* window, TWindowState state);
// Makes the window visible and brings it to the front; a document becomes the active one.
void ShowInFront(QWidget* window);

// Handlers of a form's close: OnCloseQuery may refuse by returning false, OnClose may change the
// action. Passing an empty function removes the handler.
void SetOnCloseQuery(QWidget* form, std::function<bool()> handler);
void SetOnClose(QWidget* form, std::function<void(TCloseAction&)> handler);

// Closes a window the way its close box does: a modal window only gets mrCancel; otherwise the
// close query (for the main window every document's first), the default action (document:
// caMinimize when it has a minimize box, else caNone; any other window: caHide), the OnClose
// handler, and the action: on the main window anything but caNone ends the program; elsewhere
// hide, minimize, or destroy once queued events are handled.
void CloseWindow(QWidget* window);

// --- Modal runs ------------------------------------------------------------------------------

int ModalResult(const QWidget* form);
// Setting a non-zero result while the form runs modally ends its run.
void SetModalResult(QWidget* form, int result);
// Makes a click on `button` copy `result` to its window before the click handlers connected
// after this call run.
void SetButtonModalResult(QAbstractButton* button, int result);
// True while `form` is being run by RunModal.
bool IsRunningModal(const QWidget* form);
// Shows `form` application-modal and handles events until its ModalResult is non-zero; then hides
// it and returns the result. The form survives. A visible, disabled, running-modal or document
// window throws std::runtime_error "Cannot make a visible window modal". A QDialog that hides
// itself (accept, reject, Esc) ends the run with mrOk for accepted, mrCancel otherwise.
int RunModal(QWidget* form);

// A form's font as its layout names it: a negative height is the character height in pixels at
// 96 pixels per inch, scaled to the screen's resolution.
QFont DesignFont(const QString& family, int height);
// The forms' own font, the one their layouts give the form: "MS Sans Serif", 10 pixels high.
QFont FormFont();
// The window flags of a fixed dialog frame: the caption with its system menu and a close box only.
Qt::WindowFlags FixedDialogFlags();
// The layouts name the classic interface fonts "MS Sans Serif" and "MS Serif" and were drawn for
// their metrics: they are mapped to the metric-compatible Liberation Sans and Liberation Serif,
// with DejaVu behind them. Done once, before any form is created (DesignFont does it too).
void MapLayoutFonts();

// --- Application title and error guard -------------------------------------------------------

// The program file's name without directory and extension, the first letter upper case and
// every later one lower case ("zorvelt" gives "Zorvelt").
QString ApplicationTitle();
// The text the error box shows: the message, with "." appended when its last character sorts
// after ".".
QString ErrorBoxText(const QString& message);
// The application's default error handler: a message box with the error icon and OK, captioned
// with ApplicationTitle().
void ShowError(const QString& message);
// Runs an event handler; an exception ends it and is reported by ShowError, and the program
// goes on with whatever the handler changed before.
void RunGuarded(const std::function<void()>& handler);

// --- Shortcut numbers --------------------------------------------------------------------------

// A ShortCut number is a virtual-key code plus 0x2000 for Shift, 0x4000 for Ctrl and 0x8000 for
// Alt (F2 = 113, Alt+X = 32856, Ctrl+F6 = 16501). 0 or an unknown key gives an empty sequence.
QKeySequence ShortCutToKeySequence(int shortCut);
// The menu's text for it: "Shift+", "Ctrl+", "Alt+" in this order, then the key name ("F2",
// "X"); empty for 0.
QString ShortCutText(int shortCut);
// The ShortCut number of a key event's key and modifiers, 0 when the key has no virtual-key code.
int ShortCutFromKey(int qtKey, Qt::KeyboardModifiers modifiers);
// Gives a menu action its ShortCut: the number is kept in the action's "ShortCut" property, the
// action's text stays the caption alone and its Qt shortcut is the key (the menu shows it after
// the caption; a screen reader reads it as the item's key binding). The key is answered by the
// main window's key handling (RegisterMainForm) before Qt's shortcut map sees it, so that a
// disabled item still consumes its key and an invisible one still runs; the Qt shortcut only
// catches what that handling cannot decode (a letter key typed with a non-Latin layout), and
// runs the item by the same rule.
void SetActionShortCut(QAction* action, int shortCut);
int ActionShortCut(const QAction* action);
// A menu item's Enabled state. Qt reports an invisible action as disabled, so the item's own
// state is kept beside Qt's and read back from there.
void SetActionEnabled(QAction* action, bool enabled);
bool ActionEnabled(const QAction* action);

// --- Hints -----------------------------------------------------------------------------------

// Gives the widget the hint: its tooltip shows ShortHint after 500 ms for 2500 ms.
void SetHint(QWidget* widget, const QString& hint);
QString Hint(const QWidget* widget);
// Installs the application style that gives tooltips their 500 ms wake-up (done by SetHint too).
void InstallHintStyle();
inline constexpr int kHintPauseMs = 500;
inline constexpr int kHintHideMs = 2500;

// --- Cursor table ----------------------------------------------------------------------------

inline constexpr int crDefault = 0;
inline constexpr int crNone = -1;
inline constexpr int crArrow = -2;
inline constexpr int crCross = -3;
inline constexpr int crIBeam = -4;
inline constexpr int crSizeNESW = -6;
inline constexpr int crSizeNS = -7;
inline constexpr int crSizeNWSE = -8;
inline constexpr int crSizeWE = -9;
inline constexpr int crUpArrow = -10;
inline constexpr int crHourGlass = -11;
inline constexpr int crDrag = -12;
inline constexpr int crNoDrop = -13;
inline constexpr int crHSplit = -14;
inline constexpr int crVSplit = -15;
inline constexpr int crNo = -18;
inline constexpr int crAppStart = -19;
inline constexpr int crHelp = -20;
inline constexpr int crHandPoint = -21;
inline constexpr int crSizeAll = -22;

// The cursor in a slot: slot 0 and every empty slot give the default arrow, crNone no cursor.
QCursor CursorAt(int slot);
// Fills a slot, replacing its previous cursor.
void SetCursorSlot(int slot, const QCursor& cursor);
// Makes the widget show the cursor of `slot` under the mouse.
void SetControlCursor(QWidget* widget, int slot);

// --- Shell -------------------------------------------------------------------------------------

using ShellOpener = std::function<void(const QUrl&)>;
// Hands the target (a URL such as "mailto:...") to the desktop's "open"; the result is ignored.
void OpenWithShell(const QString& target);
// Replaces what OpenWithShell calls (tests record the URL instead of opening it); returns the
// previous opener. An empty function restores QDesktopServices::openUrl.
ShellOpener SetShellOpener(ShellOpener opener);

}  // namespace zorvelt
