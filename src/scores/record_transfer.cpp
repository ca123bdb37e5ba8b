/*
 * Carries a student's earlier score record over to a student number in this store. One overload of
 * earlier_record reads it from an open store, the other from a folder, and both give an
 * EarlierRecord that holds its own rows and courses. take_over_record then adds the missing course
 * definitions, copies the scores up to a chosen semester and fills in the school years, all in one
 * transaction.
 */
#include "scores/record_transfer.h"

#include "platform/files/dbf_rows.h"
#include "platform/files/paths.h"
#include "platform/store/keyed.h"

namespace ostrel::scores {
namespace {

/// Older files lack some fields, but none lacks its key.
template <Declared Row>
std::vector<Row> read_table_file(const std::filesystem::path& folder, std::string_view key) {
  const DbfTable table(resolve_path(folder, fmt::format("{}.dbf", Row::table_name)));
  // Asks for the key column by itself, because the reading below skips fields that are missing.
  table.column(key);
  return rows_of<Row>(table, IfMissing::skip);
}

void add_missing_courses(Store& store, const EarlierRecord& earlier) {
  const Keyed theirs(earlier.courses, &Corse::cr_no);
  auto courses = store.from<Corse>().edit();
  Keyed ours(courses, &Corse::cr_no);
  for (const Stusco& row : earlier.rows) {
    const Corse* course = theirs.find(row.d_clano);
    // A definition that this store already has is not overwritten, and a code that the earlier
    // courses lack is passed over.
    if (!course || ours.contains(row.d_clano)) continue;
    // The new course goes into `ours` too, so a second row with the same code does not add it
    // again.
    ours.add(courses.add({.cr_no = course->cr_no,
                          .cr_name = course->cr_name,
                          .cr_wt1 = course->cr_wt1,
                          .cr_wt2 = course->cr_wt2,
                          .cr_wt3 = course->cr_wt3,
                          .cr_kind = course->cr_kind,
                          .cr_mlslt = course->cr_mlslt}));
  }
  courses.save();
}

void copy_semester(const Stusco& from, Stusco& to, Stage stage) {
  const int grade = stage.grade;
  stage.score(to) = stage.score(from);
  stage.retake(to) = stage.retake(from);
  // After a first semester the year is still open, so its half of the credits is copied and the
  // year score is not. A second semester completes the grade and brings the whole credit text with
  // the year score.
  if (stage.semester == Semester::first) {
    to.credit_text(grade).set_half(stage.semester, from.credit_text(grade).half(stage.semester));
  } else {
    to.credit_text(grade) = from.credit_text(grade);
    to.year_score(grade) = from.year_score(grade);
  }
}

void copy_school_years(Store& store, const Text& from, const Text& to, int last_grade) {
  const std::optional<Studata> source = store.where(&Studata::st_no, from).first();
  std::optional<Studata> target = store.where(&Studata::st_no, to).first();
  // Without a registry row on either side the scores are still taken over, but no school years.
  if (!source || !target) return;
  store.update(*target, [&](Studata& student) {
    // School years that the target already has are kept.
    for (int grade = 1; grade <= last_grade; ++grade)
      if (student.year_of_grade(grade).blank()) student.year_of_grade(grade) = source->year_of_grade(grade);
  });
}

}  // namespace

EarlierRecord earlier_record(Store& store, const Text& student) {
  return {student, score_record_of(store, student).all(), store.from<Corse>().all()};
}

EarlierRecord earlier_record(const std::filesystem::path& folder, const Text& student) {
  // A store file in the folder is preferred to the table files. It is opened for reading only, and
  // can close on return because the result holds its own vectors.
  if (const auto file = resolve_path(folder, "ostrel.db"); std::filesystem::exists(file)) {
    Store other(path_text(file), catalog(), Store::Mode::read_only);
    return earlier_record(other, student);
  }
  EarlierRecord earlier{student, read_table_file<Stusco>(folder, "d_no"),
                        read_table_file<Corse>(folder, "cr_no")};
  // The table file holds the rows of many students, so the others are dropped after reading.
  std::erase_if(earlier.rows, [&](const Stusco& row) { return row.d_no != student; });
  return earlier;
}

void take_over_record(Store& store, const EarlierRecord& earlier, const Text& student, Stage last) {
  // Takes the stages up to and including `last`, which needs six_stages in ascending order. For
  // the first semester of grade 2 that makes three stages.
  const std::span stages(six_stages.begin(), std::ranges::upper_bound(six_stages, last));
  Transaction transaction(store);
  add_missing_courses(store, earlier);
  ScoreRecords records(store, student);
  for (const Stusco& from : earlier.rows) {
    // A row without any semester score in these stages is not taken over, even if it has credits
    // or a retake score.
    if (std::ranges::all_of(stages, [&](Stage stage) { return stage.score(from).blank(); })) continue;
    Stusco& to = records.of(student).find_or_add(from.d_clano);
    // Blank cells are copied as well, so within these stages the earlier record replaces what the
    // student had in the course.
    for (const Stage stage : stages) copy_semester(from, to, stage);
  }
  records.save();
  copy_school_years(store, earlier.student, student, last.grade);
  transaction.commit();
}

}  // namespace ostrel::scores
