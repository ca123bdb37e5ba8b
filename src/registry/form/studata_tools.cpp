/*
 * Runs batch corrections on student records as the clerk asks for them: a question, then a change
 * in the store, then a message about the outcome. The registry functions called here do the larger
 * changes, and this code adds the wording and picks the rows. Tools that take a shown record work
 * on what cohort_of finds for its student number.
 */
#include "registry/form/studata_tools.h"

#include "framework/utility/source_workbook.h"
#include "registry/parent_representatives.h"
#include "registry/record_repairs.h"

namespace ostrel::registry::tools {
namespace {

// Throws instead of returning the answer, so a caller needs no branch: nothing after this call
// runs unless the clerk agreed.
void confirm(Office& office, std::string question) {
  if (!office.clerk.ask(std::move(question))) throw Cancelled();
}

void tell_count(Office& office, int count) {
  office.clerk.tell(fmt::format("共處理了{:6}筆資料!", count));
}

std::string cohort_named(const Studata& shown) {
  return "學號首碼為【" + shown.st_no.left(1) + "】的所有學生";
}

}  // namespace

void clear_marks(Office& office) {
  confirm(office, "您確定要消除所有記號嗎?");
  office.store.where(&Studata::st_mark, not_blank()).set(&Studata::st_mark, "");
  office.clerk.tell("全部的記號消除完畢");
}

void load_parents(Office& office) {
  confirm(office, "您確定要載入家長會代表名單(\\ostrel\\parent.xls)?");
  const auto file = source_workbook(office, "parent.xls");
  Warnings refused;
  const int count = load_representatives(office.store, read_workbook(file).sheet(), refused);
  // Reached only once the load has gone through, since a failure there throws past it.
  open_for_operator(office.clerk, file);
  office.clerk.tell(fmt::format("共轉入{:6}筆資料家長會代表資料!", count));
  refused.tell(office.clerk, "下列資料沒有轉入：");
}

void fill_years(Office& office, const Studata& shown) {
  confirm(office, "你確定要將" + cohort_named(shown) + "的學籍成績年度作調整嗎?");
  tell_count(office, fill_grade_years(cohort_of(office.store, shown.st_no)));
}

void spread_entry_method(Office& office, const Studata& shown) {
  constexpr std::array methods{"甄選", "申請", "登記", "直升", "獨招", "其他"};
  const int method = shown.st_kcode;
  // Codes count from one and the array from zero, so code 2 names 申請. Codes 0 and 7 stop here,
  // before the index below could leave the array.
  if (method < 1 || method > std::ssize(methods)) throw Failure("請先選擇入學方式");
  confirm(office, fmt::format("你確定要將{}作為{}的入學預設嗎?", methods[method - 1], cohort_named(shown)));
  tell_count(office, cohort_of(office.store, shown.st_no).set(&Studata::st_kcode, method));
}

void complete_entry_documents(Office& office) {
  confirm(office, "此功能會將入學文號中缺少【號】字補齊?");
  tell_count(office, complete_documents(office.store.from<Studata>(), &Studata::st_indoc));
}

void complete_change_documents(Office& office) {
  confirm(office, "此功能會將最近異動文號中缺少【號】字補齊?");
  tell_count(office, complete_documents(office.store.from<Studata>(), &Studata::st_neadoc));
}

void mend_school_names(Office& office, const Studata& shown) {
  confirm(office, "你確定要將" + cohort_named(shown) + "的國中畢業資料中「XX縣(市)立」改為「XX縣縣(市)立」");
  tell_count(office, double_county_character(cohort_of(office.store, shown.st_no)));
}

void realign_years(Office& office) {
  confirm(office, "此功能會將修正所有學號首碼不符合入學年度的學生資料?");
  tell_count(office, realign_entry_years(office.store, office.term.year));
}

}  // namespace ostrel::registry::tools
