/*
 * Offers two screens that print score sheets for whole classes. Both rest on one base, which shows
 * the classes beside the courses of one of them and hands the shown classes to the virtual print.
 * Moving in the class list stores the class code in courses_of_, and the course grid's query reads
 * it from there.
 */
#include "framework/panels/clmark_pick.h"
#include "framework/utility/runs.h"
#include "school/queries.h"

namespace ostrel::reports {
namespace {

/// Where the classes and courses of the class score sheets are marked.
class ScoreSheetScreen : public Screen {
 protected:
  ScoreSheetScreen(Office& office, std::string_view caption) : Screen(office, caption) {
    hold<Class, Scou, Perdata, Scotab, Sltcor>();
    classes_.list.tip("選取班級右邊視窗會出現相對課程表");
    classes_.list.on_move = [this] { follow_class(); };
    courses_.setObjectName("courses");
    // print is pure virtual here, so it may run from the button but not during this constructor,
    // when the derived part does not exist yet.
    const Action print_and_rewind = [this] {
      print(classes_.found_shown());
      classes_.list.rewind();
      courses_of_ = classes_.code();
    };
    lay_out(Row{classes_, Column{Label{"[班級開課表]"}.bold(), courses_,
                                 Row{Check{"關聯", linked_}.on_change([this] { follow_class(); }), Stretch{},
                                     Button{"列印", print_and_rewind}.tip("列印全班成績單(EXCEL格式)"),
                                     CloseButton{"離開"}.tip("結束離開")}}});
  }

  virtual void print(std::vector<Class> classes) = 0;

 private:
  void follow_class() {
    if (!linked_) return;
    // Set before the rewind, since the grid's query takes its class from courses_of_.
    courses_of_ = classes_.code();
    courses_.rewind();
  }

  bool linked_ = true;
  // Declared ahead of courses_, whose query reads it through the captured this.
  ClassCode courses_of_;
  ClmarkPick classes_{office_, {.heading = "[學年班級表]"}};
  Grid<Scotab> courses_{
      office_,
      [this] { return offering_of(store_, courses_of_).all(); },
      {mark_column("記", &Scotab::ta_mark), column("序", &Scotab::ta_nno), column("代碼", &Scotab::ta_clno),
       column("課程名稱", &Scotab::ta_clna), column("學分", &Scotab::ta_wt)}};
};

class MscoScreen : public ScoreSheetScreen {
 public:
  explicit MscoScreen(Office& office) : ScoreSheetScreen(office, "全班段考成績列印作業") {
    hold<Deptno, Proaw>();
  }

 private:
  void print(std::vector<Class> classes) override { form::class_score_sheets(office_, std::move(classes)); }
};

class FscoScreen : public ScoreSheetScreen {
 public:
  explicit FscoScreen(Office& office) : ScoreSheetScreen(office, "全班學年成績列印作業") { hold<Stusco>(); }

 private:
  void print(std::vector<Class> classes) override {
    // A year's scores are complete only in its second semester.
    std::erase_if(classes, [](const Class& each) { return each.cl_no.semester() != Semester::second; });
    // Comes after the filter, so it judges second-semester classes alone; a selection of nothing
    // but first-semester ones reaches it as an empty list.
    found(classes, "下學期的班級（學年成績表在下學期列印）");
    clerk_.tell("只會列印指定上&下學期【班級開課表】中有記號的科目哦!");
    form::class_year_sheets(office_, std::move(classes));
  }
};

const Offer<MscoScreen> msco{"msco"};
const Offer<FscoScreen> fsco{"fsco"};

}  // namespace
}  // namespace ostrel::reports
