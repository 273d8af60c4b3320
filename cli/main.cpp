// zorvelt-cli: the horoscope of a pair of partners in a terminal, the all-signs list of one
// partner, and a check of a text collection for the people who edit it. Prints UTF-8.
//
// Exit codes: 0 done (or a valid collection), 1 the collection has problems, 2 bad input.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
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
    "  zorvelt-cli --help | --version\n"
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

ZodiacSign PartnerSign(std::string_view text) {
  const std::optional<ZodiacSign> sign = ParsePartner(text);
  if (!sign) {
    throw UsageError("'" + std::string(text) +
                     "' is neither a date D.M (day 1-31, month 1-12) nor a sign name");
  }
  return *sign;
}

// Title and description of a pair, exactly as the horoscope window shows them.
void PrintPair(ZodiacSign sign1, ZodiacSign sign2) {
  const std::vector<std::string>& lines = CompatibilityTexts();
  const std::size_t line = FindPairLine(lines, MakePairKey(MakePairNumber(sign1, sign2)));
  // One past the last line stands for an empty text.
  const std::string body = line < lines.size() ? ExtractPairBody(lines[line]) : std::string();
  std::printf("%s\n%s\n", MakePairTitle(SignNames()[sign1], SignNames()[sign2]).c_str(),
              DecodeWindows1251(body).c_str());
}

std::string ReadFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) throw UsageError("cannot read '" + path + "': " + std::strerror(errno));
  std::string bytes;
  char buffer[65536];
  std::size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, count);
  const bool failed = std::ferror(file) != 0;
  const int error = errno;
  std::fclose(file);
  if (failed) throw UsageError("cannot read '" + path + "': " + std::strerror(error));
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
  const std::string bytes = ReadFile(path);
  if (LooksLikeUtf8(bytes)) {
    throw UsageError("'" + path + "' is UTF-8, not Windows-1251; save it as Windows-1251");
  }
  // 0x98 is the one byte that Windows-1251 leaves undefined.
  const std::size_t undefined = bytes.find('\x98');
  if (undefined != std::string::npos) {
    const std::size_t line =
        1 + static_cast<std::size_t>(std::count(
                bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(undefined), '\n'));
    throw UsageError("'" + path + "' is not Windows-1251: line " + std::to_string(line) +
                     " holds the undefined byte 0x98");
  }
  const std::vector<std::string> lines = SplitCollectionLines(bytes);
  const std::vector<CollectionProblem> problems = CheckCollection(lines);
  for (const CollectionProblem& problem : problems) {
    std::printf("%s:%zu: %s\n", path.c_str(), problem.lineNumber, problem.message.c_str());
  }
  if (!problems.empty()) return kExitProblems;
  std::printf("%s: %zu lines, all 78 pairs in place; the collection is valid\n", path.c_str(),
              lines.size());
  return kExitOk;
}

int Run(const std::vector<std::string_view>& args) {
  if (args.empty()) throw UsageError("two partners expected; see zorvelt-cli --help");
  const std::string_view first = args[0];
  // Each mode takes a fixed number of arguments; anything more is a mistake worth reporting.
  const auto expect = [&args](std::size_t count, std::string_view what) {
    if (args.size() < count) throw UsageError(std::string(what) + " missing");
    if (args.size() > count) {
      throw UsageError("unexpected argument '" + std::string(args[count]) + "'");
    }
  };
  if (first == "--help") {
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
    throw UsageError("unknown option '" + std::string(first) + "'; see zorvelt-cli --help");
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
  }
}
