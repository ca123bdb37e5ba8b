#include "basic/form/class_controls.h"
#include "framework/corvel/corvel.h"

namespace ostrel::basic {
namespace {

class AppclassDialog : public Screen {
 public:
  explicit AppclassDialog(Office& office) : Screen(office, "新增班級") {
    hold<Class, Sir>();
    const Binding teacher = bound([this] { return class_.cl_sirno; },
                                  [this](const Text& code) { set_homeroom_teacher(store_, class_, code); });
    lay_out(Column{"班級編碼原則：[1-2]年度碼，[3-5]科別碼，[6]年級，[7]班級，<8>學期",
                   Box{"班級編碼", class_.cl_no}.mask("XXXXXXXX").on_change([this] { complete_code(); }),
                   Box{"班級名稱", class_.cl_name}.limit(8),
                   Row{Box{"導師", class_.cl_sir}.limit(10).read_only(),
                       DropDown{"", teacher, teacher_options(store_)}.named("teachers"),
                       Box{class_.cl_sirno}.limit(5).read_only(), Stretch{}},
                   Row{Stretch{}, CloseButton{"回到上一個畫面"}}});
  }

 private:
  /// With the saved semester, not one that was chosen for this run only.
  void complete_code() {
    office_.settings.reload();
    const Text typed = class_.cl_no.trimmed();
    if (typed.width() == 7) class_.cl_no = typed + office_.settings.term().gvarul();
  }

  /// The row is stored only now, so that no other PC sees or tidies away a class that is half typed.
  void on_close() override {
    if (class_.cl_no.blank()) throw Failure("無效作業：班級代碼空白");
    if (class_.cl_name.blank()) throw Failure("無效作業：班級名稱空白");
    store_.insert(class_);
  }

  Class class_{.cl_mark = "A", .cl_mark1 = "A", .cl_mark2 = "A"};
};

const Offer<AppclassDialog> appclass{form::appclass};

}  // namespace
}  // namespace ostrel::basic
