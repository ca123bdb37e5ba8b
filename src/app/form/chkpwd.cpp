/*
 * Asks for an account and password and tells the caller whether the operator may go on. log_in
 * first has an account made if the table has none, then shows the password window once. The
 * window's answer is the account's level, which stays empty after a cancel, a refusal or a change
 * of password.
 */
#include "app/form/chkpwd.h"

#include "app/accounts.h"
#include "framework/corvel/corvel.h"

namespace ostrel::app {
namespace {

constexpr const char* entries_differ = "請確認新密碼和確認密碼相同!";

Box login_box(std::string_view label, Text& text, int width) {
  return Box{label, text}.mask(std::string(width, 'X')).width(14).focus_colour({255, 128, 255});
}

Box password_box(std::string_view label, Text& text) {
  return login_box(label, text, password_width).password();
}

class FirstAccountScreen : public Screen {
 public:
  explicit FirstAccountScreen(Office& office) : Screen(office, "建立第一個帳號") {
    lay_out(Column{"本系統還沒有任何帳號，請先建立管理者的帳號。\n密碼最多 4 個字元。",
                   login_box("帳號", name_, account_width), password_box("密碼", password_),
                   password_box("確認", confirmation_),
                   Row{Stretch{}, Button{"確定", [this] { create(); }}, CloseButton{"取消"}}});
  }

 private:
  void create() {
    // Returns before close(), so the window stays open for another try.
    if (password_ != confirmation_) return clerk_.stop(entries_differ);
    // Another PC may have been quicker, and then only its administrator may add accounts.
    if (!store_.from<Sirno>().exists()) set_account(store_, name_, user_level::administrator, password_);
    // Closes even if another PC has added an account meanwhile; log_in then finds that one.
    close();
  }

  Text name_, password_, confirmation_;
};

class ChkpwdScreen : public Screen {
 public:
  explicit ChkpwdScreen(Office& office) : Screen(office, "檢查密碼") {
    without_close_box();
    const Condition changing = [this] { return changing_; };
    const Box new_password = password_box("新密碼", new_password_).visible_when(changing);
    // The action runs after the constructor has ended, so it holds its own copy of the box. The
    // flag is set before the focus, since the box shows only while the flag holds.
    const Action change = [this, new_password] {
      changing_ = true;
      new_password.focus();
    };
    lay_out(Column{login_box("請輸入帳號", name_, account_width), password_box("密碼", password_),
                   new_password, password_box("確認", confirmation_).visible_when(changing),
                   Row{Button{"確定", [this] { confirm(); }}, Button{"變更", change}, CloseButton{"取消"}}});
    // Qt keeps the window at its layout's size, so it grows when the two hidden boxes appear.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
  }

  /// The level of the operator who has logged in.
  std::optional<int> answer() const { return gvarlevel_; }

 private:
  // One attempt for each window: a blank name, an unknown account and a wrong password all reach
  // close() too, with no level set.
  void confirm() {
    if (!name_.blank()) {
      std::optional<Sirno> account = find_account(store_, name_);
      if (!account) {
        clerk_.stop("您尚未註冊，請先向管理者申請");
      } else if (changing_) {
        change_password(*account);
      } else {
        admit(*account);
      }
    }
    close();
  }

  void admit(Sirno& account) {
    // Asked before the password is compared, so that the operator learns why no entry can work
    // instead of reading that this one was wrong.
    if (const std::string plain = plain_password(account); !plain.empty()) return clerk_.stop(plain);
    if (!check_password(account, password_)) return clerk_.stop("密碼錯誤!");
    gvarlevel_ = account.op_level;
    clerk_.tell(
        fmt::format("歡迎進入本系統!\n使用者帳號：{}\n等級：{}", name_, level_name(account.op_level)));
  }

  // Sets no level, so log_in returns false after a change and the operator has to log in anew.
  void change_password(Sirno& account) {
    if (const std::string plain = plain_password(account); !plain.empty()) return clerk_.stop(plain);
    if (!check_password(account, password_)) return clerk_.stop("舊密碼錯誤!");
    if (new_password_ != confirmation_) return clerk_.stop(entries_differ);
    set_password(store_, account, new_password_);
  }

  Text name_, password_, new_password_, confirmation_;
  bool changing_ = false;
  std::optional<int> gvarlevel_;
};

}  // namespace

bool log_in(Office& office) {
  const Query<Sirno> accounts = office.store.from<Sirno>();
  if (!accounts.exists()) run_dialog<FirstAccountScreen>(office);
  // Asked again, because the first screen may have been cancelled, and then there is nobody to log
  // in.
  if (!accounts.exists()) return false;

  const std::optional<int> level = run_dialog<ChkpwdScreen>(office);
  // Levels 1 and 3 go on. Level 2 with the right password gets this message and false; an empty
  // level gives false without it.
  if (level && !may_use_system(*level)) office.clerk.tell("您並未被授權使用<註冊組>管理系統");
  return level && may_use_system(*level);
}

}  // namespace ostrel::app
