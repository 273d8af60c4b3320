// SIGTERM and SIGINT close a window as its close box would, instead of killing the program: a
// session that logs out, a service manager, or Ctrl+C in the terminal that started it ends it
// through its own close handling, with exit status 0.
#pragma once

#include <QWidget>

namespace zorvelt {

// From now on, each SIGTERM or SIGINT closes window (through its close event) on the
// user-interface thread. Call once, after the QApplication exists.
void CloseOnTerminationSignals(QWidget* window);

}  // namespace zorvelt
