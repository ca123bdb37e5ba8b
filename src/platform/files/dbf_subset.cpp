/*
 * Scans a .dbf file once, in the constructor, and copies the rows that pass into one string, with
 * their file numbers beside them in `ids_`. Later lookups work on that copy alone and do not open
 * the file again. The kept rows have their full width, deletion mark included, so the header's
 * offsets hold for them unchanged.
 */
#include "platform/files/dbf_subset.h"

#include "platform/files/dbf.h"
#include "platform/files/open_file.h"
#include "platform/files/paths.h"

namespace ostrel {

DbfSubset::DbfSubset(const std::filesystem::path& file, std::string_view field,
                     const std::function<bool(std::string_view cell)>& keeps)
    : file_(file) {
  constexpr std::int64_t chunk_size = 1 << 20;
  OpenFile open(file, OpenFile::Mode::read);
  open.lock();
  header_ = DbfHeader::read(open.read(0, DbfHeader::longest), open.size(), path_text(file));
  // -1 tells `keep` not to call the test.
  const int by = field.empty() ? -1 : column(field);
  const std::int64_t row_size = header_.row_size();
  // A whole number of rows, so none is split between chunks: rows of 300 bytes give 3495 to a
  // chunk. A row longer than the chunk size would still get room for one.
  std::string chunk(std::max<std::int64_t>(1, chunk_size / row_size) * row_size, ' ');
  for (RowId first = 1; first <= header_.rows;) {
    // The last chunk is cut to the rows that remain.
    const std::int64_t rows = std::min(std::ssize(chunk) / row_size, header_.rows - first + 1);
    const std::span<char> read(chunk.data(), rows * row_size);
    // Rows that the file has lost since its header was read are blank, as DbfTable reads them.
    std::fill(read.begin() + static_cast<std::ptrdiff_t>(open.read(header_.start_of(first), read)),
              read.end(), ' ');
    for (std::int64_t row = 0; row < rows; ++row)
      keep(std::string_view(chunk).substr(row * row_size, row_size), first + row, by, keeps);
    first += rows;
  }
}

void DbfSubset::keep(std::string_view row, RowId id, int by,
                     const std::function<bool(std::string_view cell)>& keeps) {
  // Deleted rows are dropped before the test sees them, but their numbers are still counted, so
  // the ids match positions in the file.
  if (row.front() == DbfHeader::deleted_mark) return;
  if (by >= 0 && !keeps(row.substr(header_.offsets[by], header_.fields[by].width))) return;
  rows_ += row;
  ids_.push_back(id);
}

std::string DbfSubset::name() const {
  return path_text(file_.stem());
}

int DbfSubset::column(std::string_view name) const {
  // The wanted name is cut as names in a file are, so a longer declared name still finds its
  // column; case does not matter.
  const std::string wanted = upper(big5::cut(name, DbfHeader::name_width));
  for (std::size_t column = 0; column < header_.fields.size(); ++column)
    if (upper(header_.fields[column].name) == wanted) return static_cast<int>(column);
  throw Failure(fmt::format("資料檔 {} 缺少欄位 {}", path_text(file_), name));
}

std::string_view DbfSubset::raw(int row, int column) const {
  const std::size_t start = static_cast<std::size_t>(row) * header_.row_size() + header_.offsets.at(column);
  return std::string_view(rows_).substr(start, header_.fields[column].width);
}

Value DbfSubset::get(int row, int column) const {
  return dbf_value(header_.fields.at(column), raw(row, column));
}

Value DbfSubset::as_written(int column, const Value& value) const {
  return dbf_value_written(header_.fields.at(column), value, name());
}

}  // namespace ostrel
