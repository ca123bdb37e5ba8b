/*
 * Turns selections, schemas and rows into SQL text with numbered placeholders and the parameters
 * that fill them. Statements that pick rows go through Builder, which collects one test for each
 * condition, binds the compared values and joins the tests with AND. Inserts and updates of rows
 * instead lay their parameters out row after row, for one text that is run once for each row.
 * Column names and parameters are paired by position alone, so both must be built in the same
 * order.
 */
#include "platform/store/sql.h"

#include <algorithm>

#include <fmt/ranges.h>

namespace ostrel::sql {
namespace {

using Test = Match::Test;

/// Orders after every character, so it closes the range of the texts that begin alike.
constexpr std::string_view last_character = "\U0010FFFF";

/// In a comparison the blank date is a day before all others.
std::string compared_day(Date date) {
  // Comparing with NULL is never true in SQL, so the blank date, which parameter() makes NULL, is
  // bound here as a real day. Rows that hold NULL are found by the test that pick() adds.
  return date.blank() ? "0001-01-01" : date.iso();
}

// The element type offered to the dialect's list pattern; SQLite's pattern does not use it.
const char* list_type(FieldType type) {
  switch (type) {
    case FieldType::text: return "text";
    case FieldType::number: return "numeric";
    case FieldType::date: return "date";
    case FieldType::logical: break;
  }
  return "boolean";
}

/// A field, or some characters of it.
std::string subject_of(const Schema& schema, const KeyPart& key) {
  const std::string column = identifier(schema.field_of(key.member).name);
  if (key.position == 0) return column;
  // Texts are stored without trailing blanks, so a slice must lose its own to compare equal: the
  // first four characters of "AB  C" give "AB".
  return fmt::format("rtrim(substr({}, {}, {}))", column, key.position, key.width);
}

/// The engine puts the rows in order by bytes, the blank date first, and the store need only check it; it
/// sorts again by Big5 only where a key holds Chinese characters or a NULL stands beside a blank.
std::string order_of(const Selection& selection) {
  // NULL goes to the same end as the blank in both directions. Each key leaves a trailing comma
  // for the closing id, as in ORDER BY "ct_no" NULLS FIRST, id.
  if (selection.order.empty()) return "";
  std::string order = " ORDER BY ";
  for (const KeyPart& key : selection.order)
    order.append(subject_of(*selection.schema, key))
        .append(key.descending ? " DESC NULLS LAST, " : " NULLS FIRST, ");
  return order.append("id");
}

/// Builds a statement that ends in the conditions of a selection.
class Builder {
 public:
  // Both arguments are kept by reference and must outlive the builder.
  Builder(const Dialect& dialect, const Selection& selection) : dialect_(dialect), selection_(selection) {}

  std::string table() const { return identifier(selection_.schema->name); }

  // The placeholder's number is the parameter's place in the list, counted from 1, so the result
  // must go into the SQL of this same statement.
  std::string bind(Parameter parameter) {
    parameters_.push_back(std::move(parameter));
    return fmt::format("${}", parameters_.size());
  }

  // Call it once and last, since it moves the parameters out. A selection without ids or
  // conditions gets no WHERE and so covers the whole table.
  Statement finish(std::string start, std::string_view end = "") {
    // An empty list of ids is not the same as none: on SQLite it becomes the list "[]", which
    // picks no row.
    if (selection_.ids) pick_ids(*selection_.ids);
    for (const auto& [key, match] : selection_.conditions) pick(key, match);
    if (!tests_.empty()) start += fmt::format(" WHERE {}", fmt::join(tests_, " AND "));
    return {start.append(end), std::move(parameters_)};
  }

 private:
  void pick_ids(const std::vector<RowId>& ids) {
    tests_.push_back(ids.size() == 1 ? "id = " + bind(ids.front()) : "id" + in_list(ids, "bigint"));
  }

  void pick(const KeyPart& key, const Match& match) {
    const Field& field = selection_.schema->field_of(key.member);
    const std::string column = identifier(field.name);
    const std::string subject = subject_of(*selection_.schema, key);
    const std::string test = test_of(subject, field, match);
    // NULL, which other programs may write, counts as blank.
    if (match.accepts(field.blank()))
      return tests_.push_back(fmt::format("({} OR {} IS NULL)", test, column));
    tests_.push_back(test);
    // This test is joined to the exact one by AND, so it may let too much through but must never
    // shut out a row that matches. Matches that accept a blank have returned above, so no NULL row
    // is lost to it.
    if (key.position == 1) narrow_to_starts(column, match);
  }

  std::string test_of(const std::string& subject, const Field& field, const Match& match) {
    // Only this test uses all the values. Those below take the first alone, so the match must hold
    // at least one.
    if (match.test == Test::one_of) return subject + in_list(items(field, match), list_type(field.type));
    const Value wanted = converted_like(field.blank(), match.values.front());
    switch (match.test) {
      case Test::not_equal: return subject + " <> " + operand(wanted);
      case Test::at_least: return subject + " >= " + operand(wanted);
      case Test::at_most: return subject + " <= " + operand(wanted);
      case Test::starts_with: return starting(subject, to_text(wanted), to_text(wanted));
      case Test::contains: return containing(subject, to_text(wanted));
      case Test::shaped: return shaped(subject, to_text(wanted));
      default: return subject + " = " + operand(wanted);
    }
  }

  std::string operand(const Value& value) {
    // Not through parameter(), which would turn a blank date into NULL.
    if (const Date* date = std::get_if<Date>(&value)) return bind(compared_day(*date));
    const std::string bound = bind(parameter(value));
    return std::holds_alternative<Number>(value) ? fmt::format("CAST({} AS numeric)", bound) : bound;
  }

  /// A range, since that is what an index can serve.
  std::string starting(const std::string& subject, std::string lowest, std::string highest) {
    // For "51" the range runs from "51" up to, but not including, "51" with the last character
    // added: it holds "51" and "510006" but not "52". The two ends differ only when
    // narrow_to_starts() spans several texts.
    const std::string from = bind(std::move(lowest));
    return fmt::format("{0} >= {1} AND {0} < {2}", subject, from, bind(highest.append(last_character)));
  }

  std::string containing(const std::string& subject, const std::string& piece) {
    // Taking the piece out changes the text only if it occurs there, and unlike LIKE this gives
    // "%" and "_" no special meaning. Every text contains the empty piece, which replace() would
    // leave unnoticed.
    return piece.empty() ? "TRUE" : fmt::format("replace({0}, {1}, '') <> {0}", subject, bind(piece));
  }

  std::string shaped(const std::string& subject, std::string_view shape) {
    // A "?" stands for any one character, and a longer text may follow the shape. For "5?00" the
    // length must be at least 4, the text must start with "5", and the next literal is looked for
    // at position 1 + 1 + 1 = 3, as substr(..., 3, 2) = "00". Neighbouring "?" give empty
    // literals, which only move the position on.
    std::string test = fmt::format("length({}) >= {}", subject, big5::characters(shape).size());
    for (std::size_t position = 1; !shape.empty();) {
      const std::string literal(shape.substr(0, shape.find('?')));
      const std::size_t length = big5::characters(literal).size();
      if (length > 0 && position == 1) test += " AND " + starting(subject, literal, literal);
      if (length > 0 && position > 1)
        test += fmt::format(" AND substr({}, {}, {}) = {}", subject, position, length, bind(literal));
      position += length + 1;
      // The last literal may have no "?" after it, and removing more than is left would be
      // undefined.
      shape.remove_prefix(std::min(literal.size() + 1, shape.size()));
    }
    return test;
  }

  /// Says of the whole column what a match says of its first characters, so that an index can serve.
  void narrow_to_starts(const std::string& column, const Match& match) {
    const auto tells_start = {Test::equal, Test::one_of, Test::starts_with, Test::shaped};
    // The other tests do not fix how the text begins, so no range of starts follows from them.
    if (match.values.empty() || std::ranges::count(tells_start, match.test) == 0) return;
    std::vector<std::string> starts;
    for (const Value& value : match.values) {
      const std::string text = to_text(value);
      // A shape is known only up to its first "?": "51?0" starts with "51". Without one, find()
      // gives npos and the whole text is taken.
      starts.push_back(text.substr(0, match.test == Test::shaped ? text.find('?') : text.size()));
    }
    const auto end_of = [](std::string start) { return start.append(last_character); };
    // The upper end belongs to the start whose range ends last, which need not be the greatest
    // text. Of "5" and "51" the greater is "51", but its range would shut out "52", which "5"
    // allows; with the last character added, "5" comes out on top.
    tests_.push_back(starting(column, std::ranges::min(starts), std::ranges::max(starts, {}, end_of)));
  }

  /// A list is one parameter, so its length has no limit.
  template <class Item>
  std::string in_list(const std::vector<Item>& items, const char* type) {
    const char* brackets = dialect_.list_brackets;
    // On SQLite the texts "01" and "02" become the one parameter ["01","02"], read by IN (SELECT
    // value FROM json_each($1)).
    const std::string list = bind(fmt::format("{}{}{}", brackets[0], fmt::join(items, ","), brackets[1]));
    return fmt::format(fmt::runtime(dialect_.in_list), list, type);
  }

  std::vector<std::string> items(const Field& field, const Match& match) const {
    const Value blank = field.blank();
    std::vector<std::string> items;
    // Each value is first brought to the field's own type, since that decides whether its item is
    // quoted.
    for (const Value& value : match.values) items.push_back(item(converted_like(blank, value)));
    return items;
  }

  std::string item(const Value& value) const {
    if (const Number* number = std::get_if<Number>(&value)) return number->text();
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "1" : "0";
    if (const Date* date = std::get_if<Date>(&value)) return '"' + compared_day(*date) + '"';
    std::string item = "\"";
    for (const char each : std::get<Text>(value).view()) {
      if (each == '"' || each == '\\') item += '\\';
      if (dialect_.escapes_controls && static_cast<unsigned char>(each) < ' ') {
        item += fmt::format("\\u{:04x}", int{each});
      } else {
        item += each;
      }
    }
    return item + '"';
  }

  const Dialect& dialect_;
  const Selection& selection_;
  std::vector<std::string> tests_;
  std::vector<Parameter> parameters_;
};

// `verb` and `end` enter the SQL as they are and must hold no placeholders, because the builder
// numbers its own from $1.
Statement picking(const Dialect& dialect, const Selection& selection, std::string_view verb,
                  std::string_view end = "") {
  Builder builder(dialect, selection);
  return builder.finish(fmt::format("{} FROM {}", verb, builder.table()), end);
}

}  // namespace

std::string identifier(std::string_view name) {
  return fmt::format("\"{}\"", name);
}

std::string literal(std::string_view text) {
  std::string quoted = "'";
  // A quote inside is doubled, so that it does not end the literal: it's becomes 'it''s'.
  for (const char byte : text) quoted += byte == '\'' ? std::string("''") : std::string(1, byte);
  return quoted + "'";
}

Parameter parameter(const Value& value) {
  struct {
    Parameter operator()(const Text& text) const { return text.str(); }
    Parameter operator()(Number number) const { return number; }
    // An empty Parameter is bound as NULL.
    Parameter operator()(Date date) const { return date.blank() ? Parameter() : Parameter(date.iso()); }
    Parameter operator()(bool flag) const { return std::int64_t{flag}; }
  } convert;
  return std::visit(convert, value);
}

Parameter parameter(const Record& row, Member member) {
  // Texts and whole numbers are taken straight from the row without making a Value; a whole number
  // is bound as an integer.
  if (member.kind == Member::Kind::text) return member.in<Text>(row).str();
  if (member.kind == Member::Kind::whole) return std::int64_t{member.in<int>(row)};
  return parameter(member.get(row));
}

Statement select(const Dialect& dialect, const Selection& selection, std::span<const int> columns,
                 std::string_view end) {
  std::string verb = "SELECT id";
  // `columns` holds places in the schema's fields. The id comes first in the result, so the column
  // at place i of the span is read at i + 1.
  for (const int column : columns) verb.append(", \"").append(selection.schema->fields[column].name) += '"';
  return picking(dialect, selection, verb, end.empty() ? order_of(selection) : std::string(end));
}

Statement count(const Dialect& dialect, const Selection& selection) {
  return picking(dialect, selection, "SELECT count(*)");
}

Statement count_by(const Dialect& dialect, const Selection& selection, const KeyPart& key) {
  const std::string subject = subject_of(*selection.schema, key);
  // GROUP BY keeps NULL apart from the empty text, so blanks can come back as two groups.
  return picking(dialect, selection, "SELECT count(*), " + subject, " GROUP BY " + subject);
}

Statement exists(const Dialect& dialect, const Selection& selection) {
  return picking(dialect, selection, "SELECT 1", " LIMIT 1");
}

Statement remove(const Dialect& dialect, const Selection& selection) {
  // A selection that names no ids and no conditions deletes every row.
  return picking(dialect, selection, "DELETE");
}

Statement set(const Dialect& dialect, const Selection& selection, int column, const Value& value) {
  Builder builder(dialect, selection);
  const std::string name = identifier(selection.schema->fields[column].name);
  // The new value is bound before finish() binds the conditions, so it is $1 and they start at $2.
  return builder.finish(
      fmt::format("UPDATE {} SET {} = {}", builder.table(), name, builder.bind(parameter(value))));
}

Statement insert(const Dialect& dialect, const Schema& schema, std::span<Record* const> rows, Ids ids) {
  std::vector<std::string> names, places;
  if (ids == Ids::kept) names.push_back("id");
  for (const Field& field : schema.fields) names.push_back(identifier(field.name));
  while (places.size() < names.size()) places.push_back(fmt::format("${}", places.size() + 1));
  // Fresh ids come back through the dialect's clause, which is empty for SQLite, where the engine
  // asks for the last row id after each run.
  Statement statement{
      .sql = fmt::format("INSERT INTO {} ({}) VALUES ({}){}", identifier(schema.name), fmt::join(names, ", "),
                         fmt::join(places, ", "), ids == Ids::fresh ? dialect.returning_id : ""),
      .times = rows.size()};
  statement.parameters.reserve(rows.size() * names.size());
  for (const Record* row : rows) {
    // The id was named first, so its value must lead each row's parameters.
    if (ids == Ids::kept) statement.parameters.emplace_back(row->id);
    for (const Member member : schema.members) statement.parameters.push_back(parameter(*row, member));
  }
  return statement;
}

Statement insert_rows(const Schema& schema, std::size_t rows_each) {
  std::vector<std::string> names{"id"}, rows;
  for (const Field& field : schema.fields) names.push_back(identifier(field.name));
  // Numbers run on from row to row: with an id and two fields, two rows give ($1, $2, $3), ($4,
  // $5, $6). `rows_each` must be at least 1, or VALUES has nothing after it.
  for (std::size_t place = 1; rows.size() < rows_each; place += names.size()) {
    std::vector<std::string> places;
    while (places.size() < names.size()) places.push_back(fmt::format("${}", place + places.size()));
    rows.push_back(fmt::format("({})", fmt::join(places, ", ")));
  }
  // No parameters are given here, and with `times` at 0 SQLite's write() would run nothing until
  // the caller supplies both.
  return {.sql = fmt::format("INSERT INTO {} ({}) VALUES {}", identifier(schema.name), fmt::join(names, ", "),
                             fmt::join(rows, ", ")),
          .times = 0};
}

Statement update(const Schema& schema, std::span<const int> columns, std::span<const Store::Revision> rows) {
  std::vector<std::string> changes;
  // The columns take $1 onwards and the id the number after them: two columns give SET "ct_no" =
  // $1, "ct_name" = $2 WHERE id = $3. At least one column is needed for a valid SET.
  for (const int column : columns)
    changes.push_back(fmt::format("{} = ${}", identifier(schema.fields[column].name), changes.size() + 1));
  Statement statement{.sql = fmt::format("UPDATE {} SET {} WHERE id = ${}", identifier(schema.name),
                                         fmt::join(changes, ", "), changes.size() + 1),
                      .times = rows.size()};
  statement.parameters.reserve(rows.size() * (columns.size() + 1));
  for (const auto [before, after] : rows) {
    for (const int column : columns)
      statement.parameters.push_back(parameter(*after, schema.members[column]));
    // The values come from the new state but the id from the old one, so a changed id in `after`
    // has no effect.
    statement.parameters.emplace_back(before->id);
  }
  return statement;
}

}  // namespace ostrel::sql
