// "Свернуть все", "Восстановить все" and "Закрыть все" run as one batch of document changes. Each
// must leave the windows exactly as its loop leaves them taken one step at a time, with the area
// answering every single change: states, frames, stacking, the active window, the focus, the
// document order and the menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "ui/application.h"
#include "ui/main_form.h"
#include "ui/vuzo_zad_form.h"
#include "ui/window_services.h"

namespace zorvelt {
namespace {

// The loops of the three commands, one service call at a time and no batch.
void MinimizeAllStepByStep() {
  const int n = DocumentCount();
  for (int i = 0; i < n; ++i)
    if (QWidget* document = ActiveDocument()) SetWindowState(document, wsMinimized);
}
void RestoreAllStepByStep() {
  const int n = DocumentCount();
  for (int i = 0; i < n; ++i) {
    NextDocument();
    if (QWidget* document = ActiveDocument()) SetWindowState(document, wsNormal);
  }
}
void CloseAllStepByStep() {
  const int n = DocumentCount();
  for (int i = 0; i < n; ++i)
    if (QWidget* document = ActiveDocument()) CloseWindow(document);
}

QString TitleOf(const QWidget* window) {
  return window ? window->windowTitle() : QStringLiteral("-");
}

// Everything a person or a later command can see of the documents, as one text. The row of
// minimized icons is compared as the places it fills: the area fills them in the order its own
// activation history gives, which a batch updates once, at its end.
std::string Snapshot() {
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  std::ostringstream out;
  QMdiArea* area = MainForm->ClientArea();
  const auto frame_text = [](const QRect& frame) {
    return std::to_string(frame.x()) + ',' + std::to_string(frame.y()) + ' ' +
           std::to_string(frame.width()) + 'x' + std::to_string(frame.height());
  };
  out << "stacking:";
  QStringList icons;
  for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::StackingOrder)) {
    out << ' ' << (sub->isHidden() ? "hidden " : "");
    if (sub->isMinimized()) {
      out << "icon";
      icons.append(QString::fromStdString(frame_text(sub->geometry())));
    } else {
      out << TitleOf(sub->widget()).toStdString() << '(' << WindowState(sub) << ' '
          << frame_text(sub->geometry()) << ')';
    }
  }
  icons.sort();
  out << "\nicons: " << icons.join(QStringLiteral("; ")).toStdString();
  out << "\nminimized:";
  for (int i = 0; i < DocumentCount(); ++i)
    if (WindowState(DocumentAt(i)) == wsMinimized)
      out << ' ' << DocumentAt(i)->windowTitle().toStdString();
  out << "\nactive: " << TitleOf(ActiveDocument()).toStdString();
  out << " (area: " << TitleOf(area->activeSubWindow()).toStdString() << ')';
  QWidget* focus = QApplication::focusWidget();
  QMdiSubWindow* focus_frame = nullptr;
  for (QWidget* w = focus; w && !focus_frame; w = w->parentWidget())
    focus_frame = qobject_cast<QMdiSubWindow*>(w);
  out << "\nfocus: " << (focus ? focus->metaObject()->className() : "none") << " in "
      << TitleOf(focus_frame ? focus_frame->widget() : nullptr).toStdString();
  out << "\norder:";
  for (int i = 0; i < DocumentCount(); ++i)
    out << ' ' << DocumentAt(i)->windowTitle().toStdString();
  out << "\nmenu:";
  for (const char* item : {"N4", "N9", "N10", "N11", "N12", "N14", "N16", "N17"})
    out << ' ' << item << '=' << ActionEnabled(MainForm->MenuItem(QString::fromLatin1(item)));
  return out.str();
}

// How the windows stand before the command.
struct Situation {
  const char* name;
  int windows;
  std::function<void(const QList<TVuzoZadForm*>&)> arrange;
};

const Situation kSituations[] = {
    {"five normal, the last one active", 5, [](const QList<TVuzoZadForm*>&) {}},
    {"five normal, the second one active", 5,
     [](const QList<TVuzoZadForm*>& w) { ShowInFront(w[1]); }},
    {"two minimized among five", 5,
     [](const QList<TVuzoZadForm*>& w) {
       SetWindowState(w[0], wsMinimized);
       SetWindowState(w[3], wsMinimized);
     }},
    {"one maximized, active", 4,
     [](const QList<TVuzoZadForm*>& w) {
       ShowInFront(w[2]);
       SetWindowState(w[2], wsMaximized);
     }},
    {"the active one minimized", 4,
     [](const QList<TVuzoZadForm*>& w) {
       SetWindowState(w[1], wsMinimized);
       ShowInFront(w[1]);
     }},
    {"all minimized", 4,
     [](const QList<TVuzoZadForm*>& w) {
       for (TVuzoZadForm* form : w) SetWindowState(form, wsMinimized);
     }},
    {"shuffled by the next-window key", 5,
     [](const QList<TVuzoZadForm*>&) {
       NextDocument();
       NextDocument();
       PreviousDocument();
     }},
    {"one window", 1, [](const QList<TVuzoZadForm*>&) {}},
};

struct Command {
  const char* item;
  void (*step_by_step)();
};

const Command kCommands[] = {
    {"N14", MinimizeAllStepByStep},
    {"N16", RestoreAllStepByStep},
    {"N17", CloseAllStepByStep},
};

class WindowCommandsBatchTest : public ::testing::Test {
 protected:
  void TearDown() override { Reset(); }

  void Start(const Situation& situation) {
    Reset();
    forms_ = CreateApplicationForms();
    MainForm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
    QList<TVuzoZadForm*> windows;
    for (int i = 0; i < situation.windows; ++i)
      windows.append(CreateHoroscopeWindow(MainForm, QStringLiteral("Окно %1").arg(i),
                                           QStringLiteral("Текст")));
    situation.arrange(windows);
    QApplication::processEvents();
  }
  void Reset() {
    forms_.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  std::unique_ptr<ApplicationForms> forms_;
};

TEST_F(WindowCommandsBatchTest, CommandsLeaveWhatTheirStepByStepLoopsLeave) {
  for (const Situation& situation : kSituations) {
    for (const Command& command : kCommands) {
      SCOPED_TRACE(std::string(command.item) + " on " + situation.name);
      Start(situation);
      command.step_by_step();
      const std::string expected = Snapshot();
      Start(situation);
      MainForm->MenuItem(QString::fromLatin1(command.item))->trigger();
      EXPECT_EQ(Snapshot(), expected);
    }
  }
}

// The same, for the commands one after another on the same windows, as a person runs them.
TEST_F(WindowCommandsBatchTest, CommandsInARowLeaveWhatTheirLoopsLeave) {
  const Situation& situation = kSituations[2];
  Start(situation);
  MinimizeAllStepByStep();
  RestoreAllStepByStep();
  MinimizeAllStepByStep();
  NextDocument();
  RestoreAllStepByStep();
  const std::string expected = Snapshot();
  Start(situation);
  for (const char* item : {"N14", "N16", "N14", "N11", "N16"})
    MainForm->MenuItem(QString::fromLatin1(item))->trigger();
  EXPECT_EQ(Snapshot(), expected);
}

}  // namespace
}  // namespace zorvelt
