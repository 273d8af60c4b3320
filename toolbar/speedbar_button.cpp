/*
 * Implements the item button: it is built hidden in the new style, applies a bounds rule read from
 * its item's bar at call time, and paints only while its item is visible.
 */
#include "toolbar/speedbar_button.h"

#include <algorithm>

#include "toolbar/speed_bar.h"
#include "toolbar/speed_item.h"

namespace zorvelt {

TSpeedbarButton::TSpeedbarButton(TSpeedItem* item) : TSpeedButton(nullptr), item_(item) {
  // A hidden item's button paints nothing, so it cannot promise an opaque rectangle.
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  SetVisible(false);
  SetStyle(bsNew);
  SetParentShowHint(true);
}

void TSpeedbarButton::SetBounds(int left, int top, int width, int height) {
  // With no item or no bar the bounds pass unchanged; e.g. on a horizontal bar with BtnOffsetVert
  // 4, a top of 1 becomes 4.
  if (TSpeedBar* bar = item_ ? item_->Bar() : nullptr) {
    if (bar->Orientation() == boHorizontal)
      top = std::max(top, bar->BtnOffsetVert());
    else
      left = std::max(left, bar->BtnOffsetHorz());
  }
  TSpeedButton::SetBounds(left, top, width, height);
}

void TSpeedbarButton::Paint(QPainter& canvas) {
  if (item_ && item_->Visible()) TSpeedButton::Paint(canvas);
}

}  // namespace zorvelt
