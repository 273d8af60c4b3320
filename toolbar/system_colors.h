// Colours as the forms name them. A TColor is either a fixed RGB value (clBlack, clNavy, or any
// colour a property is given) or one of the system colours, which is resolved from the
// application palette each time something is drawn, so painted controls follow the desktop's
// palette and tests can pin it.
#pragma once

#include <QColor>
#include <QMetaType>
#include <QPalette>
#include <QRgb>

namespace zorvelt {

enum class SystemColor {
  BtnFace,
  BtnShadow,
  BtnHighlight,
  BtnText,
  WindowFrame,
  GrayText,
  ActiveBorder,
  WindowText,
};

class TColor {
 public:
  constexpr TColor() = default;
  constexpr TColor(QRgb rgb) : rgb_(rgb & 0xFFFFFFu), system_(false) {}  // NOLINT: implicit on purpose
  TColor(const QColor& color) : TColor(color.rgb()) {}                   // NOLINT
  static constexpr TColor System(SystemColor c) {
    TColor result;
    result.system_ = true;
    result.rgb_ = static_cast<QRgb>(c);
    return result;
  }

  constexpr bool IsSystem() const { return system_; }
  constexpr SystemColor SystemValue() const { return static_cast<SystemColor>(rgb_); }
  // The fixed value; meaningful only when !IsSystem().
  constexpr QRgb Rgb() const { return 0xFF000000u | rgb_; }

  friend constexpr bool operator==(const TColor&, const TColor&) = default;

 private:
  QRgb rgb_ = 0;
  bool system_ = false;
};

inline constexpr TColor clBtnFace = TColor::System(SystemColor::BtnFace);
inline constexpr TColor clBtnShadow = TColor::System(SystemColor::BtnShadow);
inline constexpr TColor clBtnHighlight = TColor::System(SystemColor::BtnHighlight);
inline constexpr TColor clBtnText = TColor::System(SystemColor::BtnText);
inline constexpr TColor clWindowFrame = TColor::System(SystemColor::WindowFrame);
inline constexpr TColor clGrayText = TColor::System(SystemColor::GrayText);
inline constexpr TColor clActiveBorder = TColor::System(SystemColor::ActiveBorder);
inline constexpr TColor clWindowText = TColor::System(SystemColor::WindowText);

inline constexpr TColor clBlack = TColor(0x000000u);
inline constexpr TColor clWhite = TColor(0xFFFFFFu);
inline constexpr TColor clGray = TColor(0x808080u);
inline constexpr TColor clNavy = TColor(0x000080u);
inline constexpr TColor clBlue = TColor(0x0000FFu);
inline constexpr TColor clFuchsia = TColor(0xFF00FFu);

// The one mapping of colour names to palette roles, used by every painted control.
QColor ResolveColor(TColor color, const QPalette& palette);
// Resolves against the application palette at the moment of drawing.
QColor ResolveColor(TColor color);

}  // namespace zorvelt

Q_DECLARE_METATYPE(zorvelt::TColor)
