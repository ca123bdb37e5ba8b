#include "platform/files/replace.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <random>
#include <thread>

#include <fmt/format.h>

#include "platform/files/open_file.h"
#include "platform/files/paths.h"
#include "platform/files/system.h"

namespace ostrel {

namespace fs = std::filesystem;

namespace {

fs::path fresh_name(const fs::path& target) {
  std::random_device random;
  fs::path staged = target;
  staged += fmt::format(".{:08x}{:08x}.tmp", random(), random());
  return staged;
}

/// Kept while the file is being written, so that another PC's start leaves it alone.
std::string hold_name(const fs::path& staged) {
  return "staged " + path_text(staged.filename());
}

/// Of files that are in place: the next start finds them so and removes the notes that are left.
void forget_notes(Store& store, std::span<StagedFile* const> files) {
  for (const StagedFile* file : files) {
    try {
      store.remove(file->note());
    } catch (const Failure&) {
    }
  }
}

void step(std::string_view name) {
  if (StagedFile::before_step) StagedFile::before_step(name);
}

/// The system frees a file's blocks when its last descriptor closes: some 25 ms for 60 MB, 60 ms for the copy
/// of a large store. A large file that is done with is closed on a thread of its own, not the writer's.
void let_go(std::optional<OpenFile>& done_with) noexcept {
  constexpr std::int64_t large = 16 << 20;
  try {
    if (done_with && done_with->size() >= large) std::thread([closing = std::move(*done_with)] {}).detach();
  } catch (const std::exception&) {
    // Closed here, as a small one is.
  }
  done_with.reset();
}

/// Removed at once, its blocks freed as `let_go` frees them.
void remove_letting_go(const fs::path& file) noexcept {
  std::optional<OpenFile> open;
  try {
    open.emplace(file, OpenFile::Mode::read);
  } catch (const std::exception&) {
    // Removed, if it can be, as it is.
  }
  std::error_code gone;
  fs::remove(file, gone);
  let_go(open);
}

}  // namespace

std::string read_file(const fs::path& file) {
  return OpenFile(file, OpenFile::Mode::read).read_all();
}

void replace_file(const fs::path& file, std::string_view bytes) {
  StagedFile staged(file);
  staged.write(bytes);
  staged.commit();
}

StagedFile::StagedFile(fs::path target) : target_(std::move(target)), path_(fresh_name(target_)) {
  create();
}

StagedFile::StagedFile(fs::path target, Store& store)
    : target_(std::move(target)), path_(fresh_name(target_)), store_(&store) {
  // Inside a transaction the note could be rolled back, and the staged file forgotten.
  if (store.in_transaction()) throw std::logic_error("a file is staged before its transaction");
  hold_ = store.hold(hold_name(path_), Access::exclusive);
  note_ = store.insert(FileNote{.target = path_text(target_), .staged = path_text(path_)});
  try {
    create();
  } catch (...) {
    store.remove(note_);
    throw;
  }
}

StagedFile::StagedFile(fs::path target, Store& store, Held)
    : target_(std::move(target)), path_(fresh_name(target_)) {
  hold_ = store.hold(hold_name(path_), Access::exclusive);
  create();
}

void StagedFile::create() {
  std::error_code error;
  if (target_.has_parent_path()) fs::create_directories(target_.parent_path(), error);
  if (error) throw cannot_write(target_, error);
  step("create");
  const OpenFile created(path_, OpenFile::Mode::create, target_);
}

StagedFile::~StagedFile() {
  // A committed note whose rename failed is finished at the next start.
  if (in_place_ || committed_) return;
  remove_letting_go(path_);
  try {
    if (store_) store_->remove(note_);
  } catch (const Failure&) {
    // The next start removes the note.
  }
}

void StagedFile::owner_only() {
  owner_only_ = true;
  std::error_code error;
  fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write, error);
  if (error) throw cannot_write(target_, error);
}

void StagedFile::shared_as(const fs::path& model) {
  owner_only();
  model_ = model;
}

void StagedFile::write(std::string_view bytes, std::int64_t at) {
  step("write");
  OpenFile(path_, OpenFile::Mode::update, target_).write(at, bytes);
}

void StagedFile::commit() {
  OpenFile(path_, OpenFile::Mode::update, target_).flush();
  hold_target();
  put_in_place();
  if (!store_) return;
  try {
    store_->remove(note_);
  } catch (const Failure&) {
    // The next start finds the file in place and removes the note.
  }
}

void StagedFile::commit(OpenFile locked_target) {
  target_held_.emplace(std::move(locked_target));
  commit();
}

void StagedFile::flush_for_commit() {
  if (!store_) throw std::logic_error("a file is committed with a store that it was not staged in");
  OpenFile(path_, OpenFile::Mode::update, target_).flush();
  // What would refuse the rename refuses it before the rows are committed.
  if (std::error_code error; fs::is_directory(target_, error))
    throw cannot_write(target_, std::make_error_code(std::errc::is_a_directory));
  hold_target();
}

/// Another program that keeps the old file locked is still at work on it, and what it writes would be lost.
void StagedFile::hold_target() {
  std::error_code error;
  if (target_held_ || !fs::is_regular_file(target_, error)) return;
  try {
    target_held_.emplace(target_, OpenFile::Mode::update);
  } catch (const Failure&) {
    // A file that this user may not write is still replaced, as its folder allows; its readers are waited
    // for.
    try {
      target_held_.emplace(target_, OpenFile::Mode::read);
    } catch (const Failure&) {
      return;
    }
  }
  try {
    target_held_->lock();
  } catch (const Failure&) {
    target_held_.reset();
    throw;
  }
}

void StagedFile::commit_with(Transaction& transaction) {
  flush_for_commit();
  store_->set(note_, &FileNote::committed, true);
  transaction.commit();
  committed_ = true;
  put_in_place();
  try {
    store_->remove(note_);
  } catch (const Failure&) {
    // The next start finds the file in place and removes the note.
  }
}

void StagedFile::commit_with(Transaction& transaction, const std::function<void()>& set_rows_back) {
  try {
    commit_with(transaction);
  } catch (const Failure&) {
    if (!committed_ || in_place_) throw;
    bool set_back = false;
    try {
      set_rows_back();
      set_back = true;
    } catch (const Failure&) {
      // The note stays committed, and the next start puts the file in place.
    }
    if (set_back) give_up();
    throw;
  }
}

void StagedFile::commit_together(std::span<StagedFile* const> files) {
  std::vector<std::optional<std::string>> earlier;
  for (StagedFile* file : files) {
    file->flush_for_commit();
    std::error_code error;
    earlier.push_back(fs::exists(file->target_, error) ? std::optional(read_file(file->target_))
                                                       : std::nullopt);
  }
  Store& store = *files.front()->store_;
  Transaction transaction(store);
  for (StagedFile* file : files) store.set(file->note_, &FileNote::committed, true);
  transaction.commit();
  for (StagedFile* file : files) file->committed_ = true;
  for (std::size_t done = 0; done < files.size(); ++done) {
    try {
      files[done]->put_in_place();
    } catch (const Failure&) {
      for (std::size_t rest = done; rest < files.size(); ++rest) files[rest]->give_up();
      for (std::size_t back = 0; back < done; ++back) {
        const fs::path& target = files[back]->target_;
        if (earlier[back]) {
          replace_file(target, *earlier[back]);
        } else {
          fs::remove(target);
        }
      }
      forget_notes(store, files.first(done));
      throw;
    }
  }
  forget_notes(store, files);
}

/// A committed file that is not to be put in place after all: the next start must not do it either.
void StagedFile::give_up() noexcept {
  committed_ = false;
  std::error_code gone;
  fs::remove(path_, gone);
  try {
    store_->remove(note_);
  } catch (const Failure&) {
    // Without its staged file, the note is removed at the next start.
  }
  in_place_ = true;  // nothing is left for the destructor
}

void StagedFile::put_in_place() {
  std::error_code error;
  // A file that the office shares stays shared.
  if (const fs::file_status old = fs::status(target_, error); !owner_only_ && fs::is_regular_file(old)) {
    fs::permissions(path_, old.permissions(), error);
  }
  if (!model_.empty()) os::share_as(path_, model_);
  step("rename");
  fs::rename(path_, target_, error);
  if (error) {
    target_held_.reset();
    throw cannot_write(target_, error);
  }
  let_go(target_held_);
  in_place_ = true;
}

namespace {

/// The file that a staged copy was to replace, as fresh_name made the copy's name.
std::optional<fs::path> target_of(const fs::path& file) {
  const std::string name = path_text(file.filename());
  constexpr std::size_t random_digits = 16, ending = random_digits + 5;  // ".", the digits, ".tmp"
  if (name.size() <= ending || !name.ends_with(".tmp") || name[name.size() - ending] != '.')
    return std::nullopt;
  const std::string digits = name.substr(name.size() - ending + 1, random_digits);
  if (!std::ranges::all_of(digits,
                           [](char digit) { return std::isxdigit(static_cast<unsigned char>(digit)); }))
    return std::nullopt;
  return file.parent_path() / text_path(name.substr(0, name.size() - ending));
}

void remove_with_companions(const fs::path& file) {
  std::error_code error;
  fs::remove(file, error);
  for (const char* beside : {"-journal", "-wal", "-shm"}) fs::remove(fs::path(file) += beside, error);
}

}  // namespace

bool is_staged_copy(const fs::path& file, const fs::path& target) {
  const std::optional<fs::path> of = target_of(file);
  return of && of->filename() == target.filename() && file.parent_path() == target.parent_path();
}

void remove_left_copies(Store& store, const fs::path& folder,
                        const std::function<bool(const fs::path&)>& wanted) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::optional<fs::path> target = target_of(entry.path());
    if (!target || !wanted(*target)) continue;
    try {
      const Hold writing = store.hold(hold_name(entry.path()), Access::exclusive);
      remove_with_companions(entry.path());
    } catch (const Failure&) {
      // still being written
    }
  }
}

void remove_staged_copies(const fs::path& target) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(target.parent_path(), error))
    if (is_staged_copy(entry.path(), target)) fs::remove(entry.path(), error);
}

void finish_staged_files(Store& store) {
  for (const FileNote& listed : store.from<FileNote>().all()) {
    const fs::path staged = text_path(listed.staged.str()), target = text_path(listed.target.str());
    Hold hold;
    try {
      hold = store.hold(hold_name(staged), Access::exclusive);
    } catch (const Failure&) {
      continue;  // still being written
    }
    const auto note = store.from<FileNote>().with_ids({listed.id}).first();
    std::error_code error;
    if (!note || !fs::is_directory(staged.parent_path(), error)) continue;  // another PC's folder
    if (!note->committed) {
      remove_with_companions(staged);
    } else if (fs::exists(staged, error)) {
      fs::rename(staged, target, error);
      if (error) continue;
    }
    store.remove(*note);
  }
}

}  // namespace ostrel
