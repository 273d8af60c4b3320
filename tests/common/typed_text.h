// Typing text into a widget as a person does, one key press and release per character. The
// events carry the text themselves: QTest::keyClicks cannot type letters outside ASCII.
#pragma once

#include <QString>

class QWidget;

namespace zorvelt::testing {

void SendText(QWidget* target, const QString& text);

}  // namespace zorvelt::testing
