// The shipped text collection: its layout, heads, key invariant, bytes and descriptions.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cli/collection_check.h"
#include "core/compatibility.h"

namespace zorvelt {
namespace {

// The shipped file is held to the places and heads that the collection check knows.
const std::string& Line(int pairNumber) {
  return CompatibilityTexts()[ExpectedPairLine(pairNumber)];
}

TEST(ShippedCollection, HasTheLayoutOfIntroductionPairsAndEmptyLines) {
  const std::vector<std::string>& lines = CompatibilityTexts();
  ASSERT_EQ(lines.size(), 159u);
  std::vector<bool> isPairLine(lines.size(), false);
  for (int n = 1; n <= 78; ++n) isPairLine[ExpectedPairLine(n)] = true;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i < 6) {
      EXPECT_FALSE(lines[i].empty()) << "introduction line " << i;
      EXPECT_EQ(lines[i].find_first_of("0123456789"), std::string::npos) << "line " << i;
    } else if (!isPairLine[i]) {
      EXPECT_EQ(lines[i], "") << "line " << i;
    }
  }
  // Pair 28 is followed directly by pair 29; the collection ends with an empty line.
  EXPECT_EQ(ExpectedPairLine(29), ExpectedPairLine(28) + 1);
  EXPECT_EQ(lines.back(), "");
}

TEST(ShippedCollection, StartsEveryPairLineWithItsHead) {
  for (int n = 1; n <= 78; ++n) {
    const std::string& line = Line(n);
    const std::size_t dot = line.find('.');
    ASSERT_NE(dot, std::string::npos) << "pair " << n;
    EXPECT_EQ(DecodeWindows1251(line.substr(0, dot + 1)), PairHead(n)) << "pair " << n;
  }
}

// The key invariant: every key is first found on its own pair's line, although the key of pair
// 1 also stands inside the lines of pairs 7, 11 and 21.
TEST(ShippedCollection, FindsEveryPairAtItsOwnLine) {
  for (int n = 1; n <= 78; ++n) {
    EXPECT_EQ(FindPairLine(CompatibilityTexts(), MakePairKey(n)), ExpectedPairLine(n))
        << "pair " << n;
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

// Several descriptions carry further full stops, quotation marks and parentheses, so that only
// the first "." of a line divides head from body. Numbers in the prose are written as words; the
// one body with digits is pair 7's, whose stray "1 " also holds the key of pair 1.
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
  EXPECT_EQ(digits, 1);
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
