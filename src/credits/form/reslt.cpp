/*
 * Serves as the desk for retakes: it finds a student's failed credits in the chosen file, marks
 * courses as taken or paid, and prints receipts and lists. The grid fills itself through listed(),
 * which reads file_ and filters by searched_. The mark buttons write to file_ directly. A receipt
 * covers the rows of the present search, whereas the export and the two lists cover the whole
 * file, narrowed only by printed_.
 */
#include <QRegularExpressionValidator>

#include "credits/form/controls.h"
#include "credits/retake_fees.h"

namespace ostrel::credits {
namespace {

class ResltScreen : public Screen {
 public:
  explicit ResltScreen(Office& office) : Screen(office, "重補修作業", modeless) {
    // Starts with the student on the first row of the file. An empty file leaves searched_ unset,
    // and the list stays empty.
    if (const auto rows = file_.read(); !rows.empty()) searched_ = number_ = rows.front().st_no;
    list_.select_many();
    list_.tip("快按兩下:篩選/右鍵:全部");
    list_.on_double_click = [this] { search(list_.current()->st_no); };
    list_.on_right_click = [this] { search({}); };
    lay_out(Column{Label{"學生重修備作業的功能，會依指定的檔名的內容、進行確認、列印、統計等功能，利用這個檔"
                         "案可以直接結合ODBC，在網頁上查詢輸入。"}
                       .wrapped(90),
                   Row{Box{"[指定檔名]", stem_}.width(50).read_only().tip("請輸入指定檔名"),
                       source_file_button(office_, [this] { open_chosen_file(); })},
                   search_row(), Row{list_, mark_buttons()}, output_row(),
                   Row{status_line(), Stretch{}, CloseButton{"離開"}}});
  }

 private:
  Row search_row() {
    const Action search_number = [this] { search(number_.trimmed()); };
    const Spinner limit{"最高重修學分限制", limit_, 0, 20};
    // Only the arrows go beyond 12.
    auto* typed = limit.widget().findChild<QLineEdit*>();
    // The validator matches the whole text, so "12" passes and "13" does not. The digit is
    // optional so that the field can be emptied while retyping.
    typed->setValidator(new QRegularExpressionValidator(QRegularExpression("1[0-2]|[0-9]?"), typed));
    return {
        Box{"學號", number_}.mask("XXXXXXXX").on_enter(search_number),
        Button{QStyle::SP_FileDialogContentsView, "search", "找出左方學號欄中指定的所有科目", search_number},
        Button{QStyle::SP_FileDialogDetailedView, "find_all", "找出所有重修科目", [this] { search({}); }},
        Box{"姓名", bound([this] { return list_.empty() ? Text() : list_.current()->p_name; })}.width(10),
        Stretch{},
        limit,
        Box{"已選修學分", bound([this] { return chosen_credits(list_.rows()); })}.width(4)};
  }

  Column mark_buttons() {
    return {Button{"重修", [this] { mark(&Ntgsco::mark); }}.tip("依選擇的科目加選"),
            Button{QStyle::SP_DialogCancelButton, "drop", "依選擇的科目不加選",
                   [this] {
                     // Dropping a course clears its payment mark as well, while the 未繳費 button
                     // further down clears the payment alone and leaves the course chosen.
                     unmark({&Ntgsco::mark, &Ntgsco::mark1});
                   }},
            Button{"費用", [this] { mark(&Ntgsco::mark1); }}.tip("依選擇的科目確認(已繳費)"),
            Button{QStyle::SP_ArrowBack, "unpay", "依選擇的科目不確認(未繳費)",
                   [this] { unmark({&Ntgsco::mark1}); }},
            Stretch{},
            Check{"預覽", preview_},
            Button{"收據", [this] { print_receipt(); }}.tip("列印繳費收費三聯單")};
  }

  Row output_row() {
    return {Choice{"", printed_, {"已選", "未選", "繳費", "未繳費", "全部"}},
            Button{QStyle::SP_DialogSaveButton, "export", "將資料轉至EXCEL",
                   [this] { export_retakes(office_, printed_rows()); }},
            Button{QStyle::SP_FileIcon, "print", "將資料列印出來(左鍵:個人/右鍵:全班)",
                   [this] { clerk_.print(retakes_by_student(office_, printed_rows()), PrintTo::preview); }}
                .on_right_click(
                    [this] { clerk_.print(retakes_by_class(office_, printed_rows()), PrintTo::preview); }),
            Stretch{}};
  }

  // searched_ has three states: unset lists nothing, blank lists the whole file, and a number
  // keeps only the rows of that student.
  std::vector<Ntgsco> listed() {
    if (!searched_) return {};
    std::vector<Ntgsco> rows = file_.read();
    if (!searched_->blank())
      std::erase_if(rows, [this](const Ntgsco& row) { return row.st_no != *searched_; });
    return rows;
  }

  // Reads the file again instead of using the grid, so the student searched for does not limit the
  // output.
  std::vector<Ntgsco> printed_rows() { return narrowed(file_.read(), printed_); }

  void search(Text student) {
    // Has to be set before the list is rewound, since listed() reads it to decide which rows to
    // give.
    searched_ = std::move(student);
    list_.rewind();
  }

  // Runs once source_file_button has stored the choice, so s_sour already gives the new name. The
  // search is unset because it belonged to the old file; the list stays empty until the next one.
  void open_chosen_file() {
    file_ = FailedCreditFile(office_, s_sour(office_), Access::shared);
    stem_ = s_sour(office_);
    searched_.reset();
  }

  // Serves both the course and the payment mark, so both pass through within_limit. It is given
  // the selected rows, the credits already chosen among the listed rows and the limit, and only
  // the rows it returns are marked.
  void mark(int Ntgsco::*field) {
    file_.set_marks(within_limit(clerk_, list_.selected(), chosen_credits(list_.rows()), limit_), {field},
                    true);
    list_.focus();
  }

  // Takes the selected rows as they are: clearing marks cannot exceed the credit limit, so there
  // is no check.
  void unmark(std::initializer_list<int Ntgsco::*> fields) {
    file_.set_marks(list_.selected(), fields, false);
    list_.focus();
  }

  void print_receipt() {
    clerk_.print(fee_receipt(office_, listed()), preview_ ? PrintTo::preview : PrintTo::printer);
  }

  // The order of these members matters: file_ is opened under the name in stem_, and the grid at
  // the end draws its rows from file_ and searched_.
  Text stem_ = s_sour(office_);
  FailedCreditFile file_{office_, stem_, Access::shared};
  Text number_;
  std::optional<Text> searched_;  ///< whose rows are listed; blank for everybody's
  int limit_ = 8;
  bool preview_ = true;
  RetakeRows printed_ = RetakeRows::all;
  Grid<Ntgsco> list_{
      office_,
      [this] { return listed(); },
      {column("學號", &Ntgsco::st_no), column("姓名", &Ntgsco::p_name), column("類別", &Ntgsco::cr_kind),
       column("代碼", &Ntgsco::cr_no), column("課程名稱", &Ntgsco::cr_na), column("學分", &Ntgsco::d_wt),
       column<Ntgsco>("重修", 4, &Ntgsco::chosen_word), column<Ntgsco>("費用", 4, &Ntgsco::paid_word)}};
};

const Offer<ResltScreen> reslt{"reslt"};

}  // namespace
}  // namespace ostrel::credits
