// The about dialog: the program's name, version and author, a picture, an explanatory text, a
// mail-to link and the authorship notice. Created hidden at start-up, shown modally by the About
// command and hidden again; it keeps its place and its texts (Memo2 is editable) until the
// program ends.
#pragma once

#include <QDialog>
#include <memory>

class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

namespace zorvelt {

class TAutoURLLabel;
class TShadowLabel;

namespace Ui {
class TAbout;
}

class TAbout : public QDialog {
  Q_OBJECT

 public:
  explicit TAbout(QWidget* parent = nullptr);
  ~TAbout() override;

  // The layout's controls, in their declaration order.
  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* Button1 = nullptr;
  QTextEdit* Memo2 = nullptr;
  QLabel* Image1 = nullptr;
  TShadowLabel* ShadowLabel1 = nullptr;
  TAutoURLLabel* MyMail = nullptr;

  // OK: closes the dialog, which ends its modal run.
  void Button1Click(QObject* sender);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::unique_ptr<Ui::TAbout> ui_;
};

// The application's one about dialog.
extern TAbout* About;

}  // namespace zorvelt
