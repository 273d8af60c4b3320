/*
 * Wraps one speed bar button in a non-visual item that a speed bar arranges into sections. Most
 * properties pass straight through to the button, but enabled and visible state are stored on the
 * item and combined with the bar's own state before reaching the button. While loading, the bar
 * and section are only recorded. EndRead then places the item, by section name when one was read
 * and by index otherwise. Loaded ends the loading state and passes it on to the button.
 */
#include "toolbar/speed_item.h"

#include <algorithm>

#include "toolbar/speed_bar.h"
#include "toolbar/speedbar_button.h"
#include "toolbar/speedbar_section.h"

namespace zorvelt {

// The button starts hidden at 24 by 23; ApplyVisible later decides whether it is shown and on
// which parent.
TSpeedItem::TSpeedItem(QObject* owner) : QObject(owner), button_(new TSpeedbarButton(this)) {
  button_->SetBounds(0, 0, 24, 23);
  button_->SetShowHint(true);
  button_->SetParentShowHint(true);
  button_->SetVisible(false);
  button_->SetEnabled(true);
}

TSpeedItem::~TSpeedItem() {
  // The bar is told first, so it drops the item before its button goes away.
  if (bar_) bar_->RemoveItem(this);
  delete button_.data();
}

// Only the item's own caption is stored; the text painted on the button is BtnCaption.
void TSpeedItem::SetCaption(const QString& value) {
  if (caption_ == value) return;
  caption_ = value;
}

void TSpeedItem::SetEnabled(bool value) {
  // Both values must match before the call is skipped. With a disabled bar, SetEnabled(true) finds
  // the button disabled and recomputes, and the bar still keeps it disabled.
  if (value == button_->Enabled() && value == enabled_) return;
  enabled_ = value;
  UpdateButtonEnabled();
}

void TSpeedItem::SetVisible(bool value) {
  // A visible button that has lost its parent, for example through TakeButtonOff, does not return
  // early, so it is put back on the bar.
  if (value == button_->Visible() && value == visible_ && (!value || button_->parentWidget()))
    return;
  visible_ = value;
  ApplyVisible();
}

void TSpeedItem::SetTag(int value) {
  if (tag_ == value) return;
  tag_ = value;
  button_->SetTag(value);
}

bool TSpeedItem::AllowAllUp() const {
  return button_->AllowAllUp();
}
void TSpeedItem::SetAllowAllUp(bool value) {
  button_->SetAllowAllUp(value);
}
bool TSpeedItem::AllowTimer() const {
  return button_->AllowTimer();
}
void TSpeedItem::SetAllowTimer(bool value) {
  button_->SetAllowTimer(value);
}
QString TSpeedItem::BtnCaption() const {
  return button_->Caption();
}
void TSpeedItem::SetBtnCaption(const QString& value) {
  button_->SetCaption(value);
}
int TSpeedItem::GroupIndex() const {
  return button_->GroupIndex();
}
void TSpeedItem::SetGroupIndex(int value) {
  button_->SetGroupIndex(value);
}
bool TSpeedItem::Down() const {
  return button_->Down();
}
void TSpeedItem::SetDown(bool value) {
  button_->SetDown(value);
}
QMenu* TSpeedItem::DropDownMenu() const {
  return button_->DropDownMenu();
}
void TSpeedItem::SetDropDownMenu(QMenu* value) {
  button_->SetDropDownMenu(value);
}
int TSpeedItem::Cursor() const {
  return button_->Cursor();
}
void TSpeedItem::SetCursor(int value) {
  button_->SetCursor(value);
}
QImage TSpeedItem::Glyph() const {
  return button_->Glyph();
}
void TSpeedItem::SetGlyph(const QImage& value) {
  button_->SetGlyph(value);
}
QString TSpeedItem::Hint() const {
  return button_->Hint();
}
void TSpeedItem::SetHint(const QString& value) {
  button_->SetHint(value);
  // The short part of the hint also becomes the accessible name, which a screen reader reads ahead
  // of the hint itself.
  button_->setAccessibleName(TSpeedButton::ShortHint(value));
}
TButtonLayout TSpeedItem::Layout() const {
  return button_->Layout();
}
void TSpeedItem::SetLayout(TButtonLayout value) {
  button_->SetLayout(value);
}
int TSpeedItem::Margin() const {
  return button_->Margin();
}
void TSpeedItem::SetMargin(int value) {
  button_->SetMargin(value);
}
bool TSpeedItem::MarkDropDown() const {
  return button_->MarkDropDown();
}
void TSpeedItem::SetMarkDropDown(bool value) {
  button_->SetMarkDropDown(value);
}
int TSpeedItem::NumGlyphs() const {
  return button_->NumGlyphs();
}
void TSpeedItem::SetNumGlyphs(int value) {
  button_->SetNumGlyphs(value);
}
bool TSpeedItem::ParentShowHint() const {
  return button_->ParentShowHint();
}
void TSpeedItem::SetParentShowHint(bool value) {
  button_->SetParentShowHint(value);
}
bool TSpeedItem::ShowHint() const {
  return button_->ShowHint();
}
void TSpeedItem::SetShowHint(bool value) {
  button_->SetShowHint(value);
}
int TSpeedItem::Spacing() const {
  return button_->Spacing();
}
void TSpeedItem::SetSpacing(int value) {
  button_->SetSpacing(value);
}
bool TSpeedItem::WordWrap() const {
  return button_->WordWrap();
}
void TSpeedItem::SetWordWrap(bool value) {
  button_->SetWordWrap(value);
}
int TSpeedItem::Left() const {
  return button_->Left();
}
void TSpeedItem::SetLeft(int value) {
  button_->SetLeft(value);
}
int TSpeedItem::Top() const {
  return button_->Top();
}
void TSpeedItem::SetTop(int value) {
  button_->SetTop(value);
}

TNotifyEvent TSpeedItem::OnClick() const {
  return button_->OnClick();
}
void TSpeedItem::SetOnClick(TNotifyEvent handler) {
  button_->SetOnClick(std::move(handler));
}
TNotifyEvent TSpeedItem::OnDblClick() const {
  return button_->OnDblClick();
}
void TSpeedItem::SetOnDblClick(TNotifyEvent handler) {
  button_->SetOnDblClick(std::move(handler));
}
TMouseEvent TSpeedItem::OnMouseDown() const {
  return button_->OnMouseDown();
}
void TSpeedItem::SetOnMouseDown(TMouseEvent handler) {
  button_->SetOnMouseDown(std::move(handler));
}
TMouseMoveEvent TSpeedItem::OnMouseMove() const {
  return button_->OnMouseMove();
}
void TSpeedItem::SetOnMouseMove(TMouseMoveEvent handler) {
  button_->SetOnMouseMove(std::move(handler));
}
TMouseEvent TSpeedItem::OnMouseUp() const {
  return button_->OnMouseUp();
}
void TSpeedItem::SetOnMouseUp(TMouseEvent handler) {
  button_->SetOnMouseUp(std::move(handler));
}

TSpeedbarSection* TSpeedItem::Section() const {
  // Gives nullptr when the item has no bar or a negative section index.
  return bar_ && section_index_ >= 0 ? bar_->Section(section_index_) : nullptr;
}

void TSpeedItem::SetParentBar(TSpeedBar* bar) {
  // While loading, the bar is only remembered, because the section name may not have been read
  // yet; EndRead does the placing.
  if (loading_) {
    pending_bar_ = bar;
    return;
  }
  // A negative section index places the item in section 0.
  if (bar) bar->PlaceItem(this, std::max(section_index_, 0));
}

void TSpeedItem::EndRead() {
  // A bar recorded during loading takes precedence over the current one. This must run before
  // Loaded, which clears that recorded bar.
  TSpeedBar* bar = pending_bar_ ? pending_bar_.data() : bar_;
  if (!bar) return;
  // A section name, when one was read, overrides any stored index.
  if (!section_name_.isEmpty()) section_index_ = bar->FindSection(section_name_);
  // A name that matches no section puts the item into the first one.
  bar->PlaceItem(this, std::max(section_index_, 0));
}

void TSpeedItem::Loaded() {
  loading_ = false;
  pending_bar_ = nullptr;
  button_->Loaded();
}

// Only "Section" (an int) and "SectionName" (a string) are extra stored values; for any other name
// the item reports no type.
std::optional<QMetaType> TSpeedItem::DefinedValueType(const QString& name) {
  if (name == QLatin1String("Section")) return QMetaType::fromType<int>();
  if (name == QLatin1String("SectionName")) return QMetaType::fromType<QString>();
  return std::nullopt;
}

// Values under any other name are ignored.
void TSpeedItem::ReadDefinedValue(const QString& name, const QVariant& value) {
  if (name == QLatin1String("Section"))
    section_index_ = value.toInt();
  else if (name == QLatin1String("SectionName"))
    section_name_ = value.toString();
}

void TSpeedItem::SetButtonBounds(int left, int top, int width, int height) {
  button_->SetBounds(left, top, width, height);
}

void TSpeedItem::SetButtonStyleNew() {
  button_->SetStyle(bsNew);
}
void TSpeedItem::SetButtonFlat(bool value) {
  button_->SetFlat(value);
}
void TSpeedItem::SetButtonTransparent(bool value) {
  button_->SetTransparent(value);
}
void TSpeedItem::SetButtonGrayed(bool value) {
  button_->SetGrayedInactive(value);
}

void TSpeedItem::UpdateButtonEnabled() {
  // The button is enabled only while both the item and the bar, if there is one, are enabled.
  button_->SetEnabled(enabled_ && (!bar_ || bar_->Enabled()));
}

void TSpeedItem::ApplyVisible() {
  const bool effective = visible_ && (!bar_ || bar_->Visible());
  // On the bar while visible; a button without the bar is never shown on its own.
  QWidget* target = effective ? bar_ : nullptr;
  // Changing a widget's parent hides it in Qt, which is why SetVisible follows even when the
  // parent has not changed.
  if (button_->parentWidget() != target) button_->setParent(target);
  button_->SetVisible(effective);
}

void TSpeedItem::TakeButtonOff() {
  // Detaches the button without changing visible_, so a later SetVisible(true) puts it back on the
  // bar.
  if (button_->parentWidget()) button_->setParent(nullptr);
}

}  // namespace zorvelt
