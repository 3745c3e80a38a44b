/*
 * Turns a 14-digit date and time into seconds since 1970, and a reference plus a fraction of days
 * back into ISO text. Both directions pass through a whole count of days, which daysOf makes from
 * a date and dateOf undoes, while the time of day is carried as seconds. Nothing is kept between
 * calls, and input that cannot be used gives an empty optional or an empty string.
 */
#include "formats/argo_time.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "text/number_format.hpp"
#include "text/number_parse.hpp"

namespace ondrava::formats {
namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;
// Beyond the years 0001 to 9999 either way: what no reference and JULD reach.
constexpr double kMostDays = 4'000'000.0;

struct Date {
  std::int64_t year;
  int month, day;
};

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar, by
// eras of 400 years that begin on 1 March.
std::int64_t daysOf(const Date& date) {
  // January and February belong to the year before, which puts the leap day last in the shifted
  // year: 1970-01-01 becomes year 1969, month 10 from March.
  const std::int64_t year = date.year - (date.month <= 2 ? 1 : 0);
  // Integer division truncates toward zero, so a negative year is first moved down by 399; year -1
  // then falls in era -1 as its year 399.
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yearOfEra = year - era * 400;
  const int monthFromMarch = date.month > 2 ? date.month - 3 : date.month + 9;
  const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146'097 + dayOfEra - 719'468;
}

// The date of a count of days since 1970-01-01; the inverse of daysOf.
Date dateOf(std::int64_t days) {
  const std::int64_t shifted = days + 719'468;
  const std::int64_t era = (shifted >= 0 ? shifted : shifted - 146'096) / 146'097;
  const std::int64_t dayOfEra = shifted - era * 146'097;
  // The leap days are taken out before dividing by 365. The last day of an era, 146096, becomes
  // 145999 and so stays in year 399 instead of reaching 400.
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

bool leapYear(std::int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(std::int64_t year, int month) {
  constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && leapYear(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

}  // namespace

std::optional<std::int64_t> secondsOfDateTime(std::string_view digits) {
  if (digits.size() != 14 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  std::array<int, 6> fields{};  // year, month, day, hour, minute, second
  std::size_t at = 0;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::size_t width = i == 0 ? 4 : 2;
    fields[i] = static_cast<int>(*text::parseNumber(digits.substr(at, width)));
    at += width;
  }
  const auto [year, month, day, hour, minute, second] = fields;
  // The month is tested before the day because daysInMonth indexes its table with month - 1.
  if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour > 23 || minute > 59 || second > 59) {
    return std::nullopt;
  }
  return daysOf({year, month, day}) * kSecondsPerDay + std::int64_t{hour} * 3600 + std::int64_t{minute} * 60 + second;
}

std::string isoTimeAfter(std::int64_t reference, double days) {
  // Written as a negated comparison so that NaN is refused too; the bound also keeps the product
  // within what llround can return.
  if (!(std::fabs(days) < kMostDays)) return {};
  const std::int64_t seconds = reference + std::llround(days * static_cast<double>(kSecondsPerDay));
  // Rounds down for times before 1970 as well: -1 second gives day -1 and second 86399, that is
  // 1969-12-31T23:59:59Z.
  const std::int64_t dayCount =
      seconds >= 0 ? seconds / kSecondsPerDay : -((-seconds + kSecondsPerDay - 1) / kSecondsPerDay);
  const auto secondOfDay = static_cast<double>(seconds - dayCount * kSecondsPerDay);
  const Date date = dateOf(dayCount);
  if (date.year < 1 || date.year > 9999) return {};
  const auto two = [](double value) { return text::formatI(value, 2, 2); };
  return text::formatI(static_cast<double>(date.year), 4, 4) + '-' + two(date.month) + '-' + two(date.day) + 'T' +
         two(std::floor(secondOfDay / 3600)) + ':' + two(std::floor(std::fmod(secondOfDay, 3600) / 60)) + ':' +
         two(std::fmod(secondOfDay, 60)) + 'Z';
}

}  // namespace ondrava::formats
