/*
 * A screen that deletes the records of chosen school years and student numbers. Its boxes fill the
 * options, from which a plan is made, put to the clerk as a question and only then carried out.
 */
#include <fmt/format.h>

#include "framework/corvel/corvel.h"
#include "maintenance/purge.h"

namespace ostrel::maintenance {
namespace {

class RmDataScreen : public Screen {
 public:
  explicit RmDataScreen(Office& office) : Screen(office, "刪除指定資料", modeless) {
    lay_out(Column{Box{"請輸入欲刪除的學號首碼(789..)", options_.first_characters}.width(20),
                   Box{"請輸入欲刪除的學年度(899091....)", options_.years}.width(20),
                   Box{"學號長度", options_.length}.mask("9"),
                   Label{"studata、perdata、awrec、scou、scol、dscou、dscol、sltcor、stusco、stue、award"},
                   Label{"class、table、scotab"}, Box{"請輸回答通關密語?", phrase_}.password().width(10),
                   Row{Stretch{}, Button{"開始刪除", [this] { purge_data(); }}, CloseButton{"離開"}}});
  }

 private:
  void purge_data() {
    // Comes before the plan; its result is not used, so only an exception from it ends the run
    // here.
    check_pass_phrase(office_.settings, phrase_);
    const PurgePlan plan = plan_purge(office_, options_);
    if (plan.years.empty() && plan.students.empty()) throw NothingFound("沒有指定要刪除的學年度或學號");
    if (!clerk_.ask(purge_question(plan))) return;
    // Works from the plan that the clerk has just confirmed, not from the boxes again.
    const std::vector<std::string> deleted = purge(office_, plan);
    clerk_.tell(fmt::format("處理完畢!\n{}", fmt::join(deleted, "\n")));
  }

  PurgeOptions options_;
  Text phrase_;
};

const Offer<RmDataScreen> rm_data{"rm_data"};

}  // namespace
}  // namespace ostrel::maintenance
