// The real program's start-up: every form created as zorvelt creates them, the main window
// painted once, then the orderly end.
#include <QApplication>

#include "paint_then_quit.h"
#include "ui/application.h"
#include "ui/main_form.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  PaintThenQuit quit([] { return zorvelt::MainForm; });
  app.installEventFilter(&quit);
  std::unique_ptr<zorvelt::ApplicationForms> forms = zorvelt::CreateApplicationForms();
  return QApplication::exec();
}
