#include "toolbar/bar_drag_cursor.h"

#include <QBitmap>
#include <QImage>

namespace zorvelt {

QCursor BarDragCursor() {
  const QImage picture(QStringLiteral(":/toolbar/sb_drag.xpm"));
  // Two colours and a mask, as a monochrome cursor has them: the bitmap holds the black pixels,
  // the mask every pixel that is not transparent.
  QImage bits(picture.size(), QImage::Format_MonoLSB);
  QImage mask(picture.size(), QImage::Format_MonoLSB);
  bits.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
  mask.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb c = picture.pixel(x, y);
      const bool opaque = qAlpha(c) != 0;
      mask.setPixel(x, y, opaque ? 1 : 0);
      bits.setPixel(x, y, opaque && qGray(c) < 128 ? 1 : 0);
    }
  }
  return QCursor(QBitmap::fromImage(bits), QBitmap::fromImage(mask), 15, 16);
}

}  // namespace zorvelt
