#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "ui/window_services.h"
#include "ui/window_services_state.h"

namespace zorvelt {

using namespace window_services_detail;

namespace {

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

namespace window_services_detail {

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

bool Services::FilterKeyEvent(QObject* watched, QEvent* event) {
  switch (event->type()) {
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

}  // namespace window_services_detail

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

}  // namespace zorvelt
