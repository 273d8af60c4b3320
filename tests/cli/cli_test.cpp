// zorvelt-cli run as its own process: what it prints, where, and with which exit code.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/compatibility.h"
#include "core/zodiac.h"

// Handed to posix_spawn so the program runs with the test's own environment.
extern char** environ;

namespace zorvelt {
namespace {

namespace fs = std::filesystem;

// exitCode stays -1 when spawning fails or the program ends by a signal, and becomes -2 when the
// run is stopped on timeout.
struct CliResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Binary mode, so "\r\n" and every other byte reach the comparisons unchanged.
std::string ReadAll(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Ends every line, the last included, with end: {"a", "b"} gives "a\nb\n", and an empty vector
// gives "".
std::string Join(const std::vector<std::string>& lines, const std::string& end = "\n") {
  std::string joined;
  for (const std::string& line : lines) joined += line + end;
  return joined;
}

// The edits below are written in UTF-8; a collection file holds Windows-1251. Only ASCII and the
// Russian letters are needed.
std::string Cp1251(std::string_view utf8) {
  std::string bytes;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      bytes += static_cast<char>(lead);
      continue;
    }
    // A byte from 0x80 up is taken as the lead of a two-byte sequence whose 5 + 6 payload bits
    // form the code point: D0 90 gives 0x410, which maps to 0xC0; the two code points outside the
    // contiguous run get their own bytes.
    const char32_t code = ((lead & 0x1F) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F);
    if (code == 0x0401) {
      bytes += '\xA8';
    } else if (code == 0x0451) {
      bytes += '\xB8';
    } else {
      bytes += static_cast<char>(0xC0 + (code - 0x0410));
    }
  }
  return bytes;
}

// The description as the program must print it: the pair's line is found by its key in the
// embedded collection, cut after its head and decoded to UTF-8.
std::string Body(int pairNumber) {
  const std::vector<std::string>& lines = CompatibilityTexts();
  return DecodeWindows1251(ExtractPairBody(lines[FindPairLine(lines, MakePairKey(pairNumber))]));
}

class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the six X's in place, which is why pattern is a mutable string and dir_ is
    // taken from it only after the call.
    std::string pattern = (fs::temp_directory_path() / "zorvelt-cli-test-XXXXXX").string();
    // An assertion in SetUp skips the test body when no directory could be made.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs the program with stdout and stderr captured in files, so neither can block the other.
  CliResult Run(const std::vector<std::string>& args) {
    const std::string outPath = (dir_ / "stdout").string();
    const std::string errPath = (dir_ / "stderr").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard input is /dev/null, so a program that reads it sees end of input at once instead of
    // waiting.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // argv[0] is the program's path; argv points into argStrings, which must stay alive until
    // posix_spawn has returned.
    std::vector<std::string> argStrings = {ZORVELT_CLI_PATH};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : argStrings) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    CliResult result;
    // posix_spawn returns an error number rather than setting errno; on failure there is no child
    // to wait for, so the result keeps exitCode -1.
    const int spawned =
        posix_spawn(&pid, ZORVELT_CLI_PATH, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0) << ZORVELT_CLI_PATH;
    if (spawned != 0) return result;
    // A program that hangs (on a FIFO without a writer, say) is stopped after 10 s: exit -2.
    int status = 0;
    // Polls every 10 ms, so 1000 polls make about 10 s; after SIGKILL the blocking waitpid reaps
    // the child before its files are read.
    for (int waited = 0; waitpid(pid, &status, WNOHANG) == 0; ++waited) {
      if (waited == 1000) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        result.exitCode = -2;
        break;
      }
      usleep(10'000);
    }
    // A child ended by a signal is not WIFEXITED and is reported as -1.
    if (result.exitCode != -2) result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadAll(outPath);
    result.err = ReadAll(errPath);
    return result;
  }

  // A collection file written from lines, each ended by "\n" as the shipped file does.
  std::string WriteCollection(const std::vector<std::string>& lines,
                              const std::string& end = "\n") {
    // Every call writes the same path, so each call replaces the file an earlier call returned.
    const fs::path path = dir_ / "collection.txt";
    WriteAll(path, Join(lines, end));
    return path.string();
  }

  fs::path dir_;
};

TEST_F(CliTest, PrintsTheTitleAndDescriptionOfAPair) {
  // "1.1" falls in Козерог for both partners, which is pair 73.
  const CliResult result = Run({"1.1", "1.1"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, "Козерог - Козерог\n" + Body(73) + "\n");
  EXPECT_EQ(result.err, "");
}

TEST_F(CliTest, ReadsDatesAndSignNamesInAnyCase) {
  const struct {
    std::string partner1, partner2, title;
    int pair;
  } cases[] = {
      {"20.3", "19.3", "Овен - Рыбы", 12},
      {"Телец", "Овен", "Телец - Овен", 2},  // the partners' order, not the signs'
      {"оВеН", "ТЕЛЕЦ", "Овен - Телец", 2},
      {"близнецы", "rak", "", 0},  // Latin letters are no sign name
      {"01.01", "31.2", "Козерог - Рыбы", 75},
      {"31.4", "20.1", "Телец - Водолей", 22},
      {"21.12", "20.12", "Козерог - Стрелец", 70},
      {"ДЕВА", "скорпион", "Дева - Скорпион", 53},
      // Only the shortest UTF-8 form of a letter is a letter: "Лев" with an overlong "Л" (three
      // and four bytes), a surrogate, a code point beyond U+10FFFF.
      {"1.1", "\xE0\x90\x9B\xD0\xB5\xD0\xB2", "", 0},
      {"1.1", "\xF0\x80\x90\x9B\xD0\xB5\xD0\xB2", "", 0},
      {"1.1", "\xED\xA0\x80\xD0\xB5\xD0\xB2", "", 0},
      {"1.1", "\xF4\x90\x80\x80", "", 0},
  };
  // A case with pair 0 must be refused with exit 2, and only its exit code is checked; the others
  // must print the title line, then the description and a newline.
  for (const auto& c : cases) {
    const CliResult result = Run({c.partner1, c.partner2});
    if (c.pair == 0) {
      EXPECT_EQ(result.exitCode, 2) << c.partner2;
      continue;
    }
    EXPECT_EQ(result.exitCode, 0) << c.partner1 << " " << c.partner2 << ": " << result.err;
    EXPECT_EQ(result.out, c.title + "\n" + Body(c.pair) + "\n");
  }
}

TEST_F(CliTest, ListsPartner2WithEverySign) {
  // Expects twelve blocks, one per sign index 0 to 11 as the first partner with Лев, index 4, as
  // the second.
  const CliResult result = Run({"--all", "лев"});
  EXPECT_EQ(result.exitCode, 0);
  std::string expected;
  for (ZodiacSign sign1 = 0; sign1 < 12; ++sign1) {
    // One empty line between blocks and none after the last.
    if (sign1 > 0) expected += "\n";
    expected +=
        std::string(SignNames()[sign1]) + " - Лев\n" + Body(MakePairNumber(sign1, 4)) + "\n";
  }
  EXPECT_EQ(result.out, expected);
}

TEST_F(CliTest, AnswersHelpAndVersion) {
  const CliResult version = Run({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, "zorvelt-cli 1.01\n");
  const CliResult help = Run({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("--check FILE"), std::string::npos);
  const CliResult h = Run({"-h"});
  EXPECT_EQ(h.exitCode, 0);
  // -h must print exactly what --help prints.
  EXPECT_EQ(h.out, help.out);
}

// Bad input: one message on stderr, nothing on stdout, exit code 2.
TEST_F(CliTest, RefusesBadInputWithOneMessage) {
  // utf8.txt is UTF-8, not Windows-1251; undefined.txt is the embedded collection with the
  // undefined byte 0x98 at offset 10.
  WriteAll(dir_ / "utf8.txt", Join({"Введение", "1 Овен - Овен. Текст."}));
  std::string undefinedByte = Join(CompatibilityTexts());
  undefinedByte[10] = '\x98';
  WriteAll(dir_ / "undefined.txt", undefinedByte);
  // Not a collection, and refused before it is read whole: a device without end, a FIFO that
  // nobody writes, a file larger than 1 MiB.
  ASSERT_EQ(mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  // One byte over 1 MiB; CheckAcceptsTheShippedCollection shows that exactly 1 MiB is still read.
  WriteAll(dir_ / "large.txt", std::string(1024 * 1024 + 1, '\n'));
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"Змееносец", "1.1"},
      {"1.1", "32.13"},
      {"32.1", "1.1"},
      {"0.1", "1.1"},
      {"1.0", "1.1"},
      {"1.", "1.1"},
      {"-5.1", "1.1"},
      {"1.1"},
      {"1.1", "1.1", "1.1"},
      {"--all"},
      {"--all", "Овен", "Телец"},
      {"--all", "13.13"},
      {"--check"},
      {"--check", (dir_ / "missing.txt").string()},
      {"--check", dir_.string()},
      {"--check", (dir_ / "utf8.txt").string()},
      {"--check", (dir_ / "undefined.txt").string()},
      {"--check", "/dev/zero"},
      {"--check", (dir_ / "fifo").string()},
      {"--check", (dir_ / "large.txt").string()},
      {"--check", (dir_ / "missing\nzorvelt-cli: forged").string()},
      {"--version", "x"},
      {"--colour"},
  };
  // Every case must exit 2 with nothing on stdout and one stderr line starting with "zorvelt-cli:
  // ".
  for (const std::vector<std::string>& args : cases) {
    std::string shown;
    for (const std::string& arg : args) shown += arg + " ";
    const CliResult result = Run(args);
    EXPECT_EQ(result.exitCode, 2) << shown;
    EXPECT_EQ(result.out, "") << shown;
    EXPECT_EQ(result.err.rfind("zorvelt-cli: ", 0), 0u) << shown << result.err;
    // The first newline must be the last byte; an empty stderr would pass this line, since size()
    // - 1 wraps to npos, but it already fails the prefix check above.
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << shown << result.err;
  }
}

TEST_F(CliTest, CheckAcceptsTheShippedCollection) {
  const CliResult result = Run({"--check", ZORVELT_COLLECTION_FILE});
  EXPECT_EQ(result.exitCode, 0) << result.out;
  // A passing check prints a single line on stdout.
  EXPECT_EQ(result.out.find('\n'), result.out.size() - 1) << result.out;
  EXPECT_EQ(result.err, "");
  // Both line-end conventions load alike.
  const CliResult crlf = Run({"--check", WriteCollection(CompatibilityTexts(), "\r\n")});
  EXPECT_EQ(crlf.exitCode, 0) << crlf.out;
  // TAB is the one control character a line may hold.
  std::vector<std::string> tab = CompatibilityTexts();
  // Puts a TAB at byte 40 of the ninth line.
  tab[8].insert(40, "\t");
  const CliResult tabbed = Run({"--check", WriteCollection(tab)});
  EXPECT_EQ(tabbed.exitCode, 0) << tabbed.out;
  // A collection exactly 1 MiB long is read (and found wrong, not refused).
  std::vector<std::string> padded = CompatibilityTexts();
  const std::size_t size = Join(padded).size();
  // Join adds one "\n" per line, so padding the empty last line by 1 MiB minus the current size
  // makes the file exactly 1 MiB; that line is no longer empty, so the check reports a problem and
  // exits 1.
  padded.back().append(1024 * 1024 - size, 'x');
  const CliResult full = Run({"--check", WriteCollection(padded)});
  EXPECT_EQ(full.exitCode, 1) << full.err;
}

// A file name that holds a newline cannot forge a FILE:LINE: line: it is quoted and escaped.
TEST_F(CliTest, FileNamesWithControlCharactersAreQuoted) {
  std::vector<std::string> lines = CompatibilityTexts();
  lines.pop_back();
  const fs::path path = dir_ / "a\nb.txt:1: forged\x1B";
  WriteAll(path, Join(lines));
  const CliResult result = Run({"--check", path.string()});
  EXPECT_EQ(result.exitCode, 1);
  // The name is printed in quotes with the newline written as \n and ESC as \x1B, so the report
  // stays on one line and its first colon is the real one.
  EXPECT_EQ(result.out, "\"" + dir_.string() + "/a\\nb.txt:1: forged\\x1B\":158: " +
                            "the collection ends after 158 lines; it must have 159, the last one "
                            "empty\n");
}

// Each broken copy exits with 1 and names the problem at its line (counted from 1).
TEST_F(CliTest, CheckReportsEachProblemWithItsLine) {
  // Each case edits a copy of the embedded lines; the indexes are 0-based while reports count
  // lines from 1, so erasing index 81 is reported at ":82:".
  const std::vector<std::string> shipped = CompatibilityTexts();
  const struct {
    const char* what;
    std::function<void(std::vector<std::string>&)> edit;
    std::vector<std::string> expected;  // substrings of the report
  } cases[] = {
      {"pair 40's line removed",
       [](auto& lines) { lines.erase(lines.begin() + 81); },
       {":82: the line of pair 40 \"40 Рак - Козерог.\" belongs here", "key \"40 \"",
        ":158: the collection ends after 158 lines"}},
      {"pair 12's key in pair 11's description",
       [](auto& lines) { lines[24] += " 12 "; },
       {":25: holds the key \"12 \" above the line of pair 12"}},
      {"pair 5's key in the introduction",
       [](auto& lines) { lines[1] += " 5 "; },
       {":2: an introduction line must hold no digits", ":2: holds the key \"5 \""}},
      {"a head respelled",
       [](auto& lines) { lines[117] = Cp1251("58 Весы-Весы. Текст."); },
       {":118: the head of pair 58 must read \"58 Весь-Весы.\""}},
      {"an overlong line",
       [](auto& lines) { lines[157].append(5000, 'x'); },
       {":158: the line is "}},
      {"a head without its dot",
       [](auto& lines) { lines[7] = Cp1251("1 Овен - Овен, текст без точки"); },
       {":8: the head of pair 1 must read"}},
      {"no description",
       [](auto& lines) { lines[7] = Cp1251("1 Овен - Овен.   "); },
       {":8: pair 1 has no description"}},
      {"an empty separator filled",
       [](auto& lines) { lines[6] = Cp1251("Ещё одна строка введения."); },
       {":7: must be empty"}},
      {"the last empty line removed",
       [](auto& lines) { lines.pop_back(); },
       {":158: the collection ends after 158 lines"}},
      {"a line added at the end",
       [](auto& lines) { lines.push_back(""); },
       {":160: the collection must end after line 159"}},
      // Control characters cut or break a line in the program's text fields.
      {"a carriage return inside pair 2's description",
       [](auto& lines) { lines[8].insert(100, "\r"); },
       {":9: holds a carriage return at column 101; a line may hold no control character but "
        "TAB"}},
      {"a NUL byte inside pair 14's description",
       [](auto& lines) { lines[30].insert(60, std::string(1, '\0')); },
       {":31: holds a NUL byte at column 61"}},
      {"an escape sequence in the introduction",
       [](auto& lines) { lines[0] += "\x1B[2J"; },
       {":1: holds the control character \\x1B at column "}},
      {"a control character quoted in another problem",
       [](auto& lines) { lines[6] = "\x07\x01"; },
       {":7: must be empty, found \"\\x07\\x01\""}},
      {"a UTF-8 byte-order mark in front",
       [](auto& lines) { lines[0].insert(0, "\xEF\xBB\xBF"); },
       {":1: starts with a UTF-8 byte-order mark"}},
  };
  // A broken collection exits 1 with its report on stdout and nothing on stderr, unlike refused
  // input, which exits 2 with a message on stderr.
  for (const auto& c : cases) {
    std::vector<std::string> lines = shipped;
    c.edit(lines);
    const CliResult result = Run({"--check", WriteCollection(lines)});
    EXPECT_EQ(result.exitCode, 1) << c.what << "\n" << result.out << result.err;
    // Each expected string only has to occur somewhere in the report, so the rest of a message may
    // change.
    for (const std::string& part : c.expected) {
      EXPECT_NE(result.out.find(part), std::string::npos) << c.what << ": " << part << "\n"
                                                          << result.out;
    }
    EXPECT_EQ(result.err, "") << c.what;
  }
}

}  // namespace
}  // namespace zorvelt
