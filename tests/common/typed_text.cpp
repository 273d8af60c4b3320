/*
 * Sends each character as a key press and release pair that carries the character as its text with
 * Qt::Key_unknown, delivered synchronously through sendEvent.
 */
#include "tests/common/typed_text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace zorvelt::testing {

void SendText(QWidget* target, const QString& text) {
  for (QChar ch : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(target, &release);
  }
}

}  // namespace zorvelt::testing
