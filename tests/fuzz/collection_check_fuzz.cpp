// The collection check in process: it must not crash on any bytes, and a collection it calls
// valid must give every pair its whole description through the program's own lookup: the key
// finds the pair's own line, and the body cut from it is everything after the head with only
// spaces and tabs trimmed, holds text, and holds no control character (a CR would break the line
// in the text field, a NUL would end it on the terminal).
//
// Input: either the bytes of a collection file, or "@" followed by edits of the shipped
// collection, so that the fuzzer starts from a valid collection and looks for small changes that
// the check lets through. An edit is four bytes (line, position high and low, operation) and,
// for the operations that write, a length byte and that many bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/collection_check.h"
#include "core/compatibility.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using zorvelt::fuzz::Fail;

bool IsControl(unsigned char c) {
  return (c < 0x20 && c != '\t') || c == 0x7F;
}

std::vector<std::string> EditedShippedCollection(std::string_view edits) {
  std::vector<std::string> lines = zorvelt::CompatibilityTexts();
  std::size_t at = 0;
  while (at + 4 <= edits.size()) {
    const auto byte = [&edits](std::size_t i) { return static_cast<unsigned char>(edits[i]); };
    const std::size_t line = byte(at) % (lines.size() + 1);
    const std::size_t position = byte(at + 1) * 256u + byte(at + 2);
    const unsigned operation = byte(at + 3) % 5;
    at += 4;
    std::string bytes;
    if (operation <= 2 && at < edits.size()) {
      const std::size_t length = std::min<std::size_t>(byte(at), edits.size() - at - 1);
      bytes.assign(edits.substr(at + 1, length));
      at += 1 + length;
    }
    if (operation == 3) {
      if (line < lines.size()) lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(line));
      continue;
    }
    if (operation == 4) {
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(line), std::string());
      continue;
    }
    if (line == lines.size()) continue;
    std::string& text = lines[line];
    const std::size_t place = position % (text.size() + 1);
    if (operation == 0) text.insert(place, bytes);
    if (operation == 1) text.replace(place, bytes.size(), bytes);
    if (operation == 2) text.erase(place, bytes.size());
  }
  return lines;
}

std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text.substr(0, 80)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02X", byte);
      out += code;
    } else {
      out += c;
    }
  }
  return zorvelt::DecodeWindows1251(out);
}

void CheckValidCollectionGivesWholeBodies(const std::vector<std::string>& lines) {
  for (int n = 1; n <= 78; ++n) {
    const std::string pair = "pair " + std::to_string(n);
    const std::size_t found = zorvelt::FindPairLine(lines, zorvelt::MakePairKey(n));
    if (found != zorvelt::ExpectedPairLine(n)) {
      Fail("valid collection, yet the key of " + pair + " finds line " + std::to_string(found + 1));
    }
    const std::string_view line = lines[found];
    const std::size_t dot = line.find('.');
    if (dot == std::string_view::npos) Fail("valid collection, yet " + pair + " has no head");
    std::string_view written = line.substr(dot + 1);
    const std::size_t first = written.find_first_not_of(" \t");
    written = first == std::string_view::npos
                  ? std::string_view()
                  : written.substr(first, written.find_last_not_of(" \t") - first + 1);
    const std::string body = zorvelt::ExtractPairBody(line);
    if (body.empty()) Fail("valid collection, yet " + pair + " has no description");
    if (body != written) {
      Fail("valid collection, yet the body of " + pair + " is not its whole description: \"" +
           Escaped(written) + "\"");
    }
    for (std::size_t i = 0; i < body.size(); ++i) {
      if (IsControl(static_cast<unsigned char>(body[i]))) {
        Fail("valid collection, yet the body of " + pair + " holds a control character at " +
             std::to_string(i) + ": \"" + Escaped(body.substr(i < 20 ? 0 : i - 20, 40)) + "\"");
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = !input.empty() && input[0] == '@'
                                             ? EditedShippedCollection(input.substr(1))
                                             : zorvelt::SplitCollectionLines(input);
  if (zorvelt::CheckCollection(lines).empty()) CheckValidCollectionGivesWholeBodies(lines);
  return 0;
}
