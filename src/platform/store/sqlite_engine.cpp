#include <cmath>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <thread>
#include <unordered_map>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "platform/store/engine.h"
#include "platform/store/lock_file.h"
#include "platform/store/sql.h"
#include "platform/store/sqlite_reasons.h"
#include "platform/text/failure.h"

namespace ostrel {
namespace {

constexpr Dialect sqlite_dialect{
    .id_type = "integer PRIMARY KEY AUTOINCREMENT",
    .text_type = "text",
    .begin_writing = "BEGIN IMMEDIATE",
    .begin_reading = "BEGIN",
    .lock_schema = "",
    .list_schema =
        "SELECT t.name, c.name FROM sqlite_schema t, pragma_table_info(t.name) c WHERE t.type = 'table' "
        "UNION ALL SELECT tbl_name, name FROM sqlite_schema WHERE type = 'index'",
    .returning_id = "",
    .after_restore = "",
    .reindex = "REINDEX ",
    .compact_table = "ANALYZE ",
    .compact_store = "VACUUM",
    .in_list = " IN (SELECT value FROM json_each({0}))",
    .list_brackets = "[]",
    .escapes_controls = true,
};

class SqliteCells final : public Cells {
 public:
  explicit SqliteCells(sqlite3_stmt* statement) : statement_(statement) {}

  std::string_view text(int column) const override {
    sqlite3_value* value = sqlite3_column_value(statement_, column);
    const char* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return text ? std::string_view(text, sqlite3_value_bytes(value)) : "";
  }

  std::int64_t whole(int column) const override {
    return sqlite3_value_int64(sqlite3_column_value(statement_, column));
  }

  Number number(int column) const override {
    sqlite3_value* value = sqlite3_column_value(statement_, column);
    if (sqlite3_value_type(value) != SQLITE_FLOAT) return sqlite3_value_int64(value);
    const double real = sqlite3_value_double(value);
    return std::abs(real) < 1e17 ? Number::nearest(real) : 0;
  }

  bool flag(int column) const override { return whole(column) != 0; }

 private:
  sqlite3_stmt* statement_;
};

/// The temporary triggers that guard the rows of a table that holds a password against the operator's lines,
/// where the authoriser is not told: the columns of an INSERT, and the rows that a REPLACE deletes. What runs
/// inside them is theirs, not the operator's. Their names carry a token of the run that no line can know.
constexpr std::string_view guard_prefix = "ostrel_guard_";

/// Functions that hand out the program's memory or files.
constexpr std::string_view refused_functions[]{"load_extension", "fts3_tokenizer", "readfile", "writefile",
                                               "edit"};

/// Table-valued functions that read nothing but their arguments.
constexpr std::string_view open_functions[]{"json_each", "json_tree"};

/// Lets an operator's statement reach the scope alone, and nothing of the database beyond it: no ATTACH,
/// PRAGMA, schema change, transaction control or extension. It is told of every column that a statement
/// reads, through a view, a trigger or "*", though not of what a NATURAL or USING join compares, and of
/// every column that an UPDATE sets.
struct Authoriser {
  const CommandScope* scope = nullptr;
  std::set<std::string> holding;  ///< of the scope
  std::set<std::string> guards;   ///< this run's own triggers
  std::set<std::string> own;      ///< the line's WITH tables, which nothing of the database is named
  std::string refused;

  static int check(void* self, int action, const char* one, const char* two, const char* database,
                   const char* inside) {
    auto& authoriser = *static_cast<Authoriser*>(self);
    if (inside && authoriser.guards.contains(inside)) return SQLITE_OK;
    // A table is read thus, by no column and with no database named, when the line only counts its rows or
    // takes no field of it, whatever the table is; by a name of the line's own it is a WITH table.
    if (action == SQLITE_READ && !database && one && two && !*two &&
        std::ranges::any_of(authoriser.own,
                            [&](const std::string& name) { return sqlite3_stricmp(name.c_str(), one) == 0; }))
      return SQLITE_OK;
    std::string why = authoriser.reason(action, one ? one : "", two ? two : "", database ? database : "main");
    if (why.empty()) return SQLITE_OK;
    if (authoriser.refused.empty()) authoriser.refused = std::move(why);
    return SQLITE_DENY;
  }

  std::string reason(int action, const std::string& one, const std::string& two,
                     const std::string& database) const {
    const auto table_reason = [&](const std::string& table, const std::string& field) -> std::string {
      if (database != "main") return refusal_of(database + "." + table, {}, *scope);
      if (scope->closed.contains(table) || !scope->tables.contains(table) ||
          scope->hidden.contains({table, field}))
        return refusal_of(table, field, *scope);
      return {};
    };
    // A row of these is deleted, or given another number, with its password.
    const bool holds = database == "main" && holding.contains(one);
    switch (action) {
      case SQLITE_SELECT:
      case SQLITE_RECURSIVE: return {};
      case SQLITE_DELETE: return holds ? refusal_of_rows(one, *scope) : table_reason(one, {});
      case SQLITE_INSERT: return table_reason(one, {});
      case SQLITE_READ:
        if (database == "main" && std::ranges::count(open_functions, one) > 0) return {};
        return table_reason(one, two);
      case SQLITE_UPDATE:
        if (holds && (sqlite3_stricmp(two.c_str(), "id") == 0 || sqlite3_stricmp(two.c_str(), "rowid") == 0))
          return refusal_of_rows(one, *scope);
        return table_reason(one, two);
      case SQLITE_FUNCTION:
        if (std::ranges::count(refused_functions, two) > 0) return fmt::format("不能使用函數 {}", two);
        return {};
      case SQLITE_ATTACH:
      case SQLITE_DETACH: return "不能連結其他資料庫檔";
      case SQLITE_PRAGMA: return "不能使用 PRAGMA";
      case SQLITE_TRANSACTION:
      case SQLITE_SAVEPOINT: return "命令都在同一個交易中執行，不能另行開始或結束交易";
      default: return "不能改變資料表的結構";
    }
  }
};

/// What the operator is told of an error of the engine in a line: the name that the line gave and the store
/// lacks, and no value that the message quotes.
std::string told_of_line(const std::string& message) {
  for (const auto& [said, kind] :
       {std::pair{"no such column: ", "欄位"}, std::pair{"no such table: ", "資料表"}})
    if (message.starts_with(said)) return missing_name(kind, message.substr(std::string_view(said).size()));
  return without_value(message, '\'');
}

/// Sixteen random bytes in hexadecimal.
std::string run_token() {
  std::random_device random;
  std::string token;
  for (int piece = 0; piece < 4; ++piece) token += fmt::format("{:08x}", random());
  return token;
}

class SqliteEngine final : public Engine {
 public:
  /// A connection `for_commands` runs nothing but the operator's lines, on a store that exists.
  SqliteEngine(const std::string& path, Store::Mode mode, bool for_commands = false)
      : path_(path), for_commands_(for_commands) {
    const int access = mode == Store::Mode::read_only ? SQLITE_OPEN_READONLY
                       : for_commands                 ? SQLITE_OPEN_READWRITE
                                                      : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &opened, access | SQLITE_OPEN_NOMUTEX, nullptr);
    database_.reset(opened);
    if (result != SQLITE_OK) throw Failure(fmt::format("無法開啟資料庫 {}：{}", path, reason()));
    sqlite3_busy_handler(opened, &SqliteEngine::wait, this);
    // Otherwise a quoted column that the table lacks would read as its own name.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    if (for_commands) {
      sqlite3_db_config(opened, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
      sqlite3_db_config(opened, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
      sqlite3_db_config(opened, SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER, 0, nullptr);
      sqlite3_db_config(opened, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
      sqlite3_limit(opened, SQLITE_LIMIT_ATTACHED, 0);
      return;
    }
    // 64 MB. A file that is no database is reported by the first real statement.
    sqlite3_exec(opened, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
    if (mode == Store::Mode::scratch) {
      // What a rollback needs of a file that starts empty is little, and is kept in memory.
      sqlite3_exec(opened, "PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF", nullptr, nullptr,
                   nullptr);
      return;
    }
    // With a write-ahead log a reader keeps the moment it began while others commit, so a long run reads
    // one state of the store without a copy of it and without keeping anyone waiting. The mode stays with
    // the file; a store in memory, or one that cannot be written, keeps its journal.
    write_ahead_ = journal_mode(mode == Store::Mode::read_only ? "PRAGMA journal_mode"
                                                               : "PRAGMA journal_mode = WAL") == "wal";
  }

  const Dialect& dialect() const override { return sqlite_dialect; }
  std::string name() const override { return path_; }

  void run(const std::string& script) override {
    check(sqlite3_exec(database_.get(), script.c_str(), nullptr, nullptr, nullptr));
  }

  void undo(const char* script) noexcept override {
    sqlite3_exec(database_.get(), script, nullptr, nullptr, nullptr);
  }

  void read(const Statement& statement, const std::function<void(const Cells&)>& take) override {
    const Running running = start(statement.sql);
    bind(running.get(), statement.parameters);
    const SqliteCells cells(running.get());
    while (step(running.get())) take(cells);
  }

  int write(const Statement& statement, std::vector<RowId>* new_ids) override {
    const Running running = start(statement.sql);
    const std::size_t each = statement.parameters_each();
    int written = 0;
    for (std::size_t time = 0; time < statement.times; ++time) {
      bind(running.get(), std::span(statement.parameters).subspan(time * each, each));
      step(running.get());
      sqlite3_reset(running.get());
      written += sqlite3_changes(database_.get());
      if (new_ids) new_ids->push_back(sqlite3_last_insert_rowid(database_.get()));
    }
    return written;
  }

  std::unique_ptr<Engine> open_commands(const std::string&) override {
    const char* file = sqlite3_db_filename(database_.get(), "main");
    if (!file || !*file) return nullptr;
    return std::make_unique<SqliteEngine>(file, Store::Mode::read_write, true);
  }

  void begin_commands(const CommandScope& scope) override {
    scope_ = scope;
    authoriser_.scope = &scope_;
    authoriser_.holding = scope_.holding();
    authoriser_.guards.clear();
    guards_.clear();  // a run that failed has rolled its own back
    const std::string token = run_token();
    const auto guard = [&](const std::string& table, const std::string& what, const std::string& when,
                           const std::string& refused) {
      const std::string name = fmt::format("{}{}_{}_{}", guard_prefix, token, table, what);
      authoriser_.guards.insert(name);
      guards_.push_back(sql::identifier(name));
      run(fmt::format("CREATE TEMP TRIGGER {} {} BEGIN SELECT RAISE(ABORT, {}); END", guards_.back(), when,
                      sql::literal(refused)));
    };
    for (const auto& [table, field] : scope_.hidden) {
      if (scope_.closed.contains(table)) continue;
      guard(table, field,
            fmt::format("BEFORE INSERT ON main.{0} WHEN NEW.{1} IS NOT NULL AND NEW.{1} <> ''",
                        sql::identifier(table), sql::identifier(field)),
            refusal_of(table, field, scope_));
    }
    // With recursive triggers, the rows that a REPLACE deletes fire the triggers of a delete too. The
    // authoriser is told of the others, and of every column that an UPDATE sets, among them the id.
    run("PRAGMA recursive_triggers = ON");
    for (const std::string& table : authoriser_.holding)
      guard(table, "delete", "BEFORE DELETE ON main." + sql::identifier(table),
            refusal_of_rows(table, scope_));
    map_secrets();
    make_open_functions();
    // Here the authoriser also judges a statement that the engine prepares again by itself.
    if (for_commands_) sqlite3_set_authorizer(database_.get(), &Authoriser::check, &authoriser_);
  }

  bool command_only_reads(const std::string& sql) override {
    sqlite3_stmt* fresh = nullptr;
    if (sqlite3_prepare_v2(database_.get(), sql.c_str(), -1, &fresh, nullptr) != SQLITE_OK) return false;
    const Prepared prepared(fresh);
    return prepared && sqlite3_stmt_readonly(fresh);
  }

  void check_command(const std::string& sql) override { authorised(sql); }

  void run_command(const std::string& sql, CommandRows& result) override {
    const Prepared prepared = authorised(sql);
    sqlite3_stmt* statement = prepared.get();
    const int columns = sqlite3_column_count(statement);
    for (int column = 0; column < columns; ++column)
      result.columns.emplace_back(sqlite3_column_name(statement, column));
    while (step_line(statement)) {
      auto& row = result.rows.emplace_back();
      for (int column = 0; column < columns; ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(text ? text : "");
      }
    }
    if (columns == 0) result.written = sqlite3_changes(database_.get());
  }

  void end_commands() override {
    if (for_commands_) {
      sqlite3_set_authorizer(database_.get(), nullptr, nullptr);
      return;
    }
    for (const std::string& trigger : std::exchange(guards_, {}))
      run("DROP TRIGGER IF EXISTS temp." + trigger);
    run("PRAGMA recursive_triggers = OFF");
  }

  void interrupt() noexcept override { sqlite3_interrupt(database_.get()); }

  bool grant_commands(const std::string&, const CommandScope&) override { return false; }

  bool in_transaction() const override { return !sqlite3_get_autocommit(database_.get()); }

  bool reads_beside_writers() const override { return write_ahead_; }

  bool lock(std::int32_t key, std::optional<Access> access) override {
    const std::string file = sqlite3_db_filename(database_.get(), "main");
    if (file.empty()) return true;  // in memory, where nobody else can be
    if (!locks_) locks_.emplace(file + "-holds");
    return locks_->lock(key, access);
  }

  /// Writers of other connections wait only while the pages are copied. A file is read through a connection
  /// of its own, which sees what has been committed even while this one is inside a transaction.
  bool back_up(const std::string& file, const GoingOn& going_on) override {
    const auto opened = [](const std::string& path, int access) {
      sqlite3* database = nullptr;
      const int result = sqlite3_open_v2(path.c_str(), &database, access, nullptr);
      std::unique_ptr<sqlite3, Releaser<sqlite3_close>> owned(database);
      if (result != SQLITE_OK)
        throw Failure(fmt::format("無法開啟 {}：{}", path, sqlite_reason(database, path)));
      return owned;
    };
    const auto target = opened(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // The copy is private and thrown away after the run, so it needs neither a journal nor the disk's word.
    sqlite3_exec(target.get(), "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF", nullptr, nullptr,
                 nullptr);
    const char* own_file = sqlite3_db_filename(database_.get(), "main");
    const bool in_memory = !own_file || !*own_file;
    const auto reader = in_memory ? nullptr : opened(own_file, SQLITE_OPEN_READONLY);
    sqlite3_backup* backup =
        sqlite3_backup_init(target.get(), "main", in_memory ? database_.get() : reader.get(), "main");
    if (!backup) throw Failure(sqlite_reason(target.get(), file));
    // Copied a piece at a time for one who follows the work, from one read of the store: other PCs' commits
    // meanwhile would start the copy over.
    const bool in_pieces = going_on && reader && write_ahead_ &&
                           sqlite3_exec(reader.get(), "BEGIN; SELECT count(*) FROM sqlite_schema", nullptr,
                                        nullptr, nullptr) == SQLITE_OK;
    constexpr int pages_at_once = 4096;
    // The source's busy handler is not called here, so another PC's commit is waited for by hand.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    int step = SQLITE_OK;
    bool stopped = false;
    do {
      step = sqlite3_backup_step(backup, in_pieces ? pages_at_once : -1);
      if (step == SQLITE_BUSY || step == SQLITE_LOCKED) sqlite3_sleep(20);
      if (step == SQLITE_OK && going_on) {
        const int pages = std::max(1, sqlite3_backup_pagecount(backup));
        stopped = !going_on(1.0 - static_cast<double>(sqlite3_backup_remaining(backup)) / pages);
      }
    } while (!stopped && (step == SQLITE_OK || ((step == SQLITE_BUSY || step == SQLITE_LOCKED) &&
                                                std::chrono::steady_clock::now() < deadline)));
    sqlite3_backup_finish(backup);
    if (in_pieces) sqlite3_exec(reader.get(), "COMMIT", nullptr, nullptr, nullptr);
    if (stopped) throw Cancelled();
    if (step == SQLITE_BUSY || step == SQLITE_LOCKED) throw Failure(reasons::busy);
    if (step == SQLITE_FULL || (step & 0xff) == SQLITE_IOERR)
      throw Failure(fmt::format("無法寫入檔案 {}：{}", file, sqlite_reason(target.get(), file)));
    if (step != SQLITE_DONE) throw Failure(sqlite_reason(target.get(), file));
    // The pages say write-ahead log when the store's do; the copy is one file, readable where it lies.
    sqlite3_exec(target.get(), "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
    return true;
  }

 private:
  using Prepared = std::unique_ptr<sqlite3_stmt, Releaser<sqlite3_finalize>>;

  /// While another PC writes; zero gives up.
  static int wait(void* self, int times) {
    using namespace std::chrono;
    auto& engine = *static_cast<SqliteEngine*>(self);
    if (times == 0) engine.waited_since_ = steady_clock::now();
    const auto waited = duration_cast<milliseconds>(steady_clock::now() - engine.waited_since_);
    if (waited >= patience || (engine.waiting && !engine.waiting(waited))) return 0;
    std::this_thread::sleep_for(milliseconds(times < 10 ? 10 : 100));
    return 1;
  }

  using Running = std::unique_ptr<sqlite3_stmt, Releaser<sqlite3_reset>>;

  /// Prepared under the authoriser. On a connection that is not the commands' own it is taken away again
  /// at once: a statement that is prepared anew after a schema change would otherwise be judged by it too.
  Prepared authorised(const std::string& sql) {
    authoriser_.own = own_tables(sql);
    authoriser_.refused.clear();
    if (!for_commands_) sqlite3_set_authorizer(database_.get(), &Authoriser::check, &authoriser_);
    sqlite3_stmt* fresh = nullptr;
    const char* rest = nullptr;
    const int result = sqlite3_prepare_v2(database_.get(), sql.c_str(), -1, &fresh, &rest);
    if (!for_commands_) sqlite3_set_authorizer(database_.get(), nullptr, nullptr);
    Prepared prepared(fresh);
    if (!authoriser_.refused.empty()) throw Failure(authoriser_.refused);
    if (result != SQLITE_OK) throw Failure(told_of_line(reason()));
    if (!prepared) throw Failure("這一行沒有命令");
    if (std::string_view(rest).find_first_not_of(" \t\r\n;") != std::string_view::npos)
      throw Failure("一行只能有一個命令");
    check_program(sql);
    return prepared;
  }

  /// The line's WITH names that no table, view or table-valued function of the store or the engine bears:
  /// whatever the line reads by one of them is its own.
  std::set<std::string> own_tables(const std::string& sql) {
    std::set<std::string> own;
    sqlite3_set_authorizer(database_.get(), nullptr, nullptr);
    for (const std::string& name : with_names(sql)) {
      sqlite3_stmt* probe = nullptr;
      const int found = sqlite3_prepare_v2(
          database_.get(), ("SELECT 1 FROM " + sql::identifier(name)).c_str(), -1, &probe, nullptr);
      sqlite3_finalize(probe);
      if (found != SQLITE_OK &&
          std::string_view(sqlite3_errmsg(database_.get())).starts_with("no such table") &&
          !name.starts_with(own_prefix))
        own.insert(name);
    }
    if (for_commands_) sqlite3_set_authorizer(database_.get(), &Authoriser::check, &authoriser_);
    return own;
  }

  /// The tables and indexes whose pages hold the closed tables or a hidden field, by their first page, with
  /// the places of the hidden fields among their columns.
  void map_secrets() {
    secret_pages_.clear();
    std::set<std::string> tables = scope_.closed;
    for (const auto& [table, field] : scope_.hidden) tables.insert(table);
    const auto each = [&](const char* sql, const std::string& name, const auto& take) {
      read({.sql = sql, .parameters = {name}}, [&](const Cells& cells) { take(cells); });
    };
    for (const std::string& table : tables) {
      std::map<std::int64_t, std::string> hidden;  // by the column's place in the table
      each("SELECT cid, name FROM pragma_table_info($1)", table, [&](const Cells& cells) {
        const std::string field(cells.text(1));
        if (scope_.closed.contains(table) || scope_.hidden.contains({table, field}))
          hidden.emplace(cells.whole(0), field);
      });
      std::map<std::int64_t, std::string> indexes;
      each("SELECT rootpage, type, name FROM main.sqlite_schema WHERE tbl_name = $1 AND rootpage > 0", table,
           [&](const Cells& cells) {
             secret_pages_[cells.whole(0)] = {.table = table, .hidden = {}};
             if (cells.text(1) == "table") secret_pages_[cells.whole(0)].hidden = hidden;
             if (cells.text(1) == "index") indexes.emplace(cells.whole(0), cells.text(2));
           });
      for (const auto& [root, index] : indexes)
        each("SELECT seqno, cid FROM pragma_index_info($1)", index, [&](const Cells& cells) {
          if (const auto found = hidden.find(cells.whole(1)); found != hidden.end())
            secret_pages_[root].hidden.emplace(cells.whole(0), found->second);
        });
    }
  }

  /// The authoriser is not told of the fields that a NATURAL or USING join compares, nor even of the table
  /// that such a join brings in. The statement's program, however, opens every table and index that it
  /// reaches and reads each column by its place.
  void check_program(const std::string& sql) {
    std::map<std::int64_t, const SecretPages*> cursors;
    const Prepared program = prepare_plain("EXPLAIN " + sql);
    while (step(program.get())) {
      const SqliteCells cells(program.get());
      const std::string_view opcode = cells.text(1);
      const std::int64_t cursor = cells.whole(2), second = cells.whole(3);
      if (opcode == "OpenRead" || opcode == "OpenWrite" || opcode == "ReopenIdx") {
        const auto found = secret_pages_.find(second);
        if (found == secret_pages_.end() || cells.whole(4) != 0) {
          cursors.erase(cursor);
          continue;
        }
        if (scope_.closed.contains(found->second.table))
          throw Failure(refusal_of(found->second.table, {}, scope_));
        // A cursor that writes reads the other fields of a row that it changes, to write them back as they
        // were; what it reads beyond them, the authoriser is told of.
        if (opcode != "OpenWrite") cursors[cursor] = &found->second;
      } else if (opcode == "OpenDup") {
        if (const auto found = cursors.find(second); found != cursors.end()) cursors[cursor] = found->second;
      } else if (opcode == "Column") {
        const auto found = cursors.find(cursor);
        if (found == cursors.end()) continue;
        if (const auto field = found->second->hidden.find(second); field != found->second->hidden.end())
          throw Failure(refusal_of(found->second->table, field->second, scope_));
      }
    }
  }

  bool step_line(sqlite3_stmt* statement) {
    const int result = sqlite3_step(statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) throw Failure(told_of_line(reason()));
    return result == SQLITE_ROW;
  }

  /// A table-valued function is made on its first use, where the authoriser would be told of what the engine
  /// reads and writes of its own schema for it, and would refuse it for that, not for what it is.
  void make_open_functions() {
    for (const std::string_view function : {"json_each", "json_tree", "dbstat"}) {
      sqlite3_stmt* made = nullptr;
      sqlite3_prepare_v2(database_.get(), fmt::format("SELECT * FROM {}", function).c_str(), -1, &made,
                         nullptr);
      sqlite3_finalize(made);
    }
  }

  Prepared prepare_plain(const std::string& sql) {
    sqlite3_stmt* fresh = nullptr;
    check(sqlite3_prepare_v2(database_.get(), sql.c_str(), -1, &fresh, nullptr));
    return Prepared(fresh);
  }

  /// The mode that the pragma leaves, or nothing when the file is no database.
  std::string journal_mode(const char* pragma) {
    sqlite3_stmt* asked = nullptr;
    if (sqlite3_prepare_v2(database_.get(), pragma, -1, &asked, nullptr) != SQLITE_OK) return {};
    const Prepared owned(asked);
    if (sqlite3_step(asked) != SQLITE_ROW) return {};
    const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(asked, 0));
    return mode ? mode : "";
  }

  Running start(const std::string& sql) {
    if (prepared_.size() >= most_prepared) prepared_.clear();
    Prepared& prepared = prepared_[sql];
    if (!prepared) {
      sqlite3_stmt* fresh = nullptr;
      check(sqlite3_prepare_v3(database_.get(), sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &fresh, nullptr));
      prepared.reset(fresh);
    }
    return Running(prepared.get());
  }

  void bind(sqlite3_stmt* statement, std::span<const Parameter> parameters) {
    struct {
      sqlite3_stmt* to;
      int place = 0;
      int operator()(std::monostate) { return sqlite3_bind_null(to, ++place); }
      int operator()(std::int64_t whole) { return sqlite3_bind_int64(to, ++place, whole); }
      int operator()(Number number) { return sqlite3_bind_double(to, ++place, number.to_double()); }
      int operator()(const std::string& text) {
        return sqlite3_bind_text(to, ++place, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
      }
    } next{statement};
    for (const Parameter& parameter : parameters) check(std::visit(next, parameter));
  }

  bool step(sqlite3_stmt* statement) {
    const int result = sqlite3_step(statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) throw Failure(reason());
    return result == SQLITE_ROW;
  }

  void check(int result) const {
    if (result != SQLITE_OK) throw Failure(reason());
  }

  std::string reason() const {
    switch (sqlite3_errcode(database_.get())) {
      case SQLITE_AUTH:
        if (!authoriser_.refused.empty()) return authoriser_.refused;
        break;
      default: break;
    }
    return sqlite_reason(database_.get(), path_);
  }

  std::string path_;
  bool for_commands_ = false;
  CommandScope scope_;
  Authoriser authoriser_;
  std::vector<std::string> guards_;  ///< the temporary triggers of the operator's lines
  struct SecretPages {
    std::string table;
    std::map<std::int64_t, std::string> hidden;  ///< field by its place among the columns
  };
  std::map<std::int64_t, SecretPages> secret_pages_;  ///< by the first page
  std::unique_ptr<sqlite3, Releaser<sqlite3_close>> database_;
  std::unordered_map<std::string, Prepared> prepared_;
  std::optional<LockFile> locks_;
  std::chrono::steady_clock::time_point waited_since_;
  bool write_ahead_ = false;
};

}  // namespace

std::unique_ptr<Engine> open_sqlite(const std::string& path, Store::Mode mode) {
  // SQLite would take an empty path for a temporary store, and all that was typed into it would be lost.
  if (path.empty()) throw Failure("未指定資料庫");
  if (std::error_code unknown; std::filesystem::is_directory(path, unknown))
    throw Failure(fmt::format("無法開啟資料庫 {}：這是一個資料夾，不是資料庫檔。請將它改名或移走。", path));
  if (mode == Store::Mode::read_write && path != ":memory:") {
    check_writable_store(path);
    // By the user's umask, as the group's other files: the engine itself would leave the office's group
    // without the right to write. The students' records are nobody else's to read.
    if (const int made = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0660); made >= 0)
      ::close(made);
  }
  return std::make_unique<SqliteEngine>(path, mode);
}

}  // namespace ostrel
