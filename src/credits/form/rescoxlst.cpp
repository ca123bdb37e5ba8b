/*
 * Prints name strips and blank score sheets for the term's retake classes that carry a given mark.
 * The left side writes marks to the stored classes, and both print buttons then query the store
 * for the mark to print. The rows selected in the grid therefore matter for marking, not for
 * printing.
 */
#include "credits/retake_classes.h"
#include "credits/retake_rosters.h"
#include "framework/corvel/corvel.h"
#include "framework/utility/runs.h"

namespace ostrel::credits {
namespace {

class RescoxlstScreen : public Screen {
 public:
  explicit RescoxlstScreen(Office& office) : Screen(office, "重補修班級開課選課名條印視窗") {
    hold<Recrtab, Recrslt, Perdata>();
    list_.select_many();
    lay_out(Row{
        Column{list_, Row{Button{"記", [this] { mark_selected(); }}, Box{new_mark_}.mask("!").named("mark")}},
        Column{Box{"科目記號", printed_mark_}.mask("!"), Box{"女生記號", girl_marker_}.mask("!"), Stretch{},
               Button{"點名條列印(&O)", [this] { print_name_strips(office_, printed(), girl_marker_); }},
               Button{"空白成績表列印(&E)",
                      [this] { print_blank_score_sheets(office_, printed(), girl_marker_); }},
               CloseButton{}}});
  }

 private:
  // Saved at once, because printed() looks for the marks in the store and would miss unsaved ones.
  void mark_selected() {
    Edits classes(store_, list_.selected());
    for (Recrtab& each : classes) each.r_mark = new_mark_;
    classes.save();
  }

  std::vector<Recrtab> printed() const {
    // A blank mark is refused before the query, which would otherwise ask for the classes whose
    // mark is blank, that is the unmarked ones.
    if (printed_mark_.blank())
      throw NothingFound(nothing_found_text("重補修班級（科目記號是空白的，請先填入要列印的科目記號）"));
    return found(retake_classes(store_, office_.term).where(&Recrtab::r_mark, printed_mark_).all(),
                 fmt::format("科目記號為「{}」的重補修班級", printed_mark_));
  }

  // The mark to print starts blank although the mark to give starts as "A", so the user has to
  // name it before anything is printed.
  Text new_mark_ = "A", printed_mark_, girl_marker_ = "*";
  Grid<Recrtab> list_{office_,
                      [this] { return retake_classes(store_, office_.term).all(); },
                      {mark_column("記", &Recrtab::r_mark), column("代碼", &Recrtab::r_no),
                       column("科目名稱", &Recrtab::cr_name)}};
};

const Offer<RescoxlstScreen> rescoxlst{"rescoxlst"};

}  // namespace
}  // namespace ostrel::credits
