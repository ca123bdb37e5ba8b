#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/store/commands.h"
#include "platform/store/match.h"
#include "platform/text/failure.h"

namespace ostrel {

struct Statement;
class Store;
template <Declared Row>
class Query;

/// The tables that a store keeps. Opening adds the tables, fields and indexes that an older store
/// lacks, and refuses a store of a later version.
struct Catalog {
  int version = 1;
  std::vector<const Schema*> tables;
};

enum class Access { shared, exclusive };

/// Keeps a table open, shared or exclusively, against other PCs until it is destroyed.
using Hold = std::shared_ptr<void>;

/// The school's tables, on SQLite or PostgreSQL. Whatever goes wrong is a Failure that names the table.
///
///     for (const Scou& member : store.where(&Scou::sc_no, code).order_by(Scou::by_seat()).all()) ...
///     store.where(&Class::cl_no, term.classes()).set(&Class::cl_mark1, "A");
///     store.update(student, [&](Studata& row) { row.st_clno = seat; });
class Store {
 public:
  /// A `scratch` store is an SQLite file that one run fills alone and throws away if it fails, such as the
  /// copy that a backup packs: it keeps no journal on disk and never waits for the disk.
  enum class Mode { read_write, read_only, scratch };

  /// `location` is a postgresql:// URL, the path of an SQLite file, or ":memory:". A store opened
  /// read-only must exist and is left as it is.
  Store(const std::string& location, const Catalog& catalog, Mode mode = Mode::read_write);
  ~Store();

  template <Declared Row>
  Query<Row> from() {
    return Query<Row>(*this);
  }

  template <Declared Row, class Cell, class Wanted>
  Query<Row> where(Cell Row::*field, Wanted&& wanted) {
    return from<Row>().where(field, std::forward<Wanted>(wanted));
  }

  /// Returns the row as it is stored: with its id, and its values fitted to their fields.
  template <Declared Row>
  Row insert(Row row) {
    Record* const one = &row;
    row.stored_in = &table_for_new(row);
    insert(*row.stored_in, {&one, 1});
    return row;
  }

  template <Declared Row>
  void insert_all(std::vector<Row>& rows) {
    std::vector<Record*> all;
    for (Row& row : rows) {
      row.stored_in = &table_for_new(row);
      all.push_back(&row);
    }
    insert_placed(all);
  }

  /// Lets `change` edit the row, and writes the fields that it changed.
  template <Declared Row, std::invocable<Row&> Change>
  void update(Row& row, Change change) {
    Row after = row;
    change(after);
    const Revision one{&row, &after};
    update(table_holding(row), {&one, 1});
    row = std::move(after);
  }

  /// Writes one field, whatever this copy of the row held in it.
  template <Declared Row, class Cell>
  void set(Row& row, Cell Row::*field, const std::type_identity_t<Cell>& value) {
    set(table_holding(row), row, Member::of(field), Value(value));
  }

  template <Declared Row>
  void remove(const Row& row) {
    remove({.schema = &table_holding(row), .ids = std::vector{row.id}});
  }

  /// Holds of one Store never refuse each other, so a dialog shares its caller's.
  [[nodiscard]] Hold hold(const std::string& table, Access access);
  /// The same, but null while another PC holds it.
  [[nodiscard]] Hold try_hold(const std::string& table, Access access);

  bool in_transaction() const;
  /// The SQLite file that holds the store; empty for a server's store or one in memory.
  std::string file() const;

  /// Called before every statement that writes, with the table's name; lets tests make one fail.
  std::function<void(const std::string& table)> before_write;
  /// Called with every statement that reads or writes rows; lets benchmarks see what a job asks for.
  std::function<void(const Statement& statement)> on_statement;
  /// Fills the fields that a read leaves out (`Query::only`) with nines rather than blanks, so that a test
  /// shows a job that uses a field it did not read.
  bool marks_unread = false;
  /// Called about ten times a second while a statement waits for another PC's work, up to the engine's
  /// patience. False gives up, and the statement fails as if the patience had run out.
  std::function<bool(std::chrono::milliseconds waited)> while_waiting;

  // What the typed calls stand on, for code that works on any table. Each call is all or nothing.

  struct Revision {
    const Record* before;
    Record* after;
  };

  /// Fills the blank row that `next_row` gives for each row picked, in no particular order.
  void read(const Selection& selection, const std::function<Record&()>& next_row);
  /// Shows each row picked, in no particular order, and keeps none. `visit` must not use the store.
  void scan(const Selection& selection, const std::function<void(const Record&)>& visit);
  /// The same for a read of a long table, which the engine hands over a piece at a time rather than whole:
  /// the memory stays bounded and the first rows come early.
  void scan_in_pieces(const Selection& selection, const std::function<void(const Record&)>& visit);
  /// The same in order of entry, sorted by the engine.
  void scan_in_entry_order(const Selection& selection, const std::function<void(const Record&)>& visit);
  /// The rows picked, in no particular order.
  std::vector<std::shared_ptr<Record>> records(const Selection& selection);
  int count(const Selection& selection);
  /// How many of the rows picked hold each text of the key, in one statement; a text that none holds is
  /// absent.
  std::map<Text, int> count_by(const Selection& selection, const KeyPart& key);
  bool exists(const Selection& selection);
  void insert(const Schema& schema, std::span<Record* const> rows);
  /// Inserts rows that come from another store just as they are, under their own ids.
  void restore(const Schema& schema, std::span<Record* const> rows);
  /// Copies every row of a table into the same, empty, table of `target` under its own ids, cell by cell
  /// without building rows, in chunks that bound the memory. Returns the number of rows.
  /// `goes_on` is asked after each chunk; false ends the copy with Cancelled.
  std::int64_t copy_rows(const Schema& schema, Store& target, const std::function<bool()>& goes_on = {});
  /// Each into the table that its `stored_in` names.
  void insert_placed(std::span<Record* const> rows);
  void update(const Schema& schema, std::span<const Revision> revisions);
  void set(const Schema& schema, Record& row, Member member, const Value& value);
  int set(const Selection& selection, Member member, const Value& value);
  int remove(const Selection& selection);
  /// Builds the table's indexes anew, without the gaps that deleted rows have left.
  void reorganise(const Schema& schema);
  /// Frees the room of the tables' deleted rows and refreshes what plans their queries; ids stay. Outside any
  /// transaction, and only while no other PC is working, since some engines rewrite the whole store.
  void compact(const std::vector<const Schema*>& tables);

  /// Copies the whole store, as it stands at one moment, into a new SQLite file; other PCs wait only while
  /// its pages are copied. False, with nothing done, for a store on PostgreSQL.
  bool back_up(const std::string& file, const GoingOn& going_on = {});
  /// Runs SQL that the operator typed, one statement a line: SELECT, INSERT, UPDATE, DELETE or WITH on the
  /// catalogue's tables, of which the accounts and the password fields are out of reach by any spelling.
  /// All lines run in one transaction, on a connection of their own that ends with them; on PostgreSQL it
  /// logs in as `role`, which `grant_commands` has given its rights. A run of lines that only read takes no
  /// write lock. A Failure names the line. Returns what each line did.
  /// With `goes_on` the lines run on a thread of their own while it is asked on this one about twenty times
  /// a second; false stops the statement at the engine, and the run ends with Cancelled, rolled back.
  std::vector<CommandRows> run_commands(std::span<const CommandLine> lines, const std::string& role = {},
                                        const std::function<bool()>& goes_on = {});
  /// Gives a login role of the server the rights on the catalogue's tables that `run_commands` needs, and
  /// none on the accounts, the password fields or anything else. Run by the role that owns the tables.
  void grant_commands(const std::string& role);
  /// What such lines may reach.
  CommandScope command_scope() const;

  /// Whether a read transaction of a second connection sees the store as it stood at one moment while other
  /// PCs go on writing, so that a snapshot needs no copy.
  bool reads_beside_writers() const;
  /// A second connection to the same store.
  std::unique_ptr<Store> connect_again(Mode mode) const;
  const Catalog& catalog() const;

 private:
  friend class Transaction;
  friend class Rehearsal;

  void read(const Selection& selection, const std::function<Record&()>& next_row, std::string_view end,
            bool in_pieces = false);
  void scan(const Selection& selection, const std::function<void(const Record&)>& visit, std::string_view end,
            bool in_pieces = false);

  struct State;
  std::unique_ptr<State> state_;
};

/// Rolls back unless committed. Transactions nest: an inner one that is not committed undoes only its
/// own work. Never wait for the operator inside one.
class Transaction {
 public:
  explicit Transaction(Store& store);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  void commit();

 private:
  Store& store_;
  bool open_ = true;
};

/// Work that is always undone, and that the jobs inside it cannot tell from the store alone: their own
/// transactions begin and commit as if nothing were open. The benchmark runs each job in one, so that the
/// school it measures stays as it was.
class Rehearsal {
 public:
  explicit Rehearsal(Store& store);
  Rehearsal(const Rehearsal&) = delete;
  Rehearsal& operator=(const Rehearsal&) = delete;
  ~Rehearsal();

 private:
  Store& store_;
  Transaction undone_;
};

inline void Store::insert_placed(std::span<Record* const> rows) {
  std::map<const Schema*, std::vector<Record*>> by_table;
  for (Record* row : rows) by_table[row->stored_in].push_back(row);
  Transaction transaction(*this);
  for (const auto& [table, its_rows] : by_table) insert(*table, its_rows);
  transaction.commit();
}

}  // namespace ostrel

#include "platform/store/query.h"  // IWYU pragma: export
