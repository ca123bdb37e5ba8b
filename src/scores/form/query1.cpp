/*
 * Asks for the print options and hands them with the classes to one of two print jobs. Both jobs
 * share the dialog and differ in the function given to the template.
 */
#include "framework/corvel/corvel.h"
#include "scores/score_sheet/score_sheets.h"

namespace ostrel::scores {
namespace {

/// The print options of the class score sheets.
class Query1Dialog : public Screen {
 public:
  explicit Query1Dialog(Office& office) : Screen(office, "詢問視窗") {
    const Options yes_or_no{{"是", true}, {"否", false}};
    // Only this button fills answer_; closing any other way leaves it empty.
    const Action start = [this] {
      answer_ = options_;
      close();
    };
    lay_out(Column{
        Choice{"[是否使用加大表格]", options_.wide, yes_or_no}.tip("加大表格一般使用在學期總成績列印"),
        Choice{"[是否使用加長表格]", options_.lengthened, yes_or_no}.tip("一般表格長度為55列，加長型為65列"),
        Choice{"[紙張]", options_.paper, {"B4", "A4"}},
        Spinner{"[給獎名次分數限制]", options_.award_minimum, 0, 99},
        Spinner{"[給獎名次限制]", options_.award_rank_limit, 1, 99},
        Spinner{"[班排名次限制]", options_.class_rank_limit, 0, 99}.tip(
            "為保障學生隱私，可限制顯示班排名次【0】代表不顯示"),
        Spinner{"[科排名次限制]", options_.department_rank_limit, 0, 99}.tip(
            "為保障學生隱私，可限制顯示科排名次【0】代表不顯示"),
        Row{Stretch{}, Button{"開始列印", start}, CloseButton{"離開"}}});
  }

  std::optional<ScoreSheetOptions> answer() const { return answer_; }

 private:
  ScoreSheetOptions options_;
  std::optional<ScoreSheetOptions> answer_;
};

// Instantiated once for each print function, so that OfferJob gets a function that needs just the
// office and the classes. Without an answer nothing is printed.
template <auto print>
void ask_and_print(Office& office, std::vector<Class> classes) {
  if (const auto options = run_dialog<Query1Dialog>(office)) print(office, classes, *options);
}

const OfferJob exam_sheets{form::class_score_sheets, ask_and_print<print_exam_sheets>};
const OfferJob year_sheets{form::class_year_sheets, ask_and_print<print_year_sheets>};

}  // namespace
}  // namespace ostrel::scores
