#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/files/open_file.h"
#include "platform/store/file_notes.h"
#include "platform/store/store.h"

namespace ostrel {

std::string read_file(const std::filesystem::path& file);

/// The file has its old content or all of the new, whatever happens. Missing folders are made.
void replace_file(const std::filesystem::path& file, std::string_view bytes);

/// For writers that want a path: they write to `path()`, a fresh name beside the target, and
/// `commit` puts it in the target's place. Without a commit it is removed and the target untouched. A large
/// file that is replaced or removed is closed on a thread of its own, which frees its blocks meanwhile.
class StagedFile {
 public:
  explicit StagedFile(std::filesystem::path target);
  /// For a file that goes with rows of the store (`commit_with`). The store notes it at once, so that
  /// whatever happens to this program, the next start removes it or puts it in place.
  StagedFile(std::filesystem::path target, Store& store);
  /// For a file written while other PCs may be writing to the store, so that no note can be made: it is held
  /// in the store while it is written, and the next start that looks for it (`remove_left_copies`) removes
  /// it.
  struct Held {};
  StagedFile(std::filesystem::path target, Store& store, Held);
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;
  ~StagedFile();

  const std::filesystem::path& path() const { return path_; }
  const std::filesystem::path& target() const { return target_; }
  const FileNote& note() const { return note_; }
  /// Readable and writable by the owner alone, from now on and once in place, whatever the old file allowed:
  /// for a file that holds secrets. Call it before the first write.
  void owner_only();
  /// The same while it is written; once in place it has the group and the rights of the model, never more
  /// (`os::share_as`), or stays the owner's alone where there is no model: for a copy of the model's
  /// secrets that the model's readers share.
  void shared_as(const std::filesystem::path& model);
  /// At a place in the file, for a writer that gives its bytes a piece at a time.
  void write(std::string_view bytes, std::int64_t at = 0);
  /// Puts the file in place. A file that another program holds locked, in either of the system's ways, is
  /// waited for as `OpenFile::lock` waits, and then left as it is, with a Failure that names it.
  void commit();
  /// The same for a caller that keeps the target locked itself, since it read the old file: the lock is kept
  /// until the new file is in place.
  void commit(OpenFile locked_target);
  /// Commits the transaction, then puts the file in place: the office keeps the old file and the old rows
  /// or the new file and the new rows, wherever the program stops.
  void commit_with(Transaction& transaction);
  /// The same, with a way to set the committed rows back, should the file then fail to take the old one's
  /// place: the office keeps the old file and the old rows. Should that fail too, the next start puts the
  /// file in place.
  void commit_with(Transaction& transaction, const std::function<void()>& set_rows_back);
  /// Puts files staged with one store in place together: the office keeps all of the old files or all of
  /// the new, wherever the program stops. When one cannot be put in place, those before it get their
  /// earlier content back and the rest are given up.
  static void commit_together(std::span<StagedFile* const> files);

  /// Lets tests stop the program before each step on the disk: "create", "write", "rename".
  static inline std::function<void(std::string_view step)> before_step;

 private:
  void create();
  void flush_for_commit();
  void hold_target();
  void put_in_place();
  void give_up() noexcept;

  std::filesystem::path target_;
  std::filesystem::path path_;
  Store* store_ = nullptr;
  Hold hold_;
  FileNote note_;
  std::optional<OpenFile> target_held_;  ///< against other programs, until the file is in place
  bool owner_only_ = false;
  std::filesystem::path model_;  ///< whose rights it takes once in place
  bool committed_ = false;
  bool in_place_ = false;
};

/// Whether the file is a staged copy of the target, as a program that stopped while writing it leaves it.
bool is_staged_copy(const std::filesystem::path& file, const std::filesystem::path& target);
/// Removes the staged copies of the target beside it. Only for a caller that alone writes the target.
void remove_staged_copies(const std::filesystem::path& target);

/// Removes the staged copies in the folder, of the targets that `wanted` takes, that no program is writing
/// (`StagedFile::Held`), with what an engine kept beside them.
void remove_left_copies(Store& store, const std::filesystem::path& folder,
                        const std::function<bool(const std::filesystem::path& target)>& wanted);

/// At the start: finishes the replacements whose rows were committed, and removes the staged files of the
/// others, with what an engine kept beside one ("-journal", "-wal", "-shm"). Leaves those that another PC
/// is still writing.
void finish_staged_files(Store& store);

}  // namespace ostrel
