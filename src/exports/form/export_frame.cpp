/*
 * Supplies what the export screens share: the class and member lists with their marks, and the
 * sequence of an export run. A derived screen passes its options to the constructor, lays out its
 * own controls through lay_out_with and later calls run_export with a function that builds its
 * records. The choice is read from the boxes when a run starts, so changes made up to that moment
 * count.
 */
#include "exports/form/export_frame.h"

#include "exports/export_file.h"
#include "framework/corvel/browse.h"
#include "framework/panels/list_tools.h"
#include "platform/files/paths.h"

namespace ostrel::exports {
namespace {

ClmarkOptions class_options(const FrameOptions& options) {
  // The two clearing flags are opposites, so exactly one of them is set.
  ClmarkOptions chosen{.mark_box = true,
                       .clearing_shows_all = options.clearing_shows_all,
                       .clearing_shown_only = !options.clearing_shows_all};
  // Without every_grade the list opens with third-grade classes only, and the buttons named here
  // are disabled to match.
  if (!options.every_grade) {
    chosen.disabled_buttons = "12A";
    chosen.at_opening = [](const Class& each) { return each.cl_no.grade() == 3; };
  }
  return chosen;
}

}  // namespace

ExportFrame::ExportFrame(Office& office, std::string_view caption, const FrameOptions& options)
    : Screen(office, caption),
      classes_(office, class_options(options)),
      roster_(office, classes_, {.headings = {"記", "學號", "座號", "姓名(* 女)", "退"}}),
      options_(options) {
  hold<Class, Scou, Perdata>();
}

void ExportFrame::lay_out_with(const Items& own) {
  const Column students{
      roster_, Row{Box{"學生記號", student_mark_}.mask("!").tip("空白表示所有學生").named("student_mark"),
                   Button{"作記", [this] { mark_selected_members(office_, roster_, mark_); }}.tip(
                       "將選定學生做右邊的記號"),
                   Box{mark_}.mask("!").named("mark"), clear_student_marks_button(office_)}};
  lay_out(Row{classes_, students, Column{own}});
}

Check ExportFrame::class_serial_check() {
  const Check check{"班級代碼", with_class_serial_};
  return options_.serial_tip.empty() ? check : check.tip(options_.serial_tip);
}

ExportChoice ExportFrame::choice() const {
  return {.class_mark = classes_.box_mark,
          .student_mark = student_mark_,
          .empty_marks_take_all = options_.empty_marks_take_all,
          .keeps_withdrawn = options_.keeps_withdrawn,
          .in_seat_order = options_.in_seat_order};
}

void ExportFrame::run_export(const std::filesystem::path& file,
                             const std::function<MemoryTable(const ExportWalk&, ShortenedYears&)>& collect,
                             const std::function<void(MemoryTable&)>& settle) {
  const ExportWalk walk(store_, classes_.term().semester, classes_.shown(), choice());
  // Has to come first: with no members the run ends here, before any notice, preview or file.
  walk.found_members();
  clerk_.tell(preview_first(file, options_.notice_closed), Icon::information);
  // One message for each exported class whose t_page is 0, so three such classes give three
  // messages; the run then goes on.
  if (!options_.unnumbered_class.empty())
    for (const Class& each : walk.classes())
      if (each.t_page == 0) clerk_.tell(options_.unnumbered_class, Icon::stop);
  // Local to the run, so a second export counts its shortened years from zero again.
  ShortenedYears years;
  MemoryTable records = collect(walk, years);
  if (const std::string notice = walk.kept_out_notice(); !notice.empty()) clerk_.tell(notice);
  const std::string caption =
      fmt::format("{} {} 預覽（可修改或刪除，關閉後寫入檔案）", options_.purpose, path_text(file.filename()));
  // The operator may change or delete rows here, so `records` can differ afterwards from what
  // `collect` returned.
  browse(office_, records, {.caption = caption, .removes_rows = true});
  // Runs after the preview so that the final form also covers values the operator typed. An empty
  // function is skipped.
  if (settle) settle(records);
  write_export(office_, records, file);
  // Told after the writing, so a write that throws ends the run without this notice. It counts the
  // dates as collected, including those of rows deleted in the preview.
  if (const std::string notice = years.notice(); !notice.empty()) clerk_.tell(notice, Icon::exclamation);
  classes_.list.focus();
}

}  // namespace ostrel::exports
