/*
 * Implements the shared toolbar drawing routines. System colours are resolved to opaque RGB when
 * each call runs, so a palette change shows on the next paint. Pixels are compared by RGB alone,
 * and the generated pictures are new images built from the given ones.
 */
#include "toolbar/paint_primitives.h"

#include <QPainter>
#include <new>

namespace zorvelt {

namespace {

constexpr QRgb kBlack = 0xFF000000u;
constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr QRgb kNavy = 0xFF000080u;

}  // namespace

// The forced alpha lets the result compare equal to Opaque() of a pixel whatever alpha the palette
// colour carried.
QRgb ResolvedRgb(TColor colour) {
  return Opaque(ResolveColor(colour).rgb());
}

void PaintFrame3D(QPainter& canvas, QRect& rect, TColor first, TColor second) {
  const int w = rect.width();
  const int h = rect.height();
  if (w > 0 && h > 0) {
    const QColor c1 = ResolveColor(first);
    const QColor c2 = ResolveColor(second);
    const int l = rect.x();
    const int t = rect.y();
    // The second colour owns the top-right and bottom-left corners.
    canvas.fillRect(l, t, w - 1, 1, c1);
    canvas.fillRect(l, t, 1, h - 1, c1);
    canvas.fillRect(l + w - 1, t, 1, h, c2);
    canvas.fillRect(l, t + h - 1, w, 1, c2);
  }
  // The rect shrinks even when nothing was painted, so callers that nest frames keep the same
  // insets.
  rect.adjust(1, 1, -1, -1);
}

QImage MaskedImage(const QImage& bitmap, QRgb key) {
  // Premultiplied, the format QPainter draws without converting; with alpha only 0 or 255 the
  // colour values are those of the bitmap.
  QImage masked = bitmap.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (key == kAlphaTransparent) return masked;
  key = Opaque(key);
  for (int y = 0; y < masked.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
    for (int x = 0; x < masked.width(); ++x) {
      // A key pixel becomes 0, which is premultiplied full transparency; every other pixel loses
      // its alpha. For example, with key 0xFFFF00FF a pixel 0x80FF00FF matches and becomes 0.
      line[x] = Opaque(line[x]) == key ? 0u : Opaque(line[x]);
    }
  }
  return masked;
}

void DrawTransparent(QPainter& canvas, int x, int y, const QImage& bitmap, TColor colour) {
  if (bitmap.isNull()) return;
  canvas.drawImage(x, y, MaskedImage(bitmap, ResolvedRgb(colour)));
}

QImage MakeEmbossedImage(const QImage& source) {
  const int w = source.width();
  const int h = source.height();
  QImage result(w, h, QImage::Format_RGB32);
  // A null result is an error only for a non-empty size; an empty source yields an empty image.
  if (result.isNull() && w > 0 && h > 0) throw std::bad_alloc();
  const QRgb face = ResolvedRgb(clBtnFace);
  const QRgb highlight = ResolvedRgb(clBtnHighlight);
  const QRgb shadow = ResolvedRgb(clBtnShadow);
  result.fill(face);
  // The mask: the source's black pixels (a two-colour source's 0 bits).
  const bool two_colour = source.depth() == 1;
  const auto masked = [&](int x, int y) {
    if (two_colour) return source.pixelIndex(x, y) == 0;
    // A pixel of alpha 0 is transparent, not black.
    const QRgb pixel = source.pixel(x, y);
    return qAlpha(pixel) != 0 && Opaque(pixel) == kBlack;
  };
  // The highlight pass must come first: the shadow pass overwrites highlight pixels that land on
  // black ones. With black at (0,0) and (1,1), (1,1) ends up in the shadow colour.
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!masked(x, y)) continue;
      if (x + 1 < w && y + 1 < h) result.setPixel(x + 1, y + 1, highlight);
    }
  }
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (masked(x, y)) result.setPixel(x, y, shadow);
    }
  }
  return result;
}

QRgb GreyPixel(QRgb colour, QRgb transparent_colour) {
  colour = Opaque(colour);
  if (colour == kBlack || colour == kWhite || colour == Opaque(transparent_colour)) return colour;
  if (colour == kNavy) return kBlack;
  // 384 is the channel sum of mid-grey. 0xC0C0C0 (576) becomes face, and 0x808080 (exactly 384)
  // becomes shadow.
  if (qRed(colour) + qGreen(colour) + qBlue(colour) > 384) return ResolvedRgb(clBtnFace);
  return ResolvedRgb(clBtnShadow);
}

QImage MakeGreyedImage(QImage cell, QRgb transparent_colour) {
  for (int y = 0; y < cell.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(cell.scanLine(y));
    for (int x = 0; x < cell.width(); ++x) {
      // The colour is greyed; the pixel's alpha stays.
      line[x] = (GreyPixel(line[x], transparent_colour) & 0x00FFFFFFu) | (line[x] & 0xFF000000u);
    }
  }
  return cell;
}

QImage MakeCheckerPattern(TColor first, TColor second) {
  QImage pattern(8, 8, QImage::Format_RGB32);
  pattern.fill(ResolveColor(first));
  const QRgb second_rgb = ResolveColor(second).rgb();
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      // (x + y) even gives second at (0,0), (1,1), (2,0) and so on.
      if ((x + y) % 2 == 0) pattern.setPixel(x, y, second_rgb);
    }
  }
  return pattern;
}

}  // namespace zorvelt
