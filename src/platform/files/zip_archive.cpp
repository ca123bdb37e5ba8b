/*
 * Builds a ZIP archive in memory with libzip, then puts it in the place of the old file through a
 * StagedFile. The constructor opens an earlier archive for reading, add_file only notes names and
 * paths, and write does the work: it gathers kept and added members, lets zip_close compress them
 * into a buffer, and copies the buffer to the staged file. The target changes only at the final
 * commit, so a failure or a cancelled run before it leaves the old archive as it was.
 */
#include "platform/files/zip_archive.h"

#include <optional>

#include <fmt/format.h>
#include <zip.h>

#include "platform/files/open_file.h"
#include "platform/files/paths.h"
#include "platform/files/replace.h"

namespace ostrel {
namespace {

zip_t* opened(void* archive) {
  return static_cast<zip_t*>(archive);
}

// Empty when the error is libzip's own, whose code must not be read as an errno.
std::optional<std::error_code> system_reason(zip_error_t* error) {
  if (zip_error_system_type(error) != ZIP_ET_SYS) return std::nullopt;
  return std::error_code(zip_error_code_system(error), std::generic_category());
}

/// libzip tells its own reasons in English.
std::string in_chinese(zip_error_t* error) {
  switch (zip_error_code_zip(error)) {
    case ZIP_ER_MEMORY: return "記憶體不足";
    case ZIP_ER_NOZIP:
    case ZIP_ER_INCONS:
    case ZIP_ER_EOF:
    case ZIP_ER_CRC:
    case ZIP_ER_COMPRESSED_DATA: return "壓縮檔已損壞，或不是 ZIP 壓縮檔";
    case ZIP_ER_MULTIDISK:
    case ZIP_ER_COMPNOTSUPP:
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD: return "壓縮檔的格式或加密方式本系統無法處理";
    default: return fmt::format("壓縮程式庫的錯誤代碼 {}", zip_error_code_zip(error));
  }
}

Failure failure_of(const std::filesystem::path& file, zip_error_t* error) {
  const int code = zip_error_code_zip(error);
  const std::optional<std::error_code> reason = system_reason(error);
  // Members are read only as the archive is packed, into memory.
  if (code == ZIP_ER_READ || code == ZIP_ER_OPEN)
    return Failure(
        fmt::format("無法讀取要壓縮的檔案：{}", reason ? ostrel::in_chinese(*reason) : in_chinese(error)));
  if (reason) return cannot_write(file, *reason);
  return Failure(fmt::format("無法寫入壓縮檔 {}：{}", path_text(file), in_chinese(error)));
}

bool refused(const std::error_code& reason) {
  return reason == std::errc::permission_denied || reason == std::errc::operation_not_permitted;
}

/// Writes what the archive's close has left in the buffer into the staged file, a piece at a time.
void write_out(zip_source_t* buffer, StagedFile& staged, const GoingOn& going_on) {
  zip_stat_t whole;
  zip_stat_init(&whole);
  // A size of 0 stands for unknown; the progress below then reports 1 instead of dividing by it.
  const double size = zip_source_stat(buffer, &whole) == 0 && (whole.valid & ZIP_STAT_SIZE)
                          ? static_cast<double>(whole.size)
                          : 0;
  if (zip_source_open(buffer) != 0) throw failure_of(staged.target(), zip_source_error(buffer));
  std::string piece(1 << 20, '\0');
  std::int64_t done = 0;
  try {
    for (zip_int64_t read; (read = zip_source_read(buffer, piece.data(), piece.size())) != 0; done += read) {
      // Tested before the cast below, which would turn -1 into a huge length.
      if (read < 0) throw failure_of(staged.target(), zip_source_error(buffer));
      staged.write(std::string_view(piece).substr(0, static_cast<std::size_t>(read)), done);
      // done moves on only in the loop's increment, so this piece is added here: the second 1 MiB
      // piece of a 4 MiB archive reports 0.5.
      if (going_on && !going_on(size > 0 ? static_cast<double>(done + read) / size : 1)) throw Cancelled();
    }
  } catch (...) {
    zip_source_close(buffer);
    throw;
  }
  zip_source_close(buffer);
}

}  // namespace

void ZipArchive::Closer::operator()(void* archive) const {
  // Drops the archive without writing it, so one whose building an exception breaks off leaves
  // nothing behind.
  zip_discard(opened(archive));
}

void ZipArchive::SourceCloser::operator()(void* source) const {
  zip_source_free(static_cast<zip_source_t*>(source));
}

ZipArchive::ZipArchive(const std::filesystem::path& file, std::filesystem::path shared_as)
    : file_(file), rights_of_(std::move(shared_as)) {
  std::error_code unknown;
  if (std::filesystem::is_directory(file, unknown))
    throw cannot_write(file, std::make_error_code(std::errc::is_a_directory));
  // With no file yet, earlier_ stays empty and write starts from the added members alone.
  if (!std::filesystem::exists(file, unknown)) return;
  // Only its directory is read now; the members that are kept are copied from the file as it is written.
  zip_error_t error;
  zip_error_init(&error);
  // The Failure is built before zip_error_fini, since it takes its text from the error.
  const auto unreadable = [&] {
    const std::optional<std::error_code> reason = system_reason(&error);
    const Failure failure = reason ? cannot_read(file, *reason) : failure_of(file, &error);
    zip_error_fini(&error);
    return failure;
  };
  zip_source_t* bytes = zip_source_file_create(path_text(file).c_str(), 0, -1, &error);
  zip_t* earlier = bytes ? zip_open_from_source(bytes, ZIP_RDONLY, &error) : nullptr;
  if (!earlier) {
    // libzip takes over the source only when the open succeeds; after a failure it is still ours
    // to free.
    if (bytes) zip_source_free(bytes);
    const int code = zip_error_code_zip(&error);
    // A file that is no whole archive is refused rather than replaced, as its content would be
    // lost.
    if (code == ZIP_ER_NOZIP || code == ZIP_ER_INCONS)
      throw Failure(fmt::format("{} 不是完整的 ZIP 壓縮檔，未寫入", path_text(file)));
    // Another user's archive: the folder lets this one replace it, and its members are made anew.
    if (const std::optional<std::error_code> reason = system_reason(&error); reason && refused(*reason)) {
      unread_ = true;
      zip_error_fini(&error);
      return;
    }
    throw unreadable();
  }
  earlier_.reset(earlier);
}

ZipArchive::~ZipArchive() = default;

void ZipArchive::add_file(std::string_view name, const std::filesystem::path& file) {
  // Adding a name again changes its file but keeps its place in the order.
  const auto same = std::ranges::find(added_, name, &std::pair<std::string, std::filesystem::path>::first);
  if (same != added_.end()) {
    same->second = file;
  } else {
    added_.emplace_back(name, file);
  }
}

void ZipArchive::add_member(void* archive, const std::string& name, const std::filesystem::path& file) const {
  zip_t* anew = opened(archive);
  zip_source_t* source = zip_source_file(anew, path_text(file).c_str(), 0, -1);
  if (!source)
    throw cannot_read(file,
                      std::error_code(zip_error_code_system(zip_get_error(anew)), std::generic_category()));
  // Without an overwrite flag, libzip refuses a name that the archive already has; write therefore
  // adds each name once.
  const zip_int64_t index = zip_file_add(anew, name.c_str(), source, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    zip_source_free(source);
    throw failure_of(file_, zip_get_error(anew));
  }
  zip_set_file_compression(anew, index, ZIP_CM_DEFLATE, ZipArchive::level);
}

namespace {

/// What libzip tells of its work, passed on, and the wish to stop passed back.
struct Following {
  const GoingOn& going_on;
  bool stopped = false;

  static void told(zip_t*, double done, void* state) {
    auto& following = *static_cast<Following*>(state);
    // libzip asks about stopping in a separate call, so the answer is kept for asked. Once it is
    // set, going_on is not called again.
    following.stopped = following.stopped || !following.going_on(deflated_share * done);
  }
  static int asked(zip_t*, void* state) { return static_cast<Following*>(state)->stopped ? 1 : 0; }

  static constexpr double deflated_share = 0.95;  ///< the rest is the writing
};

}  // namespace

void ZipArchive::write(Store& store, const GoingOn& going_on, const std::function<void()>& before_placing) {
  zip_t* earlier = opened(earlier_.get());
  const zip_int64_t kept = earlier ? zip_get_num_entries(earlier, 0) : 0;
  // Nothing kept and nothing added: the target is not touched.
  if (kept == 0 && added_.empty()) return;

  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!buffer) throw std::bad_alloc();
  // Kept past the archive's close, which writes the new archive into it.
  zip_source_keep(buffer);
  // zip_source_keep added a second reference: the archive gives up one when it closes, and this
  // pointer holds the other, so that write_out can still read the buffer.
  const std::unique_ptr<void, SourceCloser> written(buffer);
  zip_t* anew = zip_open_from_source(buffer, ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!anew) throw failure_of(file_, &error);
  std::unique_ptr<void, Closer> building(anew);

  // The earlier members in their order, each replaced where it is added anew; the rest after them.
  std::vector<bool> placed(added_.size(), false);
  // Earlier members a, b, c with b and d added give a, the new b, c, d.
  for (zip_int64_t index = 0; index < kept; ++index) {
    const std::string name = zip_get_name(earlier, static_cast<zip_uint64_t>(index), 0);
    const auto same = std::ranges::find(added_, name, &std::pair<std::string, std::filesystem::path>::first);
    if (same != added_.end()) {
      placed[same - added_.begin()] = true;
      add_member(anew, same->first, same->second);
      continue;
    }
    // Copied as it is deflated.
    zip_source_t* member =
        zip_source_zip(anew, earlier, static_cast<zip_uint64_t>(index), ZIP_FL_COMPRESSED, 0, -1);
    if (!member || zip_file_add(anew, name.c_str(), member, ZIP_FL_ENC_UTF_8) < 0) {
      if (member) zip_source_free(member);
      throw failure_of(file_, zip_get_error(anew));
    }
  }
  for (std::size_t added = 0; added < added_.size(); ++added)
    if (!placed[added]) add_member(anew, added_[added].first, added_[added].second);

  Following following{going_on};
  if (going_on) {
    // Registered only with a callback, because told calls going_on without a check. At a precision
    // of 0.005 it hears of steps of half a percent.
    zip_register_progress_callback_with_state(anew, 0.005, &Following::told, nullptr, &following);
    zip_register_cancel_callback_with_state(anew, &Following::asked, nullptr, &following);
  }
  // The compressing happens here, and the kept members are read from the earlier archive, which
  // must stay open until now. On failure anew stays open, so its error can be read and building
  // discards it.
  if (zip_close(anew) != 0) {
    if (following.stopped) throw Cancelled();
    throw failure_of(file_, zip_get_error(anew));
  }
  (void)building.release();
  // Its members are in the buffer; the old file's last descriptor is then the one that its replacement lets
  // go.
  earlier_.reset();
  // The new archive is complete in memory and nothing is staged yet, so an exception from here
  // leaves the disk as this method found it.
  if (before_placing) before_placing();
  // The hold comes before the clean-up, so that a copy which another holder of this name is still
  // writing is not removed. The clean-up comes before staging, or it would remove the new copy
  // too.
  const Hold writing = store.hold("archive " + path_text(file_), Access::exclusive);
  remove_staged_copies(file_);
  StagedFile staged(file_, store, StagedFile::Held{});
  // Called before the first write, so the content is never readable by others while it is written.
  staged.shared_as(rights_of_);
  write_out(buffer, staged,
            going_on ? GoingOn([&](double written) {
              // The writing fills the last 0.05: half written gives 0.95 + 0.05 * 0.5 = 0.975.
              return going_on(Following::deflated_share + (1 - Following::deflated_share) * written);
            })
                     : GoingOn());
  staged.commit();
}

}  // namespace ostrel
