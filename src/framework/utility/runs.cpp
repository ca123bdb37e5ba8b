#include "framework/utility/runs.h"

#include <fmt/format.h>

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

}  // namespace ostrel
