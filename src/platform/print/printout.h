#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/print/layout.h"
#include "platform/print/paginator.h"
#include "platform/store/row_table.h"

namespace ostrel {

using NamedValues = std::map<std::string, Value, std::less<>>;

/// A row that is no table's. Its lists fill a layout's repeats: a notice's courses, a receipt's lines.
struct PrintRow {
  NamedValues values;
  std::map<std::string, std::vector<NamedValues>, std::less<>> lists;
};

/// Rows on their way to paper through a layout. Pages count from 1 and are made only when asked for.
///
///     Printout labels(find_layout(root, "sirlab"), teachers);
///     labels.set("school", settings.s_ttl).lookup("department", [&](const Text& code) { ... });
class Printout {
 public:
  using Lookup = std::function<std::string(const Text&)>;
  using RowMaker = std::function<PrintRow(int row)>;

  Printout(Layout layout, std::vector<PrintRow> rows);
  /// For thousands of full forms: a row, counted from 0, is made only while its page is.
  Printout(Layout layout, int row_count, RowMaker make_row);
  Printout(Layout layout, std::shared_ptr<const Table> rows);
  template <std::derived_from<Table> Rows>
  Printout(Layout layout, Rows rows)
      : Printout(std::move(layout), std::make_shared<const Rows>(std::move(rows))) {}
  template <Declared Row>
  Printout(Layout layout, std::vector<Row> rows) : Printout(std::move(layout), table_of(std::move(rows))) {}

  /// Gives {name} a value wherever the row has none.
  Printout& set(std::string name, Value value);
  /// Lets the layout write {name(field)}. It is called as pages are made, so what it captures must last.
  Printout& lookup(std::string name, Lookup lookup);

  const Layout& layout() const { return layout_; }
  int row_count() const;
  /// Without rows there is one empty page.
  int page_count() const;
  Page page(int number) const;
  /// The texts of a page that are not blank: its header and footer, then the rest in order.
  std::vector<std::string> texts(int page_number) const;

 private:
  class Scope;

  Paginator::Source source() const;
  const PrintRow& row_at(int row) const;

  Layout layout_;
  std::shared_ptr<const Table> table_;
  std::map<std::string, int, std::less<>> columns_;
  std::vector<PrintRow> rows_;
  RowMaker make_row_;
  mutable PrintRow made_row_;
  mutable int made_number_ = -1;
  NamedValues values_;
  std::map<std::string, Lookup, std::less<>> lookups_;
  mutable Paginator paginator_;
};

}  // namespace ostrel
