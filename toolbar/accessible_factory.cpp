#include "toolbar/accessible_factory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>

#include "toolbar/speed_bar.h"
#include "toolbar/speed_button.h"
#include "toolbar/speed_button_accessible.h"

namespace zorvelt {
namespace {

// Tells screen readers when a speed button's pressed or latched state, or its hint, changes.
// Every change of the button's look schedules a repaint, so the paint is where a change is
// seen; a reader that caches states would otherwise keep reading the old ones.
class TSpeedButtonWatcher : public QObject {
 public:
  explicit TSpeedButtonWatcher(TSpeedButton* button) : QObject(button), button_(button) {
    Remember();
    button->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != button_) return false;
    if (event->type() == QEvent::Paint) {
      QAccessible::State changed;
      changed.pressed = pressed_ != (button_->Look() == lkPressed);
      changed.checked = checked_ != button_->Down();
      changed.checkable = checkable_ != (button_->GroupIndex() != 0);
      if (changed.pressed || changed.checked || changed.checkable) {
        Remember();
        QAccessibleStateChangeEvent notice(button_, changed);
        QAccessible::updateAccessibility(&notice);
      }
    } else if (event->type() == QEvent::ToolTipChange) {
      // The hint gives the name and the description.
      QAccessibleEvent name(button_, QAccessible::NameChanged);
      QAccessible::updateAccessibility(&name);
      QAccessibleEvent description(button_, QAccessible::DescriptionChanged);
      QAccessible::updateAccessibility(&description);
    }
    return false;
  }

 private:
  void Remember() {
    pressed_ = button_->Look() == lkPressed;
    checked_ = button_->Down();
    checkable_ = button_->GroupIndex() != 0;
  }

  TSpeedButton* button_;
  bool pressed_ = false;
  bool checked_ = false;
  bool checkable_ = false;
};

QAccessibleInterface* ToolbarFactory(const QString&, QObject* object) {
  if (auto* button = qobject_cast<TSpeedButton*>(object)) {
    bool watched = false;
    for (QObject* child : button->children())
      watched = watched || dynamic_cast<TSpeedButtonWatcher*>(child) != nullptr;
    if (!watched) new TSpeedButtonWatcher(button);
    return new TSpeedButtonAccessible(button);
  }
  // The bar's name is its accessibleName, which its layout description gives.
  if (auto* bar = qobject_cast<TSpeedBar*>(object))
    return new QAccessibleWidget(bar, QAccessible::ToolBar);
  return nullptr;
}

}  // namespace

void InstallToolbarAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(ToolbarFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace zorvelt
