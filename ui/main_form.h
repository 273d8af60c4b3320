// The main window: the frame of the document interface, with the menu and its commands, the
// client area laid out by alignment (the speed bar at an edge, the document area in the rest),
// and the menu-state rule SetMItems. The document operations themselves are window services.
#pragma once

#include <QMainWindow>
#include <memory>

class QAction;
class QMdiArea;
class QMenu;

namespace zorvelt {

class TAlignLayout;
class TSpeedBar;
class TSpeedItem;
class TSpeedbarSection;

namespace Ui {
class TMainForm;
}

class TMainForm : public QMainWindow {
  Q_OBJECT
 public:
  explicit TMainForm(QWidget* parent = nullptr);
  ~TMainForm() override;

  // The menu items by their names N1 ... N17 (the submenu heads N1, N8, N2 are their menus'
  // actions); nullptr for another name.
  QAction* MenuItem(const QString& name) const;
  QMdiArea* ClientArea() const;
  // The central widget whose children are laid out by alignment, and that layout: the document
  // area is its client-aligned control; a toolbar is added to it at an edge.
  QWidget* ClientWidget() const;
  TAlignLayout* ClientLayout() const;

  // The toolbar and its parts, read from the toolbar's layout description when the window is
  // created. The window owns the section and the items; the bar destroys them with itself.
  TSpeedBar* SpeedBar1 = nullptr;
  TSpeedbarSection* SpeedbarSection1 = nullptr;
  TSpeedItem* NewButton = nullptr;
  TSpeedItem* ExitButton = nullptr;
  TSpeedItem* AboutButton = nullptr;

 public slots:
  // The menu's commands, in the order of the menu.
  void N3Click();   // "Новый..."
  void N4Click();   // "Закрыть"
  void N5Click();   // "Печать"
  void N7Click();   // "Выход"
  void N11Click();  // "Следующее"
  void N12Click();  // "Предыдущее"
  void N9Click();   // "Каскадом"
  void N10Click();  // "Черепицей"
  void N14Click();  // "Свернуть все"
  void N16Click();  // "Восстановить все"
  void N17Click();  // "Закрыть все"
  void N13Click();  // "О программе..."

  // Enables the document commands exactly while at least one document window is open.
  void SetMItems();

 private:
  std::unique_ptr<Ui::TMainForm> ui_;
  TAlignLayout* client_layout_ = nullptr;
};

// The application's main window, set as soon as its construction begins.
extern TMainForm* MainForm;

}  // namespace zorvelt
