#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/store/file_notes.h"
#include "platform/store/store.h"

namespace ostrel {

std::string read_file(const std::filesystem::path& file);

/// The file has its old content or all of the new, whatever happens. Missing folders are made.
void replace_file(const std::filesystem::path& file, std::string_view bytes);

/// For writers that want a path: they write to `path()`, a fresh name beside the target, and
/// `commit` puts it in the target's place. Without a commit it is removed and the target untouched.
class StagedFile {
 public:
  explicit StagedFile(std::filesystem::path target);
  /// For a file that goes with rows of the store (`commit_with`). The store notes it at once, so that
  /// whatever happens to this program, the next start removes it or puts it in place.
  StagedFile(std::filesystem::path target, Store& store);
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;
  ~StagedFile();

  const std::filesystem::path& path() const { return path_; }
  const std::filesystem::path& target() const { return target_; }
  const FileNote& note() const { return note_; }
  void write(std::string_view bytes);
  void commit();
  /// Commits the transaction, then puts the file in place: the office keeps the old file and the old rows
  /// or the new file and the new rows, wherever the program stops.
  void commit_with(Transaction& transaction);
  /// Puts files staged with one store in place together: the office keeps all of the old files or all of
  /// the new, wherever the program stops. When one cannot be put in place, those before it get their
  /// earlier content back and the rest are given up.
  static void commit_together(std::span<StagedFile* const> files);

  /// Lets tests stop the program before each step on the disk: "create", "write", "rename".
  static inline std::function<void(std::string_view step)> before_step;
  /// Lets the benchmark, which rolls every job back whole, stage noted files inside its transaction.
  static inline bool staged_in_transactions = false;

 private:
  void create();
  void flush_for_commit() const;
  void put_in_place();
  void give_up() noexcept;

  std::filesystem::path target_;
  std::filesystem::path path_;
  Store* store_ = nullptr;
  Hold hold_;
  FileNote note_;
  bool committed_ = false;
  bool in_place_ = false;
};

/// At the start: finishes the replacements whose rows were committed, and removes the staged files of the
/// others. Leaves those that another PC is still writing.
void finish_staged_files(Store& store);

}  // namespace ostrel
