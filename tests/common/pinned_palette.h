// The classic system colours, pinned so that pixel tests are exact and the same in every test.
#pragma once

#include <QPalette>

namespace zorvelt::testing {

QPalette PinnedPalette();
// Installs PinnedPalette() as the application palette.
void PinPalette();

}  // namespace zorvelt::testing
