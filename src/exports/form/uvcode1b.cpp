/*
 * Offers the screen that writes the student list of the chosen classes. Its button calls the
 * member export_file, which checks the unit code and gives run_export a function that builds the
 * table from the walk.
 */
#include "exports/export_file.h"
#include "exports/form/code_boxes.h"
#include "exports/form/export_frame.h"
#include "exports/recommendation_list.h"

namespace ostrel::exports {
namespace {

class RecommendationListScreen : public ExportFrame {
 public:
  explicit RecommendationListScreen(Office& office)
      : ExportFrame(office, "大學推薦學生資料檔列印視窗",
                    {.purpose = "大學推薦學生資料",
                     .clearing_shows_all = true,
                     .in_seat_order = false,
                     .serial_tip = "班級代碼由系統(班級排課)提供",
                     .unnumbered_class = "注意班級的分頁編號請重新確認(編班作業中)"}) {
    lay_out_with({unit_code_box(office, unit_code_), class_serial_check(), Stretch{},
                  Button{"92年格式列印(&P)", [this] { export_file(); }}.tip(
                      "會列印出指定的班級與學生記號(休退學除外)"),
                  CloseButton{"離開(&X)"}});
  }

 private:
  void export_file() {
    if (unit_code_.blank()) throw Failure("請填上學校代碼");
    // The unit code must be filled in even when the class serial is off, but only with the serial
    // on does it reach the table.
    const std::optional<Text> numbered = with_class_serial_ ? std::optional(unit_code_) : std::nullopt;
    // Unqualified, export_file would name the member here, hence the namespace prefix.
    run_export(
        exports::export_file(office_, recommendation_list_file_name),
        [&](const ExportWalk& walk, ShortenedYears&) { return recommendation_list_table(walk, numbered); });
  }

  Text unit_code_;
};

const Offer<RecommendationListScreen> screen{"uvcode1b"};

}  // namespace
}  // namespace ostrel::exports
