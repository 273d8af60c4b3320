// One button of a speed bar, as a component: it creates and owns its button and forwards the
// button's properties to it, keeps its own Visible and Enabled flags (the button shows them
// combined with the bar's), and knows the section that holds it. Destroying an item takes it off
// its bar and section and destroys its button.
#pragma once

#include <QImage>
#include <QMenu>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <optional>

#include "toolbar/speedbar_button.h"

namespace zorvelt {

class TSpeedBar;
class TSpeedbarButton;
class TSpeedbarSection;

class TSpeedItem : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
  Q_PROPERTY(int Tag READ Tag WRITE SetTag)
  Q_PROPERTY(bool AllowAllUp READ AllowAllUp WRITE SetAllowAllUp)
  Q_PROPERTY(bool AllowTimer READ AllowTimer WRITE SetAllowTimer)
  Q_PROPERTY(QString BtnCaption READ BtnCaption WRITE SetBtnCaption)
  Q_PROPERTY(int GroupIndex READ GroupIndex WRITE SetGroupIndex)
  Q_PROPERTY(bool Down READ Down WRITE SetDown)
  Q_PROPERTY(QMenu* DropDownMenu READ DropDownMenu WRITE SetDropDownMenu)
  Q_PROPERTY(int Cursor READ Cursor WRITE SetCursor)
  Q_PROPERTY(QImage Glyph READ Glyph WRITE SetGlyph)
  Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
  Q_PROPERTY(zorvelt::TButtonLayoutEnum::TButtonLayout Layout READ Layout WRITE SetLayout)
  Q_PROPERTY(int Margin READ Margin WRITE SetMargin)
  Q_PROPERTY(bool MarkDropDown READ MarkDropDown WRITE SetMarkDropDown)
  Q_PROPERTY(int NumGlyphs READ NumGlyphs WRITE SetNumGlyphs)
  Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
  Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
  Q_PROPERTY(int Spacing READ Spacing WRITE SetSpacing)
  Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
  Q_PROPERTY(int Left READ Left WRITE SetLeft)
  Q_PROPERTY(int Top READ Top WRITE SetTop)

 public:
  explicit TSpeedItem(QObject* owner = nullptr);
  ~TSpeedItem() override;

  QString Caption() const { return caption_; }
  void SetCaption(const QString& value);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool Visible() const { return visible_; }
  void SetVisible(bool value);
  int Tag() const { return tag_; }
  void SetTag(int value);

  bool AllowAllUp() const;
  void SetAllowAllUp(bool value);
  bool AllowTimer() const;
  void SetAllowTimer(bool value);
  QString BtnCaption() const;
  void SetBtnCaption(const QString& value);
  int GroupIndex() const;
  void SetGroupIndex(int value);
  bool Down() const;
  void SetDown(bool value);
  QMenu* DropDownMenu() const;
  void SetDropDownMenu(QMenu* value);
  int Cursor() const;
  void SetCursor(int value);
  QImage Glyph() const;
  void SetGlyph(const QImage& value);
  QString Hint() const;
  // Also names the button for screen readers by its tooltip text.
  void SetHint(const QString& value);
  TButtonLayout Layout() const;
  void SetLayout(TButtonLayout value);
  int Margin() const;
  void SetMargin(int value);
  bool MarkDropDown() const;
  void SetMarkDropDown(bool value);
  int NumGlyphs() const;
  void SetNumGlyphs(int value);
  bool ParentShowHint() const;
  void SetParentShowHint(bool value);
  bool ShowHint() const;
  void SetShowHint(bool value);
  int Spacing() const;
  void SetSpacing(int value);
  bool WordWrap() const;
  void SetWordWrap(bool value);
  // The button's position in the bar's client area; setting goes through the bounds rule.
  int Left() const;
  void SetLeft(int value);
  int Top() const;
  void SetTop(int value);

  TNotifyEvent OnClick() const;
  void SetOnClick(TNotifyEvent handler);
  TNotifyEvent OnDblClick() const;
  void SetOnDblClick(TNotifyEvent handler);
  TMouseEvent OnMouseDown() const;
  void SetOnMouseDown(TMouseEvent handler);
  TMouseMoveEvent OnMouseMove() const;
  void SetOnMouseMove(TMouseMoveEvent handler);
  TMouseEvent OnMouseUp() const;
  void SetOnMouseUp(TMouseEvent handler);

  TSpeedbarButton* Button() const { return button_; }
  TSpeedBar* Bar() const { return bar_; }
  // The index of the section that holds the item; -1 after it was taken off a bar.
  int SectionIndex() const { return section_index_; }
  TSpeedbarSection* Section() const;
  QString SectionName() const { return section_name_; }

  // Reading from a layout description. SetParentBar is remembered while the item is loading;
  // EndRead then puts the item into the section its values name, or into the first one.
  void BeginRead() { loading_ = true; }
  void SetParentBar(TSpeedBar* bar);
  void EndRead();
  void Loaded();
  bool IsLoading() const { return loading_; }
  // The extra values a description may give an item ("Section", "SectionName").
  static std::optional<QMetaType> DefinedValueType(const QString& name);
  void ReadDefinedValue(const QString& name, const QVariant& value);

 private:
  friend class TSpeedBar;
  friend class TSpeedbarSection;

  // What the bar does with the button.
  void SetButtonBounds(int left, int top, int width, int height);
  void SetButtonStyleNew();
  void SetButtonFlat(bool value);
  void SetButtonTransparent(bool value);
  void SetButtonGrayed(bool value);
  // The button's Enabled: the item's flag and the bar's.
  void UpdateButtonEnabled();
  // The button's Visible and its place: on the bar while visible, off it otherwise.
  void ApplyVisible();
  void TakeButtonOff();

  QString caption_;
  bool enabled_ = true;
  bool visible_ = false;
  int tag_ = 0;
  QPointer<TSpeedbarButton> button_;
  TSpeedBar* bar_ = nullptr;
  int section_index_ = 0;
  QString section_name_;
  bool loading_ = false;
  // The bar a description hands the item while it is still being read.
  QPointer<TSpeedBar> pending_bar_;
};

}  // namespace zorvelt
