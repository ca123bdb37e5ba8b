/*
 * Asks for one teacher's password and answers true once it is accepted. A wrong entry leaves the
 * window open for another try, while a password not kept as a hash closes it with false.
 */
#include "app/accounts.h"
#include "framework/corvel/corvel.h"

namespace ostrel::app {
namespace {

class Chkpwd1Screen : public Screen {
 public:
  Chkpwd1Screen(Office& office, Text teacher)
      : Screen(office, "使用權檢查視窗"), teacher_(std::move(teacher)) {
    const Action check = [this] { confirm(); };
    lay_out(Row{box_.limit(10).width(16).password().on_enter(check), Button{"確定(&G)", check}});
  }

  bool answer() const { return accepted_; }

 private:
  void confirm() {
    std::optional<Sir> teacher = store_.where(&Sir::sr_no, teacher_).first();
    if (const std::string plain = teacher ? plain_password(*teacher) : ""; !plain.empty()) {
      clerk_.stop(plain);
      close();
      return;
    }
    // Empties the entry as it is checked. An unknown teacher is not checked and gets the same
    // message as a wrong password.
    accepted_ = teacher && check_password(*teacher, std::exchange(typed_, {}));
    if (!accepted_) {
      box_.focus();
      return clerk_.stop("輸入密碼有誤");
    }
    if (teacher->pwd.blank()) clerk_.tell("您目前的密碼尚未設定，請儘速設定", Icon::question);
    close();
  }

  // Members are built in the order they are declared, so typed_ has to stand before box_, which
  // takes it.
  Text teacher_, typed_;
  Box box_{"密碼", typed_};
  bool accepted_ = false;
};

const Offer<Chkpwd1Screen> door{form::chkpwd1};

}  // namespace
}  // namespace ostrel::app
