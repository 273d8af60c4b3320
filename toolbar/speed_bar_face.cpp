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

void TSpeedBar::ComposeFace(QPainter& painter) const {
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
    // One column and one row more than fit whole; the clip cuts the last ones.
    const int nx = (width() - 2 * b) / w, ny = (height() - 2 * b) / h;
    for (int i = 0; i <= nx; ++i) {
      for (int j = 0; j <= ny; ++j) {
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
    ComposeFace(composer);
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
  canvas.drawImage(needed.topLeft(), FaceImage(), needed);
}

void TSpeedBar::paintEvent(QPaintEvent* event) {
  if (update_lock_) return;
  QPainter painter(this);
  PaintSurface(painter, event->rect());
}

}  // namespace zorvelt
