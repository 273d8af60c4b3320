/*
 * Holds the shared Services object and the general window helpers. FindData and FormDataOf find or
 * add a form's FormData among its children. The Services event filter sends each event kind to the
 * document, hint, modal or key filter. The other functions build fonts, dialog flags and the
 * application title, and show the error box that RunGuarded uses for exceptions.
 */
#include "ui/window_services.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <exception>

#include "ui/window_services_state.h"

namespace zorvelt {

using namespace window_services_detail;

namespace window_services_detail {

FormData* FindData(const QWidget* form) {
  if (!form) return nullptr;
  for (QObject* child : form->children())
    if (auto* data = dynamic_cast<FormData*>(child)) return data;
  return nullptr;
}

FormData* FormDataOf(QWidget* form) {
  FormData* data = FindData(form);
  return data ? data : new FormData(form);
}

// The layouts' fields were drawn with the classic 16-pixel drop-down button inside a 2-pixel
// edge. The platform style's button is wider; at 15 pixels (its own edge drawn flat) the longest

Services& TheServices() {
  // The object is created on the first call and reached only through this reference, so every
  // caller shares the one Services.
  static Services* services = new Services;
  return *services;
}

bool Services::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::WindowStateChange:
    case QEvent::Close:
      return FilterDocumentEvent(watched, event);
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::ToolTip:
      return FilterHintEvent(watched, event);
    // The hint filter sees a hide too, but only the modal filter's answer decides whether the
    // event is stopped.
    case QEvent::Hide:
      FilterHintEvent(watched, event);
      return FilterModalEvent(watched, event);
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
      return FilterKeyEvent(watched, event);
    default:
      return false;
  }
}

}  // namespace window_services_detail

void MapLayoutFonts() {
  static bool mapped = false;
  if (mapped) return;
  mapped = true;
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  QFont::insertSubstitutions(QStringLiteral("MS Serif"),
                             {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
}

QFont DesignFont(const QString& family, int height) {
  MapLayoutFonts();
  QFont font(family);
  const QScreen* screen = QGuiApplication::primaryScreen();
  // At 144 logical dots per inch the scale is 1.5, so FormFont's -10 gives 15 pixels. A positive
  // 12 gives 9 points, and 0 keeps the family's default size.
  const double scale = screen ? screen->logicalDotsPerInchY() / 96.0 : 1.0;
  if (height < 0)
    font.setPixelSize(qMax(1, qRound(-height * scale)));
  else if (height > 0)
    font.setPointSizeF(height * 72.0 / 96.0);
  return font;
}

QFont FormFont() {
  return DesignFont(QStringLiteral("MS Sans Serif"), -10);
}

Qt::WindowFlags FixedDialogFlags() {
  return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
         Qt::WindowCloseButtonHint;
}

// --- Application title and error guard -------------------------------------------------------

QString ApplicationTitle() {
  QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  if (name.isEmpty()) return name;
  // Only the first letter is raised, so "zorVELT" also gives "Zorvelt".
  return name.left(1).toUpper() + name.mid(1).toLower();
}

QString ErrorBoxText(const QString& message) {
  // Characters are compared as UTF-16 units. "Disk full" gets a period, while "Done." and
  // "Failed!" stay as they are, since '!' sorts before '.'.
  if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
  return message;
}

void ShowError(const QString& message) {
  QMessageBox box(QMessageBox::Critical, ApplicationTitle(), ErrorBoxText(message),
                  QMessageBox::Ok);
  box.exec();
}

void RunGuarded(const std::function<void()>& handler) {
  try {
    // Only std::exception is caught; any other exception leaves this function.
    handler();
  } catch (const std::exception& error) {
    ShowError(QString::fromUtf8(error.what()));
  }
}

}  // namespace zorvelt
