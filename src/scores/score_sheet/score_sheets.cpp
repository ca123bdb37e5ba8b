/*
 * Prints the score sheets and the award list of the chosen classes. The two entry points describe
 * their differences in a SheetRun, and `print_sheets` does the rest for both. It gathers and
 * checks every class before it opens a template, then fills both workbooks, records the printing
 * in the store and hands the workbooks over last. A class that does not fit therefore stops the
 * run before anything is marked as printed.
 */
#include "scores/score_sheet/score_sheets.h"

#include "framework/utility/documents.h"
#include "framework/utility/lookups.h"
#include "framework/utility/numerals.h"
#include "platform/store/keyed.h"
#include "scores/score_sheet/sheet_form.h"

namespace ostrel::scores {
namespace {

constexpr std::array exam_names{"第一次段考", "第二次段考", "第三次段考", "期末考", "期末總"};

/// What the exam sheets and the year sheets do differently.
struct SheetRun {
  std::string name;
  std::string title_after_year;
  std::function<ClassScores(const Class&)> gather;
  std::size_t award_columns;
  // Null when the run keeps no ranks.
  int Proaw::*kept_rank = nullptr;
  bool spills_over = false;  ///< a year has more courses than the form has columns
};

// The four characters after the first three of the class code. They decide which classes share a
// sheet and are also its name.
Text department_and_grade(const ClassScores& block) {
  return block.of.cl_no.mid(3, 4);
}

// Takes one run of neighbouring classes with the same department and grade at a time. Only
// neighbours are grouped, so the classes must come sorted by these characters to be ranked
// together.
void write_sheets(Workbook& book, const ScoreSheetForm& form, std::span<ClassScores> blocks) {
  while (!blocks.empty()) {
    const Text name = department_and_grade(blocks.front());
    // The first block always matches its own name, so the group is never empty and the loop always
    // advances.
    const auto end = std::ranges::find_if(
        blocks, [&](const ClassScores& each) { return department_and_grade(each) != name; });
    const std::span group(blocks.begin(), end);
    blocks = {end, blocks.end()};

    // Must come before the writing, which prints the department ranks.
    rank_department(group);
    Sheet& sheet = book.next_sheet(name);
    auto with_members =
        group | std::views::filter([](const ClassScores& each) { return !each.lines.empty(); });
    for (const ClassScores& block : with_members) form.write(sheet, block);
    // A group in which no class has members still gets a page, that of its last class, so that its
    // sheet is not left without one.
    if (with_members.empty()) form.write(sheet, group.back());
  }
}

/// Best first.
std::vector<ScoreLine> award_winners(const ClassScores& block, const ScoreSheetOptions& options) {
  std::vector<ScoreLine> winners;
  std::ranges::copy_if(block.lines, std::back_inserter(winners), [&](const ScoreLine& line) {
    // The stricter rank limit decides: with 3 and 2, the third wins nothing. The exact average is
    // compared, so 90.04 is above a minimum of 90 although the list shows 90.0, while 90 itself is
    // not.
    return line.class_rank <= std::min(options.award_rank_limit, options.class_rank_limit) &&
           line.average > options.award_minimum;
  });
  // Stable, so that winners of equal rank stay in seat order.
  std::ranges::stable_sort(winners, {}, &ScoreLine::class_rank);
  return winners;
}

constexpr int award_date_column = 8;

/// A row of the award list, with the average as the score sheet shows it and ranks by.
std::vector<Value> award_cells(const ClassScores& block, const ScoreLine& line, const Lookups& names) {
  // Gives 0 where the class has no such column. Where it has one but the member has no score,
  // conduct and physical education give -1, as on the score sheet, and military gives 0.
  const auto whole_score = [&](std::optional<std::size_t> column) {
    return column ? shown_score(block, line, *column).value_or(0).rounded() : 0;
  };
  const Class& of = block.of;
  // The order is that of the template's columns. A run may cut the list short, so the cells that
  // the year list needs, up to the conduct score, must stay the first seven.
  return {of.cl_no,
          of.cl_name,
          line.member.sc_clno,
          line.name.left(10),
          "第" + NTCONVERT1(line.class_rank) + "名",
          line.average.rounded(1),
          whole_score(block.conduct_column),
          names.FdDept(of.cl_no.department()),
          of.cl_name.mid(5, 2),
          of.cl_name.mid(7, 2),
          whole_score(block.military_column),
          Text(),
          whole_score(block.physical_column),
          Number(line.failed)};
}

// Updates the class's rows, adding one for each student who has none. Only the given rank field is
// written, so the rank kept at the other exam survives.
void keep_ranks(Store& store, const ClassScores& block, int Proaw::*rank) {
  auto kept = store.where(&Proaw::cl_no, block.of.cl_no).edit();
  Keyed by_number(kept, &Proaw::sc_stno);
  for (const ScoreLine& line : block.lines) {
    const Text& student = line.member.sc_stno;
    // The new row goes into the index as well, or the lookup below would not find it.
    if (!by_number.contains(student)) by_number.add(kept.add({.cl_no = block.of.cl_no, .sc_stno = student}));
    Proaw& row = *by_number.find(student);
    row.sc_clno = line.member.sc_clno;
    row.*rank = line.class_rank;
  }
  kept.save();
}

void record_print(Store& store, const std::vector<ClassScores>& blocks, int Proaw::*kept_rank) {
  // The kept ranks and the marks on the courses are committed together.
  Transaction transaction(store);
  std::vector<RowId> printed;
  for (const ClassScores& block : blocks) {
    for (const ScoreColumn& column : block.columns) printed.push_back(column.course.id);
    if (kept_rank) keep_ranks(store, block, kept_rank);
  }
  store.from<Scotab>().with_ids(std::move(printed)).set(&Scotab::ta_mark, "A");
  transaction.commit();
}

void print_sheets(Office& office, const std::vector<Class>& classes, const ScoreSheetOptions& options,
                  const SheetRun& run) {
  found(classes, "作上記號的班級");
  office.settings.reload();
  const Text school = office.settings.get(setting::s_ttl).trimmed();
  const ScoreSheetForm form(options, fmt::format("{}{}{}", school, office.term.year, run.title_after_year),
                            office.today(), run.spills_over);

  std::vector<ClassScores> blocks;
  // Checked as soon as it is gathered, so that no workbook is begun for a class that has no room.
  for (const Class& each : classes) form.check_room(blocks.emplace_back(run.gather(each)));
  if (std::ranges::all_of(blocks, [](const ClassScores& each) { return each.lines.empty(); }))
    throw NothingFound(nothing_found_text("這些班級的學生"));

  Workbook sheets = from_template(office, form.template_name());
  write_sheets(sheets, form, blocks);

  Workbook awards = from_template(office, "award");
  write_heading(office, awards.sheet(), run.name + "獎狀名單", award_date_column);
  const Lookups names(office.store);
  // The row runs on across the classes, so that all winners stand in one unbroken list.
  for (int row = 4; const ClassScores& block : blocks) {
    for (const ScoreLine& winner : award_winners(block, options)) {
      std::vector<Value> cells = award_cells(block, winner, names);
      // Cuts the cells to the columns of this run's list: 14 for an exam, 7 for the year.
      cells.resize(run.award_columns);
      awards.sheet().set_row(row++, 1, cells);
    }
  }

  record_print(office.store, blocks, run.kept_rank);
  hand_over(office, sheets, run.name + "成績表");
  hand_over(office, awards, run.name + "獎狀名單");
}

}  // namespace

void print_exam_sheets(Office& office, const std::vector<Class>& classes, const ScoreSheetOptions& options) {
  const int exam = office.exam;
  // An exam number outside 1 to 5 throws here, before anything is read.
  const char* name = exam_names.at(exam - 1);
  SheetRun run{.name = name,
               .title_after_year = fmt::format("學年度第{}學期({})成績表", office.term.gvarul(), name),
               .gather = [&](const Class& each) { return exam_scores_of(office.store, each, exam); },
               .award_columns = 14};
  // Later exams leave the pointer null, and no ranks are kept for them.
  if (exam <= 2) run.kept_rank = exam == 1 ? &Proaw::ord1 : &Proaw::ord2;
  print_sheets(office, classes, options, run);
}

void print_year_sheets(Office& office, const std::vector<Class>& classes, ScoreSheetOptions options) {
  options.award_rank_limit = 3;
  // With no limit on the class rank, the award limit of 3 is the stricter one. The minimum average
  // still applies as the caller set it.
  options.class_rank_limit = options.department_rank_limit = std::numeric_limits<int>::max();
  print_sheets(office, classes, options,
               {.name = "學年總",
                .title_after_year = "學年度 (學年總)成績表",
                .gather = [&](const Class& each) { return year_scores_of(office.store, each); },
                .award_columns = 7,
                .spills_over = true});
}

}  // namespace ostrel::scores
