#include "cli/partner_parser.h"

#include <string>

namespace zorvelt {
namespace {

// A number of one or two decimal digits, or -1.
int SmallNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > 2) return -1;
  int value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Decodes UTF-8 and folds the letter case of Latin and Cyrillic letters, which is all the sign
// names need; an invalid sequence gives an empty result, which matches no name. Decoding is
// strict: an overlong form, a surrogate or a code point above U+10FFFF is invalid, so no other
// spelling of a sign's bytes can pass for it.
std::u32string FoldCase(std::string_view utf8) {
  std::u32string folded;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    char32_t code = 0;
    std::size_t length = 1;
    if (lead < 0x80) {
      code = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      code = lead & 0x1F;
      length = 2;
    } else if ((lead & 0xF0) == 0xE0) {
      code = lead & 0x0F;
      length = 3;
    } else if ((lead & 0xF8) == 0xF0) {
      code = lead & 0x07;
      length = 4;
    } else {
      return {};
    }
    if (i + length > utf8.size()) return {};
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) return {};
      code = (code << 6) | (next & 0x3F);
    }
    // The smallest code point that needs this many bytes.
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kShortest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
      return {};
    }
    if (code >= U'A' && code <= U'Z') code += 0x20;
    if (code >= 0x0410 && code <= 0x042F) code += 0x20;  // А..Я to а..я
    if (code == 0x0401) code = 0x0451;                   // Ё to ё
    folded.push_back(code);
    i += length;
  }
  return folded;
}

}  // namespace

std::optional<ZodiacSign> ParsePartner(std::string_view text) {
  const std::size_t dot = text.find('.');
  if (dot != std::string_view::npos) {
    const int day = SmallNumber(text.substr(0, dot));
    const int month = SmallNumber(text.substr(dot + 1));
    if (day < 1 || day > 31 || month < 1 || month > 12) return std::nullopt;
    return SignForDate(day, month - 1);
  }
  const std::u32string folded = FoldCase(text);
  if (folded.empty()) return std::nullopt;
  for (std::size_t sign = 0; sign < SignNames().size(); ++sign) {
    if (FoldCase(SignNames()[sign]) == folded) return static_cast<ZodiacSign>(sign);
  }
  return std::nullopt;
}

}  // namespace zorvelt
