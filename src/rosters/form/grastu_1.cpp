#include "framework/utility/documents.h"
#include "rosters/form/second_semester_roster.h"
#include "rosters/graduates.h"

namespace ostrel::rosters {
namespace {

/// Lists the second semester of the year, whatever the office's term is, and leaves that term alone.
class Grastu1Screen : public Screen {
 public:
  explicit Grastu1Screen(Office& office) : Screen(office, "一年段結業生名冊列印視窗") {
    hold<Class, Scou, Studata, Perdata, Stusco, Ent2, Deptno>();
    const Action print = [this] {
      const GraduateRun run{.term = {office_.term.year, Semester::second}};
      hand_over(office_,
                completer_sheet(office_, run,
                                graduates(office_, run, classes_.shown(), GraduateOutput::completers)),
                "一年段結業生名冊");
      classes_.list.focus();
    };
    lay_out(second_semester_roster(classes_, with_scores_, print));
  }

 private:
  ClmarkPick classes_{office_, second_semester_classes("23A")};
  bool with_scores_ = true;  ///< always printed
};

const Offer<Grastu1Screen> grastu_1{"grastu_1"};

}  // namespace
}  // namespace ostrel::rosters
