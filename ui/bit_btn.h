// A push button with a picture beside its caption, taken from a glyph strip: a bitmap holding
// one or two equal cells side by side, the normal picture first and the disabled one second.
// The colour of the strip's bottom-left pixel is transparent in both cells. The kind of a
// button (OK, Cancel) picks the standard strip from the resources; a custom kind keeps whatever
// Glyph was given. The button does not set any dialog's result: the form does that.
#pragma once

#include <QImage>
#include <QPushButton>

namespace zorvelt {

class TBitBtn : public QPushButton {
  Q_OBJECT
  Q_PROPERTY(TBitBtnKind Kind READ Kind WRITE SetKind)
  Q_PROPERTY(QImage Glyph READ Glyph WRITE SetGlyph)
  Q_PROPERTY(int NumGlyphs READ NumGlyphs WRITE SetNumGlyphs)
  // Esc anywhere in the button's dialog clicks the button with Cancel set.
  Q_PROPERTY(bool Cancel READ Cancel WRITE SetCancel)

 public:
  // Layouts name the kinds by their keys ("bkOK").
  enum class TBitBtnKind { bkCustom, bkOK, bkCancel };
  Q_ENUM(TBitBtnKind)

  explicit TBitBtn(QWidget* parent = nullptr);

  TBitBtnKind Kind() const { return kind_; }
  void SetKind(TBitBtnKind value);
  QImage Glyph() const { return glyph_; }
  void SetGlyph(const QImage& value);
  int NumGlyphs() const { return num_glyphs_; }
  void SetNumGlyphs(int value);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool value);

  // Cell `index` of `count` equal cells of `strip`, with every pixel of the strip's bottom-left
  // colour made fully transparent.
  static QImage TransparentCell(const QImage& strip, int index, int count);

 private:
  void UpdateIcon();

  TBitBtnKind kind_ = TBitBtnKind::bkCustom;
  QImage glyph_;
  int num_glyphs_ = 1;
  bool cancel_ = false;
};

}  // namespace zorvelt
