/*
 * Offers two screens from one template, differing only in their definition type and in what
 * ScoreFile supplies for it: captions, file name and table function. A press of the export button
 * reads the definitions, checks them and passes them to the frame's run, which builds the table,
 * shows it and has align_scores settle it before the writing. Members who have left are included,
 * and the order is by student number.
 */
#include "exports/recommendation_scores.h"

#include "exports/export_file.h"
#include "exports/form/export_frame.h"
#include "exports/form/score_definitions.h"
#include "exports/score_definitions.h"

// The twin screens of the required- and elective-subject score files of recommendation admission.
namespace ostrel::exports {
namespace {

// Declared without a body, so a ScoresScreen over a type that has no specialization below fails to
// compile.
template <class Definition>
struct ScoreFile;

template <>
struct ScoreFile<Uvcode> {
  static constexpr const char* caption = "推薦入學成績檔(必修)列印視窗";
  static constexpr const char* purpose = "推薦入學必修成績";
  static constexpr const char* button = "93年格式列印(&P)";
  static constexpr const char* file_name = required_scores_file_name;
  // A pointer to the function that builds the records. The screen calls it with store, walk,
  // definitions and the class serial flag, so both specializations need a function that takes
  // these.
  static constexpr auto table = required_scores_table;
};

template <>
struct ScoreFile<Uvcodes> {
  static constexpr const char* caption = "推薦入學(選修)成績檔列印視窗";
  static constexpr const char* purpose = "推薦入學選修成績";
  static constexpr const char* button = "92年格式列印(&P)";
  static constexpr const char* file_name = elective_scores_file_name;
  static constexpr auto table = elective_scores_table;
};

template <class Definition>
class ScoresScreen : public ExportFrame {
  using File = ScoreFile<Definition>;

 public:
  explicit ScoresScreen(Office& office)
      : ExportFrame(office, File::caption,
                    {.purpose = File::purpose,
                     .clearing_shows_all = true,
                     .keeps_withdrawn = true,
                     .in_seat_order = false,
                     .serial_tip = "班級代碼由系統(班級排課)提供",
                     .unnumbered_class = "注意班級的分頁編號請重新確認(編班作業中)",
                     .notice_closed = false}) {
    hold_alone<Definition>();
    hold<Stusco, Corse>();
    Items own{class_serial_check()};
    // The buttons for editing, importing and exporting the definitions go between the serial box
    // and the stretch, in the order in which they are pushed.
    for (Item& each : definition_buttons<Definition>(office)) own.push_back(std::move(each));
    own.push_back(Stretch{});
    own.push_back(Button{File::button, [this] { export_file(); }});
    own.push_back(CloseButton{"離開(&X)"});
    lay_out_with(own);
  }

 private:
  void export_file() {
    // Read at each press, so definitions edited or imported since the screen opened take effect.
    // The table is built from these same rows, so what was checked is what is used.
    const std::vector<Definition> rows = definitions<Definition>(store_);
    if (const std::string faults = definition_faults(rows); !faults.empty()) throw Failure(faults);
    run_export(
        exports::export_file(office_, File::file_name),
        [&](const ExportWalk& walk, ShortenedYears&) {
          // The years counter is not used here, so these files never lead to a notice of shortened
          // years.
          return File::table(store_, walk, rows, with_class_serial_);
        },
        align_scores);
  }
};

const Offer<ScoresScreen<Uvcode>> required{"uvcode2"};
const Offer<ScoresScreen<Uvcodes>> elective{"uvcode3"};

}  // namespace
}  // namespace ostrel::exports
