/*
 * Offers a screen whose three print buttons share one class list and one handler, and differ only
 * in caption, document name and the printout they ask for.
 */
#include "framework/panels/class_print_screen.h"
#include "rosters/course_strips.h"

namespace ostrel::rosters {
namespace {

class ScoxxlstScreen : public ClassPrintScreen {
 public:
  explicit ScoxxlstScreen(Office& office) : ClassPrintScreen(office, "班級開課選課名條印視窗") {
    hold<Class, Scotab, Sltcor, Perdata>();
    lay_out_beside_classes(
        {Box{"課程記號", course_mark_}.mask("!").tip("要配合班級開課的記號(空白表示所有課程)"),
         Box{"女生記號", girl_marker_}.mask("!"), Choice{"", full_, {"簡式", "複式"}}},
        {print("名條列印(&P)", "名條",
               [this] { return full_ == 2 ? CoursePrintout::full_strips : CoursePrintout::simple_strips; }),
         print("點名條列印(&O)", "點名條", [] { return CoursePrintout::attendance; }),
         print("空白成績表列印(&E)", "教師成績評量表", [] { return CoursePrintout::score_sheet; })});
  }

 private:
  /// An empty 班級記號 box takes the classes that the list shows.
  Button print(std::string_view caption, std::string_view name, std::function<CoursePrintout()> printout) {
    // `printout` is called at the press, not when the button is made, so the first button follows
    // the 簡式/複式 choice as it stands then.
    return Button{
        caption, [this, name, printout] {
          ClmarkPick& list = classes();
          const std::vector<Class> chosen = list.box_mark.blank() ? list.found_shown() : list.found_picked();
          hand_over(office_, course_name_strips(office_, chosen, course_mark_, printout(), girl_marker_),
                    name);
          // Reached only after the handover returns: if building the strips throws, the list keeps
          // its present view.
          list.show_marked();
          list.list.focus();
        }};
  }

  Text course_mark_, girl_marker_ = "*";
  // 1 is 簡式 and 2 is 複式, by the order of the labels.
  int full_ = 1;
};

const Offer<ScoxxlstScreen> scoxxlst{"scoxxlst"};

}  // namespace
}  // namespace ostrel::rosters
