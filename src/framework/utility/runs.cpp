#include "framework/utility/runs.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/text/xml_characters.h"

namespace ostrel {

std::string nothing_found_text(std::string_view looked_for) {
  return fmt::format("找不到{}。", looked_for);
}

std::string marked_classes(std::string_view mark) {
  if (mark.find_first_not_of(' ') == std::string_view::npos)
    return "班級（班級記號是空白的，請先填入要列印的班級記號）";
  return fmt::format("班級記號為「{}」的班級", mark);
}

std::string Warnings::text(std::string_view heading) const {
  std::string text(heading);
  for (const std::string& line : lines_) text.append(text.empty() ? "" : "\n").append(line);
  return text;
}

void Warnings::tell(Clerk& clerk, std::string_view heading, Icon icon) const {
  if (!lines_.empty()) clerk.tell(text(heading), icon);
}

void CharactersLeftOut::check(std::string_view student, std::initializer_list<std::string_view> texts) {
  if (!std::ranges::all_of(texts, fits_xml)) add(student);
}

void CharactersLeftOut::check(std::string_view student, const DocumentFields& fields) {
  if (!std::ranges::all_of(fields, [](const auto& field) { return fits_xml(field.second); })) add(student);
}

void CharactersLeftOut::add(std::string_view student) {
  std::string named = xml_text(student);
  if (std::ranges::find(students_.lines(), named) == students_.lines().end()) students_.add(std::move(named));
}

void CharactersLeftOut::tell(Clerk& clerk) const {
  students_.tell(clerk,
                 "下列學生的資料含有文件和工作表無法容納的控制字元，印出的資料已略去這些字元，請更正：");
}

}  // namespace ostrel
