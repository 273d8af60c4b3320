#include "toolbar/speed_button.h"

#include <QApplication>
#include <QBrush>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>
#include <QToolTip>
#include <algorithm>

#include "toolbar/accessible_factory.h"
#include "toolbar/short_hint.h"

namespace zorvelt {

namespace {

int live_button_count = 0;
// Shared by every button; made when first needed, freed with the last button.
std::unique_ptr<QImage> latched_pattern;
TSpeedButton::TCursorResolver cursor_resolver;

const QImage& SharedLatchedPattern() {
  if (!latched_pattern) {
    latched_pattern =
        std::make_unique<QImage>(TSpeedButton::MakeCheckerPattern(clBtnFace, clWhite));
  }
  return *latched_pattern;
}

}  // namespace

TSpeedButton::TSpeedButton(QWidget* parent)
    : QWidget(parent), button_glyph_(std::make_unique<TButtonGlyph>()) {
  ++live_button_count;
  InstallToolbarAccessibility();
  button_glyph_->SetOnChange([this](TButtonGlyph*) { update(); });
  resize(25, 25);
  // The button paints its whole rectangle; Qt need not paint the parent beneath it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Moves without a pressed mouse button reach OnMouseMove too.
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  if (parent != nullptr && parent->isVisible()) QWidget::setVisible(true);
}

TSpeedButton::~TSpeedButton() {
  QObject::disconnect(menu_destroyed_);
  if (--live_button_count == 0) latched_pattern.reset();
}

// --- Properties -------------------------------------------------------------------------------

void TSpeedButton::SetAllowAllUp(bool value) {
  if (allow_all_up_ == value) return;
  allow_all_up_ = value;
  NotifyGroup();
}

void TSpeedButton::SetAllowTimer(bool value) {
  allow_timer_ = value;
  if (!value && repeat_timer_ != nullptr) {
    repeat_timer_->stop();
    // Possibly inside its own tick: delete it once control is back in the event loop.
    repeat_timer_->deleteLater();
    repeat_timer_ = nullptr;
  }
}

void TSpeedButton::SetCaption(const QString& value) {
  if (caption_ == value) return;
  caption_ = value;
  UpdateAccelerator();
  update();
}

void TSpeedButton::SetDown(bool value) {
  if (group_index_ == 0) value = false;
  // A latched button of a group without AllowAllUp rises only when another one goes down.
  if (value == down_ || (down_ && !allow_all_up_)) return;
  down_ = value;
  look_ = value ? lkLatched : lkUp;
  update();
  if (value) NotifyGroup();
}

void TSpeedButton::SetDropDownMenu(QMenu* value) {
  QObject::disconnect(menu_destroyed_);
  drop_down_menu_ = value;
  if (value != nullptr) {
    menu_destroyed_ = connect(value, &QObject::destroyed, this, [this] {
      drop_down_menu_ = nullptr;
      if (mark_drop_down_) update();
    });
  }
  if (mark_drop_down_) update();
}

bool TSpeedButton::Enabled() const {
  return !testAttribute(Qt::WA_ForceDisabled);
}

void TSpeedButton::SetEnabled(bool value) {
  setEnabled(value);
}

void TSpeedButton::SetFlat(bool value) {
  if (flat_ == value) return;
  flat_ = value;
  update();
}

void TSpeedButton::SetFont(const QFont& value) {
  if (!ParentFont() && font() == value) return;
  QFont own = value;
  // An explicitly given font is the button's own even where it equals the parent's.
  own.setResolveMask(QFont::AllPropertiesResolved);
  setFont(own);
}

bool TSpeedButton::ParentFont() const {
  return !testAttribute(Qt::WA_SetFont);
}

void TSpeedButton::SetParentFont(bool value) {
  if (ParentFont() == value) return;
  if (value) {
    setFont(QFont());
  } else {
    SetFont(font());
  }
}

QImage TSpeedButton::Glyph() const {
  return button_glyph_->SourceBitmap();
}

void TSpeedButton::SetGlyph(const QImage& value) {
  button_glyph_->SetSourceGlyph(value);
  update();
}

void TSpeedButton::SetGrayedInactive(bool value) {
  if (grayed_inactive_ == value) return;
  grayed_inactive_ = value;
  update();
}

void TSpeedButton::SetGroupIndex(int value) {
  if (group_index_ == value) return;
  group_index_ = value;
  NotifyGroup();
}

void TSpeedButton::SetLayout(TButtonLayout value) {
  if (layout_ == value) return;
  layout_ = value;
  update();
}

void TSpeedButton::SetMargin(int value) {
  if (value < -1 || margin_ == value) return;
  margin_ = value;
  update();
}

void TSpeedButton::SetMarkDropDown(bool value) {
  if (mark_drop_down_ == value) return;
  mark_drop_down_ = value;
  update();
}

int TSpeedButton::NumGlyphs() const {
  return button_glyph_->NumGlyphs();
}

void TSpeedButton::SetNumGlyphs(int value) {
  value = std::min(value, kMaxGlyphCells);
  if (value <= 0 || value == NumGlyphs()) return;
  button_glyph_->SetCellCount(value);
  update();
}

bool TSpeedButton::ShowHint() const {
  if (parent_show_hint_ && parentWidget() != nullptr) {
    const QVariant inherited = parentWidget()->property("ShowHint");
    if (inherited.isValid()) return inherited.toBool();
  }
  return show_hint_;
}

void TSpeedButton::SetShowHint(bool value) {
  if (show_hint_ == value) return;
  show_hint_ = value;
  // A value of its own: the button no longer follows its parent.
  parent_show_hint_ = false;
}

void TSpeedButton::SetParentShowHint(bool value) {
  if (parent_show_hint_ == value) return;
  parent_show_hint_ = value;
}

void TSpeedButton::SetHint(const QString& value) {
  if (hint_ == value) return;
  hint_ = value;
  UpdateToolTip();
}

void TSpeedButton::SetSpacing(int value) {
  if (spacing_ == value) return;
  spacing_ = value;
  update();
}

void TSpeedButton::SetStyle(TButtonStyle value) {
  if (style_ == value) return;
  style_ = value;
  update();
}

void TSpeedButton::SetTransparent(bool value) {
  if (transparent_ == value) return;
  transparent_ = value;
  update();
}

bool TSpeedButton::WordWrap() const {
  return button_glyph_->WordWrap();
}

void TSpeedButton::SetWordWrap(bool value) {
  if (WordWrap() == value) return;
  button_glyph_->SetWordWrap(value);
  update();
}

void TSpeedButton::setVisible(bool visible) {
  visible_ = visible;
  // Without a parent the widget would become a window of its own; it shows once parented.
  if (visible && parentWidget() == nullptr) return;
  QWidget::setVisible(visible);
}

void TSpeedButton::SetCursor(int value) {
  if (cursor_ == value) return;
  cursor_ = value;
  ApplyCursor();
}

void TSpeedButton::SetBounds(int left, int top, int width, int height) {
  setGeometry(left, top, std::max(width, 0), std::max(height, 0));
}

// --- Operations -------------------------------------------------------------------------------

void TSpeedButton::Click() {
  if (on_click_) on_click_(this);
}

void TSpeedButton::UpdateMouseInControl() {
  const bool value =
      isEnabled() && QApplication::widgetAt(QCursor::pos()) == this && ApplicationIsActive();
  SetMouseInControl(value, /*repaint_now=*/value);
}

void TSpeedButton::SetMouseInControl(bool value, bool repaint_now) {
  if (mouse_in_control_ == value) return;
  mouse_in_control_ = value;
  // Hover changes only show on flat buttons.
  if (!flat_) return;
  if (repaint_now) {
    repaint();
  } else {
    update();
  }
}

void TSpeedButton::NotifyGroup() {
  if (group_index_ == 0 || parentWidget() == nullptr) return;
  const QObjectList siblings = parentWidget()->children();
  for (QObject* sibling : siblings) {
    if (auto* button = qobject_cast<TSpeedButton*>(sibling)) {
      button->ButtonPressedNotice(group_index_, this);
    }
  }
}

void TSpeedButton::ButtonPressedNotice(int group_index, TSpeedButton* sender) {
  if (group_index != group_index_ || parentWidget() == nullptr || sender == nullptr ||
      sender == this) {
    return;
  }
  if (sender->down_ && down_) {
    // Directly, not through SetDown: no notice back, no click.
    down_ = false;
    look_ = lkUp;
    update();
  }
  allow_all_up_ = sender->allow_all_up_;
}

QChar TSpeedButton::AcceleratorChar() const {
  const qsizetype amp = caption_.indexOf(QLatin1Char('&'));
  if (amp < 0 || amp + 1 >= caption_.size()) return {};
  return caption_.at(amp + 1);
}

bool TSpeedButton::DialogChar(QChar ch) {
  const QChar accel = AcceleratorChar();
  if (accel.isNull() || accel.toUpper() != ch.toUpper() || !isEnabled()) return false;
  Click();
  return true;
}

bool TSpeedButton::PopupDropDownMenu(const QPoint& client_point) {
  QMenu* menu = drop_down_menu_;
  if (menu == nullptr) return false;
  const QVariant auto_popup = menu->property("AutoPopup");
  if (auto_popup.isValid() && !auto_popup.toBool()) return false;
  // Cancel any explicit mouse grab of the window; the menu takes the mouse while it is open.
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  menu->setProperty("PopupComponent", QVariant::fromValue<QObject*>(this));
  // A click on this button closes the menu; Qt need not replay it to the button (where Qt
  // replays it anyway, the press handler drops it).
  menu->setNoReplayFor(this);
  menu->exec(mapToGlobal(client_point));
  return true;
}

bool TSpeedButton::Inside(int x, int y) const {
  return x >= 0 && x < width() && y >= 0 && y <= height();
}

void TSpeedButton::FinishPress(Qt::MouseButton button, int x, int y) {
  if (pressing_ && button == Qt::LeftButton) {
    pressing_ = false;
    look_ = lkUp;
    const bool inside = Inside(x, y);
    if (group_index_ == 0) {
      repaint();
    } else if (inside) {
      SetDown(!down_);
      // Refused (a latched button without AllowAllUp) or latched: it shows latched.
      if (down_) look_ = lkLatched;
      update();
    } else {
      if (down_) look_ = lkLatched;
      repaint();
    }
    if (inside && !menu_tracking_) Click();
  }
  UpdateMouseInControl();
}

void TSpeedButton::Loaded() {
  PrepareGlyphImage();
}

void TSpeedButton::PrepareGlyphImage() {
  if (!button_glyph_->GlyphPresent()) return;
  if (!isEnabled()) {
    button_glyph_->CellImage(lkDisabled);
  } else if (flat_) {
    button_glyph_->CellImage(lkInactive);
  } else {
    button_glyph_->CellImage(lkUp);
  }
}

void TSpeedButton::SystemColorsChanged() {
  // The generated pictures and the latched pattern are made of system colours.
  button_glyph_->ClearImageCache();
  latched_pattern.reset();
  palette_key_ = QGuiApplication::palette().cacheKey();
}

void TSpeedButton::UpdateToolTip() {
  setToolTip(ShortHint(hint_));
}

void TSpeedButton::UpdateAccelerator() {
  if (accelerator_id_ != 0) {
    releaseShortcut(accelerator_id_);
    accelerator_id_ = 0;
  }
  const QChar accel = AcceleratorChar();
  if (accel.isNull() || accel.isSpace()) return;
  const QKeySequence sequence(QStringLiteral("Alt+") + accel.toUpper());
  if (!sequence.isEmpty()) accelerator_id_ = grabShortcut(sequence);
}

void TSpeedButton::ApplyCursor() {
  if (cursor_resolver) {
    setCursor(cursor_resolver(cursor_));
  } else {
    unsetCursor();
  }
}

void TSpeedButton::RepeatTimerTick() {
  repeat_timer_->setInterval(repeat_interval_);
  // Pressing stands for holding the mouse: the button keeps the implicit grab of its press.
  if (look_ != lkPressed || !pressing_ || !isEnabled()) return;
  try {
    Click();
  } catch (...) {
    if (repeat_timer_ != nullptr) repeat_timer_->stop();
    throw;
  }
}

// --- Mouse hooks ------------------------------------------------------------------------------

void TSpeedButton::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  if (menu_tracking_) return;
  if (on_mouse_down_) on_mouse_down_(this, button, shift, x, y);
  if (!mouse_in_control_ && isEnabled()) {
    mouse_in_control_ = true;
    repaint();
  }
  if (button != Qt::LeftButton || !isEnabled()) return;
  if (!down_) {
    look_ = lkPressed;
    repaint();
  }
  pressing_ = true;
  menu_tracking_ = true;
  bool menu_shown = false;
  try {
    menu_shown = PopupDropDownMenu(QPoint(-1, height()));
    // No click: MenuTracking is still set.
    if (menu_shown) FinishPress(button, x, y);
  } catch (...) {
    menu_tracking_ = false;
    throw;
  }
  menu_tracking_ = false;
  if (menu_shown) {
    // The click that closed the menu comes back as a queued press on this button; drop it
    // when it arrives before the events queued from now on.
    discard_replayed_press_ = true;
    QTimer::singleShot(0, this, [this] { discard_replayed_press_ = false; });
  }
  if (allow_timer_) {
    if (repeat_timer_ == nullptr) {
      repeat_timer_ = new QTimer(this);
      connect(repeat_timer_, &QTimer::timeout, this, &TSpeedButton::RepeatTimerTick);
    }
    repeat_timer_->setInterval(init_pause_);
    repeat_timer_->start();
  }
}

void TSpeedButton::MouseMove(Qt::KeyboardModifiers shift, int x, int y) {
  if (on_mouse_move_) on_mouse_move_(this, shift, x, y);
  if (!pressing_) return;
  TButtonLook look = lkUp;
  if (down_) {
    look = lkLatched;
  } else if (Inside(x, y)) {
    look = lkPressed;
  }
  if (look == look_) return;
  look_ = look;
  repaint();
}

void TSpeedButton::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  if (on_mouse_up_) on_mouse_up_(this, button, shift, x, y);
  FinishPress(button, x, y);
  if (repeat_timer_ != nullptr) repeat_timer_->stop();
}

// --- Qt events --------------------------------------------------------------------------------

void TSpeedButton::mousePressEvent(QMouseEvent* event) {
  event->accept();
  const QPoint p = event->position().toPoint();
  if (discard_replayed_press_ && event->button() == Qt::LeftButton && Inside(p.x(), p.y())) {
    discard_replayed_press_ = false;
    return;
  }
  MouseDown(event->button(), event->modifiers(), p.x(), p.y());
  if (event->button() == Qt::RightButton) UpdateMouseInControl();
}

void TSpeedButton::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  if (menu_tracking_) return;
  const QPoint p = event->position().toPoint();
  if (discard_replayed_press_ && event->button() == Qt::LeftButton && Inside(p.x(), p.y())) {
    discard_replayed_press_ = false;
    return;
  }
  MouseDown(event->button(), event->modifiers(), p.x(), p.y());
  if (event->button() == Qt::LeftButton) {
    if (down_ && on_dbl_click_) on_dbl_click_(this);
  } else if (event->button() == Qt::RightButton) {
    UpdateMouseInControl();
  }
}

void TSpeedButton::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  const QPoint p = event->position().toPoint();
  MouseMove(event->modifiers(), p.x(), p.y());
}

void TSpeedButton::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  const QPoint p = event->position().toPoint();
  MouseUp(event->button(), event->modifiers(), p.x(), p.y());
  if (event->button() == Qt::RightButton) UpdateMouseInControl();
}

void TSpeedButton::enterEvent(QEnterEvent* event) {
  QWidget::enterEvent(event);
  if (!mouse_in_control_ && isEnabled() && ApplicationIsActive()) {
    SetMouseInControl(true, /*repaint_now=*/true);
  }
}

void TSpeedButton::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  if (mouse_in_control_ && isEnabled() && !pressing_) {
    SetMouseInControl(false, /*repaint_now=*/false);
  }
}

void TSpeedButton::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  switch (event->type()) {
    case QEvent::EnabledChange:
      PrepareGlyphImage();
      UpdateMouseInControl();
      repaint();
      break;
    case QEvent::FontChange:
      update();
      break;
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
      SystemColorsChanged();
      update();
      break;
    default:
      break;
  }
}

bool TSpeedButton::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::ToolTip:
      if (!ShowHint() || toolTip().isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
      }
      break;
    case QEvent::Shortcut:
      if (static_cast<QShortcutEvent*>(event)->shortcutId() == accelerator_id_) {
        DialogChar(AcceleratorChar());
        return true;
      }
      break;
    case QEvent::ParentChange:
      // Qt hides a widget whose parent changes, after this notice; the button shows again
      // when its flag is set, once the change is complete.
      QMetaObject::invokeMethod(
          this,
          [this] {
            if (visible_ && parentWidget() != nullptr && isHidden()) QWidget::setVisible(true);
          },
          Qt::QueuedConnection);
      break;
    case QEvent::Hide:
    case QEvent::WindowDeactivate:
      // The window system took the mouse away: the press ends as released outside.
      if (pressing_ && !menu_tracking_) {
        MouseUp(Qt::LeftButton, Qt::NoModifier, -1, -1);
      }
      break;
    default:
      break;
  }
  return QWidget::event(event);
}

void TSpeedButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Paint(painter);
}

// --- Painting ---------------------------------------------------------------------------------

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

  QRect rect(0, 0, width(), height());
  if (draw_image_.size() != size()) draw_image_ = QImage(size(), QImage::Format_RGB32);
  QPainter image(&draw_image_);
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
  button_glyph_->PaintButtonContent(image, rect, caption_, layout_, margin_, spacing_,
                                    mark_drop_down_ && drop_down_menu_ != nullptr, glyph_look);
  image.end();
  canvas.drawImage(0, 0, draw_image_);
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

QImage TSpeedButton::MakeCheckerPattern(TColor first, TColor second) {
  QImage pattern(8, 8, QImage::Format_RGB32);
  pattern.fill(ResolveColor(first));
  const QRgb second_rgb = ResolveColor(second).rgb();
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      if ((x + y) % 2 == 0) pattern.setPixel(x, y, second_rgb);
    }
  }
  return pattern;
}

bool TSpeedButton::ApplicationIsActive() {
  return QApplication::activeWindow() != nullptr;
}

QString TSpeedButton::ShortHint(const QString& hint) {
  return zorvelt::ShortHint(hint);
}

int TSpeedButton::LiveButtonCount() {
  return live_button_count;
}

const QImage* TSpeedButton::LatchedPattern() {
  return latched_pattern.get();
}

void TSpeedButton::SetCursorResolver(TCursorResolver resolver) {
  cursor_resolver = std::move(resolver);
}

}  // namespace zorvelt
