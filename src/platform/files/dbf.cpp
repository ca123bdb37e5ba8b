#include "platform/files/dbf.h"

#include <algorithm>

#include "platform/files/open_file.h"
#include "platform/files/paths.h"
#include "platform/files/replace.h"

namespace ostrel {
namespace {

constexpr int most_fields = 255, widest_field = 254;

std::vector<Field> storable_fields(std::span<const Field> declared, const std::filesystem::path& file) {
  std::vector<Field> fields(declared.begin(), declared.end());
  if (fields.empty() || fields.size() > most_fields) {
    throw Failure(fmt::format("無法寫入 {}：DBF 檔必須有 1 至 {} 個欄位", path_text(file), most_fields));
  }
  for (Field& field : fields) field = dbf_field(std::move(field));
  return fields;
}

/// `add_row(body, row, fields, encoder)` adds the cells of a row after its deletion mark.
template <class AddRow>
DbfBytes dbf_bytes_of(std::span<const Field> declared, int rows, const std::filesystem::path& file,
                      const AddRow& add_row) {
  const std::vector<Field> fields = storable_fields(declared, file);
  CellEncoder encoder(path_text(file));
  // The header's room comes first, so that the rows are never moved; its stamp, a hash of them, after.
  const std::size_t head = DbfHeader::stamped(fields, rows, 0).size();
  std::string bytes(head, '\0');
  int record = 1;
  for (const Field& field : fields) record += field.width;
  bytes.reserve(head + static_cast<std::size_t>(record) * rows + 1);
  for (int row = 0; row < rows; ++row) {
    bytes += ' ';
    add_row(bytes, row, fields, encoder);
  }
  bytes += DbfHeader::end_mark;
  bytes.replace(0, head, DbfHeader::bytes(fields, rows, std::string_view(bytes).substr(head)));
  return {std::move(bytes), encoder.losses()};
}

/// A text as it stands, without a copy on its way into the cells.
void add_cell(std::string& body, const Field& field, const Record& row, Member member, RowId row_number,
              CellEncoder& encoder) {
  if (member.kind == Member::Kind::text) {
    encoder.append(body, field, member.in<Text>(row).view(), row_number);
  } else {
    encoder.append_value(body, field, member.get(row), row_number);
  }
}

}  // namespace

Value dbf_value(const Field& field, std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\0'));
  if (field.type == FieldType::text) return Text(big5::decode(trim_right(bytes)));
  if (field.type == FieldType::date) return Date::parse_iso(bytes);
  return field.fitted(Text(trim(bytes)));
}

Value dbf_value_written(const Field& field, const Value& value, const std::string& file_name) {
  CellEncoder encoder(file_name);
  return dbf_value(field, encoder.cell(field, value, 0));
}

Field dbf_field(Field field) {
  if (field.type == FieldType::date) field.width = 8;
  field.width = std::clamp(field.width, 1, widest_field);
  return field;
}

char dbf_type_letter(FieldType type) {
  return "CNDL"[static_cast<int>(type)];
}

DbfBytes dbf_bytes(const Table& table, const std::filesystem::path& file) {
  return dbf_bytes_of(table.fields(), table.size(), file,
                      [&](std::string& body, int row, std::span<const Field> fields, CellEncoder& encoder) {
                        for (int column = 0; column < std::ssize(fields); ++column)
                          encoder.append_value(body, fields[column], table.get(row, column), row + 1);
                      });
}

DbfBytes dbf_bytes(std::span<const Field> fields, int rows,
                   const std::function<std::span<const Value>(int row)>& values_of,
                   const std::filesystem::path& file) {
  return dbf_bytes_of(fields, rows, file,
                      [&](std::string& body, int row, std::span<const Field> kept, CellEncoder& encoder) {
                        const std::span<const Value> values = values_of(row);
                        for (std::size_t column = 0; column < kept.size(); ++column)
                          encoder.append_value(body, kept[column], values[column], row + 1);
                      });
}

DbfBytes dbf_bytes(std::span<const Field> fields, std::span<const std::vector<std::string>> rows,
                   const std::filesystem::path& file) {
  return dbf_bytes_of(fields, static_cast<int>(rows.size()), file,
                      [&](std::string& body, int row, std::span<const Field> kept, CellEncoder& encoder) {
                        const std::vector<std::string>& values = rows[row];
                        for (std::size_t column = 0; column < kept.size(); ++column) {
                          encoder.append(body, kept[column],
                                         column < values.size() ? std::string_view(values[column]) : "",
                                         row + 1);
                        }
                      });
}

std::string write_dbf(const Table& table, const std::filesystem::path& file) {
  DbfBytes written = dbf_bytes(table, file);
  replace_file(file, written.bytes);
  return std::move(written.losses);
}

std::string write_dbf(const Table& table, StagedFile& staged) {
  DbfBytes written = dbf_bytes(table, staged.target());
  staged.write(written.bytes);
  return std::move(written.losses);
}

std::string write_dbf(Store& store, const Selection& selection, StagedFile& staged,
                      const std::function<void()>& meanwhile) {
  constexpr std::size_t chunk_size = 1 << 20;
  const Schema& schema = *selection.schema;
  const std::filesystem::path& file = staged.target();
  const std::vector<Field> fields = storable_fields(schema.fields, file);
  CellEncoder encoder(path_text(file));
  {
    OpenFile out(staged.path(), OpenFile::Mode::update, file);
    std::int64_t rows = 0, offset = std::ssize(DbfHeader::stamped(fields, 0, 0));
    std::uint64_t stamp = 0;  // of the chunks' hashes, since the body is never whole in memory
    std::string chunk;
    const auto write_chunk = [&] {
      stamp = stamp * 0x100000001b3 ^ std::hash<std::string>{}(chunk);
      out.write(offset, chunk);
      offset += std::ssize(chunk);
      chunk.clear();
      if (meanwhile) meanwhile();
    };
    store.scan_in_pieces(selection, [&](const Record& row) {
      chunk += ' ';
      ++rows;
      for (std::size_t column = 0; column < fields.size(); ++column)
        add_cell(chunk, fields[column], row, schema.members[column], rows, encoder);
      if (chunk.size() >= chunk_size) write_chunk();
    });
    chunk += DbfHeader::end_mark;
    write_chunk();
    out.write(0, DbfHeader::stamped(fields, rows, stamp));
  }
  return encoder.losses();
}

DbfCount count_dbf_rows(const std::filesystem::path& file) {
  constexpr std::int64_t rows_a_piece = 256;
  OpenFile open(file, OpenFile::Mode::read);
  open.lock();
  DbfCount count{DbfHeader::read(open.read(0, DbfHeader::longest), open.size(), path_text(file))};
  const std::int64_t width = count.header.row_size();
  std::vector<char> piece(rows_a_piece * width);
  for (std::int64_t first = 1; first <= count.header.rows; first += rows_a_piece) {
    const std::int64_t rows = std::min(rows_a_piece, count.header.rows - first + 1);
    const auto read = static_cast<std::int64_t>(
        open.read(count.header.start_of(first), std::span(piece.data(), rows * width)));
    // As a read of the whole file does, a row that the file lacks counts as blank.
    for (std::int64_t row = 0; row < rows; ++row)
      if (row * width >= read || piece[row * width] != DbfHeader::deleted_mark) ++count.rows;
  }
  return count;
}

DbfTable::DbfTable(std::filesystem::path file, const std::filesystem::path& shown)
    : file_(std::move(file)), encoder_(path_text(shown.empty() ? file_ : shown)) {
  DbfTable::reload();
}

void DbfTable::reload() {
  OpenFile file(file_, OpenFile::Mode::read);
  file.lock();
  DbfHeader header = DbfHeader::read(file.read(0, DbfHeader::longest), file.size(), path_text(file_));
  bytes_ = file.read(0, header.start_of(header.rows + 1));
  bytes_.resize(header.start_of(header.rows + 1), ' ');
  header_ = std::move(header);
  ids_.clear();
  for (RowId id = 1; id <= header_.rows; ++id) {
    if (bytes_[header_.start_of(id)] != DbfHeader::deleted_mark) ids_.push_back(id);
  }
}

std::string DbfTable::name() const {
  return path_text(file_.stem());
}

int DbfTable::column(std::string_view name) const {
  if (const auto found = column_named(big5::cut(name, DbfHeader::name_width))) return *found;
  throw Failure(fmt::format("資料檔 {} 缺少欄位 {}", path_text(file_), name));
}

std::string_view DbfTable::bytes_of(int row, int column) const {
  return std::string_view(bytes_).substr(header_.start_of(id(row)) + header_.offsets.at(column),
                                         header_.fields[column].width);
}

Value DbfTable::get(int row, int column) const {
  return dbf_value(header_.fields.at(column), bytes_of(row, column));
}

Value DbfTable::as_written(int column, const Value& value) const {
  return dbf_value_written(header_.fields.at(column), value, name());
}

void DbfTable::set(int row, int column, const Value& value) {
  apply(std::vector<Change>{{id(row), {{column, value}}}});
}

void DbfTable::append() {
  apply(std::vector<Change>(1));
}

void DbfTable::remove(int row) {
  apply(std::vector<Change>{{.id = id(row), .remove = true}});
}

void DbfTable::apply(std::span<const Change> changes) {
  if (changes.empty()) return;
  OpenFile file(file_, OpenFile::Mode::update);
  file.lock();
  std::int64_t rows = rows_now_in(file);
  const std::vector<Patch> patches = patches_for(changes, rows);
  write_all_or_none(file, patches);

  for (const auto& [offset, bytes] : patches) {
    bytes_.resize(std::max<std::size_t>(bytes_.size(), offset + bytes.size()), ' ');
    bytes_.replace(offset, bytes.size(), bytes);
  }
  for (const Change& change : changes) {
    if (change.id == 0) ids_.push_back(header_.rows = ++rows);
  }
  std::erase_if(ids_, [&](RowId id) { return bytes_[header_.start_of(id)] == DbfHeader::deleted_mark; });
}

/// Others may have added rows. If they have rebuilt the file, our row numbers name other rows.
std::int64_t DbfTable::rows_now_in(OpenFile& file) const {
  const DbfHeader now = DbfHeader::read(file.read(0, DbfHeader::longest), file.size(), path_text(file_));
  if (now.identity != header_.identity || now.size != header_.size || now.rows < header_.rows) {
    throw Failure(fmt::format("資料檔 {} 已被重新建立，請重新開啟後再修改", path_text(file_)));
  }
  return now.rows;
}

/// New rows go first, because only they can fill the disk, and the count that makes them visible last.
std::vector<DbfTable::Patch> DbfTable::patches_for(std::span<const Change> changes, std::int64_t rows) {
  std::vector<Patch> patches;
  Patch added{header_.start_of(rows + 1)};
  for (const Change& change : changes) {
    const RowId id = change.id != 0 ? change.id : ++rows;
    if (change.id == 0) added.bytes += header_.blank_row;
    if (change.remove) patches.push_back({header_.start_of(id), {DbfHeader::deleted_mark}});
    for (const auto& [column, value] : change.cells) {
      Patch patch{header_.start_of(id) + header_.offsets.at(column),
                  encoder_.cell(header_.fields[column], value, id)};
      if (change.id == 0) {
        added.bytes.replace(patch.offset - added.offset, patch.bytes.size(), patch.bytes);
      } else {
        patches.push_back(std::move(patch));
      }
    }
  }
  if (!added.bytes.empty()) {
    added.bytes += DbfHeader::end_mark;
    patches.insert(patches.begin(), std::move(added));
    patches.push_back({DbfHeader::tally_offset, DbfHeader::tally(rows)});
  }
  return patches;
}

void DbfTable::write_all_or_none(OpenFile& file, std::span<const Patch> patches) const {
  const std::int64_t size = file.size();
  std::vector<Patch> undo;
  try {
    for (const auto& [offset, bytes] : patches) {
      undo.push_back({offset, file.read(offset, std::ssize(bytes))});
      if (before_patch) before_patch();
      file.write(offset, bytes);
    }
    file.flush();
  } catch (const Failure&) {
    std::error_code harmless;  // bytes past the counted rows are never read
    std::filesystem::resize_file(file_, size, harmless);
    for (; !undo.empty(); undo.pop_back()) file.write(undo.back().offset, undo.back().bytes);
    throw;
  }
}

}  // namespace ostrel
