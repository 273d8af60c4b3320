/*
 * Tests the error guard and the modal run. RunGuarded turns an escaping exception into a critical
 * message box titled with ApplicationTitle, passes its text through ErrorBoxText, and then lets
 * the program continue. RunModal shows a hidden, enabled form in its own loop until a modal result
 * is set, then hides the form and returns the result. RunWith schedules the test's action to run
 * inside that loop.
 */
#include "ui/window_services.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <stdexcept>

namespace zorvelt {
namespace {

TEST(ErrorHandler, BoxTextAppendsAPeriodAfterCharactersSortingAfterIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"Close failed", "Close failed."},
      {"'x' is not a valid integer value", "'x' is not a valid integer value."},
      {"Ошибка", "Ошибка."},
      {"Value 7", "Value 7."},
      {"Why?", "Why?."},
      {"Done.", "Done."},
      {"Stop!", "Stop!"},
      {"a-", "a-"},
      {"", ""},
  };
  for (const auto& [message, text] : cases)
    EXPECT_EQ(ErrorBoxText(QString::fromUtf8(message)), QString::fromUtf8(text)) << message;
}

TEST(ErrorHandler, TitleIsTheProgramNameWithOneCapital) {
  // The test program is zorvelt_ui_tests.
  EXPECT_EQ(ApplicationTitle(), QStringLiteral("Zorvelt_ui_tests"));
}

TEST(ErrorHandler, GuardShowsTheErrorBoxAndTheProgramGoesOn) {
  QString caption, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // The zero-delay timer fires only once the box runs its own loop, so it finds the box as the
  // active modal widget and accepts it, which lets RunGuarded return.
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      caption = box->windowTitle();
      text = box->text();
      icon = box->icon();
      box->accept();
    }
  });
  int steps = 0;
  RunGuarded([&] {
    ++steps;
    throw std::runtime_error("Cannot set this property value while Position is bpAuto");
  });
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(caption, ApplicationTitle());
  EXPECT_EQ(text, QStringLiteral("Cannot set this property value while Position is bpAuto."));
  EXPECT_EQ(icon, QMessageBox::Critical);
  RunGuarded([&] { ++steps; });
  EXPECT_EQ(steps, 2);
}

// A dialog run modally; `act` runs inside the run once the dialog is shown.
int RunWith(QWidget* form, const std::function<void(QWidget*)>& act) {
  // The timer is scheduled before RunModal starts, so it fires inside the modal loop with the
  // dialog already shown and modal.
  QTimer::singleShot(0, [act] { act(QApplication::activeModalWidget()); });
  return RunModal(form);
}

TEST(Modal, RunEndsWithTheModalResultAndHidesTheForm) {
  QDialog dialog;
  EXPECT_EQ(RunWith(&dialog,
                    [&](QWidget* active) {
                      EXPECT_EQ(active, &dialog);
                      EXPECT_TRUE(IsRunningModal(&dialog));
                      SetModalResult(&dialog, mrOk);
                    }),
            mrOk);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(IsRunningModal(&dialog));
  // A second run starts from mrNone again: Esc rejects the dialog, which is a cancel.
  EXPECT_EQ(RunWith(&dialog, [](QWidget* active) { QTest::keyClick(active, Qt::Key_Escape); }),
            mrCancel);
}

TEST(Modal, ButtonCopiesItsResultBeforeItsClickHandler) {
  QDialog dialog;
  auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
  SetButtonModalResult(ok, mrOk);
  int seen_in_handler = -1;
  // Reading ModalResult in the click handler shows that the button's result is already on the
  // dialog when its own handlers run.
  QObject::connect(ok, &QPushButton::clicked, [&] { seen_in_handler = ModalResult(&dialog); });
  EXPECT_EQ(RunWith(&dialog, [&](QWidget*) { QTest::mouseClick(ok, Qt::LeftButton); }), mrOk);
  EXPECT_EQ(seen_in_handler, mrOk);
}

TEST(Modal, ClosingAModalFormOnlyCancelsIt) {
  QDialog dialog;
  bool close_handler_ran = false;
  SetOnClose(&dialog, [&](TCloseAction&) { close_handler_ran = true; });
  // close() ends the run as mrCancel without calling the close handler, and the dialog is not
  // deleted.
  EXPECT_EQ(RunWith(&dialog, [&](QWidget*) { dialog.close(); }), mrCancel);
  EXPECT_FALSE(close_handler_ran);
  QPointer<QDialog> alive = &dialog;
  EXPECT_FALSE(alive.isNull());
}

TEST(Modal, VisibleOrDisabledFormCannotBeMadeModal) {
  QDialog dialog;
  dialog.show();
  EXPECT_THROW(
      {
        try {
          RunModal(&dialog);
        } catch (const std::runtime_error& error) {
          EXPECT_STREQ(error.what(), "Cannot make a visible window modal");
          throw;
        }
      },
      std::runtime_error);
  dialog.hide();
  // A hidden but disabled dialog is refused as well.
  dialog.setEnabled(false);
  EXPECT_THROW(RunModal(&dialog), std::runtime_error);
}

}  // namespace
}  // namespace zorvelt
