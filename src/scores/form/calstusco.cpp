/*
 * Recomputes semester scores, retakes and graduation scores in the credit system for one student
 * or a cohort. One StudentChoice collects the boxes, and chosen_students turns it into the list
 * that recompute() and graduate() pass on; the retake jobs find their students in other ways.
 * Three flags decide which boxes are open, while the values behind closed boxes are still passed
 * along. Recomputing and graduating leave the screen open, whereas a confirmed retake run closes
 * it.
 */
#include "scores/form/dialogs.h"
#include "scores/recomputation.h"

namespace ostrel::scores {
namespace {

class CalstuscoScreen : public Screen {
 public:
  CalstuscoScreen(Office& office, const Text& student)
      : Screen(office, "計算學期成績視窗"), choice_{.student = student, .year = office.settings.term().year} {
    hold<Studata, Stusco, Corse>();
    lay_out(Column{
        Group{"[個人成績計算]",
              Row{Box{"學號", choice_.student}.mask("XXXXXXXX").enabled_when([this] { return number_open_; }),
                  Check{"符合資料的所有學生", choice_.whole_cohort}.on_change(
                      [this] { open_term(choice_.whole_cohort); })}},
        Row{Group{"", term_controls()}, Group{"", rule_controls()}}, Group{"[處理中的學生]", status_line()},
        Row{Stretch{}, Button{"計算(&C)", [this] { recompute(); }}.tip("計算指定學(年度+學期)條件的學期成績"),
            Button{"重補修重計", [this] { count_cohorts_retakes(); }}
                .on_right_click([this] { count_students_retakes(); })
                .tip("左鍵:全部【系統年度的前三年內(目前在學的所有學生)】/右鍵:個人"),
            Button{"計算畢業成績(&G)", [this] { graduate(); }}.tip("計算指定入學年度的學生畢業成績"),
            CloseButton{}}});
  }

 private:
  // Ticking the first check opens the term without closing the number box, so one student can be
  // recomputed for another term. The department follows amendable_ itself, so open_term() does not
  // open it.
  Column term_controls() {
    const Condition open = [this] { return term_open_; };
    return {Check{"可修改", amendable_}.on_change([this] { term_open_ = amendable_; }),
            Spinner{"[學年度]", choice_.year, 1, 999}.enabled_when(open),
            Choice{"[學期]", semester_, {"上學期", "下學期"}}.enabled_when(open),
            Spinner{"[年級]", choice_.grade, 1, 3}.enabled_when(open),
            DropDown{"[科別]", choice_.department, department_options(store_)}.enabled_when(
                [this] { return amendable_; }),
            Box{"[學生記號]", choice_.mark}.mask("!").tip("空白表示不進行記號篩選")};
  }

  Column rule_controls() {
    return {
        Check{"使用學分制的計算模組", bound([] { return true; })}.enabled_when([] { return false; }),
        Check{"重補修成績併入學期成績", count_retakes_}.tip("勾取表示從【原成績或重修成績】選最高分者計算"),
        Check{"重補修合併算法", beside_original_}
            .tip("勾取：原成績+補修+重修高於原成績一併計算/不勾取：取重補修最高成績")
            .on_change([this] { open_term(beside_original_); }),
        "[不重計名次]"};
  }

  // Number and term are opposites here: true opens the term and closes the number. Two checks call
  // this, so the one changed last decides.
  void open_term(bool open) {
    term_open_ = open;
    number_open_ = !open;
  }

  // Looks at count_retakes_ and not at beside_original_, which counts for the retake jobs.
  void recompute() {
    office_.settings.reload();
    recompute_semester(office_, chosen_students(office_, choice_), {choice_.grade, semester_},
                       count_retakes_);
    clerk_.tell("計算完畢!", Icon::question);
  }

  void graduate() {
    office_.settings.reload();
    // The department is cleared in a copy, so the drop-down does not narrow the graduation run and
    // the choice on screen stays as it was.
    StudentChoice of_any_department = choice_;
    of_any_department.department = {};
    compute_graduation_scores(office_, chosen_students(office_, of_any_department));
    clerk_.tell("計算完畢!", Icon::question);
  }

  // mark_retakers runs before the question, since the question shows how many students it
  // returned.
  void count_cohorts_retakes() { count_retakes(mark_retakers(office_, choice_.entry_year()), true); }
  void count_students_retakes() {
    count_retakes(store_.where(&Studata::st_no, choice_.student).all(), false);
  }

  // Answering no returns before any recomputation and leaves the screen open.
  void count_retakes(const std::vector<Studata>& students, bool to_present_grade) {
    office_.settings.reload();
    const std::string question = fmt::format(
        "共有{:4}位學生要重計學期成績,要開始計算了? "
        "【要計算的是入學年度為({})的學生中，三年內成績有(重修 > 原成績)者】已休退學者除外 "
        "該生有幾個學期的成績系統會依有符合條件的學期重新計算 {}",
        students.size(), choice_.entry_year(),
        beside_original_ ? "【補修學分者/重修成績高於原成績者/非補修者】學分與成績皆會重新計算成為學期成績!"
                         : "【重修成績高於原成績者採重修】學分與成績皆會重新計算成為學期成績!");
    if (!clerk_.ask(question, Icon::information)) return;
    recompute_retakes(office_, students,
                      beside_original_ ? RetakeRule::beside_original : RetakeRule::higher_score,
                      to_present_grade);
    close();
  }

  StudentChoice choice_;
  Semester semester_ = office_.settings.term().semester;
  bool count_retakes_ = true;
  bool beside_original_ = false;
  bool amendable_ = false;
  bool number_open_ = true;
  bool term_open_ = false;
};

const Offer<CalstuscoScreen> door{calstusco};

}  // namespace
}  // namespace ostrel::scores
