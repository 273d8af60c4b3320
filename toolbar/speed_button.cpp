#include "toolbar/speed_button.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QShortcutEvent>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <exception>
#include <new>

#include "toolbar/accessible_factory.h"
#include "toolbar/short_hint.h"

namespace zorvelt {

namespace {

int live_button_count = 0;
// Shared by every button; made when first needed, freed with the last button.
std::unique_ptr<QImage> latched_pattern;
TSpeedButton::TCursorResolver cursor_resolver;
TSpeedButton::TErrorHandler error_handler;

// The largest coordinate and size a button takes, in pixels.
constexpr int kMaxButtonMetric = 32767;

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
  // A new glyph that cannot be built is a new failure, reported again.
  glyph_error_reported_ = false;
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
  if (value < -1) return;
  value = std::min(value, kMaxButtonMetric);
  if (margin_ == value) return;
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
  value = std::clamp(value, -kMaxButtonMetric, kMaxButtonMetric);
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
  // The window system's 16-bit range: sums of coordinates and sizes cannot overflow.
  const auto coordinate = [](int v) { return std::clamp(v, -kMaxButtonMetric, kMaxButtonMetric); };
  const auto extent = [](int v) { return std::clamp(v, 0, kMaxButtonMetric); };
  setGeometry(coordinate(left), coordinate(top), extent(width), extent(height));
}

// --- Operations -------------------------------------------------------------------------------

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

void TSpeedButton::Loaded() {
  PrepareGlyphImage();
}

void TSpeedButton::PrepareGlyphImage() {
  if (!button_glyph_->GlyphPresent()) return;
  // Called from Qt's event handlers, which cannot carry an exception: a picture that cannot be
  // built is reported, and the next paint tries again.
  try {
    if (!isEnabled()) {
      button_glyph_->CellImage(lkDisabled);
    } else if (flat_) {
      button_glyph_->CellImage(lkInactive);
    } else {
      button_glyph_->CellImage(lkUp);
    }
  } catch (const std::exception& error) {
    ReportGlyphError(&error);
  } catch (...) {
    ReportGlyphError(nullptr);
  }
}

void TSpeedButton::ReportGlyphError(const std::exception* error) {
  // One report per failure, not one per paint; a glyph built again ends the failure.
  if (glyph_error_reported_) return;
  glyph_error_reported_ = true;
  QString message = QStringLiteral("Unknown error");
  if (dynamic_cast<const std::bad_alloc*>(error) != nullptr) {
    message = QStringLiteral("Out of memory");
  } else if (error != nullptr) {
    message = QString::fromUtf8(error->what());
  }
  // After the paint or notice that met the failure: the handler may show a modal message box.
  QTimer::singleShot(0, qApp, [message] {
    if (error_handler) {
      error_handler(message);
    } else {
      qWarning("%s", qUtf8Printable(message));
    }
  });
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

// --- Qt events --------------------------------------------------------------------------------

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

void TSpeedButton::SetErrorHandler(TErrorHandler handler) {
  error_handler = std::move(handler);
}

const QImage& TSpeedButton::SharedLatchedPattern() {
  if (!latched_pattern) {
    latched_pattern = std::make_unique<QImage>(MakeCheckerPattern(clBtnFace, clWhite));
  }
  return *latched_pattern;
}

}  // namespace zorvelt
