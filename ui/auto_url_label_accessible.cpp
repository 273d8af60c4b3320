/*
 * Gives every TAutoURLLabel a screen-reader interface with the Link role. Install registers a
 * factory once, and the factory answers only for objects that are TAutoURLLabel, returning null
 * for every other object. The interface stores nothing of its own: its state, texts and actions
 * are read from the label each time they are asked for, so they follow later changes to the
 * caption, URL and enabled state. A press is queued on the event loop and ends in the label's
 * Open.
 */
#include "ui/auto_url_label_accessible.h"

#include <QAccessible>
#include <QPointer>
#include <QTimer>

#include "toolbar/spoken_caption.h"
#include "ui/auto_url_label.h"

namespace zorvelt {
namespace {

QAccessibleInterface* LinkFactory(const QString&, QObject* object) {
  if (auto* label = qobject_cast<TAutoURLLabel*>(object)) return new TAutoURLLabelAccessible(label);
  return nullptr;
}

}  // namespace

TAutoURLLabelAccessible::TAutoURLLabelAccessible(TAutoURLLabel* label)
    : QAccessibleWidget(label, QAccessible::Link) {}

TAutoURLLabel* TAutoURLLabelAccessible::Label() const {
  return static_cast<TAutoURLLabel*>(widget());
}

QAccessible::State TAutoURLLabelAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  // Linked only while the caption is non-empty, the same condition under which Open hands the URL
  // to the shell.
  state.linked = !Label()->Caption().isEmpty();
  return state;
}

QString TAutoURLLabelAccessible::text(QAccessible::Text t) const {
  const TAutoURLLabel* label = Label();
  switch (t) {
    case QAccessible::Name: {
      // An accessible name set on the widget takes precedence over the caption.
      if (!label->accessibleName().isEmpty()) return label->accessibleName();
      return label->ShowAccelChar() ? SpokenCaption(label->Caption()) : label->Caption();
    }
    case QAccessible::Description:
      if (!label->accessibleDescription().isEmpty()) return label->accessibleDescription();
      return label->URL();
    default:
      return QAccessibleWidget::text(t);
  }
}

QStringList TAutoURLLabelAccessible::actionNames() const {
  QStringList names = QAccessibleWidget::actionNames();
  // A link with an empty caption opens nothing.
  if (!Label()->Caption().isEmpty() && Label()->isEnabled()) names.prepend(pressAction());
  return names;
}

void TAutoURLLabelAccessible::doAction(const QString& actionName) {
  if (actionName != pressAction()) {
    QAccessibleWidget::doAction(actionName);
    return;
  }
  // Once the screen reader's call has returned: the shell may take its time.
  QTimer::singleShot(0, Label(), [label = QPointer<TAutoURLLabel>(Label())] {
    if (label && label->isEnabled()) label->Open();
  });
}

void TAutoURLLabelAccessible::Install() {
  // A function-local static is initialised only once, so the factory is registered on the first
  // call alone.
  static const bool installed = [] {
    QAccessible::installFactory(LinkFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace zorvelt
