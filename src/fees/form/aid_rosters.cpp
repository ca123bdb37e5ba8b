/*
 * Defines one screen template and registers it for three kinds of aid under the names obaw,
 * lowincom and victim. The controls write straight into one shared choice record of term, identity
 * code and page size. An export button reads that record at the moment it is pressed, gathers the
 * applicants and hands over the result.
 */
#include "fees/aid_rosters.h"

#include "framework/corvel/corvel.h"
#include "framework/corvel/directory.h"
#include "framework/utility/documents.h"

namespace ostrel::fees {
namespace {

/// One screen for each kind of aid; they differ only in what `AidRoster` says.
template <Aid aid>
class AidRosterScreen : public Screen {
 public:
  explicit AidRosterScreen(Office& office) : Screen(office, aid_roster(aid).caption) {
    hold<Class, Scou, Studata, Perdata, Deptno, Ent2, Stusco>();
    Items buttons{Button{"匯出(&O)", [this] { to_documents(); }}
                      .picture(QStyle::SP_FileDialogDetailedView, "documents")
                      .tip("將資料轉出至MS-WORD作合併列印")};
    // Settled at compile time, so the workbook button is built for low_income alone.
    if constexpr (aid == Aid::low_income) {
      buttons.push_back(Button{"匯出(&O)", [this] { to_workbook(); }}
                            .picture(QStyle::SP_FileDialogListView, "workbook")
                            .tip("將資料轉出至MS-EXCEL(財團法人臺灣學產基金設置清寒學生助學金)"));
    }
    buttons.push_back(Stretch{});
    buttons.push_back(CloseButton{}.tip("不玩了!"));
    lay_out(Column{Group{"[說明]", Label{roster_.description}.wrapped(46)},
                   Form{{Spinner{"[學年度]", choice_.term.year, 1, 999}},
                        {Choice{"[學期]", choice_.term.semester, {"上學期", "下學期"}}},
                        {Box{"[特殊身份代碼]", choice_.code}.mask(roster_.takes_range() ? "!/!" : "!")},
                        {Spinner{"[每頁人數]", choice_.page_size, 0, largest_page_size}}},
                   Row{buttons}});
  }

 private:
  void to_documents() {
    // Kept in a named local so that the exclusive hold spans the gathering and the hand-over; an
    // unnamed result would be destroyed at the end of this statement.
    const Hold source_alone = store_.hold(roster_.source, Access::exclusive);
    hand_over_aid_roster(office_, aid, choice_.term, aid_applicants(store_, aid, choice_));
    close();
  }

  void to_workbook() {
    const std::vector<Applicant> rows = aid_applicants(store_, aid, choice_);
    hand_over(office_, fund_workbook(office_, choice_.term, rows), "清寒學生獎助學金");
  }

  const AidRoster& roster_ = aid_roster(aid);
  // Must stay below `roster_`, whose code and page size it reads as its defaults; members are
  // initialised in the order of declaration.
  AidChoice choice_{.term = office_.term, .code = roster_.code, .page_size = roster_.page_size};
};

const Offer<AidRosterScreen<Aid::aboriginal>> obaw{"obaw"};
const Offer<AidRosterScreen<Aid::low_income>> lowincom{"lowincom"};
const Offer<AidRosterScreen<Aid::disabled_parent>> victim{"victim"};

}  // namespace
}  // namespace ostrel::fees
