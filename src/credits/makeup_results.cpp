/*
 * Carries make-up exams from the candidate file to the final scores. `fill_makeup_rows` copies the
 * candidates of the term into `Beditsco`, where the scores are kept, and `send_back_makeup_scores`
 * passes the improved ones on to the course selections. The two print functions fill templates
 * from the same rows: one gives a block for each class and course, the other a single list with
 * old and new scores. All four read those rows through `makeup_rows`, so they agree on which
 * classes belong to the term.
 */
#include "credits/makeup_results.h"

#include "credits/failed_files.h"
#include "framework/utility/documents.h"
#include "framework/utility/lookups.h"
#include "platform/files/dbf_rows.h"
#include "platform/store/keyed.h"

namespace ostrel::credits {
namespace {

constexpr int block_height = 4;
constexpr int blocks_per_page = 4;
constexpr int first_candidate_column = 5;

/// Returns the number of rows above the block, which counts from 0.
int start_block(Sheet& sheet, const Sheet& pattern, int block) {
  // Block 0 uses the rows already in the template. Block 4 has 16 rows above it, so the pattern is
  // copied to row 17 and a new page starts there, after four full blocks.
  const int above = block * block_height;
  if (block > 0) sheet.copy_rows(pattern, 1, block_height, above + 1);
  if (block > 0 && block % blocks_per_page == 0) sheet.break_page_before(above + 1);
  return above;
}

void write_candidate(Sheet& sheet, int above, int place, const Beditsco& candidate) {
  // Places count from 0, so the first candidate stands in column 5 and the third in column 7.
  const int column = first_candidate_column + place;
  // There may be more candidates than the template has places.
  sheet.column_at(column) = sheet.column_at(first_candidate_column);
  // The first row of the block is left alone; the style is copied for the other three, and name
  // and seat go into the last two.
  for (int row = above + 2; row <= above + block_height; ++row)
    sheet.cell_at(row, column).style = sheet.cell_at(row, first_candidate_column).style;
  sheet.set(above + 3, column, candidate.p_name);
  sheet.set(above + 4, column, candidate.sc_clno);
}

}  // namespace

Query<Beditsco> makeup_rows(Store& store, Term term) {
  return store.where(&Beditsco::cl_no, term.classes()).order_by(Beditsco::by_seat());
}

void fill_makeup_rows(Office& office) {
  const std::vector<NtgscoB> candidates = read_dbf<NtgscoB>(makeup_file(office, usual_stem(office)));
  Transaction transaction(office.store);
  auto rows = makeup_rows(office.store, office.term).edit();
  // The key is class, student and course. New rows are added to it below, so a candidate who is in
  // the file twice is stored once.
  Keyed present(rows, &Beditsco::cl_no, &Beditsco::sc_stno, &Beditsco::cr_no);
  for (const NtgscoB& each : candidates) {
    if (!each.cl_no.in(office.term) || each.cr_no.starts_with(aggregate::academic)) continue;
    // A row that is already there is kept as it is, so filling again does not overwrite its
    // scores.
    if (present.contains(each.cl_no, each.st_no, each.cr_no)) continue;
    // The values go by position and have to follow the field order of `Beditsco`.
    present.add(rows.add({{},
                          each.cr_no,
                          each.cr_na,
                          each.cl_no,
                          each.st_no,
                          each.sc_clno,
                          each.p_name,
                          each.sco.to_int(),
                          each.rsco.to_int()}));
  }
  rows.save();
  transaction.commit();
}

int send_back_makeup_scores(Store& store, Term term) {
  Transaction transaction(store);
  std::vector<Beditsco> raised = makeup_rows(store, term).all();
  // A score that did not rise is not sent back: with an old score of 45, a new 45 is dropped and
  // 60 is kept.
  std::erase_if(raised, [](const Beditsco& row) { return row.sco <= row.osco; });
  auto selections = store.where(&Sltcor::ocl_no, one_of(raised, &Beditsco::cl_no)).edit();
  const Keyed by_student(selections, &Sltcor::ocl_no, &Sltcor::cr_no, &Sltcor::sc_stno);
  int found = 0;
  for (const Beditsco& row : raised) {
    const auto taken = by_student.all(row.cl_no, row.cr_no, row.sc_stno);
    for (Sltcor& selection : taken) selection.sco5 = row.sco;
    // Counts make-up rows that matched, not selections changed: a row with two matching selections
    // adds 1, and a row with none adds 0.
    found += !taken.empty();
  }
  selections.save();
  transaction.commit();
  return found;
}

void print_makeup_lists(Office& office, std::span<const Class> classes) {
  Workbook book = from_template(office, "beditsco");
  Sheet& sheet = book.sheet();
  head_pages(office, sheet, "補考成績輸入單");
  // Copied before any block is filled, since later blocks are made from it and would otherwise
  // repeat the first block's text.
  const Sheet pattern = sheet;
  const auto rows =
      makeup_rows(office.store, office.term).order_by({&Beditsco::cr_no, &Beditsco::sc_clno}).all();
  const auto offered = office.store.where(&Scotab::ta_no, one_of(classes, &Class::cl_no)).all();
  const Keyed by_class(rows, &Beditsco::cl_no);
  const Keyed by_course(offered, &Scotab::ta_no, &Scotab::ta_clno);

  int blocks = 0, above = 0, place = 0;
  for (const Class& home : classes) {
    const Beditsco* previous = nullptr;
    for (const Beditsco& row : by_class.all(home.cl_no)) {
      // A change of course starts a block, so the rows of a course have to be adjacent. `previous`
      // starts afresh for each class, so two classes with the same course do not share a block.
      if (!previous || previous->cr_no != row.cr_no) {
        above = start_block(sheet, pattern, blocks++);
        place = 0;
        // The lines break where a reader does, not in the middle of a name.
        sheet.set(above + 2, 1,
                  fmt::format("{}學年度\n第{}學期\n補考名單", office.term.year, office.term.gvarul()));
        // Without an offered course, the cell for class and teacher stays as the template has it.
        if (const Scotab* course = by_course.find(home.cl_no, row.cr_no))
          sheet.set(above + 2, 2,
                    fmt::format("【{}】\n{} 師", home.cl_name.trimmed(), course->ta_sr_na.trimmed()));
        sheet.set(above + 2, 3, "科目：" + row.cr_name.trimmed());
      }
      write_candidate(sheet, above, place++, row);
      previous = &row;
    }
  }
  // Thrown before the workbook is handed over, so no empty form comes out.
  if (blocks == 0) throw NothingFound(nothing_found_text("這些班級的補考資料"));
  hand_over(office, book, "補考成績輸入單");
}

void print_makeup_notice(Office& office) {
  Workbook book = from_template(office, "bedsco_post");
  Sheet& sheet = book.sheet();
  sheet.set("A1", fmt::format("{} {}學年度第{}學期【補考成績公告單】",
                              office.settings.get(setting::s_ttle3c).trimmed(), office.term.year,
                              office.term.gvarul()));
  const Lookups names(office.store);
  const std::vector<Beditsco> rows = makeup_rows(office.store, office.term).all();
  // The title is in row 1 and the data starts in row 3; row 2 is left as the template has it.
  for (int line = 3; const Beditsco& row : found(rows, "本學期的補考資料")) {
    sheet.set_row(line++, 1,
                  {names.Fdcl_name(row.cl_no), row.sc_stno, row.sc_clno, row.p_name.trimmed(),
                   row.cr_name.trimmed(), row.osco, row.sco});
  }
  hand_over(office, book, "補考成績公告單");
}

}  // namespace ostrel::credits
