/*
 * Puts students on the term's subsidy register and produces the papers drawn from it. Members
 * picked from the class roster are added under the chosen jurisdiction with the amounts typed
 * above the register. The same jurisdiction selects the register's rows and its background colour,
 * and goes into the receipts and the counts.
 */
#include <QPalette>

#include "fees/subsidies.h"
#include "framework/corvel/directory.h"
#include "framework/panels/class_tools.h"
#include "framework/panels/roster_list.h"
#include "framework/utility/documents.h"

namespace ostrel::fees {
namespace {

// Indexed by `body()`, in the order of the jurisdictions.
constexpr std::array<QRgb, 3> body_colours{qRgb(128, 255, 128), qRgb(225, 255, 128), qRgb(255, 128, 255)};

class FeedataScreen : public Screen {
 public:
  explicit FeedataScreen(Office& office)
      : Screen(office,
               fmt::format("({}學年度第{}學期) 學雜費補助造冊視窗", office.term.year, office.term.gvarul()),
               modeless) {
    hold<Class, Scou, Perdata, Studata, Feedata>();
    offer_teacher_picker(office, classes_);
    classes_.all_button->tip("全選");
    register_.setObjectName("register");
    // Painted once here for the starting jurisdiction; later colours come from the choice's
    // on_change.
    paint_register();
    // Both actions ask the roster when pressed, so they see the class and marks of that moment,
    // not those at construction.
    const Action add_selected = [this] { add(roster_.selected()); };
    const Action add_class = [this] { add(roster_.rows()); };
    // The classes above their members leave the register its columns on a display of 1366 pixels at 150 %.
    classes_.list.lines(5);
    roster_.lines(8);
    lay_out(Row{
        Column{classes_, roster_,
               Row{Button{QStyle::SP_ArrowRight, "add_selected", "個別加入", add_selected},
                   Button{QStyle::SP_MediaSeekForward, "add_class", "全班加入", add_class}, Stretch{}}},
        Column{
            Row{Choice{"", jurisdiction_, {jurisdictions[0], jurisdictions[1], jurisdictions[2]}}.on_change(
                    [this] { paint_register(); }),
                Stretch{}, Box{"A：", amounts_.a}.mask("99999"), Box{"B：", amounts_.b}.mask("99999"),
                Box{"C：", amounts_.c}.mask("99999")},
            register_, Row{outputs()}}});
  }

 private:
  // The outputs differ in reach: the register and the audit sheet take the whole term, while
  // receipts and counts are limited to the chosen jurisdiction.
  Items outputs() {
    return {
        Button{"刪除", [this] { remove_current(); }}.tip("刪除"),
        Button{"清冊(&O)", [this] { hand_over(office_, subsidy_register(office_), "學雜費補助清冊"); }}.tip(
            "將資料轉出配合MS-WORD作合併列印"),
        Button{"收據(&I)", [this] { receipts(); }}.tip("列印收據(配合清冊)"),
        Button{"統計", [this] { count(); }}.tip("刪除"),
        Button{"農林統計",
               [this] { hand_over(office_, audit_office_sheet(office_), "農林審計處學雜費統計表"); }}
            .tip("農林審計處學雜費統計表(97/3/18)"),
        Stretch{},
        CloseButton{"離開"}.tip("結束離開")};
  }

  // Does nothing without a current class or with no members. The class is needed because its
  // number and name are written into new entries.
  void add(const std::vector<RosterMember>& members) {
    const Class* home = classes_.list.current();
    if (!home || members.empty()) return;
    add_subsidies(store_, office_.term, *home, members, jurisdiction_, amounts_);
  }

  void remove_current() {
    // The emptiness test comes first because the current row is dereferenced.
    if (!register_.empty()) store_.remove(*register_.current());
  }

  void receipts() {
    hand_over_receipts(office_, jurisdiction_);
    close();
  }

  // Counts the classes the list shows now, and sorts rows by the amounts now in the boxes, so
  // changing a box changes the statistics.
  void count() {
    hand_over(office_, subsidy_counts(office_, classes_.shown(), jurisdiction_, amounts_),
              "班級學雜費人數統計表");
  }

  // A jurisdiction's place in the list, reduced to 0, 1 or 2 so that it fits `body_colours`: place
  // 2 stays 2 and takes the third colour. A text not in the list gives the list's length, which
  // the remainder also brings into range.
  int body() const {
    return static_cast<int>(std::ranges::find(jurisdictions, jurisdiction_.view()) - jurisdictions.begin()) %
           3;
  }

  // Works on a copy of the grid's palette and replaces the Base role alone, so the other colours
  // stay as they were.
  void paint_register() {
    QPalette colours = register_.palette();
    colours.setColor(QPalette::Base, QColor(body_colours.at(body())));
    register_.setPalette(colours);
  }

  // Stands above `register_`, whose loader reads it on each run.
  Text jurisdiction_ = jurisdictions[0];
  SubsidyAmounts amounts_;
  ClmarkPick classes_{office_, {.heading = "[學年班級表]", .shows_code = false}};
  RosterList roster_{
      office_,
      classes_,
      {.seat_dialog = true, .leavers = false, .headings = {"記", "學號", "座", "姓名(* 女)", ""}}};
  Grid<Feedata> register_{
      office_,
      [this] { return subsidies(store_, office_.term, jurisdiction_).all(); },
      {column("班級名稱", &Feedata::clname).editable(), column("座", &Feedata::pclno).editable(),
       column("學號", &Feedata::pno).editable(), column("姓名", &Feedata::pname).editable(),
       column("補助金額", &Feedata::fee).editable().mask("99999").walks_down(),
       // As wide as the registry's approval documents that fill it, the widest of the grid's texts.
       column("核准文號", &Feedata::neadoc).width(field_of(&Studata::st_neadoc).width).editable()}};
};

const Offer<FeedataScreen> feedata{"feedata"};

}  // namespace
}  // namespace ostrel::fees
