#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSignalBlocker>
#include <QStyle>
#include <stdexcept>

#include "ui/window_services.h"
#include "ui/window_services_state.h"

namespace zorvelt {

using namespace window_services_detail;

namespace {

void PlaceByDefault(QMdiSubWindow* sub) {
  QMdiArea* area = TheServices().area;
  const QSize client = area->viewport()->size();
  const QSize size(client.width() * 3 / 4, client.height() * 3 / 4);
  // Each new window stands one title bar lower and further right than the previous one, and the
  // row starts again at the corner when a window would leave the area.
  const int step = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub) +
                   sub->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub);
  QPoint pos(TheServices().default_place_index * step, TheServices().default_place_index * step);
  if (pos.x() + size.width() > client.width() || pos.y() + size.height() > client.height()) {
    TheServices().default_place_index = 0;
    pos = QPoint(0, 0);
  }
  ++TheServices().default_place_index;
  sub->setGeometry(QRect(pos, size));
}

void ApplyWindowState(QWidget* frame, TWindowState state) {
  switch (state) {
    case wsNormal:
      frame->showNormal();
      break;
    case wsMinimized:
      // A document that was active hands the activation on when its state changes (AddDocument).
      frame->showMinimized();
      break;
    case wsMaximized:
      frame->showMaximized();
      break;
  }
}

// Brings the area in line with what a batch of changes did, in one pass each.
void EndBatch() {
  Services& s = TheServices();
  QMdiArea* area = s.area;
  if (area) {
    // The area lays out the row of minimized icons when it hears that a window entered or left
    // the minimized state; it hears it once, for the last one (the active flag is the same on
    // both sides, so no activation is heard).
    if (QMdiSubWindow* sub = s.batch_state_changed) {
      const Qt::WindowStates now = sub->windowState();
      emit sub->windowStateChanged(now ^ Qt::WindowMinimized, now);
    }
    if (s.batch_restack) {
      for (auto it = s.z_open.rbegin(); it != s.z_open.rend(); ++it) it->second->raise();
    }
    QMdiSubWindow* active = s.batch_active;
    if (active && active->isHidden()) active = nullptr;
    if (active && active != area->currentSubWindow()) {
      area->setActiveSubWindow(active);
      // An icon holds the focus itself, as one that Qt minimized step by step does, not the
      // hidden widget inside it.
      if (active->isMinimized() && active->isAncestorOf(QApplication::focusWidget()))
        active->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* focus = s.batch_focus; focus && !QApplication::focusWidget() && active &&
                                               active->isAncestorOf(focus) && focus->isVisible()) {
      // The active window kept its place but lost the focus while disabled for a change.
      focus->setFocus(Qt::OtherFocusReason);
    }
    // A window shown again holds the focus in the widget that last had it, not in its frame.
    QWidget* inner = active && active->widget() ? active->widget()->focusWidget() : nullptr;
    if (inner && !active->isMinimized() && QApplication::focusWidget() == active)
      inner->setFocus(Qt::OtherFocusReason);
  }
  s.in_batch = false;
  s.batch_active = nullptr;
  s.batch_focus = nullptr;
  s.batch_restack = false;
  s.batch_state_changed = nullptr;
}

}  // namespace

namespace window_services_detail {

QMdiSubWindow* FrameOf(const QWidget* window) {
  if (!window) return nullptr;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(const_cast<QWidget*>(window))) return sub;
  return qobject_cast<QMdiSubWindow*>(window->parentWidget());
}

// The form of a window: the widget a sub-window hosts, or the window itself.
QWidget* FormOf(QWidget* window) {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(window)) return sub->widget() ? sub->widget() : sub;
  return window;
}

// Documents of the area that are open: shown or minimized, not closed and waiting.
QList<QMdiSubWindow*> OpenSubWindows() {
  QList<QMdiSubWindow*> result;
  if (!TheServices().area) return result;
  for (QMdiSubWindow* sub : TheServices().area->subWindowList(QMdiArea::CreationOrder))
    if (!sub->isHidden()) result.append(sub);
  return result;
}

QMdiSubWindow* ActiveSub() {
  const Services& s = TheServices();
  if (!s.area) return nullptr;
  QMdiSubWindow* sub = s.in_batch ? s.batch_active.data() : s.area->currentSubWindow();
  if (sub && !sub->isHidden()) return sub;
  return nullptr;
}

void Activate(QMdiSubWindow* sub) {
  Services& s = TheServices();
  if (!sub || !s.area) return;
  if (s.in_batch) {
    s.batch_active = sub;
    s.batch_restack = true;
  } else {
    s.area->setActiveSubWindow(sub);
  }
  s.NoteActivated(sub);
}

// After the active document went away or was minimized: the frontmost remaining open document
// that is not minimized becomes active, or else the frontmost minimized one.
void ActivateFrontmost(const QMdiSubWindow* except) {
  Services& s = TheServices();
  for (const auto& [z, sub] : s.z_shown) {
    if (sub == except) continue;
    Activate(sub);
    return;
  }
  for (const auto& [z, sub] : s.z_open) {
    if (sub == except) continue;
    Activate(sub);
    return;
  }
}

// Takes a document window out of the area at once, so that it no longer counts, and activates
// another one when it was the active one.
void Detach(QMdiSubWindow* sub) {
  Services& s = TheServices();
  if (!s.area) return;
  const bool was_active = (s.in_batch ? s.batch_active.data() : s.area->currentSubWindow()) == sub;
  // Qt's area would activate a window of its own choosing when the active one leaves it, visiting
  // every document; the services choose the next one themselves. (Deactivated while the services
  // still know it, or its state change would make it a document again.)
  if (s.area->currentSubWindow() == sub) s.area->setActiveSubWindow(nullptr);
  s.Forget(sub);
  if (was_active) s.batch_active = nullptr;
  // Taking a window out of the area walks the whole focus chain; in a batch it is only hidden,
  // and leaves the area when it is destroyed.
  if (!s.in_batch) s.area->removeSubWindow(sub);
  sub->hide();
  if (was_active) ActivateFrontmost(sub);
}

std::optional<TCloseAction> DecideClose(QWidget* form) {
  QMdiSubWindow* sub = FrameOf(form);
  FormData* data = FindData(form);
  if (data && data->running_modal) {
    SetModalResult(form, mrCancel);
    return std::nullopt;
  }
  const bool is_main = form == TheServices().main_form;
  if (is_main) {
    for (QMdiSubWindow* doc : OpenSubWindows()) {
      FormData* doc_data = FindData(FormOf(doc));
      if (doc_data && doc_data->on_close_query && !doc_data->on_close_query()) return std::nullopt;
    }
  }
  if (data && data->on_close_query && !data->on_close_query()) return std::nullopt;
  TCloseAction action = caHide;
  if (sub) {
    action = (sub->windowFlags() & Qt::WindowMinimizeButtonHint) ? caMinimize : caNone;
  }
  if (data && data->on_close) data->on_close(action);
  return action;
}

void ApplyClose(QWidget* form, TCloseAction action) {
  QMdiSubWindow* sub = FrameOf(form);
  if (form == TheServices().main_form) {
    // Any action but caNone on the main window ends the program. Qt's own close hides the main
    // window; the application ends with its last visible window.
    if (action == caNone) return;
    TheServices().passing_close = form;
    form->close();
    TheServices().passing_close = nullptr;
    return;
  }
  switch (action) {
    case caNone:
      return;
    case caHide:
      (sub ? static_cast<QWidget*>(sub) : form)->hide();
      return;
    case caMinimize:
      SetWindowState(form, wsMinimized);
      return;
    case caFree:
      if (sub) {
        Detach(sub);
        sub->deleteLater();
      } else {
        form->hide();
        form->deleteLater();
      }
      return;
  }
}

bool Services::FilterDocumentEvent(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::WindowStateChange:
      if (auto* sub = qobject_cast<QMdiSubWindow*>(watched)) {
        // A sub-window that reached the area without AddDocument is a document once it shows.
        if (!documents.contains(sub) && area && sub->mdiArea() == area && !sub->isHidden())
          Register(sub);
        else
          NoteShown(sub);
      }
      return false;
    case QEvent::Close: {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (!widget || widget == passing_close) return false;
      QWidget* form = FormOf(widget);
      const bool ours = widget == main_form || qobject_cast<QMdiSubWindow*>(widget) ||
                        (FindData(form) && FindData(form)->running_modal);
      if (!ours) return false;
      event->ignore();
      // The main window's own close goes through when it ends the program, so that Qt's quit
      // (which asks every window to close) is not vetoed.
      bool accept = false;
      RunGuarded([this, form, &accept] {
        if (form != main_form) {
          CloseWindow(form);
          return;
        }
        const std::optional<TCloseAction> action = DecideClose(form);
        accept = action && *action != caNone;
      });
      if (!accept) return true;
      event->accept();
      return false;
    }
    default:
      return false;
  }
}

}  // namespace window_services_detail

// --- The main window and its documents --------------------------------------------------------

void RegisterMainForm(QMainWindow* form, QMdiArea* area) {
  Services& s = TheServices();
  QObject::disconnect(s.activation_connection);
  s.Clear();
  s.default_place_index = 0;
  s.main_form = form;
  s.area = area;
  if (area) {
    // Closing a document must give the focus back in the order of the focus history.
    area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    s.activation_connection =
        QObject::connect(area, &QMdiArea::subWindowActivated, &s,
                         [](QMdiSubWindow* sub) { TheServices().NoteActivated(sub); });
  }
  // The keys of the main window are seen before any widget of it handles them. This one filter
  // also sees the main window's own events: a second filter on the window would answer its close
  // twice and ask every document twice.
  qApp->removeEventFilter(&s);
  if (form) qApp->installEventFilter(&s);
}

QMainWindow* MainFormWindow() {
  return TheServices().main_form;
}
QMdiArea* DocumentArea() {
  return TheServices().area;
}

QMdiSubWindow* AddDocument(QWidget* form) {
  Services& s = TheServices();
  if (!s.area) throw std::runtime_error("There is no document area");
  QMdiSubWindow* sub = s.area->addSubWindow(form);
  sub->setAttribute(Qt::WA_DeleteOnClose, false);
  // The document keys are ours (Ctrl+F4 closes through the close behaviour, Ctrl+F6 switches);
  // the sub-window's own menu keys would bypass that and differ between platforms.
  for (QAction* action : sub->systemMenu()->actions()) action->setShortcut(QKeySequence());
  s.Register(sub);
  // Qt keeps a minimized document active, whatever minimized it (the title-bar button, the
  // system menu, a double-click on the title, SetWindowState); the window system activates
  // another one.
  QObject::connect(sub, &QMdiSubWindow::windowStateChanged, &s,
                   [sub](Qt::WindowStates old_state, Qt::WindowStates new_state) {
                     TheServices().NoteShown(sub);
                     // A batch hands the activation on itself (SetWindowState).
                     if (TheServices().in_batch) return;
                     const bool minimized =
                         (new_state & Qt::WindowMinimized) && !(old_state & Qt::WindowMinimized);
                     if (minimized && ActiveSub() == sub) ActivateFrontmost(sub);
                   });
  PlaceByDefault(sub);
  ShowInFront(form);
  if (s.on_documents_changed) s.on_documents_changed();
  return sub;
}

void SetOnDocumentsChanged(std::function<void()> handler) {
  TheServices().on_documents_changed = std::move(handler);
}

int DocumentCount() {
  return static_cast<int>(TheServices().order.size());
}

QWidget* DocumentAt(int index) {
  const DocumentOrder& order = TheServices().order;
  if (index < 0 || static_cast<std::size_t>(index) >= order.size()) return nullptr;
  return FormOf(order.find_by_order(static_cast<std::size_t>(index))->second);
}

QWidget* FindDocument(const QString& title) {
  Services& s = TheServices();
  QMdiSubWindow* first = nullptr;
  qint64 first_key = 0;
  const auto [begin, end] = s.titles.equal_range(title);
  for (auto it = begin; it != end; ++it) {
    const DocumentEntry& entry = s.documents[*it];
    if (!entry.open) continue;
    const qint64 key = Services::OrderKey(entry);
    if (!first || key < first_key) {
      first = *it;
      first_key = key;
    }
  }
  return first ? FormOf(first) : nullptr;
}

QWidget* ActiveDocument() {
  QMdiSubWindow* sub = ActiveSub();
  return sub ? FormOf(sub) : nullptr;
}

void CascadeDocuments() {
  if (TheServices().area) TheServices().area->cascadeSubWindows();
}

void TileDocuments() {
  QMdiArea* area = TheServices().area;
  if (!area) return;
  QList<QMdiSubWindow*> tiled;
  int icon_row = 0;
  for (QMdiSubWindow* sub : OpenSubWindows()) {
    if (!sub->isMinimized())
      tiled.append(sub);
    else
      icon_row = qMax(icon_row, sub->height());
  }
  if (tiled.isEmpty()) return;
  // Minimized windows keep their row at the bottom; the tiles share the rest.
  QRect client = area->viewport()->rect();
  client.setHeight(qMax(1, client.height() - icon_row));
  const int n = static_cast<int>(tiled.size());
  const int height = client.height() / n;
  // The active window on top, the others below it in front-to-back order.
  std::sort(tiled.begin(), tiled.end(), [](QMdiSubWindow* a, QMdiSubWindow* b) {
    return TheServices().ZOf(a) < TheServices().ZOf(b);
  });
  for (int i = 0; i < n; ++i) {
    QMdiSubWindow* sub = tiled[i];
    if (sub->isMaximized()) sub->showNormal();
    const int bottom = i == n - 1 ? client.height() : (i + 1) * height;
    sub->setGeometry(QRect(0, i * height, client.width(), bottom - i * height));
  }
}

void NextDocument() {
  QMdiSubWindow* active = ActiveSub();
  if (!active) return;
  Services& s = TheServices();
  QMdiSubWindow* next = nullptr;
  for (const auto& [z, sub] : s.z_open)
    if (sub != active) {
      next = sub;
      break;
    }
  if (!next) return;
  s.SendToBack(active);
  Activate(next);
  // Activating raises the next window alone; the one left goes behind all the others (a batch
  // restacks at its end).
  if (!s.in_batch) active->lower();
}

void PreviousDocument() {
  QMdiSubWindow* active = ActiveSub();
  if (!active) return;
  Services& s = TheServices();
  for (auto it = s.z_open.rbegin(); it != s.z_open.rend(); ++it) {
    if (it->second != active) {
      Activate(it->second);
      return;
    }
  }
}

void BatchDocumentChanges(const std::function<void()>& changes) {
  Services& s = TheServices();
  if (s.in_batch) {
    changes();
    return;
  }
  s.in_batch = true;
  s.batch_active = s.area ? s.area->currentSubWindow() : nullptr;
  s.batch_focus = QApplication::focusWidget();
  struct BatchEnd {
    ~BatchEnd() { EndBatch(); }
  } end;
  changes();
}

void DestroyDocument(QWidget* document) {
  QMdiSubWindow* sub = FrameOf(document);
  if (!sub) return;
  Detach(sub);
  delete sub;
}

// --- Window state, front, close --------------------------------------------------------------

TWindowState WindowState(const QWidget* window) {
  const QWidget* frame = FrameOf(window);
  if (!frame) frame = window;
  if (frame->isMinimized()) return wsMinimized;
  if (frame->isMaximized()) return wsMaximized;
  return wsNormal;
}

void SetWindowState(QWidget* window, TWindowState state) {
  if (!window || WindowState(window) == state) return;
  QMdiSubWindow* sub = FrameOf(window);
  QWidget* frame = sub ? static_cast<QWidget*>(sub) : window;
  Services& s = TheServices();
  if (sub && s.in_batch) {
    const bool was_minimized = sub->isMinimized();
    {
      // Unheard by the area, which would lay out every icon or restack at each change; the
      // batch's end does that once.
      const QSignalBlocker quiet(sub);
      // Disabled for the change, a sub-window other than the area's active one takes neither the
      // focus nor the activation that Qt gives it on the way, which the area would not hear of.
      const bool disable =
          sub != s.area->currentSubWindow() && !sub->testAttribute(Qt::WA_Disabled);
      if (disable) sub->setEnabled(false);
      ApplyWindowState(sub, state);
      if (disable) sub->setEnabled(true);
    }
    s.NoteShown(sub);
    if (sub->isMinimized() != was_minimized) s.batch_state_changed = sub;
    if (state == wsMinimized && ActiveSub() == sub) ActivateFrontmost(sub);
    return;
  }
  ApplyWindowState(frame, state);
}

void ShowInFront(QWidget* window) {
  if (!window) return;
  if (QMdiSubWindow* sub = FrameOf(window)) {
    sub->show();
    sub->raise();
    Activate(sub);
    return;
  }
  window->show();
  window->raise();
  window->activateWindow();
}

void SetOnCloseQuery(QWidget* form, std::function<bool()> handler) {
  FormDataOf(form)->on_close_query = std::move(handler);
}

void SetOnClose(QWidget* form, std::function<void(TCloseAction&)> handler) {
  FormDataOf(form)->on_close = std::move(handler);
}

void CloseWindow(QWidget* window) {
  if (!window) return;
  QWidget* form = FormOf(window);
  const std::optional<TCloseAction> action = DecideClose(form);
  if (action) ApplyClose(form, *action);
}

}  // namespace zorvelt
