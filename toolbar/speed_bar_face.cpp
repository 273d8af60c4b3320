// The speed bar's face: bevels, border, face colour and wallpaper, composed off screen once
// and copied on every repaint and to the transparent buttons that show it.
#include "toolbar/speed_bar.h"

#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include "toolbar/paint_primitives.h"

namespace zorvelt {

namespace {

void PaintBevel(QPainter& painter, QRect& rect, TSpeedBar::TBevelCut cut, int width) {
  if (cut == bvNone) return;
  for (int i = 0; i < width; ++i) {
    if (cut == bvRaised)
      PaintFrame3D(painter, rect, clBtnHighlight, clBtnShadow);
    else
      PaintFrame3D(painter, rect, clBtnShadow, clBtnHighlight);
  }
}

}  // namespace

void TSpeedBar::ComposeFace(QPainter& painter, const QRect& area) const {
  QRect rect(0, 0, width(), height());
  // Outer bevel, face-coloured border, inner bevel; each frame leaves the rectangle inside it.
  PaintBevel(painter, rect, bevel_outer_, bevel_width_);
  for (int i = 0; i < border_width_ && rect.isValid(); ++i) {
    PaintFrame3D(painter, rect, color_, color_);
  }
  PaintBevel(painter, rect, bevel_inner_, bevel_width_);
  const int w = wallpaper_.width(), h = wallpaper_.height();
  // An opaque wallpaper covers the whole face: tiles or the stretched picture reach every edge.
  const bool covered = w > 0 && h > 0 && !wallpaper_.hasAlphaChannel();
  if (rect.isValid() && !covered) painter.fillRect(rect, ResolveColor(color_));
  if (w <= 0 || h <= 0) return;
  const int b = FaceInset();
  const QRect inner = QRect(0, 0, width(), height()).adjusted(b, b, -b, -b);
  painter.save();
  painter.setClipRect(inner, Qt::IntersectClip);
  if (options_.testFlag(sbStretchBitmap)) {
    painter.drawPixmap(inner, wallpaper_);
  } else {
    // Only the tiles that touch the area: a huge bar must not cost a tile per square of it.
    // The clip cuts the last column and row.
    const QRect tiles = area & inner;
    if (tiles.isEmpty()) {
      painter.restore();
      return;
    }
    const int first_i = (tiles.left() - inner.left()) / w,
              last_i = (tiles.right() - inner.left()) / w;
    const int first_j = (tiles.top() - inner.top()) / h,
              last_j = (tiles.bottom() - inner.top()) / h;
    for (int i = first_i; i <= last_i; ++i) {
      for (int j = first_j; j <= last_j; ++j) {
        painter.drawPixmap(inner.left() + i * w, inner.top() + j * h, wallpaper_);
      }
    }
  }
  painter.restore();
}

const QImage& TSpeedBar::FaceImage() {
  if (size().isEmpty()) {
    face_image_ = QImage();
  } else if (face_image_.size() != size() || !face_valid_ ||
             face_palette_ != QGuiApplication::palette().cacheKey()) {
    if (face_image_.size() != size()) face_image_ = QImage(size(), QImage::Format_RGB32);
    QPainter composer(&face_image_);
    ComposeFace(composer, rect());
    face_valid_ = true;
    // The system colours were resolved against this palette.
    face_palette_ = QGuiApplication::palette().cacheKey();
  }
  return face_image_;
}

void TSpeedBar::InvalidateFace() {
  face_valid_ = false;
  update();
}

void TSpeedBar::PaintSurface(QPainter& canvas, const QRect& rect) {
  const QRect needed = rect & this->rect();
  if (needed.isEmpty()) return;
  if (qint64(width()) * height() <= kMaxCachedFacePixels) {
    canvas.drawImage(needed.topLeft(), FaceImage(), needed);
    return;
  }
  // A bar larger than any screen is not kept whole (32767 x 32767 would be 4 GB): only the part
  // asked for is composed, off screen, and drawn in one piece.
  face_image_ = QImage();
  QImage part(needed.size(), QImage::Format_RGB32);
  QPainter composer(&part);
  composer.translate(-needed.topLeft());
  composer.setClipRect(needed);
  ComposeFace(composer, needed);
  composer.end();
  canvas.drawImage(needed.topLeft(), part);
}

void TSpeedBar::paintEvent(QPaintEvent* event) {
  if (update_lock_) return;
  QPainter painter(this);
  PaintSurface(painter, event->rect());
}

}  // namespace zorvelt
