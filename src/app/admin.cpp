/*
 * Compares the words with one command after another, carries out the first that fits and returns
 * the sentence to show. Words that fit none end in a Failure with the usage text. Most commands
 * open the installation's store through store_of; setting and pass-phrase need only its settings
 * file, and copy-store takes both its places from the words.
 */
#include "app/admin.h"

#include "app/accounts.h"
#include "maintenance/command_console.h"
#include "maintenance/portal_users.h"
#include "maintenance/predecessor_import.h"
#include "maintenance/purge.h"
#include "platform/files/paths.h"
#include "platform/store/backup.h"
#include "platform/store/copy.h"
#include "platform/text/failure.h"
#include "school/installation.h"
#include "school/password.h"
#include "school/tables.h"

namespace ostrel::app {
namespace {

/// A damaged store file is refused here as at the program's start, before anything is written to it.
Store store_of(const std::filesystem::path& root) {
  // The settings file has to be laid out before the store's location can be read from it.
  lay_out_installation(root);
  const std::string location = store_location(root, Settings(settings_file(root)));
  check_store_file(location);
  return {location, catalog()};
}

}  // namespace

std::string run_admin(const std::filesystem::path& root, std::span<const std::string> words,
                      const std::function<std::string()>& read_password) {
  // The count leaves out the command itself: is("account", 2) needs three words.
  const auto is = [&](std::string_view command, std::size_t arguments) {
    return words.size() == arguments + 1 && words[0] == command;
  };
  if (is("init", 0)) {
    store_of(root);
    return fmt::format("已建立 {}", path_text(root));
  }
  // A level that is not all digits falls through to the usage text; 9 gets past here and is
  // refused by set_account, after the password has been read.
  if (is("account", 2) && all_digits(words[2])) {
    Store store = store_of(root);
    const int level = Number::leading(words[2]).to_int();
    set_account(store, words[1], level, read_password());
    return fmt::format("已設定帳號 {}({})", words[1], level_name(level));
  }
  // A secret setting, which no screen shows, is typed here unseen.
  if (is("setting", 1) && words[1] == maintenance::s_wpwd.name) {
    lay_out_installation(root);
    const Text value = Text(read_password()).trimmed();
    if (value.blank()) throw Failure("請輸入 s_wpwd 的值");
    Settings(settings_file(root)).set(maintenance::s_wpwd, value);
    return "已設定 s_wpwd";
  }
  if (is("pass-phrase", 0)) {
    lay_out_installation(root);
    const Text phrase = Text(read_password()).trimmed();
    // Counts characters, not bytes: ten Chinese characters fit, though they take 20 bytes in Big5.
    if (phrase.blank() || big5::characters(phrase.view()).size() > 10)
      throw Failure("通關密語須為 1 到 10 個字");
    Settings(settings_file(root)).set(maintenance::s_rmpwd, Text(hash_password(phrase.str())));
    return "已設定刪除指定資料的通關密語";
  }
  // The console's own login role gets the rights on the store's open fields, and the office's PCs its name.
  if (is("console-role", 1)) {
    Store store = store_of(root);
    // Comes before the setting, so that a grant that throws leaves no name recorded.
    store.grant_commands(words[1]);
    Settings(settings_file(root)).set(maintenance::s_console_role, Text(words[1]));
    return fmt::format("帳號 {} 已有命令視窗的權限，並已記入設定檔的 s_console_role", words[1]);
  }
  if (is("copy-store", 2)) {
    copy_store(words[1], words[2], catalog());
    return "複製完畢";
  }
  // Takes any number of programs after the folder; with none, the span passed on is empty.
  if (words.size() >= 2 && words[0] == "import-predecessor") {
    Store store = store_of(root);
    return maintenance::import_predecessor(store, text_path(words[1]), words.subspan(2));
  }
  throw Failure(usage);
}

}  // namespace ostrel::app
