// Every text of the dialogs shows whole: each entry of each drop-down field, each label, check
// box and button. The layouts keep their designed geometry, so this holds only with fonts of the
// metrics they were drawn for. The test runs at 96, 120 and 144 dots per inch (QT_FONT_DPI).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <memory>

#include "ui/about_form.h"
#include "ui/application.h"
#include "ui/choise_form.h"

namespace zorvelt {
namespace {

// Text width in logical pixels, with the fractions a scaled screen gives.
qreal TextWidth(const QWidget* widget, const QString& text) {
  return QFontMetricsF(widget->font()).horizontalAdvance(text);
}

std::string Name(const QWidget* widget) {
  return (widget->window()->objectName() + QLatin1Char('.') + widget->objectName()).toStdString();
}

// Whether a text shows whole in a line edit: the edit keeps a 2-pixel margin on each side and a
// 1-pixel caret after the text (its width rounded to whole pixels); a wider text scrolls, cutting
// off its start or its end.
bool FitsEdit(const QLineEdit* edit, const QString& text) {
  const QMargins margins = edit->textMargins();
  const int room = edit->contentsRect().width() - margins.left() - margins.right() - 2 * 2;
  return qRound(TextWidth(edit, text)) + 1 <= room;
}

class ReadableTextsTest : public ::testing::Test {
 protected:
  void SetUp() override { forms_ = CreateApplicationForms(); }
  void TearDown() override { forms_.reset(); }
  QList<QWidget*> Dialogs() const { return {ChoiseForm, About}; }

  std::unique_ptr<ApplicationForms> forms_;
};

TEST_F(ReadableTextsTest, EveryEntryOfEveryFieldFits) {
  ChoiseForm->show();
  const QList<QComboBox*> fields = ChoiseForm->findChildren<QComboBox*>();
  ASSERT_EQ(fields.size(), 6);
  for (QComboBox* field : fields) {
    const QLineEdit* edit = field->lineEdit();
    ASSERT_NE(edit, nullptr);
    EXPECT_LE(QFontMetricsF(field->font()).height(), edit->height()) << Name(field);
    for (int i = 0; i < field->count(); ++i)
      EXPECT_TRUE(FitsEdit(edit, field->itemText(i)))
          << Name(field) << " \"" << field->itemText(i).toStdString() << "\" is "
          << TextWidth(edit, field->itemText(i)) << " pixels wide in " << edit->width();
  }
  ChoiseForm->hide();
}

TEST_F(ReadableTextsTest, EveryLabelCheckBoxAndButtonFits) {
  for (QWidget* dialog : Dialogs()) {
    dialog->show();
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
      if (label->text().isEmpty() || !label->isVisibleTo(dialog)) continue;
      const QSize need = label->sizeHint();
      EXPECT_LE(need.width(), label->width()) << Name(label);
      EXPECT_LE(need.height(), label->height()) << Name(label);
    }
    for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) {
      QStyleOptionButton option;
      option.initFrom(box);
      const QRect text = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
      EXPECT_LE(TextWidth(box, box->text()), text.width()) << Name(box);
    }
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
      QStyleOptionButton option;
      option.initFrom(button);
      const QRect contents =
          button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
      const QString text = QString(button->text()).remove(QLatin1Char('&'));
      const qreal icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
      EXPECT_LE(TextWidth(button, text) + icon, contents.width()) << Name(button);
    }
    dialog->hide();
  }
}

}  // namespace
}  // namespace zorvelt
