/*
 * Runs a dialog over one student's fee items, with a FeeItemEdit as the working list and the grid
 * as its view. Additions, removals and typed codes go to the edit, the grid is then brought into
 * line, and closing the dialog calls write_back.
 */
#include "fees/form/feebasep.h"

#include "fees/fee_codes.h"
#include "framework/corvel/basform.h"
#include "framework/corvel/directory.h"

namespace ostrel::fees {
namespace {

class FeeItemDialog : public MaintenanceScreen {
 public:
  FeeItemDialog(Office& office, const Text& student)
      : MaintenanceScreen(office, "", modal), edit_(office.store, office.term, student) {
    setWindowTitle(qt("(" + student.trimmed() + ")繳費設定視窗"));
    without_close_box();
    grid_.setObjectName("items");
    // The change is tried on a copy, and only the code typed is passed to the edit; the row then
    // takes what the edit holds at that index. `row` must be an element of `grid_.rows()`, since
    // its index is its distance from the first: the third row gives 2.
    grid_.save = [this](FeeItem& row, const Grid<FeeItem>::Change& change) {
      const int at = static_cast<int>(&row - grid_.rows().data());
      FeeItem typed = row;
      change(typed);
      edit_.type_code(at, typed.fe_num);
      row = edit_.rows().at(at);
    };
    sltbtn_.newcmd.does([this] {
      edit_.add();
      grid_.reload();
      grid_.go_to(grid_.size() - 1);
      grid_.focus();
    });
    sltbtn_.delcmd.does([this] { remove(); });
    sltbtn_.prncmd.does([this] { print(); });
    sltbtn_.editcmd.enabled_when([] { return false; });
    sltbtn_.qrycmd.enabled_when([] { return false; });
    lay_out_frame(grid_, {sltbtn_});
    grid_.go_to(grid_.size() - 1);
  }

 private:
  // The index is taken before the removal. Removing the last of five rows (index 4) leaves four,
  // so the cursor goes to 3; removing index 1 stays at 1.
  void remove() {
    if (grid_.empty() || !clerk_.ask("您確定要刪除這筆資料嗎?")) return;
    const int at = grid_.position();
    edit_.remove(at);
    grid_.reload();
    grid_.go_to(std::min(at, grid_.size() - 1));
  }

  void print() {
    MemoryTable table("smfeetmp_qpr", {{.name = "fe_num", .width = 2},
                                       {.name = "fe_name", .width = 20},
                                       {.name = "fe_fee", .type = FieldType::number, .width = 6}});
    for (const FeeItem& item : edit_.rows()) table.add({item.fe_num, item.fe_name, Number(item.fe_fee)});
    output(office_, table);
  }

  void on_close() override { edit_.write_back(); }

  // Declared before the grid, whose loader reads it.
  FeeItemEdit edit_;
  Grid<FeeItem> grid_{office_,
                      [this] { return edit_.rows(); },
                      {column("費用代碼", &FeeItem::fe_num).width(8).editable(),
                       column("費用名稱", &FeeItem::fe_name).width(20),
                       column("金額", &FeeItem::fe_fee).width(8).mask("999999")}};
};

}  // namespace

void feebasep(Office& office, const Text& student) {
  run_dialog<FeeItemDialog>(office, student);
}

}  // namespace ostrel::fees
