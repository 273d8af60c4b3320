// zorvelt: the window program. It takes no arguments of its own (the toolkit's are honoured).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "ui/application.h"

namespace {

// Without a display the toolkit would abort with a long message of its own. A platform chosen
// through QT_QPA_PLATFORM (a list separated by ";", tried in order) stands in for a display only
// when one of its entries needs no display server; xcb and wayland need one.
bool HasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((x11 && *x11) || (wayland && *wayland)) return true;
  const char* platforms = std::getenv("QT_QPA_PLATFORM");
  if (!platforms) return false;
  const std::string_view list(platforms);
  for (std::size_t begin = 0; begin <= list.size();) {
    const std::size_t end = std::min(list.find(';', begin), list.size());
    const std::string_view entry = list.substr(begin, end - begin);
    if (!entry.empty() && !entry.starts_with("xcb") && !entry.starts_with("wayland")) return true;
    begin = end + 1;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (!HasDisplay()) {
    std::fputs("zorvelt: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)\n", stderr);
    return 1;
  }
  return zorvelt::RunApplication(argc, argv);
}
