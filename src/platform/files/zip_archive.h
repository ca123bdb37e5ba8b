#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/store/store.h"

namespace ostrel {

/// A ZIP archive that gains members or has them replaced. It is built anew in memory, the earlier members
/// that are kept copied from the file as they are deflated, and nothing reaches the disk until `write`, which
/// stages the whole archive under a fresh name beside it and renames it into place: a failure leaves the
/// archive as it was, or none at all.
class ZipArchive {
 public:
  /// Of deflate. On a store of 220 MB, 1 takes 2.4 s for 59 MB, 6 takes 6.9 s for 52 MB and 9 takes 20 s for
  /// 50 MB: the archive is made far more often than it is sent anywhere.
  static constexpr int level = 1;

  /// Opens the archive, or starts a new one where there is none or this user may not read it
  /// (`earlier_unread`). A file that is no archive is refused. An archive holds the store: it is no more
  /// readable than the store's file `shared_as`, and as readable by the office's group
  /// (`StagedFile::shared_as`); without that file, as on a server, the owner alone reads it.
  explicit ZipArchive(const std::filesystem::path& file, std::filesystem::path shared_as = {});
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;
  ~ZipArchive();

  /// Deflated, under its UTF-8 name, in the place of a member of that name. The file is read when the archive
  /// is written, as it then lies.
  void add_file(std::string_view name, const std::filesystem::path& file);

  /// Whether there was an archive whose members this user could not read, and which is made anew.
  bool earlier_unread() const { return unread_; }

  /// `going_on` follows the work, and may stop it before the archive is in place. While it writes, the
  /// archive is held alone in the store, and the staged copies that a stopped program left beside it are
  /// removed. The staged copy is held in the store, not noted, so that other PCs may write meanwhile; a start
  /// that looks for it removes it. It is made anew and renamed into place, which needs the folder's rights
  /// alone. An archive without members is not written. `before_placing` is called once the members are
  /// packed; a failure there leaves the archive as it was.
  void write(Store& store, const GoingOn& going_on = {}, const std::function<void()>& before_placing = {});

 private:
  struct Closer {
    void operator()(void* archive) const;
  };
  struct SourceCloser {
    void operator()(void* source) const;
  };

  void add_member(void* archive, const std::string& name, const std::filesystem::path& file) const;

  std::filesystem::path file_;
  std::unique_ptr<void, Closer> earlier_;  ///< when there was an archive
  std::vector<std::pair<std::string, std::filesystem::path>> added_;
  bool unread_ = false;
  std::filesystem::path rights_of_;
};

}  // namespace ostrel
