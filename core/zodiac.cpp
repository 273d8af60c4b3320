#include "core/zodiac.h"

#include <string>

namespace zorvelt {
namespace {

// Day of the month on which each sign begins, in sign order. The table is kept as the calendar
// has always had it: "Овен" from 20 March, "Козерог" from 21 December, "Рыбы" from 18 February.
constexpr std::array<std::int32_t, 12> kSignStartDay = {20, 20, 21, 21, 23, 23,
                                                        23, 23, 22, 21, 20, 18};

[[noreturn]] void ThrowNotAnInteger(std::string_view text) {
  std::string message = "'";
  message.append(text);
  message.append("' is not a valid integer value");
  throw ConversionError(message);
}

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

int DayFromText(std::string_view text) {
  constexpr std::int64_t kMaxPositive = 2147483647;
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;
  if (pos == text.size()) ThrowNotAnInteger(text);

  if (text[pos] == '$') {
    // "$" takes the place of the sign, so a signed hex number ("-$1F") is not accepted, and the
    // eight digits count leading zeros too. Eight digits could spell $80000000..$FFFFFFFF; these
    // are magnitudes above the limit, not negative numbers, so they are refused like any other.
    ++pos;
    const std::size_t digits = text.size() - pos;
    if (digits == 0 || digits > 8) ThrowNotAnInteger(text);
    std::int64_t value = 0;
    for (; pos < text.size(); ++pos) {
      const int digit = HexDigitValue(text[pos]);
      if (digit < 0) ThrowNotAnInteger(text);
      value = value * 16 + digit;
    }
    if (value > kMaxPositive) ThrowNotAnInteger(text);
    return static_cast<int>(value);
  }

  bool negative = false;
  if (text[pos] == '+' || text[pos] == '-') {
    negative = text[pos] == '-';
    ++pos;
  }
  if (pos == text.size()) ThrowNotAnInteger(text);
  // The negative side reaches one further: -2147483648 is a 32-bit whole number like any other.
  const std::int64_t limit = negative ? kMaxPositive + 1 : kMaxPositive;
  std::int64_t magnitude = 0;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c < '0' || c > '9') ThrowNotAnInteger(text);
    magnitude = magnitude * 10 + (c - '0');
    // Checked per digit, so a long run of digits can never overflow the accumulator.
    if (magnitude > limit) ThrowNotAnInteger(text);
  }
  return static_cast<int>(negative ? -magnitude : magnitude);
}

ZodiacSign SignForDate(std::int32_t day, int monthIndex) {
  // Any other month would index the table outside its twelve entries.
  if (monthIndex < -1 || monthIndex > 11)
    throw std::out_of_range("SignForDate: month index out of range");
  const int month = monthIndex + 1;  // 0 when no month is selected: December's rule below
  int sign = month - 2;              // 1-based number of the sign that begins in this month
  if (sign < 1) sign += 12;
  if (day < kSignStartDay[sign - 1]) {
    --sign;
    if (sign == 0) sign = 12;
  }
  return sign - 1;
}

SignStart StartDateOfSign(ZodiacSign sign) {
  // Indexing the table with anything else would read outside it.
  if (sign < 0 || sign > 11) throw std::out_of_range("StartDateOfSign: sign out of range");
  int month = sign + 3;
  if (month > 12) month -= 12;
  return {kSignStartDay[sign] - 1, month - 1};
}

const std::array<std::string_view, 12>& SignNames() {
  static constexpr std::array<std::string_view, 12> kNames = {
      "Овен", "Телец",    "Близнецы", "Рак",     "Лев",     "Дева",
      "Весы", "Скорпион", "Стрелец",  "Козерог", "Водолей", "Рыбы"};
  return kNames;
}

const std::array<std::string_view, 12>& MonthNames() {
  static constexpr std::array<std::string_view, 12> kNames = {
      "Январь", "Февраль", "Март",     "Апрель",  "Май",    "Июнь",
      "Июль",   "Август",  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
  return kNames;
}

const std::array<std::string_view, 31>& DayTexts() {
  static constexpr std::array<std::string_view, 31> kDays = {
      "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11",
      "12", "13", "14", "15", "16", "17", "18", "19", "20", "21", "22",
      "23", "24", "25", "26", "27", "28", "29", "30", "31"};
  return kDays;
}

}  // namespace zorvelt
