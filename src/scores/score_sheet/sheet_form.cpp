/*
 * Lays one class's block out on a page of the printed form. The options settle the template, the
 * number of course columns and member rows, and the height of a page, and these must agree with
 * each other. `check_room` is to be called first, since `write` does not test whether the class
 * fits. Courses beyond the form's own columns go to the right of the summary columns, which never
 * move.
 */
#include "scores/score_sheet/sheet_form.h"

namespace ostrel::scores {
namespace {

// The first two columns hold the student's number with the seat, and the name.
constexpr int first_course_column = 3;
constexpr int summary_columns = 5;  ///< average, failed courses, the two ranks and the status

Value rank_within(int rank, int limit) {
  return rank <= limit ? Value(Number(rank)) : Value();
}

}  // namespace

// The lengthened form has one template for either paper, so the paper is then ignored: wide and
// lengthened gives "mscox65", while a narrow A4 form gives "msco_A4".
std::string ScoreSheetForm::template_name() const {
  const std::string stem = options_.wide ? "mscox" : "msco";
  if (options_.lengthened) return stem + "65";
  return options_.paper == ScoreSheetOptions::Paper::b4 ? stem : stem + "_A4";
}

void ScoreSheetForm::check_room(const ClassScores& block) const {
  const std::string name = fmt::format("{}({})", block.of.cl_name, block.of.cl_no);
  if (std::ssize(block.columns) > course_columns() && !spills_over_) {
    throw Failure(fmt::format("{}有 {} 個科目，超過表格的 {} 欄，請{}減少有記號的科目。", name,
                              block.columns.size(), course_columns(), options_.wide ? "" : "使用加大表格或"));
  }
  // Unlike the courses, the members have nowhere to spill over to, so this limit holds for every
  // run.
  if (std::ssize(block.lines) > member_rows()) {
    throw Failure(fmt::format("{}有 {} 位學生，超過表格的 {} 列{}。", name, block.lines.size(), member_rows(),
                              options_.lengthened ? "" : "，請使用加長表格"));
  }
}

// Skips the summary columns. On the narrow form, places 0 to 18 fill columns 3 to 21, the summary
// takes 22 to 26, and place 19 goes to 3 + 19 + 5 = 27.
int ScoreSheetForm::course_column(int place) const {
  if (place < course_columns()) return first_course_column + place;
  return first_course_column + place + summary_columns;
}

void ScoreSheetForm::make_room(Sheet& sheet, int above, int courses) const {
  if (courses <= course_columns()) return;
  const int last = course_column(courses - 1);
  // The form's last course column, 21 on the narrow form, is the model for the added ones.
  const int pattern = first_course_column + course_columns() - 1;
  for (int column = course_column(course_columns()); column <= last; ++column) {
    sheet.column_at(column) = sheet.column_at(pattern);
    // From the row of course names through the credits to the last member row, used or not, so
    // that the added columns look complete.
    for (int row = above + 3; row <= above + 4 + member_rows(); ++row) {
      Sheet::Row& line = sheet.row_at(row);
      const auto found = line.cells.find(pattern);
      const SharedStyle style =
          sheet.style_of(line, pattern, found == line.cells.end() ? nullptr : &found->second);
      line.cells[column].style = style;
    }
  }
  // Stretches the two heading lines over the added columns.
  for (const int row : {above + 1, above + 2}) sheet.merge({row, 1, row, last});
}

// Counted from `above`, row 1 is the title, 2 the class line, 3 the course names, 4 the credits,
// and the members start at 5. `make_room` relies on the same offsets.
void ScoreSheetForm::write(Sheet& sheet, const ClassScores& block) const {
  const int above = sheet.next_block(block_height());
  make_room(sheet, above, static_cast<int>(block.columns.size()));
  sheet.set(above + 1, 1, title_);
  sheet.set(above + 2, 1,
            fmt::format("班級：<{}>     導師：{}  師      列印日期：{}", padded(block.of, &Class::cl_name),
                        block.of.cl_sir.trimmed(), printed_.text()));
  for (int place = 0; const auto& [course, credits] : block.columns) {
    sheet.set(above + 3, course_column(place), course.ta_clna.trimmed());
    // The place moves on only here, after both cells of the column are written.
    sheet.set(above + 4, course_column(place++), or_blank(credits));
  }
  for (int row = above + 5; const ScoreLine& line : block.lines) write_line(sheet, row++, block, line);
}

void ScoreSheetForm::write_line(Sheet& sheet, int row, const ClassScores& block,
                                const ScoreLine& line) const {
  sheet.set_row(
      row, 1,
      {fmt::format("{}({})", line.member.sc_stno.trimmed(), padded(line.member, &Scou::sc_clno)), line.name});
  for (int place = 0; place < std::ssize(block.columns); ++place)
    sheet.set(row, course_column(place), or_blank(shown_score(block, line, place)));
  // Starts right after the form's own course columns, however many courses the class has.
  sheet.set_row(row, first_course_column + course_columns(),
                {line.average, Number(line.failed), rank_within(line.class_rank, options_.class_rank_limit),
                 rank_within(line.department_rank, options_.department_rank_limit), line.status});
}

std::optional<Number> shown_score(const ClassScores& block, const ScoreLine& line, std::size_t column) {
  // A class without such a column has an empty optional here, which equals no place. Only the
  // display changes: the averages are worked out from the scores themselves.
  if (column == block.conduct_column || column == block.physical_column)
    return line.scores[column].value_or(no_score);
  return line.scores[column];
}

}  // namespace ostrel::scores
