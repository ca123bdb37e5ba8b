/*
 * Shows an editor for classes and their template courses, lets the user put selected courses into
 * categories, and prints subject rankings for the shown classes. The category buttons write
 * straight to the store, while the numbers of semesters and places wait in options_ until
 * printing.
 */
#include "framework/panels/course_template_editor.h"
#include "reports/subject_ranking.h"

namespace ostrel::reports {
namespace {

class OrdnumScreen : public Screen {
 public:
  explicit OrdnumScreen(Office& office) : Screen(office, "全班各科目排名列印視窗") {
    hold<Class, Scou, Studata, Stusco, Perdata, Corse, Crtable>();
    hold_alone<Ordnum>();
    editor_.classes.list.save = [this](Class& marked, const Grid<Class>::Change& change) {
      store_.update(marked, change);
      editor_.courses.focus();
    };
    const Action print = [this] { print_subject_ranking(office_, editor_.classes.found_shown(), options_); };
    lay_out(
        Column{Label{"本項作業是針業指定入學年度的班級，作出指定學期數的全班各科排名表，作法上先找出班級學號"
                     "的第一人所修習的所有科目為範本，"
                     "再依此範本依序找出人數與排名。"}
                   .wrapped(110),
               editor_,
               Row{Spinner{"[學期數]", options_.semesters, 1, 6}, Spinner{"[前Ｎ名]", options_.places, 1, 99},
                   status_line(), Stretch{}, Button{"列印(&P)", print}, CloseButton{}}});
  }

 private:
  Row category_buttons() {
    Items buttons;
    // The init capture raises the counter and keeps the result, so categories count from 1: the
    // first button writes 1, the third 3, and none writes 0.
    for (int category = 0; const char* letter : ranking_categories)
      buttons.push_back(Button{letter, [this, category = ++category] { categorise(category); }});
    return Row{buttons};
  }

  void categorise(int category) {
    // The ids are collected first so that one update covers the whole selection.
    std::vector<RowId> ids;
    for (const Crtable& row : editor_.rows.selected()) ids.push_back(row.id);
    store_.from<Crtable>().with_ids(std::move(ids)).set(&Crtable::cr_kind1, category);
  }

  SubjectRankingOptions options_;
  CourseTemplateEditor<Crtable> editor_{office_, "[排名科目範本]", {category_buttons()}};
};

const Offer<OrdnumScreen> ordnum{"ordnum"};

}  // namespace
}  // namespace ostrel::reports
