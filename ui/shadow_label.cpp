#include "ui/shadow_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>

#include "toolbar/align_layout.h"
#include "ui/shadow_label_accessible.h"

namespace zorvelt {

namespace {

// Inverts every other pixel on the outline of rect, as a dotted focus rectangle is drawn; pixels
// outside the image are skipped.
void InvertFocusRect(QImage& image, const QRect& rect) {
  auto invert = [&image](int x, int y) {
    if (!image.rect().contains(x, y) || (x + y) % 2 != 0) return;
    image.setPixel(x, y, image.pixel(x, y) ^ 0x00FFFFFFu);
  };
  for (int x = rect.left(); x <= rect.right(); ++x) {
    invert(x, rect.top());
    if (rect.bottom() != rect.top()) invert(x, rect.bottom());
  }
  for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
    invert(rect.left(), y);
    if (rect.right() != rect.left()) invert(rect.right(), y);
  }
}

}  // namespace

TShadowLabel::TShadowLabel(QWidget* parent) : QWidget(parent) {
  TShadowLabelAccessible::Install();
  // OnMouseMove reports moves without a pressed button too.
  setMouseTracking(true);
  resize(65, 17);
}

TShadowLabel::~TShadowLabel() {
  if (focus_control_) focus_control_->removeEventFilter(this);
}

void TShadowLabel::SetAlign(TAlign value) {
  if (align_ == value) return;
  align_ = value;
  // The parent's alignment layout, if it has one, places the label by this value.
  TAlignLayout::ApplyAlign(this, value);
}

void TShadowLabel::SetAlignment(TAlignment value) {
  if (alignment_ == value) return;
  alignment_ = value;
  update();
}

void TShadowLabel::SetAutoSize(bool value) {
  if (auto_size_ == value) return;
  auto_size_ = value;
  AdjustBounds();
}

void TShadowLabel::SetCaption(const QString& value) {
  if (caption_ == value) return;
  caption_ = value;
  UpdateAccelerator();
  AdjustBounds();
  update();
}

TColor TShadowLabel::Color() const {
  if (!parent_color_) return color_;
  if (const QWidget* parent = parentWidget())
    return TColor(parent->palette().color(parent->backgroundRole()));
  return clBtnFace;
}

void TShadowLabel::SetColor(TColor value) {
  if (!parent_color_ && color_ == value) return;
  color_ = value;
  parent_color_ = false;
  update();
}

void TShadowLabel::SetFont(const QFont& value) {
  // The font change arrives in changeEvent, which re-sizes and repaints.
  setFont(value);
}

void TShadowLabel::SetFocusControl(QWidget* value) {
  if (focus_control_ == value) return;
  if (focus_control_) focus_control_->removeEventFilter(this);
  focus_control_ = value;
  // The focus mark follows the control's focus, so its focus changes repaint the label.
  if (focus_control_) focus_control_->installEventFilter(this);
  UpdateAccelerator();
  update();
}

void TShadowLabel::SetLayout(TTextLayout value) {
  if (layout_ == value) return;
  layout_ = value;
  update();
}

void TShadowLabel::SetParentColor(bool value) {
  if (parent_color_ == value) return;
  parent_color_ = value;
  update();
}

void TShadowLabel::SetParentFont(bool value) {
  if (ParentFont() == value) return;
  // An empty font resolves nothing of its own, so the parent's font shows through again.
  setFont(value ? QFont() : font());
  if (!value) setAttribute(Qt::WA_SetFont, true);
}

void TShadowLabel::SetShadowColor(TColor value) {
  if (shadow_color_ == value) return;
  shadow_color_ = value;
  update();
}

void TShadowLabel::SetShadowPos(TShadowPosition value) {
  if (shadow_pos_ == value) return;
  shadow_pos_ = value;
  update();
}

void TShadowLabel::SetShadowSize(quint8 value) {
  if (shadow_size_ == value) return;
  shadow_size_ = value;
  AdjustBounds();
  update();
}

void TShadowLabel::SetShowAccelChar(bool value) {
  if (show_accel_char_ == value) return;
  show_accel_char_ = value;
  UpdateAccelerator();
  update();
}

void TShadowLabel::SetShowFocus(bool value) {
  if (show_focus_ == value) return;
  show_focus_ = value;
  update();
}

void TShadowLabel::SetTransparent(bool value) {
  if (transparent_ == value) return;
  transparent_ = value;
  update();
}

void TShadowLabel::SetWordWrap(bool value) {
  if (word_wrap_ == value) return;
  word_wrap_ = value;
  AdjustBounds();
  update();
}

int TShadowLabel::TextFlags() const {
  int flags = Qt::TextExpandTabs | Qt::AlignTop;
  switch (alignment_) {
    case taLeftJustify:
      flags |= Qt::AlignLeft;
      break;
    case taRightJustify:
      flags |= Qt::AlignRight;
      break;
    case taCenter:
      flags |= Qt::AlignHCenter;
      break;
  }
  if (word_wrap_) flags |= Qt::TextWordWrap;
  if (show_accel_char_) flags |= Qt::TextShowMnemonic;
  return flags;
}

QRect TShadowLabel::DrawShadowText(QPainter* painter, QRect rect, int flags, const QString& text,
                                   const QColor& text_color, const QColor& shadow_color, int size,
                                   TShadowPosition pos) const {
  if (!painter) {
    // Measuring keeps the rectangle's top-left corner and takes the text's own extent.
    const QRect extent = QFontMetrics(font()).boundingRect(rect, flags, text);
    rect.setSize(extent.size());
  }
  QRect shadow = rect;
  QRect front = rect;
  switch (pos) {
    case spLeftTop:
      front.translate(size, size);
      break;
    case spLeftBottom:
      front.translate(size, 0);
      shadow.translate(0, size);
      break;
    case spRightBottom:
      shadow.translate(size, size);
      break;
    case spRightTop:
      front.translate(0, size);
      shadow.translate(size, 0);
      break;
  }
  if (painter) {
    // Shadow first: the text copy lies over it where the two overlap.
    painter->setPen(shadow_color);
    painter->drawText(shadow, flags, text);
    painter->setPen(text_color);
    painter->drawText(front, flags, text);
  }
  return shadow.united(front);
}

QImage TShadowLabel::Compose() const {
  QImage image(size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(transparent_ ? QColor(Qt::transparent) : ResolveColor(Color(), palette()));
  if (image.isNull()) return image;

  QPainter painter(&image);
  painter.setFont(font());
  const int flags = TextFlags();
  QRect text_rect = rect().adjusted(1, 0, -1, 0);

  if (layout_ != tlTop) {
    const QRect measured =
        DrawShadowText(nullptr, text_rect, flags, caption_, {}, {}, shadow_size_, shadow_pos_);
    // Placed text spans the whole width: the measured rectangle's edges are not the margins.
    // It keeps the measured height, so the focus mark frames the text, not the whole control.
    text_rect.setLeft(rect().left());
    text_rect.setRight(rect().right());
    text_rect.setBottom(measured.bottom());
    const int room = height() - (measured.bottom() + 1);
    text_rect.translate(0, layout_ == tlBottom ? room : room / 2);
  }

  QColor text_color = palette().color(QPalette::WindowText);
  QColor shadow_color = ResolveColor(shadow_color_, palette());
  int size = shadow_size_;
  TShadowPosition pos = shadow_pos_;
  if (!isEnabled()) {
    text_color = ResolveColor(clGrayText, palette());
    shadow_color = ResolveColor(clBtnHighlight, palette());
    // Without a shadow the grey text would look merely faint; the engraved look needs one.
    if (size == 0) {
      size = 1;
      pos = spRightBottom;
    }
  }
  text_rect =
      DrawShadowText(&painter, text_rect, flags, caption_, text_color, shadow_color, size, pos);
  painter.end();

  if (FocusShown()) InvertFocusRect(image, text_rect.adjusted(-1, -1, 1, 1));
  return image;
}

void TShadowLabel::UpdateAccelerator() {
  if (accelerator_id_ != 0) releaseShortcut(accelerator_id_);
  accelerator_id_ = 0;
  if (!focus_control_ || !show_accel_char_) return;
  // Empty when the caption marks no character ("&&" is a plain "&").
  const QKeySequence key = QKeySequence::mnemonic(caption_);
  if (!key.isEmpty()) accelerator_id_ = grabShortcut(key);
}

bool TShadowLabel::event(QEvent* event) {
  if (event->type() == QEvent::Shortcut &&
      static_cast<QShortcutEvent*>(event)->shortcutId() == accelerator_id_) {
    // The label has no focus of its own: its accelerator hands the focus to its control.
    if (isEnabled() && focus_control_ && focus_control_->isEnabled() && focus_control_->isVisible())
      focus_control_->setFocus(Qt::ShortcutFocusReason);
    return true;
  }
  return QWidget::event(event);
}

bool TShadowLabel::FocusShown() const {
  return show_focus_ && focus_control_ && focus_control_->hasFocus();
}

void TShadowLabel::AdjustBounds() {
  if (!auto_size_) return;
  QString text = caption_;
  // An empty line (or a lone accelerator mark, which draws nothing) still measures one line high.
  if (text.isEmpty() || (show_accel_char_ && text == QStringLiteral("&"))) text += u' ';
  const int flags = TextFlags();
  const QRect measured = DrawShadowText(nullptr, rect().adjusted(1, 1, -1, -1), flags, text, {}, {},
                                        shadow_size_, shadow_pos_);
  // The measured rectangle already holds the shadow offset once; the width adds it again and
  // the two 1-pixel margins, the height is the text's height plus the offset.
  const int new_width = measured.width() + shadow_size_ + 2;
  const int new_height = measured.height();
  int left = x();
  if (alignment_ == taRightJustify) left += width() - new_width;
  setGeometry(left, y(), new_width, new_height);
}

void TShadowLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, Compose());
}

void TShadowLabel::changeEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::FontChange:
      AdjustBounds();
      update();
      break;
    case QEvent::EnabledChange:
    case QEvent::PaletteChange:
      update();
      break;
    default:
      break;
  }
  QWidget::changeEvent(event);
}

bool TShadowLabel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == focus_control_ &&
      (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) && show_focus_)
    update();
  return QWidget::eventFilter(watched, event);
}

void TShadowLabel::mousePressEvent(QMouseEvent* event) {
  emit OnMouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void TShadowLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  emit OnDblClick();
  emit OnMouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void TShadowLabel::mouseMoveEvent(QMouseEvent* event) {
  emit OnMouseMove(event->modifiers(), event->position().toPoint());
}

void TShadowLabel::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  emit OnMouseUp(event->button(), event->modifiers(), pos);
  if (event->button() == Qt::LeftButton && rect().contains(pos)) emit OnClick();
}

}  // namespace zorvelt
