// The compatibility texts: numbering of an unordered pair of signs, the search key and window
// title of a pair, the lookup of the pair's line in the shipped collection and the description
// cut out of that line. The collection is kept and searched as single-byte Windows-1251 lines;
// DecodeWindows1251 turns a line into UTF-8 only where it is shown.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/zodiac.h"

namespace zorvelt {

int MakePairNumber(ZodiacSign sign1, ZodiacSign sign2);  // 1..78
std::string MakePairTitle(std::string_view sign1Text, std::string_view sign2Text);
std::string MakePairKey(int pairNumber);  // "n "
// Index of the first line holding key; lines.size() when no line does.
std::size_t FindPairLine(const std::vector<std::string>& lines, std::string_view key);
std::string ExtractPairBody(std::string_view line);
// The description of pair pairNumber in the collection's lines: the body of the first line
// holding its key, empty when no line does. The lines may be in any encoding that keeps ASCII.
std::string PairDescription(const std::vector<std::string>& lines, int pairNumber);
const std::vector<std::string>& CompatibilityTexts();  // the shipped collection, Windows-1251 lines
std::string DecodeWindows1251(std::string_view bytes);  // to UTF-8
// A collection's bytes as lines: each line ends at "\n" (a "\r" before it is dropped, so both
// line-end conventions load alike); text after the last "\n" is a line of its own.
std::vector<std::string> SplitCollectionLines(std::string_view bytes);

}  // namespace zorvelt
