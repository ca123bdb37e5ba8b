/*
 * Offers the screen that exports borrower records for the library, with one borrowing level box
 * for each of three levels. It opens with marked classes of all grades, and blank marks take
 * everybody shown who has not left. The levels go to library_table as typed, with no check before
 * the run.
 */
#include "exports/export_file.h"
#include "exports/form/export_frame.h"
#include "exports/library_file.h"

namespace ostrel::exports {
namespace {

class LibraryScreen : public ExportFrame {
 public:
  explicit LibraryScreen(Office& office)
      : ExportFrame(office, "特殊資料格式轉出作業(雲岫圖書館)",
                    {.purpose = "圖書館借閱讀者資料", .every_grade = true, .empty_marks_take_all = true}) {
    hold<Deptno>();
    Items own;
    // The labels count from 1 and the array from 0: levels_[0] stands under 借閱等級(1).
    for (int level = 0; level < 3; ++level)
      own.push_back(Box{fmt::format("借閱等級({})", level + 1), levels_[level]}.mask("9"));
    own.push_back(Stretch{});
    own.push_back(
        Button{"列印", [this] { export_file(); }}.tip("會列印出指定的班級記號與學生記號(休退學除外)"));
    own.push_back(CloseButton{"離開(&X)"});
    lay_out_with(own);
  }

 private:
  void export_file() {
    run_export(exports::export_file(office_, library_file_name),
               [&](const ExportWalk& walk, ShortenedYears& years) {
                 return library_table(store_, walk, levels_, years);
               });
  }

  BorrowingLevels levels_{"1", "1", "1"};
};

const Offer<LibraryScreen> screen{"spc_outprn"};

}  // namespace
}  // namespace ostrel::exports
