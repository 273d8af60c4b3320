// The zodiac calendar: a birth date (day and month, no year) to the sign of the Sun, a sign back
// to the date on which it begins, and the value lists the choice dialog offers. Pure functions
// of small integers and fixed tables; no window-system code.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace zorvelt {

using ZodiacSign = int;  // 0..11 ("Овен".."Рыбы")

// A text that is not a whole number; the message is the one the user sees.
class ConversionError : public std::runtime_error {
  using runtime_error::runtime_error;
};

// Whole-number conversion of a day field's text; throws
// ConversionError("'<text>' is not a valid integer value").
int DayFromText(std::string_view text);

// Any 32-bit day; monthIndex -1..11, where -1 (no month selected) follows December's rule.
// Precondition: a month index outside -1..11 throws std::out_of_range.
ZodiacSign SignForDate(std::int32_t day, int monthIndex);

struct SignStart {
  int dayIndex;    // position in DayTexts(): start day - 1
  int monthIndex;  // position in MonthNames()
};
// Precondition: sign is 0..11.
SignStart StartDateOfSign(ZodiacSign sign);

const std::array<std::string_view, 12>& SignNames();   // UTF-8
const std::array<std::string_view, 12>& MonthNames();  // UTF-8
const std::array<std::string_view, 31>& DayTexts();    // "1".."31"

}  // namespace zorvelt
