// A graphic label drawn twice: once in a shadow colour and once, offset by the shadow size, in the
// font colour, which gives the engraved look of the about dialog's notice. It takes no focus and
// has no window-system text control behind it: everything it shows is composed off screen in one
// QImage and drawn in one piece. It is not an editable or selectable text.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "toolbar/align.h"
#include "toolbar/system_colors.h"

class QImage;

namespace zorvelt {

// The enumerations the two label controls share; a gadget so that form layouts can name the
// values ("taCenter") through Qt's meta-object system.
class TLabelEnums {
  Q_GADGET
 public:
  enum TAlignment { taLeftJustify, taRightJustify, taCenter };
  Q_ENUM(TAlignment)
  enum TTextLayout { tlTop, tlCenter, tlBottom };
  Q_ENUM(TTextLayout)
  enum TShadowPosition { spLeftTop, spLeftBottom, spRightBottom, spRightTop };
  Q_ENUM(TShadowPosition)
};

using TAlignment = TLabelEnums::TAlignment;
using enum TLabelEnums::TAlignment;
using TTextLayout = TLabelEnums::TTextLayout;
using enum TLabelEnums::TTextLayout;
using TShadowPosition = TLabelEnums::TShadowPosition;
using enum TLabelEnums::TShadowPosition;

class TShadowLabel : public QWidget {
  Q_OBJECT
  Q_PROPERTY(zorvelt::TAlign Align READ Align WRITE SetAlign)
  Q_PROPERTY(zorvelt::TAlignment Alignment READ Alignment WRITE SetAlignment)
  Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(zorvelt::TColor Color READ Color WRITE SetColor)
  Q_PROPERTY(QFont Font READ Font WRITE SetFont)
  Q_PROPERTY(QWidget* FocusControl READ FocusControl WRITE SetFocusControl)
  Q_PROPERTY(zorvelt::TTextLayout Layout READ Layout WRITE SetLayout)
  Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
  Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
  Q_PROPERTY(zorvelt::TColor ShadowColor READ ShadowColor WRITE SetShadowColor)
  Q_PROPERTY(zorvelt::TShadowPosition ShadowPos READ ShadowPos WRITE SetShadowPos)
  Q_PROPERTY(quint8 ShadowSize READ ShadowSize WRITE SetShadowSize)
  Q_PROPERTY(bool ShowAccelChar READ ShowAccelChar WRITE SetShowAccelChar)
  Q_PROPERTY(bool ShowFocus READ ShowFocus WRITE SetShowFocus)
  Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
  Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)

 public:
  explicit TShadowLabel(QWidget* parent = nullptr);
  ~TShadowLabel() override;

  TAlign Align() const { return align_; }
  void SetAlign(TAlign value);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool value);
  QString Caption() const { return caption_; }
  void SetCaption(const QString& value);
  // With ParentColor the parent's background colour, otherwise the colour last given.
  TColor Color() const;
  void SetColor(TColor value);
  QFont Font() const { return font(); }
  void SetFont(const QFont& value);
  QWidget* FocusControl() const { return focus_control_; }
  void SetFocusControl(QWidget* value);
  TTextLayout Layout() const { return layout_; }
  void SetLayout(TTextLayout value);
  bool ParentColor() const { return parent_color_; }
  void SetParentColor(bool value);
  bool ParentFont() const { return !testAttribute(Qt::WA_SetFont); }
  void SetParentFont(bool value);
  TColor ShadowColor() const { return shadow_color_; }
  void SetShadowColor(TColor value);
  TShadowPosition ShadowPos() const { return shadow_pos_; }
  void SetShadowPos(TShadowPosition value);
  quint8 ShadowSize() const { return shadow_size_; }
  void SetShadowSize(quint8 value);
  bool ShowAccelChar() const { return show_accel_char_; }
  void SetShowAccelChar(bool value);
  bool ShowFocus() const { return show_focus_; }
  void SetShowFocus(bool value);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool value);

 signals:
  void OnClick();
  void OnDblClick();
  void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
  void OnMouseMove(Qt::KeyboardModifiers modifiers, QPoint pos);
  void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // DrawText-style flags for the current settings (tabs expanded, alignment, word break,
  // accelerator processing).
  int TextFlags() const;
  // Draws (or, with painter == nullptr, only measures) the caption twice, shadow first, and
  // returns the union of the two rectangles; measuring returns the text's own extent.
  QRect DrawShadowText(QPainter* painter, QRect rect, int flags, const QString& text,
                       const QColor& text_color, const QColor& shadow_color, int size,
                       TShadowPosition pos) const;
  // The label as it is painted, at its current size.
  QImage Compose() const;
  void AdjustBounds();
  bool FocusShown() const;
  // Registers the caption's accelerator while there is a FocusControl for it to focus.
  void UpdateAccelerator();

  TAlign align_ = alNone;
  TAlignment alignment_ = taLeftJustify;
  bool auto_size_ = true;
  QString caption_;
  TColor color_ = clBtnFace;
  bool parent_color_ = true;
  QPointer<QWidget> focus_control_;
  TTextLayout layout_ = tlTop;
  TColor shadow_color_ = clBtnHighlight;
  TShadowPosition shadow_pos_ = spLeftTop;
  quint8 shadow_size_ = 1;
  bool show_accel_char_ = true;
  bool show_focus_ = false;
  bool transparent_ = false;
  bool word_wrap_ = false;
  // The registered accelerator, 0 when there is none.
  int accelerator_id_ = 0;
};

}  // namespace zorvelt
