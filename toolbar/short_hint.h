// A hint is a short part, shown as a control's tooltip, and an optional long part after a "|".
#pragma once

#include <QString>

namespace zorvelt {

// The part of a hint before the first "|" (all of it when there is none).
QString ShortHint(const QString& hint);

}  // namespace zorvelt
