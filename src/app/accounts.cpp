#include "app/accounts.h"

#include "platform/text/failure.h"

namespace ostrel::app {
namespace {

constexpr std::array level_names{"管理者", "教學組操作者", "註冊組操作者", "生輔組操作者", "V.I.P"};

bool is_level(int level) {
  return level >= 1 && level <= std::ssize(level_names);
}

template <class Holder>
bool check_and_hash(Store& store, Holder& holder, const Text& typed) {
  if (is_password_hash(holder.pwd)) return password_matches(holder.pwd, typed.trimmed());
  if (holder.pwd.trimmed() != typed.trimmed()) return false;
  store.set(holder, &Holder::pwd, hash_password(typed.trimmed()));
  return true;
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

bool check_password(Store& store, Sirno& account, const Text& typed) {
  return check_and_hash(store, account, typed);
}

bool check_password(Store& store, Sir& teacher, const Text& typed) {
  return teacher.pwd.blank() || check_and_hash(store, teacher, typed);
}

}  // namespace ostrel::app
