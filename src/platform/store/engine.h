#pragma once

#include "platform/store/commands.h"
#include "platform/store/statement.h"
#include "platform/store/store.h"

namespace ostrel {

/// One row of a result. NULL, and whatever is not of the type asked for, reads as blank.
class Cells {
 public:
  virtual std::string_view text(int column) const = 0;
  virtual std::int64_t whole(int column) const = 0;
  virtual Number number(int column) const = 0;
  virtual bool flag(int column) const = 0;

 protected:
  ~Cells() = default;
};

/// Where the engines' SQL differs.
struct Dialect {
  const char* id_type;
  const char* text_type;  ///< compares by bytes
  const char* begin_writing;
  const char* begin_reading;
  const char* lock_schema;    ///< lets one PC at a time migrate; may be empty
  const char* list_schema;    ///< (table, column) and (table, index)
  const char* returning_id;   ///< ends an INSERT
  const char* after_restore;  ///< follows rows that came with their own ids; {0} is the table; may be empty
  const char* reindex;        ///< goes before a table's name
  const char* compact_table;  ///< goes before a table's name; frees its room and refreshes its statistics
  const char* compact_store;  ///< what `compact_table` leaves to the whole store; may be empty
  const char* in_list;        ///< {0} is the parameter, {1} the type of its items
  const char* list_brackets;
  bool escapes_controls;  ///< in the texts of a list
};

/// Lets a unique_ptr own a handle of a C library.
template <auto release>
struct Releaser {
  void operator()(auto* handle) const { release(handle); }
};

namespace reasons {
constexpr const char* disk_full = "磁碟空間不足";
constexpr const char* busy = "其他使用者正在寫入，請稍後再試";
constexpr const char* read_only = "資料庫是唯讀的";
}  // namespace reasons

/// A connection. Its Failures give the reason alone; the Store adds the table.
class Engine {
 public:
  /// How long a statement waits for another PC's transaction.
  static constexpr std::chrono::seconds patience{15};
  static constexpr std::size_t most_prepared = 500;

  virtual ~Engine() = default;

  virtual const Dialect& dialect() const = 0;
  /// For messages: never holds a password.
  virtual std::string name() const = 0;

  /// Any number of statements without parameters.
  virtual void run(const std::string& script) = 0;
  /// Runs a rollback, unless a failure has ended the transaction already.
  virtual void undo(const char* script) noexcept = 0;
  virtual void read(const Statement& statement, const std::function<void(const Cells&)>& take) = 0;
  /// The same for a read of many rows, which an engine that would otherwise hand them over whole hands over a
  /// piece at a time inside a transaction, so that the first come early and the memory stays bounded.
  virtual void read_in_pieces(const Statement& statement, const std::function<void(const Cells&)>& take) {
    read(statement, take);
  }
  /// Returns the number of rows written. `new_ids` receives the id of each row of an INSERT.
  virtual int write(const Statement& statement, std::vector<RowId>* new_ids) = 0;
  /// False also when a failure has spoilt the transaction or ended it.
  virtual bool in_transaction() const = 0;

  /// Takes, changes or frees this connection's lock on a name. When refused, the lock stays as it was.
  virtual bool lock(std::int32_t key, std::optional<Access> access) = 0;

  /// Asked about ten times a second while a statement waits for another PC; false gives up the wait.
  std::function<bool(std::chrono::milliseconds waited)> waiting;

  /// Copies the whole store, as it stands at one moment, into a new SQLite file. False when the engine
  /// cannot.
  virtual bool back_up(const std::string& file, const GoingOn& going_on) = 0;
  /// Whether a read transaction of a second connection sees the store as it stood at its first read, and
  /// keeps no writer waiting. Otherwise a snapshot is a copy made by `back_up`.
  virtual bool reads_beside_writers() const = 0;

  // SQL that the operator types runs on a connection of its own, which ends with the run, so that nothing
  // it sets stays with this one. There the engine itself keeps it to the scope, whatever its spelling.

  /// That connection, or null where the lines run on this one: a store in memory, which nothing else can
  /// open. On PostgreSQL it logs in as `role`, whose rights keep it to the scope.
  virtual std::unique_ptr<Engine> open_commands(const std::string& role) = 0;
  /// Whether the line can do nothing but read, so that a run of such lines needs no write lock where the
  /// engine has one. False also for a line that the engine cannot make out.
  virtual bool command_only_reads(const std::string& /*sql*/) { return false; }
  /// Follows the beginning of the lines' transaction.
  virtual void begin_commands(const CommandScope& scope) = 0;
  /// Refuses, before it runs, a line that holds more than one statement, or that the engine can tell
  /// reaches beyond the scope. Its words have passed `refusal`.
  virtual void check_command(const std::string& sql) = 0;
  /// Runs a line that has passed the check; refused still where it reaches beyond the scope.
  virtual void run_command(const std::string& sql, CommandRows& result) = 0;
  /// Before the commit: takes away what `begin_commands` set up, which the office's own work must not meet.
  virtual void end_commands() = 0;
  /// From any thread: the statement that runs now on this connection fails soon, as the lines' own
  /// connection does when the clerk stops them.
  virtual void interrupt() noexcept = 0;
  /// Gives `role` the rights that `open_commands` needs, and no more; false where the engine needs none.
  virtual bool grant_commands(const std::string& role, const CommandScope& scope) = 0;
};

std::unique_ptr<Engine> open_sqlite(const std::string& path, Store::Mode mode);
std::unique_ptr<Engine> open_postgres(const std::string& url, Store::Mode mode);

}  // namespace ostrel
