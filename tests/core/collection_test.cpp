// The shipped text collection: its layout, heads, key invariant, bytes and descriptions.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/compatibility.h"

namespace zorvelt {
namespace {

const std::array<std::string_view, 78> kHeads = {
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

std::size_t PairLine(int n) {
  if (n <= 4) return n + 6;
  if (n <= 28) return 2 * n + 2;
  return 2 * n + 1;
}

const std::string& Line(int pairNumber) {
  return CompatibilityTexts()[PairLine(pairNumber)];
}

TEST(ShippedCollection, HasTheLayoutOfIntroductionPairsAndEmptyLines) {
  const std::vector<std::string>& lines = CompatibilityTexts();
  ASSERT_EQ(lines.size(), 159u);
  std::vector<bool> isPairLine(lines.size(), false);
  for (int n = 1; n <= 78; ++n) isPairLine[PairLine(n)] = true;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i < 6) {
      EXPECT_FALSE(lines[i].empty()) << "introduction line " << i;
      EXPECT_EQ(lines[i].find_first_of("0123456789"), std::string::npos) << "line " << i;
    } else if (!isPairLine[i]) {
      EXPECT_EQ(lines[i], "") << "line " << i;
    }
  }
  // Pair 28 is followed directly by pair 29; the collection ends with an empty line.
  EXPECT_EQ(PairLine(29), PairLine(28) + 1);
  EXPECT_EQ(lines.back(), "");
}

TEST(ShippedCollection, StartsEveryPairLineWithItsHead) {
  for (int n = 1; n <= 78; ++n) {
    const std::string& line = Line(n);
    const std::size_t dot = line.find('.');
    ASSERT_NE(dot, std::string::npos) << "pair " << n;
    EXPECT_EQ(DecodeWindows1251(line.substr(0, dot + 1)), kHeads[n - 1]) << "pair " << n;
  }
}

// The key invariant: every key is first found on its own pair's line, although the key of pair
// 1 also stands inside the lines of pairs 7, 11 and 21.
TEST(ShippedCollection, FindsEveryPairAtItsOwnLine) {
  for (int n = 1; n <= 78; ++n) {
    EXPECT_EQ(FindPairLine(CompatibilityTexts(), MakePairKey(n)), PairLine(n)) << "pair " << n;
  }
  EXPECT_NE(Line(11).find("1 "), std::string::npos);
  EXPECT_NE(Line(21).find("1 "), std::string::npos);
}

TEST(ShippedCollection, HoldsOnlyPrintableWindows1251Bytes) {
  for (const std::string& line : CompatibilityTexts()) {
    for (const char c : line) {
      const auto byte = static_cast<unsigned char>(c);
      EXPECT_GE(byte, 0x20) << line.substr(0, 20);
      EXPECT_NE(byte, 0x98) << line.substr(0, 20);  // undefined in Windows-1251
      EXPECT_NE(byte, 0x7F) << line.substr(0, 20);
    }
  }
}

TEST(ShippedCollection, KeepsTheTrailingSpacesOfFivePairs) {
  const std::map<int, std::size_t> trailing = {{2, 6}, {4, 1}, {29, 1}, {30, 1}, {70, 1}};
  for (int n = 1; n <= 78; ++n) {
    const std::string& line = Line(n);
    const std::size_t last = line.find_last_not_of(' ');
    const auto expected = trailing.count(n) ? trailing.at(n) : 0;
    EXPECT_EQ(line.size() - last - 1, expected) << "pair " << n;
  }
  EXPECT_EQ(ExtractPairBody(Line(2)).back(), '.');
}

// Descriptions run to roughly 300..800 characters; the bounds leave a little room either way.
TEST(ShippedCollection, HasDistinctDescriptionsOfFittingLength) {
  std::set<std::string> bodies;
  for (int n = 1; n <= 78; ++n) {
    const std::string body = ExtractPairBody(Line(n));
    EXPECT_GE(body.size(), 280u) << "pair " << n;
    EXPECT_LE(Line(n).size(), 850u) << "pair " << n;
    bodies.insert(body);
  }
  EXPECT_EQ(bodies.size(), 78u);
}

// Several descriptions carry further full stops, quotation marks, parentheses and digits, so
// that only the first "." of a line divides head from body; pair 7's holds a stray "1 ".
TEST(ShippedCollection, ExercisesTheBodyRules) {
  int sentences = 0, quotes = 0, parentheses = 0, digits = 0;
  for (int n = 1; n <= 78; ++n) {
    const std::string body = ExtractPairBody(Line(n));
    sentences += body.find(". ") != std::string::npos;
    quotes += body.find_first_of("\"\xAB\x84\x93") != std::string::npos;
    parentheses += body.find('(') != std::string::npos;
    digits += body.find_first_of("0123456789") != std::string::npos;
  }
  EXPECT_GE(sentences, 3);
  EXPECT_GE(quotes, 3);
  EXPECT_GE(parentheses, 3);
  EXPECT_GE(digits, 3);
  EXPECT_NE(ExtractPairBody(Line(7)).find("1 "), std::string::npos);
}

// The embedded bytes are the data file's bytes: nothing lost or changed by the build.
TEST(ShippedCollection, EqualsTheDataFile) {
  std::ifstream file(ZORVELT_COLLECTION_FILE, std::ios::binary);
  ASSERT_TRUE(file) << ZORVELT_COLLECTION_FILE;
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::string joined;
  for (const std::string& line : CompatibilityTexts()) joined += line + '\n';
  // Compared as a whole: a byte-by-byte diff of the collection would bury the report.
  EXPECT_TRUE(joined == bytes) << "the embedded collection differs from "
                               << ZORVELT_COLLECTION_FILE;
}

}  // namespace
}  // namespace zorvelt
