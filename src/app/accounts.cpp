/*
 * Finds and sets the operators' accounts and judges typed passwords against the stored hashes.
 * Names and passwords are trimmed both when they are kept and when they are looked up or checked,
 * so the two sides agree. A caller asks plain_password first, for a reason to show, and
 * check_password after it.
 */
#include "app/accounts.h"

#include "platform/text/failure.h"

namespace ostrel::app {
namespace {

// Level 1 is the first name and level 5 the last; level_name gives 0 or 6 back as digits.
constexpr std::array level_names{"管理者", "教學組操作者", "註冊組操作者", "生輔組操作者", "V.I.P"};

bool is_level(int level) {
  return level >= 1 && level <= std::ssize(level_names);
}

}  // namespace

std::string level_name(int level) {
  return is_level(level) ? level_names[level - 1] : std::to_string(level);
}

bool may_use_system(int level) {
  return level == user_level::administrator || level == user_level::registrar;
}

std::optional<Sirno> find_account(Store& store, const Text& name) {
  return store.where(&Sirno::acc, name.trimmed()).first();
}

void set_account(Store& store, const Text& name, int level, const Text& password) {
  if (name.blank() || name.trimmed().width() > account_width) throw Failure("帳號須為 1 到 10 個字元");
  if (!is_level(level)) throw Failure("等級須為 1 到 5");
  if (password.trimmed().width() > password_width) throw Failure("密碼最多 4 個字元");

  // The checks are done by now. The account, its level and its password are committed together, so
  // that no half-made account is kept.
  Transaction transaction(store);
  std::optional<Sirno> account = find_account(store, name);
  if (!account) account = store.insert(Sirno{.acc = name.trimmed()});
  store.set(*account, &Sirno::op_level, level);
  set_password(store, *account, password);
  transaction.commit();
}

void set_password(Store& store, Sirno& account, const Text& password) {
  store.set(account, &Sirno::pwd, hash_password(password.trimmed()));
}

std::string plain_password(const Sirno& account) {
  if (is_password_hash(account.pwd)) return {};
  return fmt::format(
      "帳號 {0} 的密碼沒有以加密的形式保存，不能用來登入。\n請管理者以 ostrel admin account {0} {1} "
      "重設這個帳號的密碼。",
      account.acc.trimmed().str(), account.op_level);
}

// A blank password gives no message, because check_password lets such a teacher pass.
std::string plain_password(const Sir& teacher) {
  if (teacher.pwd.blank() || is_password_hash(teacher.pwd)) return {};
  return fmt::format(
      "教師 {} 的密碼沒有以加密的形式保存，不能使用。\n請在「教師代碼維護」重新設定這位教師的密碼。",
      teacher.sr_no.trimmed().str());
}

bool check_password(const Sirno& account, const Text& typed) {
  return password_matches(account.pwd, typed.trimmed());
}

bool check_password(const Sir& teacher, const Text& typed) {
  return teacher.pwd.blank() || password_matches(teacher.pwd, typed.trimmed());
}

}  // namespace ostrel::app
