/*
 * Derives the failed-credit file and the make-up file from one stem, and keeps that stem in a
 * setting. Paths are cut down to a stem on the way in, and the extension or the make-up suffix is
 * put on only when a file is wanted.
 */
#include "credits/failed_files.h"

#include "platform/files/paths.h"

namespace ostrel::credits {
namespace {

const Setting<Text> source_setting{"s_sour"};

// Trims the path and takes off the extension in either case, so "X.dbf", "X.DBF" and "X" all give
// "X".
Text stem_of(const Text& path) {
  constexpr std::string_view extension = ".DBF";
  const std::string_view text = trim(path.view());
  return upper(text).ends_with(extension) ? text.substr(0, text.size() - extension.size()) : text;
}

}  // namespace

Text usual_stem(const Office& office) {
  return path_text(office.app_root / "data" / "NTGSCO");
}

std::filesystem::path failed_credit_file(const Office& office, const Text& stem) {
  return office.path(stem_of(stem) + ".dbf");
}

std::filesystem::path makeup_file(const Office& office, const Text& stem) {
  return office.path(stem_of(stem) + "_B.dbf");
}

// Upper case makes spellings that differ only in case meet in the same hold.
Hold hold_file(Store& store, const std::filesystem::path& file, Access access) {
  // By its name alone, since each PC may reach the folder by another path.
  return store.hold(upper(path_text(file.filename())), access);
}

Text s_sour(Office& office) {
  if (!office.settings.has(source_setting)) set_s_sour(office, usual_stem(office));
  return office.settings.get(source_setting);
}

Text s_sour_or_usual(const Office& office) {
  return office.settings.has(source_setting) ? office.settings.get(source_setting) : usual_stem(office);
}

void set_s_sour(Office& office, const Text& path) {
  const Text stem = stem_of(path);
  // A blank stem is stored as it is and not resolved to a path.
  office.settings.set(source_setting,
                      stem.blank() ? stem : Text(kept_path(office.app_root, office.path(stem))));
}

Text choose_failed_credit_file(Office& office) {
  const auto file = office.clerk.choose({"重修資料檔(*.dbf)", "*.dbf *.DBF", office.app_root / "data"});
  if (!file) throw Cancelled();
  return stem_of(path_text(*file));
}

}  // namespace ostrel::credits
