/*
 * Builds a ZIP archive in one string and hands it over in a single write. `add` deflates a member,
 * appends its local header, name and data, and remembers its sizes, CRC and offset. `write_to`
 * turns those records into the central directory, appends that to the same string and empties the
 * writer. Sizes and offsets pass through `small`, because the format's fields hold 32 bits.
 */
#include "platform/files/zip_writer.h"

#include <limits>

#include <zlib.h>

#include "platform/files/paths.h"
#include "platform/text/failure.h"

namespace ostrel {
namespace {

constexpr std::uint16_t deflated = 8, needs_version = 20, utf8_names = 1 << 11;
// Month and day count from 1 in a DOS date, so 0 would be no valid day; the year bits stay 0,
// which is 1980.
constexpr std::uint16_t first_of_1980 = (1 << 5) | 1;  // a DOS date; no member carries a time of its own

void put16(std::string& bytes, std::uint16_t value) {
  bytes += static_cast<char>(value & 0xFF);
  bytes += static_cast<char>(value >> 8);
}

// Low half first, as ZIP is little-endian: 0x04034B50 goes out as the bytes 50 4B 03 04.
void put32(std::string& bytes, std::uint32_t value) {
  put16(bytes, static_cast<std::uint16_t>(value & 0xFFFF));
  put16(bytes, static_cast<std::uint16_t>(value >> 16));
}

[[noreturn]] void too_large() {
  throw Failure("壓縮檔的成員超過 4 GB，無法寫入。");
}

std::uint32_t small(std::size_t size) {
  if (size > std::numeric_limits<std::uint32_t>::max()) too_large();
  return static_cast<std::uint32_t>(size);
}

/// Raw deflate, as a ZIP member holds it.
std::string deflate_bytes(std::string_view bytes) {
  z_stream stream{};
  // The negative window size asks zlib for bare deflate data, without the zlib header and checksum
  // that a ZIP member must not have.
  if (deflateInit2(&stream, ZipWriter::level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::bad_alloc();
  // The bound is the most that the input can deflate to, so one call with Z_FINISH is enough and
  // no loop is needed.
  std::string out(deflateBound(&stream, small(bytes.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = small(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = small(out.size());
  const int result = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::bad_alloc();
  return out;
}

/// What the local header and the central directory both say of a member.
void put_common(std::string& bytes, std::uint32_t crc, std::uint32_t deflated_size, std::uint32_t size,
                std::string_view name) {
  put16(bytes, needs_version);
  put16(bytes, utf8_names);
  put16(bytes, deflated);
  put16(bytes, 0);
  put16(bytes, first_of_1980);
  put32(bytes, crc);
  put32(bytes, deflated_size);
  put32(bytes, size);
  put16(bytes, static_cast<std::uint16_t>(name.size()));
  put16(bytes, 0);
}

}  // namespace

void ZipWriter::add(std::string_view name, std::string_view bytes) {
  // The count at the end of the archive has 16 bits: the 65,536th member is refused, and the cast
  // in `central_directory` cannot cut the count short.
  if (members_.size() == std::numeric_limits<std::uint16_t>::max()) too_large();
  const std::string data = deflate_bytes(bytes);
  // The offset must be taken before the header is appended, as it points at the header's first
  // byte.
  const Member member{
      std::string(name),
      static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size())),
      small(bytes.size()), small(data.size()), small(bytes_.size())};
  put32(bytes_, 0x04034B50);
  put_common(bytes_, member.crc, member.deflated_size, member.size, name);
  bytes_ += name;
  bytes_ += data;
  small(bytes_.size());
  members_.push_back(member);
}

std::string ZipWriter::central_directory() const {
  std::string directory;
  for (const Member& member : members_) {
    put32(directory, 0x02014B50);
    put16(directory, needs_version);
    put_common(directory, member.crc, member.deflated_size, member.size, member.name);
    put16(directory, 0);  // comment
    put16(directory, 0);  // disk
    put16(directory, 0);  // internal attributes
    put32(directory, 0);  // external attributes
    put32(directory, member.offset);
    directory += member.name;
  }
  const auto count = static_cast<std::uint16_t>(members_.size());
  const std::uint32_t size = small(directory.size());
  put32(directory, 0x06054B50);
  put16(directory, 0);
  put16(directory, 0);
  put16(directory, count);
  put16(directory, count);
  put32(directory, size);
  // The directory's own offset is the length of all before it, which holds only as long as it is
  // appended directly after the last member.
  put32(directory, small(bytes_.size()));
  put16(directory, 0);
  return directory;
}

void ZipWriter::write_to(StagedFile& staged) {
  bytes_ += central_directory();
  small(bytes_.size());
  staged.write(bytes_);
  bytes_.clear();
  members_.clear();
}

}  // namespace ostrel
