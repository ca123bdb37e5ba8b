#include "maintenance/form/table_boxes.h"

#include "framework/corvel/choices.h"

namespace ostrel::maintenance {

Row table_boxes(std::span<const TableBox> boxes, Ticked& ticked) {
  Items halves[2];
  for (std::size_t each = 0; each < boxes.size(); ++each) {
    const bool offered = boxes[each].offered;
    halves[each % 2].push_back(
        Check{boxes[each].caption, ticked[boxes[each].table]}.enabled_when([offered] { return offered; }));
  }
  return Row{Column(halves[0]), Column(halves[1]), Stretch{}};
}

std::vector<std::string> ticked_tables(const Ticked& ticked, std::span<const char* const> tables) {
  std::vector<std::string> chosen;
  for (const char* table : tables) {
    if (const auto box = ticked.find(table); box != ticked.end() && box->second) chosen.emplace_back(table);
  }
  return chosen;
}

}  // namespace ostrel::maintenance
