/*
 * Edits teacher records one at a time and previews labels for the marked ones. The mark links the
 * two: it can be typed on a single record or set for the whole table with the button, and
 * preview_labels() takes the teachers whose mark is not blank.
 */
#include "framework/corvel/corvel.h"
#include "framework/utility/documents.h"
#include "school/tables.h"

namespace ostrel::basic {
namespace {

Query<Sir> teachers(Store& store) {
  return store.from<Sir>().order_by(Sir::by_code());
}

class SirScreen : public Basform<Sir> {
 public:
  explicit SirScreen(Office& office) : Basform(office, "教師基本資料", teachers(office.store)) {
    // The 記號 button writes mark_ to every teacher, not just the one displayed. Since the box
    // beside it can be emptied, it also serves to clear the marks.
    lay_out_record(boxes(), {look_button("看看", {.read_only = true}),
                             Button{"標籤", [this] { preview_labels(); }}.tip("只列印有記號的教師"),
                             Button{"記號", [this] { teachers(store_).set(&Sir::sr_mark, mark_); }},
                             Box{mark_}.mask("!").named("mark_for_all")});
  }

 private:
  Form boxes() {
    const auto departments = [this] {
      Options options = coded_options(store_.from<Deptno>().order_by(Deptno::by_code()).all(), &Deptno::dp_no,
                                      &Deptno::dp_name);
      // The blank entry goes in front so that a teacher can be left without a department, or have
      // one taken away.
      options.insert(options.begin(), "");
      return options;
    };
    return Form{{Box{"代碼", field(&Sir::sr_no)}.mask("!!!!!").tip("英文碼必需大寫"),
                 Box{"教師姓名", field(&Sir::sr_name)}, Box{"記號", field(&Sir::sr_mark)}.mask("!")},
                {Box{"身份證", field(&Sir::sr_id)}, Box{"出生日期", field(&Sir::sr_bdate)},
                 Box{"血型", field(&Sir::sr_blood)}},
                {Box{"聯絡電話", field(&Sir::sr_tel)}, Box{"到職日期", field(&Sir::sr_idate)},
                 Check{"已離職", open_field(&Sir::sr_quit)}},
                {Box{"聯絡地址", field(&Sir::sr_add)}},
                {Box{"證照字號", field(&Sir::sr_lic1)}},
                {Box{"帳號", field(&Sir::acc)}, Box{"密碼", field(&Sir::pwd)}.limit(10).hashed(),
                 DropDown{"科別", field(&Sir::dp_no), departments}}};
  }

  void preview_labels() {
    Printout labels(find_layout(office_.app_root, "sirlab"),
                    found(teachers(store_).where(&Sir::sr_mark, not_blank()).all(), "作上記號的教師"));
    clerk_.print(labels.set("school", office_.settings.get(setting::s_ttl)), PrintTo::preview);
  }

  // Clears away records added but never given a code. It matches on the blank code, so it removes
  // every such row in the table.
  void on_close() override { store_.where(&Sir::sr_no, "").remove(); }

  Text mark_ = "A";
};

const Offer<SirScreen> sir{"sir"};

}  // namespace
}  // namespace ostrel::basic
