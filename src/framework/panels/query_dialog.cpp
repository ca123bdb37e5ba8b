/*
 * Asks for one search criterion. Each line pairs a box with its own button, and pressing a button
 * stores that line's field and text and closes the dialog, whatever the other boxes hold.
 */
#include "framework/panels/query_dialog.h"

#include "framework/corvel/corvel.h"

namespace ostrel {
namespace {

class QueryDialog : public Screen {
 public:
  QueryDialog(Office& office, QueryBoxes boxes) : Screen(office, "查詢資料視窗") {
    std::vector<Items> lines{line("學號", &Perdata::p_no, "99!99999"), line("姓名", &Perdata::p_name),
                             line("身份證號碼", &Perdata::p_id, "!999999999")};
    if (boxes == QueryBoxes::identity_and_contacts) {
      lines.push_back(line("電話", &Perdata::p_tel, std::string(20, 'X')));
      lines.push_back(line("地址", &Perdata::p_add));
    }
    lay_out(Form{lines});
  }

  std::optional<StudentCriterion> answer() const { return criterion_; }

 private:
  /// A box, and the button that searches by it. That is named "by_" and the field's name.
  Items line(std::string_view label, Text Perdata::*field, std::string mask = {}) {
    const Action search = [this, field] {
      // Blank text closes the dialog without a criterion, which callers take as every student.
      // Otherwise the trimmed text is kept, so " 王 " searches for "王".
      if (const Text text = (typed_.*field).trimmed(); !text.blank()) criterion_ = {field, text};
      close();
    };
    return {Box{label, typed_.*field}.limit(field_of(field).width).mask(std::move(mask)).width(20),
            Button{QStyle::SP_FileDialogContentsView, ("by_" + field_of(field).name).c_str(),
                   fmt::format("以{}篩選", label), search}};
  }

  // Only a holder for the typed text: a whole record lets line() reach its box through a field
  // pointer.
  Perdata typed_;
  std::optional<StudentCriterion> criterion_;
};

}  // namespace

std::optional<StudentCriterion> ask_criterion(Office& office, QueryBoxes boxes) {
  return run_dialog<QueryDialog>(office, boxes);
}

}  // namespace ostrel
