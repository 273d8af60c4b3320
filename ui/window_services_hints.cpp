#include <QApplication>
#include <QHelpEvent>
#include <QProxyStyle>
#include <QStyleOptionComplex>
#include <QToolTip>

#include "ui/window_services.h"
#include "ui/window_services_state.h"

namespace zorvelt {

using namespace window_services_detail;

namespace {

// The layouts' fields were drawn with the classic 16-pixel drop-down button inside a 2-pixel
// edge. The platform style's button is wider; at 15 pixels (its own edge drawn flat) the longest
// sign name in Liberation Sans Bold fits the sign field as the classic font did.
constexpr int kClassicDropDownWidth = 15;

// The application's style: tooltips wake up after the hint pause, and a drop-down field's button
// is no wider than the classic one, so that the field keeps the room for its text that its layout
// gave it. Everything else is the platform's style.
class HintStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return kHintPauseMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                       const QWidget* widget) const override {
    const QRect rect = QProxyStyle::subControlRect(control, option, sub, widget);
    if (control != CC_ComboBox || (sub != SC_ComboBoxArrow && sub != SC_ComboBoxEditField))
      return rect;
    const QRect arrow = QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget);
    const int spare = arrow.width() - kClassicDropDownWidth;
    if (spare <= 0) return rect;
    // The button keeps its right edge; the text field takes what it gives up.
    if (sub == SC_ComboBoxArrow) return rect.adjusted(spare, 0, 0, 0);
    return option->direction == Qt::RightToLeft ? rect.adjusted(-spare, 0, 0, 0)
                                                : rect.adjusted(0, 0, spare, 0);
  }
};

}  // namespace

namespace window_services_detail {

bool Services::FilterHintEvent(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Enter:
    case QEvent::Leave:
      if (watched == hinted) hinted = nullptr;
      return false;
    case QEvent::Hide:
      if (watched == hinted) hinted = nullptr;
      return false;
    case QEvent::ToolTip: {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (!widget || !widget->property("Hint").isValid()) return false;
      const QString text = ShortHint(widget->property("Hint").toString());
      auto* help = static_cast<QHelpEvent*>(event);
      if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
      } else if (widget != hinted) {
        // Later tooltip events while the mouse stays (Qt sends them on every move) neither
        // prolong the hint nor show it again once it has hidden itself.
        QToolTip::showText(help->globalPos(), text, widget, QRect(), kHintHideMs);
        hinted = widget;
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace window_services_detail

// --- Hints -----------------------------------------------------------------------------------

void InstallHintStyle() {
  if (dynamic_cast<HintStyle*>(QApplication::style())) return;
  QApplication::setStyle(new HintStyle);
}

void SetHint(QWidget* widget, const QString& hint) {
  InstallHintStyle();
  widget->setProperty("Hint", hint);
  widget->setToolTip(ShortHint(hint));
  widget->removeEventFilter(&TheServices());
  widget->installEventFilter(&TheServices());
}

QString Hint(const QWidget* widget) {
  return widget->property("Hint").toString();
}

}  // namespace zorvelt
