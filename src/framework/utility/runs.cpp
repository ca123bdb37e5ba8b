/*
 * Words the notices of a run and gathers its warnings, so that the clerk gets one message at the
 * end. Texts go through the check methods, which all end in check_one; it decides by the run's
 * target whether a text loses characters, and add files the student under a cleaned name. The
 * final tell turns that list into Warnings lines, and with no lines no message appears. Checks
 * must therefore come before tell.
 */
#include "framework/utility/runs.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "platform/text/big5.h"
#include "platform/text/xml_characters.h"

namespace ostrel {

std::string nothing_found_text(std::string_view looked_for) {
  return fmt::format("找不到{}。", looked_for);
}

std::string marked_classes(std::string_view mark) {
  // True for an empty mark as well as for one of blanks, so the notice asks for a mark instead of
  // quoting nothing.
  if (mark.find_first_not_of(' ') == std::string_view::npos)
    return "班級（班級記號是空白的，請先填入要列印的班級記號）";
  return fmt::format("班級記號為「{}」的班級", mark);
}

std::string Warnings::text(std::string_view heading) const {
  std::string text(heading);
  // The line break goes before a line only when something precedes it, so an empty heading leaves
  // no empty first line.
  for (const std::string& line : lines_) text.append(text.empty() ? "" : "\n").append(line);
  return text;
}

void Warnings::tell(Clerk& clerk, std::string_view heading, Icon icon) const {
  if (!lines_.empty()) clerk.tell(text(heading), icon);
}

void CharactersLeftOut::check(std::string_view student, std::initializer_list<std::string_view> texts) {
  for (std::string_view each : texts) check_one(student, each);
}

void CharactersLeftOut::check(std::string_view student, const DocumentFields& fields) {
  for (const auto& each : fields) check_one(student, each.second);
}

void CharactersLeftOut::check(std::string_view student, std::span<const std::string> fields) {
  for (const std::string& each : fields) check_one(student, each);
}

void CharactersLeftOut::check_rows(const Table& file, std::span<const int> naming) {
  const auto student_of = [&](int row) {
    std::string student;
    for (int column : naming)
      student.append(student.empty() ? "" : " ").append(trim(to_text(file.get(row, column))));
    return student;
  };
  for (int row = 0; row < file.size(); ++row) {
    std::optional<std::string> student;  // named only when the row holds what a file cannot
    for (int column = 0; column < std::ssize(file.fields()); ++column) {
      const Value value = file.get(row, column);
      const Text* text = std::get_if<Text>(&value);
      // Numbers, dates and other values that are not text cannot hold such characters. The pointer
      // looks into the local value, which must outlive its use below.
      if (!text || plain_field(text->view())) continue;
      if (!student) student = student_of(row);
      check_one(*student, text->view());
    }
  }
}

void CharactersLeftOut::check_rows(const Table& file, std::initializer_list<std::string_view> naming) {
  std::vector<int> columns;
  for (std::string_view name : naming) columns.push_back(file.column_named(name).value());
  check_rows(file, columns);
}

void CharactersLeftOut::check_one(std::string_view student, std::string_view text) {
  // Big5 does not matter for documents alone, so the student is added without a list of
  // characters.
  if (into_ == Into::documents) {
    if (!fits_xml(text)) add(student);
    return;
  }
  // A field holds no character that a document cannot, so for a run with both the file's check serves.
  // Most fields are digits and codes, which every file holds as they stand.
  if (plain_field(text)) return;
  // A text that does not fit is cleaned before encoding, so that lacking names only what Big5
  // cannot write and not the characters already dropped. A student whose text merely loses
  // characters is still added, with an empty list.
  const bool fits = fits_field(text);
  std::string lacking;
  (void)big5::encode(fits ? text : std::string_view(field_text(text)), &lacking);
  if (!lacking.empty() || !fits) add(student, lacking);
}

void CharactersLeftOut::add(std::string_view student, std::string_view lacking) {
  // The name is cleaned like the data, since it appears in the message itself. Cleaning comes
  // before the search so that the same student is found again.
  std::string named = into_ == Into::documents ? xml_text(student) : field_text(student);
  const auto known = std::ranges::find(students_, named, &std::pair<std::string, std::string>::first);
  if (known == students_.end()) {
    students_.emplace_back(std::move(named), lacking);
  } else {
    // Each character is listed once per student, however many fields hold it.
    for (std::string_view each : big5::characters(lacking))
      if (known->second.find(each) == std::string::npos) known->second += each;
  }
}

void CharactersLeftOut::tell(Clerk& clerk) const {
  Warnings lines;
  for (const auto& [student, lacking] : students_)
    lines.add(lacking.empty() ? student : fmt::format("{}（{}）", student, lacking));
  switch (into_) {
    case Into::documents:
      return lines.tell(
          clerk, "下列學生的資料含有文件和工作表無法容納的控制字元，印出的資料已略去這些字元，請更正：");
    case Into::files:
      return lines.tell(
          clerk,
          "下列學生的資料含有檔案無法容納的字元，寫出的檔案已略去控制字元，括號中 Big5 沒有的字已寫成「？」，"
          "請更正：");
    case Into::documents_and_files:
      return lines.tell(clerk,
                        "下列學生的資料含有文件和檔案無法容納的字元，印出的文件和寫出的檔案已略去控制字元，"
                        "括號中 Big5 沒有的字在檔案中已寫成「？」，請更正：");
  }
}

}  // namespace ostrel
