/*
 * Exchanges scores with the web portal's files in both directions. Rows of the two sides are
 * matched by class, course and student, changed in memory and saved together at the end. Importing
 * overwrites our selections and returns the differences, uploading writes our semester totals into
 * the portal's rows, and a third path blanks columns of zeros in a score file. Rows without a
 * partner on the other side are passed over, not added.
 */
#include "scores/portal_scores.h"

#include <set>

#include "basic/web_folder.h"
#include "platform/files/dbf_rows.h"
#include "platform/files/paths.h"
#include "platform/store/keyed.h"
#include "scores/exam_scores.h"

namespace ostrel::scores {
namespace {

namespace fs = std::filesystem;

fs::path existing(const fs::path& file) {
  if (!fs::is_regular_file(file)) throw Failure("找不到檔案" + path_text(file));
  return file;
}

// What find() returns points into `rows`, so a change made through it is what a later save()
// writes.
template <class Row, class Rows>
auto by_selection(Rows& rows) {
  return Keyed(rows, &Row::cl_no, &Row::cr_no, &Row::sc_stno);
}

// Without narrowing, the whole term is wanted. With it, a course given has to match; then a grade
// takes precedence over the class code, which counts just when the grade is blank.
bool is_wanted(const PortalScore& row, Term term, const PortalImport& options) {
  if (!options.narrowed) return row.cl_no.in(term);
  if (!options.course.blank() && row.cr_no != options.course) return false;
  if (options.grade.blank()) return row.cl_no == options.class_code;
  return row.cl_no.in(term) && row.cl_no.mid(6, 1) == options.grade;
}

}  // namespace

void check_portal_file(const fs::path& file) {
  // The rows read are dropped: the point is that reading fails if the file does not fit.
  read_dbf<PortalScore>(existing(file));
}

Score PortalScore::*portal_field(int exam) {
  switch (exam) {
    case 1: return &PortalScore::d1;
    case 2: return &PortalScore::d2;
    case 4: return &PortalScore::f1;
    case 5: return &PortalScore::tat;
    default: throw Failure(fmt::format("網站的成績檔沒有第{}考次的成績", exam));
  }
}

std::vector<ScoreDifference> import_portal_scores(Office& office, const fs::path& file,
                                                  const PortalImport& options) {
  // Comes first so that an exam the portal does not keep fails before the file is read.
  const auto field = portal_field(options.exam);
  std::vector<PortalScore> scores = read_dbf<PortalScore>(file);
  // Blank is tested on its own, so an empty cell never overwrites one of our scores.
  std::erase_if(scores, [&](const PortalScore& row) {
    return (row.*field).blank() || (row.*field).number() == no_score || !is_wanted(row, office.term, options);
  });
  std::set<Text> classes;
  for (const PortalScore& row : scores) classes.insert(row.cl_no);

  // Opens for editing just the classes that still have portal rows after the filter.
  auto selections = office.store.where(&Sltcor::cl_no, one_of(classes)).edit();
  const auto ours = by_selection<Sltcor>(selections);
  std::vector<ScoreDifference> differences;
  for (const PortalScore& row : scores) {
    Sltcor* selection = ours.find(row.cl_no, row.cr_no, row.sc_stno);
    if (!selection || selection->score(options.exam) == (row.*field).number()) continue;
    // With 55 here and 60 on the portal, the selection becomes 60 and the difference records 55
    // and 60. The exchange keeps our old score, which would otherwise be lost by the time it is
    // recorded.
    const Number before = std::exchange(selection->score(options.exam), (row.*field).number());
    differences.push_back({{}, row.cl_no, row.cr_no, row.sc_stno, Score::rounded(before), row.*field});
  }
  // With only_show the changes above stay in memory and are dropped, so the returned differences
  // are the same either way.
  if (!options.only_show) selections.save();
  return differences;
}

int clear_portal_zeros(Office& office, const fs::path& file, int exam) {
  const auto field = portal_field(exam);
  DbfEdits<PortalScore> scores(file);
  const Keyed takers(scores, &PortalScore::cl_no, &PortalScore::cr_no);
  int cleared = 0;
  for (const Scotab& course : office.store.where(&Scotab::ta_no, office.term.classes()).all()) {
    const auto rows = takers.all(course.ta_no, course.ta_clno);
    // A single score other than zero shows that the course was graded, so its zeros are left
    // alone.
    if (std::ranges::any_of(rows, [&](const PortalScore& row) { return (row.*field).number() != 0; }))
      continue;
    // Counts the cells that were not blank before: a course with 0, blank and 0 adds 2.
    for (PortalScore& row : rows) cleared += !std::exchange(row.*field, {}).blank();
  }
  scores.save();
  return cleared;
}

UploadCounts upload_semester_totals(Office& office, const std::vector<Class>& classes) {
  const fs::path folder = basic::web_folder(office);
  DbfEdits<PortalSelection> selections(basic::portal_file(folder, "sltcor.dbf"));
  DbfEdits<PortalScore> scores(basic::portal_file(folder, "scorec.dbf"));
  const auto selection_of = by_selection<PortalSelection>(selections);
  const auto score_of = by_selection<PortalScore>(scores);

  UploadCounts counts;
  for (const Sltcor& ours : selections_opened_by(office.store, classes).all()) {
    // A missing total is not sent, so the portal keeps whatever it has.
    if (ours.sco5 == no_score) continue;
    if (auto* row = selection_of.find(ours.cl_no, ours.cr_no, ours.sc_stno); row && row->sco5 != ours.sco5) {
      row->sco5 = ours.sco5;
      ++counts.selections;
    }
    // The two files are compared separately, as they differ in precision: a total of 72.4 goes to
    // the selection as 72.4 and to the score file as 72. Rounding before the comparison keeps an
    // unchanged row from being counted.
    if (auto* row = score_of.find(ours.cl_no, ours.cr_no, ours.sc_stno);
        row && row->tat.number() != ours.sco5.rounded()) {
      row->tat = Score::rounded(ours.sco5);
      ++counts.scores;
    }
  }
  selections.save();
  scores.save();
  return counts;
}

}  // namespace ostrel::scores
