/*
 * Checks written zip archives by letting Python's zipfile read them back. One member has a Chinese
 * name and no content, another is long and repetitive. The script lists each member's method,
 * flag, size and the start of its MD5 hash.
 */
#include "platform/files/zip_writer.h"

#include <gmock/gmock.h>

#include "tests/support/folders.h"

namespace ostrel::testing {
namespace {

TEST(ZipWriter, AnotherReaderFindsEveryMemberWholeUnderItsName) {
  TempFolder folder;
  std::string repeated;
  // Each cell is 16 fixed characters and the digits of its number: 20,000 × 16 + 88,894 gives the
  // 408,894 bytes expected below.
  for (int row = 1; row <= 20'000; ++row) repeated += fmt::format(R"(<c r="B{}" s="5"/>)", row);
  ZipWriter archive;
  archive.add("[Content_Types].xml", "<Types/>");
  archive.add("xl/空白.xml", "");
  archive.add("xl/worksheets/sheet1.xml", repeated);
  StagedFile staged(folder / "成績.xlsx");
  archive.write_to(staged);
  staged.commit();

  write_bytes(folder / "read.py", R"(import hashlib, zipfile
archive = zipfile.ZipFile('成績.xlsx')
print(archive.testzip())
for member in archive.infolist():
    print(member.filename, member.compress_type, member.flag_bits & 0x800, member.file_size,
          hashlib.md5(archive.read(member)).hexdigest()[:8])
)");
  const std::string command =
      fmt::format("cd '{}' && /usr/bin/python3 -X utf8 read.py >output 2>&1", folder.path().string());
  ASSERT_EQ(std::system(command.c_str()), 0) << bytes_of(folder / "output");
  // None means that zipfile found no bad checksum; 8 is deflate, used even for the empty member,
  // and 2048 is the flag for UTF-8 names.
  EXPECT_EQ(bytes_of(folder / "output"),
            "None\n"
            "[Content_Types].xml 8 2048 8 1b7ea2c9\n"
            "xl/空白.xml 8 2048 0 d41d8cd9\n"
            "xl/worksheets/sheet1.xml 8 2048 408894 afda4a9f\n");
}

}  // namespace
}  // namespace ostrel::testing
