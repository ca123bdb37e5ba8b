#pragma once

#include <filesystem>
#include <functional>

#include "platform/files/dbf_header.h"
#include "platform/store/table.h"

namespace ostrel {

/// Of a .dbf file that may hold many years, only the rows that are not marked deleted and whose cell of one
/// field passes a test. The file is read a chunk at a time under a lock, and only the rows kept are held.
/// A row's id is its number in the file, as DbfTable gives it, so changes found here can be made there.
class DbfSubset {
 public:
  /// A blank `field` keeps every row.
  DbfSubset(const std::filesystem::path& file, std::string_view field,
            const std::function<bool(std::string_view cell)>& keeps);

  const DbfHeader& header() const { return header_; }
  std::string name() const;
  /// A field that the file lacks is a Failure.
  int column(std::string_view name) const;

  int size() const { return static_cast<int>(ids_.size()); }
  RowId id(int row) const { return ids_.at(row); }
  /// The cell as the file holds it: Big5, at the field's width.
  std::string_view raw(int row, int column) const;
  Value get(int row, int column) const;
  /// What `get` would give once `value` were written into the column.
  Value as_written(int column, const Value& value) const;

 private:
  void keep(std::string_view row, RowId id, int by, const std::function<bool(std::string_view cell)>& keeps);

  std::filesystem::path file_;
  DbfHeader header_;
  std::string rows_;  ///< those kept, one after another
  std::vector<RowId> ids_;
};

}  // namespace ostrel
