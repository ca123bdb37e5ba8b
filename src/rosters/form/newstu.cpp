/*
 * Prints the new students as a day or continuing school sheet, or turns them into a pair of upload
 * files. run() gathers the settings, new_students() finds the rows for the wanted output, and a
 * sheet or file builder takes both. Printing and building go through after_run, which restores the
 * class list at the end. Copying the files out as text, on a right click, leaves the list alone.
 */
#include "framework/corvel/corvel.h"
#include "framework/panels/clmark_pick.h"
#include "framework/utility/documents.h"
#include "framework/utility/runs.h"
#include "rosters/form/review.h"
#include "rosters/new_students.h"

namespace ostrel::rosters {
namespace {

/// Works on the first semester of the year, whatever the office's term is.
class NewstuScreen : public Screen {
 public:
  explicit NewstuScreen(Office& office) : Screen(office, "新生名冊列印視窗") {
    hold<Class, Scou, Studata, Perdata, County, Deptno>();
    lay_out(Row{
        classes_,
        Column{Box{"班級記號", classes_.box_mark}.mask("!").tip("僅列印指定記號班級(空白表示所有一年級)"),
               Check{"含退學", with_withdrawn_}.tip("目前已退學的學生不列印出來"),
               Check{"加蓋「審查合格」", approved_stamp_}, Stretch{},
               Button{"日校格式(&O)", [this] { sheet(NewStudentOutput::day); }}.tip("將資料轉出至MS-EXCEL"),
               Button{"進修學校格式(&N)", [this] { sheet(NewStudentOutput::continuing); }}.tip(
                   "將資料轉出至MS-EXCEL"),
               upload_button(), CloseButton{}.tip("不玩了!")}});
  }

 private:
  // The mark comes from the class picker's own field, which the box on this screen edits. The
  // classes shown in the list are not passed on, so the mark, not the list, is what this run
  // carries. The semester is fixed to the first, and the year is the office's.
  NewStudentRun run() const {
    return {.term = {office_.term.year, Semester::first},
            .class_mark = classes_.box_mark,
            .with_withdrawn = with_withdrawn_,
            .approved_stamp = approved_stamp_};
  }

  // The same `chosen` goes to the search and to the sheet, so rows and headings rest on one set of
  // choices.
  void sheet(NewStudentOutput output) {
    after_run([&] {
      const NewStudentRun chosen = run();
      const std::vector<NewStudent> rows = new_students(office_, chosen, output);
      hand_over(office_,
                output == NewStudentOutput::day ? new_student_day_sheet(office_, chosen, rows)
                                                : new_student_continuing_sheet(office_, chosen, rows),
                "新生名冊");
    });
  }

  Button upload_button() {
    const Action build = [this] {
      after_run([&] {
        const NewStudentRun chosen = run();
        // The rows are asked for with the upload output, not with that of a sheet.
        const EfilePair pair =
            new_student_files(office_, chosen, new_students(office_, chosen, NewStudentOutput::upload));
        build_efile(office_, pair, nothing_found_text("可轉入上傳檔的新生，上傳檔沒有更動"),
                    review_in_browse(office_));
      });
    };
    // Takes the file name from the term alone and reads no students.
    const Action copy = [this] {
      const std::string name = new_student_file_name(run().term);
      copy_efile_text(office_, "新生名冊", name, name + "c", review_in_browse(office_));
    };
    return Button{"轉成電子檔(&N)", build}.on_right_click(copy).tip(
        "將資料轉出至文字檔(左鍵：重新整理/右鍵：編輯輸出)2007-10-18修正");
  }

  /// Afterwards the list shows the marked classes, also when the run found nothing.
  void after_run(const std::function<void()>& work) {
    // Done in a destructor so that it also happens when `work` leaves by an exception; the list is
    // refilled first and then gets the focus.
    struct ShowMarked {
      ClmarkPick& classes;
      ~ShowMarked() {
        classes.show_marked();
        classes.list.focus();
      }
    } const guard{classes_};
    // Runs before this method returns, so callers may capture their locals by reference.
    work();
  }

  ClmarkPick classes_{
      office_, {.semester = Semester::first, .all_tip = "所有班級全選", .grades_mark_this_term = true}};
  bool with_withdrawn_ = true, approved_stamp_ = false;
};

const Offer<NewstuScreen> newstu{"newstu"};

}  // namespace
}  // namespace ostrel::rosters
