// Edge alignment of a control inside its parent's client area. A gadget carries the enumeration
// so that layout descriptions can name the values ("alTop") through Qt's meta-object system.
#pragma once

#include <QObject>

namespace zorvelt {

class TAlignEnum {
  Q_GADGET
 public:
  enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
  Q_ENUM(TAlign)
};

using TAlign = TAlignEnum::TAlign;
using enum TAlignEnum::TAlign;

}  // namespace zorvelt
