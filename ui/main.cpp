// zorvelt: the window program. It takes no arguments of its own (the toolkit's are honoured).
#include <cstdio>
#include <cstdlib>

#include "ui/application.h"

namespace {

// Without a display the toolkit would abort with a long message of its own.
bool HasDisplay() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform && *platform) return true;
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

int main(int argc, char** argv) {
  if (!HasDisplay()) {
    std::fputs("zorvelt: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)\n", stderr);
    return 1;
  }
  return zorvelt::RunApplication(argc, argv);
}
