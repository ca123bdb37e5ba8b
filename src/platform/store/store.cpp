/*
 * Carries out reads, writes, transactions and typed commands on one database, through an Engine
 * for PostgreSQL or SQLite. The public methods build statements from a Selection or Schema and the
 * engine's dialect, and State runs them, calling the store's hooks and putting the context before
 * a failure. State also counts the open transactions: the first begins the engine's own, further
 * ones are savepoints inside it, and one destroyed without a commit is undone. Commands may run on
 * a connection of their own, with a second thread where the caller wants to be able to stop them.
 */
#include "platform/store/store.h"

#include <atomic>
#include <future>
#include <map>
#include <set>
#include <utility>

#include "platform/store/file_notes.h"
#include "platform/store/holds.h"
#include "platform/store/migration.h"
#include "platform/store/sql.h"
#include "platform/text/failure.h"

namespace ostrel {
namespace {

/// Bounds the memory that the parameters of one statement take.
constexpr std::size_t rows_at_once = 5000;

// 12,000 items are worked on as 5,000, 5,000 and 2,000; an empty span calls nothing. A caller that
// needs the batches to succeed or fail as one must open a transaction around them.
template <class Item>
void in_batches(std::span<Item> items, auto work) {
  for (std::size_t done = 0; done < items.size(); done += rows_at_once)
    work(items.subspan(done, std::min(rows_at_once, items.size() - done)));
}

/// Puts what was being done before an engine's reason for failing.
auto explained(std::string_view doing, std::string_view subject, auto work) {
  // Only a Failure is reworded; exceptions of other types pass through as they are.
  try {
    return work();
  } catch (const Failure& reason) {
    throw Failure(fmt::format("無法{} {}：{}", doing, subject, reason.what()));
  }
}

// An empty `only` selects every member. Members that the order needs are read as well: of a, b and
// c, with only c wanted and a sorted by, the result is 0 and 2. The columns come out ascending,
// which Store::read needs for its binary search.
std::vector<int> columns_read(const Selection& selection) {
  std::vector<int> columns;
  for (int column = 0; const Member member : selection.schema->members) {
    if (selection.only.empty() || std::ranges::count(selection.only, member) > 0 ||
        std::ranges::count(selection.order, member, &KeyPart::member) > 0)
      columns.push_back(column);
    ++column;
  }
  return columns;
}

void fill(Record& row, Member member, const Cells& cells, int place) {
  switch (member.kind) {
    case Member::Kind::text: member.in<Text>(row).assign(cells.text(place)); break;
    case Member::Kind::number: member.in<Number>(row) = cells.number(place); break;
    case Member::Kind::date: member.in<Date>(row) = Date::parse_iso(cells.text(place)); break;
    case Member::Kind::flag: member.in<bool>(row) = cells.flag(place); break;
    case Member::Kind::whole: {
      const std::int64_t whole = cells.whole(place);
      // A number that does not fit an int is read as 0, and raw_cell must do the same.
      member.in<int>(row) = std::in_range<int>(whole) ? static_cast<int>(whole) : 0;
    }
  }
}

/// Nines to the field's width, a day no school keeps, or true: what no rule could take for a blank.
void mark_unread(Record& row, Member member, const Field& field) {
  // A width of 8 with 2 decimals leaves 8 - 3 = 5 nines, 99999; the one more is for the decimal
  // point. Nine nines still fit a 32-bit int, while ten would make stoi throw.
  const int nines = std::clamp(field.width - (field.decimals > 0 ? field.decimals + 1 : 0), 1, 9);
  const int whole = std::stoi(std::string(nines, '9'));
  switch (member.kind) {
    case Member::Kind::text: member.in<Text>(row) = Text(std::string(std::max(field.width, 1), '9')); break;
    case Member::Kind::number: member.in<Number>(row) = whole; break;
    case Member::Kind::date: member.in<Date>(row) = Date::gregorian(2099, 9, 9); break;
    case Member::Kind::flag: member.in<bool>(row) = true; break;
    case Member::Kind::whole: member.in<int>(row) = whole; break;
  }
}

/// What `fill` and then `sql::parameter` would make of a cell, without the row between them.
Parameter raw_cell(Member member, const Cells& cells, int place) {
  switch (member.kind) {
    case Member::Kind::text: return std::string(cells.text(place));
    case Member::Kind::number: return cells.number(place);
    case Member::Kind::flag: return std::int64_t{cells.flag(place)};
    case Member::Kind::date: {
      const Date date = Date::parse_iso(cells.text(place));
      // A blank date travels as NULL, not as an empty text.
      return date.blank() ? Parameter() : Parameter(date.iso());
    }
    case Member::Kind::whole: {
      const std::int64_t whole = cells.whole(place);
      return std::in_range<int>(whole) ? whole : 0;
    }
  }
  return {};
}

/// Field::fitted, in place and without its cost for what already fits.
void fit(Record& row, const Field& field, Member member) {
  // Numbers are rounded every time, but a text is assigned anew only when it is too long.
  if (member.kind == Member::Kind::number)
    member.in<Number>(row) = member.in<Number>(row).rounded(field.decimals);
  if (member.kind == Member::Kind::text && std::ssize(member.in<Text>(row).view()) > field.width)
    member.in<Text>(row) = member.in<Text>(row).left(field.width);
}

/// Fits the fields that were changed, and lists those that still differ.
void find_changes(const Schema& schema, const Store::Revision& revision, std::vector<int>& columns) {
  columns.clear();
  for (int column = 0; column < std::ssize(schema.members); ++column) {
    const Member member = schema.members[column];
    // Fields that the edit left alone are not fitted, so an old value that is too wide stays as it
    // is and is not written back.
    if (member.same(*revision.before, *revision.after)) continue;
    fit(*revision.after, schema.fields[column], member);
    // Compared again because fitting can undo the edit: with 2 decimals, 1.50 changed to 1.501 is
    // rounded back to 1.50 and needs no write.
    if (!member.same(*revision.before, *revision.after)) columns.push_back(column);
  }
}

/// An edit writes to the row that it was begun on, or nowhere.
Failure row_gone() {
  return Failure("這筆資料已被其他使用者刪除，所做的修改沒有寫入");
}

/// Names the line in a failure of `work`.
void on_line(const CommandLine& line, auto work) {
  try {
    work();
  } catch (const Failure& reason) {
    throw Failure(fmt::format("第 {} 行命令無法執行：{}\n{}", line.number, reason.what(), line.sql));
  }
}

/// Inside the transaction that the engine has begun, up to its end.
std::vector<CommandRows> run_lines(Engine& engine, std::span<const CommandLine> lines,
                                   const CommandScope& scope,
                                   const std::function<void(const std::string& table)>& before_write) {
  engine.begin_commands(scope);
  // Every line is checked before the first one runs, so a mistake in the last line is found before
  // any work is done.
  for (const CommandLine& line : lines) on_line(line, [&] { engine.check_command(line.sql); });
  std::vector<CommandRows> results;
  for (const CommandLine& line : lines) {
    on_line(line, [&] {
      // The hook hears of the tables before the line runs, and not at all for lines that only
      // read.
      if (before_write && !only_reads(line.sql))
        for (const std::string& table : tables_named(line.sql, scope)) before_write(table);
      // The result is added first and filled by the engine in place, so results stand in the order
      // of the lines.
      CommandRows& result = results.emplace_back(CommandRows{.line = line.number});
      engine.run_command(line.sql, result);
    });
  }
  engine.end_commands();
  return results;
}

/// Runs the lines' work on a thread of its own, asking `goes_on` on this one meanwhile. False stops the
/// engine's statement, and the work ends with Cancelled. A stop that comes between two statements finds none
/// to stop, so it is given again until the work has ended.
std::vector<CommandRows> beside(Engine& engine, const std::function<bool()>& goes_on,
                                const std::function<std::vector<CommandRows>()>& work) {
  using namespace std::chrono_literals;
  // Shared by both threads, hence atomic: this one sets it, and the engine reads it on the other
  // whenever it asks whether to go on waiting.
  std::atomic<bool> stopped = false;
  engine.waiting = [&stopped](std::chrono::milliseconds) { return !stopped; };
  std::future<std::vector<CommandRows>> done = std::async(std::launch::async, work);
  const auto stop = [&] {
    stopped = true;
    engine.interrupt();
  };
  try {
    // Looks every 50 ms whether the work has ended. Once stopped, goes_on is not asked again, and
    // the interrupt is repeated at every tenth look, about twice a second.
    for (int asked = 1; done.wait_for(50ms) != std::future_status::ready; ++asked) {
      if (!stopped && !goes_on()) stop();
      if (stopped && asked % 10 == 0) engine.interrupt();
    }
  } catch (...) {
    // goes_on itself has thrown. The work uses objects of the callers' frames, so it must have
    // ended before the exception may leave.
    stop();
    while (done.wait_for(50ms) != std::future_status::ready) engine.interrupt();
    throw;
  }
  try {
    // Rethrows what the work threw. Work that finished in spite of a stop still returns its rows;
    // a Failure after a stop is taken for the stop's effect.
    return done.get();
  } catch (const Failure&) {
    if (stopped) throw Cancelled();
    throw;
  }
}

}  // namespace

struct Store::State {
  Store& store;
  std::string location;
  Catalog catalog;
  Mode mode;
  std::unique_ptr<Engine> engine;
  // Members are initialised in the order they are declared, so engine must stay above dialect and
  // holds, which are made from it.
  const Dialect& dialect = engine->dialect();
  std::shared_ptr<Holds> holds = std::make_shared<Holds>(*engine);
  int depth = 0;                                          ///< of open Transactions
  int rehearsed = 0;                                      ///< of them opened for a Rehearsal, and unseen
  std::set<std::pair<std::string, std::string>> lacking;  ///< a read-only store's table and column

  /// An older store that is only read lacks what later versions added, and the engine would name it in
  /// English.
  void check_readable(const Schema& schema, std::span<const int> columns) const {
    for (const int column : columns) {
      if (!lacking.contains({schema.name, schema.fields[column].name})) continue;
      throw Failure(
          fmt::format("無法讀取資料表 {}：這份資料庫是較舊版本的程式所建立，沒有欄位 {}。"
                      "請先以本版程式開啟它所屬的系統一次，讓它更新後再讀取",
                      schema.name, schema.fields[column].name));
    }
  }

  /// An engine may end a transaction itself when a statement fails. What follows must not be kept alone.
  Engine& sound_engine() const {
    // The count says that a transaction is open but the engine says not: it was rolled back
    // underneath. Going on would commit the later statements without the earlier ones.
    if (depth > 0 && !engine->in_transaction()) throw Failure("先前的錯誤已使這項作業取消");
    return *engine;
  }

  void read(const Schema& schema, const Statement& statement, const std::function<void(const Cells&)>& take,
            bool in_pieces = false) const {
    if (store.on_statement) store.on_statement(statement);
    // What the reader does with the rows, such as writing them into a file, fails in its own words.
    std::exception_ptr readers;
    // The reader's exception is noted on its way through the engine, so that the original can be
    // thrown again below in place of the one that explained has reworded.
    const auto taken = [&](const Cells& cells) {
      try {
        take(cells);
      } catch (...) {
        readers = std::current_exception();
        throw;
      }
    };
    try {
      explained("讀取資料表", schema.name, [&] {
        if (in_pieces) {
          sound_engine().read_in_pieces(statement, taken);
        } else {
          sound_engine().read(statement, taken);
        }
      });
    } catch (const Failure&) {
      if (readers) std::rethrow_exception(readers);
      throw;
    }
  }

  // Both hooks run outside explained, so what they throw keeps its own words. The result is the
  // engine's count of rows, which update and set compare with what they expected.
  int write(const Schema& schema, const Statement& statement, std::vector<RowId>* new_ids = nullptr) {
    if (store.before_write) store.before_write(schema.name);
    if (store.on_statement) store.on_statement(statement);
    return explained("寫入資料表", schema.name, [&] { return sound_engine().write(statement, new_ids); });
  }

  /// Makes the writing of some rows all or nothing. One row's statement is so by itself.
  void together(std::size_t rows, auto work) {
    // If work throws, the commit is skipped and the transaction's destructor undoes the rows
    // already written.
    std::optional<Transaction> transaction;
    if (rows > 1) transaction.emplace(store);
    work();
    if (transaction) transaction->commit();
  }

  void control(const std::string& script) const {
    // Goes through sound_engine as well, so a commit fails when the engine has already given the
    // transaction up.
    explained("寫入資料庫", engine->name(), [&] { sound_engine().run(script); });
  }
};

Store::Store(const std::string& location, const Catalog& catalog, Mode mode) {
  // A location with "://" in it is opened as PostgreSQL, anything else as SQLite.
  const bool is_url = location.find("://") != std::string::npos;
  state_.reset(new State{*this, location, catalog, mode,
                         is_url ? open_postgres(location, mode) : open_sqlite(location, mode)});
  // while_waiting is looked up at each call, so it can be set or replaced after the store is
  // opened; without one, the wait goes on. The lambda and State both refer to this object, which
  // must therefore stay where it was built.
  state_->engine->waiting = [this](std::chrono::milliseconds waited) {
    return !while_waiting || while_waiting(waited);
  };
  // The notes' table is added to a copy for the migration alone. State keeps the caller's catalog,
  // so command_scope does not list that table and connect_again does not add it twice.
  Catalog with_notes = catalog;
  with_notes.tables.push_back(&schema_of<FileNote>());
  explained("開啟資料庫", state_->engine->name(),
            [&] { state_->lacking = migrate(*state_->engine, with_notes, mode); });
}

Store::~Store() = default;

Hold Store::hold(const std::string& table, Access access) {
  return explained("開啟資料表", table, [&] {
    // Called for its check alone: nothing may be held for a transaction that the engine has
    // already ended.
    state_->sound_engine();
    Hold hold = state_->holds->take(table, access);
    if (!hold) throw Failure(access == Access::exclusive ? "其他使用者正在使用" : "其他使用者正在獨佔使用");
    return hold;
  });
}

// Gives back an empty Hold where hold would fail because another user has the table; other
// failures are still thrown.
Hold Store::try_hold(const std::string& table, Access access) {
  return explained("開啟資料表", table, [&] {
    state_->sound_engine();
    return state_->holds->take(table, access);
  });
}

std::string Store::file() const {
  const std::string& location = state_->location;
  // Empty for a store that has no file of its own: one on a server or one in memory.
  return location.find("://") != std::string::npos || location == ":memory:" ? "" : location;
}

bool Store::in_transaction() const {
  // A Rehearsal's own transaction does not count: with depth 1 and rehearsed 1 the answer is no,
  // and a Transaction opened inside makes it 2 against 1, yes.
  return state_->depth > state_->rehearsed;
}

void Store::read(const Selection& selection, const std::function<Record&()>& next_row) {
  read(selection, next_row, "");
}

void Store::read(const Selection& selection, const std::function<Record&()>& next_row, std::string_view end,
                 bool in_pieces) {
  const Schema& schema = *selection.schema;
  const std::vector<int> columns = columns_read(selection);
  std::vector<int> unread;
  if (marks_unread)
    for (int column = 0; column < std::ssize(schema.members); ++column)
      if (!std::ranges::binary_search(columns, column)) unread.push_back(column);
  // Before the statement is sent, so an older store's missing column is reported in this program's
  // words.
  state_->check_readable(schema, columns);
  std::vector<Member> members;
  for (const int column : columns) members.push_back(schema.members[column]);
  state_->read(
      schema, sql::select(state_->dialect, selection, columns, end),
      [&](const Cells& cells) {
        Record& row = next_row();
        row.id = cells.whole(0);
        // Cell 0 holds the id, so the members' cells start at 1, in the same order as columns.
        for (int place = 0; const Member member : members) fill(row, member, cells, ++place);
        for (const int column : unread) mark_unread(row, schema.members[column], schema.fields[column]);
      },
      in_pieces);
}

void Store::scan(const Selection& selection, const std::function<void(const Record&)>& visit) {
  scan(selection, visit, "");
}

void Store::scan_in_entry_order(const Selection& selection, const std::function<void(const Record&)>& visit) {
  scan(selection, visit, " ORDER BY id");
}

void Store::scan_in_pieces(const Selection& selection, const std::function<void(const Record&)>& visit) {
  // In order of entry, which the id's index gives without a sort: PostgreSQL's own order puts an edited row
  // at the end, and a file written from the rows would differ from one engine to the other.
  scan(selection, visit, " ORDER BY id", true);
}

void Store::scan(const Selection& selection, const std::function<void(const Record&)>& visit,
                 std::string_view end, bool in_pieces) {
  // One record serves for all rows, so a visitor that wants to keep a row must copy it.
  const std::shared_ptr<Record> row = selection.schema->make_row();
  bool filled = false;
  read(
      selection,
      [&]() -> Record& {
        // A row is filled only after this returns, so it is visited when the next one is asked
        // for, and the last after the read. With three rows the first request visits nothing, the
        // second and third visit rows one and two, and row three follows at the end.
        if (std::exchange(filled, true)) visit(*row);
        return *row;
      },
      end, in_pieces);
  if (filled) visit(*row);
}

std::vector<std::shared_ptr<Record>> Store::records(const Selection& selection) {
  std::vector<std::shared_ptr<Record>> rows;
  // The reference is to the record itself, not to its pointer in the vector, so it stays valid
  // when the vector grows.
  read(selection, [&]() -> Record& { return *rows.emplace_back(selection.schema->make_row()); });
  return rows;
}

int Store::count(const Selection& selection) {
  int rows = 0;
  state_->read(*selection.schema, sql::count(state_->dialect, selection),
               [&](const Cells& cells) { rows = static_cast<int>(cells.whole(0)); });
  return rows;
}

std::map<Text, int> Store::count_by(const Selection& selection, const KeyPart& key) {
  std::map<Text, int> counts;
  // NULL, which other programs may write, counts as blank, and so with the blanks.
  state_->read(*selection.schema, sql::count_by(state_->dialect, selection, key),
               [&](const Cells& cells) { counts[Text(cells.text(1))] += static_cast<int>(cells.whole(0)); });
  return counts;
}

bool Store::exists(const Selection& selection) {
  bool found = false;
  state_->read(*selection.schema, sql::exists(state_->dialect, selection),
               [&](const Cells&) { found = true; });
  return found;
}

void Store::insert(const Schema& schema, std::span<Record* const> rows) {
  // Fitted in the caller's own records, so that they hold the same values as the store afterwards.
  for (Record* row : rows) {
    for (std::size_t column = 0; column < schema.fields.size(); ++column)
      fit(*row, schema.fields[column], schema.members[column]);
  }
  // Gathers the ids of all batches in the order of the rows; the loop at the end depends on that.
  std::vector<RowId> ids;
  state_->together(rows.size(), [&] {
    in_batches(rows, [&](auto batch) {
      state_->write(schema, sql::insert(state_->dialect, schema, batch, sql::Ids::fresh), &ids);
    });
  });
  // Set after the commit, so a failed insert leaves the rows' ids as they were.
  for (std::size_t each = 0; each < rows.size(); ++each) rows[each]->id = ids[each];
}

void Store::restore(const Schema& schema, std::span<Record* const> rows) {
  // Opened even for one row, because the script that follows the rows belongs to the same unit of
  // work.
  Transaction transaction(*this);
  in_batches(rows, [&](auto batch) {
    state_->write(schema, sql::insert(state_->dialect, schema, batch, sql::Ids::kept));
  });
  state_->control(fmt::format(fmt::runtime(state_->dialect.after_restore), sql::identifier(schema.name)));
  transaction.commit();
}

std::int64_t Store::copy_rows(const Schema& schema, Store& target, const std::function<bool()>& goes_on) {
  // A copy reads every column, so a source that lacks even one is refused before the target is
  // touched.
  state_->check_readable(schema, columns_read({.schema = &schema}));
  std::vector<std::string> names{"id"};
  for (const Field& field : schema.fields) names.push_back(sql::identifier(field.name));
  const std::string table = sql::identifier(schema.name);
  // Each chunk starts after the last id of the one before, so no rows need be skipped over by
  // counting. The first asks for ids above 0.
  const std::string chunk = fmt::format("SELECT {} FROM {} WHERE id > $1 ORDER BY id LIMIT {}",
                                        fmt::join(names, ", "), table, rows_at_once);
  // Some twenty rows a statement, whose work the engine does once for them all, such as keeping its count of
  // ids; with many more, parsing the statement would cost more than it saves.
  const std::size_t each = schema.members.size() + 1, rows_each = std::max<std::size_t>(1, 1000 / each);
  struct Chunk {
    Statement many, rest;  ///< `rows_each` rows an insert, then one a time
    RowId last = 0;
    std::size_t rows = 0;
  };
  const auto read_after = [&, many = sql::insert_rows(schema, rows_each),
                           one = sql::insert_rows(schema, 1)](RowId last) {
    Chunk read{many, one, last};
    read.many.parameters.reserve(rows_at_once * each);
    state_->read(schema, {chunk, {last}}, [&](const Cells& cells) {
      read.last = cells.whole(0);
      read.many.parameters.emplace_back(read.last);
      for (int place = 0; const Member member : schema.members)
        read.many.parameters.push_back(raw_cell(member, cells, ++place));
      ++read.rows;
    });
    // With 12 members rows_each is 1000 / 13 = 76, so 5,000 rows make 65 runs of the large insert,
    // 4,940 rows, and 60 runs of the single one.
    read.many.times = read.rows / rows_each;
    read.rest.times = read.rows % rows_each;
    // The parameters of the rows left over stand at the end; they are moved to the second
    // statement and then cut from the first, whose length must be a multiple of its runs.
    const auto left = read.many.parameters.end() - static_cast<std::ptrdiff_t>(read.rest.times * each);
    read.rest.parameters.assign(std::make_move_iterator(left),
                                std::make_move_iterator(read.many.parameters.end()));
    read.many.parameters.erase(left, read.many.parameters.end());
    return read;
  };
  std::int64_t rows = 0;
  Transaction transaction(target);
  // The source reads the next chunk on a thread of its own while the target writes this one: each
  // connection is used by one thread at a time.
  for (Chunk written = read_after(0); written.rows > 0;) {
    // If the writing below throws, this future's destructor waits for the reader to end, so the
    // locals that the reader refers to outlive it.
    std::future<Chunk> next = std::async(std::launch::async, read_after, written.last);
    // Either may have nothing to do: a chunk of fewer than rows_each rows has no large insert, and
    // an even multiple has no rest.
    for (const Statement* statement : {&written.many, &written.rest})
      if (statement->times > 0) target.state_->write(schema, *statement);
    rows += static_cast<std::int64_t>(written.rows);
    // Leaving here undoes everything copied so far, since the target's transaction is not
    // committed.
    if (goes_on && !goes_on()) throw Cancelled();
    // Throws what the reader threw. An empty chunk ends the loop, so a table of exactly 5,000 rows
    // is asked a second time.
    written = next.get();
  }
  target.state_->control(fmt::format(fmt::runtime(target.state_->dialect.after_restore), table));
  transaction.commit();
  return rows;
}

void Store::update(const Schema& schema, std::span<const Revision> revisions) {
  // Revisions that change the same columns share a statement: if two rows change column 1 and a
  // third changes columns 1 and 4, there are two groups.
  std::map<std::vector<int>, std::vector<Revision>> by_columns;
  std::vector<int> changes;
  for (const Revision& revision : revisions) {
    find_changes(schema, revision, changes);
    if (!changes.empty()) by_columns[changes].push_back(revision);
  }
  // Nothing differs once fitted, so neither a transaction nor a hook is troubled.
  if (by_columns.empty()) return;
  state_->together(revisions.size(), [&] {
    for (const auto& [columns, alike] : by_columns) {
      in_batches(std::span(alike), [&](auto batch) {
        // Fewer rows written than sent means that at least one no longer exists. With several
        // revisions the throw undoes the others too, so none is half saved.
        if (state_->write(schema, sql::update(schema, columns, batch)) < std::ssize(batch)) throw row_gone();
      });
    }
  });
}

void Store::set(const Schema& schema, Record& row, Member member, const Value& value) {
  // The store comes first: the caller's record takes the new value only after the write has found
  // its row.
  if (set({.schema = &schema, .ids = std::vector{row.id}}, member, value) == 0) throw row_gone();
  member.set(row, schema.field_of(member).fitted(value));
}

// Sets one member to the same value in all the selected rows and returns how many were written;
// finding none is no failure here.
int Store::set(const Selection& selection, Member member, const Value& value) {
  const Schema& schema = *selection.schema;
  Value fitted = schema.field_of(member).fitted(value);
  if (member.kind == Member::Kind::whole) fitted = Number(std::get<Number>(fitted).to_int());
  return state_->write(schema, sql::set(state_->dialect, selection, schema.column_of(member), fitted));
}

int Store::remove(const Selection& selection) {
  return state_->write(*selection.schema, sql::remove(state_->dialect, selection));
}

void Store::reorganise(const Schema& schema) {
  const std::string script = state_->dialect.reindex + sql::identifier(schema.name);
  if (on_statement) on_statement({script});  // a benchmark replays these as it does reads and writes
  explained("重整資料表", schema.name, [&] { state_->sound_engine().run(script); });
}

void Store::compact(const std::vector<const Schema*>& tables) {
  // Checked before the first table, so a call inside a transaction compacts nothing at all.
  if (in_transaction()) throw Failure("資料表只能在交易之外壓縮");
  for (const Schema* schema : tables) {
    const std::string script = state_->dialect.compact_table + sql::identifier(schema->name);
    if (on_statement) on_statement({script});
    explained("壓縮資料表", schema->name, [&] { state_->sound_engine().run(script); });
  }
  // An empty script means that this dialect has no step for the store as a whole.
  if (const std::string whole = state_->dialect.compact_store; !whole.empty()) {
    if (on_statement) on_statement({whole});
    explained("壓縮資料庫", state_->engine->name(), [&] { state_->sound_engine().run(whole); });
  }
}

bool Store::back_up(const std::string& file, const GoingOn& going_on) {
  return explained("備份資料庫", state_->engine->name(),
                   [&] { return state_->sound_engine().back_up(file, going_on); });
}

// Drawn from the catalog rather than from the database: tables that hold accounts are closed, and
// secret fields are hidden.
CommandScope Store::command_scope() const {
  CommandScope scope;
  for (const Schema* schema : state_->catalog.tables) {
    scope.tables.insert(schema->name);
    if (schema->accounts) scope.closed.insert(schema->name);
    for (const Field& field : schema->fields)
      if (field.secret) scope.hidden.emplace(schema->name, field.name);
    if (schema->kept_in) scope.kept_in.emplace(schema->name, schema->kept_in);
  }
  return scope;
}

std::vector<CommandRows> Store::run_commands(std::span<const CommandLine> lines, const std::string& role,
                                             const std::function<bool()>& goes_on) {
  const CommandScope scope = command_scope();
  // All lines pass the program's own refusal before a connection is opened or a transaction begun.
  for (const CommandLine& line : lines)
    on_line(line, [&] {
      if (const std::string refused = refusal(line.sql); !refused.empty()) throw Failure(refused);
    });
  // Its own connection is closed, and its transaction rolled back, whatever happens.
  const std::unique_ptr<Engine> own = state_->sound_engine().open_commands(role);
  // The engine offers no second connection, so the lines run on the store's own, nested in
  // whatever transaction is already open there.
  if (!own) {
    Transaction transaction(*this);
    std::vector<CommandRows> results = run_lines(*state_->engine, lines, scope, before_write);
    transaction.commit();
    return results;
  }
  // Lines that only read keep no other PC from writing meanwhile.
  const bool only_read =
      std::ranges::all_of(lines, [&](const CommandLine& line) { return own->command_only_reads(line.sql); });
  const auto run = [&, begin = only_read ? state_->dialect.begin_reading : state_->dialect.begin_writing] {
    own->run(begin);
    std::vector<CommandRows> results = run_lines(*own, lines, scope, before_write);
    own->run("COMMIT");
    return results;
  };
  // Without a goes_on the lines run on this thread and wait as the store itself does; beside would
  // put its own rule for waiting in place of that one.
  if (!goes_on) {
    own->waiting = state_->engine->waiting;
    return run();
  }
  return beside(*own, goes_on, run);
}

void Store::grant_commands(const std::string& role) {
  Transaction transaction(*this);
  // The throw leaves the transaction uncommitted, so it is undone.
  if (!state_->sound_engine().grant_commands(role, command_scope()))
    throw Failure("SQLite 的資料庫不需要命令視窗的帳號");
  transaction.commit();
}

bool Store::reads_beside_writers() const {
  return state_->engine->reads_beside_writers();
}

// The new store has its own connection, holds and transaction count, and starts without this one's
// hooks; a caller that needs them must set them again.
std::unique_ptr<Store> Store::connect_again(Mode mode) const {
  return std::make_unique<Store>(state_->location, state_->catalog, mode);
}

const Catalog& Store::catalog() const {
  return state_->catalog;
}

Transaction::Transaction(Store& store) : store_(store) {
  Store::State& state = *store_.state_;
  const bool reading = state.mode == Store::Mode::read_only;
  // Savepoints all bear one name, and SQL takes the innermost, so nested transactions must end in
  // the reverse order of their opening. The depth is raised only once the script has succeeded; if
  // it throws, no destructor runs and the count is still right.
  state.control(state.depth > 0 ? "SAVEPOINT nested"
                : reading       ? state.dialect.begin_reading
                                : state.dialect.begin_writing);
  ++state.depth;
}

void Transaction::commit() {
  if (!open_) return;
  Store::State& state = *store_.state_;
  // At depth 2 the savepoint is released into the outer transaction, which may still undo it; at
  // depth 1 the whole is committed. If this throws, open_ stays true and the destructor undoes the
  // work.
  state.control(state.depth > 1 ? "RELEASE nested" : "COMMIT");
  --state.depth;
  open_ = false;
}

Rehearsal::Rehearsal(Store& store) : store_(store), undone_(store) {
  // undone_ is set up before this body runs, so depth already counts its transaction, and
  // in_transaction hides it together with any around it.
  store_.state_->rehearsed = store_.state_->depth;
}

Rehearsal::~Rehearsal() {
  store_.state_->rehearsed = 0;
}

Transaction::~Transaction() {
  if (!open_) return;
  Store::State& state = *store_.state_;
  // Lowered first: from depth 2 it becomes 1, and only the savepoint is undone; from 1 it becomes
  // 0, and everything is. ROLLBACK TO leaves the savepoint in place, hence the RELEASE. State's
  // control is not used, as it would throw from this destructor when the engine has already ended
  // the transaction.
  state.engine->undo(--state.depth > 0 ? "ROLLBACK TO nested; RELEASE nested" : "ROLLBACK");
  state.holds->settle();
}

}  // namespace ostrel
