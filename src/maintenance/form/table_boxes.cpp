#include "maintenance/form/table_boxes.h"

#include "framework/corvel/choices.h"

namespace ostrel::maintenance {

Column table_boxes(std::span<const TableBox> boxes, Ticked& ticked) {
  Items lines;
  for (std::size_t first = 0; first < boxes.size(); first += 2) {
    Items line;
    for (const TableBox& box : boxes.subspan(first, std::min<std::size_t>(2, boxes.size() - first))) {
      const bool offered = box.offered;
      line.push_back(Check{box.caption, ticked[box.table]}.enabled_when([offered] { return offered; }));
    }
    line.push_back(Stretch{});
    lines.push_back(Row(line));
  }
  return Column(lines);
}

std::vector<std::string> ticked_tables(const Ticked& ticked, std::span<const char* const> tables) {
  std::vector<std::string> chosen;
  for (const char* table : tables) {
    if (const auto box = ticked.find(table); box != ticked.end() && box->second) chosen.emplace_back(table);
  }
  return chosen;
}

}  // namespace ostrel::maintenance
