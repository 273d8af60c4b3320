/*
 * Builds horoscope document windows. CreateHoroscopeWindow puts a TVuzoZadForm into a sub-window
 * of the document area, fills it and shows it, and hangs an OwnedDocument on the owner so the
 * window goes with it. The form's close handler answers caFree, so a close destroys the window.
 */
#include "ui/vuzo_zad_form.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>

#include "ui/window_services.h"
#include "ui_vuzo_zad_form.h"

namespace zorvelt {
namespace {

// Ties a document window's lifetime to its owner: the owner's destruction destroys the window,
// while a window destroyed earlier simply leaves nothing behind to destroy.
class OwnedDocument : public QObject {
 public:
  OwnedDocument(QObject* owner, QWidget* window) : QObject(owner), window_(window) {
    // The deletion is deferred because the signal arrives while the window is being destroyed.
    connect(window, &QObject::destroyed, this, [this] { deleteLater(); });
  }
  ~OwnedDocument() override { delete window_.data(); }

 private:
  QPointer<QWidget> window_;
};

}  // namespace

TVuzoZadForm::TVuzoZadForm(QWidget* parent) : QWidget(parent), ui_(new Ui::TVuzoZadForm) {
  ui_->setupUi(this);
  setFont(FormFont());
  SetOnClose(this, [this](TCloseAction& action) { FormClose(action); });
}

TVuzoZadForm::~TVuzoZadForm() = default;

QPlainTextEdit* TVuzoZadForm::Comment() const {
  return ui_->Comment;
}

void TVuzoZadForm::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowTitleChange) ui_->Comment->setAccessibleName(windowTitle());
}

void TVuzoZadForm::FormClose(TCloseAction& action) {
  action = caFree;
}

TVuzoZadForm* CreateHoroscopeWindow(QObject* owner, const QString& title, const QString& body) {
  auto* form = new TVuzoZadForm;
  QMdiSubWindow* window = AddDocument(form);
  // The helper is parented to owner, so the owner's object tree destroys it, and its destructor
  // then destroys the window.
  new OwnedDocument(owner, window);
  form->setWindowTitle(title);
  form->Comment()->setPlainText(OneLineText(body));
  QTextCursor caret = form->Comment()->textCursor();
  caret.setPosition(0);
  form->Comment()->setTextCursor(caret);
  ShowInFront(form);
  return form;
}

QString OneLineText(const QString& text) {
  QString line = text;
  for (QChar& c : line) {
    // Only UTF-16 units 0x00–0x1F (except TAB) and 0x7F are replaced. "a\r\nb" becomes a, U+FFFD,
    // U+FFFD, b, while "a\tb" stays as it is.
    if ((c.unicode() < 0x20 && c != QLatin1Char('\t')) || c.unicode() == 0x7F)
      c = QChar::ReplacementCharacter;
  }
  return line;
}

}  // namespace zorvelt
