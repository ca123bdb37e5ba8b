/*
 * Opens the credit system's record editor and adds its tools to the shared RecordEditor. One row
 * of buttons serves the student on show; the other holds the bulk tools, which reach a cohort or
 * the whole store. Most bulk tools ask first, pass the work to a function that takes the store,
 * and report the count it returns.
 */
#include <QHeaderView>

#include "scores/form/record_editor.h"
#include "scores/recomputation.h"
#include "scores/record_repairs.h"
#include "scores/record_tidying.h"

namespace ostrel::scores {
namespace {

class StuscoScreen : public RecordEditor {
 public:
  explicit StuscoScreen(Office& office, const Text& number = {})
      : RecordEditor(office, "學籍成績作業視窗", Regime::credits, number) {
    grid_.horizontalHeader()->setToolTip(
        plain_tip("按<F2:必><F3:選><F4:必零><F5:認證>【*=選修】【@=認證】【+=實習】"));
    grid_.on_key = [this](int key) { return take_type_key(key); };
    lay_out_editor({}, {student_tools(), Stretch{}, cohort_tools()});
  }

  // Gives the student on show and whether load_scores() brought anything in.
  form::StuscoResult answer() const { return {rows_.current().st_no, loaded_}; }

 private:
  Row student_tools() {
    return {Button{"計算", [this] { calstusco(office_, rows_.current().st_no); }}.tip("計算指定學期的成績"),
            Button{"課程", [this] { load_courses(); }}.tip("載入(本科)預設的課程代碼"),
            Button{"轉入", [this] { load_scores(); }}.tip("轉入指定學號的學籍成績(用於復學生)"),
            Button{"切換", [this] { stusco1(office_, rows_.current().st_no); }}.tip("切換至學時制格式"),
            Button{"流覽",
                   [this] {
                     browse(office_, store_.from<Stusco>().order_by(Stusco::by_student()),
                            {.start = grid_.current_id()});
                   }}
                .tip("流覽資料"),
            Button{QStyle::SP_FileIcon, "copy_pattern", "複製學分科目範本", [this] { copy_pattern(); }},
            Button{QStyle::SP_FileDialogDetailedView, "paste_pattern", "貼上學分科目範本",
                   [this] { paste_pattern(); }}};
  }

  // The reach differs from button to button. Merging, training, group scores and write-back go by
  // the first character of the shown student's number. Tidying, course types and cleaning get no
  // cohort at all, so they do not depend on who is on show. Practice takes one student on a left
  // click and the cohort on a right click.
  Row cohort_tools() {
    return {Button{"合併", [this] { merge(); }}.tip("將有相同的學分代碼的成績整合成績一項成績"),
            Button{"重整", [this] { tidy(); }}.tip("刪除重覆(空白)成績，並將所有資料向右對齊"),
            Button{"必/選", [this] { reset_course_types(store_); }}.tip("重新指定必/選修記號"),
            Button{"清除", [this] { clean(); }}.tip("清除系統中成績小於零者(智德體群實軍等於零分)"),
            Button{"體軍", [this] { remove_training(); }}.tip("清除系統中成績成績項目為軍訓或體育"),
            Button{"群育", [this] { clear_group_scores(); }}.tip("清除群育成績"),
            Button{"實習", [this] { recompute_practice(office_, {student()}); }}
                .on_right_click([this] { recompute_cohorts_practice(); })
                .tip("以實習科目重算實習成績(A5)左鍵:此人/右鍵:同年級"),
            Button{"逆向", [this] { write_back(); }}.tip("將學籍成績送回成績輸入檔(只限高於部份)"),
            Button{QStyle::SP_ArrowUp, "raise_failures", "不及格成績改為60分", [this] { raise_failures(); }}};
  }

  /// F2 to F5 on the course's name give the types 1 to 4.
  bool take_type_key(int key) {
    // Qt gives column -1 when no cell is current, so the key is not taken then either, and the
    // code below can count on a current line.
    if (key < Qt::Key_F2 || key > Qt::Key_F5 || grid_.currentIndex().column() != 0) return false;
    act([&] {
      // F2 is one past F1 and gives "1"; F5 gives "4". An aggregate line keeps its type as it is,
      // though the key still counts as taken.
      if (!grid_.current()->is_aggregate())
        grid_.change([&](RecordLine& line) { line.d_mslt = std::to_string(key - Qt::Key_F1); });
    });
    return true;
  }

  void load_courses() {
    // Fetched before the question, so that without a student the action ends before anything is
    // asked.
    const Text number = student().st_no;
    if (clerk_.ask("您確定要載入預定的本科預設學分課程嗎", Icon::information)) loadcor(office_, number);
  }

  void load_scores() {
    grid_.go_to(0);
    loaded_ = loadsco(office_, student().st_no);
    // A successful load closes the screen, and answer() then reports it through loaded_. Otherwise
    // the screen stays open.
    if (loaded_) close();
  }

  void copy_pattern() {
    // Keeps the number, not the lines, so paste_pattern() works from the model's record as it
    // stands when pasting. The number stays until the next copy, so one model can be pasted to
    // several students in turn.
    model_ = student().st_no;
    clerk_.tell("您目前選的學生範本是" + model_);
  }

  void paste_pattern() {
    // Pasting needs a copied model and a different student on show; both are checked before the
    // store is touched.
    if (model_.blank()) throw Failure("您尚未選取複製的學生範本");
    if (model_ == student().st_no) throw Failure("您一定是透逗了!複製與貼上的學生範本是相同的" + model_);
    paste_credit_pattern(store_, model_, student().st_no);
  }

  void merge() {
    if (grid_.empty()) return;
    grid_.go_to(0);
    // With student 11200345 on show the cohort is "1", and the merge covers the numbers with that
    // first character, not just the lines in the grid.
    if (!clerk_.ask("您確定要合併整理學號首碼為為(" + cohort() + ")的所有同學，有相同學分代碼的成績嗎",
                    Icon::information))
      return;
    clerk_.tell(fmt::format("共合併{:6}筆資料", merge_repeated_rows(store_, cohort())), Icon::question);
  }

  void tidy() {
    if (!clerk_.ask("您確定要重整成績資料嗎", Icon::information)) return;
    clerk_.tell(fmt::format("共刪除{:4}筆資料重覆資料", tidy_score_records(store_)), Icon::question);
  }

  // Three separate repairs, each with its own preview and question. Declining one still leads on
  // to the next.
  void clean() {
    offer(negative_scores(store_), "您確定要清除所有小於零分的資料");
    offer(zero_aggregate_scores(store_), "您確定要清除所有小於等於零分的資料智、德、體、群、實、軍");
    offer(empty_credit_texts(store_), "您確定要清除所有學分登記只有【/】的符號嗎?");
  }

  // The preview comes before the question so that the user can see the cells concerned; without a
  // yes, apply() is not called.
  void offer(const CellRepair& repair, std::string question) {
    browse(office_, repair.preview());
    if (clerk_.ask(std::move(question)))
      clerk_.tell(fmt::format("共清除{:6}筆資料", repair.apply()), Icon::question);
  }

  void remove_training() {
    if (grid_.empty()) return;
    // One query serves both the browsing and the removal. The user marks courses while browsing,
    // so that has to come before the question, and the removal goes by those marks.
    const Query<Corse> courses = training_courses(store_);
    browse(office_, courses);
    if (!clerk_.ask("您確定要清除所有學號首碼為【" + cohort() +
                    "】學生的體育和軍訓的成績資料\n(請在要刪除的課程資料的記號欄打上任何記號)"))
      return;
    clerk_.tell(fmt::format("共清除{:6}筆資料", remove_marked_courses(courses, cohort())));
  }

  void clear_group_scores() {
    if (!clerk_.ask("確定要清除學號首碼為" + cohort() + "的所有群育成績嗎?")) return;
    clerk_.tell(fmt::format("共清除了{:6}筆的群育成績", group_activity_scores(store_, cohort()).apply()));
  }

  void recompute_cohorts_practice() {
    office_.settings.reload();
    const std::vector<Studata> students =
        still_at_school(office_, registry().where(&Studata::st_no, starts_with(cohort())).all());
    recompute_practice(office_, students);
    // Narrows the editor to the students just recomputed; this filter stays until another is
    // chosen.
    rows_.show(registry().where(&Studata::st_no, one_of(students, &Studata::st_no)));
  }

  void write_back() {
    // The grade of the student on show stands for the entire cohort: it is what
    // write_back_scores() gets beside the cohort and the term's year.
    const Text grade = student().st_grade;
    if (!clerk_.ask(
            fmt::format("確定要清除學號首碼為【{}】{}學年度是{}年級學生的所有學籍成績送回選課成績作業嗎?\n"
                        "(只會傳回有對應且學籍成績高於選課成績的部份)\n執行此功能最好向工程師詢問用法!",
                        cohort(), office_.term.year, grade)))
      return;
    // Taken after the yes, so the table is not held while the question waits, and kept until the
    // function returns, so it covers the write.
    const Hold selections = store_.hold(Sltcor::table_name, Access::shared);
    const int written = write_back_scores(store_, cohort(), office_.term.year, grade.number().to_int());
    clerk_.tell(fmt::format("共傳回了{:6}筆的成績", written));
  }

  void raise_failures() {
    // Fixed, unlike cohort() in the other tools, so the student on show has no influence on who is
    // changed.
    const Text fixed_cohort = "3";
    if (!clerk_.ask(
            "確定要所有學號首碼是【" + fixed_cohort + "】的學生，其不及格的成績通通改成60分嗎?(德育成績除外)",
            Icon::question, "訊息視窗(青嵐特殊功能)"))
      return;
    clerk_.tell(fmt::format("共修改了{:6}筆資料", failing_scores(store_, fixed_cohort).apply()));
    close();
  }

  Text model_;
  bool loaded_ = false;
};

const Offer<StuscoScreen> stusco{"stusco"};
const Offer<StuscoScreen> door{form::stusco};

}  // namespace
}  // namespace ostrel::scores
