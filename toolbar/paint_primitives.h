// The small drawing routines the toolbar's controls share: the one-pixel 3-D frame that bevels
// and button borders are made of, drawing a picture with one colour left out, the embossed
// (disabled) and greyed (inactive) pictures of a glyph, and the checker pattern of a latched
// button. They know colours and pictures only, nothing of the controls that use them.
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

#include "toolbar/system_colors.h"

class QPainter;

namespace zorvelt {

// The transparent colour of a glyph whose own alpha channel makes some pixels transparent: its
// pixels of alpha 0 are left out, whatever their colour.
inline constexpr QRgb kAlphaTransparent = 0x00000000u;

// Colours are compared as RGB; alpha carries no meaning for glyph pixels.
constexpr QRgb Opaque(QRgb colour) {
  return colour | 0xFF000000u;
}
// The colour's opaque RGB value, system colours resolved against the application palette.
QRgb ResolvedRgb(TColor colour);

// One-pixel frame just inside rect: top row (less its rightmost pixel) and left column (less its
// bottom pixel) in first, right column and bottom row in second; then rect shrinks by one pixel
// on every side. An empty rect is left unpainted (and shrinks all the same).
void PaintFrame3D(QPainter& canvas, QRect& rect, TColor first, TColor second);
// An image with the key colour as alpha 0 and every other pixel opaque, so that drawing it
// leaves the destination unchanged exactly at the key pixels. With the key kAlphaTransparent the
// image's own alpha decides instead.
QImage MaskedImage(const QImage& bitmap, QRgb key);
// Draws the bitmap at (x, y) at its natural size; its pixels equal to colour (system colours
// resolved) leave the destination unchanged.
void DrawTransparent(QPainter& canvas, int x, int y, const QImage& bitmap, TColor colour);
// The disabled picture of a one-cell glyph: button face everywhere, the glyph's black pixels in
// the shadow colour with a highlight copy one pixel right and below.
QImage MakeEmbossedImage(const QImage& source);
// The inactive colour of one glyph pixel: black, white and the transparent colour stay, navy
// becomes black, light colours the button face and dark ones the button shadow.
QRgb GreyPixel(QRgb colour, QRgb transparent_colour);
// The inactive picture of a glyph cell: every pixel's colour greyed, its alpha kept.
QImage MakeGreyedImage(QImage cell, QRgb transparent_colour);
// An 8 x 8 checker: first everywhere, second where x and y are both even or both odd.
QImage MakeCheckerPattern(TColor first, TColor second);

}  // namespace zorvelt
