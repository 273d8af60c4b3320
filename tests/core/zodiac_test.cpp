/*
 * Tests the zodiac lookups and the day-field parser. SignForDate turns a day number and a
 * zero-based month index into a sign number from 0 to 11 by comparing the day with the day that
 * month's sign begins. StartDateOfSign goes the other way, giving zero-based indices into DayTexts
 * and MonthNames. DayFromText reads typed day text and throws ConversionError, quoting the text,
 * when it refuses it. The tables probe each month's boundary pair, days outside 1..31, month index
 * -1, and every accepted and refused text form.
 */
#include "core/zodiac.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace zorvelt {
namespace {

// Sign numbers follow the order of SignNames, which ZodiacLists checks below: 0 is "Овен" and 11
// is "Рыбы".
constexpr ZodiacSign kAries = 0, kTaurus = 1, kGemini = 2, kCancer = 3, kLeo = 4, kVirgo = 5,
                     kLibra = 6, kScorpio = 7, kSagittarius = 8, kCapricorn = 9, kAquarius = 10,
                     kPisces = 11;

struct DateCase {
  std::int32_t day;
  int monthIndex;
  ZodiacSign sign;
};

TEST(SignForDate, GivesTheSignOfEachDate) {
  // A day before the month's start day gets the previous sign. In January the start is 20, so day
  // 19 gives kCapricorn and the int32 minimum also gives kCapricorn, while the int32 maximum gives
  // kAquarius. Month index -1 uses December's start day of 21.
  const DateCase cases[] = {
      // Each month's last day before its sign's start, and the start day itself.
      {19, 0, kCapricorn},
      {20, 0, kAquarius},
      {17, 1, kAquarius},
      {18, 1, kPisces},
      {19, 2, kPisces},
      {20, 2, kAries},
      {19, 3, kAries},
      {20, 3, kTaurus},
      {20, 4, kTaurus},
      {21, 4, kGemini},
      {20, 5, kGemini},
      {21, 5, kCancer},
      {22, 6, kCancer},
      {23, 6, kLeo},
      {22, 7, kLeo},
      {23, 7, kVirgo},
      {22, 8, kVirgo},
      {23, 8, kLibra},
      {22, 9, kLibra},
      {23, 9, kScorpio},
      {21, 10, kScorpio},
      {22, 10, kSagittarius},
      {20, 11, kSagittarius},
      {21, 11, kCapricorn},
      {1, 0, kCapricorn},
      {31, 11, kCapricorn},
      // No day is compared with the length of its month.
      {30, 1, kPisces},
      {31, 1, kPisces},
      {31, 3, kTaurus},
      {31, 5, kCancer},
      // Days outside 1..31 follow the same comparison.
      {0, 2, kPisces},
      {-5, 0, kCapricorn},
      {45, 2, kAries},
      {std::numeric_limits<std::int32_t>::min(), 0, kCapricorn},
      {std::numeric_limits<std::int32_t>::max(), 0, kAquarius},
      {std::numeric_limits<std::int32_t>::min(), 2, kPisces},
      // No month selected follows December's rule.
      {20, -1, kSagittarius},
      {21, -1, kCapricorn},
      {std::numeric_limits<std::int32_t>::min(), -1, kSagittarius},
      {std::numeric_limits<std::int32_t>::max(), -1, kCapricorn},
  };
  for (const DateCase& c : cases) {
    // The streamed day and month identify which row failed, because all rows share one test.
    EXPECT_EQ(SignForDate(c.day, c.monthIndex), c.sign)
        << "day " << c.day << ", month index " << c.monthIndex;
  }
}

TEST(StartDateOfSign, GivesTheFirstDayAndMonthOfEachSign) {
  const struct {
    ZodiacSign sign;
    const char* day;
    const char* month;
  } cases[] = {
      {kAries, "20", "Март"},        {kTaurus, "20", "Апрель"},   {kGemini, "21", "Май"},
      {kCancer, "21", "Июнь"},       {kLeo, "23", "Июль"},        {kVirgo, "23", "Август"},
      {kLibra, "23", "Сентябрь"},    {kScorpio, "23", "Октябрь"}, {kSagittarius, "22", "Ноябрь"},
      {kCapricorn, "21", "Декабрь"}, {kAquarius, "20", "Январь"}, {kPisces, "18", "Февраль"},
  };
  for (const auto& c : cases) {
    const SignStart start = StartDateOfSign(c.sign);
    // ASSERT ends the test before an out-of-range index could read past DayTexts or MonthNames.
    ASSERT_GE(start.dayIndex, 0);
    ASSERT_LT(start.dayIndex, 31);
    ASSERT_GE(start.monthIndex, 0);
    ASSERT_LT(start.monthIndex, 12);
    // dayIndex is zero-based: Aries begins on March 20, so its dayIndex is 19, and DayTexts()[19]
    // is "20".
    EXPECT_EQ(DayTexts()[start.dayIndex], c.day) << "sign " << c.sign;
    EXPECT_EQ(MonthNames()[start.monthIndex], c.month) << "sign " << c.sign;
  }
}

// The two directions agree: a sign's start date gives the sign, the day before the previous one.
TEST(StartDateOfSign, AgreesWithSignForDate) {
  // The day number is dayIndex + 1, so passing dayIndex itself names the day before. For Aries,
  // SignForDate(20, 2) gives 0 and SignForDate(19, 2) gives 11: adding 11 modulo 12 wraps sign 0
  // round to 11.
  for (ZodiacSign sign = 0; sign < 12; ++sign) {
    const SignStart start = StartDateOfSign(sign);
    EXPECT_EQ(SignForDate(start.dayIndex + 1, start.monthIndex), sign);
    EXPECT_EQ(SignForDate(start.dayIndex, start.monthIndex), (sign + 11) % 12);
  }
}

TEST(SignForDate, RefusesAMonthIndexOutsideTheList) {
  // -1 is left out because it means no month selected and is accepted. Anything below -1, or 12
  // and above, throws std::out_of_range.
  for (const int monthIndex : {-2, 12, 14, -20, std::numeric_limits<int>::max()}) {
    EXPECT_THROW(SignForDate(1, monthIndex), std::out_of_range) << monthIndex;
  }
}

TEST(StartDateOfSign, RefusesASignOutsideTheList) {
  // These are the nearest values on either side of 0..11.
  EXPECT_THROW(StartDateOfSign(-1), std::out_of_range);
  EXPECT_THROW(StartDateOfSign(12), std::out_of_range);
}

TEST(ZodiacLists, HoldTheNamesInOrder) {
  const std::array<std::string_view, 12> signs = {"Овен",    "Телец",   "Близнецы", "Рак",
                                                  "Лев",     "Дева",    "Весы",     "Скорпион",
                                                  "Стрелец", "Козерог", "Водолей",  "Рыбы"};
  const std::array<std::string_view, 12> months = {"Январь",   "Февраль", "Март",   "Апрель",
                                                   "Май",      "Июнь",    "Июль",   "Август",
                                                   "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
  EXPECT_EQ(SignNames(), signs);
  EXPECT_EQ(MonthNames(), months);
  // The list is zero-based: index day - 1 holds the decimal text of the day.
  for (int day = 1; day <= 31; ++day) EXPECT_EQ(DayTexts()[day - 1], std::to_string(day));
}

TEST(DayFromText, ConvertsWholeNumbers) {
  const struct {
    const char* text;
    int value;
  } cases[] = {
      {"7", 7},
      {"+7", 7},
      {"-3", -3},
      {"$1F", 31},
      {"$1f", 31},
      {"  7", 7},
      {"007", 7},
      {"0", 0},
      {"-0", 0},
      {"+0", 0},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<int>::min()},
      {"00000000002147483647", 2147483647},
      {"$0", 0},
      {"$7FFFFFFF", 2147483647},
      {"$0000001F", 31},
      {"   $A", 10},
  };
  // Leading spaces and leading zeros are accepted, and so is an optional sign. "$" marks up to
  // eight hex digits in either case, so "$1F" and "$1f" both give 31. The limits are the full int
  // range.
  for (const auto& c : cases) EXPECT_EQ(DayFromText(c.text), c.value) << "'" << c.text << "'";
}

TEST(DayFromText, RefusesAnythingElseQuotingTheTextAsTyped) {
  const char* const cases[] = {
      "",            // an emptied field
      " ",           //
      "7 ",          // trailing space
      "\t7",         // only spaces are skipped
      "abc",         //
      "7.5",         //
      "7a",          //
      "1 2",         //
      "+",           //
      "-",           //
      "- 7",         //
      "+-7",         //
      "2147483648",  // one above the limit
      "-2147483649",
      "99999999999999999999999",  // would overflow a 64-bit accumulator
      "$",
      "$G",
      "$ 1",
      "$123456789",  // nine hex digits
      "$000000001",  // nine digits, even with leading zeros
      "$80000000",   // above the limit, not a negative number
      "$FFFFFFFF",
      "-$1F",  // "$" takes the place of the sign
      "+$1F",
      "$-1",
      "0x1F",
      "Семь",
  };
  for (const char* text : cases) {
    try {
      DayFromText(text);
      ADD_FAILURE() << "'" << text << "' was accepted";
    } catch (const ConversionError& error) {
      // Each refusal must throw ConversionError quoting the text exactly as typed, spaces
      // included. ADD_FAILURE above records the cases that are wrongly accepted.
      EXPECT_EQ(error.what(), "'" + std::string(text) + "' is not a valid integer value");
    }
  }
}

}  // namespace
}  // namespace zorvelt
