// The start-up check of the window system. The toolkit chooses its platform itself (from
// -platform, QT_QPA_PLATFORM or its default) and aborts with a long report when none of them can
// be started, as when DISPLAY or WAYLAND_DISPLAY names a server that is not there. While a
// TDisplayCheck exists, such a failure instead ends the program with one line on stderr and exit
// status 1; whatever else the toolkit and its libraries print meanwhile is held back and given
// to stderr once the check ends without failure.
#pragma once

namespace zorvelt {

class TDisplayCheck {
 public:
  TDisplayCheck();
  ~TDisplayCheck();
  TDisplayCheck(const TDisplayCheck&) = delete;
  TDisplayCheck& operator=(const TDisplayCheck&) = delete;
};

// The line printed when no display can be reached, without its end of line.
const char* NoDisplayMessage();

}  // namespace zorvelt
