#include "courses/form/pickers.h"

#include "framework/corvel/corvel.h"

namespace ostrel::courses {
namespace {

class SirnoDialog : public Screen {
 public:
  SirnoDialog(Office& office, const Text& class_course) : Screen(office, "任課教師代碼快速輸入視窗") {
    const Action confirm = [this] {
      if (!typed_.blank()) look_up();
      close();
    };
    lay_out(Column{Box{bound([class_course] { return class_course; })}.width(32).named("class_course"),
                   Row{Box{"教師代碼", typed_}.mask("!!!!!").on_enter(confirm), Stretch{},
                       Button{"確定(&G)", confirm}}});
  }

  Text answer() const { return teacher_; }

 private:
  void look_up() {
    if (!store_.where(&Sir::sr_no, typed_).exists()) return clerk_.stop("輸入代碼有誤(" + typed_ + ")");
    teacher_ = typed_;
  }

  Text typed_, teacher_;
};

class FramesltDialog : public Screen {
 public:
  explicit FramesltDialog(Office& office) : Screen(office, "指定輸入表格型式") {
    lay_out(Column{
        Choice{"", form_, {"A.一般學科", "B.實習", "C.軍訓", "D.護理", "E.體育", "F.國防通識"}}.columns(2),
        Row{Stretch{}, Button{"確定(&G)", [this] { accept(); }}}});
  }

  int answer() const { return result() == Accepted ? form_ : 0; }

 private:
  int form_ = 1;
};

class ChgWtDialog : public Screen {
 public:
  explicit ChgWtDialog(Office& office) : Screen(office, "學分") {
    lay_out(Row{Box{"學分", credits_}.mask("99").on_leave([this] { accept(); }), Stretch{}});
  }

  int answer() const { return result() == Accepted ? credits_ : 0; }

 private:
  int credits_ = 0;
};

/// A list of courses, which gives the code of the one that it stands on.
template <Declared Rec>
class CourseListDialog : public Screen {
 public:
  Text answer() const { return result() == Accepted && !list_.empty() ? list_.current()->*code_ : Text(); }

 protected:
  CourseListDialog(Office& office, std::string_view caption, std::vector<Rec> courses, Text Rec::*code,
                   typename Grid<Rec>::Columns columns)
      : Screen(office, caption),
        code_(code),
        list_(
            office, [courses] { return courses; }, std::move(columns)) {
    without_close_box();
    list_.on_double_click = [this] { accept(); };
    list_.lines(16);
    lay_out(Column{list_, Row{Stretch{}, Button{"選好了!", list_.on_double_click}, CloseButton{"放棄"}}});
  }

 private:
  Text Rec::*code_;
  Grid<Rec> list_;
};

std::vector<Corse> courses_open_to(Store& store, const Text& department) {
  std::vector<Corse> courses = store.from<Corse>().order_by(Corse::by_code()).all();
  std::erase_if(courses, [&](const Corse& course) {
    return !course.cr_no.starts_with(department) && !course.cr_no.starts_with(all_departments);
  });
  return courses;
}

struct CorselstDialog : CourseListDialog<Corse> {
  CorselstDialog(Office& office, const Text& department)
      : CourseListDialog(office, "請選擇課程", courses_open_to(office.store, department), &Corse::cr_no,
                         {column("代碼", &Corse::cr_no), column("課程名稱", &Corse::cr_name),
                          column("學分1", &Corse::cr_wt1), column("學分2", &Corse::cr_wt2),
                          column("學分3", &Corse::cr_wt3)}) {}
};

const Offer<CorselstDialog> corselst{form::corselst};

std::vector<Scotab> class_courses(Store& store, const ClassCode& code) {
  const Query<Scotab> all = store.from<Scotab>().order_by(Scotab::by_course());
  return (code.blank() ? all : all.where(&Scotab::ta_no, code)).all();
}

struct CorselstScotabDialog : CourseListDialog<Scotab> {
  CorselstScotabDialog(Office& office, const ClassCode& code)
      : CourseListDialog(office, code, class_courses(office.store, code), &Scotab::ta_clno,
                         {column("代碼", &Scotab::ta_clno), column("課程名稱", &Scotab::ta_clna),
                          column("學分", &Scotab::ta_wt), column("備註", &Scotab::ta_mema)}) {}
};

class AddsltcorDialog : public Screen {
 public:
  explicit AddsltcorDialog(Office& office) : Screen(office, "加選作業視窗") {
    lay_out(Row{
        Box{"學號", number_}.mask("XXXXXXXX").on_change([this] { student_.reset(); }).on_leave([this] {
          confirm_student();
        }),
        Box{"座號", seat_}.mask("!!!").on_change([this] { take_seat(); }).on_leave([this] { leave_seat(); }),
        CloseButton{"確定(&G)"}});
  }

  std::optional<Scou> answer() const { return student_; }

 private:
  void confirm_student() {
    student_.reset();
    const auto record = store_.where(&Studata::st_no, number_).first();
    if (!record) return clerk_.stop("輸入學號有誤，或者是尚未註冊");
    const auto person = store_.where(&Perdata::p_no, number_).first();
    if (person && clerk_.ask("學生姓名：" + padded(number_, &Studata::st_no) +
                                 padded(*person, &Perdata::p_name) + "確認無誤後請按{是}",
                             Icon::information))
      student_ = Scou{.sc_no = record->class_in(office_.term), .sc_stno = number_};
  }

  void take_seat() {
    if (student_) student_->sc_clno = seat_.blank() ? "0" : typed_seat(seat_);
  }

  void leave_seat() {
    if (!number_.blank()) return take_seat();
    seat_ = "";
    clerk_.stop("請先指定學號");
  }

  Text number_, seat_;
  std::optional<Scou> student_;
};

}  // namespace

Text sirno(Office& office, const Text& class_course) {
  return run_dialog<SirnoDialog>(office, class_course);
}

int frameslt(Office& office) {
  return run_dialog<FramesltDialog>(office);
}

int chg_wt(Office& office) {
  return run_dialog<ChgWtDialog>(office);
}

Text corselst_scotab(Office& office, const ClassCode& code) {
  return run_dialog<CorselstScotabDialog>(office, code);
}

std::optional<Scou> addsltcor(Office& office) {
  return run_dialog<AddsltcorDialog>(office);
}

}  // namespace ostrel::courses
