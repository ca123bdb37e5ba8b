#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/replace.h"

namespace ostrel {

/// A new ZIP archive, built in memory. Each member is deflated as it is added, so that only the deflated
/// bytes are held.
class ZipWriter {
 public:
  /// Of deflate: a workbook is written far more often than it is sent anywhere, so speed comes first.
  static constexpr int level = 1;

  /// Under its UTF-8 name, as the archive's next member.
  void add(std::string_view name, std::string_view bytes);
  /// Writes the whole archive at once, and leaves the writer empty. The archive has no room for members past
  /// 4 GB, and refuses them.
  void write_to(StagedFile& staged);

 private:
  struct Member {
    std::string name;
    std::uint32_t crc;
    std::uint32_t size;
    std::uint32_t deflated_size;
    std::uint32_t offset;
  };

  std::string central_directory() const;

  std::string bytes_;  ///< the local headers and deflated data of the members so far
  std::vector<Member> members_;
};

}  // namespace ostrel
