/*
 * Builds one palette with the same colours in the active, inactive and disabled groups, and
 * installs it as the application palette, so drawn pixels do not depend on the platform's theme.
 */
#include "tests/common/pinned_palette.h"

#include <QApplication>

namespace zorvelt::testing {

QPalette PinnedPalette() {
  QPalette p;
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(group, QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
    p.setColor(group, QPalette::Dark, QColor(0x80, 0x80, 0x80));
    p.setColor(group, QPalette::Light, QColor(0xFF, 0xFF, 0xFF));
    p.setColor(group, QPalette::ButtonText, QColor(0, 0, 0));
    p.setColor(group, QPalette::Shadow, QColor(0, 0, 0));
    p.setColor(group, QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    p.setColor(group, QPalette::WindowText, QColor(0, 0, 0));
    p.setColor(group, QPalette::Base, QColor(0xFF, 0xFF, 0xFF));
    p.setColor(group, QPalette::Text, QColor(0, 0, 0));
  }
  // Set after the loop, so disabled text alone overrides the black that the loop gave every group.
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
  return p;
}

void PinPalette() { QApplication::setPalette(PinnedPalette()); }

}  // namespace zorvelt::testing
