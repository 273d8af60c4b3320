/*
 * Keeps a list of layout items, each paired with an alignment, and places their widgets whenever
 * Qt gives the layout a rectangle or an alignment changes. setGeometry stores the rectangle and
 * calls Realign; AddControl, SetControlAlign and the outermost EnableAlign also end in Realign.
 * Realign does nothing while alignment is suspended or before a valid rectangle has been given.
 * AlignControls uses up the rectangle strip by strip, shrinking the free area after each control,
 * so the order of the passes decides who gets the corners.
 */
#include "toolbar/align_layout.h"

#include <QWidget>
#include <QWidgetItem>
#include <algorithm>

namespace zorvelt {

TAlignLayout::TAlignLayout(QWidget* parent) : QLayout(parent) {
  // No margins and no spacing, so strips touch each other and the parent's edges; AlignControls
  // ignores both anyway.
  setContentsMargins(0, 0, 0, 0);
  setSpacing(0);
}

// The layout owns its items; deleting a QWidgetItem does not delete its widget.
TAlignLayout::~TAlignLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

TAlignLayout* TAlignLayout::Of(const QWidget* control) {
  QWidget* parent = control ? control->parentWidget() : nullptr;
  return parent ? qobject_cast<TAlignLayout*>(parent->layout()) : nullptr;
}

void TAlignLayout::ApplyAlign(QWidget* control, TAlign align) {
  TAlignLayout* layout = Of(control);
  if (!layout) return;
  // A control already held only changes its alignment, so calling this twice never holds a control
  // twice.
  if (layout->IndexOf(control) >= 0) {
    layout->SetControlAlign(control, align);
  } else {
    layout->AddControl(control, align);
  }
}

void TAlignLayout::AddControl(QWidget* control, TAlign align) {
  // Makes the control a child of the laid-out widget before its item is held; invalidate tells Qt
  // the layout has changed.
  addChildWidget(control);
  entries_.append({new QWidgetItem(control), align});
  invalidate();
  Realign();
}

void TAlignLayout::SetControlAlign(QWidget* control, TAlign align) {
  const int index = IndexOf(control);
  // An unknown control or an unchanged alignment returns without laying out again.
  if (index < 0 || entries_[index].align == align) return;
  entries_[index].align = align;
  Realign();
}

TAlign TAlignLayout::ControlAlign(const QWidget* control) const {
  const int index = IndexOf(control);
  return index < 0 ? alNone : entries_[index].align;
}

QList<QWidget*> TAlignLayout::Controls() const {
  QList<QWidget*> result;
  for (const Entry& e : entries_) result.append(e.item->widget());
  return result;
}

void TAlignLayout::DisableAlign() {
  ++disable_count_;
}

void TAlignLayout::EnableAlign() {
  // An unmatched EnableAlign is ignored, so the count never goes below zero.
  if (disable_count_ == 0) return;
  if (--disable_count_ == 0) Realign();
}

void TAlignLayout::Realign() {
  // rect_ stays invalid until setGeometry gives a rectangle of positive width and height, so
  // controls added earlier keep their geometry until then.
  if (!AlignDisabled() && rect_.isValid()) AlignControls(rect_);
}

void TAlignLayout::addItem(QLayoutItem* item) {
  // Items that Qt's own addWidget passes in start as alNone, which AlignControls never moves.
  entries_.append({item, alNone});
}

int TAlignLayout::count() const {
  return static_cast<int>(entries_.size());
}

QLayoutItem* TAlignLayout::itemAt(int index) const {
  return index >= 0 && index < entries_.size() ? entries_[index].item : nullptr;
}

QLayoutItem* TAlignLayout::takeAt(int index) {
  if (index < 0 || index >= entries_.size()) return nullptr;
  return entries_.takeAt(index).item;
}

void TAlignLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  rect_ = rect;
  Realign();
}

QSize TAlignLayout::sizeHint() const {
  // Asks for exactly the size last given, so the layout neither grows nor shrinks its parent;
  // before any geometry it asks for nothing.
  return rect_.isValid() ? rect_.size() : QSize(0, 0);
}

QSize TAlignLayout::minimumSize() const {
  return QSize(0, 0);
}

int TAlignLayout::IndexOf(const QWidget* control) const {
  for (int i = 0; i < entries_.size(); ++i)
    if (entries_[i].item->widget() == control) return i;
  return -1;
}

void TAlignLayout::AlignControls(const QRect& rect) {
  // right and bottom are one past the last pixel, so right - left is a width.
  int left = rect.x(), top = rect.y();
  int right = rect.x() + rect.width(), bottom = rect.y() + rect.height();
  // Top and bottom strips take the full width, left and right strips only the height left between
  // them, and client controls the rest. Example: in 200 x 100, a top control 20 high gets
  // (0,0,200,20), a left one 30 wide gets (0,20,30,80), and a client one gets (30,20,170,80).
  for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
    QList<QWidget*> controls;
    for (const Entry& e : entries_) {
      QWidget* w = e.item->widget();
      // Hidden controls and items without a widget take no room.
      if (e.align == align && w && !w->isHidden()) controls.append(w);
    }
    // Nearest the edge first, by the current position along it; ties keep the order of adding.
    const auto key = [align](const QWidget* w) {
      const QRect g = w->geometry();
      switch (align) {
        case alTop:
          return g.y();
        case alBottom:
          // Negated so that for alBottom the control whose bottom edge is lowest sorts first;
          // alRight does the same with right edges.
          return -(g.y() + g.height());
        case alLeft:
          return g.x();
        case alRight:
          return -(g.x() + g.width());
        default:
          return 0;
      }
    };
    std::stable_sort(controls.begin(), controls.end(),
                     [&](const QWidget* a, const QWidget* b) { return key(a) < key(b); });
    for (QWidget* w : controls) {
      const int width = w->width(), height = w->height();
      switch (align) {
        case alTop:
          // Extents are clamped at zero when earlier strips have used up more than the rectangle.
          w->setGeometry(left, top, std::max(0, right - left), height);
          top += height;
          break;
        case alBottom:
          w->setGeometry(left, bottom - height, std::max(0, right - left), height);
          bottom -= height;
          break;
        case alLeft:
          w->setGeometry(left, top, width, std::max(0, bottom - top));
          left += width;
          break;
        case alRight:
          w->setGeometry(right - width, top, width, std::max(0, bottom - top));
          right -= width;
          break;
        default:
          // Each client-aligned control gets the whole remaining area, so several of them overlap.
          w->setGeometry(left, top, std::max(0, right - left), std::max(0, bottom - top));
          break;
      }
    }
  }
}

}  // namespace zorvelt
