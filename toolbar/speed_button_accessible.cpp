#include "toolbar/speed_button_accessible.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include "toolbar/speed_button.h"
#include "toolbar/spoken_caption.h"

namespace zorvelt {

TSpeedButtonAccessible::TSpeedButtonAccessible(TSpeedButton* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

TSpeedButton* TSpeedButtonAccessible::Button() const {
  return static_cast<TSpeedButton*>(widget());
}

QAccessible::Role TSpeedButtonAccessible::role() const {
  return QAccessible::Button;
}

QAccessible::State TSpeedButtonAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  const TSpeedButton* button = Button();
  // It never takes the keyboard focus; it is reached by the mouse or by its action.
  state.focusable = false;
  state.focused = false;
  state.pressed = button->Look() == lkPressed;
  // A button of a group latches down: a toggle button, checked while latched.
  state.checkable = button->GroupIndex() != 0;
  state.checked = button->Down();
  return state;
}

QString TSpeedButtonAccessible::text(QAccessible::Text t) const {
  const TSpeedButton* button = Button();
  switch (t) {
    case QAccessible::Name: {
      if (!button->accessibleName().isEmpty()) return button->accessibleName();
      const QString hint = TSpeedButton::ShortHint(button->Hint());
      if (!hint.isEmpty()) return hint;
      return SpokenCaption(button->Caption());
    }
    case QAccessible::Description:
      if (!button->accessibleDescription().isEmpty()) return button->accessibleDescription();
      return LongHint(button->Hint());
    default:
      return QAccessibleWidget::text(t);
  }
}

QStringList TSpeedButtonAccessible::actionNames() const {
  // A disabled button ignores the mouse, so it offers nothing to press.
  if (!Button()->isEnabled()) return {};
  return {pressAction()};
}

void TSpeedButtonAccessible::doAction(const QString& actionName) {
  if (actionName == pressAction() && Button()->isEnabled()) PostClick(Button());
}

QString TSpeedButtonAccessible::LongHint(const QString& hint) {
  const qsizetype bar = hint.indexOf(QLatin1Char('|'));
  return bar < 0 ? hint : hint.mid(bar + 1);
}

void TSpeedButtonAccessible::PostClick(TSpeedButton* button) {
  QTimer::singleShot(0, button, [target = QPointer<TSpeedButton>(button)] {
    if (!target || !target->isEnabled()) return;
    const QPointF centre = QRectF(target->rect()).center();
    const QPointF global = target->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    // The press may have run a command that destroyed the button.
    if (!target) return;
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
  });
}

}  // namespace zorvelt
