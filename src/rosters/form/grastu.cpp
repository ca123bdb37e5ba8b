/*
 * Prints the graduates of the classes shown as a day or continuing school sheet, or turns them
 * into a pair of upload files. Every path starts from run(), which joins the boxes' settings with
 * the second semester, and the outputs with rows then pass its result to graduates(). The upload
 * button has two actions: a left click builds the files, a right click copies them out as text.
 */
#include "framework/corvel/corvel.h"
#include "framework/panels/clmark_pick.h"
#include "framework/utility/documents.h"
#include "rosters/form/review.h"
#include "rosters/graduates.h"

namespace ostrel::rosters {
namespace {

/// Works on the second semester of the year, whatever the office's term is.
class GrastuScreen : public Screen {
 public:
  explicit GrastuScreen(Office& office) : Screen(office, "畢(結)業生名冊列印視窗") {
    hold<Class, Scou, Studata, Perdata, Stusco, Ent2, Deptno>();
    lay_out(Row{
        classes_,
        Column{
            Check{"含退學", run_.with_withdrawn}.tip("目前已退學的學生不列印出來"),
            Check{"包含成績", run_.with_scores}.tip("列印欄位包含智、德、體、群、實、軍(僅日校)"),
            Check{"包含學分數", run_.with_credits}.tip("日校學分制專用!"),
            Check{"加印「審核符合」", run_.approved_stamp}.tip("備註欄位加印「審核符合」字樣(進修學校專用)"),
            Stretch{},
            Button{"日校格式(&O)", [this] { sheet(GraduateOutput::day); }}.tip("將資料轉出至MS-EXCEL"),
            Button{"進修學校格式(&N)", [this] { sheet(GraduateOutput::continuing); }}.tip(
                "將資料轉出至MS-EXCEL"),
            upload_button(), CloseButton{}.tip("不玩了!")}});
  }

 private:
  // Works on a copy, so run_ keeps what the boxes are bound to; in year 112 the term is 112,
  // second semester, even if the office stands in the first.
  GraduateRun run() const {
    GraduateRun chosen = run_;
    chosen.term = {office_.term.year, Semester::second};
    return chosen;
  }

  // `output` picks both the rows and the sheet, and one `chosen` serves both steps, so they cannot
  // differ in settings.
  void sheet(GraduateOutput output) {
    const GraduateRun chosen = run();
    const std::vector<Graduate> rows = graduates(office_, chosen, classes_.shown(), output);
    hand_over(office_,
              output == GraduateOutput::day ? graduate_day_sheet(office_, chosen, rows)
                                            : graduate_continuing_sheet(office_, chosen, rows),
              "畢業生名冊");
    classes_.list.focus();
  }

  Button upload_button() {
    const Action build = [this] {
      const GraduateRun chosen = run();
      // The destructor shows the marked classes however the action ends, by return or by
      // exception; the focus line below is reached on a normal return alone.
      struct ShowMarked {
        ClmarkPick& classes;
        ~ShowMarked() { classes.show_marked(); }
      } const guard{classes_};
      build_efile(office_,
                  graduate_files(office_, chosen,
                                 graduates(office_, chosen, classes_.shown(), GraduateOutput::upload)),
                  nothing_found_text("可轉入上傳檔的畢業生，上傳檔沒有更動"), review_in_browse(office_));
      classes_.list.focus();
    };
    // Needs just the term, from which the file name follows; no graduates are read.
    const Action copy = [this] {
      const std::string name = graduate_file_name(run().term);
      copy_efile_text(office_, "畢業名冊", name, name + "c", review_in_browse(office_));
    };
    return Button{"轉成電子檔(&N)", build}.on_right_click(copy).tip(
        "將資料轉出至文字檔(左鍵：重新整理/右鍵：編輯輸出)93年2月修正");
  }

  ClmarkPick classes_{office_,
                      {.semester = Semester::second,
                       .all_tip = "所有班級全選",
                       .grades_mark_this_term = true,
                       .clearing_shows_all = true,
                       .disabled_buttons = "12",
                       .at_opening = [](const Class& each) { return each.cl_no.grade() == 3; }}};
  // Bound to the check boxes. Its term is not set here, so take the settings through run().
  GraduateRun run_;
};

const Offer<GrastuScreen> grastu{"grastu"};

}  // namespace
}  // namespace ostrel::rosters
