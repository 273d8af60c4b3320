// A picture push button for toolbars. It shows a glyph and an optional caption, can be flat (a
// border only while the pointer is over it), can let its parent's surface show through, can
// latch down as one button of a group, can pop up a drop-down menu when pressed and can repeat
// its click while held. It fires its clicks itself; it is not a QAbstractButton and takes no
// keyboard focus.
//
// The button keeps its look (up, pressed, latched, disabled) and paints its face: background,
// border and latched pattern. Glyph cells, generated pictures and the arrangement of glyph,
// caption and drop-down mark belong to its TButtonGlyph.
//
// Geometry changes go through the virtual SetBounds, so a derived button can constrain them;
// painting goes through the virtual Paint, so a derived button can suppress it (such a button
// should clear Qt::WA_OpaquePaintEvent, which this class sets because it paints its whole
// rectangle).
//
// The class is written in three files: speed_button.cpp (properties, accelerator, tooltip,
// cursor, glyph picture and class-wide state), speed_button_mouse.cpp (hover, presses, groups,
// drop-down menu, repeated click) and speed_button_paint.cpp (painting).
#pragma once

#include <QCursor>
#include <QFont>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>

#include "toolbar/button_glyph.h"
#include "toolbar/system_colors.h"

class QPainter;

namespace zorvelt {

// Which border the button draws: the old one of the first window systems or the newer one.
// bsAutoDetect picks the newer one on every window system this program runs on.
class TButtonStyleEnum {
  Q_GADGET
 public:
  enum TButtonStyle { bsAutoDetect, bsWin31, bsNew };
  Q_ENUM(TButtonStyle)
};
using TButtonStyle = TButtonStyleEnum::TButtonStyle;
using enum TButtonStyleEnum::TButtonStyle;

class TSpeedButton;

// Event handlers, assigned like properties (one handler each, none by default). sender is the
// button.
using TNotifyEvent = std::function<void(QObject* sender)>;
using TMouseEvent = std::function<void(QObject* sender, Qt::MouseButton button,
                                       Qt::KeyboardModifiers shift, int x, int y)>;
using TMouseMoveEvent =
    std::function<void(QObject* sender, Qt::KeyboardModifiers shift, int x, int y)>;

// A parent that can paint its own surface (its background, without its children) faster than
// QWidget::render. A transparent button standing on such a parent asks it for the area behind
// the button; on any other parent it renders the parent's background through QWidget::render.
class TParentSurface {
 public:
  virtual ~TParentSurface() = default;
  // Paints the parent's surface into canvas, whose origin is the parent's client origin; rect
  // is the part that is needed, in parent client coordinates. It must paint every pixel of rect
  // (the button skips its face fill beneath it), nothing outside its own client rectangle, and
  // leave the painter's transform, clip and composition as it found them.
  virtual void PaintSurface(QPainter& canvas, const QRect& rect) = 0;
};

class TSpeedButton : public QWidget {
  Q_OBJECT
  Q_PROPERTY(bool AllowAllUp READ AllowAllUp WRITE SetAllowAllUp)
  Q_PROPERTY(bool AllowTimer READ AllowTimer WRITE SetAllowTimer)
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(bool Down READ Down WRITE SetDown)
  Q_PROPERTY(QMenu* DropDownMenu READ DropDownMenu WRITE SetDropDownMenu)
  Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
  Q_PROPERTY(bool Flat READ Flat WRITE SetFlat)
  Q_PROPERTY(QFont Font READ Font WRITE SetFont)
  Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
  Q_PROPERTY(QImage Glyph READ Glyph WRITE SetGlyph)
  Q_PROPERTY(bool GrayedInactive READ GrayedInactive WRITE SetGrayedInactive)
  Q_PROPERTY(int GroupIndex READ GroupIndex WRITE SetGroupIndex)
  Q_PROPERTY(quint16 InitPause READ InitPause WRITE SetInitPause)
  Q_PROPERTY(zorvelt::TButtonLayoutEnum::TButtonLayout Layout READ Layout WRITE SetLayout)
  Q_PROPERTY(int Margin READ Margin WRITE SetMargin)
  Q_PROPERTY(bool MarkDropDown READ MarkDropDown WRITE SetMarkDropDown)
  Q_PROPERTY(int NumGlyphs READ NumGlyphs WRITE SetNumGlyphs)
  Q_PROPERTY(quint16 RepeatInterval READ RepeatInterval WRITE SetRepeatInterval)
  Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
  Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
  Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
  Q_PROPERTY(int Spacing READ Spacing WRITE SetSpacing)
  Q_PROPERTY(zorvelt::TButtonStyleEnum::TButtonStyle Style READ Style WRITE SetStyle)
  Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
  Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
  Q_PROPERTY(int Cursor READ Cursor WRITE SetCursor)
  Q_PROPERTY(int Tag READ Tag WRITE SetTag)
  Q_PROPERTY(int Left READ Left WRITE SetLeft)
  Q_PROPERTY(int Top READ Top WRITE SetTop)
  Q_PROPERTY(int Width READ Width WRITE SetWidth)
  Q_PROPERTY(int Height READ Height WRITE SetHeight)

 public:
  explicit TSpeedButton(QWidget* parent = nullptr);
  ~TSpeedButton() override;

  bool AllowAllUp() const { return allow_all_up_; }
  void SetAllowAllUp(bool value);
  bool AllowTimer() const { return allow_timer_; }
  void SetAllowTimer(bool value);
  QString Caption() const { return caption_; }
  void SetCaption(const QString& value);
  bool Down() const { return down_; }
  void SetDown(bool value);
  // Not owned; the button forgets it when the menu is destroyed. Its "AutoPopup" dynamic
  // property (true when absent) decides whether a press pops it up.
  QMenu* DropDownMenu() const { return drop_down_menu_; }
  void SetDropDownMenu(QMenu* value);
  // The button's own enabled flag.
  bool Enabled() const;
  void SetEnabled(bool value);
  bool Flat() const { return flat_; }
  void SetFlat(bool value);
  QFont Font() const { return font(); }
  void SetFont(const QFont& value);
  // True while the button takes its font from its parent; setting Font clears it.
  bool ParentFont() const;
  void SetParentFont(bool value);
  QImage Glyph() const;
  void SetGlyph(const QImage& value);
  bool GrayedInactive() const { return grayed_inactive_; }
  void SetGrayedInactive(bool value);
  int GroupIndex() const { return group_index_; }
  void SetGroupIndex(int value);
  quint16 InitPause() const { return init_pause_; }
  void SetInitPause(quint16 value) { init_pause_ = value; }
  TButtonLayout Layout() const { return layout_; }
  void SetLayout(TButtonLayout value);
  int Margin() const { return margin_; }
  void SetMargin(int value);
  bool MarkDropDown() const { return mark_drop_down_; }
  void SetMarkDropDown(bool value);
  int NumGlyphs() const;
  void SetNumGlyphs(int value);
  quint16 RepeatInterval() const { return repeat_interval_; }
  void SetRepeatInterval(quint16 value) { repeat_interval_ = value; }
  // With ParentShowHint the parent's "ShowHint" property decides (when it has one).
  bool ShowHint() const;
  void SetShowHint(bool value);
  bool ParentShowHint() const { return parent_show_hint_; }
  void SetParentShowHint(bool value);
  // "short|long": the tooltip shows the short part.
  QString Hint() const { return hint_; }
  void SetHint(const QString& value);
  int Spacing() const { return spacing_; }
  void SetSpacing(int value);
  TButtonStyle Style() const { return style_; }
  void SetStyle(TButtonStyle value);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  bool WordWrap() const;
  void SetWordWrap(bool value);
  // The button's own visibility flag. A button without a parent widget is never shown as a
  // window of its own; it shows (once control returns to the event loop) when it gets a parent
  // while the flag is set.
  bool Visible() const { return visible_; }
  void SetVisible(bool value) { setVisible(value); }
  void setVisible(bool visible) override;
  // A cursor slot number (0: the default arrow); shown through the cursor resolver.
  int Cursor() const { return cursor_; }
  void SetCursor(int value);
  int Tag() const { return tag_; }
  void SetTag(int value) { tag_ = value; }

  // Geometry, in the parent's client coordinates. Every change goes through SetBounds.
  int Left() const { return x(); }
  int Top() const { return y(); }
  int Width() const { return width(); }
  int Height() const { return height(); }
  void SetLeft(int value) { SetBounds(value, Top(), Width(), Height()); }
  void SetTop(int value) { SetBounds(Left(), value, Width(), Height()); }
  void SetWidth(int value) { SetBounds(Left(), Top(), value, Height()); }
  void SetHeight(int value) { SetBounds(Left(), Top(), Width(), value); }
  virtual void SetBounds(int left, int top, int width, int height);

  TNotifyEvent OnClick() const { return on_click_; }
  void SetOnClick(TNotifyEvent handler) { on_click_ = std::move(handler); }
  TNotifyEvent OnDblClick() const { return on_dbl_click_; }
  void SetOnDblClick(TNotifyEvent handler) { on_dbl_click_ = std::move(handler); }
  TMouseEvent OnMouseDown() const { return on_mouse_down_; }
  void SetOnMouseDown(TMouseEvent handler) { on_mouse_down_ = std::move(handler); }
  TMouseEvent OnMouseUp() const { return on_mouse_up_; }
  void SetOnMouseUp(TMouseEvent handler) { on_mouse_up_ = std::move(handler); }
  TMouseMoveEvent OnMouseMove() const { return on_mouse_move_; }
  void SetOnMouseMove(TMouseMoveEvent handler) { on_mouse_move_ = std::move(handler); }

  // Fires OnClick.
  virtual void Click();
  // Re-evaluates the hover state from the cursor's screen position.
  void UpdateMouseInControl();
  // Tells the other buttons of the group (same parent, same GroupIndex) that this one went down.
  void NotifyGroup();
  // Handles the notice sent by NotifyGroup of another button.
  void ButtonPressedNotice(int group_index, TSpeedButton* sender);
  // The accelerator rule: ch is the character after the first "&" of Caption (any case) and
  // the button is enabled: click and return true.
  bool DialogChar(QChar ch);
  // Shows DropDownMenu at the client point if it pops up automatically; returns whether it did
  // (after the menu has closed).
  bool PopupDropDownMenu(const QPoint& client_point);
  // Ends a press: look, group latching, click when released inside; then the hover state.
  void FinishPress(Qt::MouseButton button, int x, int y);
  // The hit test of presses, moves and releases: the row just below the bottom edge counts as
  // inside, the column just right of the right edge does not.
  bool Inside(int x, int y) const;
  // Prepares the glyph picture this button will show first, as after a change of Enabled.
  virtual void Loaded();

  // Internal state, readable for the speed bar and for tests.
  TButtonLook Look() const { return look_; }
  bool Pressing() const { return pressing_; }
  bool MouseInControl() const { return mouse_in_control_; }
  bool MenuTracking() const { return menu_tracking_; }
  QTimer* RepeatTimer() const { return repeat_timer_; }
  TButtonGlyph& ButtonGlyph() { return *button_glyph_; }
  const QImage& DrawImage() const { return draw_image_; }

  // Paints the button into canvas at the canvas origin, as its paint event does (a derived
  // button's Paint decides).
  void PaintTo(QPainter& canvas) { Paint(canvas); }

  // The frames of the border for the down state, style and flatness; rect shrinks to the
  // content area (one pixel inside the innermost frame).
  static void PaintButtonBorder(QPainter& canvas, QRect& rect, bool down, TButtonStyle style,
                                bool flat);
  // Paints the parent's surface and the non-windowed siblings before this button into canvas,
  // whose origin is this button's top-left corner.
  void PaintParentBackground(QPainter& canvas);
  // True when one of this program's top-level windows is the active window.
  static bool ApplicationIsActive();
  // The part of a hint before the first "|" (all of it without one).
  static QString ShortHint(const QString& hint);

  // Class-wide state: buttons alive, and the shared latched pattern (null until first needed,
  // freed with the last button).
  static int LiveButtonCount();
  static const QImage* LatchedPattern();

  // Maps Cursor slot numbers to cursors; the application installs its cursor table here.
  using TCursorResolver = std::function<QCursor(int slot)>;
  static void SetCursorResolver(TCursorResolver resolver);
  // Receives the failures that Qt's event handlers cannot carry (a glyph picture that cannot be
  // built); the application installs its error handler here. Without one they go to qWarning.
  using TErrorHandler = std::function<void(const QString& message)>;
  static void SetErrorHandler(TErrorHandler handler);

 protected:
  // Composes the face in DrawImage and draws it on canvas at (0, 0).
  virtual void Paint(QPainter& canvas);
  // The mouse hooks: presses (also the second press of a double-click), moves and releases.
  virtual void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  virtual void MouseMove(Qt::KeyboardModifiers shift, int x, int y);
  virtual void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void RepeatTimerTick();
  // The latched pattern, made when first needed.
  static const QImage& SharedLatchedPattern();
  // Hands a failure to build the glyph's picture to the error handler once, after the current
  // event; error is null for an exception of no standard type.
  void ReportGlyphError(const std::exception* error);
  // The part of the button inside its parent and every ancestor up to the window, in client
  // coordinates: what Paint composes.
  QRect ComposeArea() const;
  // The glyph picture for the current enabled and flat state, built ahead of the next paint.
  void PrepareGlyphImage();
  void UpdateToolTip();
  void SystemColorsChanged();
  void UpdateAccelerator();
  void ApplyCursor();
  void SetMouseInControl(bool value, bool repaint_now);
  QChar AcceleratorChar() const;

  std::unique_ptr<TButtonGlyph> button_glyph_;
  QImage draw_image_;
  TButtonLook look_ = lkUp;
  bool pressing_ = false;
  bool mouse_in_control_ = false;
  bool menu_tracking_ = false;
  QTimer* repeat_timer_ = nullptr;
  // Set after the drop-down menu closed until the events queued meanwhile are handled: a press
  // on the button that closed the menu is replayed by Qt and must not reopen it.
  bool discard_replayed_press_ = false;
  int accelerator_id_ = 0;
  // Set once a failure to build the glyph's picture has been reported, until a glyph is painted
  // or set again.
  bool glyph_error_reported_ = false;
  // The rectangle of the paint event being handled, empty outside one.
  QRect event_rect_;
  // The application palette the generated pictures were made with: a palette change that
  // reached no notice of this widget (it was hidden, say) is still seen at the next paint.
  qint64 palette_key_ = 0;

  bool allow_all_up_ = false;
  bool allow_timer_ = false;
  QString caption_;
  bool down_ = false;
  QPointer<QMenu> drop_down_menu_;
  QMetaObject::Connection menu_destroyed_;
  bool flat_ = false;
  bool grayed_inactive_ = true;
  int group_index_ = 0;
  quint16 init_pause_ = 500;
  TButtonLayout layout_ = blGlyphTop;
  int margin_ = -1;
  bool mark_drop_down_ = true;
  quint16 repeat_interval_ = 100;
  bool show_hint_ = true;
  bool parent_show_hint_ = false;
  QString hint_;
  int spacing_ = 1;
  TButtonStyle style_ = bsAutoDetect;
  bool transparent_ = false;
  bool visible_ = true;
  int cursor_ = 0;
  int tag_ = 0;

  TNotifyEvent on_click_;
  TNotifyEvent on_dbl_click_;
  TMouseEvent on_mouse_down_;
  TMouseEvent on_mouse_up_;
  TMouseMoveEvent on_mouse_move_;
};

}  // namespace zorvelt
