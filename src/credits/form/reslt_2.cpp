/*
 * Enrols students in a retake class and shows what a student has already taken. Picking a row of
 * the retake list fills `target_`, and picking a student on the roster reloads that student's
 * enrolments and the sum of their credits. The arrow button then passes the target and the
 * selected roster rows to `enrol_members`. The retake class has to be picked first, whereas its
 * school-roll course code may be typed, looked up or, after a question, left blank.
 */
#include "credits/form/retake_list.h"
#include "framework/utility/lookups.h"

namespace ostrel::credits {
namespace {

// An enrolment may have no retake class; the default row then gives blank fields instead of
// reading an empty optional.
Recrtab class_of(const Enrolment& enrolment) {
  return enrolment.retake_class.value_or(Recrtab());
}

// Blank rather than 0 without a retake class, so that a missing class is not mistaken for one
// without credits.
Text credits_text(const Enrolment& enrolment) {
  return enrolment.retake_class ? std::to_string(enrolment.retake_class->d_wt) : "";
}

class Reslt2Screen : public Screen {
 public:
  explicit Reslt2Screen(Office& office)
      : Screen(office, fmt::format("重補修開課編班作業({})", office.term.year), modeless) {
    hold<Recrtab, Recrslt, Class>();
    name_roster_columns(roster_, "座號", "姓名");
    roster_.tip("");
    on_pick(roster_, [this] { take_student(); });
    on_pick(retakes_, [this] { take_retake_class(); });
    retakes_.lines(9);
    enrolled_.lines(6);
    enrolled_.setObjectName("enrolled");
    enrolled_.select_many();
    enrolled_.tip("按右鍵可以查看內容");
    enrolled_.on_right_click = [this] { clerk_.tell(enrolment_details(store_, *enrolled_.current())); };
    lay_out(Row{
        Column{Group{"重修開課檔", retake_panel()}, Group{"學生已選的重修課程", enrolment_panel()}},
        Column{Row{classes_, roster_}, target_boxes(),
               Row{Button{QStyle::SP_ArrowLeft, "enrol", "將所選取的學生載入重修編班檔", [this] { enrol(); }},
                   Stretch{}, CloseButton{}}}});
  }

 private:
  Column retake_panel() {
    return {retakes_, Row{retakes_.grade_button(), retakes_.semester_button(), retakes_.count_button(),
                          retakes_.add_button("開班課程"), Stretch{}, retakes_.delete_button()}};
  }

  Column enrolment_panel() {
    const Action remove = [this] {
      if (!enrolled_.empty() && confirm_removal(clerk_)) remove_rows(store_, enrolled_.selected());
    };
    return {enrolled_,
            Row{Box{"目前已選重修學分", credits_}.width(3).read_only(), Stretch{},
                Button{QStyle::SP_TrashIcon, "delete_enrolments", "刪除指定的重修編班檔", remove}}};
  }

  Column target_boxes() {
    const Action pick = [this] {
      target_.cr_no = form::corselst(office_, "");
      name_course();
    };
    return {Row{Box{"目前開課代碼", target_.r_no}.width(6).read_only(),
                Box{"開課年級", target_.grade}.width(2).read_only(),
                Box{"學期", target_.ul}.width(2).read_only()},
            Row{Box{"學籍代碼", target_.cr_no}.mask("XXXXX").on_change([this] { name_course(); }),
                Button{QStyle::SP_FileDialogContentsView, "pick_course", "選擇學籍成績的課程代碼", pick},
                Box{course_name_}.width(20).read_only().named("course_name")}};
  }

  // A blank code clears the name without a lookup.
  void name_course() { course_name_ = target_.cr_no.blank() ? "" : Lookups(store_).Fdcr_name(target_.cr_no); }

  void take_retake_class() {
    const Recrtab& chosen = *retakes_.current();
    // This replaces the whole target, so a course code given for the class picked before is
    // dropped and `name_course` clears its name.
    target_ = {.r_no = chosen.r_no, .grade = chosen.grade, .ul = chosen.ul};
    name_course();
  }

  void take_student() {
    // The source of `enrolled_` reads `student_`, so the number is set before the rewind, and the
    // credits are summed from the rows loaded after it.
    student_ = roster_.current()->sc_stno;
    enrolled_.rewind();
    credits_ = std::to_string(enrolled_credits(enrolled_.rows()));
  }

  void enrol() {
    // The class may have been deleted since it was chosen.
    if (target_.r_no.blank() || !store_.where(&Recrtab::r_no, target_.r_no).exists())
      throw Failure("您要先選擇選課程");
    // A blank course code is allowed, but the scores can't be sent back later, hence the question.
    // Declining leaves before anything is enrolled.
    if (target_.cr_no.blank() && !clerk_.ask("沒有轉入學籍代碼，您確定要繼續嗎?(日後無法更新學籍成績)"))
      return;
    clerk_.tell(fmt::format("一共加入{:6}位學生", enrol_members(store_, target_, roster_.selected())),
                Icon::question);
  }

  EnrolmentTarget target_;
  Text course_name_, student_, credits_;
  RetakeClassList retakes_{office_};
  ClmarkPick classes_{office_, {.s_button = true, .grades_mark_this_term = true, .clearing_shows_all = true}};
  // Built from `classes_`, so it has to be declared after it.
  RosterList roster_{office_, classes_};
  Grid<Enrolment> enrolled_{
      office_,
      [this] { return enrolments_of_student(store_, student_); },
      {column("代碼", &Recrslt::r_no), column<Enrolment>("學分", 2, credits_text),
       column<Enrolment>("課程名稱", 16, [](const Enrolment& row) { return class_of(row).cr_name; }),
       column("年", &Recrslt::grade), column("期", &Recrslt::ul)}};
};

const Offer<Reslt2Screen> reslt_2{"reslt_2"};

}  // namespace
}  // namespace ostrel::credits
