/*
 * Paints a button's glyph, caption and drop-down mark from a source bitmap holding side-by-side
 * cells, one per button look. SetSourceGlyph splits the strip into cells and picks its transparent
 * colour. CellImage builds a look's picture on first use and caches it, PaintGlyph adds a masked
 * copy lazily, and any change of bitmap or cell count clears the cache. PlaceGlyphAndText works
 * out where glyph and caption go inside the client rectangle, and PaintButtonContent measures,
 * places and paints them in one call.
 */
#include "toolbar/button_glyph.h"

#include <QFontMetrics>
#include <QPainter>
#include <new>

namespace zorvelt {

namespace {

// Fuchsia is the transparent colour until a bitmap is given.
constexpr QRgb kFuchsia = 0xFFFF00FFu;
constexpr QRgb kWhite = 0xFFFFFFFFu;

// True when the bitmap carries its own transparency: an alpha channel that is not opaque
// everywhere. Such a glyph's transparent pixels are those of alpha 0, whatever their colour.
bool HasTransparentPixels(const QImage& bitmap) {
  if (!bitmap.hasAlphaChannel()) return false;
  // Converted so that every pixel can be read as 32-bit ARGB whatever the source format.
  const QImage argb = bitmap.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < argb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x) {
      // One pixel that is not fully opaque is enough; a bitmap whose alpha channel is opaque
      // everywhere falls back to the bottom-left rule.
      if (qAlpha(line[x]) != 255) return true;
    }
  }
  return false;
}

// The transparent colour of a bitmap: white for a two-colour one, kAlphaTransparent for one
// with transparent pixels of its own, else its bottom-left pixel.
QRgb BitmapTransparentColor(const QImage& bitmap) {
  if (bitmap.depth() == 1) return kWhite;
  if (HasTransparentPixels(bitmap)) return kAlphaTransparent;
  return Opaque(bitmap.pixel(0, bitmap.height() - 1));
}

int TextFlags(bool word_wrap) {
  return Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic |
         (word_wrap ? Qt::TextWordWrap : 0);
}

}  // namespace

TButtonGlyph::TButtonGlyph() : glyph_transparent_color_(kFuchsia) {
  // -1 marks a look whose picture has not been built yet.
  cache_slots_.fill(-1);
}

TButtonGlyph::~TButtonGlyph() {
  ClearImageCache();
}

void TButtonGlyph::SetSourceGlyph(const QImage& bitmap) {
  ClearImageCache();
  source_bitmap_ = bitmap;
  SourceBitmapChanged();
  if (!bitmap.isNull() && bitmap.height() > 0) {
    glyph_transparent_color_ = BitmapTransparentColor(bitmap);
    // The cell count is inferred only when the width is a whole multiple of the height: a 64 x 16
    // strip gives 4 cells. A count above kMaxGlyphCells means one wide cell; any other width keeps
    // the previous count.
    if (bitmap.width() % bitmap.height() == 0) {
      int n = bitmap.width() / bitmap.height();
      if (n > kMaxGlyphCells) n = 1;
      SetCellCount(n);
    }
  }
}

void TButtonGlyph::SourceBitmapChanged() {
  if (GlyphPresent()) glyph_transparent_color_ = BitmapTransparentColor(source_bitmap_);
  ClearImageCache();
  if (on_change_) on_change_(this);
}

void TButtonGlyph::SetCellCount(int n) {
  // Counts of zero or less are ignored, which keeps the division in CellSize from being by zero.
  if (n == num_glyphs_ || n <= 0) return;
  ClearImageCache();
  num_glyphs_ = n;
}

bool TButtonGlyph::GlyphPresent() const {
  return source_bitmap_.width() > 0 && source_bitmap_.height() > 0;
}

QSize TButtonGlyph::CellSize() const {
  if (!GlyphPresent()) return {0, 0};
  // The division truncates: a 50-wide strip of 3 cells gives cells 16 wide and leaves the last 2
  // columns unused.
  return {source_bitmap_.width() / num_glyphs_, source_bitmap_.height()};
}

void TButtonGlyph::ClearImageCache() {
  // Freed last to first, as they were appended.
  while (!image_cache_.empty()) image_cache_.pop_back();
  // With every slot back at -1, no slot refers to a freed entry of image_cache_.
  cache_slots_.fill(-1);
}

QImage TButtonGlyph::CellCopy(int cell) const {
  const QSize size = CellSize();
  // A glyph with transparent pixels of its own keeps its alpha channel.
  return source_bitmap_.copy(cell * size.width(), 0, size.width(), size.height())
      .convertToFormat(glyph_transparent_color_ == kAlphaTransparent ? QImage::Format_ARGB32
                                                                     : QImage::Format_RGB32);
}

QImage TButtonGlyph::BuildImage(TButtonLook look) const {
  // A look's enumerator value is its cell index; a look past the last cell uses the first one.
  const int cell = look < num_glyphs_ ? look : 0;
  switch (look) {
    case lkUp:
    case lkPressed:
    case lkLatched:
      return CellCopy(cell);
    case lkDisabled:
      // With two or more cells the disabled look comes from a cell, which is the first cell when
      // the strip has none for it; a single glyph is embossed from the whole bitmap instead.
      if (num_glyphs_ >= 2) return CellCopy(cell);
      return MakeEmbossedImage(source_bitmap_);
    case lkInactive: {
      // Only a full strip has an inactive cell of its own; otherwise the first cell is greyed.
      if (num_glyphs_ == kMaxGlyphCells) return CellCopy(cell);
      // The one picture made pixel by pixel, once per cache fill.
      return MakeGreyedImage(CellCopy(0), glyph_transparent_color_);
    }
  }
  return {};
}

int TButtonGlyph::CellImage(TButtonLook look) {
  // Without its own cell the pressed look is the up look itself, slot and all.
  if (look == lkPressed && num_glyphs_ < 3) look = lkUp;
  if (cache_slots_[look] != -1) return cache_slots_[look];
  QImage image = BuildImage(look);
  // A picture that could not be allocated leaves the slot unbuilt; the next paint tries again.
  // Cells narrower than a column (more cells than the strip has columns) are empty pictures.
  const QSize expected =
      look == lkDisabled && num_glyphs_ == 1 ? source_bitmap_.size() : CellSize();
  if (image.isNull() && !expected.isEmpty()) throw std::bad_alloc();
  image_cache_.push_back({std::move(image), QImage()});
  // The slot holds an index into image_cache_, valid until the next ClearImageCache.
  cache_slots_[look] = static_cast<int>(image_cache_.size()) - 1;
  return cache_slots_[look];
}

QRgb TButtonGlyph::TransparentColorFor(TButtonLook look) const {
  // The embossed picture has the face colour wherever the glyph was not black.
  if (look == lkDisabled && num_glyphs_ == 1) return ResolvedRgb(clBtnFace);
  return glyph_transparent_color_;
}

QSize TButtonGlyph::PaintGlyph(QPainter& canvas, int x, int y, TButtonLook look) {
  if (!GlyphPresent()) return {0, 0};
  CachedCell& cell = image_cache_[CellImage(look)];
  // The masked picture is built once per cached cell, with this look's transparent colour.
  if (cell.masked.isNull()) cell.masked = MaskedImage(cell.image, TransparentColorFor(look));
  canvas.drawImage(x, y, cell.masked);
  // The unmasked picture's size, which the caller uses to place the drop-down mark.
  return cell.image.size();
}

QFont TButtonGlyph::CaptionFont(const QFont& font) {
  QFont result = font;
  // Measuring uses the same non-antialiased font, so measured and painted captions have the same
  // size.
  result.setStyleStrategy(QFont::NoAntialias);
  return result;
}

void TButtonGlyph::PaintCaption(QPainter& canvas, const QString& caption, const QRect& rect,
                                TButtonLook look) const {
  if (caption.isEmpty()) return;
  canvas.save();
  canvas.setBrush(Qt::NoBrush);
  canvas.setBackgroundMode(Qt::TransparentMode);
  canvas.setFont(CaptionFont(canvas.font()));
  const QString text = caption.left(kMaxCaptionLength);
  const int flags = TextFlags(word_wrap_);
  if (look == lkDisabled) {
    // Fixed colours, not system ones: the classic engraved text.
    canvas.setPen(ResolveColor(clWhite));
    // White drawn one pixel down and right, then grey over it at the rectangle itself.
    canvas.drawText(rect.translated(1, 1), flags, text);
    canvas.setPen(ResolveColor(clGray));
  }
  canvas.drawText(rect, flags, text);
  canvas.restore();
}

void TButtonGlyph::PaintDropMark(QPainter& canvas, int x, int y, TButtonLook look) {
  // Rows 7, 5, 3 and 1 pixels wide, each indented one more pixel, form a downward triangle whose
  // widest row lies one row above y.
  const auto draw = [&canvas](int left, int top, TColor colour) {
    const QColor c = ResolveColor(colour);
    canvas.fillRect(left, top - 1, 7, 1, c);
    canvas.fillRect(left + 1, top, 5, 1, c);
    canvas.fillRect(left + 2, top + 1, 3, 1, c);
    canvas.fillRect(left + 3, top + 2, 1, 1, c);
  };
  if (look == lkDisabled) {
    draw(x + 1, y + 1, clWhite);
    draw(x, y, clBtnShadow);
  } else {
    draw(x, y, clBtnText);
  }
}

QSize TButtonGlyph::MeasureCaption(const QFont& font, int client_width,
                                   const QString& caption) const {
  if (caption.isEmpty()) return {0, 0};
  const QFontMetrics metrics(CaptionFont(font));
  // With height 0 and word wrap, the text wraps at the client width and the returned height grows
  // to fit.
  const QRect measured = metrics.boundingRect(QRect(0, 0, client_width, 0), TextFlags(word_wrap_),
                                              caption.left(kMaxCaptionLength));
  return measured.size();
}

TGlyphLayout TButtonGlyph::ComputeLayout(const QFont& font, const QRect& client,
                                         const QString& caption, TButtonLayout layout, int margin,
                                         int spacing, bool mark) const {
  return PlaceGlyphAndText(client, MeasureCaption(font, client.width(), caption), layout, margin,
                           spacing, mark);
}

TGlyphLayout TButtonGlyph::PlaceGlyphAndText(const QRect& client, const QSize& measured,
                                             TButtonLayout layout, int margin, int spacing,
                                             bool mark) const {
  const QSize client_size = client.size();
  QSize glyph_size = CellSize();
  const QRect text_bounds(QPoint(0, 0), measured);
  QSize text_size = text_bounds.size();
  // Room for the drop-down mark: after the caption, or beside the glyph.
  if (mark) {
    // Without a glyph, or with the glyph on the left, the mark follows the caption and 9 pixels
    // are added to the text width; otherwise it sits beside the glyph and 6 pixels are added to
    // the glyph width.
    if (glyph_size.width() == 0 || glyph_size.height() == 0 || layout == blGlyphLeft) {
      text_size.rwidth() += 9;
    } else {
      glyph_size.rwidth() += 6;
    }
  }

  QPoint glyph_pos;
  QPoint text_pos;
  const bool horizontal = layout == blGlyphLeft || layout == blGlyphRight;
  if (horizontal) {
    // Centred across the layout direction: horizontal layouts centre vertically, vertical ones
    // horizontally.
    glyph_pos.setY(client_size.height() / 2 - glyph_size.height() / 2);
    text_pos.setY(client_size.height() / 2 - text_size.height() / 2);
  } else {
    glyph_pos.setX(client_size.width() / 2 - glyph_size.width() / 2);
    text_pos.setX(client_size.width() / 2 - text_size.width() / 2);
  }

  // With only a glyph or only a caption there is nothing to space apart.
  if (text_size.width() == 0 || glyph_size.width() == 0) spacing = 0;

  const auto along = [horizontal](const QSize& s) { return horizontal ? s.width() : s.height(); };
  const int client_along = along(client_size);
  const int glyph_along = along(glyph_size);
  const int text_along = along(text_size);
  // A value of -1 means centring. When both are -1 the gaps are equal: client 100, glyph 16 and
  // text 40 give margin (100 - 56) / 3 = 14 and spacing 14. When only margin is -1, glyph, spacing
  // and text are centred as one block. When only spacing is -1, the text is centred in the room
  // after the glyph.
  if (margin == -1) {
    if (spacing == -1) {
      const int total = glyph_along + text_along;
      margin = (client_along - total) / 3;
      spacing = margin;
    } else {
      const int total = glyph_along + spacing + text_along;
      margin = client_along / 2 - total / 2;
    }
  } else if (spacing == -1) {
    const int rest = client_along - (margin + glyph_along);
    spacing = rest / 2 - text_along / 2;
  }

  switch (layout) {
    case blGlyphLeft:
      glyph_pos.setX(margin);
      text_pos.setX(glyph_pos.x() + glyph_size.width() + spacing);
      break;
    case blGlyphRight:
      // For glyph-right and glyph-bottom, margin counts from the far edge and the text sits before
      // the glyph.
      glyph_pos.setX(client_size.width() - margin - glyph_size.width());
      text_pos.setX(glyph_pos.x() - spacing - text_size.width());
      break;
    case blGlyphTop:
      glyph_pos.setY(margin);
      text_pos.setY(glyph_pos.y() + glyph_size.height() + spacing);
      break;
    case blGlyphBottom:
      glyph_pos.setY(client_size.height() - margin - glyph_size.height());
      text_pos.setY(glyph_pos.y() - spacing - text_size.height());
      break;
  }

  TGlyphLayout result;
  result.glyph_pos = glyph_pos + client.topLeft();
  // The caption rectangle keeps the measured size, without the mark's room, moved to its place.
  result.caption_rect = text_bounds.translated(text_pos + client.topLeft());
  return result;
}

QRect TButtonGlyph::PaintButtonContent(QPainter& canvas, const QRect& client,
                                       const QString& caption, TButtonLayout layout, int margin,
                                       int spacing, bool mark, TButtonLook look, bool draw_glyph) {
  const TGlyphLayout placed =
      ComputeLayout(canvas.font(), client, caption, layout, margin, spacing, mark);
  // When the glyph is not drawn, the cell size still places the mark where it would be beside a
  // drawn glyph.
  const QSize drawn = draw_glyph
                          ? PaintGlyph(canvas, placed.glyph_pos.x(), placed.glyph_pos.y(), look)
                          : CellSize();
  PaintCaption(canvas, caption, placed.caption_rect, look);
  if (mark) {
    const QRect& text = placed.caption_rect;
    // The mark goes where PlaceGlyphAndText reserved room for it: one pixel after the glyph, or
    // three after the caption.
    if (GlyphPresent() && layout != blGlyphLeft) {
      PaintDropMark(canvas, placed.glyph_pos.x() + drawn.width() + 1,
                    placed.glyph_pos.y() + drawn.height() / 2, look);
    } else {
      PaintDropMark(canvas, text.x() + text.width() + 3, text.y() + text.height() / 2, look);
    }
  }
  // Returns where the caption was laid out.
  return placed.caption_rect;
}

}  // namespace zorvelt
