/*
 * Edits the course template of one class, held in chosen_. Choosing a class reloads the course
 * codes and the template rows; the buttons write through templates_, and the rows are then read
 * again before on_change runs. Actions for one class are wrapped by for_chosen_class(), so their
 * bodies may dereference chosen_ without a test. Actions for every class take the classes that the
 * list shows and end by taking the current class again.
 */
#include "framework/panels/course_template_editor.h"

#include "framework/panels/list_tools.h"
#include "framework/utility/runs.h"

namespace ostrel {
namespace {

template <class Rec>
typename Grid<Rec>::Columns template_columns() {
  typename Grid<Rec>::Columns columns{
      column("代碼", &Rec::cr_no),  column("課程名稱", &Rec::cr_name).width(14),
      column("一年", &Rec::cr_wt1), column("二年", &Rec::cr_wt2),
      column("三年", &Rec::cr_wt3), column("修別", &Rec::cr_mlslt),
      column("種類", &Rec::cr_kind)};
  // Decided at compile time, since a column of Crtable has no place in a list of Grasco.
  if constexpr (std::same_as<Rec, Crtable>) columns.push_back(column("類別", &Crtable::cr_kind1));
  return columns;
}

}  // namespace

template <Declared Rec>
CourseTemplateEditor<Rec>::CourseTemplateEditor(Office& office, std::string_view template_heading,
                                                const Items& extras)
    : office_(office),
      classes(office, {.heading = "[學年班級表]", .grades_mark_this_term = true}),
      courses(office,
              [this] {
                // The department narrows the codes only while a class is chosen and 顯示全部 is
                // unticked.
                return course_codes(office_.store,
                                    chosen_ && !all_courses_ ? chosen_->cl_no.department() : Text());
              },
              {column("代碼", &Corse::cr_no), column("課程名稱", &Corse::cr_name).width(14)}),
      rows(
          office, [this] { return read_template(); }, template_columns<Rec>()) {
  classes.clear_button->tip("消除所有的班級");
  on_pick(classes.list, [this] { choose_current_class(); });

  courses.setObjectName("courses");
  courses.select_many();
  courses.on_right_click = [this] { office_.clerk.tell(course_details(*courses.current())); };
  rows.setObjectName("template");
  rows.select_many();
  rows.on_right_click = [this] { office_.clerk.tell(course_details(*rows.current())); };

  // A function, so that the heading follows chosen_. The words are copied into a string because
  // the caller's text may be gone when it runs.
  const Label heading{[this, words = std::string(template_heading)] {
    return chosen_ ? words + " " + chosen_->cl_name : words;
  }};
  Items right{heading.bold(), rows};
  right.insert(right.end(), extras.begin(), extras.end());
  fill_with(*this, Column{Row{classes,
                              Column{Label{"[課程代碼表]"}.bold(), courses,
                                     Check{"顯示全部", all_courses_}.tip("未打勾表示僅呈現本科科目")},
                              transfer_buttons(), Column{right}},
                          Row{model_controls(), Stretch{}, every_class_buttons()}});
}

// The "selected" buttons take the selected rows, the "listed" ones the whole list. The last
// removes what read_template() returns, so while show_type() narrows the template only the rows of
// that type go.
template <Declared Rec>
Column CourseTemplateEditor<Rec>::transfer_buttons() {
  return {Stretch{},
          Button{QStyle::SP_ArrowRight, "add_selected", "選擇加入",
                 for_chosen_class([this] { templates_.add(chosen_->cl_no, courses.selected()); })},
          Button{QStyle::SP_MediaSeekForward, "add_listed", "將科的預設課程加入指定的班級",
                 for_chosen_class([this] { templates_.add(chosen_->cl_no, courses.rows()); })},
          Button{QStyle::SP_ArrowLeft, "remove_selected", "選擇放棄",
                 for_chosen_class([this] { templates_.remove(rows.selected()); })},
          Button{QStyle::SP_MediaSeekBackward, "remove_listed", "將指定班級的課程全部刪除",
                 for_chosen_class([this] { templates_.remove(read_template()); })},
          Stretch{}};
}

// The left click copies for the chosen class and needs one; the right click works on all the
// classes shown, so it is not wrapped by for_chosen_class(). The doubled ampersand in the last
// caption is Qt's way to show a single one.
template <Declared Rec>
Row CourseTemplateEditor<Rec>::model_controls() {
  return {Button{"套用範本", for_chosen_class([this] { copy_one_record(); })}
              .on_right_click([this] { copy_every_record(); })
              .tip("預設使用該班學號最小者的成績當作該科的預設科目(指定學號除外)/"
                   "右鍵:自動載入左側所有班級(班上學號最小者)"),
          Check{"指定學號", by_number_},
          Box{number_}.mask("99!99999").named("model_number").enabled_when([this] { return by_number_; }),
          Check{"軍訓&&體育", with_military_and_physical_}.tip("載入預設科目亦包含軍訓(A6)和體育(A3)")};
}

template <Declared Rec>
Row CourseTemplateEditor<Rec>::every_class_buttons() {
  const Action add = [this] {
    if (!confirm("您確定要對所有的班級加入預設的科定標準嗎?")) return;
    templates_.add_department_courses(classes.shown());
    take_current_class();
  };
  const Action clear = [this] {
    if (!confirm("您確定要刪所有班級指定的標準嗎?")) return;
    templates_.clear(classes.shown());
    take_current_class();
  };
  const Action carry = [this] {
    form::grayrul(office_);
    choose_current_class();
  };
  return {Button{QStyle::SP_FileDialogNewFolder, "add_to_all", "所有班級的課程加入", add},
          Button{QStyle::SP_TrashIcon, "clear_all", "所有班級的課程全部刪除", clear},
          Button{QStyle::SP_DialogOpenButton, "carry_over", "指定學年度(期)的班級畢業學分資料載入", carry}};
}

// The reload comes after the change, so an exception thrown by the change, such as Cancelled from
// copy_one_record(), leaves the lists and on_change alone.
template <Declared Rec>
Action CourseTemplateEditor<Rec>::for_chosen_class(Action change) {
  return [this, change] {
    if (!chosen_) return;
    change();
    changed();
  };
}

// Type 0 stands for no filter: with 2 only the rows whose cr_mlslt is 2 are read, with 0 all of
// the class. Without a chosen class the result is empty.
template <Declared Rec>
std::vector<Rec> CourseTemplateEditor<Rec>::read_template() const {
  if (!chosen_) return {};
  const Query<Rec> all = templates_.of(chosen_->cl_no);
  return (shown_type_ == 0 ? all : all.where(&Rec::cr_mlslt, shown_type_)).all();
}

template <Declared Rec>
void CourseTemplateEditor<Rec>::show_type(int type) {
  shown_type_ = type;
  rows.rewind();
}

// Drops the type filter as well, so a class picked while type 2 was shown opens with every type.
// take_current_class() alone keeps the filter, as after adding to or clearing all classes.
template <Declared Rec>
void CourseTemplateEditor<Rec>::choose_current_class() {
  shown_type_ = 0;
  take_current_class();
}

// Sets chosen_ before the reloads, because the readers of both lists depend on it. It is a copy of
// the row, and an empty class list leaves no class chosen.
template <Declared Rec>
void CourseTemplateEditor<Rec>::take_current_class() {
  chosen_ = classes.list.empty() ? std::nullopt : std::optional(*classes.list.current());
  courses.reload();
  changed();
}

template <Declared Rec>
void CourseTemplateEditor<Rec>::changed() {
  rows.reload();
  if (on_change) on_change();
}

// Relies on for_chosen_class() for a chosen class and for the reload afterwards. That is why the
// type filter is only reset here, with no reading of the rows.
template <Declared Rec>
void CourseTemplateEditor<Rec>::copy_one_record() {
  const std::optional<Text> student = confirmed_model();
  if (!student) throw Cancelled();
  copy_records({{chosen_->cl_no, *student}});
  shown_type_ = 0;
}

// A class without a registered first member is left out after its message, and the others are
// still copied.
template <Declared Rec>
void CourseTemplateEditor<Rec>::copy_every_record() {
  std::vector<typename CourseTemplates<Rec>::Model> models;
  for (const Class& each : classes.shown())
    if (const auto student = registered_first_member(each.cl_no)) models.push_back({each.cl_no, *student});
  copy_records(models);
  // A move made by code does not count as a pick unless the list has the focus, so the last class
  // is chosen explicitly after it.
  classes.list.go_to(classes.list.size() - 1);
  choose_current_class();
}

// Course codes that have no definition do not stop the copy: they are gathered from its result and
// told together afterwards.
template <Declared Rec>
void CourseTemplateEditor<Rec>::copy_records(
    const std::vector<typename CourseTemplates<Rec>::Model>& models) {
  Warnings unknown;
  for (const Text& code : templates_.copy_records(models, with_military_and_physical_))
    unknown.add(fmt::format("找不到課程代碼({})", padded(code, &Stusco::d_clano)));
  unknown.tell(office_.clerk, "下列課程沒有課程定義，名稱、類別沒有填入：", Icon::question);
}

// Gives nothing when the number is required but blank, when the class has no registered first
// member, or when the operator declines.
template <Declared Rec>
std::optional<Text> CourseTemplateEditor<Rec>::confirmed_model() {
  if (by_number_ && number_.blank()) {
    office_.clerk.stop("請您先輸入學號");
    return std::nullopt;
  }
  const std::optional<Text> student = by_number_ ? number_ : registered_first_member(chosen_->cl_no);
  if (!student) return std::nullopt;
  const std::string_view who = by_number_ ? "" : "該班第一位學生";
  return confirm(fmt::format("您確定要使用指定{}{}的學籍成績為範本嗎", who, *student)) ? student
                                                                                       : std::nullopt;
}

// Both a blank number and one without a Studata record end in nothing. The answer to confirm() is
// ignored here, as the question only serves to inform.
template <Declared Rec>
std::optional<Text> CourseTemplateEditor<Rec>::registered_first_member(const ClassCode& code) {
  const Text student = first_member_of(office_.store, code);
  if (!student.blank() && office_.store.where(&Studata::st_no, student).exists()) return student;
  confirm(fmt::format("找不到指定該班第一位學生{}的學籍資料，系統放棄載入!", student));
  return std::nullopt;
}

// The members are defined in this source file, so each record type in use has to be instantiated
// here; another type without its own line would fail to link.
template class CourseTemplateEditor<Grasco>;
template class CourseTemplateEditor<Crtable>;

}  // namespace ostrel
