/*
 * Edits the graduation credit standards in a course template editor and shows the credit totals by
 * course type. Each change reported by the editor recomputes totals_ from the rows it holds, and
 * the read-only boxes show the result. The captions beside the boxes are buttons that switch the
 * editor to one course type. The export takes either the class being edited or all classes of the
 * term.
 */
#include "credits/standards.h"
#include "framework/panels/course_template_editor.h"

namespace ostrel::credits {
namespace {

class GrascoScreen : public Screen {
 public:
  explicit GrascoScreen(Office& office)
      : Screen(office, fmt::format("畢業學分設定({}{})", office.term.year, office.term.gvarul()), modeless) {
    hold<Corse, Grasco, Studata, Stusco, Class>();
    editor_.on_change = [this] { totals_ = totals_of(editor_.rows.rows()); };
    lay_out(Column{editor_, Row{Stretch{},
                                Button{"匯出(&O)", [this] { export_of(one_of({editor_.classes.code()})); }}
                                    .on_right_click([this] { export_of(office_.term.classes()); })
                                    .tip("將資料轉出至MS-EXCEL(左鍵:一班/右鍵:全部)"),
                                CloseButton{}.tip("不玩了!")}});
  }

 private:
  // Runs while editor_ is being built, because its form is one of the editor's arguments.
  Form totals() {
    const auto type_button = [this](std::string_view caption, int type) {
      return Button{caption, [this, type] { editor_.show_type(type); }};
    };
    const auto total = [](const char* name, Binding credits) {
      return Box{credits}.width(4).read_only().named(name);
    };
    // The grand total has no field of its own; it is computed by totals_.all() whenever the box is
    // read.
    return {{type_button("[必修][必修]", course_type::required), total("required", totals_.required),
             type_button("[修選]", course_type::elective), total("elective", totals_.elective)},
            {type_button("[必零]", course_type::no_credit), total("no_credit", totals_.no_credit),
             type_button("[顯示總學分數]", 0),
             Box{"[合計] ", bound([this] { return totals_.all(); })}.width(4).named("total")}};
  }

  void export_of(Match classes) {
    export_standards(office_,
                     store_.where(&Grasco::cl_no, std::move(classes)).order_by(Grasco::by_course()).all());
  }

  // Must stay above editor_, since totals() binds boxes to these fields during the editor's
  // construction.
  StandardTotals totals_;
  CourseTemplateEditor<Grasco> editor_{office_, "[畢業學分標準]", {totals()}};
};

const Offer<GrascoScreen> grasco{"grasco"};

}  // namespace
}  // namespace ostrel::credits
