/*
 * Splits a hint at its first bar, keeping the short part.
 */
#include "toolbar/short_hint.h"

namespace zorvelt {

QString ShortHint(const QString& hint) {
  const qsizetype bar = hint.indexOf(QLatin1Char('|'));
  return bar < 0 ? hint : hint.left(bar);
}

}  // namespace zorvelt
