#include "ui/main_form.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>

#include "toolbar/align_layout.h"
#include "toolbar/speed_bar.h"
#include "toolbar/speed_bar_reader.h"
#include "toolbar/speed_item.h"
#include "toolbar/speedbar_section.h"
#include "toolbar/system_colors.h"
#include "ui/about_form.h"
#include "ui/choise_form.h"
#include "ui/first_placement.h"
#include "ui/window_services.h"
#include "ui_main_form.h"

namespace zorvelt {

TMainForm* MainForm = nullptr;

namespace {

// The designed outer size; the window is centred with it on the screen at its first showing.
constexpr QSize kOuterSize(708, 506);

}  // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent), ui_(new Ui::TMainForm) {
  MainForm = this;
  ui_->setupUi(this);
  setFont(FormFont());
  // The menu keeps the desktop's menu font; only the form's own controls use the form font.
  ui_->MainMenu1->setFont(QApplication::font(ui_->MainMenu1));
  for (QMenu* menu : {ui_->N1, ui_->N8, ui_->N2})
    menu->menuAction()->setObjectName(menu->objectName());
  for (QAction* action : findChildren<QAction*>()) {
    if (action->property("ShortCut").isValid())
      SetActionShortCut(action, action->property("ShortCut").toInt());
    SetActionEnabled(action,
                     action->isEnabled() || !action->isVisible() ? action->isEnabled() : false);
  }

  client_layout_ = new TAlignLayout(ui_->ClientWidget);
  client_layout_->AddControl(ui_->MdiClient, alClient);
  ui_->MdiClient->setBackground(ResolveColor(clGray));

  // The menu items and their commands, in the order of the menu.
  const struct {
    QAction* item;
    void (TMainForm::*command)();
  } menu_commands[] = {
      {ui_->N3, &TMainForm::N3Click},   {ui_->N4, &TMainForm::N4Click},
      {ui_->N5, &TMainForm::N5Click},   {ui_->N7, &TMainForm::N7Click},
      {ui_->N11, &TMainForm::N11Click}, {ui_->N12, &TMainForm::N12Click},
      {ui_->N9, &TMainForm::N9Click},   {ui_->N10, &TMainForm::N10Click},
      {ui_->N14, &TMainForm::N14Click}, {ui_->N16, &TMainForm::N16Click},
      {ui_->N17, &TMainForm::N17Click}, {ui_->N13, &TMainForm::N13Click},
  };
  for (const auto& [item, command] : menu_commands) {
    connect(item, &QAction::triggered, this,
            [this, command = command] { RunGuarded([this, command] { (this->*command)(); }); });
  }

  // The toolbar at the top of the client area, from its own layout description; its buttons run
  // the commands of their menu items.
  const auto command = [this](void (TMainForm::*handler)()) {
    return TNotifyEvent(
        [this, handler](QObject*) { RunGuarded([this, handler] { (this->*handler)(); }); });
  };
  SpeedBar1 = TSpeedBarReader(this, {{QStringLiteral("N3Click"), command(&TMainForm::N3Click)},
                                     {QStringLiteral("N7Click"), command(&TMainForm::N7Click)},
                                     {QStringLiteral("N13Click"), command(&TMainForm::N13Click)}})
                  .Read(QStringLiteral(":/layouts/speed_bar.xml"), ui_->ClientWidget);
  SpeedbarSection1 = findChild<TSpeedbarSection*>(QStringLiteral("SpeedbarSection1"));
  NewButton = findChild<TSpeedItem*>(QStringLiteral("NewButton"));
  ExitButton = findChild<TSpeedItem*>(QStringLiteral("ExitButton"));
  AboutButton = findChild<TSpeedItem*>(QStringLiteral("AboutButton"));
  client_layout_->AddControl(SpeedBar1, SpeedBar1->Align());
  // A screen reader names the tool bar by this.
  SpeedBar1->setAccessibleName(QStringLiteral("Панель инструментов"));

  RegisterMainForm(this, ui_->MdiClient);
  SetOnDocumentsChanged([this] { SetMItems(); });
  TFirstPlacement::Install(this, kOuterSize);
}

TMainForm::~TMainForm() {
  if (MainFormWindow() == this) {
    SetOnDocumentsChanged({});
    RegisterMainForm(nullptr, nullptr);
  }
  if (MainForm == this) MainForm = nullptr;
}

QAction* TMainForm::MenuItem(const QString& name) const {
  if (name.isEmpty()) return nullptr;
  for (QAction* action : findChildren<QAction*>(name)) return action;
  return nullptr;
}

QMdiArea* TMainForm::ClientArea() const {
  return ui_->MdiClient;
}
QWidget* TMainForm::ClientWidget() const {
  return ui_->ClientWidget;
}
TAlignLayout* TMainForm::ClientLayout() const {
  return client_layout_;
}

void TMainForm::N3Click() {
  RunModal(ChoiseForm);
}

void TMainForm::N4Click() {
  if (QWidget* document = ActiveDocument()) DestroyDocument(document);
}

// The print command is never reachable (its item is invisible) and prints nothing.
void TMainForm::N5Click() {}

void TMainForm::N7Click() {
  CloseWindow(this);
}

void TMainForm::N11Click() {
  NextDocument();
}

void TMainForm::N12Click() {
  PreviousDocument();
}

void TMainForm::N9Click() {
  CascadeDocuments();
}

void TMainForm::N10Click() {
  TileDocuments();
}

// The three loops below work on whatever document is active at each step; each runs as one
// batch, so that the area is brought in line once rather than at every step.
void TMainForm::N14Click() {
  BatchDocumentChanges([] {
    const int n = DocumentCount();
    for (int i = 0; i < n; ++i)
      if (QWidget* document = ActiveDocument()) SetWindowState(document, wsMinimized);
  });
}

void TMainForm::N16Click() {
  BatchDocumentChanges([] {
    const int n = DocumentCount();
    for (int i = 0; i < n; ++i) {
      NextDocument();
      if (QWidget* document = ActiveDocument()) SetWindowState(document, wsNormal);
    }
  });
}

void TMainForm::N17Click() {
  BatchDocumentChanges([] {
    const int n = DocumentCount();
    for (int i = 0; i < n; ++i)
      if (QWidget* document = ActiveDocument()) CloseWindow(document);
  });
}

void TMainForm::N13Click() {
  RunModal(About);
}

void TMainForm::SetMItems() {
  const bool e = DocumentCount() != 0;
  for (QAction* item :
       {ui_->N4, ui_->N5, ui_->N9, ui_->N10, ui_->N11, ui_->N12, ui_->N14, ui_->N16, ui_->N17})
    SetActionEnabled(item, e);
}

}  // namespace zorvelt
