#include "maintenance/course_code_swap.h"

#include "credits/failed_files.h"
#include "platform/files/dbf.h"
#include "platform/files/paths.h"
#include "platform/files/replace.h"
#include "platform/text/big5.h"
#include "school/tables.h"

namespace ostrel::maintenance {
namespace {

std::string counted(std::string_view file, int count) {
  return fmt::format("{}共修正{:6}筆資料", file, count);
}

template <Declared Row>
class StoreSwap {
 public:
  /// Only the rows whose fourth character may be a letter are read: the score records of every year
  /// are far too many to hold, and nearly all of them keep their code.
  StoreSwap(Store& store, Text Row::*field)
      : store_(store),
        field_(field),
        rows_(store.from<Row>().where(slice(field, 4, 1), at_least(Text("A"))).only({field}).edit()) {}

  int swap() {
    for (Row& row : rows_) {
      if (const auto code = swapped_code(row.*field_)) {
        before_.emplace(row.id, row.*field_);
        row.*field_ = *code;
      }
    }
    rows_.save();
    return static_cast<int>(before_.size());
  }

  /// After the commit, when the failed-credit file could not follow it.
  void set_back() {
    if (before_.empty()) return;
    std::vector<RowId> ids;
    for (const auto& each : before_) ids.push_back(each.first);
    Edits<Row> rows = store_.from<Row>().with_ids(ids).only({field_}).edit();
    for (Row& row : rows) row.*field_ = before_.at(row.id);
    rows.save();
  }

 private:
  Store& store_;
  Text Row::*field_;
  Edits<Row> rows_;
  std::map<RowId, Text> before_;
};

/// The failed-credit file's codes, swapped in a copy that takes the file's place with the store's commit:
/// wherever the program stops, the office keeps the old file and the old codes or the new of both.
class FileSwap {
 public:
  FileSwap(const std::filesystem::path& file, Store& store) : staged_(file, store) {
    staged_.write(read_file(file));
    DbfTable copy(staged_.path());
    const int column = copy.column("cr_no");
    std::vector<DbfTable::Change> changes;
    for (int row = 0; row < copy.size(); ++row) {
      if (const auto swapped = swapped_code(std::get<Text>(copy.get(row, column))))
        changes.push_back({.id = copy.id(row), .cells = {{column, *swapped}}});
    }
    copy.apply(changes);
    count_ = std::ssize(changes);
  }

  int count() const { return count_; }
  void commit_with(Transaction& transaction, const std::function<void()>& set_rows_back) {
    staged_.commit_with(transaction, set_rows_back);
  }

 private:
  StagedFile staged_;
  int count_ = 0;
};

}  // namespace

std::optional<Text> swapped_code(const Text& code) {
  std::vector<std::string_view> characters = big5::characters(code.view());
  if (characters.size() < 4 || big5::compare(characters[3], "A") < 0) return std::nullopt;
  if (characters.size() == 4) characters.emplace_back(" ");
  std::swap(characters[3], characters[4]);
  return Text(fmt::format("{}", fmt::join(characters, "")));
}

std::vector<std::string> swap_course_codes(Office& office) {
  const std::filesystem::path file = credits::failed_credit_file(office, credits::s_sour_or_usual(office));
  if (!std::filesystem::exists(file)) throw Failure("找不到重修資料檔 " + path_text(file));
  Store& store = office.store;
  const std::vector<Hold> holds{
      store.hold(Recrslt::table_name, Access::exclusive), store.hold(Scotab::table_name, Access::exclusive),
      store.hold(Sltcor::table_name, Access::exclusive), store.hold(Stusco::table_name, Access::exclusive),
      credits::hold_file(store, file, Access::exclusive)};

  FileSwap failed_credits(file, store);
  Transaction transaction(store);
  StoreSwap recrslt(store, &Recrslt::cr_no);
  StoreSwap scotab(store, &Scotab::ta_clno);
  StoreSwap sltcor(store, &Sltcor::cr_no);
  StoreSwap stusco(store, &Stusco::d_clano);
  std::vector<std::string> said{counted("recrslt.dbf", recrslt.swap()), counted("scotab.dbf", scotab.swap()),
                                counted("sltcor.dbf", sltcor.swap()), counted("stusco.dbf", stusco.swap()),
                                counted("ntgsco.dbf", failed_credits.count())};
  failed_credits.commit_with(transaction, [&] {
    Transaction back(store);
    recrslt.set_back();
    scotab.set_back();
    sltcor.set_back();
    stusco.set_back();
    back.commit();
  });
  return said;
}

}  // namespace ostrel::maintenance
