// What a screen reader meets for a speed button. The button paints itself and is no
// QAbstractButton, so without this it would be a nameless filler that offers nothing. Here it
// is a push button, or a toggle button where it latches (a button of a group); its name is the
// short part of its hint (its caption when it has no hint), its description the long part; its
// states follow the button (pressed while held down, checked while latched, disabled); and its
// press action clicks it as a mouse click does.
#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleWidget>

namespace zorvelt {

class TSpeedButton;

class TSpeedButtonAccessible : public QAccessibleWidget {
 public:
  explicit TSpeedButtonAccessible(TSpeedButton* button);

  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  QString text(QAccessible::Text t) const override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;

  TSpeedButton* Button() const;

  // The part of a hint after the first "|" (all of it without one).
  static QString LongHint(const QString& hint);
  // Clicks the button as the mouse does: a left press and release at its centre, delivered once
  // control returns to the event loop, so that a command that runs a modal window does not hold
  // up the screen reader's call.
  static void PostClick(TSpeedButton* button);
};

}  // namespace zorvelt
