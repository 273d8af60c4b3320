#include "core/compatibility.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace zorvelt {

// The collection's bytes, written into a generated source at build time from
// core/data/compatibility.txt.
extern const unsigned char kCompatibilityData[];
extern const std::size_t kCompatibilityDataSize;

namespace {

// One UTF-8 sequence per Windows-1251 byte: up to three bytes, packed in memory order into one
// 32-bit word so that the decoder stores each with a single four-byte copy.
struct Utf8Sequence {
  std::uint32_t packed;
  std::uint32_t length;
};

constexpr Utf8Sequence EncodeUtf8(char32_t code) {
  std::array<std::uint8_t, 3> bytes{};
  std::uint32_t length = 0;
  if (code < 0x80) {
    bytes = {static_cast<std::uint8_t>(code), 0, 0};
    length = 1;
  } else if (code < 0x800) {
    bytes = {static_cast<std::uint8_t>(0xC0 | (code >> 6)),
             static_cast<std::uint8_t>(0x80 | (code & 0x3F)), 0};
    length = 2;
  } else {
    bytes = {static_cast<std::uint8_t>(0xE0 | (code >> 12)),
             static_cast<std::uint8_t>(0x80 | ((code >> 6) & 0x3F)),
             static_cast<std::uint8_t>(0x80 | (code & 0x3F))};
    length = 3;
  }
  // Memory order: the first byte at the lowest address, whatever the machine's byte order.
  const std::uint32_t packed =
      std::endian::native == std::endian::little
          ? bytes[0] | (bytes[1] << 8) | (bytes[2] << 16)
          : (static_cast<std::uint32_t>(bytes[0]) << 24) | (bytes[1] << 16) | (bytes[2] << 8);
  return {packed, length};
}

// Code points of bytes 0x80..0xBF; 0xC0..0xFF are the contiguous letters U+0410..U+044F.
// Byte 0x98 is not defined in Windows-1251 and becomes the replacement character U+FFFD.
constexpr std::array<char32_t, 64> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88..8F
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98..9F
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0..A7
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8..AF
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0..B7
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8..BF
};

constexpr std::array<Utf8Sequence, 256> MakeDecodeTable() {
  std::array<Utf8Sequence, 256> table{};
  for (char32_t byte = 0; byte < 256; ++byte) {
    char32_t code = byte;
    if (byte >= 0xC0) {
      code = 0x0410 + (byte - 0xC0);
    } else if (byte >= 0x80) {
      code = kUpperHalf[byte - 0x80];
    }
    table[byte] = EncodeUtf8(code);
  }
  return table;
}

constexpr std::array<Utf8Sequence, 256> kDecodeTable = MakeDecodeTable();

bool IsTrimmed(char c) {
  return static_cast<unsigned char>(c) <= 32;
}

}  // namespace

std::vector<std::string> SplitCollectionLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
    if (end == std::string_view::npos) end = bytes.size();
    std::size_t length = end - start;
    if (length > 0 && bytes[start + length - 1] == '\r') --length;
    lines.emplace_back(bytes.substr(start, length));
    start = next;
  }
  return lines;
}

int MakePairNumber(ZodiacSign sign1, ZodiacSign sign2) {
  if (sign1 < 0 || sign1 > 11 || sign2 < 0 || sign2 > 11) {
    throw std::out_of_range("MakePairNumber: sign out of range");
  }
  const int low = sign1 < sign2 ? sign1 : sign2;
  const int high = sign1 < sign2 ? sign2 : sign1;
  // Rows before the low sign's row hold 12, 11, ... pairs; then the offset within the row.
  return low * (25 - low) / 2 + (high - low) + 1;
}

std::string MakePairTitle(std::string_view sign1Text, std::string_view sign2Text) {
  std::string title;
  title.reserve(sign1Text.size() + 3 + sign2Text.size());
  title.append(sign1Text);
  title.append(" - ");
  title.append(sign2Text);
  return title;
}

std::string MakePairKey(int pairNumber) {
  return std::to_string(pairNumber) + ' ';
}

std::size_t FindPairLine(const std::vector<std::string>& lines, std::string_view key) {
  // The first line holding the key anywhere wins. The position one past the last line stands
  // for an empty text, which never holds a key, so it is returned without being read.
  for (std::size_t j = 0; j < lines.size(); ++j) {
    if (lines[j].find(key) != std::string::npos) return j;
  }
  return lines.size();
}

std::string ExtractPairBody(std::string_view line) {
  const std::size_t dot = line.find('.');
  std::string_view rest = dot == std::string_view::npos ? line : line.substr(dot + 1);
  // Only codes 0..32 are trimmed; bytes from 128 up are letters and stay.
  while (!rest.empty() && IsTrimmed(rest.front())) rest.remove_prefix(1);
  while (!rest.empty() && IsTrimmed(rest.back())) rest.remove_suffix(1);
  return std::string(rest);
}

std::string PairDescription(const std::vector<std::string>& lines, int pairNumber) {
  const std::size_t line = FindPairLine(lines, MakePairKey(pairNumber));
  // One past the last line stands for an empty text.
  return line < lines.size() ? ExtractPairBody(lines[line]) : std::string();
}

const std::vector<std::string>& CompatibilityTexts() {
  static const std::vector<std::string> kLines = SplitCollectionLines(
      std::string_view(reinterpret_cast<const char*>(kCompatibilityData), kCompatibilityDataSize));
  return kLines;
}

std::string DecodeWindows1251(std::string_view bytes) {
  // Sized for the worst case (three bytes each) plus the fourth byte of the last word copied,
  // and cut back once at the end, so the loop never grows the string.
  std::string utf8(bytes.size() * 3 + 1, '\0');
  char* out = utf8.data();
  for (const char byte : bytes) {
    const Utf8Sequence& sequence = kDecodeTable[static_cast<unsigned char>(byte)];
    std::memcpy(out, &sequence.packed, sizeof sequence.packed);
    out += sequence.length;
  }
  utf8.resize(static_cast<std::size_t>(out - utf8.data()));
  return utf8;
}

}  // namespace zorvelt
