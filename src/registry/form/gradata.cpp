/*
 * Asks for an entry year and a kind of certificate, and hands the matching certificate sheet over
 * for output. The dialog stays open after printing, so several sheets can be made in a row.
 */
#include "framework/corvel/corvel.h"
#include "registry/certificate_sheet.h"
#include "registry/form/dialogs.h"
#include "school/tables.h"

namespace ostrel::registry {
namespace {

constexpr const char* explanation =
    "系統會依照指定的【入學年度】、【證書種類】，找出符合資格的學生("
    "證書字號不是空白者且目前的異動狀況不是註銷)，"
    "轉向列印至EXCEL檔案。";

class GradataDialog : public Screen {
 public:
  explicit GradataDialog(Office& office) : Screen(office, "畢(結)證書列印視窗") {
    hold<Studata, Perdata, Class>();
    lay_out(Column{Spinner{"入學年度", entry_year_, 1, 999},
                   Choice{"證書種類", kind_, {"畢(結)業證書", "資格證書"}},
                   Group{"[說明]", Label{explanation}.wrapped(48)},
                   Row{Stretch{}, Button{"證書資料", [this] { print(); }}, CloseButton{"離開"}}});
  }

 private:
  void print() { hand_over(office_, certificate_sheet(office_, entry_year_, kind_), "證書資料"); }

  // Starts at the entry year of the present third grade: in term year 112 this gives 110.
  int entry_year_ = office_.term.year - 2;
  CertificateKind kind_ = CertificateKind::graduation;
};

}  // namespace

void gradata(Office& office) {
  run_dialog<GradataDialog>(office);
}

}  // namespace ostrel::registry
