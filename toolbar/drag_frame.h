// The frame a speed bar drag shows: three nested one-pixel dotted rectangles whose dots invert
// what lies under them. Drawing a rectangle that is shown removes it again, as an inverting frame
// drawn twice would.
//
// The frame is drawn inside the bar's own window, by a child overlay that covers the bar's parent
// (the client area the bar docks in) and lets the mouse through. It needs neither a picture of
// the screen nor a window of its own, which Wayland would not give: what the dots invert is the
// client area's own content, rendered off screen without the overlay. Every target a drag can
// show lies inside that area.
#pragma once

#include <QImage>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace zorvelt {

class TDragFrame {
 public:
  // bar: the widget being dragged; the frame is drawn over its parent.
  explicit TDragFrame(QWidget* bar);
  ~TDragFrame();
  TDragFrame(const TDragFrame&) = delete;
  TDragFrame& operator=(const TDragFrame&) = delete;

  // Shows the frame of the screen rectangle, or removes it when it is shown already.
  void Draw(const QRect& screen_rect);
  // Removes every frame still shown.
  void Clear();
  // The screen rectangles whose frames are shown now.
  QList<QRect> Shown() const { return shown_; }
  // The child widget that draws the frames while any is shown; null otherwise.
  const QWidget* Overlay() const { return overlay_; }

 private:
  // Shows, updates or removes the overlay after the list of frames changed.
  void Update();

  QPointer<QWidget> bar_;
  QList<QRect> shown_;
  QPointer<QWidget> overlay_;
};

}  // namespace zorvelt
