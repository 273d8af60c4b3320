#include "toolbar/speedbar_section.h"

#include <algorithm>

#include "toolbar/speed_bar.h"
#include "toolbar/speed_item.h"
#include "toolbar/speedbar_error.h"

namespace zorvelt {

TSpeedbarSection::TSpeedbarSection(QObject* owner) : QObject(owner) {}

TSpeedbarSection::~TSpeedbarSection() {
  // Each item takes itself out of this list when it is destroyed.
  while (!items_.isEmpty()) delete items_.first();
  if (!bar_) return;
  bar_->sections_.removeOne(this);
  // The items of the sections after this one keep the index of the section that holds them.
  for (int i = 0; i < bar_->SectionCount(); ++i)
    for (TSpeedItem* item : bar_->Section(i)->items_) item->section_index_ = i;
}

void TSpeedbarSection::SetCaption(const QString& value) {
  if (caption_ == value) return;
  if (bar_ && !loading_) {
    const int found = bar_->FindSection(value);
    if (found >= 0 && bar_->Section(found) != this)
      throw ESpeedbarError("String list does not allow duplicates");
  }
  caption_ = value;
}

int TSpeedbarSection::Index() const {
  return bar_ ? static_cast<int>(bar_->sections_.indexOf(this)) : -1;
}

void TSpeedbarSection::SetIndex(int value) {
  if (!bar_) return;
  const int current = Index();
  const int target = std::clamp(value, 0, bar_->SectionCount() - 1);
  if (current == target) return;
  bar_->sections_.move(current, target);
  // The items keep the index of the section that holds them.
  for (int i = 0; i < bar_->SectionCount(); ++i)
    for (TSpeedItem* item : bar_->Section(i)->items_) item->section_index_ = i;
}

}  // namespace zorvelt
