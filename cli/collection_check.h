// Validation of a compatibility text collection for the people who edit it: the line layout, the
// head of every pair, the line lengths and the rule that every pair's key is first found on that
// pair's own line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zorvelt {

struct CollectionProblem {
  std::size_t lineNumber;  // 1-based, as a text editor counts
  std::string message;     // UTF-8
};

// The head of pair n (1..78) from the start of its line through its first ".", UTF-8.
std::string_view PairHead(int pairNumber);

// Index of the line on which pair n (1..78) stands in a well-formed collection.
std::size_t ExpectedPairLine(int pairNumber);

// Every problem of the collection, ordered by line number; empty when the collection is valid.
std::vector<CollectionProblem> CheckCollection(const std::vector<std::string>& lines);

}  // namespace zorvelt
