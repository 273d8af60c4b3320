// DayFromText against a reading of the day-field rules written here independently: leading
// spaces, then an optional "+" or "-" and decimal digits to the end, or "$" in place of the sign
// and one to eight hexadecimal digits; any other text, or a value outside the 32-bit range, is
// refused with the message "'<text as typed>' is not a valid integer value". Every accepted day
// then goes through SignForDate for each month, against the month-by-month sign table.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/zodiac.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using zorvelt::fuzz::Fail;

std::optional<int> DigitValue(char c, int base) {
  int value = 0;
  if (c >= '0' && c <= '9') {
    value = c - '0';
  } else if (base == 16 && c >= 'a' && c <= 'f') {
    value = c - 'a' + 10;
  } else if (base == 16 && c >= 'A' && c <= 'F') {
    value = c - 'A' + 10;
  } else {
    return std::nullopt;
  }
  return value;
}

std::optional<std::int64_t> ReferenceDay(std::string_view text) {
  std::size_t at = text.find_first_not_of(' ');
  if (at == std::string_view::npos) return std::nullopt;
  int base = 10;
  bool negative = false;
  if (text[at] == '$') {
    base = 16;
    ++at;
    if (text.size() - at > 8) return std::nullopt;
  } else if (text[at] == '+' || text[at] == '-') {
    negative = text[at] == '-';
    ++at;
  }
  if (at == text.size()) return std::nullopt;
  // Once the value passes 2^32 it cannot come back into range; it stops growing there.
  constexpr std::uint64_t kSaturated = std::uint64_t{1} << 32;
  std::uint64_t magnitude = 0;
  for (; at < text.size(); ++at) {
    const std::optional<int> digit = DigitValue(text[at], base);
    if (!digit) return std::nullopt;
    magnitude = std::min(magnitude * base + static_cast<std::uint64_t>(*digit), kSaturated);
  }
  const std::int64_t value =
      negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return value;
}

// The month's sign from its start day on, the previous sign before it (0 = "Овен").
struct MonthRule {
  int startDay;
  int sign;
};
constexpr std::array<MonthRule, 12> kMonths = {{
    {20, 10},  // January: "Водолей" from the 20th, "Козерог" before
    {18, 11},  // February: "Рыбы"
    {20, 0},   // March: "Овен"
    {20, 1},   // April: "Телец"
    {21, 2},   // May: "Близнецы"
    {21, 3},   // June: "Рак"
    {23, 4},   // July: "Лев"
    {23, 5},   // August: "Дева"
    {23, 6},   // September: "Весы"
    {23, 7},   // October: "Скорпион"
    {22, 8},   // November: "Стрелец"
    {21, 9},   // December: "Козерог"
}};

int ReferenceSign(std::int32_t day, int monthIndex) {
  // No month selected follows December.
  const MonthRule& rule = kMonths[monthIndex < 0 ? 11 : monthIndex];
  return day >= rule.startDay ? rule.sign : (rule.sign + 11) % 12;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::int64_t> expected = ReferenceDay(text);
  std::optional<int> got;
  try {
    got = zorvelt::DayFromText(text);
  } catch (const zorvelt::ConversionError& error) {
    // what() is a C string: a NUL typed into the field ends the message there, as it ends the
    // text wherever the message is shown.
    const std::string message = "'" + text + "' is not a valid integer value";
    if (std::strcmp(error.what(), message.c_str()) != 0)
      Fail("message for '" + text + "' is: " + error.what());
  }
  if (got != expected) {
    Fail("DayFromText('" + text + "') gave " + (got ? std::to_string(*got) : "an error") +
         ", the rules give " + (expected ? std::to_string(*expected) : "an error"));
  }
  if (!got) return 0;
  for (int month = -1; month <= 11; ++month) {
    const int sign = zorvelt::SignForDate(*got, month);
    if (sign != ReferenceSign(*got, month)) {
      Fail("SignForDate(" + std::to_string(*got) + ", " + std::to_string(month) + ") gave " +
           std::to_string(sign) + ", the table gives " +
           std::to_string(ReferenceSign(*got, month)));
    }
  }
  return 0;
}
