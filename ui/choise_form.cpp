#include "ui/choise_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextBlock>
#include <algorithm>
#include <string>
#include <vector>

#include "core/compatibility.h"
#include "core/zodiac.h"
#include "ui/bit_btn.h"
#include "ui/first_placement.h"
#include "ui/vuzo_zad_form.h"
#include "ui/window_services.h"

namespace zorvelt {

TChoiseForm* ChoiseForm = nullptr;

namespace {

constexpr int kFirstDayIndex = 0;    // "1"
constexpr int kFirstMonthIndex = 0;  // "Январь"
constexpr int kStartSign = 9;        // "Козерог"

template <std::size_t N>
QStringList ToStringList(const std::array<std::string_view, N>& texts) {
  QStringList list;
  list.reserve(static_cast<qsizetype>(N));
  for (std::string_view text : texts) list.append(QString::fromUtf8(text.data(), text.size()));
  return list;
}

std::string ToStd(const QString& text) {
  return text.toStdString();
}

// The layout gives font heights in pixels (negative: character height) and fixed font colours
// as dynamic properties, which a .ui font cannot hold. Parents come before their children in
// findChildren's order, so a child's own height wins over the one it inherits.
void ApplyLayoutFonts(QWidget* form) {
  QList<QWidget*> widgets = form->findChildren<QWidget*>();
  widgets.prepend(form);
  for (QWidget* widget : widgets) {
    const QVariant height = widget->property("FontHeight");
    if (height.isValid()) {
      QFont font = widget->font();
      font.setPixelSize(DesignFont(font.family(), height.toInt()).pixelSize());
      widget->setFont(font);
    }
    const QVariant colour = widget->property("FontColor");
    if (colour.isValid()) {
      QPalette palette = widget->palette();
      const QColor value(colour.toString());
      // The disabled look keeps the palette's grey.
      for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, value);
        palette.setColor(group, QPalette::Text, value);
        palette.setColor(group, QPalette::ButtonText, value);
      }
      widget->setPalette(palette);
    }
  }
  // Labels size themselves to their text, as the layout's were sized to its font; they only
  // grow, so a fitting text keeps the designed bounds, and a centred one keeps its centre.
  for (QLabel* label : form->findChildren<QLabel*>()) {
    const QSize hint = label->sizeHint();
    const int width = std::max(label->width(), hint.width());
    const int left = label->alignment() & Qt::AlignHCenter
                         ? label->x() - (width - label->width()) / 2
                         : label->x();
    label->setGeometry(left, label->y(), width, std::max(label->height(), hint.height()));
  }
}

// The lines of the hidden collection field, for the pair lookup. The field holds the collection
// decoded for the interface; the keys and the head's "." are ASCII, so the line found and the
// body cut out are those of the Windows-1251 collection.
std::vector<std::string> FieldLines(const QPlainTextEdit* field) {
  std::vector<std::string> lines;
  const QTextDocument* document = field->document();
  lines.reserve(static_cast<std::size_t>(document->blockCount()));
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
    lines.push_back(ToStd(block.text()));
  return lines;
}

}  // namespace

TChoiseForm::TChoiseForm(QWidget* parent) : QDialog(parent) {
  ChoiseForm = this;
  setupUi(this);

  // A fixed dialog frame: caption and close box only.
  setWindowFlags(FixedDialogFlags());
  ApplyLayoutFonts(this);
  // Centred on the screen by its frame at the first showing; later openings keep the last place.
  TFirstPlacement::Install(this);
  SetHint(CheckAll, CheckAll->toolTip());

  const QStringList days = ToStringList(DayTexts());
  const QStringList months = ToStringList(MonthNames());
  const QStringList signs = ToStringList(SignNames());
  for (QComboBox* field : {Day1, Day2}) field->addItems(days);
  for (QComboBox* field : {Month1, Month2}) field->addItems(months);
  for (QComboBox* field : {SZnak1, SZnak2}) field->addItems(signs);
  for (QComboBox* field : {Day1, Month1, SZnak1, Day2, Month2, SZnak2}) {
    // No completion: a typed text stays exactly as typed, and no entry is chosen behind the
    // user's back.
    field->setCompleter(nullptr);
    // The field's own name is its value on Linux, and its editor is what takes the focus; the
    // editor's name says whose field it is and which, as the field's description does.
    field->lineEdit()->setAccessibleName(field->accessibleDescription());
    FollowTypedEntry(field);
  }
  ConnectChange(Day1, &TChoiseForm::SetZnak);
  ConnectChange(Month1, &TChoiseForm::SetZnak);
  ConnectChange(Day2, &TChoiseForm::SetZnak);
  ConnectChange(Month2, &TChoiseForm::SetZnak);
  ConnectChange(SZnak1, &TChoiseForm::SetDat);
  ConnectChange(SZnak2, &TChoiseForm::SetDat);
  // toggled, not clicked: a screen reader's toggle action sets the box without a click, and
  // partner 1's fields must follow it then too. The handler only brings the fields in line with
  // the box, so running it for every change of the box is safe.
  connect(CheckAll, &QCheckBox::toggled, this,
          [this] { RunGuarded([this] { CheckAllClick(CheckAll); }); });

  // The buttons' modal results come with the layout. OK refuses a field without a sign before
  // anything else happens; otherwise, like Cancel, it sets the modal result first and then runs
  // its handler.
  connect(BitBtn2, &QAbstractButton::clicked, this, [this] {
    RunGuarded([this] {
      if (!CheckAll->isChecked() && !CheckSign(SZnak1, 1)) return;
      if (!CheckSign(SZnak2, 2)) return;
      SetModalResult(this, BitBtn2->property("ModalResult").toInt());
      Button1Click(BitBtn2);
    });
  });
  SetButtonModalResult(BitBtn1, BitBtn1->property("ModalResult").toInt());
  connect(BitBtn1, &QAbstractButton::clicked, this,
          [this] { RunGuarded([this] { Button2Click(BitBtn1); }); });

  LoadTexts(CompatibilityTexts());

  FormCreate(this);
  Day1->setFocus();
}

// The horoscope windows are children of the document area but owned by this dialog: they go
// with it (CreateHoroscopeWindow ties them to their owner).
TChoiseForm::~TChoiseForm() {
  if (ChoiseForm == this) ChoiseForm = nullptr;
}

void TChoiseForm::ConnectChange(QComboBox* field, void (TChoiseForm::*handler)(QObject*)) {
  // A pick from the list (mouse, arrow keys, wheel) and every typed edit; selecting an entry
  // from code emits neither.
  const auto run = [this, field, handler] {
    RunGuarded([this, field, handler] { (this->*handler)(field); });
  };
  connect(field, &QComboBox::activated, this, run);
  connect(field->lineEdit(), &QLineEdit::textEdited, this, run);
}

void TChoiseForm::FollowTypedEntry(QComboBox* field) {
  // The list's current entry is where the arrow keys and the drop-down list go on from. Qt moves
  // it only for a pick, so a typed text that names an entry makes that entry current; the text,
  // the caret and the change handlers are left as they are.
  QLineEdit* edit = field->lineEdit();
  connect(edit, &QLineEdit::textEdited, field, [field, edit](const QString& text) {
    const int index = field->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0 || index == field->currentIndex()) return;
    const int caret = edit->cursorPosition();
    field->setCurrentIndex(index);
    edit->setCursorPosition(caret);
  });
}

int TChoiseForm::SelectedIndex(const QComboBox* field) {
  return field->findText(field->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void TChoiseForm::SelectEntry(QComboBox* field, int index) {
  field->setCurrentIndex(index);
  // setCurrentIndex leaves a typed text alone when the index does not change.
  field->setEditText(field->itemText(index));
}

void TChoiseForm::SetZnak(QObject* sender) {
  const bool first = sender && (sender->objectName() == QLatin1String("Day1") ||
                                sender->objectName() == QLatin1String("Month1"));
  QComboBox* day = first ? Day1 : Day2;
  QComboBox* month = first ? Month1 : Month2;
  QComboBox* sign = first ? SZnak1 : SZnak2;
  const int value = DayFromText(ToStd(day->currentText()));
  SelectEntry(sign, SignForDate(value, SelectedIndex(month)));
}

void TChoiseForm::Button2Click(QObject*) {
  CloseWindow(this);
}

void TChoiseForm::SetDat(QObject* sender) {
  const bool first = sender && sender->objectName() == QLatin1String("SZnak1");
  const int sign = SelectedIndex(first ? SZnak1 : SZnak2);
  // A text of the user's own is no sign: the date stays as it is.
  if (sign < 0) return;
  const SignStart start = StartDateOfSign(sign);
  SelectEntry(first ? Day1 : Day2, start.dayIndex);
  SelectEntry(first ? Month1 : Month2, start.monthIndex);
}

void TChoiseForm::Button1Click(QObject*) {
  if (!CheckAll->isChecked()) {
    ShowPair();
    return;
  }
  const int remembered = SelectedIndex(SZnak1);
  const QString rememberedText = SZnak1->currentText();
  for (int sign = 0; sign < static_cast<int>(SignNames().size()); ++sign) {
    SelectEntry(SZnak1, sign);
    ShowPair();
  }
  if (remembered >= 0) {
    SelectEntry(SZnak1, remembered);
  } else {
    SZnak1->setEditText(rememberedText);
  }
  CloseWindow(this);
}

void TChoiseForm::FormCreate(QObject*) {
  for (QComboBox* field : {Day1, Day2}) SelectEntry(field, kFirstDayIndex);
  for (QComboBox* field : {Month1, Month2}) SelectEntry(field, kFirstMonthIndex);
  for (QComboBox* field : {SZnak1, SZnak2}) SelectEntry(field, kStartSign);
}

void TChoiseForm::CheckAllClick(QObject*) {
  const bool enabled = !CheckAll->isChecked();
  Day1->setEnabled(enabled);
  Month1->setEnabled(enabled);
  SZnak1->setEnabled(enabled);
}

void TChoiseForm::ShowPair() {
  const int i1 = SelectedIndex(SZnak1);
  const int i2 = SelectedIndex(SZnak2);
  // No pair without two signs; OK never gets here with a text of the user's own.
  if (i1 < 0 || i2 < 0) return;
  const int n = MakePairNumber(i1, i2);
  const QString title = QString::fromStdString(
      MakePairTitle(ToStd(SZnak1->currentText()), ToStd(SZnak2->currentText())));
  if (QWidget* document = FindDocument(title)) {
    SetWindowState(document, wsNormal);
    ShowInFront(document);
    return;
  }
  const std::string body = PairDescription(FieldLines(Texts), n);
  CreateHoroscopeWindow(this, title, QString::fromStdString(body));
}

void TChoiseForm::LoadTexts(const std::vector<std::string>& lines) {
  QStringList decoded;
  decoded.reserve(static_cast<qsizetype>(lines.size()));
  // A control character must neither break a collection line in two nor cut it.
  for (const std::string& line : lines)
    decoded.append(OneLineText(QString::fromStdString(DecodeWindows1251(line))));
  Texts->setPlainText(decoded.join(QLatin1Char('\n')));
}

bool TChoiseForm::CheckSign(QComboBox* field, int partner) {
  if (SelectedIndex(field) >= 0) return true;
  field->setFocus();
  field->lineEdit()->selectAll();
  ShowError(QStringLiteral("Знак зодиака партнера №%1 не выбран из списка.").arg(partner));
  return false;
}

void TChoiseForm::keyPressEvent(QKeyEvent* event) {
  // Esc clicks the Cancel button, so that its handler runs as for a click.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    for (TBitBtn* button : findChildren<TBitBtn*>()) {
      if (button->Cancel() && button->isVisible() && button->isEnabled()) {
        button->click();
        return;
      }
    }
  }
  QDialog::keyPressEvent(event);
}

}  // namespace zorvelt
