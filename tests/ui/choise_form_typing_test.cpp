// Typing into the choice dialog's fields and then going on with the arrow keys or the drop-down
// list, key by key into the focused field as a person's keyboard sends them.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "tests/common/typed_text.h"
#include "ui/application.h"
#include "ui/choise_form.h"

namespace zorvelt {
namespace {

class ChoiceTypingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    forms_ = CreateApplicationForms();
    dialog_ = ChoiseForm;
    dialog_->show();
    dialog_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_));
    // Every message box is answered with OK and counted: each is one run of a change handler
    // that met a day which is no number.
    QObject::connect(&boxes_, &QTimer::timeout, [this] {
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box || !box->isVisible()) continue;
        ++errors_;
        box->button(QMessageBox::Ok)->click();
      }
    });
    boxes_.start(5);
  }
  void TearDown() override { forms_.reset(); }

  // Focuses the field and replaces its text by typing; the characters travel as key events that
  // carry their text. The keys go to the focused field itself: offscreen, nothing gives the
  // focus back after an error box as a window system does.
  static void Type(QComboBox* field, const QString& text) {
    field->setFocus();
    field->lineEdit()->selectAll();
    testing::SendText(field, text);
    ASSERT_EQ(field->currentText(), text);
  }
  static void Key(QComboBox* field, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(field, key, modifiers);
  }
  static std::string Text(const QComboBox* field) { return field->currentText().toStdString(); }

  std::unique_ptr<ApplicationForms> forms_;
  TChoiseForm* dialog_ = nullptr;
  QTimer boxes_;
  int errors_ = 0;
};

TEST_F(ChoiceTypingTest, ArrowsGoOnFromTheTypedEntry) {
  Type(dialog_->SZnak1, QStringLiteral("Лев"));
  Key(dialog_->SZnak1, Qt::Key_Down);
  EXPECT_EQ(Text(dialog_->SZnak1), "Дева");
  EXPECT_EQ(Text(dialog_->Day1), "23");
  EXPECT_EQ(Text(dialog_->Month1), "Август");
  Type(dialog_->SZnak1, QStringLiteral("Рак"));
  Key(dialog_->SZnak1, Qt::Key_Up);
  EXPECT_EQ(Text(dialog_->SZnak1), "Близнецы");
  EXPECT_EQ(Text(dialog_->Day1), "21");
  EXPECT_EQ(Text(dialog_->Month1), "Май");

  Type(dialog_->Day2, QStringLiteral("5"));
  Key(dialog_->Day2, Qt::Key_Down);
  EXPECT_EQ(Text(dialog_->Day2), "6");
  Type(dialog_->Day2, QStringLiteral("17"));
  Key(dialog_->Day2, Qt::Key_Up);
  EXPECT_EQ(Text(dialog_->Day2), "16");
  EXPECT_EQ(Text(dialog_->SZnak2), "Козерог");

  // A text that names no entry leaves the list where it was.
  Type(dialog_->SZnak2, QStringLiteral("Ле"));
  Key(dialog_->SZnak2, Qt::Key_Down);
  EXPECT_EQ(Text(dialog_->SZnak2), "Водолей");
  EXPECT_EQ(errors_, 0);
}

TEST_F(ChoiceTypingTest, DropDownListOpensOnTheTypedEntry) {
  Type(dialog_->SZnak2, QStringLiteral("Лев"));
  Key(dialog_->SZnak2, Qt::Key_Down, Qt::AltModifier);
  QAbstractItemView* list = dialog_->SZnak2->view();
  ASSERT_TRUE(list->isVisible());
  EXPECT_EQ(list->currentIndex().row(), 4);
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(Text(dialog_->SZnak2), "Дева");
  EXPECT_EQ(Text(dialog_->Day2), "23");
}

TEST_F(ChoiceTypingTest, HandlersRunOncePerUserChangeAndNeverForCode) {
  // A day that is no number makes every run of the month's handler show one error box.
  Type(dialog_->Day2, QStringLiteral("x"));
  errors_ = 0;
  Type(dialog_->Month2, QStringLiteral("Май"));
  EXPECT_EQ(errors_, 3);
  Key(dialog_->Month2, Qt::Key_Down);
  EXPECT_EQ(Text(dialog_->Month2), "Июнь");
  EXPECT_EQ(errors_, 4);
  // The sign field's handler selects the date from code, and no date handler runs for it.
  Type(dialog_->SZnak2, QStringLiteral("Овен"));
  EXPECT_EQ(Text(dialog_->Day2), "20");
  EXPECT_EQ(Text(dialog_->Month2), "Март");
  EXPECT_EQ(errors_, 4);
}

}  // namespace
}  // namespace zorvelt
