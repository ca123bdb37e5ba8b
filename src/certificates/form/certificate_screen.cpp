/*
 * Provides what certificate screens share: the claim on the work table, and boxes that edit
 * choice_, range_ and recount_. The constructor makes the claim and the destructor gives it up.
 * Callbacks of the boxes capture this, so the items must not outlive the screen.
 */
#include "certificates/form/certificate_screen.h"

namespace ostrel::certificates {
namespace {

/// The work tables that screens of this program hold now. Holds of one store are shared by its
/// screens, so these keep a second screen of the same table from opening.
std::set<std::string>& open_tables() {
  static std::set<std::string> tables;
  return tables;
}

int row_count(const WorkTable& table) {
  try {
    return table.size();
  } catch (const Failure&) {
    return 0;  // a damaged file is told when it is printed, and rebuilt by 重計
  }
}

}  // namespace

CertificateScreen::CertificateScreen(Office& office, std::string_view caption, const WorkTable& table,
                                     const Text& student, Mode mode)
    : Screen(office, caption, mode) {
  // This has to come before hold_alone, which would not stop a second screen on the same store.
  if (open_tables().contains(table.name()))
    throw Failure(fmt::format("無法開啟資料表 {}：另一個視窗正在使用", table.name()));
  hold_alone(table.name());
  hold<Studata, Perdata, Deptno, Class, Stue, Ecode, Stusco, Corse, Ent2>();
  // Entered only once both holds have succeeded. A constructor that throws runs no destructor, so
  // a name entered earlier would stay and block the table.
  open_tables().insert(table_name_ = table.name());
  choice_.number = student;
  range_.last = row_count(table);
}

CertificateScreen::~CertificateScreen() {
  // A screen refused in the constructor never gets here, so it cannot erase the name that the open
  // screen entered.
  open_tables().erase(table_name_);
}

Item CertificateScreen::registry_boxes(bool with_leavers_only) {
  const Options departments = coded_options(store_.from<Deptno>().order_by(Deptno::by_code()).all(),
                                            &Deptno::dp_no, &Deptno::dp_name);
  // The two leaver boxes exclude each other: ticking one clears and disables the other. With both
  // set, chosen_records would drop every student.
  Items leavers{Check{"退學除外", choice_.without_leavers}
                    .on_change([this] { choice_.leavers_only = false; })
                    .enabled_when([this] { return !choice_.leavers_only; })};
  if (with_leavers_only) {
    leavers.push_back(Check{"僅退學", choice_.leavers_only}
                          .on_change([this] { choice_.without_leavers = false; })
                          .enabled_when([this] { return !choice_.without_leavers; }));
  }
  return Group{"[資料選項]", Form{{Box{"學號", choice_.number}.mask("99!99999")},
                                  {year_box("入學年度", choice_.entry_year)},
                                  {DropDown{"科別", choice_.department, departments}.width(24)},
                                  {Box{"記號", choice_.mark}.mask("!")},
                                  {Row{leavers}}}};
}

Item CertificateScreen::range_boxes() {
  // The two row numbers can be typed only while 全部 is not ticked.
  const Condition ranged = [this] { return !range_.all; };
  return Column{Check{"重計", recount_},
                Row{Check{"全部", range_.all}, Box{"從", range_.first}.width(5).enabled_when(ranged),
                    Box{"筆至", range_.last}.width(5).enabled_when(ranged), Label{"筆"}},
                Check{"班級排序", range_.class_order}};
}

Label CertificateScreen::explanation() {
  return Label{
      "此功能會依指定學號、入學年度、科別等資料、先將資料轉出至暫存檔中(此暫存檔亦可和MS-WORD作合併列印)，"
      "然後再由系統設定是否預覽列印。<請用B4紙張列印>"}
      .wrapped(40);
}

// The boxes edit the caller's three texts, which must therefore live as long as the item.
Item CertificateScreen::certificate_number(Text& year, Text& word, Text& number) {
  return Group{"[證明書字號]", Row{Label{"("}, Box{year}.mask("999").named("t_yy"), Label{")"},
                                   Box{word}.width(8).named("t_word"), Label{"證字第"},
                                   Box{number}.width(12).named("t_num"), Label{"號"}, Stretch{}}};
}

}  // namespace ostrel::certificates
