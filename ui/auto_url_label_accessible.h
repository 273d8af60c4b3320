// What a screen reader meets for a link label: a link named by its caption, described by its
// URL, that the keyboard can focus and whose press action opens the URL as a click does.
#pragma once

#include <QAccessibleWidget>

namespace zorvelt {

class TAutoURLLabel;

class TAutoURLLabelAccessible : public QAccessibleWidget {
 public:
  explicit TAutoURLLabelAccessible(TAutoURLLabel* label);

  QAccessible::State state() const override;
  QString text(QAccessible::Text t) const override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;

  TAutoURLLabel* Label() const;

  // Installs the factory that gives every TAutoURLLabel this interface; later calls do nothing.
  static void Install();
};

}  // namespace zorvelt
