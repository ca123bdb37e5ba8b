#include "maintenance/course_code_swap.h"

#include "credits/failed_files.h"
#include "platform/files/dbf.h"
#include "platform/files/paths.h"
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
      : field_(field),
        rows_(store.from<Row>().where(slice(field, 4, 1), at_least(Text("A"))).only({field}).edit()) {}

  int swap() {
    int count = 0;
    for (Row& row : rows_) {
      if (const auto code = swapped_code(row.*field_)) {
        row.*field_ = *code;
        ++count;
      }
    }
    rows_.save();
    return count;
  }

 private:
  Text Row::*field_;
  Edits<Row> rows_;
};

/// The failed-credit file, swapped after the store's tables and set back should their commit fail.
class FileSwap {
 public:
  explicit FileSwap(const std::filesystem::path& file) : table_(file), column_(table_.column("cr_no")) {}

  int swap() {
    for (int row = 0; row < table_.size(); ++row) {
      const Text code = std::get<Text>(table_.get(row, column_));
      if (const auto swapped = swapped_code(code)) {
        forward_.push_back({.id = table_.id(row), .cells = {{column_, *swapped}}});
        back_.push_back({.id = table_.id(row), .cells = {{column_, code}}});
      }
    }
    table_.apply(forward_);
    return std::ssize(forward_);
  }

  void undo() { table_.apply(back_); }

 private:
  DbfTable table_;
  int column_;
  std::vector<DbfTable::Change> forward_, back_;
};

}  // namespace

std::optional<Text> swapped_code(const Text& code) {
  if (code.at(4) < 'A') return std::nullopt;
  return Text(code.left(3).str() + code.at(5) + code.at(4) + code.from(6).str());
}

std::vector<std::string> swap_course_codes(Office& office) {
  const std::filesystem::path file = credits::failed_credit_file(office, credits::s_sour(office));
  if (!std::filesystem::exists(file)) throw Failure("找不到重修資料檔 " + path_text(file));
  Store& store = office.store;
  const std::vector<Hold> holds{
      store.hold(Recrslt::table_name, Access::exclusive), store.hold(Scotab::table_name, Access::exclusive),
      store.hold(Sltcor::table_name, Access::exclusive), store.hold(Stusco::table_name, Access::exclusive),
      credits::hold_file(store, file, Access::exclusive)};

  Transaction transaction(store);
  std::vector<std::string> said{counted("recrslt.dbf", StoreSwap(store, &Recrslt::cr_no).swap()),
                                counted("scotab.dbf", StoreSwap(store, &Scotab::ta_clno).swap()),
                                counted("sltcor.dbf", StoreSwap(store, &Sltcor::cr_no).swap()),
                                counted("stusco.dbf", StoreSwap(store, &Stusco::d_clano).swap())};
  FileSwap failed_credits(file);
  said.push_back(counted("ntgsco.dbf", failed_credits.swap()));
  try {
    transaction.commit();
  } catch (const Failure&) {
    failed_credits.undo();
    throw;
  }
  return said;
}

}  // namespace ostrel::maintenance
