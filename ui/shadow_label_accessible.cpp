#include "ui/shadow_label_accessible.h"

#include <QAccessible>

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

QString TShadowLabelAccessible::text(QAccessible::Text t) const {
  const auto* label = static_cast<const TShadowLabel*>(object());
  if (t != QAccessible::Name) return QAccessibleWidget::text(t);
  if (!label->accessibleName().isEmpty()) return label->accessibleName();
  QString caption = label->Caption();
  if (!label->ShowAccelChar()) return caption;
  // The "&" marks the accelerator and is not drawn, so it is not read either.
  const qsizetype amp = caption.indexOf(QLatin1Char('&'));
  if (amp >= 0 && amp + 1 < caption.size()) caption.remove(amp, 1);
  return caption;
}

void TShadowLabelAccessible::Install() {
  static const bool installed = [] {
    QAccessible::installFactory(ShadowLabelFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace zorvelt
