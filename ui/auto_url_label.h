// A label that is a link: pressing it with any mouse button hands its URL to the desktop shell
// (the about dialog's "mailto:" address). Its URL follows the caption until it is given a value
// of its own. Tab reaches it (a click does not focus it); while it has the focus it shows a
// dotted frame and Enter or Space opens it. It is a plain text label otherwise and does not check
// whether anything could open the URL. A screen reader meets it as a link
// (TAutoURLLabelAccessible).
#pragma once

#include <QLabel>
#include <QPointer>
#include <QString>

#include "toolbar/align.h"
#include "toolbar/system_colors.h"
#include "ui/shadow_label.h"

class QImage;

namespace zorvelt {

// The cursor-table slot of the pointing hand shown over a link.
inline constexpr int LinkCursor = -1101;

// Fills the LinkCursor slot with the program's "AUTOURLLABELCURSOR" hand (hot spot top-left).
// Start-up calls it once, before any window exists.
void LoadLinkCursor();

class TAutoURLLabel : public QLabel {
  Q_OBJECT
  Q_PROPERTY(zorvelt::TAlign Align READ Align WRITE SetAlign)
  Q_PROPERTY(zorvelt::TAlignment Alignment READ Alignment WRITE SetAlignment)
  Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(zorvelt::TColor Color READ Color WRITE SetColor)
  Q_PROPERTY(QFont Font READ Font WRITE SetFont)
  Q_PROPERTY(QWidget* FocusControl READ FocusControl WRITE SetFocusControl)
  Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
  Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
  Q_PROPERTY(bool ShowAccelChar READ ShowAccelChar WRITE SetShowAccelChar)
  Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
  Q_PROPERTY(QString URL READ URL WRITE SetURL)

 public:
  explicit TAutoURLLabel(QWidget* parent = nullptr);

  TAlign Align() const { return align_; }
  void SetAlign(TAlign value);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool value);
  QString Caption() const { return text(); }
  // The URL follows the caption while it is empty or still equal to the previous caption. The
  // label keeps its size: only AutoSize on loading, or a font change, re-measures it.
  void SetCaption(const QString& value);
  // With ParentColor the parent's background colour, otherwise the colour last given.
  TColor Color() const;
  void SetColor(TColor value);
  QFont Font() const { return font(); }
  void SetFont(const QFont& value);
  QWidget* FocusControl() const { return buddy(); }
  void SetFocusControl(QWidget* value);
  bool ParentColor() const { return parent_color_; }
  void SetParentColor(bool value);
  bool ParentFont() const { return !testAttribute(Qt::WA_SetFont); }
  void SetParentFont(bool value);
  bool ShowAccelChar() const { return show_accel_char_; }
  void SetShowAccelChar(bool value);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  QString URL() const { return url_; }
  void SetURL(const QString& value);

  // The layout has been loaded: with AutoSize the label sizes itself to its caption, once.
  void Loaded();
  // Hands URL to the shell unless the caption is empty; whatever the shell does, or fails to do,
  // is ignored.
  void Open();

 signals:
  void OnClick();
  void OnDblClick();
  void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
  void OnMouseMove(Qt::KeyboardModifiers modifiers, QPoint pos);
  void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int TextFlags() const;
  QImage Compose() const;
  // Sizes the label to its caption (left edge kept, the right one when right-justified).
  void AdjustBounds();

  TAlign align_ = alNone;
  TAlignment alignment_ = taLeftJustify;
  bool auto_size_ = true;
  TColor color_ = clBtnFace;
  bool parent_color_ = true;
  bool show_accel_char_ = true;
  bool transparent_ = false;
  QString url_;
  // The caption the label last saw, to tell a URL that still follows it from one given.
  QString previous_caption_;
};

}  // namespace zorvelt
