// The partner choice dialog, created as start-up creates it and driven through real input:
// picks from the drop-down lists, typed edits, the OK and Cancel buttons, Enter and Esc. The
// dialog runs modally with the actions armed on a single-shot timer; message boxes (their own
// modal runs) are answered by a polling timer that records their texts.
#include "ui/choise_form.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/compatibility.h"
#include "core/zodiac.h"
#include "tests/common/typed_text.h"
#include "ui/application.h"
#include "ui/bit_btn.h"
#include "ui/main_form.h"
#include "ui/vuzo_zad_form.h"
#include "ui/window_services.h"

namespace zorvelt {
namespace {

// Answers every message box that comes up with OK and keeps its text.
class MessageBoxes {
 public:
  // Polls every 5 ms. A message box runs its own modal loop, and this timer keeps firing inside
  // it, which lets the box be answered without blocking the test.
  MessageBoxes() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        // Skips widgets that are not boxes, and boxes that are no longer visible but not yet
        // deleted, so each box is recorded once.
        if (!box || !box->isVisible()) continue;
        texts.append(box->text());
        box->button(QMessageBox::Ok)->click();
      }
    });
    timer_.start(5);
  }
  QStringList texts;

 private:
  QTimer timer_;
};

// The description of pair n as the shipped collection gives it.
QString PairBody(int n) {
  // Finds pair n's line by its key, takes out the body and decodes it from Windows-1251, giving
  // the text a pair window is expected to show. lines.at turns a bad index into an exception
  // rather than a read past the end.
  const std::vector<std::string>& lines = CompatibilityTexts();
  const std::size_t j = FindPairLine(lines, MakePairKey(n));
  return QString::fromStdString(DecodeWindows1251(ExtractPairBody(lines.at(j))));
}

QString SignName(int sign) {
  // Indexed with at(), so a sign outside SignNames' range throws.
  const std::string_view name = SignNames().at(static_cast<std::size_t>(sign));
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QStringList DocumentTitles() {
  QStringList titles;
  // Titles come in DocumentAt order; later tests show the most recently focused window comes
  // first.
  for (int i = 0; i < DocumentCount(); ++i) titles.append(DocumentAt(i)->windowTitle());
  return titles;
}

QString DocumentText(const QString& title) {
  for (int i = 0; i < DocumentCount(); ++i) {
    // Only TVuzoZadForm documents are searched.
    if (auto* form = qobject_cast<TVuzoZadForm*>(DocumentAt(i));
        form && form->windowTitle() == title)
      return form->Comment()->toPlainText();
  }
  // A missing window yields this placeholder, so comparisons fail with a readable value.
  return QStringLiteral("<no window>");
}

// A pick from the drop-down list: the list opens, the entry becomes current, Enter takes it.
void Pick(QComboBox* field, const QString& text) {
  // A failing ASSERT here returns only from this helper, and the calling test goes on.
  const int index = field->findText(text);
  ASSERT_GE(index, 0) << text.toStdString();
  // The entry is taken with Enter in the opened list, so the combo handles it as the user's
  // choice.
  field->showPopup();
  QAbstractItemView* list = field->view();
  list->setCurrentIndex(list->model()->index(index, 0));
  QTest::keyClick(list, Qt::Key_Return);
  ASSERT_FALSE(list->isVisible());
  // Offscreen, nothing gives the window back the activation that the list took, as a window
  // system does.
  if (QApplication::activeWindow() != field->window()) field->window()->activateWindow();
  // Waits until the dialog is active again, so the next key goes to it.
  ASSERT_TRUE(QTest::qWaitFor([field] { return QApplication::activeWindow() == field->window(); }));
}

// Typing replaces the field's text character by character; an empty text empties the field.
// Non-ASCII characters travel as key events that carry their text.
void Type(QComboBox* field, const QString& text) {
  QLineEdit* edit = field->lineEdit();
  // Selecting everything first makes the typed text replace the old one.
  edit->selectAll();
  // With nothing to type, Backspace deletes the selection, so the field ends empty through a real
  // edit.
  if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Backspace);
  testing::SendText(edit, text);
  ASSERT_EQ(field->currentText(), text);
}

struct Partner {
  QComboBox* day;
  QComboBox* month;
  QComboBox* sign;
};

class ChoiceDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Builds every start-up form and sets the global ChoiseForm. forms_ owns the dialog, and the
    // fixture only borrows the pointer.
    forms_ = CreateApplicationForms();
    ASSERT_NE(ChoiseForm, nullptr);
    // Start-up creates the dialog right after the main window.
    ASSERT_GE(forms_->Forms().size(), 2);
    ASSERT_EQ(forms_->Forms().at(1), ChoiseForm);
    dialog_ = ChoiseForm;
  }
  void TearDown() override {
    forms_.reset();
    // Flushes deferred deletes, so windows scheduled for deletion are really gone before the
    // globals and the document count are checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ChoiseForm, nullptr);
    EXPECT_EQ(DocumentCount(), 0);
  }

  Partner P(int partner) const {
    // 1 gives partner 1's fields, and any other number gives partner 2's.
    if (partner == 1) return {dialog_->Day1, dialog_->Month1, dialog_->SZnak1};
    return {dialog_->Day2, dialog_->Month2, dialog_->SZnak2};
  }

  // Runs the dialog as N3Click does, with `act` running inside the modal run; `act` must end
  // the run (a dialog left open is a failure and is cancelled).
  int RunDialog(const std::function<void()>& act) {
    // The dialog is the timer's context object, so the callback is dropped if the dialog dies
    // first. The callback fires inside RunModal.
    QTimer::singleShot(0, dialog_, [this, act] {
      EXPECT_TRUE(QTest::qWaitForWindowActive(dialog_));
      act();
      // A dialog left running with no result counts as a failure and is cancelled, so the test
      // goes on instead of hanging.
      if (IsRunningModal(dialog_) && ModalResult(dialog_) == mrNone) {
        ADD_FAILURE() << "the dialog stayed open";
        SetModalResult(dialog_, mrCancel);
      }
    });
    const int result = RunModal(dialog_);
    EXPECT_FALSE(dialog_->isVisible());
    return result;
  }

  // One OK with the given signs picked from the lists.
  void ShowPairOf(const QString& sign1, const QString& sign2) {
    RunDialog([&] {
      Pick(dialog_->SZnak1, sign1);
      Pick(dialog_->SZnak2, sign2);
      QTest::mouseClick(dialog_->BitBtn2, Qt::LeftButton);
    });
  }

  std::unique_ptr<ApplicationForms> forms_;
  TChoiseForm* dialog_ = nullptr;
  MessageBoxes boxes_;
};

TEST_F(ChoiceDialogTest, LayoutControlsFontsAndTabOrder) {
  struct Control {
    const char* name;
    const char* parent;
    QRect bounds;
  };
  // Bounds are relative to the named parent, so a control on the wrong panel fails both checks.
  const Control controls[] = {
      {"Panel4", "ChoiseForm", {8, 25, 163, 115}},   {"Panel3", "ChoiseForm", {185, 25, 163, 115}},
      {"Day1", "Panel4", {20, 28, 39, 21}},          {"Month1", "Panel4", {65, 28, 79, 21}},
      {"SZnak1", "Panel4", {20, 78, 85, 21}},        {"CheckAll", "Panel4", {111, 78, 39, 20}},
      {"Day2", "Panel3", {20, 28, 39, 21}},          {"Month2", "Panel3", {65, 28, 79, 21}},
      {"SZnak2", "Panel3", {20, 78, 85, 21}},        {"BitBtn2", "ChoiseForm", {48, 150, 82, 26}},
      {"BitBtn1", "ChoiseForm", {225, 150, 82, 26}},
  };
  for (const Control& c : controls) {
    auto* widget = dialog_->findChild<QWidget*>(QString::fromLatin1(c.name));
    ASSERT_NE(widget, nullptr) << c.name;
    EXPECT_EQ(widget->parentWidget()->objectName(), QString::fromLatin1(c.parent)) << c.name;
    EXPECT_EQ(widget->geometry(), c.bounds) << c.name;
  }
  // Labels keep their place and grow only to fit their text.
  for (const char* name : {"a1", "Label5", "Label1", "Label2", "Label3", "Label4"}) {
    auto* label = dialog_->findChild<QLabel*>(QString::fromLatin1(name));
    ASSERT_NE(label, nullptr) << name;
    // A label must be at least as wide as its size hint, so its text is never clipped.
    EXPECT_GE(label->width(), label->sizeHint().width()) << name;
  }
  // The centred "+" keeps its centre between the panels.
  EXPECT_EQ(dialog_->a3->geometry().center().x(), QRect(172, 69, 11, 24).center().x());
  EXPECT_EQ(dialog_->a3->y(), 69);
  EXPECT_EQ(dialog_->a1->pos(), QPoint(37, 3));
  EXPECT_EQ(dialog_->Label5->pos(), QPoint(213, 3));
  EXPECT_EQ(dialog_->size(), QSize(357, 183));
  EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Зорвелт"));
  EXPECT_TRUE(dialog_->a1->font().bold() && dialog_->a1->font().underline());
  EXPECT_TRUE(dialog_->SZnak2->font().bold());
  // Fonts are compared by pixel size against what DesignFont gives for the same design sizes.
  const QFont day = DesignFont(QString(), -11);
  EXPECT_EQ(dialog_->Day2->font().pixelSize(), day.pixelSize());
  EXPECT_EQ(dialog_->a3->font().pixelSize(), DesignFont(QString(), -19).pixelSize());
  EXPECT_EQ(dialog_->Label1->font().pixelSize(), DesignFont(QString(), -10).pixelSize());
  EXPECT_EQ(Hint(dialog_->CheckAll),
            QStringLiteral("При выборе этой опции будут выданы гороскопы \"Партнера №2\" со "
                           "всеми знаками"));
  EXPECT_EQ(dialog_->BitBtn2->text(), QStringLiteral("&OK"));
  EXPECT_EQ(dialog_->BitBtn1->text(), QStringLiteral("Отмена"));
  EXPECT_EQ(dialog_->Day1->count(), 31);
  EXPECT_EQ(dialog_->Day1->maxVisibleItems(), 15);
  EXPECT_EQ(dialog_->SZnak1->itemText(11), QStringLiteral("Рыбы"));

  const QStringList chain = {"Day1",   "Month1", "SZnak1",  "CheckAll", "Day2",
                             "Month2", "SZnak2", "BitBtn2", "BitBtn1"};
  // Walks the focus chain from each control to the next tab stop.
  for (qsizetype i = 0; i + 1 < chain.size(); ++i) {
    QWidget* from = dialog_->findChild<QWidget*>(chain[i]);
    QWidget* next = from->nextInFocusChain();
    // Labels, panels and an editable field's line edit take no tab stop.
    while (next && (next->parentWidget() == from || !(next->focusPolicy() & Qt::TabFocus)))
      next = next->nextInFocusChain();
    EXPECT_EQ(next->objectName(), chain[i + 1]) << chain[i].toStdString();
  }

  // The hidden collection: one field line per collection line, never wrapped.
  EXPECT_TRUE(dialog_->Texts->isHidden());
  EXPECT_EQ(dialog_->Texts->lineWrapMode(), QPlainTextEdit::NoWrap);
  const std::vector<std::string>& lines = CompatibilityTexts();
  ASSERT_EQ(dialog_->Texts->document()->blockCount(), static_cast<int>(lines.size()));
  EXPECT_EQ(dialog_->Texts->document()->findBlockByNumber(60).text(),
            QString::fromStdString(DecodeWindows1251(lines[60])));
}

TEST_F(ChoiceDialogTest, FirstOpeningEnterShowsCapricornPair) {
  const int result = RunDialog([&] {
    EXPECT_TRUE(dialog_->Day1->hasFocus());
    for (int partner : {1, 2}) {
      EXPECT_EQ(P(partner).day->currentText(), QStringLiteral("1"));
      EXPECT_EQ(P(partner).month->currentText(), QStringLiteral("Январь"));
      EXPECT_EQ(P(partner).sign->currentText(), QStringLiteral("Козерог"));
    }
    EXPECT_FALSE(dialog_->CheckAll->isChecked());
    const QRect screen = dialog_->screen()->geometry();
    // The frame centre may be off the screen centre by at most 2 px in Manhattan distance, which
    // allows for rounding.
    const QPoint offset = dialog_->frameGeometry().center() - screen.center();
    EXPECT_LE(offset.manhattanLength(), 2);
    // Enter on the focused Day1 acts as OK, giving mrOk.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
  EXPECT_EQ(result, mrOk);
  ASSERT_EQ(DocumentTitles(), QStringList{QStringLiteral("Козерог - Козерог")});
  EXPECT_EQ(DocumentText(QStringLiteral("Козерог - Козерог")), PairBody(73));
  auto* form = qobject_cast<TVuzoZadForm*>(DocumentAt(0));
  // The new pair window opens with the cursor at the start and nothing selected.
  EXPECT_EQ(form->Comment()->textCursor().position(), 0);
  EXPECT_FALSE(form->Comment()->textCursor().hasSelection());
  EXPECT_EQ(ActiveDocument(), form);
  EXPECT_TRUE(MainForm->MenuItem(QStringLiteral("N4"))->isEnabled());
  EXPECT_TRUE(boxes_.texts.isEmpty());
}

TEST_F(ChoiceDialogTest, F2InTheMainWindowRunsTheDialog) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
  bool ran = false;
  // Armed before F2, so the callback fires inside the modal run that the key starts.
  QTimer::singleShot(0, dialog_, [&] {
    ran = IsRunningModal(dialog_);
    Pick(dialog_->SZnak2, QStringLiteral("Близнецы"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
  // Returns only after the dialog's modal run has ended.
  QTest::keyClick(MainForm, Qt::Key_F2);
  EXPECT_TRUE(ran);
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_EQ(DocumentTitles(), QStringList{QStringLiteral("Козерог - Близнецы")});
  EXPECT_EQ(DocumentText(QStringLiteral("Козерог - Близнецы")), PairBody(31));
}

TEST_F(ChoiceDialogTest, DateChangesSetThePartnersSign) {
  dialog_->show();
  for (int partner : {1, 2}) {
    SCOPED_TRACE(partner);
    const Partner p = P(partner);
    const Partner other = P(3 - partner);
    Pick(p.month, QStringLiteral("Март"));
    EXPECT_EQ(p.sign->currentText(), QStringLiteral("Рыбы"));
    Pick(p.day, QStringLiteral("20"));
    EXPECT_EQ(p.sign->currentText(), QStringLiteral("Овен"));
    EXPECT_EQ(p.month->currentText(), QStringLiteral("Март"));
    // Month and day ranges are not checked: day 0 of March gives Pisces and day 45 gives Aries.
    // "45" is typed as "4" and then "45".
    Type(p.day, QStringLiteral("0"));
    EXPECT_EQ(p.sign->currentText(), QStringLiteral("Рыбы"));
    Type(p.day, QStringLiteral("45"));
    EXPECT_EQ(p.sign->currentText(), QStringLiteral("Овен"));
    // A month of the user's own follows December's rule.
    Type(p.day, QStringLiteral("20"));
    // A month typed by the user is not in the list.
    Type(p.month, QStringLiteral("Мрт"));
    EXPECT_EQ(p.sign->currentText(), QStringLiteral("Стрелец"));
    // No length check, and the sign selected from code leaves the typed date alone.
    Pick(p.month, QStringLiteral("Февраль"));
    Type(p.day, QStringLiteral("31"));
    EXPECT_EQ(p.sign->currentText(), QStringLiteral("Рыбы"));
    EXPECT_EQ(p.day->currentText(), QStringLiteral("31"));
    EXPECT_EQ(p.month->currentText(), QStringLiteral("Февраль"));
    // Partner 2 is untouched while partner 1 is edited, so it still shows the default sign. When
    // partner 2 is edited, partner 1 shows the sign from its final February 31.
    EXPECT_EQ(other.sign->currentText(),
              partner == 1 ? QStringLiteral("Козерог") : QStringLiteral("Рыбы"));
  }
  EXPECT_TRUE(boxes_.texts.isEmpty());
}

TEST_F(ChoiceDialogTest, DayThatIsNoNumberShowsTheErrorAndKeepsTheSign) {
  dialog_->show();
  for (int partner : {1, 2}) {
    const Partner p = P(partner);
    Pick(p.month, QStringLiteral("Март"));
    Pick(p.day, QStringLiteral("20"));
    struct Case {
      QString text;
      QString sign;  // "7" on the way to "7.5" is a day of its own
    };
    // Each keystroke that leaves a non-number may raise a box, so only the last box is checked. A
    // valid prefix typed on the way, such as "7", sets a sign of its own.
    for (const Case& c : {Case{QString(), QStringLiteral("Овен")},
                          Case{QStringLiteral("abc"), QStringLiteral("Овен")},
                          Case{QStringLiteral("7.5"), QStringLiteral("Рыбы")}}) {
      SCOPED_TRACE(c.text.toStdString());
      // Resetting to the 20th before each case makes the sign start from Aries.
      Pick(p.day, QStringLiteral("20"));
      boxes_.texts.clear();
      Type(p.day, c.text);
      // At least one box must come up. The dialog stays visible and keeps the invalid text.
      ASSERT_FALSE(boxes_.texts.isEmpty());
      EXPECT_EQ(boxes_.texts.back(),
                QStringLiteral("'%1' is not a valid integer value.").arg(c.text));
      EXPECT_EQ(p.sign->currentText(), c.sign);
      EXPECT_EQ(p.day->currentText(), c.text);
      EXPECT_TRUE(dialog_->isVisible());
    }
  }
}

TEST_F(ChoiceDialogTest, SignChangesSetTheSignsStartDate) {
  dialog_->show();
  struct Case {
    QString sign;
    QString day;
    QString month;
  };
  const Case cases[] = {
      {QStringLiteral("Овен"), QStringLiteral("20"), QStringLiteral("Март")},
      {QStringLiteral("Рыбы"), QStringLiteral("18"), QStringLiteral("Февраль")},
      {QStringLiteral("Водолей"), QStringLiteral("20"), QStringLiteral("Январь")}};
  for (int partner : {1, 2}) {
    const Partner p = P(partner);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.sign.toStdString());
      Pick(p.sign, c.sign);
      EXPECT_EQ(p.day->currentText(), c.day);
      EXPECT_EQ(p.month->currentText(), c.month);
      EXPECT_EQ(p.sign->currentText(), c.sign);
    }
    // Typing a sign's name is choosing it; a text of one's own leaves the date as it is.
    Type(p.sign, QStringLiteral("Лев"));
    EXPECT_EQ(p.day->currentText(), QStringLiteral("23"));
    EXPECT_EQ(p.month->currentText(), QStringLiteral("Июль"));
    Type(p.sign, QStringLiteral("Кот"));
    EXPECT_EQ(p.day->currentText(), QStringLiteral("23"));
    EXPECT_EQ(p.month->currentText(), QStringLiteral("Июль"));
    // A typed text that matches no list entry leaves no selected index.
    EXPECT_EQ(TChoiseForm::SelectedIndex(p.sign), -1);
  }
  EXPECT_TRUE(boxes_.texts.isEmpty());
}

// Point of the no-sign rule: OK refuses, names the partner, keeps the dialog open with the
// field focused, and nothing reaches the pair lookup.
TEST_F(ChoiceDialogTest, OkRefusesASignFieldWithoutASign) {
  RunDialog([&] {
    Type(dialog_->SZnak1, QStringLiteral("Кот"));
    QTest::mouseClick(dialog_->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(boxes_.texts,
              QStringList{QStringLiteral("Знак зодиака партнера №1 не выбран из списка.")});
    EXPECT_TRUE(IsRunningModal(dialog_));
    EXPECT_EQ(ModalResult(dialog_), mrNone);
    // After the refusal, focus moves to the offending sign field.
    EXPECT_EQ(dialog_->focusWidget(), dialog_->SZnak1);

    Pick(dialog_->SZnak1, QStringLiteral("Овен"));
    Type(dialog_->SZnak2, QString());
    // Enter on any field triggers the same check as the OK button.
    QTest::keyClick(dialog_->Day2, Qt::Key_Return);
    EXPECT_EQ(boxes_.texts.size(), 2);
    EXPECT_EQ(boxes_.texts.value(1),
              QStringLiteral("Знак зодиака партнера №2 не выбран из списка."));
    EXPECT_EQ(dialog_->focusWidget(), dialog_->SZnak2);
    EXPECT_EQ(DocumentCount(), 0);
    QTest::mouseClick(dialog_->BitBtn1, Qt::LeftButton);
  });
  EXPECT_EQ(DocumentCount(), 0);
}

TEST_F(ChoiceDialogTest, SamePairAgainBringsItsWindowBackUnchanged) {
  for (TWindowState state : {wsMinimized, wsMaximized, wsNormal}) {
    SCOPED_TRACE(state);
    ShowPairOf(QStringLiteral("Овен"), QStringLiteral("Телец"));
    ShowPairOf(QStringLiteral("Овен"), QStringLiteral("Рак"));
    ASSERT_EQ(DocumentCount(), 2);
    // Index 1 is the older window, because the newest document comes first.
    QWidget* pair = DocumentAt(1);
    ASSERT_EQ(pair->windowTitle(), QStringLiteral("Овен - Телец"));
    EXPECT_EQ(DocumentText(QStringLiteral("Овен - Телец")), PairBody(2));
    SetWindowState(pair, state);
    // Only SetMItems could enable it again.
    QAction* close = MainForm->MenuItem(QStringLiteral("N4"));
    close->setEnabled(false);

    ShowPairOf(QStringLiteral("Овен"), QStringLiteral("Телец"));
    EXPECT_EQ(DocumentCount(), 2);
    EXPECT_EQ(ActiveDocument(), pair);
    // Both minimized and maximized windows come back to normal when the same pair is asked for
    // again.
    EXPECT_EQ(WindowState(pair), wsNormal);
    EXPECT_FALSE(close->isEnabled());
    // The next iteration asserts exactly two documents, so N17Click together with the flushed
    // deferred deletes must leave none.
    MainForm->N17Click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// A collection line with a carriage return and a NUL inside stays one line of the hidden field,
// and the pair's window shows the whole description, with the two characters marked.
TEST_F(ChoiceDialogTest, ControlCharactersInTheCollectionCutNoDescription) {
  std::vector<std::string> lines = CompatibilityTexts();
  std::string& pair2 = lines.at(8);
  const QString before = QString::fromStdString(DecodeWindows1251(ExtractPairBody(pair2)));
  // The NUL goes in at offset 200 of the already lengthened line, so the offset counts the
  // carriage return inserted before it.
  pair2.insert(100, "\r");
  pair2.insert(200, std::string(1, '\0'));
  // LoadTexts replaces the hidden field's content with the altered lines.
  dialog_->LoadTexts(lines);
  EXPECT_EQ(dialog_->Texts->document()->blockCount(), static_cast<int>(lines.size()));
  ShowPairOf(QStringLiteral("Овен"), QStringLiteral("Телец"));
  const QString shown = DocumentText(QStringLiteral("Овен - Телец"));
  // Two characters longer, both shown as U+FFFD, with the tail intact: the description was neither
  // cut nor split.
  EXPECT_EQ(shown.size(), before.size() + 2);
  EXPECT_EQ(shown.count(QChar::ReplacementCharacter), 2);
  EXPECT_TRUE(shown.endsWith(before.right(40)));
}

TEST_F(ChoiceDialogTest, SwappedPairOpensASecondWindowWithTheSameBody) {
  ShowPairOf(QStringLiteral("Овен"), QStringLiteral("Телец"));
  // The swapped pair is a different title, so it opens a second window, and both show PairBody(2).
  ShowPairOf(QStringLiteral("Телец"), QStringLiteral("Овен"));
  EXPECT_EQ(DocumentTitles(),
            (QStringList{QStringLiteral("Телец - Овен"), QStringLiteral("Овен - Телец")}));
  EXPECT_EQ(DocumentText(QStringLiteral("Телец - Овен")), PairBody(2));
  EXPECT_EQ(DocumentText(QStringLiteral("Овен - Телец")), PairBody(2));
}

TEST_F(ChoiceDialogTest, ClosedWindowIsCreatedAnew) {
  ShowPairOf(QStringLiteral("Лев"), QStringLiteral("Водолей"));
  ASSERT_EQ(DocumentCount(), 1);
  CloseWindow(DocumentAt(0));
  // The closed window is deleted late, so deferred deletes are flushed before counting. With no
  // documents left, N4 is disabled.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(DocumentCount(), 0);
  EXPECT_FALSE(MainForm->MenuItem(QStringLiteral("N4"))->isEnabled());
  ShowPairOf(QStringLiteral("Лев"), QStringLiteral("Водолей"));
  EXPECT_EQ(DocumentTitles(), QStringList{QStringLiteral("Лев - Водолей")});
  EXPECT_EQ(DocumentText(QStringLiteral("Лев - Водолей")), PairBody(49));
  EXPECT_TRUE(MainForm->MenuItem(QStringLiteral("N4"))->isEnabled());
}

TEST_F(ChoiceDialogTest, AllSignsShowsTwelveWindowsOfPartner2sSign) {
  ShowPairOf(QStringLiteral("Дева"), QStringLiteral("Лев"));
  ShowPairOf(QStringLiteral("Рак"), QStringLiteral("Лев"));
  QWidget* virgo = DocumentAt(1);
  ASSERT_EQ(virgo->windowTitle(), QStringLiteral("Дева - Лев"));
  // Minimized now, to check that the all-signs run brings this reused window back to normal.
  SetWindowState(virgo, wsMinimized);

  const int result = RunDialog([&] {
    QTest::mouseClick(dialog_->CheckAll, Qt::LeftButton);
    ASSERT_TRUE(dialog_->CheckAll->isChecked());
    // Checking CheckAll disables all three of partner 1's fields, while partner 2's fields stay
    // usable.
    EXPECT_FALSE(dialog_->Day1->isEnabled());
    EXPECT_FALSE(dialog_->Month1->isEnabled());
    EXPECT_FALSE(dialog_->SZnak1->isEnabled());
    EXPECT_TRUE(dialog_->Day2->isEnabled() && dialog_->SZnak2->isEnabled());
    QTest::mouseClick(dialog_->BitBtn2, Qt::LeftButton);
  });
  // The loop ends by closing the dialog, which for a modal one is Cancel.
  EXPECT_EQ(result, mrCancel);
  QStringList expected;
  // Newest comes first, so the windows were shown from sign 0 through 11, and the last one is
  // active.
  for (int sign = 11; sign >= 0; --sign) expected.append(SignName(sign) + QStringLiteral(" - Лев"));
  EXPECT_EQ(DocumentTitles(), expected);  // last focused first: "Рыбы - Лев" is active
  EXPECT_EQ(ActiveDocument()->windowTitle(), QStringLiteral("Рыбы - Лев"));
  EXPECT_EQ(WindowState(virgo), wsNormal);
  for (int sign = 0; sign < 12; ++sign)
    EXPECT_EQ(DocumentText(SignName(sign) + QStringLiteral(" - Лев")),
              PairBody(MakePairNumber(sign, 4)));
  // Partner 1's sign is back, its date untouched (21 June from picking "Рак").
  EXPECT_EQ(dialog_->SZnak1->currentText(), QStringLiteral("Рак"));
  // Picking Рак earlier set this date, and the all-signs run did not touch it.
  EXPECT_EQ(dialog_->Day1->currentText(), QStringLiteral("21"));
  EXPECT_EQ(dialog_->Month1->currentText(), QStringLiteral("Июнь"));

  RunDialog([&] {
    EXPECT_TRUE(dialog_->CheckAll->isChecked());
    EXPECT_FALSE(dialog_->Day1->isEnabled());
    EXPECT_FALSE(dialog_->Month1->isEnabled());
    EXPECT_FALSE(dialog_->SZnak1->isEnabled());
    // CheckAll survives between openings, and clearing it enables partner 1's fields again. Cancel
    // then leaves the 12 windows as they are.
    QTest::mouseClick(dialog_->CheckAll, Qt::LeftButton);
    EXPECT_TRUE(dialog_->Day1->isEnabled() && dialog_->Month1->isEnabled() &&
                dialog_->SZnak1->isEnabled());
    QTest::mouseClick(dialog_->BitBtn1, Qt::LeftButton);
  });
  EXPECT_EQ(DocumentCount(), 12);
}

TEST_F(ChoiceDialogTest, AllSignsIgnoresAndKeepsPartner1sOwnText) {
  RunDialog([&] {
    Pick(dialog_->SZnak2, QStringLiteral("Овен"));
    // This text would make OK refuse, but with CheckAll on, partner 1's sign is never checked.
    Type(dialog_->SZnak1, QStringLiteral("Кот"));
    QTest::mouseClick(dialog_->CheckAll, Qt::LeftButton);
    QTest::mouseClick(dialog_->BitBtn2, Qt::LeftButton);
  });
  EXPECT_EQ(DocumentCount(), 12);
  EXPECT_EQ(dialog_->SZnak1->currentText(), QStringLiteral("Кот"));
  EXPECT_TRUE(boxes_.texts.isEmpty());
}

TEST_F(ChoiceDialogTest, CancelEscAndClosingOpenNothing) {
  const std::function<void()> closers[] = {
      [&] { QTest::mouseClick(dialog_->BitBtn1, Qt::LeftButton); },
      [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); },
      [&] { dialog_->close(); },  // the close box
      [&] { CloseWindow(dialog_); },
  };
  for (const auto& close : closers) {
    // The index of the closer is derived from pointer difference and named in the trace.
    SCOPED_TRACE(&close - closers);
    const int result = RunDialog([&] {
      Pick(dialog_->SZnak2, QStringLiteral("Весы"));
      close();
    });
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(DocumentCount(), 0);
    // None of the four ways destroys the dialog: the global still points at the same object.
    EXPECT_EQ(ChoiseForm, dialog_);
  }
}

TEST_F(ChoiceDialogTest, NextOpeningFindsFieldsAndPlaceAsLeft) {
  const QPoint place(40, 50);
  RunDialog([&] {
    Pick(dialog_->SZnak1, QStringLiteral("Лев"));
    Pick(dialog_->Month2, QStringLiteral("Февраль"));
    // The 30 typed into February is kept, and the sign it leads to shows up on the next opening.
    Type(dialog_->Day2, QStringLiteral("30"));
    dialog_->move(place);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  });
  RunDialog([&] {
    EXPECT_EQ(dialog_->pos(), place);
    EXPECT_EQ(dialog_->SZnak1->currentText(), QStringLiteral("Лев"));
    EXPECT_EQ(dialog_->Day1->currentText(), QStringLiteral("23"));
    EXPECT_EQ(dialog_->Month1->currentText(), QStringLiteral("Июль"));
    EXPECT_EQ(dialog_->Day2->currentText(), QStringLiteral("30"));
    EXPECT_EQ(dialog_->Month2->currentText(), QStringLiteral("Февраль"));
    // Partner 2's sign follows the February date picked and typed above.
    EXPECT_EQ(dialog_->SZnak2->currentText(), QStringLiteral("Рыбы"));
    QTest::mouseClick(dialog_->BitBtn1, Qt::LeftButton);
  });
}

TEST_F(ChoiceDialogTest, HoroscopeWindowsGoWithTheDialog) {
  ShowPairOf(QStringLiteral("Овен"), QStringLiteral("Рыбы"));
  ShowPairOf(QStringLiteral("Рыбы"), QStringLiteral("Рыбы"));
  ASSERT_EQ(DocumentCount(), 2);
  delete dialog_;
  // Deleting the dialog takes the pair windows with it at once, without a flush of deferred
  // deletes.
  EXPECT_EQ(DocumentCount(), 0);
}

}  // namespace
}  // namespace zorvelt
