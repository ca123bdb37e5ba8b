/*
 * Puts dates, terms, names and codes into the wording that printouts use. The functions keep no
 * state; blank dates give an empty text in the spelled-out forms, and codes that are not known
 * fall back to blanks so that columns keep their width.
 */
#include "framework/utility/wording.h"

#include "school/codes.h"

namespace ostrel {
namespace {

// Takes a day of the month, 1 to 31. Up to 20 the word comes from the table; above that the tens
// are joined to the ordinal of the last digit, so 23 gives "twenty-third" and 31 "thirty-first".
std::string ordinal(int day) {
  static constexpr const char* words[] = {
      "first",     "second",    "third",       "fourth",     "fifth",      "sixth",      "seventh",
      "eighth",    "ninth",     "tenth",       "eleventh",   "twelfth",    "thirteenth", "fourteenth",
      "fifteenth", "sixteenth", "seventeenth", "eighteenth", "nineteenth", "twentieth"};
  if (day <= 20) return words[day - 1];
  // Needs its own case, because a last digit of 0 has no word in the table.
  if (day == 30) return "thirtieth";
  return (day < 30 ? "twenty-" : "thirty-") + ordinal(day % 10);
}

}  // namespace

std::string roc_date::report_line(Date date) {
  if (date.blank()) return {};
  return fmt::format("中華民國{:02}年{:02}月{:02}日編製", date.roc_year(), date.month(), date.day());
}

std::string roc_date::digits(Date date) {
  return date.text("");
}

std::string roc_date::certificate(Date date) {
  if (date.blank()) return {};
  // Numerals instead of padded digits: year 95, March 5 gives 中華民國九十五年三月五日.
  return fmt::format("中華民國{}年{}月{}日", NTCONVERT1(date.roc_year()), NTCONVERT1(date.month()),
                     NTCONVERT1(date.day()));
}

std::string Eng_Date(Date date) {
  static constexpr const char* months[] = {"January",   "February", "March",    "April",
                                           "May",       "June",     "July",     "August",
                                           "September", "October",  "November", "December"};
  // Must come before the month is used as an index.
  if (date.blank()) return {};
  return fmt::format("{} day of {},{}", ordinal(date.day()), months[date.month() - 1], date.gregorian_year());
}

std::string yrul_title(Term term, std::string_view title) {
  return fmt::format("{}學年度第{}學期{}", NTCONVERT1(term.year), NTCONVERT1(number_of(term.semester)),
                     title);
}

std::string term_title(Term term, std::string_view title) {
  return fmt::format("{}學年度第{}學期{}", term.year, term.gvarul(), title);
}

std::string without_blanks(std::string_view text) {
  std::string kept(text);
  std::erase(kept, ' ');  // a blank is never part of a Chinese character
  return kept;
}

std::string fem_mark(const Text& name, int sex, const Text& marker) {
  // One blank stands in for the marker, also for a girl when the marker is blank, so names stay
  // aligned.
  return (sex == sex_code::female && !marker.blank() ? marker.str() : " ") + name.trimmed();
}

std::string Jgmstkind(int kind, const Text& type) {
  // The result has two characters, practice first and type second: an elective practice course
  // gives "+*", an ordinary one two blanks.
  const Number code = type.number();
  return {kind == course_kind::practice ? '+' : ' ', code == course_type::elective    ? '*'
                                                     : code == course_type::certified ? '@'
                                                                                      : ' '};
}

std::string FdTask(const Text& class_cadre_code) {
  static constexpr std::string_view codes = "123456789ABCDEFGH";
  static constexpr const char* titles[] = {"班長",     "副班長",   "風紀股長", "學藝股長", "總務股長",
                                           "衛生股長", "康樂股長", "服務股長", "輔導股長", "電腦股長",
                                           "影印股長", "烹飪股長", "班代表",   "美容股長", "環保股長",
                                           "實習股長", "書香股長"};
  // The position in codes is the index in titles, so both lists must keep the same order: "A" is
  // at 9 and gives 電腦股長. A code of any other width is treated as unknown.
  const std::size_t found = class_cadre_code.width() == 1 ? codes.find(class_cadre_code.at(1)) : codes.npos;
  return big5::fit(found == codes.npos ? "" : titles[found], 8);
}

// Builds two-byte Big5 characters, one a digit, between a start and a stop character: "12" becomes
// FC50 FC41 FC42 FC50. A character that is not a digit gets the code of 0.
std::string BarCode(const Text& digits) {
  constexpr char lead = '\xFC', zero = '\x40', start_and_stop = '\x50';
  std::string bytes{lead, start_and_stop};
  for (const std::string_view each : big5::characters(trim(digits))) {
    bytes += {lead, static_cast<char>(zero + (is_digit(each[0]) ? each[0] - '0' : 0))};
  }
  return big5::decode(bytes + lead + start_and_stop);
}

}  // namespace ostrel
