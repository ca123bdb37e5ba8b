/*
 * Runs two jobs over the marked classes: listing this semester's failed credits for make-up exams,
 * and comparing students' results with the course standard of their entry year. Both take the
 * shared run_ options plus a set of their own, which makeup() builds at the click and comparison_
 * keeps between clicks. A left click gives the detail and a right click the summary. The detail
 * goes to a file named after run_.stem, which is then opened for browsing unless the result goes
 * to Excel.
 */
#include "credits/form/controls.h"
#include "credits/makeup_list.h"
#include "credits/ntg_compare.h"

namespace ostrel::credits {
namespace {

class NtgscoScreen : public Screen {
 public:
  explicit NtgscoScreen(Office& office) : Screen(office, "處理重修暫存檔", modeless) {
    hold<Class, Perdata, Stusco, Corse, Studata, Ent2, Grasco, Scotab>();
    classes_.list.tip("選取班級右邊視窗會出現相對課程表");
    name_roster_columns(roster_, "座號", "姓名(* 女)");
    lay_out(Column{
        Row{Column{classes_, Box{"班級記號", run_.class_mark}.mask("!").tip("空白表示全部")}, roster_panel(),
            Column{run_options(), Group{"[補考設定]", makeup_options()},
                   Group{"[重補修比對設定]", comparison_options()}, credit_price_boxes(*this), Stretch{}}},
        Row{status_line(), Stretch{}, makeup_button(), comparison_button(), CloseButton{}}});
  }

 private:
  // One checkbox and the aggregate code that it contributes to the make-up options while ticked.
  struct AggregateChoice {
    const char* caption;
    const char* code;
    bool ticked = false;
  };

  Column roster_panel() {
    return {roster_,
            Row{clear_student_marks_button(office_),
                Button{"作記", [this] { mark_selected_members(office_, roster_, mark_); }}.tip(
                    "將選定學生做右邊的記號"),
                Box{mark_}.mask("!").named("mark")},
            Box{"學生記號", run_.student_mark}.mask("!")};
  }

  Column run_options() {
    // After a toggle the class list and the semester box are in opposite states: present classes
    // open the list and close the semester, and unticking does the reverse.
    const Action switch_source = [this] {
      classes_.list.setEnabled(present_classes_);
      semester_open_ = !present_classes_;
    };
    return {Row{year_box("[學年度]", year_).enabled_when([this] { return !present_classes_; }),
                Choice{"[學期]", run_.semester, {"上學期", "下學期"}}.enabled_when(
                    [this] { return semester_open_; }),
                Check{"使用目前編班", present_classes_}.on_change(switch_source)},
            Box{"[輸出檔名]", run_.stem}.width(40),
            Row{Check{"轉出至EXCEL", run_.to_workbook}.tip("將ntgsco的資料轉至EXCEL"),
                Check{"清除", run_.clear}.tip("輸入前會先將ntgsco(ntgsco_b)的內容全部清除"),
                Check{"分頁", run_.sheet_per_class}.tip("會以班級為單位分班列印"),
                Check{"含休(退)學", run_.with_leavers}}};
  }

  Column makeup_options() {
    Items checks;
    // Taken by reference because each checkbox writes to `ticked` in the vector's own element. The
    // vector must therefore not grow or be refilled once the controls exist.
    for (AggregateChoice& each : aggregates_)
      checks.push_back(Check{each.caption, each.ticked}.tip("勾選表示此項目可以補考"));
    return {Row{Check{"限定補考限制分數", limits_makeup_}.tip(
                    "只列印指定分數至59 分的資料，不勾取表示59分以下全部補考"),
                Box{saved(s_above_sco)}
                    .fits(setting::range_of(s_above_sco))
                    .named("s_above_sco")
                    .enabled_when([this] { return limits_makeup_; })},
            Row{checks}};
  }

  Column comparison_options() {
    return {Row{Check{"不含本學期", comparison_.skip_this_semester}.tip("打勾表示本學期的成績尚未輸入"),
                Check{"包含已重修及格", comparison_.with_passed_retakes}.tip(
                    "列印包含曾經重修及格的成績一併印出。")},
            Check{"比對列印加【電話地址】", comparison_.with_address}.tip("將ntgsco的資料轉至EXCEL"),
            Row{Check{"指定重補修限制分數", limits_retakes_}.tip(
                    "打勾表示必需重修至指定分數(含)以上，方可不再重修乙次(NTG)"),
                Box{saved(s_re40_sco)}
                    .fits(setting::range_of(s_re40_sco))
                    .named("s_re40_sco")
                    .enabled_when([this] { return limits_retakes_; })}};
  }

  Button makeup_button() {
    const Action list = [this] {
      // The list has to be made before the browsing below, which opens the file it produced.
      makeup_list(office_, classes_.found_shown(), run_, makeup());
      classes_.show_marked();
      browse_unless_in_workbook(makeup_file(office_, run_.stem));
    };
    const Button button = Button{"補考名單", list}.on_right_click([this] {
      makeup_summary(office_, classes_.found_shown(), run_, makeup());
      classes_.show_marked();
    });
    // The tip names the output file, and the stem can be edited at any time, so the text is
    // rebuilt at each refresh. A stem of "abc" gives a tip ending in "abc_B.DBF".
    on_refresh(button.widget(), [this, button] {
      button.tip(fmt::format("列印本學期不及格學分的名單(左鍵:明細/右鍵:總表){}_B.DBF", run_.stem.trimmed()));
    });
    return button;
  }

  Button comparison_button() {
    const Action compare = [this] {
      // With the check off, 0 is passed on while the stored setting keeps its value for the next
      // time it is ticked.
      comparison_.retake_threshold = limits_retakes_ ? office_.settings.get(s_re40_sco) : 0;
      ntg_compare(office_, classes_.found_shown(), run_, comparison_);
      browse_unless_in_workbook(failed_credit_file(office_, run_.stem));
    };
    return Button{"比對列印", compare}
        .on_right_click([this] { ntg_summary(office_, classes_.found_shown(), run_, comparison_); })
        .tip("比對該年入學的課程標準(左鍵:明細/右鍵:總表)");
  }

  // Collected anew for each click. With the limit unticked, lower_limit keeps the default of
  // MakeupOptions. With 德育 and 實習 ticked, aggregates holds the codes for conduct and practice, in
  // that order; with none ticked nothing is added to it.
  MakeupOptions makeup() const {
    MakeupOptions options;
    if (limits_makeup_) options.lower_limit = office_.settings.get(s_above_sco);
    for (const AggregateChoice& each : aggregates_)
      if (each.ticked) options.aggregates.emplace_back(each.code);
    return options;
  }

  void browse_unless_in_workbook(const std::filesystem::path& file) {
    if (run_.to_workbook) return;
    // The shared hold is taken before the table is opened. Locals are destroyed in reverse order,
    // so the table is gone before the hold is released; swapping the two lines would undo that.
    const Hold held = hold_file(store_, file, Access::shared);
    DbfTable table(file);
    browse(office_, table);
  }

  // Declared before roster_, which is built on it.
  ClmarkPick classes_{office_, {.heading = "[學年班級表]"}};
  RosterList roster_{office_, classes_};
  Text mark_;
  int year_ = office_.term.year;  ///< only shown
  bool present_classes_ = true, semester_open_ = true;
  bool limits_makeup_ = false, limits_retakes_ = false;
  // The semester begins as the current one and is then changed through the [學期] choice.
  FailedRunOptions run_{.stem = usual_stem(office_), .semester = office_.term.semester};
  ComparisonOptions comparison_;
  // The order here is the order of the checkboxes; a further entry needs only a caption and a
  // code, as makeup_options() and makeup() both loop over the vector.
  std::vector<AggregateChoice> aggregates_{{"德育", aggregate::conduct},
                                           {"體育", aggregate::physical},
                                           {"群育", aggregate::group},
                                           {"實習", aggregate::practice},
                                           {"軍訓", aggregate::military}};
};

const Offer<NtgscoScreen> ntgsco{"ntgsco"};

}  // namespace
}  // namespace ostrel::credits
