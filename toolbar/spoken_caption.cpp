/*
 * Strips the accelerator mark from a caption for screen readers.
 */
#include "toolbar/spoken_caption.h"

namespace zorvelt {

QString SpokenCaption(const QString& caption) {
  QString spoken = caption;
  const qsizetype amp = spoken.indexOf(QLatin1Char('&'));
  // A final "&" marks nothing, so it stays.
  if (amp >= 0 && amp + 1 < spoken.size()) spoken.remove(amp, 1);
  return spoken;
}

}  // namespace zorvelt
