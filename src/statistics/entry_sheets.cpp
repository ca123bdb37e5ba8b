#include "framework/utility/documents.h"
#include "framework/utility/lookups.h"
#include "statistics/entry_methods.h"

namespace ostrel::statistics {
namespace {

/// "機械科" does not become "機械科科".
std::string ending_in(std::string name, std::string_view word) {
  return name.ends_with(word) ? name : name.append(word);
}

struct Heading {
  std::string school, code, year, date;
};

Heading heading_of(const EntryOptions& options) {
  return {.school = options.school_name.trimmed().str() + "(教務處)",
          .code = options.frame.school_code.trimmed().str(),
          .year = fmt::format("中華民國 {} 學年", options.frame.year),
          .date = date_line(options.frame.report_date.view())};
}

void for_each_cell(const EntryCounts& counts,
                   const std::function<void(int method, int identity, const EntryCell&)>& visit) {
  for (int method = 0; method < entry_methods; ++method)
    for (int identity = 0; identity < identity_groups; ++identity)
      visit(method, identity, counts[method][identity]);
}

std::vector<Value> six_counts(const EntryCell& cell) {
  return {cell.local(), cell.non_local(), cell.fresh(0), cell.fresh(1), cell.not_fresh(0), cell.not_fresh(1)};
}

/// 職日格式 and 普科格式 print a page for each of their four headings, with the departments beneath it.
struct PageHead {
  int group, school, code, year, date;
};
constexpr PageHead page_heads[]{
    {1, 12, 1, 5, 16}, {2, 33, 17, 23, 37}, {5, 54, 38, 44, 58}, {8, 75, 59, 65, 79}};
constexpr int block_width = 7, first_block_row = 6, last_block_row = 38, last_page_row = 43;
constexpr int template_blocks = 10;

/// The column before the block of the `number`-th department.
constexpr int block_base(int number) {
  return (number - 1) * block_width + 9;
}

/// The heading rows above the blocks, as every printed page's header: a page repeats the row labels of the
/// first columns beside its blocks, and the first page's heading cells there would stand over the blocks
/// of the others.
std::string page_header(const Sheet& sheet, const Heading& heading) {
  return fmt::format("&L學校代碼：{}&C&\"標楷體,Bold\"&16{}&12 {}&R{}", header_text(heading.code),
                     header_text(sheet.text(1, 1).trimmed().str()), header_text(heading.school),
                     header_text(heading.year));
}

/// Only the pages that hold a department print, and a page that is not full keeps its heading where it
/// stands but prints no rules, headings or sums in the blocks that no department fills.
void print_filled_pages(Sheet& sheet, const Heading& heading, int departments) {
  if (departments == 0) return;
  int last_column = block_base(departments) + block_width;
  for (const PageHead& head : page_heads)
    if (head.group <= departments) last_column = std::max(last_column, head.date);
  sheet.print_area = CellRange{first_block_row, 1, last_page_row, last_column};
  sheet.page.header = page_header(sheet, heading);
  for (int number = departments + 1; number <= template_blocks; ++number) {
    const int column = block_base(number) + 1;
    if (column > last_column) break;
    const CellRange block{first_block_row, column, last_block_row, column + block_width - 1};
    for (int row = block.first_row; row <= block.last_row; ++row)
      for (int at = block.first_column; at <= block.last_column; ++at) sheet.set(row, at, Value());
    sheet.restyle(block, [](CellStyle& style) {
      style.left = style.top = style.right = style.bottom = {};
      style.fill.reset();
    });
  }
}

/// 職日格式 and 普科格式: a block of seven columns for each department, under four page headings.
void fill_department_blocks(Sheet& sheet, const EntryTally& tally, const Heading& heading,
                            const Lookups& lookups, std::string_view kind) {
  for (int number = 1; const EntryGroup& group : tally.groups) {
    for (const PageHead& head : page_heads) {
      if (head.group != number) continue;
      sheet.set(1, head.school, heading.school);
      sheet.set(5, head.code, heading.code);
      sheet.set(4, head.year, heading.year);
      sheet.set(last_page_row, head.date, heading.date);
    }
    const int column = block_base(number++);
    sheet.set(6, column + 1, "(" + ending_in(lookups.FdDept(group.department), kind) + ")");
    sheet.set(12, column + 1, group.classes);
    for_each_cell(group.counts, [&](int method, int identity, const EntryCell& cell) {
      sheet.set_row(14 + method * 4 + identity, column + 2, six_counts(cell));
    });
  }
  print_filled_pages(sheet, heading, static_cast<int>(tally.groups.size()));
}

/// 綜高格式: one block for the whole school.
void fill_school_block(Sheet& sheet, const EntryTally& tally, const Heading& heading) {
  sheet.set(5, 1, heading.code);
  sheet.set(4, 3, heading.year);
  sheet.set(11, 3, tally.classes());
  for_each_cell(tally.whole_school(), [&](int method, int identity, const EntryCell& cell) {
    sheet.set_row(13 + method * 4 + identity, 4, six_counts(cell));
  });
  sheet.set(42, 9, heading.date);
}

/// The rows of totals beneath the departments of 進校格式, each from a part of the counts.
using TotalOf = int (*)(const EntryCell&, int identity, int sex);
constexpr TotalOf continuing_totals[]{
    [](const EntryCell& cell, int, int sex) { return cell.local(sex); },
    [](const EntryCell& cell, int, int sex) { return cell.non_local(sex); },
    [](const EntryCell& cell, int, int sex) { return cell.fresh(sex); },
    [](const EntryCell& cell, int, int sex) { return cell.not_fresh(sex); },
    [](const EntryCell& cell, int identity, int sex) { return identity == 0 ? cell.all(sex) : 0; },
    [](const EntryCell& cell, int identity, int sex) { return identity == 1 ? cell.all(sex) : 0; },
    [](const EntryCell& cell, int identity, int sex) { return identity == 2 ? cell.all(sex) : 0; },
    [](const EntryCell& cell, int identity, int sex) { return identity == 3 ? cell.all(sex) : 0; },
};

constexpr int continuing_first_row = 11, continuing_totals_row = 12, continuing_date_row = 21;

/// 進校格式: a row for each department, as many as there are, and the totals and date line beneath them.
void fill_department_rows(Sheet& sheet, const EntryTally& tally, const Heading& heading,
                          const Lookups& lookups) {
  sheet.set(1, 31, heading.school);
  sheet.set(5, 18, heading.year);
  sheet.set(6, 1, heading.code);
  const int rows = std::max(1, static_cast<int>(tally.groups.size()));
  sheet.repeat_row(continuing_first_row, rows);
  const int below = rows - 1;
  sheet.set(continuing_date_row + below, 35, heading.date);
  for (int row = continuing_first_row; const EntryGroup& group : tally.groups) {
    sheet.set_row(row, 1, {group.department});
    sheet.set(row, 3, ending_in(lookups.FdDept(group.department), "科"));
    sheet.set_row(row, 5, {Text("核定"), group.classes});
    sheet.set(row, 8, group.classes);
    sheet.set_row(row, 10, {group.by_sex[0], group.by_sex[1]});
    for_each_cell(group.counts, [&](int method, int identity, const EntryCell& cell) {
      sheet.set(row, 12 + method * 4 + identity, cell.all());
    });
    ++row;
  }
  if (tally.groups.empty()) return;
  const EntryCounts all = tally.whole_school();
  for (int line = 0; const TotalOf total : continuing_totals) {
    const int row = continuing_totals_row + below + line++;
    for (int method = 0; method < entry_methods; ++method) {
      for (int sex = 0; sex < 2; ++sex) {
        const int column = 12 + method * 4 + 2 * sex;
        int sum = sheet.number(row, column).value_or(Number()).to_int();
        for (int identity = 0; identity < identity_groups; ++identity)
          sum += total(all[method][identity], identity, sex);
        sheet.set(row, column, sum);
      }
    }
  }
}

/// Each Yes is committed by itself, and no question waits inside a transaction.
void tell_notices(Office& office, const EntryTally& tally) {
  for (const EntryNotice& notice : tally.notices) {
    const Scou& member = notice.member;
    if (notice.kind == EntryNotice::Kind::no_method) {
      office.clerk.stop(fmt::format("學號：{}的入學方式空白，請補正後重新統計!【目前先設定為其他】",
                                    padded(member, &Scou::sc_stno)));
      continue;
    }
    if (!office.clerk.ask(
            fmt::format("在學籍檔中找不到學號{}，要不要刪除該名學生的編班", padded(member, &Scou::sc_stno))))
      continue;
    Transaction transaction(office.store);
    office.store.remove(member);
    transaction.commit();
  }
}

const char* template_of(EntryFormat format) {
  switch (format) {
    case EntryFormat::vocational: return "calstuin1";
    case EntryFormat::general: return "calstuin2";
    case EntryFormat::comprehensive: return "calstuin3";
    case EntryFormat::continuing: return "calstuin4";
  }
  return "";
}

}  // namespace

Workbook entry_method_sheet(Office& office, EntryFormat format, const EntryOptions& options) {
  if (options.county.trimmed().blank()) throw Failure("請先填入本縣市，才能分出本縣市與外縣市的學生");
  office.settings.reload();
  Workbook book = from_template(office, template_of(format));
  const EntryTally tally =
      count_entry_methods(office.store, {.format = format,
                                         .year = options.frame.year,
                                         .class_mark = options.frame.class_mark,
                                         .roster = office.term.semester,
                                         .county = options.county,
                                         .entry_digit = office.settings.get(setting::s_e_new)});
  tell_notices(office, tally);
  Sheet& sheet = book.sheet();
  const Heading heading = heading_of(options);
  const Lookups lookups(office.store);
  switch (format) {
    case EntryFormat::vocational: fill_department_blocks(sheet, tally, heading, lookups, "科"); break;
    case EntryFormat::general: fill_department_blocks(sheet, tally, heading, lookups, "班"); break;
    case EntryFormat::comprehensive: fill_school_block(sheet, tally, heading); break;
    case EntryFormat::continuing: fill_department_rows(sheet, tally, heading, lookups); break;
  }
  return book;
}

}  // namespace ostrel::statistics
