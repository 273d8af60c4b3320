// The frame a speed bar drag shows over the screen: three nested one-pixel dotted rectangles,
// drawn over whatever is there, also outside the bar's own window. Drawing a rectangle that is
// shown removes it again, as an inverting frame drawn twice would.
//
// Qt cannot draw on the screen itself, so each shown rectangle is a small frameless overlay
// window, shaped to the three-pixel ring, that stays on top and lets the mouse through. Where
// the screen can be read back, the dots invert what lies under them; elsewhere they alternate
// black and white so that they show on any background.
#pragma once

#include <QList>
#include <QRect>
#include <QWidget>
#include <memory>
#include <vector>

namespace zorvelt {

class TDragFrame {
 public:
  TDragFrame();
  ~TDragFrame();
  TDragFrame(const TDragFrame&) = delete;
  TDragFrame& operator=(const TDragFrame&) = delete;

  // Shows the frame of the screen rectangle, or removes it when it is shown already.
  void Draw(const QRect& screen_rect);
  // Removes every frame still shown.
  void Clear();
  // The screen rectangles whose frames are on screen now.
  QList<QRect> Shown() const;

 private:
  std::vector<std::unique_ptr<QWidget>> overlays_;
};

}  // namespace zorvelt
