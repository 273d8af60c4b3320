#include "toolbar/speed_bar.h"

#include <QEvent>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "toolbar/accessible_factory.h"
#include "toolbar/align_layout.h"
#include "toolbar/drag_frame.h"
#include "toolbar/speed_item.h"
#include "toolbar/speedbar_error.h"
#include "toolbar/speedbar_section.h"

namespace zorvelt {

namespace {

bool IsHorizontalEdge(TAlign align) {
  return align == alTop || align == alBottom;
}
bool IsVerticalEdge(TAlign align) {
  return align == alLeft || align == alRight;
}

}  // namespace

TSpeedBar::TSpeedBar(QWidget* parent)
    : QWidget(parent), frame_overlay_(std::make_unique<TDragFrame>(this)) {
  InstallToolbarAccessibility();
  // A new bar is as high as one row of buttons with the smallest offsets: 2 x 3 + 23.
  resize(185, 2 * btn_offset_vert_ + btn_height_);
  // The face is painted completely in one piece.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

TSpeedBar::~TSpeedBar() {
  CancelBarDrag();
  destroying_ = true;
  wallpaper_ = QPixmap();
  // Each section takes itself off the list when it is destroyed, with its items.
  while (!sections_.isEmpty()) delete sections_.last();
}

void TSpeedBar::SetPosition(TBarPosition value) {
  if (position_ == value) return;
  position_ = value;
  InvalidateFace();
}

void TSpeedBar::SetAlign(TAlign value) {
  // An old description could leave the bar without an edge; it is put back on the top edge once
  // the description is read (Loaded), so the value is taken as it is while loading.
  const bool legacy = loading_ && value == alNone && position_ == bpAuto;
  if (legacy) legacy_align_ = true;
  if (value == stored_align_) return;
  const QSize old_size = size();
  if (position_ == bpAuto && (value == alNone || value == alClient) && !legacy)
    throw ESpeedbarError("Cannot set this property value while Position is bpAuto");

  const TAlign old_align = control_align_;
  control_align_ = value;
  // Between a horizontal and a vertical edge the bar keeps its thickness.
  if (!loading_ && ((IsHorizontalEdge(old_align) && IsVerticalEdge(value)) ||
                    (IsVerticalEdge(old_align) && IsHorizontalEdge(value))))
    resize(old_size.height(), old_size.width());
  if (TAlignLayout* layout = ParentLayout()) layout->SetControlAlign(this, value);
  if (loading_) resize(old_size);
  if (position_ == bpAuto) {
    if (IsHorizontalEdge(value)) SetOrientation(boHorizontal);
    if (IsVerticalEdge(value)) SetOrientation(boVertical);
  }
  stored_align_ = control_align_;
}

void TSpeedBar::SetOptions(TSpeedbarOptions value) {
  if (options_ == value) return;
  const bool flat_changed = (options_ ^ value).testFlag(sbFlatBtns);
  options_ = value;
  // Three passes, one property each, as the buttons expect them.
  ForEachItem([&](TSpeedItem* item) { item->SetButtonFlat(options_.testFlag(sbFlatBtns)); });
  ForEachItem(
      [&](TSpeedItem* item) { item->SetButtonTransparent(options_.testFlag(sbTransparentBtns)); });
  ForEachItem([&](TSpeedItem* item) { item->SetButtonGrayed(options_.testFlag(sbGrayedBtns)); });
  if (flat_changed) AlignControls();
  InvalidateFace();
}

void TSpeedBar::SetBtnOffsetHorz(int value) {
  value = std::max(ClampMetric(value), MinButtonOffset());
  const int d = value - btn_offset_horz_;
  if (d == 0) return;
  btn_offset_horz_ = value;
  MoveButtons(d, 0);
}

void TSpeedBar::SetBtnOffsetVert(int value) {
  value = std::max(ClampMetric(value), MinButtonOffset());
  const int d = value - btn_offset_vert_;
  if (d == 0) return;
  btn_offset_vert_ = value;
  MoveButtons(0, d);
}

// No early return: setting the current size again still grows a bar that was made too low (or
// too narrow) for its buttons.
void TSpeedBar::SetBtnWidth(int value) {
  btn_width_ = ClampMetric(value);
  ResizeButtons();
}

void TSpeedBar::SetBtnHeight(int value) {
  btn_height_ = ClampMetric(value);
  ResizeButtons();
}

void TSpeedBar::SetWallpaper(const QPixmap& value) {
  if (wallpaper_.cacheKey() == value.cacheKey()) return;
  // A detached copy: later changes to the caller's picture do not reach the bar.
  wallpaper_ = value.copy();
  InvalidateFace();
}

void TSpeedBar::SetBevelOuter(TBevelCut value) {
  if (bevel_outer_ == value) return;
  bevel_outer_ = value;
  AlignControls();
  InvalidateFace();
}

void TSpeedBar::SetBevelInner(TBevelCut value) {
  if (bevel_inner_ == value) return;
  bevel_inner_ = value;
  AlignControls();
  InvalidateFace();
}

void TSpeedBar::SetBevelWidth(int value) {
  value = ClampMetric(value);
  if (bevel_width_ == value) return;
  bevel_width_ = value;
  AlignControls();
  InvalidateFace();
}

void TSpeedBar::SetBorderWidth(int value) {
  value = ClampMetric(value);
  if (border_width_ == value) return;
  border_width_ = value;
  AlignControls();
  InvalidateFace();
}

void TSpeedBar::SetColor(TColor value) {
  if (color_ == value) return;
  color_ = value;
  InvalidateFace();
}

void TSpeedBar::SetShowHint(bool value) {
  if (show_hint_ == value) return;
  // The buttons take it from the bar whenever they show a tooltip.
  show_hint_ = value;
}

void TSpeedBar::SetParentShowHint(bool value) {
  if (parent_show_hint_ == value) return;
  parent_show_hint_ = value;
}

void TSpeedBar::SetLeft(int value) {
  value = ClampMetric(value);
  if (x() == value) return;
  move(value, y());
}

void TSpeedBar::SetTop(int value) {
  value = ClampMetric(value);
  if (y() == value) return;
  move(x(), value);
}

void TSpeedBar::SetWidth(int value) {
  value = ClampMetric(value);
  if (width() == value) return;
  resize(value, height());
}

void TSpeedBar::SetHeight(int value) {
  value = ClampMetric(value);
  if (height() == value) return;
  resize(width(), value);
}

void TSpeedBar::SetTabOrder(int value) {
  if (tab_order_ == value) return;
  // Kept for the layout description: the bar takes no keyboard focus.
  tab_order_ = value;
}

int TSpeedBar::MinButtonOffset() const {
  return (options_.testFlag(sbFlatBtns) ? 0 : 2) + FaceInset();
}

int TSpeedBar::FaceInset() const {
  return border_width_ + (bevel_outer_ != bvNone ? bevel_width_ : 0) +
         (bevel_inner_ != bvNone ? bevel_width_ : 0);
}

TSpeedBar::TBarOrientation TSpeedBar::Orientation() const {
  if (position_ == bpCustom) return orientation_;
  if (IsHorizontalEdge(stored_align_)) return boHorizontal;
  if (IsVerticalEdge(stored_align_)) return boVertical;
  return orientation_;
}

void TSpeedBar::SetOrientation(TBarOrientation value) {
  if (value == Orientation() || reading_) return;
  update_lock_ = true;
  // The lock is cleared and the bar repainted as a whole even if moving a button fails.
  struct Unlock {
    TSpeedBar* bar;
    ~Unlock() {
      bar->update_lock_ = false;
      bar->update();
    }
  } unlock{this};
  orientation_ = value;
  std::swap(btn_width_, btn_height_);
  std::swap(btn_offset_horz_, btn_offset_vert_);
  // A row becomes a column with the same spacing: each button's coordinates are exchanged.
  ForEachItem([&](TSpeedItem* item) {
    const int left = item->Left(), top = item->Top();
    item->SetButtonBounds(top, left, btn_width_, btn_height_);
  });
}

int TSpeedBar::FindSection(const QString& caption) const {
  for (int i = 0; i < sections_.size(); ++i)
    if (sections_[i] && sections_[i]->Caption() == caption) return i;
  return -1;
}

int TSpeedBar::AddSection(TSpeedbarSection* section) {
  if (section->bar_ == this) return section->Index();
  if (section->bar_) section->bar_->sections_.removeOne(section);
  const QString base = section->caption_;
  QString caption = base;
  for (int n = 1; FindSection(caption) >= 0; ++n) caption = base + QString::asprintf(" (%d)", n);
  section->caption_ = caption;
  sections_.append(section);
  section->bar_ = this;
  const int index = static_cast<int>(sections_.size()) - 1;
  for (TSpeedItem* item : section->items_) {
    item->section_index_ = index;
    AttachItem(item, !loading_);
  }
  return index;
}

void TSpeedBar::PlaceItem(TSpeedItem* item, int section_index) {
  for (TSpeedbarSection* section : std::as_const(sections_)) {
    if (!section || !section->items_.contains(item)) continue;
    section->items_.removeOne(item);
    // A negative index would address no section; the item then stays in the first one.
    const int s = std::clamp(section_index, 0, SectionCount() - 1);
    sections_[s]->items_.append(item);
    item->section_index_ = s;
    return;
  }
  if (section_index < 0) return;
  if (item->bar_ && item->bar_ != this) item->bar_->RemoveItem(item);
  int s = 0;
  if (sections_.isEmpty())
    s = AddSection(new TSpeedbarSection(component_owner_ ? component_owner_ : this));
  else
    s = std::min(section_index, SectionCount() - 1);
  sections_[s]->items_.append(item);
  item->section_index_ = s;
  AttachItem(item, !loading_);
}

void TSpeedBar::AttachItem(TSpeedItem* item, bool resize) {
  item->bar_ = this;
  if (resize) item->SetButtonBounds(0, 0, btn_width_, btn_height_);
  item->SetButtonStyleNew();
  item->SetButtonFlat(options_.testFlag(sbFlatBtns));
  item->SetButtonTransparent(options_.testFlag(sbTransparentBtns));
  item->SetButtonGrayed(options_.testFlag(sbGrayedBtns));
  item->UpdateButtonEnabled();
  item->SetButtonFlat(options_.testFlag(sbFlatBtns));
  // The button returns to the bar when the item's Visible is next applied.
  item->TakeButtonOff();
}

void TSpeedBar::RemoveItem(TSpeedItem* item) {
  for (TSpeedbarSection* section : std::as_const(sections_)) {
    if (!section || !section->items_.contains(item)) continue;
    item->TakeButtonOff();
    item->bar_ = nullptr;
    item->section_index_ = -1;
    section->items_.removeOne(item);
    return;
  }
}

void TSpeedBar::ForEachItem(const std::function<void(TSpeedItem*)>& procedure) const {
  if (!procedure) return;
  for (int s = 0; s < sections_.size(); ++s) {
    const TSpeedbarSection* section = sections_[s];
    if (!section) continue;
    for (int i = 0; i < section->items_.size(); ++i)
      if (TSpeedItem* item = section->items_[i]) procedure(item);
  }
}

void TSpeedBar::BeginRead() {
  loading_ = true;
  reading_ = true;
}

void TSpeedBar::EndRead() {
  reading_ = false;
}

void TSpeedBar::Loaded() {
  loading_ = false;
  reading_ = false;
  if (stream_version_ == 0 && legacy_align_) {
    control_align_ = alTop;
    stored_align_ = alTop;
    if (TAlignLayout* layout = ParentLayout()) layout->SetControlAlign(this, alTop);
  }
  ForEachItem([&](TSpeedItem* item) {
    item->SetButtonBounds(item->Left(), item->Top(), btn_width_, btn_height_);
    item->ApplyVisible();
  });
}

std::optional<QMetaType> TSpeedBar::DefinedValueType(const QString& name) {
  if (name == QLatin1String("Sections")) return QMetaType::fromType<QStringList>();
  if (name == QLatin1String("NewStyle") || name == QLatin1String("AllowDrag"))
    return QMetaType::fromType<bool>();
  if (name == QLatin1String("InternalVer")) return QMetaType::fromType<int>();
  return std::nullopt;
}

void TSpeedBar::ReadDefinedValue(const QString& name, const QVariant& value) {
  if (name == QLatin1String("Sections")) {
    for (const QString& caption : value.toStringList()) {
      if (FindSection(caption) >= 0) continue;
      auto* section = new TSpeedbarSection(component_owner_ ? component_owner_ : this);
      section->caption_ = caption;
      AddSection(section);
    }
  } else if (name == QLatin1String("NewStyle")) {
    new_style_ = value.toBool();
  } else if (name == QLatin1String("InternalVer")) {
    stream_version_ = value.toInt();
  } else if (name == QLatin1String("AllowDrag")) {
    SetOptions(value.toBool() ? options_ | sbAllowDrag : options_ & ~TSpeedbarOptions(sbAllowDrag));
  }
}

void TSpeedBar::AlignControls() {
  const int min_offset = MinButtonOffset();
  const int dx = std::max(0, min_offset - btn_offset_horz_);
  const int dy = std::max(0, min_offset - btn_offset_vert_);
  btn_offset_horz_ += dx;
  btn_offset_vert_ += dy;
  if (!loading_ && (dx != 0 || dy != 0)) MoveButtons(dx, dy);
}

void TSpeedBar::MoveButtons(int dx, int dy) {
  ForEachItem([&](TSpeedItem* item) {
    item->SetButtonBounds(item->Left() + dx, item->Top() + dy, btn_width_, btn_height_);
  });
}

void TSpeedBar::ResizeButtons() {
  // The bar grows to hold a button with its margins, but never shrinks here.
  const QSize old_size = size();
  if (Orientation() == boHorizontal)
    resize(width(), std::max(height(), 2 * btn_offset_vert_ + btn_height_));
  else
    resize(std::max(width(), 2 * btn_offset_horz_ + btn_width_), height());
  if (size() != old_size) RealignParent();
  ForEachItem([&](TSpeedItem* item) {
    item->SetButtonBounds(item->Left(), item->Top(), btn_width_, btn_height_);
  });
}

void TSpeedBar::UpdateButtonsVisible() {
  ForEachItem([](TSpeedItem* item) { item->ApplyVisible(); });
}

void TSpeedBar::UpdateButtonsEnabled() {
  ForEachItem([](TSpeedItem* item) { item->UpdateButtonEnabled(); });
}

TAlignLayout* TSpeedBar::ParentLayout() const {
  return TAlignLayout::Of(this);
}

void TSpeedBar::RealignParent() {
  if (TAlignLayout* layout = ParentLayout(); layout && layout->Controls().contains(this))
    layout->Realign();
}

bool TSpeedBar::IsEdgeAlign(TAlign align) const {
  return IsHorizontalEdge(align) || IsVerticalEdge(align);
}

void TSpeedBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  face_valid_ = false;
  AlignControls();
}

void TSpeedBar::setVisible(bool visible) {
  const bool was_visible = !isHidden();
  QWidget::setVisible(visible);
  if (destroying_ || loading_ || was_visible == !isHidden()) return;
  UpdateButtonsVisible();
}

void TSpeedBar::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::EnabledChange && !loading_ && !destroying_) UpdateButtonsEnabled();
  // System colours are resolved when the face is composed.
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange ||
      event->type() == QEvent::StyleChange)
    InvalidateFace();
  // The window lost the activation, and with it the mouse: the drag ends where it is.
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) CancelBarDrag();
}

}  // namespace zorvelt
