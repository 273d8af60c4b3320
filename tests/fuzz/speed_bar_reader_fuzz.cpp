// The speed bar's layout-description reader, then painting of what it read, as the main window
// does it: the bar in a window laid out by alignment above a client area. Any description gives
// either a bar or the reader's error "file:line: message" naming a line of the description; it
// never crashes, leaks, or makes an image of a gigabyte or more: painting composes off screen,
// and under AddressSanitizer any single allocation above 1023 MiB is a crash here.
#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QMenu>
#include <QRegularExpression>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/fuzz/fuzz_check.h"
#include "toolbar/align_layout.h"
#include "toolbar/speed_bar.h"
#include "toolbar/speed_bar_reader.h"

#if defined(__SANITIZE_ADDRESS__)
// Read before the environment's ASAN_OPTIONS, which leave this one alone.
extern "C" const char* __asan_default_options() {
  return "max_allocation_size_mb=1023";
}
#endif

namespace {

using zorvelt::fuzz::Fail;

void CheckError(const std::string& message, const QByteArray& description) {
  static const QRegularExpression kForm(QStringLiteral("^fuzz\\.xml:(\\d+): \\S"));
  const QRegularExpressionMatch match = kForm.match(QString::fromStdString(message));
  if (!match.hasMatch()) Fail("an error not of the form file:line: message: " + message);
  // A description's lines end at LF, CR or CR LF; the line named must be one of them.
  const qint64 lines = description.count('\n') + description.count('\r') + 1;
  const qint64 line = match.captured(1).toLongLong();
  if (line < 1 || line > lines)
    Fail("an error naming a line the description does not have: " + message);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Lives for the whole run, as the program's own application object does.
  new QApplication(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QByteArray description(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QWidget window;
  auto* layout = new zorvelt::TAlignLayout(&window);
  // A menu a description may name as an item's drop-down menu.
  (new QMenu(&window))->setObjectName(QStringLiteral("PopupMenu1"));
  const zorvelt::TNotifyEvent ignore = [](QObject*) {};
  const QHash<QString, zorvelt::TNotifyEvent> handlers{{QStringLiteral("N3Click"), ignore},
                                                       {QStringLiteral("N7Click"), ignore},
                                                       {QStringLiteral("N13Click"), ignore}};
  QBuffer device(&description);
  device.open(QIODevice::ReadOnly);
  zorvelt::TSpeedBar* bar = nullptr;
  try {
    bar = zorvelt::TSpeedBarReader(&window, handlers)
              .Read(device, QStringLiteral("fuzz.xml"), &window);
  } catch (const zorvelt::TSpeedBarReader::EReadError& error) {
    CheckError(error.what(), description);
    return 0;
  }
  zorvelt::TAlignLayout::ApplyAlign(bar, bar->Align());
  layout->AddControl(new QWidget(&window), zorvelt::alClient);
  window.resize(700, 400);
  layout->setGeometry(QRect(0, 0, 700, 400));
  QImage canvas(window.size(), QImage::Format_RGB32);
  window.render(&canvas);
  return 0;
}
