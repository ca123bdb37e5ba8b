/*
 * Turns work table rows into certificate pages. in_print_order picks and sorts the rows, and
 * printout_of wraps them with a page function that is called for one row at a time; such a
 * function can start from print_row and add lists and cut cells with the add_ helpers. Positions
 * within a text count from 1. Pages are joined into one certificate only when a student's rows
 * stand next to each other, which the stable sort keeps as long as they share class and seat.
 */
#include "certificates/printing.h"

namespace ostrel::certificates {

std::vector<WorkRow> in_print_order(std::vector<WorkRow> rows, const PrintRange& range) {
  if (!range.all) {
    // Positions count rows, not students: 3 to 5 runs from begin + 2 up to but not including begin
    // + 5, which is rows 3, 4 and 5. A first below 1 becomes 1, a last past the end becomes the
    // end, and a reversed range, such as 1 to 0, gives no rows.
    const int first = std::max(range.first, 1), last = std::min<int>(range.last, std::ssize(rows));
    rows = last < first ? std::vector<WorkRow>{}
                        : std::vector<WorkRow>(rows.begin() + first - 1, rows.begin() + last);
  }
  // The cut comes before the sort, so the range means places in the order of building even when
  // class order is asked for.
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

void add_credit_lists(PrintRow& page, const WorkRow& row, int slots, const Lookups& names) {
  const auto split = [&](const std::string& field, int width) {
    if (!row.has(field)) return;
    const Text text = row.text(field);
    page.values[field + "u"] = text.mid(1, width);
    page.values[field + "l"] = text.mid(width + 1, width);
  };
  for (int grade = 1; grade <= 3; ++grade) {
    std::vector<NamedValues>& courses = page.lists[fmt::format("courses{}", grade)];
    for (int slot = 1; slot <= slots; ++slot) {
      // Each grade numbers its own fields, so slot 3 of grade 2 is cr_data032. The cuts below must
      // match the order in which the text was spelt.
      const Text text = row.text(fmt::format("cr_data{:02}{}", slot, grade));
      // The fields are filled from slot 1 without gaps, so the first blank one ends the list.
      if (text.blank()) break;
      courses.push_back({{"cr_no", text.mid(1, 5)},
                         {"cr_name", Text(names.Fdcr_name(text.mid(1, 5)))},
                         {"type", text.mid(6, 1)},
                         {"w_u", text.mid(7, 2).trimmed()},
                         {"s_u", text.mid(9, 3)},
                         {"b_u", text.mid(12, 3)},
                         {"w_l", text.mid(15, 2).trimmed()},
                         {"s_l", text.mid(17, 3)},
                         {"b_l", text.mid(20, 3)},
                         {"kind", text.mid(23, 1)}});
    }
    for (int area = 1; area <= 6; ++area) split(fmt::format("a{}{}", area, grade), 3);
    split(fmt::format("gwt{}", grade), 2);
    split(fmt::format("gwtb{}", grade), 2);
    split(fmt::format("awt{}", grade), 3);
  }
}

void add_area_cells(PrintRow& page, const WorkRow& row) {
  for (int area = 1; area <= 6; ++area) {
    for (int grade = 1; grade <= 3; ++grade) {
      const std::string name = fmt::format("a{}{}", area, grade);
      const Text cell = row.text(name);
      page.values[name + "u"] = cell.mid(1, 3);
      page.values[name + "l"] = cell.mid(4, 3);
      page.values[name + "t"] = cell.mid(7, 3);
    }
  }
}

void add_change_list(PrintRow& page, const WorkRow& row, const Lookups& names) {
  std::vector<NamedValues>& changes = page.lists["changes"];
  for (int number = 1; number <= 5; ++number) {
    const Text code = row.text(fmt::format("ecode{}", number));
    // Unlike a blank course, a blank change is only passed over, as a later number may still be
    // filled.
    if (code.blank()) continue;
    changes.push_back({{"date", row.get(fmt::format("edate{}", number))},
                       {"code", code},
                       {"name", Text(names.FdECode(code))},
                       {"doc", row.text(fmt::format("edoc{}", number))}});
  }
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
  // Kind starts at 1, hence the minus one: study is 2 and takes words[1], 修. A blank kind adds
  // nothing to the name.
  return short_name.trimmed().left(2) + std::string(words[static_cast<int>(kind) - 1]);
}

namespace {

/// The rows of one student stand together, the first of them holding what the student's later rows lack.
std::vector<int> first_rows(const std::vector<WorkRow>& rows) {
  std::vector<int> firsts;
  for (int row = 0; row < std::ssize(rows); ++row) {
    const Text number = rows[row].text("st_no");
    // Rows without a number are never joined. Numbers A, A, A, B give the firsts 0, 0, 0, 3.
    const bool goes_on = row > 0 && !number.blank() && rows[row - 1].text("st_no") == number;
    firsts.push_back(goes_on ? firsts.back() : row);
  }
  return firsts;
}

/// A later page of a certificate takes from its first page every value and list that it lacks.
void carry_over(PrintRow& page, const PrintRow& first) {
  for (const auto& [name, value] : first.values) {
    const auto own = page.values.find(name);
    // A value of spaces counts as lacking too, so a later row's empty fields do not hide the first
    // row's text.
    if (own == page.values.end() || trim(to_text(own->second)).empty())
      page.values.insert_or_assign(name, value);
  }
  for (const auto& [name, list] : first.lists)
    if (page.lists[name].empty()) page.lists[name] = list;
}

}  // namespace

Printout printout_of(Layout layout, std::vector<WorkRow> rows, std::function<PrintRow(const WorkRow&)> page) {
  struct Rows {
    std::vector<WorkRow> rows;
    std::vector<int> firsts;
  };
  auto firsts = first_rows(rows);
  // The page function is kept in the printout after this call returns, so it shares ownership of
  // the rows. The firsts are worked out above because the rows are moved away here.
  const auto shared = std::make_shared<const Rows>(std::move(rows), std::move(firsts));
  return Printout(std::move(layout), static_cast<int>(shared->rows.size()),
                  [shared, page = std::move(page)](int row) {
                    PrintRow printed = page(shared->rows[row]);
                    const int first = shared->firsts[row];
                    if (first != row) carry_over(printed, page(shared->rows[first]));
                    printed.values["certificate"] = Number(first);
                    return printed;
                  });
}

}  // namespace ostrel::certificates
