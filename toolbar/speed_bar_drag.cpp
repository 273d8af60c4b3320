// Dragging the speed bar to another edge of its parent: a left press arms the drag, a move of
// more than four pixels starts it, a frame on screen shows where the bar would dock, and the
// release docks it there.
#include "toolbar/speed_bar.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <cstdlib>

#include "toolbar/align_layout.h"
#include "toolbar/bar_drag_cursor.h"
#include "toolbar/drag_frame.h"

namespace zorvelt {

void TSpeedBar::hideEvent(QHideEvent* event) {
  CancelBarDrag();
  QWidget::hideEvent(event);
}

void TSpeedBar::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton && parentWidget() && options_.testFlag(sbAllowDrag) &&
      IsEdgeAlign(stored_align_)) {
    // Qt keeps delivering the mouse to the pressed widget until the release: that is the capture.
    armed_ = true;
    drag_start_ = event->position().toPoint();
  }
}

void TSpeedBar::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  if (!armed_ || !(event->buttons() & Qt::LeftButton)) return;
  const QPoint p = event->position().toPoint();
  if (dragging_) {
    TrackBarDrag(p.x(), p.y());
  } else if (options_.testFlag(sbAllowDrag) &&
             (std::abs(p.x() - drag_start_.x()) > 4 || std::abs(p.y() - drag_start_.y()) > 4)) {
    StartBarDrag();
  }
}

void TSpeedBar::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  // The capture ends with every left release, also when docking fails.
  armed_ = false;
  if (dragging_) {
    const QPoint p = event->position().toPoint();
    EndBarDrag(p.x(), p.y());
  }
}

TAlign TSpeedBar::AlignOfSide(TBarSide side) {
  switch (side) {
    case sdTop:
      return alTop;
    case sdBottom:
      return alBottom;
    case sdLeft:
      return alLeft;
    case sdRight:
      return alRight;
  }
  return alTop;
}

TSpeedBar::TBarSide TSpeedBar::SideAtPoint(int x, int y, bool& apply) {
  QWidget* parent = parentWidget();
  const double w = parent ? parent->width() : 0, h = parent ? parent->height() : 0;
  TBarSide side = sdTop;
  if (w <= 0 || h <= 0) {
    // Without an area there are no diagonals: the bar stays on its edge.
    switch (stored_align_) {
      case alBottom:
        side = sdBottom;
        break;
      case alLeft:
        side = sdLeft;
        break;
      case alRight:
        side = sdRight;
        break;
      default:
        side = sdTop;
        break;
    }
  } else {
    const QPoint p = mapToParent(QPoint(x, y));
    const double px = p.x(), py = p.y();
    // The diagonal from the top-left corner, then the one from the bottom-left corner.
    if (py <= px * h / w)
      side = py < h * (1 - px / w) ? sdTop : sdRight;
    else
      side = py < h * (1 - px / w) ? sdLeft : sdBottom;
  }
  apply = true;
  if (on_apply_align_) on_apply_align_(this, AlignOfSide(side), apply);
  return side;
}

QRect TSpeedBar::TargetFrame(int x, int y) {
  bool apply = true;
  const TBarSide side = SideAtPoint(x, y, apply);
  if (!apply) return drag_frame_;
  const TAlign align = AlignOfSide(side);
  QWidget* parent = parentWidget();
  if (!parent) return drag_frame_;
  int left = 0, top = 0, right = parent->width(), bottom = parent->height();
  // The aligned siblings between the bar's new place and the edge narrow the free area. The
  // enumeration's order is the rank: alTop < alBottom < alLeft < alRight.
  if (TAlignLayout* layout = ParentLayout()) {
    for (QWidget* control : layout->Controls()) {
      if (!control || control == this || control->isHidden()) continue;
      const TAlign a = layout->ControlAlign(control);
      if (!IsEdgeAlign(a) || a > align) continue;
      const QRect g = control->geometry();
      if (a == align) {
        const bool before = (a == alTop && g.y() < this->y()) ||
                            (a == alBottom && g.y() + g.height() > this->y() + height()) ||
                            (a == alLeft && g.x() < this->x()) ||
                            (a == alRight && g.x() + g.width() > this->x() + width());
        if (!before) continue;
      }
      switch (a) {
        case alTop:
          top += g.height();
          break;
        case alBottom:
          bottom -= g.height();
          break;
        case alLeft:
          left += g.width();
          break;
        case alRight:
          right -= g.width();
          break;
        default:
          break;
      }
    }
  }
  saved_align_ = align;
  const QPoint top_left = parent->mapToGlobal(QPoint(left, top));
  const QPoint bottom_right = parent->mapToGlobal(QPoint(right, bottom));
  left = top_left.x();
  top = top_left.y();
  right = bottom_right.x();
  bottom = bottom_right.y();
  // A strip of the bar's present thickness along the chosen edge of the free area.
  const int thickness = Orientation() == boHorizontal ? height() : width();
  switch (align) {
    case alTop:
      bottom = top + thickness;
      break;
    case alBottom:
      top = bottom - thickness;
      break;
    case alLeft:
      right = left + thickness;
      break;
    default:
      left = right - thickness;
      break;
  }
  return QRect(left, top, right - left, bottom - top);
}

void TSpeedBar::StartBarDrag() {
  drag_frame_ = QRect(mapToGlobal(QPoint(0, 0)), size());
  saved_align_ = stored_align_;
  DrawDragFrame(drag_frame_);
  QGuiApplication::setOverrideCursor(BarDragCursor());
  cursor_shown_ = true;
  dragging_ = true;
}

void TSpeedBar::TrackBarDrag(int x, int y) {
  const QRect frame = TargetFrame(x, y);
  if (frame == drag_frame_) return;
  DrawDragFrame(drag_frame_);
  if (cursor_shown_) QGuiApplication::changeOverrideCursor(BarDragCursor());
  drag_frame_ = frame;
  DrawDragFrame(drag_frame_);
}

void TSpeedBar::EndBarDrag(int x, int y) {
  DrawDragFrame(drag_frame_);
  if (cursor_shown_) QGuiApplication::restoreOverrideCursor();
  cursor_shown_ = false;
  dragging_ = false;
  if (!IsEdgeAlign(stored_align_)) return;
  bool apply = true;
  const TBarSide side = SideAtPoint(x, y, apply);
  // The parent lays its children out once, with the bar in its new place, even if setting the
  // alignment fails.
  TAlignLayout* layout = ParentLayout();
  if (layout) layout->DisableAlign();
  try {
    SetAlign(apply ? AlignOfSide(side) : saved_align_);
  } catch (...) {
    if (layout) layout->EnableAlign();
    throw;
  }
  if (layout) layout->EnableAlign();
  PosChanged();
}

void TSpeedBar::CancelBarDrag() {
  armed_ = false;
  if (!dragging_) return;
  DrawDragFrame(drag_frame_);
  if (cursor_shown_) QGuiApplication::restoreOverrideCursor();
  cursor_shown_ = false;
  dragging_ = false;
}

void TSpeedBar::DrawDragFrame(const QRect& rect) {
  frame_overlay_->Draw(rect);
}

void TSpeedBar::PosChanged() {
  if (on_pos_changed_) on_pos_changed_(this);
}

}  // namespace zorvelt
