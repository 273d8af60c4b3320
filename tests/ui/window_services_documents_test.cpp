/*
 * Tests the document services against a bare QMainWindow whose QMdiArea is registered with
 * RegisterMainForm. It covers default and handler-chosen close actions, activation after
 * minimizing, sub-windows deleted outside the services, the document order and title lookup, the
 * documents-changed callback, and the refusal to run a document modally. Each test adds parentless
 * widgets through AddDocument, which places them in frames of the area. Teardown unregisters the
 * main form and flushes deferred deletions.
 */
#include "ui/window_services.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <stdexcept>

namespace zorvelt {
namespace {

// A main window with a document area of its own, registered with the services.
class DocumentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // setCentralWidget makes main_ own the area, so area_ needs no delete of its own.
    main_.setCentralWidget(area_);
    main_.resize(600, 400);
    main_.show();
    // Registration comes last, once the area sits in a shown window.
    RegisterMainForm(&main_, area_);
  }
  void TearDown() override {
    // Unregistering with nulls before main_ is destroyed leaves the services holding no pointer
    // into this fixture.
    RegisterMainForm(nullptr, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QWidget* Add(const QString& title) {
    auto* form = new QWidget;
    form->setWindowTitle(title);
    AddDocument(form);
    return form;
  }

  QMainWindow main_;
  // It is created with the fixture, and main_ takes ownership of it in SetUp.
  QMdiArea* area_ = new QMdiArea;
};

TEST_F(DocumentsTest, DefaultCloseMinimizesADocumentAndHidesAnotherWindow) {
  QWidget* form = Add(QStringLiteral("A"));
  CloseWindow(form);
  // With no handlers set, a closed document is minimized rather than destroyed, so it is still
  // counted.
  EXPECT_EQ(WindowState(form), wsMinimized);
  EXPECT_EQ(DocumentCount(), 1);

  QWidget other;
  other.show();
  CloseWindow(&other);
  EXPECT_FALSE(other.isVisible());
}

TEST_F(DocumentsTest, CloseQueryCanRefuseAndCloseHandlerChoosesTheAction) {
  QWidget* form = Add(QStringLiteral("A"));
  SetOnCloseQuery(form, [] { return false; });
  CloseWindow(form);
  // A refused query leaves the state untouched; passing {} next clears the query so that the close
  // handler alone decides.
  EXPECT_EQ(WindowState(form), wsNormal);
  SetOnCloseQuery(form, {});
  SetOnClose(form, [](TCloseAction& action) { action = caNone; });
  CloseWindow(form);
  EXPECT_EQ(WindowState(form), wsNormal);
  SetOnClose(form, [](TCloseAction& action) { action = caFree; });
  QPointer<QWidget> guard = form;
  CloseWindow(form);
  // caFree removes the document from the count at once, but the widget itself goes only when
  // deferred deletions run.
  EXPECT_EQ(DocumentCount(), 0);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(guard.isNull());
}

TEST_F(DocumentsTest, MinimizingTheActiveDocumentActivatesAnother) {
  QWidget* a = Add(QStringLiteral("A"));
  QWidget* b = Add(QStringLiteral("B"));
  ASSERT_EQ(ActiveDocument(), b);
  SetWindowState(b, wsMinimized);
  EXPECT_EQ(ActiveDocument(), a);
  SetWindowState(b, wsNormal);
  EXPECT_EQ(WindowState(b), wsNormal);
  ShowInFront(b);
  EXPECT_EQ(ActiveDocument(), b);
}

TEST_F(DocumentsTest, SubWindowAddedBehindTheServicesIsForgottenWhenDeleted) {
  QWidget* a = Add(QStringLiteral("A"));
  QMdiSubWindow* stray = area_->addSubWindow(new QWidget);
  stray->show();
  area_->setActiveSubWindow(stray);
  // The stray frame was the active one and is deleted directly, not through the services.
  delete stray;
  // Walking the orders must not touch the deleted sub-window (the sanitizer build sees it).
  ShowInFront(a);
  NextDocument();
  EXPECT_EQ(DocumentCount(), 1);
  EXPECT_EQ(DocumentAt(0), a);
  // An index past the end gives nullptr rather than failing.
  EXPECT_EQ(DocumentAt(1), nullptr);
}

TEST_F(DocumentsTest, CountOrderAndTitleLookUpFollowHidingShowingAndRetitling) {
  QWidget* a = Add(QStringLiteral("A"));
  QWidget* b = Add(QStringLiteral("B"));
  QWidget* c = Add(QStringLiteral("C"));
  const auto order = [] {
    QStringList titles;
    for (int i = 0; i < DocumentCount(); ++i) titles.append(DocumentAt(i)->windowTitle());
    return titles.join(QLatin1Char(' '));
  };
  // The order is newest first: each added document goes to the front.
  ASSERT_EQ(order(), QStringLiteral("C B A"));

  SetOnClose(b, [](TCloseAction& action) { action = caHide; });
  CloseWindow(b);
  // caHide drops the window from the order and from title lookup while it stays hidden.
  EXPECT_EQ(order(), QStringLiteral("C A"));
  EXPECT_EQ(FindDocument(QStringLiteral("B")), nullptr);
  ShowInFront(b);
  // ShowInFront on a hidden document shows it again, at the front of the order.
  EXPECT_EQ(order(), QStringLiteral("B C A"));
  EXPECT_EQ(FindDocument(QStringLiteral("B")), b);

  // Two windows with one title: the first in the order is found.
  a->setWindowTitle(QStringLiteral("C"));
  EXPECT_EQ(FindDocument(QStringLiteral("A")), nullptr);
  // The order is now B C A, so c comes first among the two titled C.
  EXPECT_EQ(FindDocument(QStringLiteral("C")), c);
  ShowInFront(a);
  EXPECT_EQ(FindDocument(QStringLiteral("C")), a);

  // One shown behind the services counts as well, after the focused ones.
  auto* stray_form = new QWidget;
  stray_form->setWindowTitle(QStringLiteral("S"));
  area_->addSubWindow(stray_form)->show();
  EXPECT_EQ(DocumentCount(), 4);
  EXPECT_EQ(FindDocument(QStringLiteral("S")), stray_form);
}

TEST_F(DocumentsTest, DocumentsChangedIsToldAfterAddingAndAfterDestroying) {
  QList<int> counts;
  SetOnDocumentsChanged([&counts] { counts.append(DocumentCount()); });
  QWidget* a = Add(QStringLiteral("A"));
  QWidget* b = Add(QStringLiteral("B"));
  SetOnClose(a, [](TCloseAction& action) { action = caFree; });
  CloseWindow(a);
  // The caFree close has not called back yet, because the window still exists; the callback fires
  // when the deferred deletion runs, giving 1, and DestroyDocument then gives 0.
  EXPECT_EQ(counts, QList<int>({1, 2}));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  DestroyDocument(b);
  // The callback is cleared before the check so it stops appending to counts.
  SetOnDocumentsChanged({});
  EXPECT_EQ(counts, QList<int>({1, 2, 1, 0}));
}

TEST_F(DocumentsTest, DocumentCannotRunModally) {
  QWidget* form = Add(QStringLiteral("A"));
  form->parentWidget()->hide();
  // Even with its frame hidden, a document is refused by RunModal.
  EXPECT_THROW(RunModal(form), std::runtime_error);
}

}  // namespace
}  // namespace zorvelt
