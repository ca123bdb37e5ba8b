/*
 * Turns stored values into the text an export's records carry and builds the in-memory table those
 * records wait in. The free functions keep no state. ShortenedYears does: a count and the first
 * person concerned, so one instance must serve a whole run and be asked for its notice after the
 * last record. For the comma form, comma_layout and comma_record must start from the same plain
 * layout, or the values and the column widths no longer match.
 */
#include "exports/export_text.h"

#include "platform/text/big5.h"

namespace ostrel::exports {
namespace {

std::string two_digit_date(Date birth, std::string_view separator) {
  return fmt::format("{}{}{:02}{}{:02}", two_digit_year(birth.roc_year()), separator, birth.month(),
                     separator, birth.day());
}

}  // namespace

std::string class_serial_text(int t_page) {
  return fmt::format("{:03}", t_page);
}

Text two_digit_seat(const Text& seat) {
  const Text trimmed = seat.trimmed();
  // Positions count from 1. "012" passes and gives "12"; "112" fails on its first digit and "12"
  // on its width, and both come back untrimmed, as stored.
  if (trimmed.width() == 3 && trimmed.at(1) == '0' && is_digit(trimmed.at(2)) && is_digit(trimmed.at(3)))
    return trimmed.mid(2, 2);
  return seat;
}

std::string telephone_text(const Text& telephone) {
  std::string text = telephone.str();
  std::erase_if(text, [](char each) { return each == '-' || each == '(' || each == ')'; });
  return text;
}

std::string sex_digit(const Perdata* personal) {
  if (!personal) return "0";
  // A stored value other than 1 or 2 also gives "0", the same as missing personal data.
  return personal->p_sex == 1 ? "1" : personal->p_sex == 2 ? "2" : "0";
}

Text either(const Text& first, const Text& second) {
  return first.blank() ? second.trimmed() : first.trimmed();
}

std::string two_digit_year(int year) {
  return fmt::format("{:02}", year % 100);
}

std::string ShortenedYears::birth_date(Date birth, const Text& student_number, const Text& name) {
  if (birth.blank()) return {};
  // The increment stands behind the year test, so dates before year 100 are not counted. The first
  // date that is counted finds 0 and records its person; later ones only raise the count.
  if (birth.roc_year() >= 100 && count_++ == 0)
    first_ = fmt::format("{} {}", student_number.trimmed().str(), name.trimmed().str());
  return two_digit_date(birth, "");
}

std::string ShortenedYears::slashed_birth_date(Date birth, const Text& student_number, const Text& name) {
  if (birth.blank()) return {};
  // Called for its counting alone; the unseparated text it returns is dropped.
  birth_date(birth, student_number, name);
  return two_digit_date(birth, "/");
}

std::string ShortenedYears::notice() const {
  if (count_ == 0) return {};
  return fmt::format("有{}筆資料的出生年在100年以後，檔案的年只有兩位，只寫入後兩位，第一位是{}", count_,
                     first_);
}

MemoryTable work_table(std::string name, const Layout& layout, const Headings& headings,
                       std::string_view prefix, int digits) {
  std::vector<Field> fields;
  // Numbering starts at 1: with prefix "n" and two digits, field 0 becomes n01 and field 10
  // becomes n11. A heading list shorter than the layout leaves the remaining headings empty.
  for (std::size_t field = 0; field < layout.size(); ++field)
    fields.push_back({.name = fmt::format("{}{:0{}}", prefix, field + 1, digits),
                      .width = layout[field],
                      .heading = field < headings.size() ? headings[field] : std::string()});
  return {std::move(name), std::move(fields)};
}

std::vector<Value> comma_record(std::span<const Text> values, const Layout& plain) {
  std::vector<Value> record;
  record.reserve(values.size());
  std::string value;
  for (std::size_t field = 0; field < values.size(); ++field) {
    // A comma and the blank written for it take the same room, so the cut may come first.
    value.assign(big5::cut(trim(values[field].view()), plain.at(field)));
    if (value.find(',') != std::string::npos) std::ranges::replace(value, ',', ' ');
    // With a plain width of 3, "a,b" becomes "a b" and then "a b,", which fills the 4 bytes
    // comma_layout allows. The last field gets the wider column too but no comma.
    if (field + 1 < values.size()) value += ',';
    record.emplace_back(Text(value));
  }
  return record;
}

Layout comma_layout(const Layout& plain) {
  Layout wider = plain;
  for (int& width : wider) ++width;
  return wider;
}

}  // namespace ostrel::exports
