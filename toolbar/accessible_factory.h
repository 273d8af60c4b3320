// The toolbar's accessibility: a factory that gives Qt the interfaces of the controls that
// paint themselves (the speed bar as a tool bar, its speed buttons as buttons), and keeps
// screen readers told when a button's pressed or latched look changes.
#pragma once

namespace zorvelt {

// Installs the factory once; later calls do nothing. The toolbar's controls call it when they
// are constructed, before any interface of theirs can be asked for.
void InstallToolbarAccessibility();

}  // namespace zorvelt
