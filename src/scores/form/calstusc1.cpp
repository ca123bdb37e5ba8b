/*
 * Computes year scores and graduation scores for one student or a cohort under one of two sets of
 * promotion rules. A shared base screen holds the choice of students, the buttons and both jobs;
 * the derived screens supply the rule boxes and turn them into rules when the base asks. The
 * derived constructors must call lay_out_rules themselves, since the base constructor lays nothing
 * out. Either job reloads the settings, runs on the chosen students and closes the screen.
 */
#include <QRadioButton>

#include "scores/form/dialogs.h"
#include "scores/year_scores.h"

namespace ostrel::scores {
namespace {

/// The year computation of the hour system. Each division shows and reads its own promotion rules.
class YearScreen : public Screen {
 protected:
  YearScreen(Office& office, std::string_view caption, const Text& student)
      : Screen(office, caption), choice_{.student = student, .year = office.settings.term().year} {
    hold<Studata, Stusco, Corse>();
  }

  virtual PromotionRules rules() const = 0;

  // Called from the derived constructor's body, because the boxes passed in are bound to the
  // derived class's fields, which are not yet initialised while the base constructor runs.
  void lay_out_rules(const Item& promoted, const Item& make_up, const Item& retained) {
    lay_out(Column{
        Group{"[個人成績計算]", student_controls()}, Group{"[升級]", promoted}, Group{"[補考]", make_up},
        Group{"[留級]", retained}, Group{"[處理中的學生]", status_line()},
        Row{Check{"使用簡易算法", simple_average_}.tip("將三個年段的的智育學年相加再除3(適用於轉學生)"),
            Stretch{}, Button{"計算(&C)", [this] { compute(); }},
            Button{"計算畢業成績(&G)", [this] { graduate(); }}, CloseButton{}}});
  }

  // The mask takes one digit on either side of the slash, as in 1/2 or 2/3.
  static Box share_box(Text& share, const char* name) { return Box{share}.mask("9/9").named(name); }
  static Box number_box(Text& number, const char* name, const char* mask = "99") {
    return Box{number}.mask(mask).named(name);
  }

 private:
  Column student_controls() {
    const Condition open = [this] { return cohort_open_; };
    auto& all_grades = *new QRadioButton("全部");
    all_grades.setEnabled(false);
    return {
        Row{Box{"學號", choice_.student}.mask("XXXXXXXX").enabled_when([this] {
              return !choice_.whole_cohort;
            }),
            Check{"符合資料的所有學生", choice_.whole_cohort}.on_change(
                [this] { cohort_open_ = choice_.whole_cohort; })},
        Spinner{"[學年度]", choice_.year, 1, 999}.tip("目前的學年度").enabled_when(open),
        Row{Choice{"[年級]", choice_.grade, {"一年級", "二年級", "三年級"}}.enabled_when(open), all_grades},
        Box{"[學生記號]", choice_.mark}.mask("!").tip("空白表示不進行記號篩選")};
  }

  // rules() is asked at the press, so the boxes count as they stand then. simple_average_ plays no
  // part here; graduate() reads it.
  void compute() {
    office_.settings.reload();
    compute_year_scores(office_, chosen_students(office_, choice_), choice_.grade, rules());
    close();
  }

  void graduate() {
    office_.settings.reload();
    compute_graduation_from_years(office_, chosen_students(office_, choice_), simple_average_);
    close();
  }

  StudentChoice choice_;
  // Starts true, so year and grade can be set before the check is touched; from its first change
  // on this follows whole_cohort.
  bool cohort_open_ = true;
  bool simple_average_ = false;
};

// The last box is bound to b2_ as well and stays disabled, so it repeats the share shown in the
// make-up group.
class Calstusc1Screen : public YearScreen {
 public:
  Calstusc1Screen(Office& office, const Text& student) : YearScreen(office, "判斷升留級成績視窗", student) {
    lay_out_rules(Column{Row{"一、學年成績及格者，且不及格之科目未超過", share_box(s1_, "s1"), "分數不得低於",
                             number_box(s2_, "s2"), "分"},
                         Row{"二、若低於", number_box(s3_, "s3"), "分，則不及格科目數未超過",
                             number_box(s4_, "s4", "9"), "科，且不可低於", number_box(s5_, "s5"), "分"}},
                  Column{Row{"一、學年成績及格者，且不及格之科目數未超過", share_box(b1_, "b1")},
                         Row{"二、學年成績不及格者，且不及格之科目數未超過", share_box(b2_, "b2")}},
                  Row{"學年成績不及格者，且不及格之科目數超過",
                      share_box(b2_, "L1").enabled_when([] { return false; })});
  }

 private:
  PromotionRules rules() const override { return day_school_rules(s1_, b1_); }

  Text s1_ = "1/2", b1_ = "1/2";
  /// These only show the regulation.
  Text s2_ = "30", s3_ = "30", s4_ = "2", s5_ = "30", b2_ = "1/2";
};

class Calstusc2Screen : public YearScreen {
 public:
  Calstusc2Screen(Office& office, const Text& student)
      : YearScreen(office, "判斷升留級成績視窗(進修學校)", student) {
    lay_out_rules(
        Column{"一、各項學科成績均及格者",
               Row{"二、學年成績及格者，但不及格之科目未超過", share_box(to_promote_.courses, "s1"),
                   "或不及格之時數未超過", share_box(to_promote_.hours, "s11"), "，但分數均不得低於",
                   number_box(low_score_, "s2"), "分"}},
        Column{"一、未達升級標準者",
               Row{"二、學年成績不及格者，且不及格之科目數未超過", share_box(to_retain_.courses, "b2"),
                   "或不及格之時數未超過", share_box(to_retain_.hours, "b22")}},
        "未達補考第二項條件者。");
  }

 private:
  // Hands over the shares by courses and by hours for both decisions. The lowest score is typed as
  // text and becomes a number here, "30" giving 30.
  PromotionRules rules() const override {
    return continuing_school_rules(to_promote_, to_retain_, low_score_.number());
  }

  FailedShares to_promote_{"1/2", "1/2"}, to_retain_{"2/3", "2/3"};
  Text low_score_ = "30";
};

const Offer<Calstusc1Screen> day_school{calstusc1};
const Offer<Calstusc2Screen> continuing_school{calstusc2};

}  // namespace
}  // namespace ostrel::scores
