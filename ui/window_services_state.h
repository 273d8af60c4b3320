// The window services' shared state: the one object that keeps the main window, its documents and
// their orders, the hint and cursor state, and the event filter that hands each event to the
// concern it belongs to. Private to the window_services*.cpp files.
#pragma once

#include <QCursor>
#include <QEvent>
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>
#include <QString>
#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>
#include <functional>
#include <limits>
#include <map>
#include <optional>

#include "ui/window_services.h"

class QEventLoop;

namespace zorvelt::window_services_detail {

constexpr int kShift = 0x2000;
constexpr int kCtrl = 0x4000;
constexpr int kAlt = 0x8000;
constexpr int kVkF1 = 0x70;
constexpr int kVkF24 = 0x87;

// Per-form state of the close and modal services, kept as a child object of the form so that it
// goes with the form.
class FormData : public QObject {
 public:
  explicit FormData(QWidget* form) : QObject(form) {}
  std::function<bool()> on_close_query;
  std::function<void(TCloseAction&)> on_close;
  int modal_result = mrNone;
  bool running_modal = false;
  QEventLoop* modal_loop = nullptr;
};

// What the services keep of one document window. The stamps place it in the orders: `created`
// among the never-focused ones, `focused` (0 while never focused) in the focus history, `z` front
// to back.
struct DocumentEntry {
  qint64 created = 0;
  qint64 focused = 0;
  qint64 z = 0;
  // Shown or minimized, not hidden.
  bool open = false;
  bool minimized = false;
  // The form's title when it was last seen, the key under which the title index holds it.
  QString title;
};

// The open documents by their place in the document order, with the rank of each at hand, so
// that DocumentAt is a logarithmic look-up however many windows are open. The key is -focused
// for a focused document and created for one never focused: the last focused come first, the
// never focused after them in creation order.
using DocumentOrder =
    __gnu_pbds::tree<qint64, QMdiSubWindow*, std::less<qint64>, __gnu_pbds::rb_tree_tag,
                     __gnu_pbds::tree_order_statistics_node_update>;

// The services' own state and the event filter through which they see close events, tooltips

class Services : public QObject {
 public:
  QPointer<QMainWindow> main_form;
  QPointer<QMdiArea> area;
  // Every document window of the area, open or hidden.
  QHash<QMdiSubWindow*, DocumentEntry> documents;
  // The open documents in document order (DocumentAt).
  DocumentOrder order;
  // The open documents front to back, the order NextDocument and PreviousDocument walk, and the
  // ones of them that are not minimized, where the next active document is looked for.
  std::map<qint64, QMdiSubWindow*> z_open;
  std::map<qint64, QMdiSubWindow*> z_shown;
  // Documents by their form's title, for FindDocument.
  QMultiHash<QString, QMdiSubWindow*> titles;
  std::function<void()> on_documents_changed;
  qint64 creation_stamp = 0;
  qint64 focus_stamp = 0;
  // The front and back ends of the z stamps: a window brought to the front gets one below all
  // others, one sent to the back one above all.
  qint64 z_front = 0;
  qint64 z_back = 0;
  QMetaObject::Connection activation_connection;
  // Set while a close that has already been decided goes through Qt's own close.
  QPointer<QWidget> passing_close;
  // The control whose hint has shown since the mouse came into it: its hint shows once, and
  // again only after the mouse has left and come back.
  QPointer<QWidget> hinted;
  QHash<int, QCursor> cursors;
  ShellOpener opener;
  int default_place_index = 0;
  // Whether a batch of document changes runs (BatchDocumentChanges), and while it does: the
  // active document as the services see it, whether the front-to-back order changed, and the last
  // document that entered or left the minimized state.
  bool in_batch = false;
  QPointer<QMdiSubWindow> batch_active;
  bool batch_restack = false;
  QPointer<QMdiSubWindow> batch_state_changed;
  // The focus when the batch began.
  QPointer<QWidget> batch_focus;

  // Hands each event to its concern.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Documents shown, hidden or minimized, and closing through the close behaviour.
  bool FilterDocumentEvent(QObject* watched, QEvent* event);
  // A modal dialog that hides itself.
  bool FilterModalEvent(QObject* watched, QEvent* event);
  // Hints of the controls under the mouse.
  bool FilterHintEvent(QObject* watched, QEvent* event);
  // The main window's keys.
  bool FilterKeyEvent(QObject* watched, QEvent* event);

  static qint64 OrderKey(const DocumentEntry& entry) {
    return entry.focused ? -entry.focused : entry.created;
  }

  // Takes the document out of the orders while its entry's stamps change.
  void Unlist(const DocumentEntry& entry) {
    if (!entry.open) return;
    order.erase(OrderKey(entry));
    z_open.erase(entry.z);
    z_shown.erase(entry.z);
  }
  void List(QMdiSubWindow* sub, const DocumentEntry& entry) {
    if (!entry.open) return;
    order.insert({OrderKey(entry), sub});
    z_open.emplace(entry.z, sub);
    if (!entry.minimized) z_shown.emplace(entry.z, sub);
  }

  // Starts keeping track of a document window of the area, in front of the others.
  DocumentEntry& Register(QMdiSubWindow* sub) {
    auto found = documents.find(sub);
    if (found != documents.end()) return *found;
    DocumentEntry& entry = documents[sub];
    entry.created = ++creation_stamp;
    entry.z = --z_front;
    // Shown and hidden are seen by the event filter from now on; the window may be either yet.
    sub->installEventFilter(this);
    QObject::connect(sub, &QObject::destroyed, this, [this, sub] {
      Forget(sub);
      if (on_documents_changed) on_documents_changed();
    });
    if (QWidget* form = sub->widget()) {
      QObject::connect(form, &QWidget::windowTitleChanged, this,
                       [this, sub](const QString&) { NoteTitle(sub); });
    }
    NoteTitle(sub);
    NoteShown(sub);
    return entry;
  }

  void Forget(QMdiSubWindow* sub) {
    const auto found = documents.constFind(sub);
    if (found == documents.constEnd()) return;
    Unlist(*found);
    titles.remove(found->title, sub);
    documents.erase(found);
  }

  // The window's open and minimized states as they are now.
  void NoteShown(QMdiSubWindow* sub) {
    const auto found = documents.find(sub);
    if (found == documents.end()) return;
    const bool open = !sub->isHidden();
    const bool minimized = sub->isMinimized();
    if (found->open == open && found->minimized == minimized) return;
    Unlist(*found);
    found->open = open;
    found->minimized = minimized;
    List(sub, *found);
  }

  void NoteTitle(QMdiSubWindow* sub) {
    const auto found = documents.find(sub);
    if (found == documents.end()) return;
    QWidget* form = sub->widget() ? sub->widget() : sub;
    const QString title = form->windowTitle();
    if (title == found->title && titles.contains(title, sub)) return;
    titles.remove(found->title, sub);
    found->title = title;
    titles.insert(title, sub);
  }

  void NoteActivated(QMdiSubWindow* sub) {
    if (!sub || !area) return;
    if (!documents.contains(sub)) {
      // A sub-window that reached the area without AddDocument is a document all the same.
      if (sub->mdiArea() != area) return;
      Register(sub);
    }
    DocumentEntry& entry = documents[sub];
    Unlist(entry);
    entry.focused = ++focus_stamp;
    entry.z = --z_front;
    List(sub, entry);
  }

  void SendToBack(QMdiSubWindow* sub) {
    const auto found = documents.find(sub);
    if (found == documents.end()) return;
    Unlist(*found);
    found->z = ++z_back;
    List(sub, *found);
  }

  // The place in the front-to-back order; windows the services do not know come first.
  qint64 ZOf(QMdiSubWindow* sub) const {
    const auto found = documents.constFind(sub);
    return found == documents.constEnd() ? std::numeric_limits<qint64>::min() : found->z;
  }

  void Clear() {
    batch_active = nullptr;
    batch_state_changed = nullptr;
    documents.clear();
    order.clear();
    z_open.clear();
    z_shown.clear();
    titles.clear();
  }

 private:
  bool HandleKey(QKeyEvent* key, bool override_only);
};

// The services' one instance.
Services& TheServices();

// A form's close and modal state, or nullptr when it has none yet; FormDataOf creates it.
FormData* FindData(const QWidget* form);
FormData* FormDataOf(QWidget* form);

// The sub-window of a document (given its form or the sub-window), or nullptr.
QMdiSubWindow* FrameOf(const QWidget* window);
// The form of a window: the widget a sub-window hosts, or the window itself.
QWidget* FormOf(QWidget* window);
// Documents of the area that are open: shown or minimized, not closed and waiting.
QList<QMdiSubWindow*> OpenSubWindows();
QMdiSubWindow* ActiveSub();
void Activate(QMdiSubWindow* sub);
// After the active document went away or was minimized: the frontmost remaining open document
// that is not minimized becomes active, or else the frontmost minimized one.
void ActivateFrontmost(const QMdiSubWindow* except);
// Takes a document window out of the area at once, so that it no longer counts, and activates
// another one when it was the active one.
void Detach(QMdiSubWindow* sub);
// The close query and close handler's decision, or nothing when the close is refused.
std::optional<TCloseAction> DecideClose(QWidget* form);
void ApplyClose(QWidget* form, TCloseAction action);

}  // namespace zorvelt::window_services_detail
