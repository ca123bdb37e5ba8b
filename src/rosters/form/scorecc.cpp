/*
 * Puts a list of teachers beside the courses of the current one, lets the user mark both, and
 * hands over blank score sheets as workbooks. The marks live in the tables, not in the screen, so
 * a marking button writes to the store and the lists are read from there. `shown_` picks which
 * teachers the left list takes, and the right list follows its current row. Printing starts from
 * the teachers listed or from the marked ones, depending on the format.
 */
#include <fmt/ranges.h>

#include "framework/corvel/corvel.h"
#include "framework/panels/list_tools.h"
#include "rosters/sheet_kinds.h"
#include "rosters/teacher_score_sheets.h"
#include "school/tables/other_offices.h"

namespace ostrel::rosters {
namespace {

/// Blank score sheets of the courses of the teachers chosen, a workbook for each kind of sheet.
class ScoreccScreen : public Screen {
 public:
  explicit ScoreccScreen(Office& office) : Screen(office, "教師評量表列印作業") {
    hold<Sir, Class, Scotab, Sltcor, Perdata, Timetable>();
    teachers_.setObjectName("teachers");
    teachers_.tip("請選擇教師");
    // The reader of the course list asks for the current teacher, so the courses must be read
    // afresh whenever another one is picked.
    on_pick(teachers_, [this] { courses_.rewind(); });
    courses_.setObjectName("courses");
    courses_.select_many();
    lay_out(
        Row{Column{teachers_,
                   Row{Button{"消記", [this] { clear_marks(); }}.tip("消除所有教師記號"),
                       Button{"A", [this] { mark_all(); }},
                       Button{"尋找有課教師", [this] { mark_teaching(); }}.tip("找出本學期有排課的所有教師")},
                   Row{Box{"", department_}.mask("!!!").tip("請輸入指定的科別代碼").named("department"),
                       Button{"科別篩選", [this] { mark_department(true); }}
                           .on_right_click([this] { mark_department(false); })
                           .tip("指定篩選右側指定課程首3碼【科別代碼】(左鍵:有課/右鍵:全選)"),
                       Button{"篩選", [this] { show(Shown::a_only); }}
                           .on_right_click([this] { show(Shown::all); })
                           .tip("(左鍵:啟動/右鍵:關閉)")}},
            Column{Label{"[班級開課表]"}.bold(), courses_,
                   Row{Box{"", mark_}.mask("!").named("mark"),
                       Button{"記", [this] { mark_selected(); }}
                           .on_right_click([this] { mark_term(); })
                           .tip("作上指定的記號(左鍵:本班/右鍵:全校)"),
                       Stretch{}},
                   Choice{"", layout_, {"格式1", "格式2"}}.tips(
                       {"只列印指定的教師評量表(格式1)", "只列印指定的教師評量表(格式2=標準式)"}),
                   Row{Box{"[♀]", girl_marker_}.mask("!").tip("女生記號"), Stretch{},
                       Button{"列印", [this] { print(); }}.tip(
                           "列印左側列示框中有出現的所有記號教師的空白成績單(EXCEL格式)"),
                       CloseButton{"離開"}.tip("結束離開")}}});
    courses_.rewind();
  }

 private:
  // `marked` takes teachers with any mark that is not blank, `a_only` those marked exactly "A",
  // and `all` sets no condition.
  enum class Shown { marked, all, a_only };

  std::vector<Sir> read_teachers() const {
    Query<Sir> all = store_.from<Sir>().order_by(Sir::by_code());
    if (shown_ == Shown::marked) all = all.where(&Sir::sr_mark, not_blank());
    if (shown_ == Shown::a_only) all = all.where(&Sir::sr_mark, "A");
    return all.all();
  }

  // `shown_` is set before the rewind because `read_teachers` consults it, and the courses come
  // last because they depend on the teacher list.
  void show(Shown shown) {
    shown_ = shown;
    teachers_.rewind();
    courses_.rewind();
  }

  // Switches to all teachers, since the `marked` filter would leave nothing in the list once the
  // marks are gone.
  void clear_marks() {
    store_.from<Sir>().set(&Sir::sr_mark, "");
    show(Shown::all);
  }

  // Marks the whole table, not just the teachers now listed.
  void mark_all() {
    store_.from<Sir>().set(&Sir::sr_mark, "A");
    show(Shown::marked);
  }

  /// Clears every mark, then marks those teachers.
  void mark_only(const std::vector<Text>& codes) {
    // The clearing and the new marks are committed together, so the old marks are not given up
    // before the new ones are in place.
    Transaction transaction(store_);
    store_.from<Sir>().set(&Sir::sr_mark, "");
    // With no codes this step is skipped, which leaves every teacher unmarked.
    if (!codes.empty()) store_.where(&Sir::sr_no, one_of(codes)).set(&Sir::sr_mark, "A");
    transaction.commit();
  }

  // Serves both `Scotab` and `Timetable`, which name up to two teachers in the same fields.
  // Duplicates stay in the result, as callers only test whether a code is in it.
  template <class Row>
  static std::vector<Text> teachers_in(const std::vector<Row>& courses) {
    std::vector<Text> codes;
    for (const Row& course : courses)
      for (const Text& code : {course.ta_sr_no, course.ta_sr_no1})
        if (!code.blank()) codes.push_back(code);
    return codes;
  }

  void mark_teaching() {
    mark_only(teachers_in(store_.where(&Scotab::ta_no, office_.term.classes()).all()));
    show(Shown::a_only);
  }

  // With `teaching` the department's teachers are cut down to those in the term's timetable: of
  // 101, 102 and 103, a timetable that names 102 twice leaves just 102. When nobody is left, all
  // marks are still cleared.
  void mark_department(bool teaching) {
    std::vector<Text> codes;
    for (const Sir& teacher : store_.where(&Sir::dp_no, department_).all()) codes.push_back(teacher.sr_no);
    if (teaching) {
      const std::vector<Text> timetabled =
          teachers_in(store_.where(&Timetable::ta_no, office_.term.classes()).all());
      std::erase_if(
          codes, [&](const Text& code) { return std::ranges::find(timetabled, code) == timetabled.end(); });
    }
    mark_only(codes);
    show(teaching ? Shown::a_only : Shown::marked);
  }

  void mark_selected() {
    for (Scotab course : courses_.selected())
      store_.update(course, [this](Scotab& row) { row.ta_mark = mark_; });
  }

  // Goes by the classes of the term, not by the list, so courses of teachers not shown are marked
  // too. The rewind brings the new marks into view.
  void mark_term() {
    store_.where(&Scotab::ta_no, office_.term.classes()).set(&Scotab::ta_mark, mark_);
    courses_.rewind();
  }

  void print() {
    std::vector<Sir> teachers = teachers_.rows();
    // Format 1 prints the teachers as listed, marked or not. Format 2 reads all marked teachers
    // whatever the filter, and `shown_` is changed so that the rewind below lists the ones
    // printed.
    if (layout_ == 2) {
      teachers = store_.from<Sir>().where(&Sir::sr_mark, not_blank()).order_by(Sir::by_code()).all();
      shown_ = Shown::marked;
    }
    const TeacherSheets sheets = teacher_score_sheets(office_, teachers, layout_, girl_marker_);
    // `kind` is raised before use, so the first book gets kind 1, the second kind 2. The order of
    // `books` must therefore follow the numbering of `SheetKind`.
    for (int kind = 0; const Workbook& book : sheets.books)
      hand_over(office_, book, fmt::format("教師空白成績({})", kind_word(static_cast<SheetKind>(++kind))));
    if (!sheets.passed_over.empty()) {
      std::vector<std::string> lines;
      for (const Scotab& course : sheets.passed_over)
        lines.push_back(fmt::format("{} {} {}", course.ta_no, course.ta_clno, course.ta_clna.trimmed()));
      clerk_.tell(fmt::format("下列課程的評量表為國防通識，沒有列印：\n{}", fmt::join(lines, "\n")));
    }
    teachers_.rewind();
    teachers_.focus();
    courses_.rewind();
  }

  // Stands before the two lists because members are initialised in order of declaration and the
  // readers of the lists use it.
  Shown shown_ = Shown::marked;
  Text department_, mark_ = "A", girl_marker_ = "*";
  int layout_ = 1;
  Grid<Sir> teachers_{
      office_,
      [this] { return read_teachers(); },
      {mark_column("記", &Sir::sr_mark), column("代碼", &Sir::sr_no), column("教師姓名", &Sir::sr_name)}};
  Grid<Scotab> courses_{office_,
                        [this] {
                          // Without a teacher there is no current row to take a code from, so the
                          // course list is simply empty.
                          return teachers_.empty()
                                     ? std::vector<Scotab>()
                                     : courses_of_teacher(store_, office_.term, teachers_.current()->sr_no);
                        },
                        {mark_column("記", &Scotab::ta_mark), column("序", &Scotab::ta_nno),
                         column("代碼", &Scotab::ta_clno), column("課程名稱", &Scotab::ta_clna),
                         column("教師1", &Scotab::ta_sr_na), column("教師2", &Scotab::ta_sr_na1)}};
};

const Offer<ScoreccScreen> scorecc{"scorecc"};

}  // namespace
}  // namespace ostrel::rosters
