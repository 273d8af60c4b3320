// The speed bar: a bevelled panel docked to an edge of its parent's client area that holds
// picture buttons. Buttons are grouped into named sections of items; each item owns one button
// that stands on the bar. The bar keeps its buttons at least a margin away from its bevels, turns
// from a row into a column when it is docked to a side, paints an optional wallpaper under the
// buttons and can be dragged with the mouse to another edge of its parent.
//
// The parent lays out its children with a TAlignLayout; the bar works without one too (it then
// only stores its alignment), which is how it is tested in isolation.
//
// The class is written in three files: speed_bar.cpp (properties, orientation, sections and
// items, reading a description), speed_bar_face.cpp (composing and painting the face) and
// speed_bar_drag.cpp (dragging the bar to another edge).
#pragma once

#include <QFlags>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "toolbar/align.h"
#include "toolbar/speed_button.h"
#include "toolbar/system_colors.h"

namespace zorvelt {

class TAlignLayout;
class TDragFrame;
class TSpeedItem;
class TSpeedbarSection;

// The largest size or coordinate the bar takes, in pixels (a window system's 16-bit range). The
// setters clamp to it and the layout reader refuses more, so that sums of sizes cannot overflow
// and no picture of gigabytes is made.
inline constexpr int kMaxBarMetric = 32767;
inline int ClampMetric(int value) {
  return std::clamp(value, -kMaxBarMetric, kMaxBarMetric);
}

class TSpeedBar : public QWidget, public TParentSurface {
  Q_OBJECT
 public:
  enum TBarPosition { bpAuto, bpCustom };
  Q_ENUM(TBarPosition)
  enum TBevelCut { bvNone, bvLowered, bvRaised };
  Q_ENUM(TBevelCut)
  // Bit i of the set is the option of ordinal i.
  enum TSpeedbarOption {
    sbAllowDrag = 0x01,
    sbAllowResize = 0x02,
    sbFlatBtns = 0x04,
    sbGrayedBtns = 0x08,
    sbTransparentBtns = 0x10,
    sbStretchBitmap = 0x20,
  };
  Q_DECLARE_FLAGS(TSpeedbarOptions, TSpeedbarOption)
  Q_FLAG(TSpeedbarOptions)
  enum TBarOrientation { boHorizontal, boVertical };
  Q_ENUM(TBarOrientation)
  // The four edges a drag can dock the bar to, in the order of their alignments.
  enum TBarSide { sdTop, sdBottom, sdLeft, sdRight };
  Q_ENUM(TBarSide)

  // Asked during a drag whether the bar may dock at an edge; clearing apply refuses it.
  using TApplyAlignEvent = std::function<void(TSpeedBar* sender, TAlign align, bool& apply)>;

  Q_PROPERTY(TBarPosition Position READ Position WRITE SetPosition)
  Q_PROPERTY(zorvelt::TAlignEnum::TAlign Align READ Align WRITE SetAlign)
  Q_PROPERTY(TSpeedbarOptions Options READ Options WRITE SetOptions)
  Q_PROPERTY(int BtnOffsetHorz READ BtnOffsetHorz WRITE SetBtnOffsetHorz)
  Q_PROPERTY(int BtnOffsetVert READ BtnOffsetVert WRITE SetBtnOffsetVert)
  Q_PROPERTY(int BtnWidth READ BtnWidth WRITE SetBtnWidth)
  Q_PROPERTY(int BtnHeight READ BtnHeight WRITE SetBtnHeight)
  Q_PROPERTY(QPixmap Wallpaper READ Wallpaper WRITE SetWallpaper)
  Q_PROPERTY(TBevelCut BevelOuter READ BevelOuter WRITE SetBevelOuter)
  Q_PROPERTY(TBevelCut BevelInner READ BevelInner WRITE SetBevelInner)
  Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)
  Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
  Q_PROPERTY(zorvelt::TColor Color READ Color WRITE SetColor)
  Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
  Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
  // The ordinary control properties a layout description gives the bar.
  Q_PROPERTY(int Left READ Left WRITE SetLeft)
  Q_PROPERTY(int Top READ Top WRITE SetTop)
  Q_PROPERTY(int Width READ Width WRITE SetWidth)
  Q_PROPERTY(int Height READ Height WRITE SetHeight)
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
  Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
  Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)

  explicit TSpeedBar(QWidget* parent = nullptr);
  // Releases the wallpaper, then destroys the sections from the last to the first, each with the
  // items it still holds.
  ~TSpeedBar() override;

  TBarPosition Position() const { return position_; }
  void SetPosition(TBarPosition value);
  TAlign Align() const { return stored_align_; }
  // Throws ESpeedbarError for alNone or alClient while Position is bpAuto.
  void SetAlign(TAlign value);
  TSpeedbarOptions Options() const { return options_; }
  void SetOptions(TSpeedbarOptions value);
  int BtnOffsetHorz() const { return btn_offset_horz_; }
  void SetBtnOffsetHorz(int value);
  int BtnOffsetVert() const { return btn_offset_vert_; }
  void SetBtnOffsetVert(int value);
  int BtnWidth() const { return btn_width_; }
  void SetBtnWidth(int value);
  int BtnHeight() const { return btn_height_; }
  void SetBtnHeight(int value);
  QPixmap Wallpaper() const { return wallpaper_; }
  void SetWallpaper(const QPixmap& value);
  TBevelCut BevelOuter() const { return bevel_outer_; }
  void SetBevelOuter(TBevelCut value);
  TBevelCut BevelInner() const { return bevel_inner_; }
  void SetBevelInner(TBevelCut value);
  int BevelWidth() const { return bevel_width_; }
  void SetBevelWidth(int value);
  int BorderWidth() const { return border_width_; }
  void SetBorderWidth(int value);
  TColor Color() const { return color_; }
  void SetColor(TColor value);
  bool ShowHint() const { return show_hint_; }
  void SetShowHint(bool value);
  bool ParentShowHint() const { return parent_show_hint_; }
  void SetParentShowHint(bool value);
  int Left() const { return x(); }
  void SetLeft(int value);
  int Top() const { return y(); }
  void SetTop(int value);
  int Width() const { return width(); }
  void SetWidth(int value);
  int Height() const { return height(); }
  void SetHeight(int value);
  bool Visible() const { return !isHidden(); }
  void SetVisible(bool value) { setVisible(value); }
  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool value) { setEnabled(value); }
  int TabOrder() const { return tab_order_; }
  void SetTabOrder(int value);

  const TApplyAlignEvent& OnApplyAlign() const { return on_apply_align_; }
  void SetOnApplyAlign(TApplyAlignEvent handler) { on_apply_align_ = std::move(handler); }
  const TNotifyEvent& OnPosChanged() const { return on_pos_changed_; }
  void SetOnPosChanged(TNotifyEvent handler) { on_pos_changed_ = std::move(handler); }

  // The smallest distance of a button from the bar's edge across the bar: the bevels, the border
  // and, unless the buttons are flat, two more pixels for their raised frames.
  int MinButtonOffset() const;
  TBarOrientation Orientation() const;
  void SetOrientation(TBarOrientation value);

  int SectionCount() const { return static_cast<int>(sections_.size()); }
  TSpeedbarSection* Section(int index) const { return sections_.value(index); }
  // -1 when no section has exactly this caption.
  int FindSection(const QString& caption) const;
  // Gives the section a caption no other section of the bar has, appends it and attaches its
  // items; returns its index.
  virtual int AddSection(TSpeedbarSection* section);
  void PlaceItem(TSpeedItem* item, int section_index);
  void AttachItem(TSpeedItem* item, bool resize);
  void RemoveItem(TSpeedItem* item);
  // Every item of every section, sections in list order, items in section order.
  virtual void ForEachItem(const std::function<void(TSpeedItem*)>& procedure) const;

  // Sections the bar creates for a description are components of this object (the window the
  // description belongs to); without one they belong to the bar.
  void SetComponentOwner(QObject* owner) { component_owner_ = owner; }
  QObject* ComponentOwner() const { return component_owner_; }

  // Reading from a layout description: BeginRead before the bar's values and children are
  // read, EndRead after them, then Loaded once everything is read.
  void BeginRead();
  void EndRead();
  void Loaded();
  bool IsLoading() const { return loading_; }
  bool IsReading() const { return reading_; }
  int StreamVersion() const { return stream_version_; }
  // The extra values a description may give the bar besides its properties ("Sections",
  // "NewStyle", "InternalVer", "AllowDrag"); nullopt for an unknown name.
  static std::optional<QMetaType> DefinedValueType(const QString& name);
  void ReadDefinedValue(const QString& name, const QVariant& value);

  // Paints the face and the wallpaper, as far as rect reaches, into a canvas whose origin is the
  // bar's top-left corner: the surface that transparent buttons show through.
  void PaintSurface(QPainter& canvas, const QRect& rect) override;

  // Dragging. Coordinates are the bar's client coordinates.
  TBarSide SideAtPoint(int x, int y, bool& apply);
  QRect TargetFrame(int x, int y);
  void StartBarDrag();
  void TrackBarDrag(int x, int y);
  void EndBarDrag(int x, int y);
  // Stops a drag without docking: the frame is removed and nothing else changes. Used when the
  // bar loses the mouse (its window is deactivated or hidden).
  void CancelBarDrag();
  // Draws the frame if it is not on screen, removes it if it is.
  void DrawDragFrame(const QRect& rect);
  bool Dragging() const { return dragging_; }
  QRect DragFrame() const { return drag_frame_; }
  const TDragFrame& DragFrameOverlay() const { return *frame_overlay_; }

  static TAlign AlignOfSide(TBarSide side);

 protected:
  // Raises OnPosChanged.
  virtual void PosChanged();
  // Keeps the buttons at least MinButtonOffset away from the edges across the bar after
  // changes of bevels, border, flatness or size.
  void AlignControls();

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 public:
  void setVisible(bool visible) override;

 private:
  friend class TSpeedbarSection;
  friend class TSpeedItem;

  TAlignLayout* ParentLayout() const;
  // Lays the parent's children out again after the bar changed its own size.
  void RealignParent();
  void MoveButtons(int dx, int dy);
  void ResizeButtons();
  void UpdateButtonsVisible();
  void UpdateButtonsEnabled();
  int FaceInset() const;
  // The bevels, border, face and wallpaper, composed off screen in face_image_ and kept until
  // one of them, the size or the palette changes: a repaint only copies it. `area` limits the
  // wallpaper tiles drawn; the painter's clip must lie inside it.
  void ComposeFace(QPainter& painter, const QRect& area) const;
  const QImage& FaceImage();
  // Larger than a 4K screen: such a bar is composed part by part instead of kept whole.
  static constexpr qint64 kMaxCachedFacePixels = 4096 * 4096;
  void InvalidateFace();
  bool IsEdgeAlign(TAlign align) const;

  TBarPosition position_ = bpAuto;
  // The alignment the parent's layout applies to the bar.
  TAlign control_align_ = alTop;
  // The alignment last applied; what Align reads and what the orientation follows.
  TAlign stored_align_ = alTop;
  TSpeedbarOptions options_ = TSpeedbarOptions(sbAllowDrag | sbGrayedBtns);
  int btn_offset_horz_ = 3;
  int btn_offset_vert_ = 3;
  int btn_width_ = 24;
  int btn_height_ = 23;
  QPixmap wallpaper_;
  TBevelCut bevel_outer_ = bvRaised;
  TBevelCut bevel_inner_ = bvNone;
  int bevel_width_ = 1;
  int border_width_ = 0;
  TColor color_ = clBtnFace;
  bool show_hint_ = true;
  bool parent_show_hint_ = false;
  int tab_order_ = 0;
  TApplyAlignEvent on_apply_align_;
  TNotifyEvent on_pos_changed_;

  QList<TSpeedbarSection*> sections_;
  QObject* component_owner_ = nullptr;
  TBarOrientation orientation_ = boHorizontal;
  // Set while the orientation is switched: the bar does not paint half-moved buttons.
  bool update_lock_ = false;
  bool loading_ = false;
  bool reading_ = false;
  int stream_version_ = 0;
  bool new_style_ = false;
  // A description asked for alNone while Position was bpAuto; an old description (no stream
  // version) means the top edge by it.
  bool legacy_align_ = false;
  bool destroying_ = false;
  QImage face_image_;
  bool face_valid_ = false;
  qint64 face_palette_ = 0;

  // Drag state.
  bool armed_ = false;  // a left press armed a drag and the bar holds the mouse
  QPoint drag_start_;
  bool dragging_ = false;
  QRect drag_frame_;
  TAlign saved_align_ = alTop;
  // The drag cursor is shown over the whole screen while a drag runs.
  bool cursor_shown_ = false;
  std::unique_ptr<TDragFrame> frame_overlay_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TSpeedBar::TSpeedbarOptions)

using enum TSpeedBar::TBarPosition;
using enum TSpeedBar::TBevelCut;
using enum TSpeedBar::TSpeedbarOption;
using enum TSpeedBar::TBarOrientation;
using TSpeedbarOptions = TSpeedBar::TSpeedbarOptions;

}  // namespace zorvelt
