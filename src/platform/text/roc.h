#pragma once

#include <chrono>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

/// The Republic-of-China calendar. A year is a whole number everywhere but in two-character fields.
namespace ostrel {

/// A year as two-character fields hold it: its last two digits, 115 as "15" and 100 as "00".
std::string year_digits(int year);

/// The latest year that ends in these digits and is at most ten after `current`; none for a blank.
std::optional<int> year_from_digits(std::string_view digits, int current);

/// A day, or the blank date, which orders before all others.
class Date {
 public:
  Date() = default;
  explicit Date(std::chrono::year_month_day day);

  /// Each of these gives the blank date when there is no such day.
  static Date roc(int year, int month, int day);
  static Date gregorian(int year, int month, int day) { return roc(year - roc_offset, month, day); }
  /// "99/12/31", "100/3/5", "100.03.05", "991231" or "1000305".
  static Date parse_roc(std::string_view text);
  /// "2011-03-05" or "20110305".
  static Date parse_iso(std::string_view text);
  static Date today();

  bool blank() const { return packed_ == 0; }
  int roc_year() const { return blank() ? 0 : gregorian_year() - roc_offset; }
  int gregorian_year() const { return packed_ / 10000; }
  int month() const { return packed_ / 100 % 100; }
  int day() const { return packed_ % 100; }
  std::chrono::year_month_day calendar_day() const;

  /// "95/03/05" or "100/03/05". Every text of the blank date is empty.
  std::string text(std::string_view separator = "/") const;
  /// "2011-03-05".
  std::string iso(std::string_view separator = "-") const;

  friend auto operator<=>(Date, Date) = default;

 private:
  static constexpr int roc_offset = 1911;
  int packed_ = 0;  ///< yyyymmdd
};

std::ostream& operator<<(std::ostream& out, Date date);

/// A text that begins with a date slot, yy/mm/dd or yyy/mm/dd, as approval documents and certificate
/// numbers do. The slot may be unfilled ("  /  /  ") or hold no real day.
struct DatedText {
  std::string slot;
  std::string rest;

  static DatedText split(std::string_view text);
  Date date() const { return Date::parse_roc(slot); }
};

}  // namespace ostrel
