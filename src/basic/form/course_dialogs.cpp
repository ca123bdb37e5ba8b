/*
 * Provides two dialogs over course data: one enters new courses one after another, the other edits
 * the codes of a single course for six semesters. Both bind their boxes straight to a cursor's
 * row, so a row has to exist before there is anything to type into. The first therefore creates
 * blank courses and clears away those left without a code; the second adds a code row when the
 * course has none.
 */
#include "basic/form/course_dialogs.h"

#include "framework/corvel/corvel.h"

namespace ostrel::basic {
namespace {

class AddcorDialog : public Screen {
 public:
  explicit AddcorDialog(Office& office) : Screen(office, "新增課程代碼") {
    without_close_box();
    start_course();
    const Box mark = Box{"記號", course_.field(&Corse::cr_mark)}.mask("X");
    // `mark` is captured by value because this action is kept by the button after the constructor
    // has returned.
    const Action another = [this, mark] {
      start_course();
      mark.focus();
    };
    lay_out(
        Column{Form{{mark, Box{"代碼", course_.field(&Corse::cr_no)}.mask("XXXXX")},
                    {Box{"課程名稱", course_.field(&Corse::cr_name)}},
                    {credits(1), credits(2), credits(3), credits(4)},
                    {Box{"簡稱", course_.field(&Corse::cr_name1)}},
                    {Box{"英文名稱", course_.field(&Corse::cr_namee)}},
                    {DropDown{"種類", course_.field(&Corse::cr_kind),
                              Options{"一般科目", "專業科目", "共同科目", "實習"}},
                     DropDown{"排課設定", course_.field(&Corse::cr_sltkind), timetabling_priorities()}.tip(
                         "選擇此項功能可以設定排課時的優先順序"),
                     DropDown{"必選修", course_.field(&Corse::cr_mlslt), Options{"必修", "選修", "零學分"}}}},
               Row{Stretch{}, Button{"新增(&N)", another}.tip("繼續新增作業"),
                   CloseButton{"結束(&X)"}.tip("離開新增作業，回到上一層")}});
  }

 private:
  Box credits(int grade) {
    return Box{fmt::format("學分{}", grade), course_.field(Corse::credit_text_field(grade))}.mask("99/99");
  }

  // Dropping comes first, so pressing 新增 twice without typing a code leaves one blank course and
  // not two. A course that has been given a code is kept.
  void start_course() {
    drop_uncoded();
    course_.add();
  }

  // Removes every course with a blank code in the store, not just the one this dialog added.
  void drop_uncoded() { store_.where(&Corse::cr_no, "").remove(); }
  void on_close() override { drop_uncoded(); }

  /// Over no rows, so that it cannot slip to a real course should another PC delete the new one.
  Cursor<Corse> course_{*this, store_.from<Corse>().with_ids({})};
};

class CorseRDialog : public Screen {
 public:
  CorseRDialog(Office& office, const Corse& course)
      : Screen(office, "對應代碼"), codes_(*this, store_.where(&CorseR::cr_no, course.cr_no)) {
    hold<CorseR>();
    // Merely opening the dialog for a course without codes adds this row, which carries the course
    // number that the query above looks for.
    if (codes_.empty()) codes_.add({.cr_no = course.cr_no});
    Items lines{Label{trim(course.cr_no.padded(5) + course.cr_name)}.bold()};
    for (int semester = 1; semester <= 6; ++semester)
      lines.push_back(
          Box{fmt::format("第{}學期代碼", semester), codes_.field(CorseR::code_field(semester))}.mask(
              "!!!!!!!"));
    lines.push_back(Row{Stretch{}, CloseButton{}});
    lay_out(Column{lines});
  }

 private:
  Cursor<CorseR> codes_;
};

}  // namespace

void addcor(Office& office) {
  run_dialog<AddcorDialog>(office);
}

void corse_r(Office& office, const Corse& course) {
  run_dialog<CorseRDialog>(office, course);
}

}  // namespace ostrel::basic
