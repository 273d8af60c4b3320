#include "ui/window_services.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QEventLoop>
#include <QFileInfo>
#include <QHash>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QList>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComplex>
#include <QToolTip>
#include <exception>
#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>

namespace zorvelt {
namespace {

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

FormData* FindData(const QWidget* form) {
  if (!form) return nullptr;
  for (QObject* child : form->children())
    if (auto* data = dynamic_cast<FormData*>(child)) return data;
  return nullptr;
}

FormData* Data(QWidget* form) {
  FormData* data = FindData(form);
  return data ? data : new FormData(form);
}

// The layouts' fields were drawn with the classic 16-pixel drop-down button inside a 2-pixel
// edge. The platform style's button is wider; at 15 pixels (its own edge drawn flat) the longest
// sign name in Liberation Sans Bold fits the sign field as the classic font did.
constexpr int kClassicDropDownWidth = 15;

// The application's style: tooltips wake up after the hint pause, and a drop-down field's button
// is no wider than the classic one, so that the field keeps the room for its text that its layout
// gave it. Everything else is the platform's style.
class HintStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return kHintPauseMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                       const QWidget* widget) const override {
    const QRect rect = QProxyStyle::subControlRect(control, option, sub, widget);
    if (control != CC_ComboBox || (sub != SC_ComboBoxArrow && sub != SC_ComboBoxEditField))
      return rect;
    const QRect arrow = QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget);
    const int spare = arrow.width() - kClassicDropDownWidth;
    if (spare <= 0) return rect;
    // The button keeps its right edge; the text field takes what it gives up.
    if (sub == SC_ComboBoxArrow) return rect.adjusted(spare, 0, 0, 0);
    return option->direction == Qt::RightToLeft ? rect.adjusted(-spare, 0, 0, 0)
                                                : rect.adjusted(0, 0, spare, 0);
  }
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
// and the keys of the main window.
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

  bool eventFilter(QObject* watched, QEvent* event) override;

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
    documents.clear();
    order.clear();
    z_open.clear();
    z_shown.clear();
    titles.clear();
  }

 private:
  bool HandleKey(QKeyEvent* key, bool override_only);
};

Services& S() {
  static Services* services = new Services;
  return *services;
}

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
  if (!S().area) return result;
  for (QMdiSubWindow* sub : S().area->subWindowList(QMdiArea::CreationOrder))
    if (!sub->isHidden()) result.append(sub);
  return result;
}

QMdiSubWindow* ActiveSub() {
  if (!S().area) return nullptr;
  QMdiSubWindow* sub = S().area->currentSubWindow();
  if (sub && !sub->isHidden()) return sub;
  return nullptr;
}

void Activate(QMdiSubWindow* sub) {
  if (!sub || !S().area) return;
  S().area->setActiveSubWindow(sub);
  S().NoteActivated(sub);
}

// After the active document went away or was minimized: the frontmost remaining open document
// that is not minimized becomes active, or else the frontmost minimized one.
void ActivateFrontmost(const QMdiSubWindow* except) {
  Services& s = S();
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
  if (!S().area) return;
  const bool was_active = S().area->currentSubWindow() == sub;
  S().Forget(sub);
  S().area->removeSubWindow(sub);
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
  const bool is_main = form == S().main_form;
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
  if (form == S().main_form) {
    // Any action but caNone on the main window ends the program. Qt's own close hides the main
    // window; the application ends with its last visible window.
    if (action == caNone) return;
    S().passing_close = form;
    form->close();
    S().passing_close = nullptr;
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

void PlaceByDefault(QMdiSubWindow* sub) {
  QMdiArea* area = S().area;
  const QSize client = area->viewport()->size();
  const QSize size(client.width() * 3 / 4, client.height() * 3 / 4);
  // Each new window stands one title bar lower and further right than the previous one, and the
  // row starts again at the corner when a window would leave the area.
  const int step = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub) +
                   sub->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub);
  QPoint pos(S().default_place_index * step, S().default_place_index * step);
  if (pos.x() + size.width() > client.width() || pos.y() + size.height() > client.height()) {
    S().default_place_index = 0;
    pos = QPoint(0, 0);
  }
  ++S().default_place_index;
  sub->setGeometry(QRect(pos, size));
}

bool Services::eventFilter(QObject* watched, QEvent* event) {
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
    case QEvent::Enter:
    case QEvent::Leave:
      if (watched == hinted) hinted = nullptr;
      return false;
    case QEvent::Hide: {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget == hinted) hinted = nullptr;
      FormData* data = FindData(widget);
      // A dialog that hid itself (accept, reject, Esc) ends its modal run.
      if (data && data->running_modal && data->modal_result == mrNone && widget->isHidden()) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        SetModalResult(widget, dialog && dialog->result() == QDialog::Accepted ? mrOk : mrCancel);
      }
      return false;
    }
    case QEvent::ToolTip: {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (!widget || !widget->property("Hint").isValid()) return false;
      const QString text = ShortHint(widget->property("Hint").toString());
      auto* help = static_cast<QHelpEvent*>(event);
      if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
      } else if (widget != hinted) {
        // Later tooltip events while the mouse stays (Qt sends them on every move) neither
        // prolong the hint nor show it again once it has hidden itself.
        QToolTip::showText(help->globalPos(), text, widget, QRect(), kHintHideMs);
        hinted = widget;
      }
      return true;
    }
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (!widget || !main_form || widget->window() != main_form) return false;
      return HandleKey(static_cast<QKeyEvent*>(event), event->type() == QEvent::ShortcutOverride);
    }
    default:
      return false;
  }
}

QList<QAction*> MenuActions(QWidget* menu) {
  QList<QAction*> result;
  for (QAction* action : menu->actions()) {
    result.append(action);
    if (action->menu()) result.append(MenuActions(action->menu()));
  }
  return result;
}

// Enabled along the whole chain of submenus up to the menu bar.
bool EnabledWithParents(QAction* action) {
  if (!ActionEnabled(action)) return false;
  for (QObject* holder : action->associatedObjects())
    if (auto* menu = qobject_cast<QMenu*>(holder)) return EnabledWithParents(menu->menuAction());
  return true;
}

bool Services::HandleKey(QKeyEvent* key, bool override_only) {
  if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return false;
  if (!main_form->isEnabled()) return false;
  const int shortcut = ShortCutFromKey(key->key(), key->modifiers());
  if (shortcut == 0) return false;

  // The document keys come first while a document is active.
  if (QMdiSubWindow* active = ActiveSub()) {
    const int ctrl_f4 = kCtrl + kVkF1 + 3;
    const int ctrl_f6 = kCtrl + kVkF1 + 5;
    if (shortcut == ctrl_f4 || shortcut == ctrl_f6 || shortcut == ctrl_f6 + kShift) {
      key->accept();
      if (override_only) return true;
      if (shortcut == ctrl_f4) {
        QWidget* form = FormOf(active);
        RunGuarded([form] { CloseWindow(form); });
      } else if (shortcut == ctrl_f6) {
        RunGuarded(NextDocument);
      } else {
        RunGuarded(PreviousDocument);
      }
      return true;
    }
  }

  QMenuBar* bar = main_form->menuBar();
  if (!bar) return false;
  for (QAction* action : MenuActions(bar)) {
    if (ActionShortCut(action) != shortcut) continue;
    // The key is consumed whether or not the item runs.
    key->accept();
    if (override_only) return true;
    if (EnabledWithParents(action)) {
      // QAction::trigger ignores invisible actions' visibility but not their enabled state.
      action->trigger();
    }
    return true;
  }
  return false;
}

struct KeyName {
  int vk;
  Qt::Key key;
  const char* name;
};

constexpr KeyName kKeyNames[] = {
    {0x08, Qt::Key_Backspace, "BkSp"}, {0x09, Qt::Key_Tab, "Tab"},
    {0x0D, Qt::Key_Return, "Enter"},   {0x1B, Qt::Key_Escape, "Esc"},
    {0x20, Qt::Key_Space, "Space"},    {0x21, Qt::Key_PageUp, "PgUp"},
    {0x22, Qt::Key_PageDown, "PgDn"},  {0x23, Qt::Key_End, "End"},
    {0x24, Qt::Key_Home, "Home"},      {0x25, Qt::Key_Left, "Left"},
    {0x26, Qt::Key_Up, "Up"},          {0x27, Qt::Key_Right, "Right"},
    {0x28, Qt::Key_Down, "Down"},      {0x2D, Qt::Key_Insert, "Ins"},
    {0x2E, Qt::Key_Delete, "Del"},
};

// The Qt key of a virtual-key code, or 0.
int QtKeyOfVk(int vk) {
  if (vk >= '0' && vk <= '9') return Qt::Key_0 + (vk - '0');
  if (vk >= 'A' && vk <= 'Z') return Qt::Key_A + (vk - 'A');
  if (vk >= kVkF1 && vk <= kVkF24) return Qt::Key_F1 + (vk - kVkF1);
  for (const KeyName& k : kKeyNames)
    if (k.vk == vk) return k.key;
  return 0;
}

QString VkName(int vk) {
  if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z')) return QString(QChar(vk));
  if (vk >= kVkF1 && vk <= kVkF24) return QStringLiteral("F%1").arg(vk - kVkF1 + 1);
  for (const KeyName& k : kKeyNames)
    if (k.vk == vk) return QString::fromLatin1(k.name);
  return QString();
}

// Runs a menu item whose shortcut Qt's shortcut map matched, by the rule of the main window's
// key handler: nothing while a modal window is up or the item's window is disabled, otherwise
// the item runs when it and its submenus are enabled.
class ShortCutRule : public QObject {
 public:
  explicit ShortCutRule(QAction* action) : QObject(action), action_(action) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != action_ || event->type() != QEvent::Shortcut) return false;
    const auto* window = qobject_cast<QWidget*>(action_->parent());
    if (QApplication::activeModalWidget() || (window && !window->isEnabled())) return true;
    if (EnabledWithParents(action_)) action_->trigger();
    return true;
  }

 private:
  QAction* action_;
};

}  // namespace

// --- The main window and its documents --------------------------------------------------------

void RegisterMainForm(QMainWindow* form, QMdiArea* area) {
  Services& s = S();
  QObject::disconnect(s.activation_connection);
  s.Clear();
  s.default_place_index = 0;
  s.main_form = form;
  s.area = area;
  if (area) {
    // Closing a document must give the focus back in the order of the focus history.
    area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    s.activation_connection = QObject::connect(area, &QMdiArea::subWindowActivated, &s,
                                               [](QMdiSubWindow* sub) { S().NoteActivated(sub); });
  }
  // The keys of the main window are seen before any widget of it handles them. This one filter
  // also sees the main window's own events: a second filter on the window would answer its close
  // twice and ask every document twice.
  qApp->removeEventFilter(&s);
  if (form) qApp->installEventFilter(&s);
}

QMainWindow* MainFormWindow() {
  return S().main_form;
}
QMdiArea* DocumentArea() {
  return S().area;
}

QMdiSubWindow* AddDocument(QWidget* form) {
  Services& s = S();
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
                     S().NoteShown(sub);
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
  S().on_documents_changed = std::move(handler);
}

int DocumentCount() {
  return static_cast<int>(S().order.size());
}

QWidget* DocumentAt(int index) {
  const DocumentOrder& order = S().order;
  if (index < 0 || static_cast<std::size_t>(index) >= order.size()) return nullptr;
  return FormOf(order.find_by_order(static_cast<std::size_t>(index))->second);
}

QWidget* FindDocument(const QString& title) {
  Services& s = S();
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
  if (S().area) S().area->cascadeSubWindows();
}

void TileDocuments() {
  QMdiArea* area = S().area;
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
  std::sort(tiled.begin(), tiled.end(),
            [](QMdiSubWindow* a, QMdiSubWindow* b) { return S().ZOf(a) < S().ZOf(b); });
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
  Services& s = S();
  QMdiSubWindow* next = nullptr;
  for (const auto& [z, sub] : s.z_open)
    if (sub != active) {
      next = sub;
      break;
    }
  if (!next) return;
  s.SendToBack(active);
  Activate(next);
  // Activating raises the next window alone; the one left goes behind all the others.
  active->lower();
}

void PreviousDocument() {
  QMdiSubWindow* active = ActiveSub();
  if (!active) return;
  Services& s = S();
  for (auto it = s.z_open.rbegin(); it != s.z_open.rend(); ++it) {
    if (it->second != active) {
      Activate(it->second);
      return;
    }
  }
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
  Data(form)->on_close_query = std::move(handler);
}

void SetOnClose(QWidget* form, std::function<void(TCloseAction&)> handler) {
  Data(form)->on_close = std::move(handler);
}

void CloseWindow(QWidget* window) {
  if (!window) return;
  QWidget* form = FormOf(window);
  const std::optional<TCloseAction> action = DecideClose(form);
  if (action) ApplyClose(form, *action);
}

// --- Modal runs ------------------------------------------------------------------------------

int ModalResult(const QWidget* form) {
  const FormData* data = FindData(form);
  return data ? data->modal_result : mrNone;
}

void SetModalResult(QWidget* form, int result) {
  FormData* data = Data(form);
  data->modal_result = result;
  if (result != mrNone && data->running_modal && data->modal_loop) data->modal_loop->exit(0);
}

void SetButtonModalResult(QAbstractButton* button, int result) {
  button->setProperty("ModalResult", result);
  QObject::connect(button, &QAbstractButton::clicked, button, [button] {
    const int value = button->property("ModalResult").toInt();
    if (value != mrNone) SetModalResult(button->window(), value);
  });
}

bool IsRunningModal(const QWidget* form) {
  const FormData* data = FindData(form);
  return data && data->running_modal;
}

int RunModal(QWidget* form) {
  if (!form || form->isVisible() || !form->isEnabled() || IsRunningModal(form) || FrameOf(form))
    throw std::runtime_error("Cannot make a visible window modal");
  FormData* data = Data(form);
  const Qt::WindowModality old_modality = form->windowModality();
  QPointer<QWidget> guard(form);
  QEventLoop loop;
  data->modal_result = mrNone;
  data->running_modal = true;
  data->modal_loop = &loop;
  form->installEventFilter(&S());
  // The run must end if the form goes away under it.
  QObject::connect(form, &QObject::destroyed, &loop, [&loop] { loop.exit(0); });
  form->setWindowModality(Qt::ApplicationModal);
  if (auto* dialog = qobject_cast<QDialog*>(form)) dialog->setResult(0);
  form->show();
  form->raise();
  form->activateWindow();
  if (data->modal_result == mrNone) loop.exec(QEventLoop::DialogExec);
  if (!guard) return mrCancel;
  data->running_modal = false;
  data->modal_loop = nullptr;
  form->removeEventFilter(&S());
  form->hide();
  form->setWindowModality(old_modality);
  return data->modal_result;
}

void MapLayoutFonts() {
  static bool mapped = false;
  if (mapped) return;
  mapped = true;
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  QFont::insertSubstitutions(QStringLiteral("MS Serif"),
                             {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
}

QFont DesignFont(const QString& family, int height) {
  MapLayoutFonts();
  QFont font(family);
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double scale = screen ? screen->logicalDotsPerInchY() / 96.0 : 1.0;
  if (height < 0)
    font.setPixelSize(qMax(1, qRound(-height * scale)));
  else if (height > 0)
    font.setPointSizeF(height * 72.0 / 96.0);
  return font;
}

// --- Application title and error guard -------------------------------------------------------

QString ApplicationTitle() {
  QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  if (name.isEmpty()) return name;
  return name.left(1).toUpper() + name.mid(1).toLower();
}

QString ErrorBoxText(const QString& message) {
  if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
  return message;
}

void ShowError(const QString& message) {
  QMessageBox box(QMessageBox::Critical, ApplicationTitle(), ErrorBoxText(message),
                  QMessageBox::Ok);
  box.exec();
}

void RunGuarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowError(QString::fromUtf8(error.what()));
  }
}

// --- Shortcut numbers --------------------------------------------------------------------------

QKeySequence ShortCutToKeySequence(int shortCut) {
  const int key = QtKeyOfVk(shortCut & 0xFF);
  if (shortCut == 0 || key == 0) return QKeySequence();
  int modifiers = 0;
  if (shortCut & kShift) modifiers |= Qt::SHIFT;
  if (shortCut & kCtrl) modifiers |= Qt::CTRL;
  if (shortCut & kAlt) modifiers |= Qt::ALT;
  return QKeySequence(key | modifiers);
}

QString ShortCutText(int shortCut) {
  if (shortCut == 0) return QString();
  QString text;
  if (shortCut & kShift) text += QStringLiteral("Shift+");
  if (shortCut & kCtrl) text += QStringLiteral("Ctrl+");
  if (shortCut & kAlt) text += QStringLiteral("Alt+");
  return text + VkName(shortCut & 0xFF);
}

int ShortCutFromKey(int qtKey, Qt::KeyboardModifiers modifiers) {
  int vk = 0;
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
    vk = '0' + (qtKey - Qt::Key_0);
  else if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
    vk = 'A' + (qtKey - Qt::Key_A);
  else if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
    vk = kVkF1 + (qtKey - Qt::Key_F1);
  else if (qtKey == Qt::Key_Backtab)
    vk = 0x09;
  else if (qtKey == Qt::Key_Enter)
    vk = 0x0D;
  else
    for (const KeyName& k : kKeyNames)
      if (k.key == qtKey) vk = k.vk;
  if (vk == 0) return 0;
  if (modifiers & Qt::ShiftModifier) vk |= kShift;
  if (modifiers & Qt::ControlModifier) vk |= kCtrl;
  if (modifiers & Qt::AltModifier) vk |= kAlt;
  return vk;
}

void SetActionShortCut(QAction* action, int shortCut) {
  // The caption alone is the item's text: the menu shows the key after it, and a screen reader
  // reads the caption as the name and the key as the item's key binding.
  QString caption = action->text();
  const qsizetype tab = caption.indexOf(QLatin1Char('\t'));
  if (tab >= 0) caption.truncate(tab);
  action->setProperty("ShortCut", shortCut);
  action->setText(caption);
  action->setShortcut(ShortCutToKeySequence(shortCut));
  action->setShortcutContext(Qt::WindowShortcut);
  // The main window's key handler answers the keys it can decode before Qt's shortcut map sees
  // them. A letter typed while a non-Latin keyboard layout is active (Alt+Ч on the key of Alt+X
  // with the Russian layout) reaches that handler as that layout's letter, while the shortcut
  // means the key itself; Qt's shortcut map also tries the Latin layout's letter of the key, so
  // the action's own shortcut catches such keys, and runs the item by the same rule.
  if (!action->property("ShortCutRule").isValid()) {
    action->installEventFilter(new ShortCutRule(action));
    action->setProperty("ShortCutRule", true);
  }
}

int ActionShortCut(const QAction* action) {
  return action->property("ShortCut").toInt();
}

void SetActionEnabled(QAction* action, bool enabled) {
  action->setProperty("Enabled", enabled);
  action->setEnabled(enabled);
}

bool ActionEnabled(const QAction* action) {
  const QVariant stored = action->property("Enabled");
  return stored.isValid() ? stored.toBool() : action->isEnabled();
}

// --- Hints -----------------------------------------------------------------------------------

void InstallHintStyle() {
  if (dynamic_cast<HintStyle*>(QApplication::style())) return;
  QApplication::setStyle(new HintStyle);
}

void SetHint(QWidget* widget, const QString& hint) {
  InstallHintStyle();
  widget->setProperty("Hint", hint);
  widget->setToolTip(ShortHint(hint));
  widget->removeEventFilter(&S());
  widget->installEventFilter(&S());
}

QString Hint(const QWidget* widget) {
  return widget->property("Hint").toString();
}

// --- Cursor table ----------------------------------------------------------------------------

QCursor CursorAt(int slot) {
  const auto found = S().cursors.constFind(slot);
  if (found != S().cursors.constEnd()) return *found;
  switch (slot) {
    case crNone:
      return QCursor(Qt::BlankCursor);
    case crCross:
      return QCursor(Qt::CrossCursor);
    case crIBeam:
      return QCursor(Qt::IBeamCursor);
    case crSizeNESW:
      return QCursor(Qt::SizeBDiagCursor);
    case crSizeNS:
      return QCursor(Qt::SizeVerCursor);
    case crSizeNWSE:
      return QCursor(Qt::SizeFDiagCursor);
    case crSizeWE:
      return QCursor(Qt::SizeHorCursor);
    case crUpArrow:
      return QCursor(Qt::UpArrowCursor);
    case crHourGlass:
      return QCursor(Qt::WaitCursor);
    case crDrag:
      return QCursor(Qt::DragCopyCursor);
    case crNoDrop:
      return QCursor(Qt::ForbiddenCursor);
    case crHSplit:
      return QCursor(Qt::SplitHCursor);
    case crVSplit:
      return QCursor(Qt::SplitVCursor);
    case crNo:
      return QCursor(Qt::ForbiddenCursor);
    case crAppStart:
      return QCursor(Qt::BusyCursor);
    case crHelp:
      return QCursor(Qt::WhatsThisCursor);
    case crHandPoint:
      return QCursor(Qt::PointingHandCursor);
    case crSizeAll:
      return QCursor(Qt::SizeAllCursor);
    default:
      return QCursor(Qt::ArrowCursor);
  }
}

void SetCursorSlot(int slot, const QCursor& cursor) {
  S().cursors.insert(slot, cursor);
  // Controls look their slot up whenever the mouse is over them; here they are told at once.
  for (QWidget* widget : QApplication::allWidgets())
    if (widget->property("Cursor").isValid() && widget->property("Cursor").toInt() == slot)
      widget->setCursor(cursor);
}

void SetControlCursor(QWidget* widget, int slot) {
  widget->setProperty("Cursor", slot);
  widget->setCursor(CursorAt(slot));
}

// --- Shell -------------------------------------------------------------------------------------

void OpenWithShell(const QString& target) {
  const QUrl url(target);
  if (S().opener)
    S().opener(url);
  else
    QDesktopServices::openUrl(url);
}

ShellOpener SetShellOpener(ShellOpener opener) {
  ShellOpener previous = std::move(S().opener);
  S().opener = std::move(opener);
  return previous;
}

}  // namespace zorvelt
