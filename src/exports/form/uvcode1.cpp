/*
 * Offers the registration export for the 大學入學能力測驗. The boxes edit run_, and codes that are too
 * short are replaced when their box is left; the export then checks a completed copy before the
 * frame's run previews and writes the file.
 */
#include "exports/ability_test.h"
#include "exports/export_file.h"
#include "exports/form/code_boxes.h"
#include "exports/form/export_frame.h"
#include "platform/files/paths.h"

namespace ostrel::exports {
namespace {

class AbilityTestScreen : public ExportFrame {
 public:
  explicit AbilityTestScreen(Office& office)
      : ExportFrame(office, "大學入學能力測驗資料檔列印視窗",
                    {.purpose = "大學入學能力測驗報名資料",
                     .in_seat_order = false,
                     .serial_tip = "班級代碼由系統(班級排課)提供",
                     .unnumbered_class = "注意班級的分頁編號請重新確認(請至編班作業中處理)!"}) {
    hold<Studata>();
    // unit_code_box fills run_.unit_code from the settings while this list is built. The area code
    // box has room for three digits but accepts two. The button names the year after the term's:
    // 113 in school year 112.
    lay_out_with(
        {unit_code_box(office, run_.unit_code),
         Box{"學力代碼", run_.level}.mask("!!!").on_leave([this] { require_length(clerk_, run_.level, 3); }),
         Box{"考區代碼", run_.area}.mask("999").on_leave([this] { require_length(clerk_, run_.area, 2); }),
         Box{"低收入戶代碼", run_.low_income}.mask("!"), class_serial_check(), Stretch{},
         Button{fmt::format("{}年度格式列印", office.term.year + 1), [this] { export_file(); }}.tip(
             "會列印出指定班級與指定學生記號(休退學除外)"),
         CloseButton{"離開(&X)"}});
  }

 private:
  void export_file() {
    AbilityTestRun run = run_;
    run.with_class_serial = with_class_serial_;
    run.school_year = office_.term.year;
    if (const std::string stop = ability_test_check(run); !stop.empty()) throw Failure(stop);
    // The file's name depends on the unit code, so it is formed only after the check has passed.
    const std::filesystem::path file = exports::export_file(office_, ability_test_file_name(run.unit_code));
    run_export(file, [&](const ExportWalk& walk, ShortenedYears& years) {
      return ability_test_table(store_, walk, run, years);
    });
    // Reached only when run_export returns, so a run that fails or finds nobody does not claim to
    // have written the file.
    clerk_.tell("已將指定的學生資料輸出至：\n" + path_text(file), Icon::information);
  }

  AbilityTestRun run_;
};

const Offer<AbilityTestScreen> screen{"uvcode1"};

}  // namespace
}  // namespace ostrel::exports
