#pragma once

#include <functional>

#include "framework/utility/office.h"
#include "framework/utility/runs.h"
#include "platform/store/table.h"

/// The upload files for the education authority: a roster and its cover, each a .dbf file of character
/// fields with Chinese names in code page 950, and a fixed-width text copy of each beside it.
namespace ostrel::rosters {

struct EfileField {
  std::string name;
  int width;  ///< Big5 bytes
};

/// One file of a pair. Values longer than their field are cut there, in whole characters.
struct EfileTable {
  std::string name;  ///< without extension: "115bnewst"
  std::vector<EfileField> fields;
  std::vector<std::vector<std::string>> rows;
};

struct EfilePair {
  std::string title;  ///< "新生名冊"
  EfileTable roster;
  EfileTable cover;
  std::string notice;  ///< told before the review when not empty
};

/// Lets the operator check and correct a file of the pair; what they change is written through.
using Review = std::function<void(Table& file, const std::string& caption)>;

/// `data/upload` of the installation.
std::filesystem::path upload_folder(const Office& office);

/// Writes the pair in place of an earlier one and hands each file to `review`, the roster first. Without
/// a roster record the earlier pair stays as it was, and the run ends with `nothing`, a NothingFound.
/// The pair is held against other PCs meanwhile.
void build_efile(Office& office, const EfilePair& pair, const std::string& nothing, const Review& review);

/// Hands the pair as it stands to `review`, then writes the text copies of the records not deleted, and
/// says where they are.
void copy_efile_text(Office& office, const std::string& title, const std::string& roster,
                     const std::string& cover, const Review& review);

/// The same for the registry file, whose cover may be missing: then the roster's copy is written alone.
/// It says how many students the roster holds.
void copy_registry_text(Office& office, const std::string& roster, const std::string& cover,
                        const Review& review);

/// For the students whose special identity, of category 10 to 12, has no code in the upload files and
/// is left blank there, to be corrected in the review. `students` are a line each; empty when there are none.
std::string uncoded_identity_notice(const Warnings& students);

/// A count right-aligned in 5; in 3 followed by two blanks.
std::string count_in_5(int count);
std::string count_in_3(int count);

}  // namespace ostrel::rosters
