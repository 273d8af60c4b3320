// A caption as a screen reader reads it.
#pragma once

#include <QString>

namespace zorvelt {

// The caption without its first "&": that mark names the accelerator and is not drawn, so it is
// not read either ("&&" reads as one "&").
QString SpokenCaption(const QString& caption);

}  // namespace zorvelt
