/*
 * Turns dates between typed text, calendar values and one packed yyyymmdd integer. Both parsers
 * share a splitter that yields three numbers, which pass through the range checks of roc() to the
 * constructor, the one place that packs a day. Input that names no day ends as the packed 0 of the
 * blank date.
 */
#include "platform/text/roc.h"

#include <array>
#include <ctime>
#include <ostream>

#include "platform/text/text.h"

namespace ostrel {
namespace {

/// Year, month and day, either between separators or run together with two digits each for the last two.
std::optional<std::array<int, 3>> date_numbers(std::string_view text, std::size_t year_width) {
  text = trim(text);
  std::array<std::string_view, 3> pieces;
  // With a single separator both searches meet, so "99/1231" goes on to the run-together branch
  // and fails the digit check on its slash.
  const auto first = text.find_first_of("/.-"), last = text.find_last_of("/.-");
  if (first != last) {
    pieces = {text.substr(0, first), text.substr(first + 1, last - first - 1), text.substr(last + 1)};
  } else if (text.size() >= 6) {
    // Cut from the end because the year varies in length: "1000305" gives 100, 03 and 05. A text
    // under six bytes leaves the pieces empty, which the digit check refuses.
    pieces = {text.substr(0, text.size() - 4), text.substr(text.size() - 4, 2), text.substr(text.size() - 2)};
  }
  std::array<int, 3> numbers{};
  for (std::size_t each = 0; each < 3; ++each) {
    const std::string_view digits = trim(pieces[each]);
    if (!all_digits(digits) || digits.size() > (each == 0 ? year_width : 2)) return std::nullopt;
    numbers[each] = Number::leading(digits).to_int();
  }
  return numbers;
}

}  // namespace

std::string year_digits(int year) {
  // A C++ remainder keeps the sign of the year, so the second step is what turns -1 into 99.
  return fmt::format("{:02}", (year % 100 + 100) % 100);
}

std::optional<int> year_from_digits(std::string_view digits, int current) {
  digits = trim(digits);
  if (!all_digits(digits) || digits.size() > 3) return std::nullopt;
  const int latest = current + 10;
  // Steps back from the latest allowed year to the nearest with this ending. With `current` 115
  // the latest is 125: "25" gives 125, "26" steps back 99 to 26, and "00" steps back 25 to 100.
  return latest - ((latest - Number::leading(digits).to_int()) % 100 + 100) % 100;
}

Date::Date(std::chrono::year_month_day day) {
  const int year = static_cast<int>(day.year());
  if (!day.ok() || year < 1 || year > 9999) return;
  packed_ = year * 10000 + static_cast<int>(unsigned{day.month()} * 100 + unsigned{day.day()});
}

Date Date::roc(int year, int month, int day) {
  // Checked as integers, because chrono's month and day cannot hold every int. 31 April passes
  // here and is refused by ok() in the constructor.
  if (year <= -roc_offset || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return {};
  return Date(std::chrono::year(year + roc_offset) / month / day);
}

Date Date::parse_roc(std::string_view text) {
  const auto numbers = date_numbers(text, 3);
  return numbers && (*numbers)[0] > 0 ? std::apply(roc, *numbers) : Date();
}

Date Date::parse_iso(std::string_view text) {
  // Ten characters hold a dashed date, so a time that follows one is ignored.
  const auto numbers = date_numbers(text.substr(0, 10), 4);
  return numbers && (*numbers)[0] >= 1000 ? std::apply(gregorian, *numbers) : Date();
}

Date Date::today() {
  const std::time_t now = std::time(nullptr);
  // localtime returns a pointer to shared storage, so the result is copied at once.
  const std::tm local = *std::localtime(&now);
  return gregorian(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::chrono::year_month_day Date::calendar_day() const {
  // The blank date gives 0/0/0, whose ok() is false.
  return std::chrono::year(gregorian_year()) / month() / day();
}

std::string Date::text(std::string_view separator) const {
  if (blank()) return "";
  const int year = roc_year();
  // The digit arithmetic below holds for 0 to 999 only; days before 1911 have a negative year.
  if (year < 0 || year > 999) return fmt::format("{1:02}{0}{2:02}{0}{3:02}", separator, year, month(), day());
  // Upload files write a date for every student, so this is spelt out by hand.
  const auto two_digits = [](std::string& text, int number) {
    text += static_cast<char>('0' + number / 10);
    text += static_cast<char>('0' + number % 10);
  };
  std::string text;
  text.reserve(7 + 2 * separator.size());
  if (year >= 100) text += static_cast<char>('0' + year / 100);
  two_digits(text, year % 100);
  text += separator;
  two_digits(text, month());
  text += separator;
  two_digits(text, day());
  return text;
}

std::string Date::iso(std::string_view separator) const {
  return blank() ? "" : fmt::format("{1:04}{0}{2:02}{0}{3:02}", separator, gregorian_year(), month(), day());
}

std::ostream& operator<<(std::ostream& out, Date date) {
  return out << date.text();
}

DatedText DatedText::split(std::string_view text) {
  // The fourth position tells the two forms apart: "100/03/05" has a slash there, "99/12/31" a 1.
  const int width = big5::mid(text, 4, 1) == "/" ? 9 : 8;
  const std::string_view slot = big5::cut(text, width);
  return {std::string(slot), std::string(text.substr(slot.size()))};
}

}  // namespace ostrel
