/*
 * Checks that replacing a file either succeeds completely or leaves the old file alone in its
 * folder, and that failures name the file concerned. A staged file takes effect only when
 * committed, so dropping one must discard its content. The path tests cover how typed paths and
 * resource names are matched to real files regardless of case.
 */
#include <gmock/gmock.h>

#include "platform/files/paths.h"
#include "platform/files/replace.h"
#include "tests/support/failures.h"
#include "tests/support/folders.h"

namespace ostrel::testing {
namespace {

namespace fs = std::filesystem;

auto files_in(const TempFolder& folder) {
  return std::distance(fs::directory_iterator(folder.path()), {});
}

TEST(Replace, ASmallDiskOrAnUncommittedFileLeavesTheOldOneAndNoLitter) {
  const TempFolder folder;
  replace_file(folder / "名冊.txt", "old");
  // The temporary is destroyed at the end of this statement without a commit, so its text must
  // vanish.
  StagedFile(folder / "名冊.txt").write("abandoned");
  {
    const SmallDisk full(100);
    EXPECT_THAT([&] { replace_file(folder / "名冊.txt", std::string(200, 'x')); },
                FailsSaying("名冊.txt：磁碟空間不足"));
  }
  EXPECT_EQ(read_file(folder / "名冊.txt"), "old");
  // Counts every entry in the folder, so a leftover staging file would make it 2.
  EXPECT_EQ(files_in(folder), 1);
}

// Files this large are closed on a thread of their own once they are done with.
TEST(Replace, ALargeFileIsReplacedOrGivenUpAsASmallOneIs) {
  const TempFolder folder;
  const std::string old_bytes(17 << 20, 'o'), new_bytes(17 << 20, 'n');
  replace_file(folder / "backup.zip", old_bytes);
  replace_file(folder / "backup.zip", new_bytes);
  StagedFile(folder / "backup.zip").write(old_bytes);
  EXPECT_EQ(read_file(folder / "backup.zip"), new_bytes);
  EXPECT_EQ(files_in(folder), 1);
}

TEST(Replace, FailuresNameTheFile) {
  const TempFolder folder;
  replace_file(folder / "made/file", "x");
  EXPECT_THAT([&] { read_file(folder / "absent"); }, FailsSaying("absent：找不到"));
  EXPECT_THAT([&] { read_file(folder / "made"); }, FailsSaying("made：這是資料夾"));
  EXPECT_THAT([&] { replace_file(folder / "made", "x"); }, FailsSaying("made："));
  // made/file is a file, so no folder can be made of it to hold under.
  EXPECT_THAT([&] { replace_file(folder / "made/file/under", "x"); }, FailsSaying("under："));
}

TEST(Paths, OwnPathsResolveUnderTheInstallationInAnyCase) {
  const TempFolder root;
  replace_file(root / "data/ntgsco.dbf", "");
  // Backslashes, a drive letter, outer blanks and any case must all lead to the one file, returned
  // as it is spelt on disk.
  for (const std::string& typed :
       {std::string(R"(\ostrel\DATA\NTGSCO.DBF)"), std::string(" C:/Ostrel/data/ntgsco.dbf "),
        std::string(R"(DATA\Ntgsco.dbf)"), path_text(root.path()) + R"(\DATA\NTGSCO.dbf)"}) {
    EXPECT_EQ(resolve_path(root.path(), typed), root / "data/ntgsco.dbf") << typed;
  }
  // Folders that exist take their real spelling, while the new last part stays as typed.
  EXPECT_EQ(resolve_path(root.path(), R"(\OSTREL\Data\New)"), root / "data/New");
  // /ostrelx merely begins with the same letters; only the whole folder name counts as the
  // installation.
  EXPECT_EQ(resolve_path(root.path(), "/ostrelx/a"), "/ostrelx/a");
  // A path already under the root is returned unchanged and not placed under it a second time.
  EXPECT_EQ(resolve_path("/ostrel/school", "/ostrel/school/a"), "/ostrel/school/a");
}

TEST(Paths, TheInstallationsResourceWins) {
  const TempFolder root;
  EXPECT_EQ(find_resource(root.path(), "layouts", "absent.toml"), std::nullopt);
  EXPECT_EQ(find_resource(root.path(), "layouts", "sirlab.toml"), shipped_folder() / "layouts/sirlab.toml");
  replace_file(root / "layouts/SIRLAB.TOML", "");
  EXPECT_EQ(find_resource(root.path(), "layouts", "sirlab.toml"), root / "layouts/SIRLAB.TOML");
}

}  // namespace
}  // namespace ostrel::testing
