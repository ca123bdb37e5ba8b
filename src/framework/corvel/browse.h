#pragma once

#include "framework/utility/office.h"
#include "platform/store/store_table.h"

namespace ostrel {

struct BrowseOptions {
  std::string caption;              ///< the table's name when empty
  std::vector<std::string> fields;  ///< all when empty; passwords are never shown
  bool read_only = false;
  bool adds_rows = false;     ///< by moving down past the last
  bool removes_rows = false;  ///< by a button
  RowId start = 0;
};

/// Shows any table in a modal grid that writes through, and returns the row it was left on.
RowId browse(Office& office, Table& table, const BrowseOptions& options = {});

template <Declared Row>
RowId browse(Office& office, const Query<Row>& rows, const BrowseOptions& options = {}) {
  StoreTable table(rows);
  return browse(office, table, options);
}

}  // namespace ostrel
