#include "certificates/printing.h"

namespace ostrel::certificates {

std::vector<WorkRow> in_print_order(std::vector<WorkRow> rows, const PrintRange& range) {
  if (!range.all) {
    const int first = std::max(range.first, 1), last = std::min<int>(range.last, std::ssize(rows));
    rows = last < first ? std::vector<WorkRow>{}
                        : std::vector<WorkRow>(rows.begin() + first - 1, rows.begin() + last);
  }
  if (range.class_order) {
    std::ranges::stable_sort(rows, [](const WorkRow& a, const WorkRow& b) {
      return std::pair(a.text("cl_name"), a.text("sc_clno")) <
             std::pair(b.text("cl_name"), b.text("sc_clno"));
    });
  }
  return rows;
}

PrintRow print_row(const WorkRow& row) {
  PrintRow printed;
  for (std::size_t column = 0; column < row.values().size(); ++column)
    printed.values[row.field(column).name] = row.values()[column];
  return printed;
}

Text title_text(Kind kind) {
  switch (kind) {
    case Kind::transfer: return "轉　學";
    case Kind::study: return "修　業";
    case Kind::scores: return "成　績";
    case Kind::blank: break;
  }
  return "　";
}

Text certificate_word(const Text& short_name, Kind kind) {
  static const std::array<const char*, 4> words{"轉", "修", "成", ""};
  return short_name.trimmed().left(2) + std::string(words[static_cast<int>(kind) - 1]);
}

Printout printout_of(Layout layout, std::vector<WorkRow> rows, std::function<PrintRow(const WorkRow&)> page) {
  const auto shared = std::make_shared<const std::vector<WorkRow>>(std::move(rows));
  return Printout(std::move(layout), static_cast<int>(shared->size()),
                  [shared, page = std::move(page)](int row) { return page((*shared)[row]); });
}

}  // namespace ostrel::certificates
