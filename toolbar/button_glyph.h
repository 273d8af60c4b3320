// The glyph renderer of a speed button: cuts a glyph strip into cells, builds the picture each
// look of the button shows (generating the disabled and inactive pictures when the strip has no
// cell for them), caches those pictures, and lays out and paints glyph, caption and drop-down
// mark inside a rectangle. It knows nothing of mouse state or of the button's face and border;
// the button tells it which look to paint.
#pragma once

#include <QFont>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "toolbar/paint_primitives.h"
#include "toolbar/system_colors.h"

class QPainter;

namespace zorvelt {

// The looks a speed button can show. The numbers pick glyph cells and cache slots.
class TButtonLookEnum {
  Q_GADGET
 public:
  enum TButtonLook { lkUp = 0, lkDisabled = 1, lkPressed = 2, lkLatched = 3, lkInactive = 4 };
  Q_ENUM(TButtonLook)
};
using TButtonLook = TButtonLookEnum::TButtonLook;
using enum TButtonLookEnum::TButtonLook;

// Where the glyph stands relative to the caption.
class TButtonLayoutEnum {
  Q_GADGET
 public:
  enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
  Q_ENUM(TButtonLayout)
};
using TButtonLayout = TButtonLayoutEnum::TButtonLayout;
using enum TButtonLayoutEnum::TButtonLayout;

inline constexpr int kLookCount = 5;
// A glyph strip holds at most this many cells.
inline constexpr int kMaxGlyphCells = 5;
// Captions are measured and drawn by their first this many characters.
inline constexpr int kMaxCaptionLength = 255;

// Where ComputeLayout puts the glyph (its top-left corner) and the caption.
struct TGlyphLayout {
  QPoint glyph_pos;
  QRect caption_rect;
};

class TButtonGlyph {
 public:
  TButtonGlyph();
  ~TButtonGlyph();
  TButtonGlyph(const TButtonGlyph&) = delete;
  TButtonGlyph& operator=(const TButtonGlyph&) = delete;

  // Takes a copy of the strip (a null image for none), clears the cache and, when the strip's
  // width is a multiple of its height, sets the cell count from it (more than 5 counts as 1).
  void SetSourceGlyph(const QImage& bitmap);
  const QImage& SourceBitmap() const { return source_bitmap_; }
  // 0 is ignored; another count clears the cache. Callers clamp to kMaxGlyphCells.
  void SetCellCount(int n);
  int NumGlyphs() const { return num_glyphs_; }
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool value) { word_wrap_ = value; }
  // The colour left transparent when a cell is drawn: the strip's bottom-left pixel (white for a
  // two-colour strip), kAlphaTransparent for a strip with transparent pixels of its own, fuchsia
  // before any strip was given.
  QRgb GlyphTransparentColor() const { return glyph_transparent_color_; }
  // Called after the strip changed; the owning button schedules its repaint here.
  void SetOnChange(std::function<void(TButtonGlyph*)> callback) {
    on_change_ = std::move(callback);
  }

  // A strip with a width and a height.
  bool GlyphPresent() const;
  QSize CellSize() const;

  void ClearImageCache();
  // The position in the image cache of the picture for the look, built on first use.
  int CellImage(TButtonLook look);
  // Cache inspection: the slot of a look (-1 when not built), the number of built images and
  // one of them by position.
  int CacheSlot(TButtonLook look) const { return cache_slots_[look]; }
  int ImageCacheCount() const { return static_cast<int>(image_cache_.size()); }
  const QImage& CachedImage(int position) const { return image_cache_[position].image; }

  // Draws the look's picture with its transparent colour left out; returns the drawn size,
  // (0, 0) without a glyph.
  QSize PaintGlyph(QPainter& canvas, int x, int y, TButtonLook look);
  // Draws the caption (its first 255 characters) centred in the rectangle with the canvas font
  // and pen colour; "&" underlines the next character. Disabled: white shadow, then grey.
  void PaintCaption(QPainter& canvas, const QString& caption, const QRect& rect,
                    TButtonLook look) const;
  // The 7 x 4 downward triangle of a button with a drop-down menu; (x, y) is its second row.
  static void PaintDropMark(QPainter& canvas, int x, int y, TButtonLook look);
  // Places glyph and caption in the client rectangle. margin and spacing -1 mean "centre".
  TGlyphLayout ComputeLayout(const QFont& font, const QRect& client, const QString& caption,
                             TButtonLayout layout, int margin, int spacing, bool mark) const;
  // The arithmetic of ComputeLayout for a caption already measured (text_size (0, 0) for none).
  TGlyphLayout PlaceGlyphAndText(const QRect& client, const QSize& text_size, TButtonLayout layout,
                                 int margin, int spacing, bool mark) const;
  // The caption's size as ComputeLayout measures it: its first 255 characters, centred lines,
  // wrapped to the client width when WordWrap; (0, 0) for an empty caption.
  QSize MeasureCaption(const QFont& font, int client_width, const QString& caption) const;
  // Lays out and paints glyph, caption and mark; returns the caption rectangle. Without
  // draw_glyph the glyph keeps its place but is not drawn (its picture could not be built).
  QRect PaintButtonContent(QPainter& canvas, const QRect& client, const QString& caption,
                           TButtonLayout layout, int margin, int spacing, bool mark,
                           TButtonLook look, bool draw_glyph = true);

  // The font captions are measured and drawn with: the given one, without antialiasing, so that
  // caption pixels take only the text colours as on the classic button face.
  static QFont CaptionFont(const QFont& font);

 private:
  struct CachedCell {
    QImage image;
    // The image with its transparent colour as alpha 0, made on its first draw so that drawing
    // needs no per-pixel work afterwards.
    QImage masked;
  };
  // Reports a change of the strip: transparent colour, cache, callback.
  void SourceBitmapChanged();
  QImage BuildImage(TButtonLook look) const;
  QImage CellCopy(int cell) const;
  QRgb TransparentColorFor(TButtonLook look) const;

  QImage source_bitmap_;
  std::vector<CachedCell> image_cache_;
  std::array<int, kLookCount> cache_slots_;
  QRgb glyph_transparent_color_;
  int num_glyphs_ = 1;
  bool word_wrap_ = false;
  std::function<void(TButtonGlyph*)> on_change_;
};

}  // namespace zorvelt
