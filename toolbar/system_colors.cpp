/*
 * Maps each TColor to a QColor: fixed values go straight to RGB, and system colours take a palette
 * role, mostly from the Active group.
 */
#include "toolbar/system_colors.h"

#include <QGuiApplication>

namespace zorvelt {

QColor ResolveColor(TColor color, const QPalette& palette) {
  if (!color.IsSystem()) return QColor::fromRgb(color.Rgb());
  switch (color.SystemValue()) {
    case SystemColor::BtnFace:
      return palette.color(QPalette::Active, QPalette::Button);
    case SystemColor::BtnShadow:
      return palette.color(QPalette::Active, QPalette::Dark);
    case SystemColor::BtnHighlight:
      return palette.color(QPalette::Active, QPalette::Light);
    case SystemColor::BtnText:
      return palette.color(QPalette::Active, QPalette::ButtonText);
    case SystemColor::WindowFrame:
      return palette.color(QPalette::Active, QPalette::Shadow);
    // Gray text is the one role taken from the Disabled group.
    case SystemColor::GrayText:
      return palette.color(QPalette::Disabled, QPalette::Text);
    case SystemColor::ActiveBorder:
      return palette.color(QPalette::Active, QPalette::Window);
    case SystemColor::WindowText:
      return palette.color(QPalette::Active, QPalette::WindowText);
  }
  // A value outside the listed cases gives an invalid default QColor.
  return {};
}

// Reads the application palette at each call.
QColor ResolveColor(TColor color) { return ResolveColor(color, QGuiApplication::palette()); }

}  // namespace zorvelt
