#include "maintenance/reorganisation.h"

#include "credits/failed_files.h"
#include "platform/files/dbf_header.h"
#include "platform/files/open_file.h"
#include "platform/files/paths.h"
#include "platform/files/replace.h"
#include "school/tables.h"

namespace ostrel::maintenance {
namespace {

constexpr std::array index_extensions{".CDX", ".IDX", ".NDX", ".MDX", ".NTX"};

bool is_dbf(const std::filesystem::directory_entry& entry) {
  return entry.is_regular_file() && upper(path_text(entry.path().extension())) == ".DBF";
}

bool has_index_file(const std::filesystem::path& dbf) {
  const std::string stem = upper(path_text(dbf.stem()));
  for (const auto& entry : std::filesystem::directory_iterator(dbf.parent_path())) {
    const std::string extension = upper(path_text(entry.path().extension()));
    if (upper(path_text(entry.path().stem())) == stem && std::ranges::count(index_extensions, extension) > 0)
      return true;
  }
  return false;
}

std::vector<std::filesystem::path> dbf_files_in(const std::filesystem::path& folder) {
  std::error_code failed;
  std::filesystem::directory_iterator listing(folder, failed);
  if (failed) throw cannot_read(folder, failed);
  std::vector<std::filesystem::path> files;
  for (const auto& entry : listing)
    if (is_dbf(entry)) files.push_back(entry.path());
  std::ranges::sort(files);
  return files;
}

bool same_folder(const std::filesystem::path& one, const std::filesystem::path& other) {
  std::error_code unused;
  return std::filesystem::equivalent(one, other, unused);
}

std::string with_tally(std::string bytes, std::int64_t rows) {
  constexpr int tally_at = DbfHeader::tally_offset + 3;  // after the date
  for (int place = 0; place < 4; ++place)
    bytes[tally_at + place] = static_cast<char>((rows >> (8 * place)) & 0xFF);
  return bytes;
}

}  // namespace

bool pack_dbf(const std::filesystem::path& file) {
  OpenFile open(file, OpenFile::Mode::update);
  open.lock();
  const std::string bytes = open.read_all();
  const DbfHeader header = DbfHeader::read(bytes, std::ssize(bytes), path_text(file));
  std::string packed = bytes.substr(0, header.size);
  std::int64_t kept = 0;
  for (std::int64_t row = 1; row <= header.rows; ++row) {
    const std::size_t start = header.start_of(row);
    if (bytes[start] == DbfHeader::deleted_mark) continue;
    packed.append(bytes, start, header.row_size());
    ++kept;
  }
  if (kept == header.rows) return false;
  const std::size_t rest = std::min<std::size_t>(header.start_of(header.rows + 1), bytes.size());
  packed.append(bytes, rest);
  StagedFile staged(file);
  staged.write(with_tally(std::move(packed), kept));
  staged.commit(std::move(open));
  return true;
}

std::vector<std::filesystem::path> reorganise_folder(Office& office, const std::filesystem::path& folder,
                                                     const std::function<void(std::string_view)>& now_at) {
  const bool data_folder = same_folder(folder, office.app_root / "data");
  std::vector<std::filesystem::path> packed, left_alone;
  for (const auto& file : dbf_files_in(folder)) (has_index_file(file) ? left_alone : packed).push_back(file);

  std::vector<Hold> holds;
  const std::vector<const Schema*> tables = data_folder ? catalog().tables : std::vector<const Schema*>{};
  for (const Schema* table : tables) holds.push_back(office.store.hold(table->name, Access::exclusive));
  for (const auto& file : packed) holds.push_back(credits::hold_file(office.store, file, Access::exclusive));

  for (const Schema* table : tables) {
    now_at(table->name);
    office.store.reorganise(*table);
  }
  if (!tables.empty()) office.store.compact(tables);
  for (const auto& file : packed) {
    now_at(path_text(file.filename()));
    pack_dbf(file);
  }
  return left_alone;
}

}  // namespace ostrel::maintenance
