// The partner choice dialog: a birth date and a zodiac sign for each of two partners, kept in
// step with each other, and OK to show the pair's horoscope window (or, with "Все" checked,
// partner 2's windows with all twelve signs). One instance lives for the whole run; it is shown
// modally and only hidden afterwards, so every opening finds the fields as they were left. The
// dialog also holds the compatibility text collection (the hidden Texts) and owns every
// horoscope window it creates.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "ui_choise_form.h"

namespace zorvelt {

// The layout's controls (a1, SZnak2, BitBtn1, CheckAll, Texts, ...) are public members by their
// layout names, inherited from the form generated from the layout.
class TChoiseForm : public QDialog, public Ui::TChoiseForm {
  Q_OBJECT

 public:
  explicit TChoiseForm(QWidget* parent = nullptr);
  ~TChoiseForm() override;

  // Date -> sign for the partner whose day or month field `sender` is.
  void SetZnak(QObject* sender);
  // Cancel: closes the dialog.
  void Button2Click(QObject* sender);
  // Sign -> the sign's start date for the partner whose sign field `sender` is.
  void SetDat(QObject* sender);
  // OK: one horoscope, or with CheckAll checked the twelve of partner 2's sign.
  void Button1Click(QObject* sender);
  // Both partners on 1 January, "Козерог".
  void FormCreate(QObject* sender);
  // Partner 1's fields are enabled exactly while CheckAll is unchecked.
  void CheckAllClick(QObject* sender);

  // Fills Texts with a collection of Windows-1251 lines, one field line per collection line
  // (start-up gives it the shipped collection).
  void LoadTexts(const std::vector<std::string>& lines);

  // Brings the open window of the selected pair to the front or creates it.
  void ShowPair();

  // The selected entry of a drop-down field: the entry whose text the field shows exactly, or
  // -1 when the user has typed a text of their own.
  static int SelectedIndex(const QComboBox* field);
  // Selects an entry from code: the field shows its text, and no change handler runs.
  static void SelectEntry(QComboBox* field, int index);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Connects a field's user changes (a pick from the list, every typed edit) to a handler.
  void ConnectChange(QComboBox* field, void (TChoiseForm::*handler)(QObject*));
  // Keeps the field's current list entry on a typed text that names an entry.
  static void FollowTypedEntry(QComboBox* field);
  // False, after telling the user and focusing the field, when the field holds no sign.
  bool CheckSign(QComboBox* field, int partner);
};

// The application's choice dialog, set as soon as its construction begins.
extern TChoiseForm* ChoiseForm;

}  // namespace zorvelt
