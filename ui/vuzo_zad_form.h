// A horoscope window: a document window of the main window showing one pair's description in a
// read-only, word-wrapped text. Its caption is the pair's title and identifies it; closing it
// destroys it and updates the main window's menu state.
#pragma once

#include <QWidget>
#include <memory>

#include "ui/window_services.h"

class QObject;
class QPlainTextEdit;

namespace zorvelt {

namespace Ui {
class TVuzoZadForm;
}

class TVuzoZadForm : public QWidget {
  Q_OBJECT
 public:
  explicit TVuzoZadForm(QWidget* parent = nullptr);
  ~TVuzoZadForm() override;

  QPlainTextEdit* Comment() const;

  // The close handler: a close destroys the window instead of minimizing it, and the main
  // window's menu state is updated once it is gone.
  void FormClose(TCloseAction& action);

 protected:
  // The text is named by the window's title, so a screen reader says whose horoscope it reads.
  void changeEvent(QEvent* event) override;

 private:
  std::unique_ptr<Ui::TVuzoZadForm> ui_;
};

// Creates a horoscope window owned by `owner` (destroyed with it at the latest), captioned
// `title`, with `body` as the only line of its text and the caret at the start; shows it in
// front of the other documents and updates the main window's menu state.
TVuzoZadForm* CreateHoroscopeWindow(QObject* owner, const QString& title, const QString& body);

// The text as one unbroken line for a text field: a carriage return would break the line there
// and a NUL could cut it, so every control character but TAB becomes U+FFFD, which shows that
// something stood there and keeps the rest of the text.
QString OneLineText(const QString& text);

}  // namespace zorvelt
