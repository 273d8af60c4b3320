#include "ui/display_check.h"

#include <unistd.h>

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace zorvelt {
namespace {

// Whether a check is running; the real stderr while the check holds it back, and what was held
// back.
bool checking = false;
int saved_stderr = -1;
std::FILE* held = nullptr;
QtMessageHandler previous_handler = nullptr;
std::string message;

void WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written <= 0) return;
    data += written;
    size -= static_cast<std::size_t>(written);
  }
}

void CheckHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  // The toolkit's fatal report is the one that ends a start-up without a platform; the abort
  // that would follow it is replaced by the one-line message.
  if (type == QtFatalMsg && checking) {
    const std::string line = std::string(NoDisplayMessage()) + "\n";
    WriteAll(saved_stderr >= 0 ? saved_stderr : STDERR_FILENO, line.data(), line.size());
    std::_Exit(1);
  }
  if (previous_handler) previous_handler(type, context, text);
}

const char* EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

}  // namespace

const char* NoDisplayMessage() {
  const char* x11 = EnvironmentValue("DISPLAY");
  const char* wayland = EnvironmentValue("WAYLAND_DISPLAY");
  if (!x11 && !wayland)
    message = "zorvelt: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
  else
    message = std::string("zorvelt: no display (no window system answers at ") +
              (x11 ? std::string("DISPLAY=") + x11 : std::string()) +
              (x11 && wayland ? " or " : "") +
              (wayland ? std::string("WAYLAND_DISPLAY=") + wayland : std::string()) + ")";
  return message.c_str();
}

TDisplayCheck::TDisplayCheck() {
  std::fflush(stderr);
  // Libraries below the toolkit (the Wayland client library) write to the descriptor directly,
  // so the descriptor itself is held back, not only the toolkit's messages.
  held = std::tmpfile();
  saved_stderr = held ? ::dup(STDERR_FILENO) : -1;
  if (saved_stderr >= 0) ::dup2(::fileno(held), STDERR_FILENO);
  previous_handler = qInstallMessageHandler(CheckHandler);
  checking = true;
}

TDisplayCheck::~TDisplayCheck() {
  checking = false;
  qInstallMessageHandler(previous_handler);
  std::fflush(stderr);
  if (saved_stderr >= 0) {
    ::dup2(saved_stderr, STDERR_FILENO);
    ::close(saved_stderr);
    saved_stderr = -1;
  }
  if (held) {
    std::rewind(held);
    char buffer[4096];
    std::size_t size = 0;
    while ((size = std::fread(buffer, 1, sizeof buffer, held)) > 0)
      WriteAll(STDERR_FILENO, buffer, size);
    std::fclose(held);
    held = nullptr;
  }
}

}  // namespace zorvelt
