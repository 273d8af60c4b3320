#include "cli/collection_check.h"

#include <algorithm>
#include <array>

#include "core/compatibility.h"

namespace zorvelt {
namespace {

constexpr std::size_t kLineCount = 159;
constexpr std::size_t kIntroductionLines = 6;
constexpr std::size_t kMaxLineLength = 4096;
constexpr int kPairCount = 78;

// The heads as the collection has always spelled them, irregular spacing and "Весь" included.
constexpr std::array<std::string_view, kPairCount> kHeads = {
    "1 Овен - Овен.",
    "2 Овен - Телец.",
    "3 Овен--Близнецы.",
    "4 Овен - Рак.",
    "5 Овен-Лев.",
    "6 Овен-Дева.",
    "7 Овен - Весы.",
    "8 Овен - Скорпион.",
    "9 Овен - Стрелец.",
    "10 Овен - Козерог.",
    "11 Овен - Водолей.",
    "12 Овен - Рыбы.",
    "13 Телец - Телец.",
    "14 Телец - Близнецы.",
    "15 Телец - Рак.",
    "16 Телец - Лев.",
    "17 Телец - Дева.",
    "18 Телец - Весы.",
    "19 Телец - Скорпион.",
    "20 Телец - Стрелец.",
    "21 Телец - Козерог.",
    "22 Телец - Водолей.",
    "23 Телец - Рыбы.",
    "24 Близнецы - Близнецы.",
    "25 Близнецы - Рак.",
    "26 Близнецы-Лев.",
    "27 Близнецы - Дева.",
    "28 Близнецы - Весы.",
    "29 Близнецы - Скорпион.",
    "30 Близнецы - Стрелец.",
    "31 Близнецы-Козерог.",
    "32 Близнецы - Водолей.",
    "33 Близнецы - Рыбы.",
    "34 Рак - Рак.",
    "35 Рак - Лев.",
    "36 Рак - Дева.",
    "37 Рак - Весы.",
    "38 Рак - Скорпион.",
    "39 Рак-Стрелец.",
    "40 Рак - Козерог.",
    "41 Рак -Водолей.",
    "42 Рак - Рыбы.",
    "43 Лев -Лев.",
    "44 Лев - Дева.",
    "45 Лев - Весы.",
    "46 Лев - Скорпион.",
    "47 Лев - Стрелец.",
    "48 Лев - Козерог.",
    "49 Лев - Водолей.",
    "50 Лев - Рыбы.",
    "51 Дева--Дева.",
    "52 Дева-Весы.",
    "53 Дева -Скорпион (подобен союзу Плутона и Прозерпины).",
    "54 Дева- Стрелец.",
    "55 Дева- Козерог.",
    "56 Дева--Водолей.",
    "57 Дева- Рыбы.",
    "58 Весь-Весы.",
    "59 Весы - Скорпион.",
    "60 Весы - Стрелец.",
    "61 Весы - Козерог.",
    "62 Весы - Водолей.",
    "63 Весы - Рыбы.",
    "64 Скорпион - Скорпион.",
    "65 Скорпион - Стрелец.",
    "66 Скорпион - Козерог.",
    "67 Скорпион-Водолей.",
    "68 Скорпион-Рыбы.",
    "69 Стрелец-Стрелец.",
    "70 Стрелец-Козерог.",
    "71 Стрелец-Водолей.",
    "72 Стрелец-Рыбы.",
    "73 Козерог-Козерог.",
    "74 Козерог - Водолей.",
    "75 Козерог - Рыбы.",
    "76 Водолей - Водолей.",
    "77 Водолей - Рыбы.",
    "78 Рыбы - Рыбы.",
};

// What a well-formed collection holds at a line index below kLineCount.
struct LineRole {
  enum Kind { kIntroduction, kEmpty, kPair } kind;
  int pairNumber;  // for kPair
};

LineRole RoleOfLine(std::size_t index) {
  if (index < kIntroductionLines) return {LineRole::kIntroduction, 0};
  if (index >= 7 && index <= 10) return {LineRole::kPair, static_cast<int>(index) - 6};
  if (index >= 12 && index <= 58 && index % 2 == 0) {
    return {LineRole::kPair, static_cast<int>(index - 2) / 2};
  }
  if (index >= 59 && index % 2 == 1) return {LineRole::kPair, static_cast<int>(index - 1) / 2};
  return {LineRole::kEmpty, 0};
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// A control character other than TAB: the program's text fields would break or cut a line there.
bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte < 0x20 && byte != '\t') || byte == 0x7F;
}

// Text for a message, its control characters written as \xHH so that it stays on its line.
std::string Shown(std::string_view utf8) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string shown;
  for (const char c : utf8) {
    if (IsControl(c)) {
      const auto byte = static_cast<unsigned char>(c);
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 0xF];
    } else {
      shown += c;
    }
  }
  return shown;
}

// The start of a line for a message: its head when it has a short one, else its first characters.
std::string Quote(std::string_view line) {
  if (line.empty()) return "an empty line";
  constexpr std::size_t kShown = 60;
  const std::size_t dot = line.find('.');
  if (dot != std::string_view::npos && dot < kShown) {
    return "\"" + Shown(DecodeWindows1251(line.substr(0, dot + 1))) + "\"";
  }
  if (line.size() <= kShown) return "\"" + Shown(DecodeWindows1251(line)) + "\"";
  return "\"" + Shown(DecodeWindows1251(line.substr(0, kShown))) + "...\"";
}

// The names of the control characters an editor lets through most easily.
std::string ControlName(unsigned char byte) {
  switch (byte) {
    case 0x00:
      return "a NUL byte";
    case '\r':
      return "a carriage return";
    default:
      return "the control character " + Shown(std::string(1, static_cast<char>(byte)));
  }
}

// A UTF-8 byte-order mark in front of the first line: the file was saved by an editor that
// marks UTF-8, and its first line starts with three stray characters.
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Control characters and a byte-order mark: each line that holds one is reported once, at its
// first such character.
void CheckCharacters(const std::vector<std::string>& lines,
                     std::vector<CollectionProblem>& problems) {
  if (!lines.empty() && StartsWith(lines[0], kUtf8Bom)) {
    problems.push_back({1,
                        "starts with a UTF-8 byte-order mark; a Windows-1251 collection has "
                        "none (save it without the mark)"});
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const auto control = std::find_if(line.begin(), line.end(), IsControl);
    if (control == line.end()) continue;
    problems.push_back({i + 1, "holds " + ControlName(static_cast<unsigned char>(*control)) +
                                   " at column " + std::to_string(control - line.begin() + 1) +
                                   "; a line may hold no control character but TAB"});
  }
}

std::string QuoteKey(int pairNumber) {
  return "\"" + MakePairKey(pairNumber) + "\"";
}

// The head through the line's first "." decoded, to compare with the head that belongs there.
bool HasHead(std::string_view line, int pairNumber) {
  const std::size_t dot = line.find('.');
  if (dot == std::string_view::npos) return false;
  return DecodeWindows1251(line.substr(0, dot + 1)) == PairHead(pairNumber);
}

// Checks that every line stands where the layout puts it. A line of the wrong kind means lines
// were added, removed or moved; every line below would then be reported too, so the check stops
// at the first such line and names it.
void CheckLayout(const std::vector<std::string>& lines, std::vector<CollectionProblem>& problems) {
  const std::size_t checked = std::min(lines.size(), kLineCount);
  for (std::size_t i = 0; i < checked; ++i) {
    const std::string& line = lines[i];
    const LineRole role = RoleOfLine(i);
    const std::size_t number = i + 1;
    switch (role.kind) {
      case LineRole::kIntroduction:
        if (line.empty()) {
          problems.push_back({number, "an introduction line must not be empty"});
        } else if (line.find_first_of("0123456789") != std::string::npos) {
          problems.push_back({number, "an introduction line must hold no digits"});
        }
        break;
      case LineRole::kEmpty:
        if (!line.empty()) {
          problems.push_back({number, "must be empty, found " + Quote(line) +
                                          " (lines below are not checked for their place)"});
          return;
        }
        break;
      case LineRole::kPair: {
        const int n = role.pairNumber;
        if (HasHead(line, n)) {
          if (ExtractPairBody(line).empty()) {
            problems.push_back({number, "pair " + std::to_string(n) + " has no description"});
          }
        } else if (StartsWith(line, MakePairKey(n))) {
          problems.push_back({number, "the head of pair " + std::to_string(n) + " must read \"" +
                                          std::string(PairHead(n)) + "\", found " + Quote(line)});
        } else {
          problems.push_back({number, "the line of pair " + std::to_string(n) + " \"" +
                                          std::string(PairHead(n)) + "\" belongs here, found " +
                                          Quote(line) +
                                          " (lines below are not checked for their place)"});
          return;
        }
        break;
      }
    }
  }
}

// The lookup takes the first line holding the key anywhere, so each key must first turn up on
// its own pair's line: no line above it may hold the key, not even inside a description.
void CheckKeys(const std::vector<std::string>& lines, std::vector<CollectionProblem>& problems) {
  for (int n = 1; n <= kPairCount; ++n) {
    const std::string key = MakePairKey(n);
    const std::size_t found = FindPairLine(lines, key);
    const std::string pair = "pair " + std::to_string(n) + " \"" + std::string(PairHead(n)) + "\"";
    if (found == lines.size()) {
      problems.push_back(
          {ExpectedPairLine(n) + 1, pair + ": no line holds its key " + QuoteKey(n)});
      continue;
    }
    if (StartsWith(lines[found], key)) continue;
    const auto own =
        std::find_if(lines.begin() + static_cast<std::ptrdiff_t>(found), lines.end(),
                     [&key](const std::string& line) { return StartsWith(line, key); });
    const std::string where = own == lines.end()
                                  ? "; pair " + std::to_string(n) + " has no line of its own"
                                  : " above the line of " + pair + " (line " +
                                        std::to_string(own - lines.begin() + 1) + ")";
    problems.push_back(
        {found + 1, "holds the key " + QuoteKey(n) + where + ", so the lookup stops here"});
  }
}

}  // namespace

std::string_view PairHead(int pairNumber) {
  return kHeads.at(pairNumber - 1);
}

std::size_t ExpectedPairLine(int pairNumber) {
  if (pairNumber <= 4) return pairNumber + 6;
  if (pairNumber <= 28) return 2 * pairNumber + 2;
  return 2 * pairNumber + 1;
}

std::vector<CollectionProblem> CheckCollection(const std::vector<std::string>& lines) {
  std::vector<CollectionProblem> problems;
  if (lines.size() < kLineCount) {
    problems.push_back({std::max<std::size_t>(lines.size(), 1),
                        "the collection ends after " + std::to_string(lines.size()) +
                            " lines; it must have " + std::to_string(kLineCount) +
                            ", the last one empty"});
  } else if (lines.size() > kLineCount) {
    problems.push_back({kLineCount + 1, "the collection must end after line " +
                                            std::to_string(kLineCount) + ", found " +
                                            std::to_string(lines.size()) + " lines"});
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].size() > kMaxLineLength) {
      problems.push_back({i + 1, "the line is " + std::to_string(lines[i].size()) +
                                     " characters long; at most " + std::to_string(kMaxLineLength) +
                                     " are allowed"});
    }
  }
  CheckCharacters(lines, problems);
  CheckLayout(lines, problems);
  CheckKeys(lines, problems);
  std::stable_sort(problems.begin(), problems.end(),
                   [](const CollectionProblem& a, const CollectionProblem& b) {
                     return a.lineNumber < b.lineNumber;
                   });
  return problems;
}

}  // namespace zorvelt
