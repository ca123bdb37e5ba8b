/*
 * Merges the classes of the term by their marks and the marks of their students. The user first
 * marks students and classes on the shared roster panel, then starts the merge, which goes ahead
 * after a yes to the warning.
 */
#include "registry/form/roster_panel.h"
#include "registry/placement.h"

namespace ostrel::registry {
namespace {

constexpr const char* explanation =
    "「併班作業」會依班級記號、學生記號的區別(需配合相同記號)，請務必檢查一次，確認無誤後始得「開始併班」，"
    "併班完畢後班級座號自然重排(依學號大小順序)";

constexpr const char* warning =
    "一、本功能通常是使用在新的學期(未點名之前)\n"
    "二、請確認班級記號和學生記是否都正確(皆能配合)\n"
    "三、一旦併班完畢就不可能再恢復原來編班和座號\n"
    "四、您確定要執行併班重排嗎?";

class MerclassScreen : public RosterPanel {
 public:
  explicit MerclassScreen(Office& office)
      : RosterPanel(office, "併班作業視窗", modeless,
                    {.heading = "[學年班級表]", .columns = ClmarkOptions::Columns::head_counts}) {
    classes_.clear_button->tip("消除所有班級記號");
    classes_.all_button->tip("全選");
    lay_out(Column{panel({},
                         {Label{"[編班]"}.bold(), Stretch{},
                          Button{"作記", [this] { mark_selected(); }}.tip("將選定學生做右邊的記號"),
                          Box{"記", mark_}.mask("!")},
                         {.leavers = Leavers::counted, .tells = false}),
                   Row{Label{explanation}.wrapped(76), Stretch{}, Label{"[重排座號順序] 學號順序"},
                       Button{"開始併班", [this] { merge(); }}}});
  }

 private:
  void mark_selected() {
    // The same mark goes to each selected member, and the changes are stored together by save(). A
    // blank mark_ therefore clears the marks of the selection.
    Edits members(store_, roster_.selected());
    for (Scou& member : members) member.sc_mark = mark_;
    members.save();
  }

  void merge() {
    if (clerk_.ask(warning, Icon::information)) merge_classes(store_, office_.term, classes_.shown());
    // The list is rewound and the roster focused after a no as well, so both answers leave the
    // screen in the same state.
    classes_.list.rewind();
    roster_.focus();
  }

  Text mark_;
};

const Offer<MerclassScreen> merclass{"merclass"};

}  // namespace
}  // namespace ostrel::registry
