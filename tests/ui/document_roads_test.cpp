// The document windows on the roads a person takes: the sub-window's own title-bar button, its
// system menu and the function keys, checked against what the menu commands and the stacking
// order then see.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <functional>
#include <memory>

#include "ui/application.h"
#include "ui/main_form.h"
#include "ui/vuzo_zad_form.h"
#include "ui/window_services.h"

namespace zorvelt {
namespace {

QMdiSubWindow* Frame(QWidget* form) {
  return qobject_cast<QMdiSubWindow*>(form->parentWidget());
}

// A click on a button of the sub-window's title bar, where its style puts it. The sub-window
// takes the button under the pointer, so the pointer comes to it over the title first, as a
// person's does.
void ClickTitleBarButton(QMdiSubWindow* sub, QStyle::SubControl button) {
  QStyleOptionTitleBar option;
  option.initFrom(sub);
  option.state |= QStyle::State_Active;
  option.titleBarState = sub->windowState() | Qt::WindowActive;
  option.titleBarFlags = sub->windowFlags();
  option.subControls = QStyle::SC_All;
  option.text = sub->windowTitle();
  option.icon = sub->windowIcon();
  option.rect =
      QRect(0, 0, sub->width(), sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, sub));
  const auto place = [&](QStyle::SubControl control) {
    return sub->style()->subControlRect(QStyle::CC_TitleBar, &option, control, sub).center();
  };
  QTest::mouseMove(sub, place(QStyle::SC_TitleBarLabel));
  QTest::mouseMove(sub, place(button) + QPoint(1, 0));
  QTest::mouseMove(sub, place(button));
  QTest::mouseClick(sub, Qt::LeftButton, Qt::NoModifier, place(button));
}

class DocumentRoadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    forms_ = CreateApplicationForms();
    MainForm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
    for (const char* title : {"A", "B", "C"})
      docs_.append(CreateHoroscopeWindow(MainForm, QString::fromLatin1(title), QString()));
  }
  void TearDown() override {
    forms_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  static std::string ActiveTitle() {
    QWidget* active = ActiveDocument();
    return active ? active->windowTitle().toStdString() : std::string();
  }
  static void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : MainForm;
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
  }
  static void Run(const char* item) { MainForm->MenuItem(QString::fromLatin1(item))->trigger(); }

  std::unique_ptr<ApplicationForms> forms_;
  QList<TVuzoZadForm*> docs_;
};

struct MinimizeRoad {
  const char* name;
  std::function<void(QMdiSubWindow*)> minimize;
};

TEST_F(DocumentRoadsTest, MinimizingByAnyRoadActivatesAnotherWindow) {
  const MinimizeRoad roads[] = {
      {"title-bar button",
       [](QMdiSubWindow* sub) { ClickTitleBarButton(sub, QStyle::SC_TitleBarMinButton); }},
      {"system menu",
       [](QMdiSubWindow* sub) {
         for (QAction* action : sub->systemMenu()->actions())
           if (action->text().contains(QStringLiteral("Mi&nimize"))) action->trigger();
       }},
  };
  for (const MinimizeRoad& road : roads) {
    SCOPED_TRACE(road.name);
    for (TVuzoZadForm* form : docs_) {
      SetWindowState(form, wsNormal);
      ShowInFront(form);
    }
    ASSERT_EQ(ActiveTitle(), "C");
    road.minimize(Frame(docs_[2]));
    ASSERT_EQ(WindowState(docs_[2]), wsMinimized);
    EXPECT_EQ(ActiveTitle(), "B");
    EXPECT_EQ(WindowState(ActiveDocument()), wsNormal);
  }
}

// After the title-bar button minimized the active window, the keys and the menu commands work on
// the window that became active, as they do after any other minimize.
TEST_F(DocumentRoadsTest, CommandsAfterATitleBarMinimize) {
  ClickTitleBarButton(Frame(docs_[2]), QStyle::SC_TitleBarMinButton);
  ASSERT_EQ(WindowState(docs_[2]), wsMinimized);
  Key(Qt::Key_F4);
  ASSERT_EQ(DocumentCount(), 2);
  EXPECT_EQ((DocumentAt(0)->windowTitle() + DocumentAt(1)->windowTitle()).toStdString(), "AC");
  EXPECT_EQ(ActiveTitle(), "A");
  Key(Qt::Key_F4, Qt::ControlModifier);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(DocumentCount(), 1);
  EXPECT_EQ(DocumentAt(0), docs_[2]);

  docs_.append(CreateHoroscopeWindow(MainForm, QStringLiteral("D"), QString()));
  docs_.append(CreateHoroscopeWindow(MainForm, QStringLiteral("E"), QString()));
  ClickTitleBarButton(Frame(docs_[4]), QStyle::SC_TitleBarMinButton);
  ASSERT_EQ(ActiveTitle(), "D");
  Run("N14");
  for (TVuzoZadForm* form : {docs_[2], docs_[3], docs_[4]})
    EXPECT_EQ(WindowState(form), wsMinimized) << form->windowTitle().toStdString();
  Run("N16");
  for (TVuzoZadForm* form : {docs_[2], docs_[3], docs_[4]})
    EXPECT_EQ(WindowState(form), wsNormal) << form->windowTitle().toStdString();
}

// The window that F6 or Ctrl+F6 leaves goes behind all the others, as the next-window command
// sends it.
TEST_F(DocumentRoadsTest, NextWindowKeysSendTheLeftWindowToTheBack) {
  const auto bottom_to_top = [] {
    std::string titles;
    for (QMdiSubWindow* sub : MainForm->ClientArea()->subWindowList(QMdiArea::StackingOrder))
      titles += sub->widget()->windowTitle().toStdString();
    return titles;
  };
  ASSERT_EQ(bottom_to_top(), "ABC");
  Key(Qt::Key_F6);
  EXPECT_EQ(ActiveTitle(), "B");
  EXPECT_EQ(bottom_to_top(), "CAB");
  Key(Qt::Key_F6, Qt::ControlModifier);
  EXPECT_EQ(ActiveTitle(), "A");
  EXPECT_EQ(bottom_to_top(), "BCA");
}

}  // namespace
}  // namespace zorvelt
