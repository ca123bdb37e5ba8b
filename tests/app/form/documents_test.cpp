/*
 * Makes lists, retake printouts and block forms on the sample school and checks that each page
 * says what it belongs to. `in_term()` sets the term, marks its classes and reloads `classes`,
 * which the writers then take. Workbooks come back through the clerk: a list's heading is its page
 * header plus the repeated rows, while a form of blocks is checked at the rows where its pages
 * begin. The retake lists are printouts and are read page by page.
 */
#include "courses/offering.h"
#include "credits/class_lists.h"
#include "credits/graduation.h"
#include "credits/makeup_list.h"
#include "credits/makeup_results.h"
#include "credits/ntg_compare.h"
#include "credits/promotion_lists.h"
#include "credits/retake_fees.h"
#include "exports/english_test.h"
#include "fees/aid_rosters.h"
#include "fees/fee_due_list.h"
#include "fees/school_fund_sheet.h"
#include "fees/subsidies.h"
#include "platform/files/dbf_rows.h"
#include "platform/print/form/output.h"
#include "reports/score_overview.h"
#include "scores/score_sheet/score_sheets.h"
#include "tests/support/form/screen_test.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;

constexpr std::string_view school = "私立青禾高級工商職業學校";

/// The sheets and printouts that go to a person, made on the sample school as the office makes them.
class DocumentsTest : public SampleScreenTest {
 protected:
  // Goes through `in_term()` even for the starting term, so a test that never changes the term
  // still finds its classes marked.
  DocumentsTest() { in_term(office.term); }

  /// From now on the office works in this term, on all of its classes.
  void in_term(Term term) {
    office.term = term;
    classes_of(store, term).set(&Class::cl_mark1, "A");
    // Read only after the mark is set, so the copies in `classes` carry mark A like the stored
    // rows.
    classes = classes_of(store, term).all();
  }

  /// A run that makes its file anew, as the clerk agrees to.
  credits::FailedRunOptions run() {
    // The consent has to be in place before the run asks for it. The stem and semester follow the
    // office's state at the time of the call, so a changed term needs a new call.
    clerk.will_say_yes();
    return {.stem = credits::usual_stem(office), .semester = office.term.semester};
  }

  std::vector<credits::Ntgsco> failed_credits() {
    return read_dbf<credits::Ntgsco>(credits::failed_credit_file(office, credits::usual_stem(office)));
  }

  std::vector<Class> classes;
};

/// What heads every page of a sheet: its page header and the rows down to the last one repeated.
std::string page_heading(const Sheet& sheet) {
  // With `last_title_row` 3 this gives the header and rows 1 to 3; with 0 it gives the header
  // alone.
  std::string heading = sheet.page.header + "\n";
  for (int row = 1; row <= sheet.page.last_title_row; ++row) heading += row_text(sheet, row) + "\n";
  return heading;
}

struct Listed {
  std::string_view title;
  std::function<void()> make;  ///< hands the workbook over
  // Lists write the same term as 一佰十五學年度第一學期 or as 115學年度第1學期, and one names the school year only,
  // so each entry brings its own wording.
  std::string_view term;       ///< as the heading reads it
  std::string_view column;     ///< the heading of a column
};

TEST_F(DocumentsTest, EveryPageOfAListNamesTheSchoolTheTermAndTheListAndHeadsItsColumns) {
  using namespace credits;
  // The lists of the hour system are of a whole year, which the sample school has closed in its last term.
  static constexpr Term year_closed{114, Semester::second};
  // Each lambda captures `this` and reads `classes` when it runs, so an `in_term()` inside it
  // changes the classes passed on the next line. Functions that only return a workbook go through
  // `hand_over()`, which lets the loop fetch every list from the clerk alike.
  const std::vector<Listed> lists{
      {"學分超過1/2名單", [this] { print_half_failed(office, classes); }, "一佰十五學年度第一學期", "學號"},
      {"學分重修名單",
       [this] {
         in_term(year_closed);
         print_retake_score_list(office, classes);
       },
       "一佰十四學年度第二學期", "學號"},
      {"不及格學分名單", [this] { ntg_compare(office, classes, run(), {}); }, "115學年度第1學期", "課程名稱"},
      {"補考名單", [this] { makeup_list(office, classes, run(), {}); }, "115學年度第1學期", "教師姓名"},
      {"補考繳費總表", [this] { makeup_summary(office, classes, run(), {}); }, "115學年度第1學期",
       "應繳金額"},
      {"重補修繳費總表", [this] { ntg_summary(office, classes, run(), {}); }, "115學年度第1學期", "應繳金額"},
      {"【補考】名單",
       [this] {
         in_term(year_closed);
         print_promotion_details(office, classes, {});
       },
       "一佰十四學年度", "學年平均"},
      {"補考繳費總表",
       [this] {
         // This list shares its title and column with that of `makeup_summary`; only the term
         // tells the two entries apart.
         in_term(year_closed);
         print_promotion_fees(office, classes, {});
       },
       "114學年度第2學期", "應繳金額"},
      {"第一次段考獎狀名單", [this] { scores::print_exam_sheets(office, classes, {}); }, "115學年度第1學期",
       "名次"},
      {"學年總獎狀名單",
       [this] {
         in_term(year_closed);
         scores::print_year_sheets(office, classes, {});
       },
       "114學年度第2學期", "名次"},
      {"班級學籍成績一覽表　班級：", [this] { reports::print_score_overview(office, classes, "*"); },
       "一佰十五學年度第一學期", "科目代碼"},
      {"班級開課課程表",
       [this] { hand_over(office, courses::offering_workbook(office, classes), "班級開課課程表"); },
       "115學年度第1學期", "課程名稱"},
      {"畢業判定", [this] { judge_graduation(office, classes, {}); }, "115學年度第1學期", "實得合計"},
      {"應繳費學生資料列表",
       [this] { hand_over(office, fees::fee_due_list(office, classes, "*"), "應繳費學生資料表"); },
       "一佰十五學年度第一學期", "學號"},
      {"班級學雜費人數統計表",
       [this] {
         hand_over(office, fees::subsidy_counts(office, classes, "台灣省", {}), "班級學雜費人數統計表");
       },
       "一佰十五學年度第一學期", "班級代碼"},
      {"學產基金獎助申請名冊",
       [this] { hand_over(office, fees::school_fund_sheet(office, "A").book, "學產基金獎助申請"); },
       "115學年度第1學期", "學生姓名"},
      {"清寒學生獎助學金申請名冊",
       [this] {
         const auto rows = fees::aid_applicants(store, fees::Aid::low_income, {office.term, "B", 8});
         hand_over(office, fees::fund_workbook(office, office.term, rows), "清寒學生獎助學金");
       },
       "115學年度第1學期", "學生姓名"},
      {"全民英檢名冊",
       [this] {
         const exports::ExportWalk walk(store, office.term.semester, classes, {.empty_marks_take_all = true});
         hand_over(office, exports::english_test_roster(office, walk), "全民英檢名冊");
       },
       "115學年度第1學期", "身分證字號"},
  };
  for (const auto& [title, make, term, column] : lists) {
    SCOPED_TRACE(title);
    // An earlier entry may have moved the office to the second semester of 114, so each turn goes
    // back first.
    in_term({115, Semester::first});
    make();
    // Takes the last document handed over, which for the year sheets is the award list, not the
    // score sheets before it.
    const Workbook book = clerk.workbook();
    for (int number = 1; number <= book.size(); ++number) {
      const Sheet& sheet = book.sheet(number);
      EXPECT_THAT(page_heading(sheet),
                  AllOf(HasSubstr(school), HasSubstr(term), HasSubstr(title), HasSubstr(column)))
          << sheet.name();
      // At least two rows must follow the repeated ones: with title rows down to 3, the last row
      // has to be 5 or more. A list of headings alone fails.
      EXPECT_GT(sheet.last_row(), sheet.page.last_title_row + 1) << sheet.name();
    }
  }
}

TEST_F(DocumentsTest, EveryPageOfARetakeListNamesTheSchoolTheTermAndTheListAndHeadsItsColumns) {
  const std::vector<credits::Ntgsco> rows = failed_credits();
  const std::pair<std::string_view, Printout> lists[]{
      {"重補修班級名單", credits::retakes_by_class(office, rows)},
      {"重補修個人名單", credits::retakes_by_student(office, rows)}};
  for (const auto& [title, list] : lists) {
    SCOPED_TRACE(title);
    // A single page would not show that the headings are repeated.
    ASSERT_GT(list.page_count(), 1);
    for (int page = 1; page <= list.page_count(); ++page) {
      // `Contains` compares whole texts, so the term and the title must stand together as one text
      // on the page, with nothing before or after them.
      EXPECT_THAT(list.texts(page),
                  AllOf(Contains(school), Contains(fmt::format("一佰十五學年度第一學期{}", title)),
                        Contains("學期"), Contains("課程名稱")))
          << page;
    }
    // Written only when `picture_path` yields a path; no check depends on the PDF.
    if (const auto file = picture_path(title, ".pdf")) write_pdf(list, *file);
  }
}

/// Where each page begins: the first row, and each row that a page break comes before.
std::vector<int> page_tops(const Sheet& sheet) {
  // Breaks before rows 40 and 79 give 1, 40 and 79; a sheet without breaks gives 1 alone.
  std::vector<int> tops{1};
  tops.insert(tops.end(), sheet.page_breaks().begin(), sheet.page_breaks().end());
  return tops;
}

TEST_F(DocumentsTest, EveryPageOfAFormOfBlocksBeginsWithABlockThatNamesTheTermAndTheForm) {
  credits::print_makeup_lists(office, classes);
  {
    const Workbook book = clerk.workbook();
    const Sheet& sheet = book.sheet();
    // More than one break means at least three pages, so the loop below also meets blocks that
    // follow a break.
    ASSERT_GT(sheet.page_breaks().size(), 1u);
    EXPECT_THAT(sheet.page.header, AllOf(HasSubstr(school), HasSubstr("115學年度第1學期補考成績輸入單")));
    for (const int top : page_tops(sheet))
      EXPECT_EQ(sheet.text(top + 1, 1), "115學年度\n第1學期\n補考名單") << top;
  }

  in_term({114, Semester::second});
  scores::print_year_sheets(office, classes, {});
  // The award list follows the score sheets.
  const Workbook book = read_workbook(clerk.documents.at(clerk.documents.size() - 2));
  for (int number = 1; number <= book.size(); ++number) {
    const Sheet& sheet = book.sheet(number);
    for (const int top : page_tops(sheet)) {
      // The title must stand in the very row where the page begins and the class in the row below,
      // so a break set one row early or late fails here.
      EXPECT_THAT(sheet.text(top, 1).str(), HasSubstr(fmt::format("{}114學年度 (學年總)成績表", school)))
          << sheet.name() << ' ' << top;
      EXPECT_THAT(sheet.text(top + 1, 1).str(), HasSubstr("班級：")) << sheet.name() << ' ' << top;
    }
  }
}

}  // namespace
}  // namespace ostrel::testing
