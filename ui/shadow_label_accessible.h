// What a screen reader meets for a shadow label: a static text that reads its caption. The
// label paints itself, so without this it would be a nameless filler.
#pragma once

#include <QAccessibleWidget>

namespace zorvelt {

class TShadowLabel;

class TShadowLabelAccessible : public QAccessibleWidget {
 public:
  explicit TShadowLabelAccessible(TShadowLabel* label);

  QAccessible::State state() const override;
  QString text(QAccessible::Text t) const override;

  // Installs the factory that gives every TShadowLabel this interface; later calls do nothing.
  static void Install();
};

}  // namespace zorvelt
