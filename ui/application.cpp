#include "ui/application.h"

#include <QApplication>
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <memory>

#include "toolbar/accessible_factory.h"
#include "toolbar/bar_drag_cursor.h"
#include "toolbar/speed_button.h"
#include "ui/about_form.h"
#include "ui/auto_url_label.h"
#include "ui/auto_url_label_accessible.h"
#include "ui/choise_form.h"
#include "ui/display_check.h"
#include "ui/main_form.h"
#include "ui/shadow_label_accessible.h"
#include "ui/termination_signals.h"
#include "ui/window_services.h"

namespace zorvelt {

ApplicationForms::~ApplicationForms() {
  while (!forms_.isEmpty()) delete forms_.takeLast().data();
}

void ApplicationForms::Add(QWidget* form) {
  forms_.append(form);
}

QList<QWidget*> ApplicationForms::Forms() const {
  QList<QWidget*> result;
  for (const QPointer<QWidget>& form : forms_)
    if (form) result.append(form);
  return result;
}

std::unique_ptr<ApplicationForms> CreateApplicationForms() {
  auto forms = std::make_unique<ApplicationForms>();
  MapLayoutFonts();
  InstallHintStyle();
  // The speed buttons show their Cursor slot from the program's cursor table, and report what
  // Qt's event handlers cannot carry to the application's error handler.
  TSpeedButton::SetCursorResolver(CursorAt);
  TSpeedButton::SetErrorHandler(ShowError);
  // The speed bar's drag cursor takes its slot before any window exists.
  SetCursorSlot(crBarDrag, BarDragCursor());
  LoadLinkCursor();
  // The accessibility of the controls that paint themselves, before any interface is asked for.
  InstallToolbarAccessibility();
  TAutoURLLabelAccessible::Install();
  TShadowLabelAccessible::Install();

  // The main window is visible by its layout: it shows itself, centred, once it is created.
  auto* main_form = new TMainForm;
  forms->Add(main_form);
  main_form->show();

  // The partner choice dialog, hidden until New shows it; it owns the horoscope windows, which
  // therefore go before the main window at the end.
  forms->Add(new TChoiseForm);

  // The about dialog, hidden until the About command shows it.
  forms->Add(new TAbout);

  return forms;
}

TStartShow StartShowFromEnvironment() {
  const QString value = qEnvironmentVariable("ZORVELT_SHOW").trimmed().toLower();
  if (value == QLatin1String("maximized")) return TStartShow::Maximized;
  if (value == QLatin1String("minimized")) return TStartShow::Minimized;
  return TStartShow::Default;
}

void ApplyStartShow(TStartShow show) {
  if (!MainForm) return;
  switch (show) {
    case TStartShow::Default:
      return;
    case TStartShow::Maximized:
      MainForm->showMaximized();
      return;
    case TStartShow::Minimized:
      // The whole application goes to the task bar without taking the focus.
      MainForm->setAttribute(Qt::WA_ShowWithoutActivating);
      MainForm->showMinimized();
      return;
  }
}

int RunApplication(int argc, char** argv) {
  // The toolkit connects to the window system while the application object is built.
  auto check = std::make_unique<TDisplayCheck>();
  QApplication app(argc, argv);
  check.reset();
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Zorvelt"));
  QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/zorvelt.xpm")));
  int code = 0;
  try {
    std::unique_ptr<ApplicationForms> forms = CreateApplicationForms();
    ApplyStartShow(StartShowFromEnvironment());
    if (MainForm) CloseOnTerminationSignals(MainForm);
    code = QApplication::exec();
  } catch (const std::exception& error) {
    // A failure of start-up (such as a broken layout description) ends the program without a
    // message box; the reason goes to the terminal for whoever started it there.
    std::fprintf(stderr, "zorvelt: %s\n", error.what());
    return 1;
  } catch (...) {
    return 1;
  }
  return code;
}

}  // namespace zorvelt
