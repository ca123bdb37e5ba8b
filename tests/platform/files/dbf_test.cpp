/*
 * Checks how records and loose texts are written to DBF files, read back, patched in place and
 * filtered. The fixture writes two pupils to a fresh file before each test, and many tests then
 * open that file in a second way: with an independent reader, as another record type, from another
 * thread or after damage. Text is stored as Big5 in fields of fixed width, so widths count bytes
 * and a Chinese character takes two. Where a file is patched or a save fails, the whole file is
 * compared, since no other byte may change.
 */
#include <thread>

#include <gmock/gmock.h>

#include "platform/files/dbf_rows.h"
#include "platform/files/dbf_subset.h"
#include "tests/support/failures.h"
#include "tests/support/folders.h"

namespace ostrel::testing {
namespace {

using namespace std::string_literals;
using ::testing::HasSubstr;
using ::testing::Not;

// clang-format off
struct Pupil : Record {
  // A row takes 25 bytes: the deletion mark and 6 + 5 + 8 + 1 + 1 + 3 for the fields.
  OSTREL_TABLE(Pupil, "pupil",
    (name,  Text,   6),
    (score, Number, 5, 2),
    (born,  Date),
    (paid,  bool),
    (mark,  int,    1),
    (pwd,   Secret, 3))
};

struct Marked : Record {
  // Shares only mark with Pupil, so reading a pupil file as this type meets a missing column.
  OSTREL_TABLE(Marked, "marked",
    (姓名, Text, 6),
    (mark, int,  1))
};

struct Wide : Record {
  OSTREL_TABLE(Wide, "wide",
    (code, Text, 6),
    (note, Text, 200))
};
// clang-format on

struct Dbf : ::testing::Test {
  Dbf() { EXPECT_EQ(write_dbf(pupils, file), ""); }

  TempFolder folder;
  // Built from folder, which must therefore be declared before it.
  std::filesystem::path file = folder / "pupil.dbf";
  std::vector<Pupil> pupils{
      {.name = "許功蓋", .score = Number(169) / 2, .born = Date::roc(99, 3, 5), .paid = true, .pwd = "abc"},
      {.name = "A王大明", .score = 100}};
};

/// Another program's file: a longer header, a binary field and a memo, a Chinese name, a deleted row.
std::string foreign_file() {
  // A field descriptor is 32 bytes, with the name at the front, the type letter at offset 11 and
  // the width at offset 16; resize fills the rest with zeros.
  const auto field = [](std::string name, char type, char width) {
    name.resize(32);
    name[11] = type;
    name[16] = width;
    return name;
  };
  // The sizes stored here must agree with what follows: 0x1A8 is the header length to which head
  // is padded below, and a row is 0x10 bytes, 1 + 4 + 6 + 4 + 1.
  std::string head = "\x30\x7E\x01\x01\x03\0\0\0\xA8\x01\x10\0"s;
  head.resize(32);
  head += field("KEY", 'I', 4) + field(big5::encode("姓名"), 'C', 6) + field("NOTE", 'M', 4) +
          field("Mark", 'N', 1) + '\r';
  head.resize(0x1A8);
  // The last zero byte of a memo field is spelt \000 where a digit follows: an octal escape takes
  // up to three digits, so the 1 or 2 after it stays a character and becomes the mark.
  return head +
         big5::encode(" \1\0\0\0甲    \7\0\0\0 *\2\0\0\0乙    \0\0\0\0001 \3\0\0\0丙    \0\0\0\0002\x1A"s);
}

TEST_F(Dbf, AnIndependentReaderReadsWhatWeWriteAndPatch) {
  DbfEdits<Pupil> edits(file);
  edits.add({.name = "新生", .score = -1});
  // Added and removed before any save, so this row must not reach the reader.
  edits.remove(edits.add({.name = "反悔"}));
  edits.save();
  write_bytes(folder / "read.py",
              "import dbfread, sys\nfor row in dbfread.DBF(sys.argv[1]): print(*row.values(), sep='|')");
  ASSERT_EQ(std::system(fmt::format("cd '{}' && /usr/bin/python3 -X utf8 read.py pupil.dbf >out",
                                    folder.path().string())
                            .c_str()),
            0);
  // The password was given as abc but reads back empty: a Secret column is written blank.
  EXPECT_EQ(bytes_of(folder / "out"),
            "許功蓋|84.5|2010-03-05|True|0|\nA王大|100.0|None|False|0|\n新生|-1.0|None|False|0|\n");
}

TEST_F(Dbf, RowsComeBackAsWritten) {
  const std::vector<Pupil> rows = read_dbf<Pupil>(file);
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(std::tie(rows[0].name, rows[0].score, rows[0].born, rows[0].paid),
            std::tie(pupils[0].name, pupils[0].score, pupils[0].born, pupils[0].paid));
  EXPECT_THAT([&] { read_dbf<Marked>(file); }, FailsSaying("pupil.dbf 缺少欄位 姓名"));
  // With IfMissing::skip the absent column is passed over and both rows are still read.
  EXPECT_EQ(read_dbf<Marked>(file, IfMissing::skip).size(), 2);
}

TEST_F(Dbf, FixedWidthTextAndLostCharacters) {
  // Big5 has no 堃, so the two-byte ？ takes its place and the columns after it stay aligned.
  pupils[1].name = "游堃";
  // Cut at a whole character, with the line break left out; what is cut away is not counted as lost.
  pupils.push_back({.name = "A\n王大明堃", .score = 100});
  std::string losses;
  // 100.00 would need six places in a field of five, so one decimal is dropped. In the third row
  // A王大 fills five bytes; 明 needs two and only one is left, which becomes a blank.
  EXPECT_EQ(big5::decode(fixed_width_text(table_of(pupils), &losses)),
            "許功蓋84.5020100305T0   \r\n游？  100.0        F0   \r\nA王大 100.0        F0   \r\n");
  EXPECT_THAT(losses, HasSubstr("第 2 筆 name：堃"));
  EXPECT_THAT(losses, HasSubstr("第 3 筆 name：控制字元"));
  EXPECT_THAT(losses, Not(HasSubstr("明")));
  EXPECT_THAT(write_dbf(pupils, file), HasSubstr("第 2 筆 name：堃"));
}

TEST_F(Dbf, RowsOfTextsAreCutInWholeCharactersAndAShortRowIsBlankAtItsEnd) {
  const std::vector<Field> fields{{.name = "姓名", .width = 6}, {.name = "code", .width = 3}};
  const std::vector<std::vector<std::string>> texts{{"許功蓋", "12"}, {"游堃王大明"}};
  const DbfBytes written = dbf_bytes(fields, texts, file);
  // The last 21 bytes are two rows of 1 + 6 + 3 bytes and the end mark.
  EXPECT_EQ(written.bytes.substr(written.bytes.size() - 21),
            " " + big5::encode("許功蓋") + "12 " + " " + big5::encode("游？王") + "   \x1a");
  EXPECT_THAT(written.losses, HasSubstr("第 2 筆 姓名：堃"));
}

TEST_F(Dbf, AForeignFileKeepsEveryByteThatIsNotOurs) {
  std::string expected = foreign_file();
  write_bytes(file, expected);
  DbfTable table(file);
  // The row marked deleted is skipped, so rows[1] is the third row in the file.
  std::vector<Marked> rows = rows_of<Marked>(table);
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[1].姓名, "丙");
  update(table, rows[1], [](Marked& row) { row.mark = 9; });
  table.remove(0);
  expected[0x1A8] = '*';
  // The last byte is the end mark; the one before it is the one-character mark of the third row.
  expected[expected.size() - 2] = '9';
  EXPECT_EQ(bytes_of(file), expected);
  // With the first row removed, index 0 now means the row just updated. The column is found
  // although the file spells it Mark.
  EXPECT_EQ(table.get(0, table.column("MARK")), Value(9));
}

TEST_F(Dbf, TakesUpTo255FieldsAndKeepsLongNamesApart) {
  // All 255 fields have the same name, 12 bytes in Big5 and too long for a DBF field name. It is
  // cut and numbered by position, so the last becomes 一二三255.
  std::vector<Field> fields(255, {"一二三四五六", FieldType::text, 200});
  MemoryTable wide("wide", fields);
  wide.append();
  wide.set(0, 254, "末");
  EXPECT_EQ(write_dbf(wide, file), "");
  const DbfTable table(file);
  EXPECT_EQ(table.get(0, table.column("一二三255")), Value("末"));
  fields.push_back(fields[0]);
  EXPECT_THAT([&] { return write_dbf(MemoryTable("wider", fields), file); }, FailsSaying("255"));
}

TEST_F(Dbf, SeveralPcsMarkAndAppendAtOnce) {
  // Both are opened before either saves, so each holds its own copy of the same row. Only if a
  // save writes just the changed field do the mark of one and the payment of the other both
  // survive.
  DbfEdits<Pupil> marker(file), payer(file);
  marker.begin()[1].mark = 1;
  payer.begin()[1].paid = true;
  const auto work = [](DbfEdits<Pupil>& edits) {
    for (int each = 0; each < 20; ++each) {
      Pupil& added = edits.add();
      edits.save();
      // The second save patches a row appended a moment ago, perhaps with rows of the other thread
      // around it. It must find that row's real place, or fewer than 2 × 20 rows would end with
      // mark 7.
      added.mark = 7;
      edits.save();
    }
  };
  std::thread other(work, std::ref(payer));
  work(marker);
  other.join();
  const std::vector<Pupil> rows = read_dbf<Pupil>(file);
  EXPECT_TRUE(rows[1].mark == 1 && rows[1].paid);
  EXPECT_EQ(std::ranges::count(rows, 7, &Pupil::mark), 40);
}

TEST_F(Dbf, ASubsetHoldsTheRowsThatPassWithTheirNumbersInTheFile) {
  std::vector<Wide> rows;
  for (int each = 0; each < 12000; ++each) rows.push_back({.code = fmt::format("{:06}", each), .note = "註"});
  EXPECT_EQ(write_dbf(rows, file), "");
  const DbfSubset sevens(file, "CODE", [](std::string_view code) { return code.ends_with('7'); });
  // Rows of 207 bytes are read some five thousand at a time.
  ASSERT_EQ(sevens.size(), 1200);
  // Rows 505 and 506 are numbers 5058 and 5068 in the file, on either side of roughly where the
  // first read ends; a row split between two reads would show up here.
  for (const int row : {0, 505, 506, 1199}) {
    // Ids count the file's rows from 1: the first match, code 000007, is the eighth row.
    EXPECT_EQ(sevens.id(row), row * 10 + 8);
    EXPECT_EQ(sevens.raw(row, sevens.column("code")), fmt::format("{:06}", row * 10 + 7));
    EXPECT_EQ(sevens.get(row, 1), Value(Text("註")));
  }
  EXPECT_EQ(sevens.as_written(0, Text("1234567")), Value(Text("123456")));
  EXPECT_THAT([&] { DbfSubset(file, "mark", {}); }, FailsSaying("pupil.dbf 缺少欄位 mark"));

  write_bytes(file, foreign_file());
  const DbfSubset all(file, "", {});
  ASSERT_EQ(all.size(), 2);
  // The deleted second row is left out but still counted, so the ids are 1 and 3.
  EXPECT_EQ(std::pair(all.id(0), all.id(1)), std::pair(RowId{1}, RowId{3}));
  EXPECT_EQ(all.get(1, all.column("姓名")), Value(Text("丙")));
}

TEST_F(Dbf, AFileRebuiltMeanwhileIsNotPatched) {
  DbfTable stale(file);
  // After the reversal the stale table's row 0 belongs to the other pupil, so a patch would mark
  // the wrong one.
  std::ranges::reverse(pupils);
  EXPECT_EQ(write_dbf(pupils, file), "");
  EXPECT_THAT([&] { stale.set(0, stale.column("mark"), 1); }, FailsSaying("已被重新建立"));
}

TEST_F(Dbf, AFailedSaveChangesNothing) {
  const std::string before = bytes_of(file);
  DbfEdits<Pupil> edits(file);
  edits.begin()->mark = 1;
  // mark is one character wide, so 10 cannot be stored; the valid change to the first row must not
  // be saved without it.
  Pupil& added = edits.add({.mark = 10});
  EXPECT_THAT([&] { edits.save(); }, FailsSaying("10 超出欄位 mark"));
  added.mark = 1;
  {
    // Five spare bytes are too few for the 25 of the new row, so the append runs out of space.
    // Nothing may remain of it or of the mark changed in the first row.
    const SmallDisk full(before.size() + 5);
    EXPECT_THAT([&] { edits.save(); }, FailsSaying("磁碟空間不足"));
  }
  EXPECT_EQ(bytes_of(file), before);
}

TEST_F(Dbf, ATruncatedOrLyingFileIsOneClearFailure) {
  const std::string sound = bytes_of(file);
  const auto refused = [&](const std::string& bytes) {
    write_bytes(file, bytes);
    EXPECT_THAT([&] { DbfTable{file}; }, FailsSaying("pupil.dbf"));
  };
  // Stops at two bytes short of the whole: a file lacking only its last byte, the end mark, is not
  // among those refused.
  for (std::size_t size = 0; size + 1 < sound.size(); ++size) refused(sound.substr(0, size));
  // The version, the rows, the header's size, the row's size, a field's width, the terminator.
  for (const int at : {0, 7, 9, 10, 48, 224}) refused(std::string(sound).replace(at, 1, "\xFF"));
  std::string unknown_types = sound;
  // The first type letter is at 32 + 11 = 43, and one follows every 32 bytes for the six fields.
  for (int at = 43; at < 224; at += 32) unknown_types[at] = '?';
  refused(unknown_types);
}

}  // namespace
}  // namespace ostrel::testing
