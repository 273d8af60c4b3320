// Reading a partner from the command line: a birth date "D.M" or the name of a sign.
#pragma once

#include <optional>
#include <string_view>

#include "core/zodiac.h"

namespace zorvelt {

// The sign of a partner given as a date "D.M" (day 1..31 and month 1..12, decimal, the sign as
// SignForDate gives it) or as a sign name in any letter case; nullopt when it is neither.
std::optional<ZodiacSign> ParsePartner(std::string_view text);

}  // namespace zorvelt
