/*
 * Puts up the print dialog of the entry method statistics. Each format button passes its
 * EntryFormat to entry_method_sheet with the shared options_, and the comprehensive one first
 * shows the classes concerned. The county typed is also written back to the settings.
 */
#include "framework/corvel/browse.h"
#include "framework/utility/documents.h"
#include "statistics/entry_methods.h"
#include "statistics/form/frame_boxes.h"

namespace ostrel::statistics {
namespace {

class CalstuinScreen : public Screen {
 public:
  explicit CalstuinScreen(Office& office) : Screen(office, "入學方式列印視窗") {
    hold<Class, Scou, Perdata, Studata, Stue, Deptno>();
    std::vector<Items> lines = frame_lines(options_.frame, "指一年級有記號的班級");
    // Saving happens on leaving the box, so the county is kept even if nothing is printed.
    lines.push_back({Box{"[本縣市]", options_.county}.width(20).on_leave([this] { save_county(); })});
    lines.push_back({Box{"[學校名稱]", options_.school_name}.width(30)});
    lines.push_back({Row{Button{"職日格式", print(EntryFormat::vocational)},
                         Button{"普科格式", print(EntryFormat::general)},
                         Button{"綜高格式", print(EntryFormat::comprehensive)},
                         Button{"進校格式", print(EntryFormat::continuing)}, CloseButton{"離開(&X)"}}});
    lay_out(Form{lines});
  }

 private:
  void save_county() { office_.settings.set(S_NCOUNTY, options_.county); }

  Action print(EntryFormat format) {
    return [this, format] {
      if (format == EntryFormat::comprehensive) {
        // The rows are looked up at each press, with the year and class mark then in the boxes;
        // when none match, the browse is left out and the sheet is still built.
        const Query<Class> classes = entry_class_rows(store_, options_.frame.year, options_.frame.class_mark);
        if (classes.exists()) browse(office_, classes, {.caption = "班級"});
      }
      hand_over(office_, entry_method_sheet(office_, format, options_), "入學方式統計表");
    };
  }

  EntryOptions options_{.frame = StatisticsFrame::of(office_),
                        .county = school_county(office_.settings),
                        .school_name = office_.settings.get(setting::s_ttle3c)};
};

const Offer<CalstuinScreen> calstuin{"calstuin"};

}  // namespace
}  // namespace ostrel::statistics
