// The about dialog: the program's name, version and author, a picture, an explanatory text, a
// mail-to link and the authorship notice. Created hidden at start-up, shown modally by the About
// command and hidden again; it keeps its place and its texts (Memo2 is editable) until the
// program ends.
#pragma once

#include <QDialog>

#include "ui_about.h"

namespace zorvelt {

// The layout's controls (Memo1, Button1, Memo2, Image1, ShadowLabel1, MyMail) are public members
// by their layout names, inherited from the form generated from the layout.
class TAbout : public QDialog, public Ui::TAbout {
  Q_OBJECT

 public:
  explicit TAbout(QWidget* parent = nullptr);
  ~TAbout() override;

  // OK: closes the dialog, which ends its modal run.
  void Button1Click(QObject* sender);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// The application's one about dialog.
extern TAbout* About;

}  // namespace zorvelt
