// The speed button under the mouse: hover, presses and releases, the group a latched button
// belongs to, the drop-down menu and the repeated click of a held button.
#include "toolbar/speed_button.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>

namespace zorvelt {

namespace {

// The shortest pause between repeats: the window system's timer floor. A pause of 0 would
// repeat at every turn of the event loop and flood the program with clicks.
constexpr int kMinRepeatDelayMs = 10;

int RepeatDelay(quint16 value) {
  return std::max<int>(value, kMinRepeatDelayMs);
}

}  // namespace

void TSpeedButton::Click() {
  if (on_click_) on_click_(this);
}

void TSpeedButton::UpdateMouseInControl() {
  const bool value =
      isEnabled() && QApplication::widgetAt(QCursor::pos()) == this && ApplicationIsActive();
  SetMouseInControl(value, /*repaint_now=*/value);
}

void TSpeedButton::SetMouseInControl(bool value, bool repaint_now) {
  if (mouse_in_control_ == value) return;
  mouse_in_control_ = value;
  // Hover changes only show on flat buttons.
  if (!flat_) return;
  if (repaint_now) {
    repaint();
  } else {
    update();
  }
}

void TSpeedButton::NotifyGroup() {
  if (group_index_ == 0 || parentWidget() == nullptr) return;
  const QObjectList siblings = parentWidget()->children();
  for (QObject* sibling : siblings) {
    if (auto* button = qobject_cast<TSpeedButton*>(sibling)) {
      button->ButtonPressedNotice(group_index_, this);
    }
  }
}

void TSpeedButton::ButtonPressedNotice(int group_index, TSpeedButton* sender) {
  if (group_index != group_index_ || parentWidget() == nullptr || sender == nullptr ||
      sender == this) {
    return;
  }
  if (sender->down_ && down_) {
    // Directly, not through SetDown: no notice back, no click.
    down_ = false;
    look_ = lkUp;
    update();
  }
  allow_all_up_ = sender->allow_all_up_;
}

bool TSpeedButton::PopupDropDownMenu(const QPoint& client_point) {
  QMenu* menu = drop_down_menu_;
  if (menu == nullptr) return false;
  const QVariant auto_popup = menu->property("AutoPopup");
  if (auto_popup.isValid() && !auto_popup.toBool()) return false;
  // Cancel any explicit mouse grab of the window; the menu takes the mouse while it is open.
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  menu->setProperty("PopupComponent", QVariant::fromValue<QObject*>(this));
  // A click on this button closes the menu; Qt need not replay it to the button (where Qt
  // replays it anyway, the press handler drops it).
  menu->setNoReplayFor(this);
  menu->exec(mapToGlobal(client_point));
  return true;
}

bool TSpeedButton::Inside(int x, int y) const {
  return x >= 0 && x < width() && y >= 0 && y <= height();
}

void TSpeedButton::FinishPress(Qt::MouseButton button, int x, int y) {
  if (pressing_ && button == Qt::LeftButton) {
    pressing_ = false;
    look_ = lkUp;
    const bool inside = Inside(x, y);
    if (group_index_ == 0) {
      repaint();
    } else if (inside) {
      SetDown(!down_);
      // Refused (a latched button without AllowAllUp) or latched: it shows latched.
      if (down_) look_ = lkLatched;
      update();
    } else {
      if (down_) look_ = lkLatched;
      repaint();
    }
    if (inside && !menu_tracking_) Click();
  }
  UpdateMouseInControl();
}

void TSpeedButton::RepeatTimerTick() {
  repeat_timer_->setInterval(RepeatDelay(repeat_interval_));
  // Pressing stands for holding the mouse: the button keeps the implicit grab of its press.
  if (look_ != lkPressed || !pressing_ || !isEnabled()) return;
  try {
    Click();
  } catch (...) {
    if (repeat_timer_ != nullptr) repeat_timer_->stop();
    throw;
  }
}

// --- Mouse hooks ------------------------------------------------------------------------------

void TSpeedButton::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  if (menu_tracking_) return;
  if (on_mouse_down_) on_mouse_down_(this, button, shift, x, y);
  if (!mouse_in_control_ && isEnabled()) {
    mouse_in_control_ = true;
    repaint();
  }
  if (button != Qt::LeftButton || !isEnabled()) return;
  if (!down_) {
    look_ = lkPressed;
    repaint();
  }
  pressing_ = true;
  menu_tracking_ = true;
  bool menu_shown = false;
  try {
    menu_shown = PopupDropDownMenu(QPoint(-1, height()));
    // No click: MenuTracking is still set.
    if (menu_shown) FinishPress(button, x, y);
  } catch (...) {
    menu_tracking_ = false;
    throw;
  }
  menu_tracking_ = false;
  if (menu_shown) {
    // The click that closed the menu comes back as a queued press on this button; drop it
    // when it arrives before the events queued from now on.
    discard_replayed_press_ = true;
    QTimer::singleShot(0, this, [this] { discard_replayed_press_ = false; });
  }
  if (allow_timer_) {
    if (repeat_timer_ == nullptr) {
      repeat_timer_ = new QTimer(this);
      // A coarse timer may fire up to 5% early; the first repeat must not come before InitPause.
      repeat_timer_->setTimerType(Qt::PreciseTimer);
      connect(repeat_timer_, &QTimer::timeout, this, &TSpeedButton::RepeatTimerTick);
    }
    repeat_timer_->setInterval(RepeatDelay(init_pause_));
    repeat_timer_->start();
  }
}

void TSpeedButton::MouseMove(Qt::KeyboardModifiers shift, int x, int y) {
  if (on_mouse_move_) on_mouse_move_(this, shift, x, y);
  if (!pressing_) return;
  TButtonLook look = lkUp;
  if (down_) {
    look = lkLatched;
  } else if (Inside(x, y)) {
    look = lkPressed;
  }
  if (look == look_) return;
  look_ = look;
  repaint();
}

void TSpeedButton::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  if (on_mouse_up_) on_mouse_up_(this, button, shift, x, y);
  FinishPress(button, x, y);
  if (repeat_timer_ != nullptr) repeat_timer_->stop();
}

// --- Qt mouse events --------------------------------------------------------------------------

void TSpeedButton::mousePressEvent(QMouseEvent* event) {
  event->accept();
  const QPoint p = event->position().toPoint();
  if (discard_replayed_press_ && event->button() == Qt::LeftButton && Inside(p.x(), p.y())) {
    discard_replayed_press_ = false;
    return;
  }
  MouseDown(event->button(), event->modifiers(), p.x(), p.y());
  if (event->button() == Qt::RightButton) UpdateMouseInControl();
}

void TSpeedButton::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  if (menu_tracking_) return;
  const QPoint p = event->position().toPoint();
  if (discard_replayed_press_ && event->button() == Qt::LeftButton && Inside(p.x(), p.y())) {
    discard_replayed_press_ = false;
    return;
  }
  MouseDown(event->button(), event->modifiers(), p.x(), p.y());
  if (event->button() == Qt::LeftButton) {
    if (down_ && on_dbl_click_) on_dbl_click_(this);
  } else if (event->button() == Qt::RightButton) {
    UpdateMouseInControl();
  }
}

void TSpeedButton::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  const QPoint p = event->position().toPoint();
  MouseMove(event->modifiers(), p.x(), p.y());
}

void TSpeedButton::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  const QPoint p = event->position().toPoint();
  MouseUp(event->button(), event->modifiers(), p.x(), p.y());
  if (event->button() == Qt::RightButton) UpdateMouseInControl();
}

void TSpeedButton::enterEvent(QEnterEvent* event) {
  QWidget::enterEvent(event);
  if (!mouse_in_control_ && isEnabled() && ApplicationIsActive()) {
    SetMouseInControl(true, /*repaint_now=*/true);
  }
}

void TSpeedButton::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  if (mouse_in_control_ && isEnabled() && !pressing_) {
    SetMouseInControl(false, /*repaint_now=*/false);
  }
}

}  // namespace zorvelt
