/*
 * Computes the averages, ranks and pages of a recommendation transcript from work-table rows. A
 * row is filled in two steps: write_transcript_student sets the personal fields and ranks, and
 * write_transcript_averages reads the aggregate cells a11 to a43 back through AreaScores, so those
 * cells must be in the row before it runs. print_transcript takes its rows from a fresh build,
 * which it saves first, or from the last saved table, and sends them to a printed layout or to
 * transcript_workbook.
 */
#include "certificates/transcript.h"

#include "framework/utility/documents.h"
#include "framework/utility/numerals.h"
#include "framework/utility/runs.h"

namespace ostrel::certificates {
namespace {

// Divides by the count, so the list must not be empty; the averages test `counted_` before calling
// it.
Number mean(const std::vector<Number>& values) {
  Number sum;
  for (const Number& value : values) sum += value;
  return sum / Number(static_cast<int>(values.size()));
}

// Expects trimmed text, since a leading space would hide the minus sign.
bool counts(const Text& score) {
  return !score.blank() && !score.starts_with("-");
}

}  // namespace

int grade_point(const Number& score) {
  return score >= 90 ? 4 : score >= 80 ? 3 : score >= 70 ? 2 : score >= 60 ? 1 : 0;
}

// Drops one decimal at a time until the text fits: in width 4, 85.3 stays "85.3", while 100 would
// need five characters as "100.0" and becomes "100". The whole number is returned even when it is
// wider than `width`.
std::string fitted_decimals(const Number& number, int width, int decimals) {
  for (; decimals > 0; --decimals) {
    const std::string text = number.text(width, decimals);
    if (std::ssize(text) <= width) return text;
  }
  return number.text(width, 0);
}

// Walks the semesters in order, two to a cell. `sum_of_positions_` is limited by place: with 5
// semesters, places 0 to 4 enter it. `counted_` is limited by how many scores it already holds,
// and that limit is tested only for second semesters.
AreaScores::AreaScores(const WorkRow& row, int area, int semesters) : semesters_(semesters) {
  int position = 0;
  for (int grade = 1; grade <= grades_of(semesters); ++grade) {
    const Text cell = row.text(fmt::format("a{}{}", area, grade));
    for (const int at : {1, 4}) {
      const Text score = cell.mid(at, 3).trimmed();
      if (counts(score) && (at == 1 || std::ssize(counted_) < semesters)) counted_.push_back(score.number());
      if (position++ < semesters && counts(score)) sum_of_positions_ += score.number();
    }
  }
}

std::string AreaScores::avg4sems() const {
  return counted_.empty() ? "" : fitted_decimals(mean(counted_).rounded(1), 4, 1);
}

// Always divides by N, so a blank semester pulls the result down: 80, blank, 90, 70, 80 over 5
// semesters gives 320 / 5 = 64, where the mean of the four counted scores is 80.
std::string AreaScores::avg4sems_r(int width, int decimals) const {
  return fitted_decimals((sum_of_positions_ / Number(semesters_)).rounded(decimals), width, decimals);
}

// Grades each score first and averages afterwards, the reverse of avg4gra1: 89 and 90 give points
// 3 and 4 and so "3.50" here, while there their mean 89.5 rounds to 90 and gives "4".
std::string AreaScores::avg4gra() const {
  if (counted_.empty()) return "";
  std::vector<Number> points;
  for (const Number& score : counted_) points.push_back(grade_point(score));
  return mean(points).rounded(1).text(4, 2);
}

std::string AreaScores::avg4gra1() const {
  return counted_.empty() ? "" : std::to_string(grade_point(mean(counted_).rounded(0)));
}

Cohort::FoundClass write_transcript_student(WorkRow& row, const Cohort& cohort, const Studata& student,
                                            const Perdata& personal, int semesters) {
  write_student(row, cohort, student, personal);
  const int last_grade = grades_of(semesters);
  for (int grade = 1; grade <= last_grade; ++grade) {
    row.set(fmt::format("st_yr{}", grade), whole_year(student.year_of_grade(grade), cohort.year()));
    row.set(fmt::format("st_numu{}", grade), student.class_size(grade, Semester::first));
    row.set(fmt::format("st_ordu{}", grade), student.rank(grade, Semester::first));
    // An odd count ends in a first semester: with 5, grade 3 gets no second-semester size or rank,
    // and those fields keep what the row already held.
    if (grade == last_grade && semesters % 2 == 1) continue;
    row.set(fmt::format("st_numL{}", grade), student.class_size(grade, Semester::second));
    row.set(fmt::format("st_ordL{}", grade), student.rank(grade, Semester::second));
  }
  row.set("avg_a1p", student.st_ord);
  const Cohort::FoundClass found = cohort.class_of(student);
  write_class(row, found, student, false);
  write_changes(row, cohort.changes(student));
  return found;
}

// The caller supplies the mean of area 1; the other areas use the whole-number mean over all N
// semesters. Area 2 takes the grade point of its mean, areas 3 and 4 the mean of their grade
// points.
void write_transcript_averages(WorkRow& row, int semesters,
                               const std::function<std::string(const AreaScores&)>& academic_mean) {
  row.set("avg_a1", Text(academic_mean(AreaScores(row, 1, semesters))));
  for (const int area : {2, 3, 4}) {
    const AreaScores scores(row, area, semesters);
    row.set(fmt::format("avg_a{}", area), Text(scores.avg4sems_r()));
    row.set(fmt::format("avg_a{}L", area), Text(area == 2 ? scores.avg4gra1() : scores.avg4gra()));
  }
}

void print_transcript(Office& office, const TranscriptOptions& options, const WorkTable& table,
                      const std::function<std::vector<WorkRow>()>& build, std::string_view layout_name,
                      const std::function<void(PrintRow&, const WorkRow&)>& page) {
  office.settings.reload();
  // Left empty for the workbook, which is what the test after loading the rows goes by.
  std::optional<Layout> layout;
  if (options.output != TranscriptOptions::Output::workbook)
    layout = find_layout(office.app_root, layout_name);
  std::vector<WorkRow> rows;
  if (options.recount) {
    rows = build();
    table.write(rows, office);
  } else {
    rows = table.read();
  }
  if (!layout) return transcript_workbook(office, found(rows, "成績單資料"), options);
  const Text name = office.settings.get(setting::s_ttl).trimmed();
  const Text short_name = office.settings.get(setting::s_ttle3c).trimmed();
  // The page function captures copies, so it holds no reference to this call's locals.
  office.clerk.print(printout_of(std::move(*layout), in_print_order(std::move(rows), options.range),
                                 [name, short_name, page](const WorkRow& row) {
                                   PrintRow printed = print_row(row);
                                   printed.values["ttl"] = name;
                                   printed.values["ttls"] = short_name;
                                   printed.values["t_kind"] = Text("成　績");
                                   // Runs last, so a transcript's own page can replace the common
                                   // values set above.
                                   page(printed, row);
                                   return printed;
                                 }),
                     options.destination);
}

std::string transcript_heading(int year, int semesters, std::string_view class_name) {
  return fmt::format("{}學年度{}學期四技二專推薦成績  <{}>", NTCONVERT1(year), NTCONVERT1(semesters),
                     class_name);
}

void transcript_workbook(Office& office, std::vector<WorkRow> rows, const TranscriptOptions& options) {
  Workbook book = from_template(office, "tprove");
  // A new sheet starts wherever the class name changes, so the rows of a class must lie together
  // whatever order the options ask for.
  rows = in_print_order(std::move(rows), {.all = options.range.all,
                                          .first = options.range.first,
                                          .last = options.range.last,
                                          .class_order = true});
  Sheet* sheet = nullptr;
  int line = 0;
  // Empty until the first row, so that a first class with a blank name still opens a sheet.
  std::optional<Text> class_name;
  for (const WorkRow& row : rows) {
    if (!class_name || row.text("cl_name") != *class_name) {
      class_name = row.text("cl_name");
      sheet = &book.next_sheet(class_name->blank() ? "未編班" : class_name->str());
      sheet->set(1, 1, Text(transcript_heading(office.term.year, options.semesters, row.padded("cl_name"))));
      line = 3;
    }
    int column = 1;
    // Each call moves one column right, so the order of the calls below is the column order of the
    // sheet.
    const auto put = [&](const Text& text) { sheet->set(line, column++, text); };
    put(row.text("st_no"));
    put(row.text("sc_clno"));
    put(row.text("p_name").trimmed());
    for (const char* cell : {"a11", "a12", "a13"}) {
      put(row.text(cell).mid(1, 3));
      put(row.text(cell).mid(4, 3));
    }
    // All three grades are written whatever the number of semesters, which keeps the averages in
    // the same columns.
    for (int grade = 1; grade <= 3; ++grade) {
      for (const char* half : {"u", "L"}) {
        put(Text(row.padded(fmt::format("st_ord{}{}", half, grade)) + "/" +
                 row.padded(fmt::format("st_num{}{}", half, grade))));
      }
    }
    for (const char* field :
         {"avg_a1", "avg_a1p", "avg_a2", "avg_a2L", "avg_a3", "avg_a3L", "avg_a4", "avg_a4L"})
      put(row.text(field));
    ++line;
  }
  hand_over(office, book, "四技二專推薦成績單");
}

}  // namespace ostrel::certificates
