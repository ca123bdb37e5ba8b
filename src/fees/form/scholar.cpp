/*
 * Asks for a one-character registry mark and hands over the school property fund's workbook for
 * the students who carry it.
 */
#include "fees/school_fund_sheet.h"
#include "framework/corvel/corvel.h"
#include "framework/corvel/directory.h"
#include "framework/utility/documents.h"

namespace ostrel::fees {
namespace {

constexpr const char* explanation =
    "系統會依照在學籍表作業中指定的記號的學生資料，依照學產基金申請表所需的資料格式，列印至EXCEL檔案。";

class ScholarScreen : public Screen {
 public:
  explicit ScholarScreen(Office& office) : Screen(office, "學產基金列印視窗") {
    hold<Studata, Perdata, Deptno, Stusco>();
    lay_out(Column{Group{"[說明]", Label{explanation}.wrapped(36)}, Box{"代碼", mark_}.mask("!"),
                   Row{Button{"輸出", [this] { print(); }}.picture(QStyle::SP_FileDialogListView, "workbook"),
                       Stretch{}, CloseButton{"離開"}}});
  }

 private:
  // The workbook goes out before the fault is told, so the operator still receives the rows
  // written up to the student where the sheet stopped.
  void print() {
    const SchoolFundSheet sheet = school_fund_sheet(office_, mark_);
    hand_over(office_, sheet.book, "學產基金獎助申請");
    if (!sheet.fault.empty()) clerk_.stop(sheet.fault);
  }

  Text mark_ = "A";
};

const Offer<ScholarScreen> scholar{"scholar"};

}  // namespace
}  // namespace ostrel::fees
