#include "platform/files/replace.h"

#include <optional>
#include <random>

#include <fmt/format.h>

#include "platform/files/open_file.h"
#include "platform/files/paths.h"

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
  if (store.in_transaction() && !staged_in_transactions)
    throw std::logic_error("a file is staged before its transaction");
  hold_ = store.hold(hold_name(path_), Access::exclusive);
  note_ = store.insert(FileNote{.target = path_text(target_), .staged = path_text(path_)});
  try {
    create();
  } catch (...) {
    store.remove(note_);
    throw;
  }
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
  std::error_code gone;
  fs::remove(path_, gone);
  try {
    if (store_) store_->remove(note_);
  } catch (const Failure&) {
    // The next start removes the note.
  }
}

void StagedFile::write(std::string_view bytes) {
  step("write");
  OpenFile(path_, OpenFile::Mode::update, target_).write(0, bytes);
}

void StagedFile::commit() {
  OpenFile(path_, OpenFile::Mode::update, target_).flush();
  put_in_place();
  if (!store_) return;
  try {
    store_->remove(note_);
  } catch (const Failure&) {
    // The next start finds the file in place and removes the note.
  }
}

void StagedFile::flush_for_commit() const {
  if (!store_) throw std::logic_error("a file is committed with a store that it was not staged in");
  OpenFile(path_, OpenFile::Mode::update, target_).flush();
  // What would refuse the rename refuses it before the rows are committed.
  if (std::error_code error; fs::is_directory(target_, error))
    throw cannot_write(target_, std::make_error_code(std::errc::is_a_directory));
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

void StagedFile::commit_together(std::span<StagedFile* const> files) {
  std::vector<std::optional<std::string>> earlier;
  for (const StagedFile* file : files) {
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
  if (const fs::file_status old = fs::status(target_, error); fs::is_regular_file(old)) {
    fs::permissions(path_, old.permissions(), error);
  }
  step("rename");
  fs::rename(path_, target_, error);
  if (error) throw cannot_write(target_, error);
  in_place_ = true;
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
      fs::remove(staged, error);
    } else if (fs::exists(staged, error)) {
      fs::rename(staged, target, error);
      if (error) continue;
    }
    store.remove(*note);
  }
}

}  // namespace ostrel
