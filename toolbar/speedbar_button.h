// The button of one speed bar item. It is a speed button whose bounds keep it away from the
// bar's edges across the bar (no higher than BtnOffsetVert on a horizontal bar, no further left
// than BtnOffsetHorz on a vertical one) and which paints only while its item is visible. The
// item that creates it owns it.
#pragma once

#include "toolbar/speed_button.h"

namespace zorvelt {

class TSpeedItem;

class TSpeedbarButton : public TSpeedButton {
  Q_OBJECT
 public:
  explicit TSpeedbarButton(TSpeedItem* item);

  TSpeedItem* Item() const { return item_; }
  void SetBounds(int left, int top, int width, int height) override;

 protected:
  void Paint(QPainter& canvas) override;

 private:
  TSpeedItem* item_;
};

}  // namespace zorvelt
