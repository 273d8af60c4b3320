/*
 * Keeps the numbered cursor table and the shell hand-off. A slot is looked up first among the
 * cursors that SetCursorSlot stored in the shared Services, then among the built-in shapes.
 * Widgets remember their slot in a "Cursor" property, so refilling a slot reaches them.
 * OpenWithShell goes through an opener that can be replaced.
 */
#include <QApplication>
#include <QDesktopServices>

#include "ui/window_services.h"
#include "ui/window_services_state.h"

namespace zorvelt {

using namespace window_services_detail;

// --- Cursor table ----------------------------------------------------------------------------

QCursor CursorAt(int slot) {
  // A stored cursor wins over the built-in shape, for slot 0 and crNone as well.
  const auto found = TheServices().cursors.constFind(slot);
  if (found != TheServices().cursors.constEnd()) return *found;
  switch (slot) {
    case crNone:
      return QCursor(Qt::BlankCursor);
    case crCross:
      return QCursor(Qt::CrossCursor);
    case crIBeam:
      return QCursor(Qt::IBeamCursor);
    case crSizeNESW:
      return QCursor(Qt::SizeBDiagCursor);
    case crSizeNS:
      return QCursor(Qt::SizeVerCursor);
    case crSizeNWSE:
      return QCursor(Qt::SizeFDiagCursor);
    case crSizeWE:
      return QCursor(Qt::SizeHorCursor);
    case crUpArrow:
      return QCursor(Qt::UpArrowCursor);
    case crHourGlass:
      return QCursor(Qt::WaitCursor);
    case crDrag:
      return QCursor(Qt::DragCopyCursor);
    case crNoDrop:
      return QCursor(Qt::ForbiddenCursor);
    case crHSplit:
      return QCursor(Qt::SplitHCursor);
    case crVSplit:
      return QCursor(Qt::SplitVCursor);
    case crNo:
      return QCursor(Qt::ForbiddenCursor);
    case crAppStart:
      return QCursor(Qt::BusyCursor);
    case crHelp:
      return QCursor(Qt::WhatsThisCursor);
    case crHandPoint:
      return QCursor(Qt::PointingHandCursor);
    case crSizeAll:
      return QCursor(Qt::SizeAllCursor);
    // crDefault, crArrow and any number without a case, such as 5, give the arrow.
    default:
      return QCursor(Qt::ArrowCursor);
  }
}

// Only widgets whose "Cursor" property is set are matched, so a widget never given a slot is not
// taken for slot 0 through toInt's default.
void SetCursorSlot(int slot, const QCursor& cursor) {
  TheServices().cursors.insert(slot, cursor);
  // Controls look their slot up whenever the mouse is over them; here they are told at once.
  for (QWidget* widget : QApplication::allWidgets())
    if (widget->property("Cursor").isValid() && widget->property("Cursor").toInt() == slot)
      widget->setCursor(cursor);
}

void SetControlCursor(QWidget* widget, int slot) {
  widget->setProperty("Cursor", slot);
  widget->setCursor(CursorAt(slot));
}

// --- Shell -------------------------------------------------------------------------------------

void OpenWithShell(const QString& target) {
  const QUrl url(target);
  if (TheServices().opener)
    TheServices().opener(url);
  else
    QDesktopServices::openUrl(url);
}

ShellOpener SetShellOpener(ShellOpener opener) {
  // The old opener is moved out before the new one is stored, so a caller can put it back later.
  ShellOpener previous = std::move(TheServices().opener);
  TheServices().opener = std::move(opener);
  return previous;
}

}  // namespace zorvelt
