/*
 * Builds the score record editor that the credit and hour screens share. A query over the registry
 * keeps the student on show, and the grid's reader, read(), fetches that student's lines and name.
 * Each refresh of the grid puts the school years into its headings. The regime decides the
 * columns, and the code for the headings counts on that arrangement. A derived screen has to call
 * lay_out_editor() itself, since the constructor prepares the grid and the buttons but places
 * nothing.
 */
#include "scores/form/record_editor.h"

#include <QHeaderView>

#include "framework/utility/lookups.h"

namespace ostrel::scores {
namespace {

constexpr int grades_shown = 4;
/// Takes anything, as a field without a mask does, but keeps the input method off.
constexpr const char* any_five = "XXXXX";

using Columns = Grid<RecordLine>::Columns;

GridColumn<Stusco> score_cell(std::string heading, Score Stusco::*field, std::string mask = any_five) {
  return column(std::move(heading), field).mask(std::move(mask)).width(3).editable();
}

// Column 0 holds the subject, then comes one block of equal width per grade, and the graduation
// score ends the row. A credit block has 5 columns (credits, then score and retake for each
// semester), an hour block has 4 (hours, two semesters, year). show_school_years() relies on these
// widths, so a column added here has to be counted there too.
Columns record_columns(bool hours) {
  Columns columns{column(hours ? "科目名稱" : "科目(*選/+實)", &RecordLine::exp_1).width(22)};
  columns.front().look.stops_cursor = !hours;
  for (int grade = 1; grade <= grades_shown; ++grade) {
    // With hours, grades 1 and 2 get the strict mask; with credits, grade 1 alone does. The other
    // grades take free text.
    const bool masked = grade <= (hours ? 2 : 1);
    columns.push_back(
        column("", Stusco::credit_text_field(grade)).mask(masked ? "99/99" : any_five).width(6).editable());
    for (const Semester semester : both_semesters) {
      columns.push_back(
          score_cell(semester == Semester::first ? "上" : "下", Stusco::score_field(grade, semester)));
      if (!hours) columns.push_back(score_cell("重", Stusco::retake_score_field(grade, semester)));
    }
    if (hours) columns.push_back(score_cell("年", Stusco::year_score_field(grade), "!99"));
  }
  columns.push_back(score_cell("畢業", &Stusco::d_grasco));
  return columns;
}

}  // namespace

RecordEditor::RecordEditor(Office& office, std::string_view caption, Regime regime, const Text& student,
                           Mode mode)
    : Basform(office, caption, office.store.from<Studata>().order_by(Studata::by_number()), mode),
      grid_(
          office, [this] { return read(); }, record_columns(regime == Regime::hours)),
      regime_(regime) {
  hold<Stusco, Corse, Perdata>();
  if (!student.blank()) rows_.find(registry().where(&Studata::st_no, student));
  rows_.on_move = [this] { grid_.rewind(); };
  grid_.setObjectName("record");
  grid_.lines(15);
  QHeaderView& header = *grid_.horizontalHeader();
  grid_.setMinimumWidth(header.length() + 24);
  header.setStretchLastSection(false);
  header.setSectionResizeMode(0, QHeaderView::Stretch);
  on_refresh(grid_, [this] { show_school_years(); });

  // New and edit are switched off for good: courses are added through the drop-down and scores are
  // edited in the grid's cells.
  for (const Button& unused : {sltbtn_.newcmd, sltbtn_.editcmd}) unused.enabled_when([] { return false; });
  sltbtn_.delcmd.does([this] { remove_line(); });
  // An empty grid has no current line to take the number from, so the printing form then gets a
  // blank one.
  sltbtn_.prncmd.does([this] {
    (regime_ == Regime::hours ? form::prove1 : form::prove)(office_,
                                                            grid_.empty() ? Text() : grid_.current()->d_no);
  });
  qryfunc_.prompt("請輸入您要查詢的學號");
  qryfunc_.box.mask("99!99999");
}

void RecordEditor::lay_out_editor(const Items& heading, const Items& tools) {
  // The second box goes through name_, which read() fills, so it shows the name belonging to the
  // lines last read.
  Items top{Box{"學號", bound([this] { return rows_.current().st_no; })}.width(8),
            Box{"姓名", bound([this] { return name_; })}.width(10)};
  top.insert(top.end(), heading.begin(), heading.end());
  top.insert(top.end(), {Stretch{}, course_tools()});
  lay_out_frame(Column{Row{top}, grid_, Row{tools}},
                {Row{recordbtn_, student_filters(), Stretch{}, sltbtn_}, qryfunc_});
  grid_.focus();
}

Studata RecordEditor::student() const {
  if (rows_.current().st_no.blank()) throw Cancelled();
  return rows_.current();
}

// Sets name_ as a side effect, and does so before the test for a blank number, so the name follows
// the registry row even when there are no lines to return.
std::vector<RecordLine> RecordEditor::read() {
  const Text number = rows_.current().st_no;
  name_ = Lookups(store_).fdpname(number);
  return number.blank() ? std::vector<RecordLine>() : record_lines(store_, number);
}

void RecordEditor::show_school_years() {
  // Has to match the width of a grade's block in record_columns().
  const int columns_per_grade = regime_ == Regime::hours ? 4 : 5;
  const Studata shown = rows_.current();
  for (int grade = 1; grade <= grades_shown; ++grade) {
    const std::optional<int> year = year_from_digits(shown.year_of_grade(grade), office_.term.year);
    // Grade 3 lands on column 1 + 2 * 5 = 11 with credits and on 1 + 2 * 4 = 9 with hours, the
    // first column of its block. If no year can be made from the digits, the heading is just
    // "(3)".
    grid_.set_heading(1 + (grade - 1) * columns_per_grade,
                      fmt::format("({}){}", grade, year ? std::to_string(*year) : ""));
  }
}

Row RecordEditor::student_filters() {
  return {Button{"1", [this] { show_grade(1); }}.tip("篩選一年級成績"),
          Button{"2", [this] { show_grade(2); }}.tip("篩選二年級成績"),
          Button{"3", [this] { show_grade(3); }}.tip("篩選三年級成績"),
          Button{"全", [this] { show_everyone(); }}.tip("顯示全校學籍成績")};
}

void RecordEditor::show_grade(int grade) {
  // A grade is found through st_year: in term year 112, grade 1 has 112 and grade 3 has 112 - 3 +
  // 1 = 110.
  rows_.show(registry().where(&Studata::st_year, year_digits(office_.term.year - grade + 1)));
  rows_.first();
}

void RecordEditor::show_everyone() {
  rows_.show(registry());
  // Lifting the filter is followed by a search, so the editor moves to a student of the year that
  // gvaryear() gives.
  rows_.find(registry().where(&Studata::st_year, office_.term.gvaryear()));
}

Row RecordEditor::course_tools() {
  // Read once, while the layout is built, so a course added to the table later is not in this
  // list.
  const Options courses =
      coded_options(store_.from<Corse>().order_by(Corse::by_code()).all(), &Corse::cr_no, &Corse::cr_name);
  // The getter returns a blank whatever was picked, so the drop-down holds no choice of its own;
  // picking a course runs add_course() like a command.
  const DropDown adder{
      "新增科目", bound([] { return Text(); }, [this](const Text& course) { add_course(course); }), courses};
  adder.width(20).tip("選取新增開課科目至班級中").label()->setToolTip("增加單一科目");
  return {adder, Button{"變更科目代碼", [this] { tconvert(office_); }}.tip("指定新、舊<科目代碼>進行轉換")};
}

void RecordEditor::add_course(const Text& course) {
  // student() throws when nobody is on show, so nothing is written then. Afterwards the cursor is
  // sent to the line with the new course's code.
  add_course_to_record(store_, student().st_no, course);
  grid_.find([&](const RecordLine& line) { return line.d_clano == course; });
  grid_.focus();
}

void RecordEditor::remove_line() {
  // An empty grid skips the question, and the focus returns to the grid whatever the answer.
  if (!grid_.empty() && clerk_.ask("確定要刪除嗎", Icon::information)) grid_.remove_current();
  grid_.focus();
}

}  // namespace ostrel::scores
