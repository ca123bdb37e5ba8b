/*
 * Shows the students of one class course in a grid for typing the current exam's scores, with
 * buttons that change many rows at once. The grid's reader calls exam_entries with the class,
 * course and order, and the exam picks the score field that both the grid and fill() use.
 * Statistics and printing take the grid's rows after start_over(). The answer tells the opener
 * whether there were any students.
 */
#include "framework/panels/score_grid.h"
#include "framework/utility/lookups.h"
#include "scores/exam_scores.h"
#include "scores/form/dialogs.h"

namespace ostrel::scores {
namespace {

class InputscoScreen : public Screen {
 public:
  InputscoScreen(Office& office, ClassCode opening_class, Text course)
      : Screen(office, ""), class_(std::move(opening_class)), course_(std::move(course)) {
    hold<Sltcor>();
    // Set here and not through the base constructor, because course_name_ is looked up only after
    // the base exists.
    setWindowTitle(qt(fmt::format("{}成績輸入({}-{}-{})", course_name_, office.term.year,
                                  office.term.gvarul(), office.exam)));
    lay_out(Row{grid_, tools()});
    has_students_ = !grid_.empty();
    if (!has_students_) clerk_.stop("目前並無學生選修，請洽學籍管理人員");
    grid_.focus();
  }

  bool answer() const { return has_students_; }

 private:
  Column tools() {
    constexpr std::string_view conduct_tip = "將生輔組的<操行成績>轉入";
    return {
        Label{"說明"}.bold().tip("請依次鍵入成績，缺考代碼為 -1，若選課名條有誤，請聯絡管理人員"),
        Check{"學號順序", by_number_}.tip("打勾表示以學號順序排列，否則以座號排序").on_change([this] {
          // The reader passes by_number_, so rewinding shows the rows in the new order.
          start_over();
        }),
        Button{"列印", [this] { print(); }}.tip("列印成績條"),
        Button{"全部歸零", [this] { void_class(); }}
            .on_right_click([this] { void_school(); })
            .tip("將成績全部設成-1(左鍵:本班/右鍵:全校)"),
        Box{filler_}.limit(6).named("filler"),
        Button{"填滿數值", [this] { fill(filler_); }}.tip("將成績全部設成上方數值"),
        Button{"載入德行成績",
               [this] { load_conduct_scores(office_, class_, course_, ConductScore::conduct); }}
            .tip(conduct_tip),
        Button{"載入群育成績", [this] { load_conduct_scores(office_, class_, course_, ConductScore::group); }}
            .tip(conduct_tip),
        Button{"成績統計", [this] { count(); }}.tip("統計成績模式"),
        Label{[this] { return statistics_; }}.width(20),
        Stretch{},
        Button{QStyle::SP_ArrowUp, "raise_failures", "不及格成績改為60分", [this] { raise_failures(); }},
        CloseButton{"離開"}.tip("結束離開")};
  }

  void start_over() {
    grid_.rewind();
    grid_.focus();
  }

  void count() {
    start_over();
    statistics_ = exam_statistics(grid_.rows(), office_.exam);
  }

  void print() {
    start_over();
    print_exam_list(office_, course_, grid_.rows());
  }

  // Writes one score to the selections of this class course and asks nothing itself; void_class()
  // puts a question before it.
  void fill(Number score) {
    selections_of(store_, class_, course_).set(Sltcor::score_field(office_.exam), score);
  }

  void void_class() {
    if (clerk_.ask("您確定要歸零嗎?")) fill(no_score);
  }

  // Reaches past the class on screen: the course's rows in all the term's classes are voided.
  void void_school() {
    if (!clerk_.ask(fmt::format("您確定要課程代碼為{}-{}的所有課程歸零嗎?", course_, course_name_))) return;
    const int rows = void_scores(
        store_.where(&Sltcor::ocl_no, office_.term.classes()).where(&Sltcor::cr_no, course_), office_.exam);
    reload();
    clerk_.tell(fmt::format("共歸零了{:6}筆資料!", rows));
  }

  // Covers the whole term's scores for this exam, not just this class and course.
  void raise_failures() {
    const std::string question =
        fmt::format("這個動作會將{}學年度第{}第{}考次\n所有不及的學科成績改為60分!確定要執行嗎?",
                    office_.term.year, office_.term.gvarul(), office_.exam);
    if (!clerk_.ask(question, Icon::information)) return;
    clerk_.tell(fmt::format("共修正{:6}筆資料", raise_exam_failures(store_, office_.term, office_.exam)),
                Icon::question);
  }

  const ClassCode class_;
  const Text course_;
  // Must stay below course_, as members are initialised in order of declaration.
  const Text course_name_ = Lookups(store_).FdCrna(course_);
  bool has_students_ = true;
  bool by_number_ = true;
  Number filler_;
  std::string statistics_;
  // Declared last so that the fields its reader uses are initialised before the grid can call it.
  ScoreGrid<ExamEntry> grid_{
      office_,
      [this] { return exam_entries(store_, class_, course_, by_number_); },
      {column("原班級", &ExamEntry::home_class).width(8), column("學號", &Sltcor::sc_stno),
       column("座號", &Sltcor::sc_clno), column("姓名", &ExamEntry::name).width(10)},
      Sltcor::score_field(office_.exam)};
};

const Offer<InputscoScreen> door{inputsco};

}  // namespace
}  // namespace ostrel::scores
