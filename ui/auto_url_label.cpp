#include "ui/auto_url_label.h"

#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include "toolbar/align_layout.h"
#include "ui/auto_url_label_accessible.h"
#include "ui/window_services.h"

namespace zorvelt {

void LoadLinkCursor() {
  SetCursorSlot(LinkCursor,
                QCursor(QPixmap(QStringLiteral(":/about/autourllabelcursor.xpm")), /*hotX=*/0,
                        /*hotY=*/0));
}

TAutoURLLabel::TAutoURLLabel(QWidget* parent) : QLabel(parent) {
  TAutoURLLabelAccessible::Install();
  setTextFormat(Qt::PlainText);
  // The keyboard reaches the link by Tab; a click opens it without moving the focus.
  setFocusPolicy(Qt::TabFocus);
  // The link cursor is set on the first move over the label, so moves without a button count.
  setMouseTracking(true);
  resize(65, 17);
  QPalette link_palette = palette();
  link_palette.setColor(QPalette::WindowText, ResolveColor(clBlue));
  setPalette(link_palette);
  QFont underlined = font();
  underlined.setUnderline(true);
  setFont(underlined);
  resize(100, height());
}

void TAutoURLLabel::SetAlign(TAlign value) {
  if (align_ == value) return;
  align_ = value;
  // The parent's alignment layout, if it has one, places the label by this value.
  TAlignLayout::ApplyAlign(this, value);
}

void TAutoURLLabel::SetAlignment(TAlignment value) {
  if (alignment_ == value) return;
  alignment_ = value;
  update();
}

void TAutoURLLabel::SetAutoSize(bool value) {
  if (auto_size_ == value) return;
  auto_size_ = value;
  AdjustBounds();
}

void TAutoURLLabel::SetCaption(const QString& value) {
  if (text() == value) return;
  if (url_ == previous_caption_ || url_.isEmpty()) url_ = value;
  previous_caption_ = value;
  // QLabel repaints on a new text but never resizes a widget that no layout manages.
  setText(value);
}

TColor TAutoURLLabel::Color() const {
  if (!parent_color_) return color_;
  if (const QWidget* parent = parentWidget())
    return TColor(parent->palette().color(parent->backgroundRole()));
  return clBtnFace;
}

void TAutoURLLabel::SetColor(TColor value) {
  if (!parent_color_ && color_ == value) return;
  color_ = value;
  parent_color_ = false;
  update();
}

void TAutoURLLabel::SetFont(const QFont& value) {
  // The font change arrives in changeEvent, which re-sizes and repaints.
  setFont(value);
}

void TAutoURLLabel::SetFocusControl(QWidget* value) {
  if (buddy() == value) return;
  // The buddy takes the focus when the caption's accelerator is pressed.
  setBuddy(value);
}

void TAutoURLLabel::SetParentColor(bool value) {
  if (parent_color_ == value) return;
  parent_color_ = value;
  update();
}

void TAutoURLLabel::SetParentFont(bool value) {
  if (ParentFont() == value) return;
  // An empty font resolves nothing of its own, so the parent's font shows through again.
  setFont(value ? QFont() : font());
  if (!value) setAttribute(Qt::WA_SetFont, true);
}

void TAutoURLLabel::SetShowAccelChar(bool value) {
  if (show_accel_char_ == value) return;
  show_accel_char_ = value;
  update();
}

void TAutoURLLabel::SetTransparent(bool value) {
  if (transparent_ == value) return;
  transparent_ = value;
  update();
}

void TAutoURLLabel::SetURL(const QString& value) {
  if (url_ == value) return;
  url_ = value;
  update();
}

void TAutoURLLabel::Loaded() {
  AdjustBounds();
}

void TAutoURLLabel::Open() {
  if (text().isEmpty()) return;
  // A link reports nothing: whatever the shell does with the URL, or fails to do, is ignored.
  try {
    OpenWithShell(url_);
  } catch (...) {
  }
}

int TAutoURLLabel::TextFlags() const {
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
  if (show_accel_char_) flags |= Qt::TextShowMnemonic;
  return flags;
}

QImage TAutoURLLabel::Compose() const {
  QImage image(size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(transparent_ ? QColor(Qt::transparent) : ResolveColor(Color(), palette()));
  if (image.isNull()) return image;
  QPainter painter(&image);
  painter.setFont(font());
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  painter.drawText(rect(), TextFlags(), text());
  // The keyboard's place: a dotted frame around the label while it has the focus.
  if (hasFocus()) {
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.rect = rect();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
  }
  return image;
}

void TAutoURLLabel::AdjustBounds() {
  if (!auto_size_) return;
  QString measured_text = text();
  // An empty line (or a lone accelerator mark, which draws nothing) still measures one line high.
  if (measured_text.isEmpty() || (show_accel_char_ && measured_text == QStringLiteral("&")))
    measured_text += u' ';
  const QSize extent = QFontMetrics(font()).boundingRect(rect(), TextFlags(), measured_text).size();
  int left = x();
  if (alignment_ == taRightJustify) left += width() - extent.width();
  setGeometry(left, y(), extent.width(), extent.height());
}

void TAutoURLLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, Compose());
}

void TAutoURLLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) AdjustBounds();
}

void TAutoURLLabel::keyPressEvent(QKeyEvent* event) {
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                event->key() == Qt::Key_Space)) {
    event->accept();
    Open();
    return;
  }
  QLabel::keyPressEvent(event);
}

void TAutoURLLabel::focusInEvent(QFocusEvent* event) {
  QLabel::focusInEvent(event);
  update();
}

void TAutoURLLabel::focusOutEvent(QFocusEvent* event) {
  QLabel::focusOutEvent(event);
  update();
}

void TAutoURLLabel::mousePressEvent(QMouseEvent* event) {
  QLabel::mousePressEvent(event);
  // A plain label passes presses on to its parent; a link consumes them.
  event->accept();
  emit OnMouseDown(event->button(), event->modifiers(), event->position().toPoint());
  Open();
}

void TAutoURLLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  emit OnDblClick();
  // The double-click press is a press of its own: the link opens again.
  mousePressEvent(event);
}

void TAutoURLLabel::mouseMoveEvent(QMouseEvent* event) {
  QLabel::mouseMoveEvent(event);
  event->accept();
  emit OnMouseMove(event->modifiers(), event->position().toPoint());
  if (!text().isEmpty()) SetControlCursor(this, LinkCursor);
}

void TAutoURLLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  event->accept();
  const QPoint pos = event->position().toPoint();
  emit OnMouseUp(event->button(), event->modifiers(), pos);
  if (event->button() == Qt::LeftButton && rect().contains(pos)) emit OnClick();
}

}  // namespace zorvelt
