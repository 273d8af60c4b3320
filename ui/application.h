// Start-up: creating the application's long-lived forms in their order, the start-up show
// command, and running the program. The forms are owned by the application and destroyed at its
// end in the reverse order of their creation.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace zorvelt {

// The forms created at start-up; destroying it destroys them, the last created first.
class ApplicationForms {
 public:
  ApplicationForms() = default;
  ApplicationForms(const ApplicationForms&) = delete;
  ApplicationForms& operator=(const ApplicationForms&) = delete;
  ~ApplicationForms();
  void Add(QWidget* form);
  QList<QWidget*> Forms() const;

 private:
  QList<QPointer<QWidget>> forms_;
};

// Creates MainForm (shown, centred), then the dialogs (hidden), exactly as start-up does, without
// applying the show command or running the event loop. Needs a QApplication.
std::unique_ptr<ApplicationForms> CreateApplicationForms();

enum class TStartShow { Default, Maximized, Minimized };
// The start-up show command from the environment variable ZORVELT_SHOW ("maximized" or
// "minimized", any case); anything else, or nothing, is the default.
TStartShow StartShowFromEnvironment();
// Maximizes the main window or minimizes the application as the command asks.
void ApplyStartShow(TStartShow show);

// The whole program: start-up, event loop, orderly end. Returns the exit code.
int RunApplication(int argc, char** argv);

}  // namespace zorvelt
