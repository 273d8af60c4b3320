// The cursor shown while a speed bar is dragged: a two-colour hand, black outline and white
// fill, 32 x 32 with its hot spot at column 15, row 16. The application puts it into its cursor
// table under crBarDrag when it starts.
#pragma once

#include <QCursor>

namespace zorvelt {

inline constexpr int crBarDrag = 14001;

// Built from the "SB_DRAG" picture in the toolbar's resources.
QCursor BarDragCursor();

}  // namespace zorvelt
