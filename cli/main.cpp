// zorvelt-cli: the horoscope of a pair of partners in a terminal, the all-signs list of one
// partner, and a check of a text collection for the people who edit it. Prints UTF-8.
//
// Exit codes: 0 done (or a valid collection), 1 the collection has problems, 2 bad input.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/collection_check.h"
#include "cli/partner_parser.h"
#include "core/compatibility.h"
#include "core/zodiac.h"

namespace zorvelt {
namespace {

constexpr int kExitOk = 0;
constexpr int kExitProblems = 1;
constexpr int kExitBadInput = 2;

constexpr std::string_view kUsage =
    "Usage:\n"
    "  zorvelt-cli P1 P2        the horoscope of partners P1 and P2\n"
    "  zorvelt-cli --all P2     partner P2 with each of the twelve signs as partner 1\n"
    "  zorvelt-cli --check FILE validate a text collection (Windows-1251)\n"
    "  zorvelt-cli --help | -h | --version\n"
    "\n"
    "A partner is a birth date D.M (day 1-31, month 1-12, e.g. 20.3) or a sign name in any\n"
    "letter case: Овен, Телец, Близнецы, Рак, Лев, Дева, Весы, Скорпион, Стрелец, Козерог,\n"
    "Водолей, Рыбы.\n"
    "\n"
    "--check prints one line per problem as FILE:LINE: message (lines counted from 1) and\n"
    "exits with 1, or prints a one-line summary and exits with 0. Bad input exits with 2.\n";

// Bad input: the message goes to stderr and the program exits with 2.
class UsageError : public std::runtime_error {
  using runtime_error::runtime_error;
};

// Writes the bytes as they are, NUL bytes included.
void WriteText(std::FILE* out, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), out);
}

// A file name for a message: as it is, or, when it holds a control character (a newline could
// forge a FILE:LINE: line of its own), in double quotes with the control characters, quotes and
// backslashes escaped.
std::string DisplayName(std::string_view path) {
  const bool plain = std::none_of(path.begin(), path.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
  if (plain) return std::string(path);
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string quoted = "\"";
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (c == '\n') {
      quoted += "\\n";
    } else if (c == '\t') {
      quoted += "\\t";
    } else if (c == '\r') {
      quoted += "\\r";
    } else if (byte < 0x20 || byte == 0x7F) {
      quoted += "\\x";
      quoted += kHex[byte >> 4];
      quoted += kHex[byte & 0xF];
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

// A file name or an argument inside a message text: in single quotes, or escaped as DisplayName
// does.
std::string MessageName(std::string_view path) {
  const std::string shown = DisplayName(path);
  return shown.size() == path.size() ? "'" + shown + "'" : shown;
}

ZodiacSign PartnerSign(std::string_view text) {
  const std::optional<ZodiacSign> sign = ParsePartner(text);
  if (!sign) {
    throw UsageError(MessageName(text) +
                     " is neither a date D.M (day 1-31, month 1-12) nor a sign name");
  }
  return *sign;
}

// Title and description of a pair, exactly as the horoscope window shows them.
void PrintPair(ZodiacSign sign1, ZodiacSign sign2) {
  const std::string body = PairDescription(CompatibilityTexts(), MakePairNumber(sign1, sign2));
  WriteText(stdout, MakePairTitle(SignNames()[sign1], SignNames()[sign2]) + "\n" +
                        DecodeWindows1251(body) + "\n");
}

// A valid collection is about 650 KB; anything larger is not one, and is not read whole.
constexpr std::size_t kMaxCollectionBytes = 1024 * 1024;

// Reads a collection file. Anything that is not a regular file (a directory, a device such as
// /dev/zero, a FIFO that may never be written) or that is larger than a collection can be is
// refused before it is read.
std::string ReadCollectionFile(const std::string& path) {
  const std::string name = MessageName(path);
  // Without O_NONBLOCK, opening a FIFO that has no writer would wait for one for ever.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) throw UsageError("cannot read " + name + ": " + std::strerror(errno));
  struct Closer {
    int fd;
    ~Closer() { close(fd); }
  } closer{fd};
  struct stat status {};
  if (fstat(fd, &status) != 0) {
    throw UsageError("cannot read " + name + ": " + std::strerror(errno));
  }
  if (!S_ISREG(status.st_mode)) throw UsageError(name + " is not a regular file");
  const auto tooLarge = [&name] {
    return UsageError(name + " is larger than 1 MiB; a collection is about 650 KB");
  };
  if (static_cast<std::uintmax_t>(status.st_size) > kMaxCollectionBytes) throw tooLarge();
  // The file may grow while it is read: one byte more than the limit is read at the most.
  std::string bytes;
  char buffer[65536];
  while (bytes.size() <= kMaxCollectionBytes) {
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) throw UsageError("cannot read " + name + ": " + std::strerror(errno));
    if (count == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(count));
  }
  if (bytes.size() > kMaxCollectionBytes) throw tooLarge();
  return bytes;
}

// True when the bytes hold at least one multi-byte UTF-8 sequence and nothing that is not UTF-8.
// Cyrillic in Windows-1251 practically never forms valid UTF-8, so such a file was saved in the
// wrong encoding.
bool LooksLikeUtf8(std::string_view bytes) {
  bool multiByte = false;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    std::size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
    } else if (lead >= 0x80) {
      return false;
    }
    if (i + length > bytes.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
    }
    multiByte = multiByte || length > 1;
    i += length;
  }
  return multiByte;
}

int Check(const std::string& path) {
  const std::string bytes = ReadCollectionFile(path);
  if (LooksLikeUtf8(bytes)) {
    throw UsageError(MessageName(path) + " is UTF-8, not Windows-1251; save it as Windows-1251");
  }
  // 0x98 is the one byte that Windows-1251 leaves undefined.
  const std::size_t undefined = bytes.find('\x98');
  if (undefined != std::string::npos) {
    const std::size_t line =
        1 + static_cast<std::size_t>(std::count(
                bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(undefined), '\n'));
    throw UsageError(MessageName(path) + " is not Windows-1251: line " + std::to_string(line) +
                     " holds the undefined byte 0x98");
  }
  const std::vector<std::string> lines = SplitCollectionLines(bytes);
  const std::vector<CollectionProblem> problems = CheckCollection(lines);
  const std::string name = DisplayName(path);
  // Written by their length: nothing in a message cuts it short.
  for (const CollectionProblem& problem : problems) {
    WriteText(stdout,
              name + ":" + std::to_string(problem.lineNumber) + ": " + problem.message + "\n");
  }
  if (!problems.empty()) return kExitProblems;
  WriteText(stdout, name + ": " + std::to_string(lines.size()) +
                        " lines, all 78 pairs in place; the collection is valid\n");
  return kExitOk;
}

int Run(const std::vector<std::string_view>& args) {
  if (args.empty()) throw UsageError("two partners expected; see zorvelt-cli --help");
  const std::string_view first = args[0];
  // Each mode takes a fixed number of arguments; anything more is a mistake worth reporting.
  const auto expect = [&args](std::size_t count, std::string_view what) {
    if (args.size() < count) throw UsageError(std::string(what) + " missing");
    if (args.size() > count) {
      throw UsageError("unexpected argument " + MessageName(args[count]));
    }
  };
  if (first == "--help" || first == "-h") {
    expect(1, "");
    std::fputs(kUsage.data(), stdout);
  } else if (first == "--version") {
    expect(1, "");
    std::printf("zorvelt-cli %s\n", ZORVELT_VERSION);
  } else if (first == "--check") {
    expect(2, "--check: the file name is");
    return Check(std::string(args[1]));
  } else if (first == "--all") {
    expect(2, "--all: partner 2 is");
    const ZodiacSign sign2 = PartnerSign(args[1]);
    for (ZodiacSign sign1 = 0; sign1 < 12; ++sign1) {
      if (sign1 > 0) std::printf("\n");
      PrintPair(sign1, sign2);
    }
  } else if (first.substr(0, 2) == "--") {
    throw UsageError("unknown option " + MessageName(first) + "; see zorvelt-cli --help");
  } else {
    expect(2, "partner 2 is");
    // Both partners are read before anything is printed, so bad input prints nothing else.
    const ZodiacSign sign1 = PartnerSign(args[0]);
    const ZodiacSign sign2 = PartnerSign(args[1]);
    PrintPair(sign1, sign2);
  }
  return kExitOk;
}

}  // namespace
}  // namespace zorvelt

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  try {
    const int code = zorvelt::Run(args);
    // A lost write (a full disk, a closed pipe) must not pass for success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
      std::fprintf(stderr, "zorvelt-cli: cannot write the output: %s\n", std::strerror(errno));
      return zorvelt::kExitBadInput;
    }
    return code;
  } catch (const zorvelt::UsageError& error) {
    std::fprintf(stderr, "zorvelt-cli: %s\n", error.what());
    return zorvelt::kExitBadInput;
  } catch (const std::bad_alloc&) {
    std::fputs("zorvelt-cli: out of memory\n", stderr);
    return zorvelt::kExitBadInput;
  } catch (const std::exception& error) {
    // No failure leaves the program as an abort: one message and the bad-input code.
    std::fprintf(stderr, "zorvelt-cli: %s\n", error.what());
    return zorvelt::kExitBadInput;
  } catch (...) {
    std::fputs("zorvelt-cli: unexpected error\n", stderr);
    return zorvelt::kExitBadInput;
  }
}
