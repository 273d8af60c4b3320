// The colours pixel tests compare with: the pinned palette's button face, shadow and highlight,
// black and white, and a sentinel no control paints; and a picture of one colour to paint on.
#pragma once

#include <QImage>
#include <QRgb>

namespace zorvelt::testing {

inline constexpr QRgb kFace = 0xFFC0C0C0u;  // the pinned clBtnFace
inline constexpr QRgb kShadow = 0xFF808080u;
inline constexpr QRgb kHighlight = 0xFFFFFFFFu;
inline constexpr QRgb kBlack = 0xFF000000u;
inline constexpr QRgb kWhite = 0xFFFFFFFFu;
inline constexpr QRgb kSentinel = 0xFF123456u;

inline QImage Filled(int w, int h, QRgb colour) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

}  // namespace zorvelt::testing
