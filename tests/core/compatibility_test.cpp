#include "core/compatibility.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <set>
#include <string>
#include <vector>

namespace zorvelt {
namespace {

TEST(MakePairNumber, NumbersEveryUnorderedPairOnce) {
  std::set<int> numbers;
  for (ZodiacSign a = 0; a < 12; ++a) {
    for (ZodiacSign b = 0; b < 12; ++b) {
      const int n = MakePairNumber(a, b);
      EXPECT_GE(n, 1);
      EXPECT_LE(n, 78);
      EXPECT_EQ(n, MakePairNumber(b, a)) << a << ", " << b;
      if (a <= b) numbers.insert(n);
    }
  }
  EXPECT_EQ(numbers.size(), 78u);
}

TEST(MakePairNumber, CountsRowByRow) {
  const struct {
    ZodiacSign sign1, sign2;
    int number;
  } cases[] = {
      {0, 0, 1},  {0, 11, 12}, {1, 1, 13},  {1, 0, 2},    {2, 3, 25}, {4, 10, 49},
      {5, 7, 53}, {6, 6, 58},  {9, 11, 75}, {11, 11, 78}, {2, 2, 24}, {3, 3, 34},
      {7, 7, 64}, {8, 8, 69},  {9, 9, 73},  {10, 10, 76},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MakePairNumber(c.sign1, c.sign2), c.number) << c.sign1 << ", " << c.sign2;
  }
}

TEST(MakePairNumber, RefusesASignOutsideTheList) {
  EXPECT_THROW(MakePairNumber(-1, 0), std::out_of_range);
  EXPECT_THROW(MakePairNumber(0, 12), std::out_of_range);
}

TEST(MakePairTitleAndKey, FollowThePartnersOrderAndTheNumber) {
  EXPECT_EQ(MakePairTitle("Овен", "Телец"), "Овен - Телец");
  EXPECT_EQ(MakePairTitle("Телец", "Овен"), "Телец - Овен");
  EXPECT_EQ(MakePairTitle("", ""), " - ");
  EXPECT_EQ(MakePairKey(1), "1 ");
  EXPECT_EQ(MakePairKey(10), "10 ");
  EXPECT_EQ(MakePairKey(78), "78 ");
}

TEST(FindPairLine, TakesTheFirstLineHoldingTheKeyAnywhere) {
  const std::vector<std::string> lines = {"no key", "", "11 x. body", "1 y. body", "21 z."};
  EXPECT_EQ(FindPairLine(lines, "1 "), 2u);  // inside "11 ", above pair 1's own line
  EXPECT_EQ(FindPairLine(lines, "21 "), 4u);
  EXPECT_EQ(FindPairLine(lines, "y."), 3u);
  EXPECT_EQ(FindPairLine(lines, "1  "), lines.size());
  EXPECT_EQ(FindPairLine(lines, "Y."), lines.size());  // case-sensitive
}

// Absent keys give Count. The vector is trimmed to its size, so a read one past the last line
// would touch memory outside the allocation, which the AddressSanitizer build reports.
TEST(FindPairLine, GivesCountForAnAbsentKeyWithoutReadingPastTheEnd) {
  std::vector<std::string> lines = {"1 a.", "2 b."};
  lines.shrink_to_fit();
  EXPECT_EQ(FindPairLine(lines, "3 "), 2u);
  EXPECT_EQ(FindPairLine({}, "1 "), 0u);
}

TEST(ExtractPairBody, CutsAtTheFirstDotAndTrimsControlCodesOnly) {
  const struct {
    std::string line, body;
  } cases[] = {
      {"1 Овен - Овен. Первая фраза. Вторая.", "Первая фраза. Вторая."},
      {"2 Овен - Телец. Текст.      ", "Текст."},
      {"53 Дева -Скорпион (подобен союзу). Тело (и скобки).", "Тело (и скобки)."},
      {"без точки  ", "без точки"},
      {"  \t\r\x01x. \t y \x1F\n", "y"},
      {"x.", ""},
      {"x.   \t", ""},
      {"", ""},
      {".", ""},
      // Bytes from 128 up (Windows-1251 letters, the no-break space 0xA0) and 127 are kept.
      {"x.\xA0\xC0\x7F", "\xA0\xC0\x7F"},
      {"x. \xE0 ", "\xE0"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExtractPairBody(c.line), c.body) << c.line;
}

// The lookup both the program and zorvelt-cli show: the first line holding "n " anywhere gives
// the description, and a pair no line holds has an empty one.
TEST(PairDescription, TakesTheBodyOfTheFirstLineHoldingTheKey) {
  std::vector<std::string> lines = {"intro", "11 x. eleven", "1 y. one", "2 z.  two \t"};
  lines.shrink_to_fit();
  EXPECT_EQ(PairDescription(lines, 1), "eleven");
  EXPECT_EQ(PairDescription(lines, 2), "two");
  EXPECT_EQ(PairDescription(lines, 3), "");
  EXPECT_EQ(PairDescription({}, 1), "");
}

// glibc's converter serves as the independent reference for the whole table.
std::string DecodeWithIconv(const std::string& bytes) {
  iconv_t converter = iconv_open("UTF-8", "WINDOWS-1251");
  EXPECT_NE(converter, reinterpret_cast<iconv_t>(-1));
  std::string in = bytes;
  std::string out(in.size() * 4, '\0');
  char* inPointer = in.data();
  char* outPointer = out.data();
  std::size_t inLeft = in.size();
  std::size_t outLeft = out.size();
  const std::size_t result = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
  iconv_close(converter);
  EXPECT_NE(result, static_cast<std::size_t>(-1)) << "byte " << int(bytes[0] & 0xFF);
  out.resize(out.size() - outLeft);
  return out;
}

TEST(DecodeWindows1251, MapsEveryDefinedByteAsTheSystemConverterDoes) {
  for (int byte = 0; byte < 256; ++byte) {
    if (byte == 0x98) continue;
    const std::string one(1, static_cast<char>(byte));
    EXPECT_EQ(DecodeWindows1251(one), DecodeWithIconv(one)) << "byte " << byte;
  }
}

TEST(DecodeWindows1251, DecodesTextAndMarksTheUndefinedByte) {
  EXPECT_EQ(DecodeWindows1251(""), "");
  EXPECT_EQ(DecodeWindows1251("\xCE\xE2\xE5\xED - \xD0\xFB\xE1\xFB."), "Овен - Рыбы.");
  EXPECT_EQ(DecodeWindows1251("\xA8\xB8 \xAB\x97\xBB \xB9"), "Ёё «—» №");
  EXPECT_EQ(DecodeWindows1251(std::string("a\0b", 3)), std::string("a\0b", 3));
  EXPECT_EQ(DecodeWindows1251("\x98"), "\xEF\xBF\xBD");  // U+FFFD
}

}  // namespace
}  // namespace zorvelt
