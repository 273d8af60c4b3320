#include "ui/about_form.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

#include "toolbar/system_colors.h"
#include "ui/auto_url_label.h"
#include "ui/first_placement.h"
#include "ui/shadow_label.h"
#include "ui/window_services.h"

namespace zorvelt {

TAbout* About = nullptr;

namespace {

// The link's own font height; the memos, the button and the notice take the form font.
constexpr int kLinkFontHeight = -11;

}  // namespace

TAbout::TAbout(QWidget* parent) : QDialog(parent) {
  About = this;
  // Before the controls exist, so that they take it as their parent font.
  setFont(FormFont());
  QPalette text_palette = palette();
  text_palette.setColor(QPalette::WindowText, ResolveColor(clWindowText));
  setPalette(text_palette);

  setupUi(this);

  // A fixed dialog frame with a close box only.
  setWindowFlags(FixedDialogFlags());
  setFixedSize(347, 293);
  // Centred on the screen by its frame at the first showing only.
  TFirstPlacement::Install(this);

  // Tab stops every eight average characters, as a multi-line edit control sets them.
  Memo1->setTabStopDistance(8 * Memo1->fontMetrics().averageCharWidth());

  // Memo2 lies on the dialog's face, and its lines are centred (new lines typed into it too).
  QPalette face = Memo2->palette();
  face.setColor(QPalette::Base, ResolveColor(clActiveBorder));
  Memo2->setPalette(face);
  QTextCursor all(Memo2->document());
  all.select(QTextCursor::Document);
  QTextBlockFormat centred;
  centred.setAlignment(Qt::AlignHCenter);
  all.mergeBlockFormat(centred);
  Memo2->document()->setModified(false);

  QFont link_font = DesignFont(QStringLiteral("MS Sans Serif"), kLinkFontHeight);
  link_font.setUnderline(true);
  MyMail->SetFont(link_font);
  MyMail->Loaded();

  Image1->adjustSize();

  SetButtonModalResult(Button1, mrOk);
  connect(Button1, &QPushButton::clicked, this,
          [this] { RunGuarded([this] { Button1Click(Button1); }); });
  Button1->setFocus();
}

TAbout::~TAbout() {
  if (About == this) About = nullptr;
}

void TAbout::Button1Click(QObject*) {
  CloseWindow(this);
}

void TAbout::keyPressEvent(QKeyEvent* event) {
  // Esc clicks the Cancel button (OK here), so that its handler runs as for a click.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    if (Button1->isVisible() && Button1->isEnabled()) Button1->click();
    return;
  }
  // There is no default button: Enter clicks OK only while OK has the focus, and the button
  // answers that itself. An Enter that reaches the dialog from another control (the read-only
  // Memo1 passes it on) must not click OK as Qt's dialog would.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    event->ignore();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace zorvelt
