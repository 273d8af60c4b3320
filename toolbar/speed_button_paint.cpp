// Painting the speed button: the face composed off screen from the parent's surface, the
// border, the latched pattern and the glyph renderer's content, then copied in one piece.
#include "toolbar/speed_button.h"

#include <QBrush>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <exception>

#include "toolbar/paint_primitives.h"

namespace zorvelt {

void TSpeedButton::paintEvent(QPaintEvent* event) {
  event_rect_ = event->rect() & rect();
  QPainter painter(this);
  Paint(painter);
  event_rect_ = QRect();
}

void TSpeedButton::Paint(QPainter& canvas) {
  if (!isEnabled()) {
    look_ = lkDisabled;
    pressing_ = false;
  } else if (look_ == lkDisabled) {
    look_ = down_ && group_index_ != 0 ? lkLatched : lkUp;
  }
  const TButtonLook face_look = flat_ && !mouse_in_control_ ? lkInactive : look_;
  if (width() <= 0 || height() <= 0) return;
  const QPalette palette = QGuiApplication::palette();
  if (palette.cacheKey() != palette_key_) {
    if (palette_key_ != 0) SystemColorsChanged();
    palette_key_ = palette.cacheKey();
  }

  // Only the part that can show on screen is composed, and whatever a paint event asks for
  // beyond it (rendering the button on its own): a button far larger than its window needs no
  // picture of its whole size.
  const QRect area = ComposeArea() | event_rect_;
  if (area.isEmpty()) return;
  QRect rect(0, 0, width(), height());
  if (draw_image_.size() != area.size()) draw_image_ = QImage(area.size(), QImage::Format_RGB32);
  // Without memory for the picture nothing is painted this time.
  if (draw_image_.isNull()) return;
  QPainter image(&draw_image_);
  image.translate(-area.topLeft());
  // A parent surface covers the face fill wherever the button lies inside the parent.
  const bool covered = transparent_ && dynamic_cast<TParentSurface*>(parentWidget()) != nullptr &&
                       parentWidget()->rect().contains(geometry());
  if (!covered) image.fillRect(rect, ResolveColor(clBtnFace, palette));
  if (transparent_) PaintParentBackground(image);
  // The caption in the button font and the default font colour. Only a caption needs them, and
  // setting them costs a good part of a frame.
  if (!caption_.isEmpty()) {
    image.setFont(font());
    image.setPen(ResolveColor(clWindowText, palette));
  }
  // Border before content: the content rectangle is what the border leaves.
  if (face_look != lkInactive || look_ == lkLatched) {
    PaintButtonBorder(image, rect, look_ == lkPressed || look_ == lkLatched, style_, flat_);
  }
  if (look_ == lkPressed || look_ == lkLatched) rect.translate(1, 1);
  if (look_ == lkLatched && !flat_) {
    // The pattern repeats from the image's top-left corner, whatever the rectangle.
    image.fillRect(rect.adjusted(0, 0, -1, -1), QBrush(SharedLatchedPattern()));
  }
  TButtonLook glyph_look = look_;
  if (look_ == lkDisabled) {
    glyph_look = lkDisabled;
  } else if (grayed_inactive_) {
    glyph_look = face_look;
  }
  const bool mark = mark_drop_down_ && drop_down_menu_ != nullptr;
  // The glyph is painted first; when its picture cannot be built, the button paints the rest
  // without it, and the next paint tries again.
  bool glyph_failed = false;
  try {
    button_glyph_->PaintButtonContent(image, rect, caption_, layout_, margin_, spacing_, mark,
                                      glyph_look);
    if (button_glyph_->GlyphPresent()) glyph_error_reported_ = false;
  } catch (const std::exception& error) {
    ReportGlyphError(&error);
    glyph_failed = true;
  } catch (...) {
    ReportGlyphError(nullptr);
    glyph_failed = true;
  }
  if (glyph_failed) {
    button_glyph_->PaintButtonContent(image, rect, caption_, layout_, margin_, spacing_, mark,
                                      glyph_look, /*draw_glyph=*/false);
  }
  image.end();
  canvas.drawImage(area.topLeft(), draw_image_);
}

QRect TSpeedButton::ComposeArea() const {
  QRect area = rect();
  // This button's top-left corner in the coordinates of the ancestor looked at.
  QPoint offset;
  const QWidget* child = this;
  for (const QWidget* ancestor = parentWidget(); ancestor != nullptr && !child->isWindow();
       ancestor = ancestor->parentWidget()) {
    offset += child->pos();
    area &= ancestor->rect().translated(-offset);
    child = ancestor;
  }
  return area;
}

void TSpeedButton::PaintButtonBorder(QPainter& canvas, QRect& rect, bool down, TButtonStyle style,
                                     bool flat) {
  // bsAutoDetect: every window system this program runs on has the newer look.
  const bool new_style = style != bsWin31;
  if (!down) {
    if (new_style && flat) {
      PaintFrame3D(canvas, rect, clBtnHighlight, clBtnShadow);
    } else if (new_style) {
      PaintFrame3D(canvas, rect, clBtnHighlight, clWindowFrame);
      PaintFrame3D(canvas, rect, clBtnFace, clBtnShadow);
    } else if (flat) {
      PaintFrame3D(canvas, rect, clBtnHighlight, clWindowFrame);
    } else {
      PaintFrame3D(canvas, rect, clWindowFrame, clWindowFrame);
      PaintFrame3D(canvas, rect, clBtnHighlight, clBtnShadow);
    }
  } else {
    if (flat) {
      PaintFrame3D(canvas, rect, clWindowFrame, clBtnHighlight);
    } else if (new_style) {
      PaintFrame3D(canvas, rect, clWindowFrame, clBtnHighlight);
      PaintFrame3D(canvas, rect, clBtnShadow, clBtnFace);
    } else {
      PaintFrame3D(canvas, rect, clWindowFrame, clWindowFrame);
      // The old pressed face: a shadow line along the left column and the top row.
      const QColor shadow = ResolveColor(clBtnShadow);
      if (rect.width() > 0 && rect.height() > 0) {
        canvas.fillRect(rect.x(), rect.y(), 1, rect.height(), shadow);
        canvas.fillRect(rect.x(), rect.y(), rect.width(), 1, shadow);
      }
    }
  }
  rect.adjust(1, 1, -1, -1);
}

void TSpeedButton::PaintParentBackground(QPainter& canvas) {
  QWidget* parent = parentWidget();
  if (parent == nullptr) return;
  const QRect bounds = geometry();

  if (auto* surface = dynamic_cast<TParentSurface*>(parent)) {
    // The surface keeps within the parent's client rectangle itself: no clip to set up, which
    // would cost as much as the rest of the frame.
    canvas.translate(-bounds.x(), -bounds.y());
    surface->PaintSurface(canvas, bounds & parent->rect());
    canvas.translate(bounds.x(), bounds.y());
  } else {
    canvas.save();
    canvas.translate(-bounds.x(), -bounds.y());
    canvas.setClipRect(parent->rect(), Qt::IntersectClip);
    // The parent's own painting only, without its children.
    parent->render(&canvas, bounds.topLeft(), QRegion(bounds), QWidget::DrawWindowBackground);
    canvas.restore();
  }

  // Non-windowed siblings below this button (earlier in the parent's list) show through too.
  for (QObject* object : parent->children()) {
    if (object == this) break;
    auto* sibling = qobject_cast<TSpeedButton*>(object);
    if (sibling == nullptr || !sibling->isVisibleTo(parent) ||
        !sibling->geometry().intersects(bounds)) {
      continue;
    }
    canvas.save();
    canvas.translate(sibling->x() - bounds.x(), sibling->y() - bounds.y());
    canvas.setClipRect(QRect(0, 0, sibling->width(), sibling->height()), Qt::IntersectClip);
    sibling->PaintTo(canvas);
    canvas.restore();
  }
}

}  // namespace zorvelt
