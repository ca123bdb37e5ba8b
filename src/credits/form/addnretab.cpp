/*
 * Shows a small dialog whose boxes are bound to the fields of the screen, starting from the next
 * retake code, grade 1, semester 1 and 2 credits. The button stores these fields as a new retake
 * class and closes the dialog.
 */
#include "credits/form/addnretab.h"

#include "credits/retake_classes.h"
#include "framework/corvel/corvel.h"

namespace ostrel::credits {
namespace {

class AddnretabScreen : public Screen {
 public:
  explicit AddnretabScreen(Office& office) : Screen(office, "新增重補修課程作業視窗") {
    hold<Recrtab>();
    lay_out(Column{Box{"選課代碼", code_}.mask("!!!!!"), Box{"課程名稱", name_}.limit(20).width(20),
                   Box{"年級", grade_}.mask("9").accepts(between(1, 3, "請重新輸入1-3的數字")),
                   Box{"學期", semester_}.mask("9").accepts(between(1, 2, "請重新輸入1-2的數字")),
                   Box{"學分數", credits_}.mask("99").accepts(between(1, 99, "請重新輸入大於0的數字")),
                   Row{Stretch{}, Button{"新增", [this] { add(); }}, CloseButton{"離開"}.tip("結束離開")}});
  }

 private:
  // The mask lets through digits outside the range, such as 0, so the value is tested as well. The
  // limits are captured by value because the returned function outlives this call.
  std::function<bool(const Text&)> between(int least, int most, const char* refusal) {
    return [=, this](const Text& typed) {
      const bool fits = typed.number() >= least && typed.number() <= most;
      if (!fits) clerk_.stop(refusal);
      return fits;
    };
  }

  // Grade and semester are numbers here but go into the record as text. Closing comes last, so it
  // is not reached if storing throws.
  void add() {
    add_retake_class(store_, {.r_no = code_,
                              .cr_name = name_,
                              .grade = std::to_string(grade_),
                              .ul = std::to_string(semester_),
                              .d_wt = credits_});
    close();
  }

  Text code_ = next_retake_code(store_, office_.term);
  Text name_;
  int grade_ = 1, semester_ = 1, credits_ = 2;
};

}  // namespace

void addnretab(Office& office) {
  run_dialog<AddnretabScreen>(office);
}

}  // namespace ostrel::credits
