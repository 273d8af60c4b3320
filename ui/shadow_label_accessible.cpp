/*
 * Gives every TShadowLabel an accessibility interface as read-only static text. Install registers
 * a factory once; the factory answers only for TShadowLabel objects and returns nullptr for any
 * other, so other interfaces are used for them.
 */
#include "ui/shadow_label_accessible.h"

#include <QAccessible>

#include "toolbar/spoken_caption.h"
#include "ui/shadow_label.h"

namespace zorvelt {
namespace {

QAccessibleInterface* ShadowLabelFactory(const QString&, QObject* object) {
  if (auto* label = qobject_cast<TShadowLabel*>(object)) return new TShadowLabelAccessible(label);
  return nullptr;
}

}  // namespace

TShadowLabelAccessible::TShadowLabelAccessible(TShadowLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText) {}

QAccessible::State TShadowLabelAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.readOnly = true;
  return state;
}

// An explicit accessibleName wins for the name; otherwise the caption is used, put through
// SpokenCaption only while the label processes accelerator marks.
QString TShadowLabelAccessible::text(QAccessible::Text t) const {
  const auto* label = static_cast<const TShadowLabel*>(object());
  if (t != QAccessible::Name) return QAccessibleWidget::text(t);
  if (!label->accessibleName().isEmpty()) return label->accessibleName();
  return label->ShowAccelChar() ? SpokenCaption(label->Caption()) : label->Caption();
}

void TShadowLabelAccessible::Install() {
  // The static's initialiser runs only on the first call, so each new label's constructor can call
  // Install without adding the factory again.
  static const bool installed = [] {
    QAccessible::installFactory(ShadowLabelFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace zorvelt
