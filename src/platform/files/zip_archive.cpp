#include "platform/files/zip_archive.h"

#include <fmt/format.h>
#include <zip.h>

#include "platform/files/open_file.h"
#include "platform/files/paths.h"

namespace ostrel {
namespace {

zip_t* opened(void* archive) {
  return static_cast<zip_t*>(archive);
}

Failure failure_of(const std::filesystem::path& file, zip_error_t* error) {
  if (zip_error_system_type(error) == ZIP_ET_SYS)
    return cannot_write(file, std::error_code(zip_error_code_system(error), std::generic_category()));
  return Failure(fmt::format("無法寫入壓縮檔 {}：{}", path_text(file), zip_error_strerror(error)));
}

}  // namespace

void ZipArchive::Closer::operator()(void* archive) const {
  zip_discard(opened(archive));
}

ZipArchive::ZipArchive(const std::filesystem::path& file) : file_(file) {
  int code = 0;
  zip_t* archive = zip_open(path_text(file).c_str(), ZIP_CREATE, &code);
  if (!archive) {
    if (code == ZIP_ER_NOZIP || code == ZIP_ER_INCONS)
      throw Failure(fmt::format("{} 不是完整的 ZIP 壓縮檔，未寫入", path_text(file)));
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const Failure failure = failure_of(file, &error);
    zip_error_fini(&error);
    throw failure;
  }
  archive_.reset(archive);
}

ZipArchive::~ZipArchive() = default;

void ZipArchive::add_file(std::string_view name, const std::filesystem::path& file) {
  zip_t* archive = opened(archive_.get());
  zip_source_t* source = zip_source_file(archive, path_text(file).c_str(), 0, -1);
  if (!source)
    throw cannot_read(
        file, std::error_code(zip_error_code_system(zip_get_error(archive)), std::generic_category()));
  const zip_int64_t index =
      zip_file_add(archive, std::string(name).c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    zip_source_free(source);
    throw failure_of(file_, zip_get_error(archive));
  }
  zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, ZipArchive::level);
}

void ZipArchive::write(const std::function<void(double)>& progress) {
  zip_t* archive = opened(archive_.get());
  if (progress) {
    const auto tell = [](zip_t*, double done, void* state) {
      (*static_cast<decltype(&progress)>(state))(done);
    };
    zip_register_progress_callback_with_state(archive, 0.01, tell, nullptr,
                                              const_cast<std::function<void(double)>*>(&progress));
  }
  if (zip_close(archive) != 0) throw failure_of(file_, zip_get_error(archive));
  (void)archive_.release();
}

}  // namespace ostrel
