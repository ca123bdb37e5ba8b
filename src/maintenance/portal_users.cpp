#include "maintenance/portal_users.h"

#include <unordered_map>

#include "basic/web_folder.h"
#include "platform/files/dbf.h"
#include "platform/store/keyed.h"
#include "school/tables.h"

namespace ostrel::maintenance {
namespace {

namespace fs = std::filesystem;

constexpr const char *student_level = "1", *teacher_level = "2";

/// The accounts by their trimmed names, and the changes of one run to them.
class Users {
 public:
  explicit Users(const fs::path& folder)
      : file_(basic::portal_file(folder, "usrtable.dbf")),
        name_(file_.column("usrname")),
        password_(file_.column("passwd")),
        id_(file_.column("p_id")),
        person_(file_.column("p_name")),
        level_(file_.column("level")),
        count_(file_.column("cnt")) {
    for (int row = 0; row < file_.size(); ++row) {
      const Text name = std::get<Text>(file_.get(row, name_)).trimmed();
      if (name.blank()) {
        changes_.push_back({.id = file_.id(row), .remove = true});
      } else {
        rows_.try_emplace(name.str(), Account{file_.id(row), level_of(row)});
      }
    }
  }

  bool has(const Text& name) const { return rows_.contains(name.trimmed().str()); }

  void add(const Text& name, const Text& password, const Text& id, const Text& person, const char* level) {
    changes_.push_back({.cells = {{name_, name},
                                  {password_, password},
                                  {id_, id},
                                  {person_, person},
                                  {level_, Text(level)},
                                  {count_, Number(0)}}});
    rows_.try_emplace(name.trimmed().str(), Account{0, level, changes_.size() - 1});
  }

  /// Whether the field differed, trimmed, and was written.
  bool set(const Text& name, int column, const Text& value) {
    Account& account = rows_.at(name.trimmed().str());
    const Value now = file_.as_written(column, value);
    if (Value* pending = cell(account, column)) return std::exchange(*pending, now) != now;
    if (std::get<Text>(file_.get(row_of(account), column)).trimmed() == std::get<Text>(now).trimmed())
      return false;
    change_of(account).cells.push_back({column, now});
    return true;
  }
  bool set_id(const Text& name, const Text& value) { return set(name, id_, value); }
  bool set_person(const Text& name, const Text& value) { return set(name, person_, value); }

  /// The students' accounts, for the deletion pass.
  std::vector<Text> students() const {
    std::vector<Text> names;
    for (const auto& [name, account] : rows_) {
      if (account.level == student_level && !account.removed) names.emplace_back(name);
    }
    return names;
  }

  void remove(const Text& name) {
    Account& account = rows_.at(name.trimmed().str());
    change_of(account).remove = true;
    account.removed = true;
  }

  void save() { file_.apply(changes_); }

 private:
  struct Account {
    RowId id;  ///< 0 for one that this run adds
    Text level;
    std::size_t change = std::string::npos;
    bool removed = false;
  };

  Text level_of(int row) const { return std::get<Text>(file_.get(row, level_)).trimmed(); }
  int row_of(const Account& account) const { return *file_.position_of(account.id); }

  DbfTable::Change& change_of(Account& account) {
    if (account.change == std::string::npos) {
      account.change = changes_.size();
      changes_.push_back({.id = account.id});
    }
    return changes_[account.change];
  }

  Value* cell(Account& account, int column) {
    if (account.change == std::string::npos) return nullptr;
    for (DbfTable::Cell& each : changes_[account.change].cells) {
      if (each.column == column) return &each.value;
    }
    return nullptr;
  }

  DbfTable file_;
  int name_, password_, id_, person_, level_, count_;
  std::unordered_map<std::string, Account> rows_;
  std::vector<DbfTable::Change> changes_;
};

std::vector<Studata> registry_records(Store& store, Match numbers) {
  return store.where(&Studata::st_no, std::move(numbers)).only({&Studata::st_no, &Studata::st_neano}).all();
}

}  // namespace

UserCounts add_portal_users(Office& office, const fs::path& folder, int entry_year, Leavers leavers) {
  const Text out = office.settings.get(setting::s_e_out);
  const Text password = office.settings.get(s_wpwd).trimmed();
  const Text digit = std::to_string(entry_year % 10);
  // The entry year's students, and later those of the other accounts, rather than every year's on file.
  const auto people = office.store.where(&Perdata::p_no, starts_with(digit))
                          .order_by(Order<Perdata>{&Perdata::p_no})
                          .only({&Perdata::p_no, &Perdata::p_id, &Perdata::p_name})
                          .all();
  const auto records = registry_records(office.store, starts_with(digit));
  const auto sirs = office.store.from<Sir>().order_by(Sir::by_code()).all();
  Keyed person_of(people, &Perdata::p_no);
  Keyed record_of(records, &Studata::st_no);
  Users users(folder);
  UserCounts counts{.no_password = password.blank()};

  for (const Perdata& person : people) {
    if (!person.p_no.starts_with(digit)) continue;
    if (const Studata* record = record_of.find(person.p_no); record && record->has_left(out)) continue;
    if (!users.has(person.p_no)) {
      users.add(person.p_no, {}, person.p_id, person.p_name, student_level);
      ++counts.students;
      continue;
    }
    counts.students += users.set_id(person.p_no, person.p_id);
    counts.students += users.set_person(person.p_no, person.p_name);
  }
  for (const Sir& teacher : sirs) {
    if (users.has(teacher.sr_no)) {
      users.set_person(teacher.sr_no, teacher.sr_name);
      users.set_id(teacher.sr_no, teacher.sr_no);
    } else if (!teacher.sr_quit && !password.blank()) {
      users.add(teacher.sr_no, password, teacher.sr_no, teacher.sr_name, teacher_level);
      ++counts.teachers;
    }
  }
  const std::vector<Text> accounts = users.students();
  std::vector<Text> earlier;  // the accounts of other entry years, whose students are not read yet
  for (const Text& number : accounts)
    if (!number.starts_with(digit)) earlier.push_back(number);
  std::vector<Perdata> known;
  std::vector<Studata> registered;
  if (!earlier.empty()) {
    known = office.store.where(&Perdata::p_no, one_of(earlier)).only({&Perdata::p_no}).all();
    registered = registry_records(office.store, one_of(earlier));
  }
  for (const Perdata& person : known) person_of.add(person);
  for (const Studata& record : registered) record_of.add(record);
  for (const Text& number : accounts) {
    const Perdata* person = person_of.find(number);
    const Studata* record = record_of.find(number);
    const bool left = record && record->has_left(out);
    if (leavers == Leavers::left_school ? person && left : !person || !record || left) {
      users.remove(number);
      ++counts.deleted;
    }
  }
  users.save();
  return counts;
}

std::string user_counts_text(const UserCounts& counts, Leavers leavers) {
  std::string text = fmt::format(
      "新增學生共：{:4}筆資料\r新增教師共：{:4}筆資料\r{}{:4}筆資料", counts.students, counts.teachers,
      leavers == Leavers::left_school ? "刪除已退學學生共：" : "刪除無學籍學生共：", counts.deleted);
  if (counts.no_password) text += "\r\r尚未設定教師的預設密碼(s_wpwd)，所以沒有新增教師帳號";
  return text;
}

int delete_departed_teachers(Office& office, const fs::path& folder) {
  Users users(folder);
  int deleted = 0;
  for (const Sir& teacher : office.store.where(&Sir::sr_quit, true).all()) {
    if (!users.has(teacher.sr_no)) continue;
    users.remove(teacher.sr_no);
    ++deleted;
  }
  users.save();
  return deleted;
}

}  // namespace ostrel::maintenance
