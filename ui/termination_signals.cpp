#include "ui/termination_signals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace zorvelt {

namespace {

// The signal handler may only write to a descriptor; the event loop reads the other end.
int signal_pipe[2] = {-1, -1};

void OnTerminationSignal(int) {
  // The interrupted code may be about to read errno.
  const int saved_errno = errno;
  const char byte = 1;
  // The socket does not block: a full one already holds a byte that wakes the event loop.
  [[maybe_unused]] const ssize_t written = ::write(signal_pipe[0], &byte, 1);
  errno = saved_errno;
}

}  // namespace

void CloseOnTerminationSignals(QWidget* window) {
  if (signal_pipe[0] >= 0 ||
      ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signal_pipe) != 0)
    return;
  auto* notifier = new QSocketNotifier(signal_pipe[1], QSocketNotifier::Read, window);
  QObject::connect(notifier, &QSocketNotifier::activated, window, [window] {
    char byte = 0;
    [[maybe_unused]] const ssize_t read = ::read(signal_pipe[1], &byte, 1);
    window->close();
  });
  struct sigaction action = {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, nullptr);
  ::sigaction(SIGINT, &action, nullptr);
}

}  // namespace zorvelt
