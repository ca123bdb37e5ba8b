#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ostrel {

/// The file that a typed or stored path means, with either slash. The program's own paths
/// ("\ostrel\data\x.dbf", with or without a drive) and relative ones lie under the installation `root`.
/// A name finds an existing file or folder in any letter case; one that finds none stays as typed.
std::filesystem::path resolve_path(const std::filesystem::path& root, std::string_view typed);

/// A path inside `root` relative to it, so that a moved or copied installation finds its own file; any
/// other as it is.
std::string kept_path(const std::filesystem::path& root, const std::filesystem::path& path);

/// To and from UTF-8, whatever the system's code page.
std::string path_text(const std::filesystem::path& path);
std::filesystem::path text_path(std::string_view text);

/// What ships with the program: ../share/ostrel from the executable's folder.
std::filesystem::path shipped_folder();

/// A file of the `kind` "templates" or "layouts". The installation's copy, in its folder of that
/// kind or in `root` itself, wins over the one that ships.
std::optional<std::filesystem::path> find_resource(const std::filesystem::path& root, std::string_view kind,
                                                   std::string_view file_name);

}  // namespace ostrel
