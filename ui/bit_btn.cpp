/*
 * Turns a glyph strip into the button's icon. Setting the kind to OK or Cancel loads that kind's
 * resource strip and forces two cells; bkCustom leaves the glyph and cell count as they are. Each
 * change of glyph or cell count rebuilds the icon through TransparentCell.
 */
#include "ui/bit_btn.h"

#include <algorithm>

#include <QIcon>
#include <QPixmap>

namespace zorvelt {

namespace {

// The standard strips of the kinds, two cells each (normal, disabled).
QImage StandardGlyph(TBitBtn::TBitBtnKind kind) {
  switch (kind) {
    case TBitBtn::TBitBtnKind::bkOK:
      return QImage(QStringLiteral(":/bitmaps/BBOK"));
    case TBitBtn::TBitBtnKind::bkCancel:
      return QImage(QStringLiteral(":/bitmaps/BBCANCEL"));
    case TBitBtn::TBitBtnKind::bkCustom:
      break;
  }
  return {};
}

}  // namespace

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent) {}

void TBitBtn::SetKind(TBitBtnKind value) {
  if (kind_ == value) return;
  kind_ = value;
  if (kind_ == TBitBtnKind::bkCustom) return;
  num_glyphs_ = 2;
  glyph_ = StandardGlyph(kind_);
  UpdateIcon();
}

void TBitBtn::SetGlyph(const QImage& value) {
  if (glyph_ == value) return;
  glyph_ = value;
  UpdateIcon();
}

void TBitBtn::SetNumGlyphs(int value) {
  // Out-of-range counts are clamped: 0 becomes 1, and 5 becomes 2.
  value = std::clamp(value, 1, 2);
  if (num_glyphs_ == value) return;
  num_glyphs_ = value;
  UpdateIcon();
}

void TBitBtn::SetCancel(bool value) {
  if (cancel_ == value) return;
  cancel_ = value;
}

QImage TBitBtn::TransparentCell(const QImage& strip, int index, int count) {
  if (strip.isNull() || count < 1) return {};
  // Integer division: a strip 33 pixels wide with 2 cells gives two 16-pixel cells, and the last
  // column is dropped.
  const int width = strip.width() / count;
  QImage cell =
      strip.copy(index * width, 0, width, strip.height()).convertToFormat(QImage::Format_ARGB32);
  const QRgb key = strip.pixel(0, strip.height() - 1);
  for (int y = 0; y < cell.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(cell.scanLine(y));
    for (int x = 0; x < cell.width(); ++x) {
      if (line[x] == key) line[x] = qRgba(0, 0, 0, 0);
    }
  }
  return cell;
}

void TBitBtn::UpdateIcon() {
  if (glyph_.isNull()) {
    setIcon(QIcon());
    return;
  }
  const QImage normal = TransparentCell(glyph_, 0, num_glyphs_);
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(normal), QIcon::Normal);
  // A single-cell strip leaves the disabled look to the style.
  if (num_glyphs_ > 1) {
    icon.addPixmap(QPixmap::fromImage(TransparentCell(glyph_, 1, num_glyphs_)), QIcon::Disabled);
  }
  // The icon size is the cell size, so the picture is shown unscaled.
  setIconSize(normal.size());
  setIcon(icon);
}

}  // namespace zorvelt
