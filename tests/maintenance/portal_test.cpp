/*
 * Checks both ways of filling the portal's folder with DBF files: copy_to_portal and
 * write_portal_copy write a table whole, while upload_to_portal and portal_merge add and update
 * the rows of one term and its entry years. The fixture fills the store, a test usually copies
 * first because a merge needs the portal's files to exist, then changes the store, uploads, and
 * reads the files back with Python or compares their bytes. The failure tests hold files, shrink
 * the disk or stop midway, and expect the old file to survive untouched.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "basic/web_folder.h"
#include "maintenance/portal_copy.h"
#include "maintenance/portal_merge.h"
#include "platform/files/dbf_rows.h"
#include "platform/files/open_file.h"
#include "platform/files/paths.h"
#include "platform/store/file_notes.h"
#include "tests/support/failures.h"
#include "tests/support/held_file.h"
#include "tests/support/office_test.h"
#include "tests/support/test_database.h"

namespace ostrel::maintenance {
namespace {

using namespace testing;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Gt;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::SizeIs;
namespace fs = std::filesystem;

// clang-format off

/// The portal's copy of `class`, with a field of the portal's own.
struct PortalClass : Record {
  // It has the table name of Class but web_note among the shared fields, so a merge that wrote by
  // position instead of by field name would put values into the wrong columns.
  OSTREL_TABLE(PortalClass, "class",
    (cl_no,    Text, 8),
    (web_note, Text, 12),
    (cl_name,  Text, 8),
    (cl_sir,   Text, 10),
    (cl_sirno, Text, 5),
    (cl_numu,  int,  2),
    (cl_kind,  int,  1))
};

// clang-format on

/// One term, 115 first, and four cohorts: 112 to 115, of which the merge takes 113 to 115.
class PortalTest : public OfficeTest {
 protected:
  PortalTest() {
    fs::create_directories(portal);
    // A class code starts with the last two digits of the year and ends in the semester. For 115
    // first, the merge takes 15301111 and 15302111; 15301112 is of the second semester and
    // 14301111 of the year before.
    for (const char* code : {"15301111", "15301112", "14301111", "15302111"})
      add(Class{.cl_no = code, .cl_name = "機械一1", .cl_sir = "王老師", .cl_sirno = "T0001", .cl_kind = 3});
    // The first digit of a student number gives the entry year: 5 is 115, 4 is 114, 3 is 113.
    // 210001 is of 112 and stays out of tables that are merged by entry year, so those take three
    // of the four.
    for (const char* number : {"510001", "410001", "310001", "210001"}) {
      add(Perdata{
          .p_no = number, .p_name = std::string("學生") + number, .p_id = std::string("A1") + number + "00"});
      add(Studata{.st_no = number, .st_year = "15"});
      add(Scou{.sc_no = "15301111", .sc_stno = number, .sc_clno = "01"});
      add(Stusco{.d_no = number, .d_clano = "30101", .d_scou1 = " 80"});
      add(Sltcor{.cl_no = "15301111", .cr_no = "30101", .sc_stno = number, .sco1 = 70});
      add(Awrec{.a_no = "151001", .a_stno = number, .a_date = Date::roc(115, 10, 1), .a_itema3 = "1"});
      add(Absence{.ab_stno = number, .ab_date = Date::roc(115, 10, 2), .ab_seg1 = "1"});
    }
    // The code ends in 2, so this row belongs to the second semester and reaches the portal as
    // scoL, not scou.
    add(Scou{.sc_no = "15301112", .sc_stno = "510001", .sc_clno = "01"});
    // The stored row is kept because a test later updates exactly this one.
    scotab = add(Scotab{.ta_no = "15301111", .ta_clno = "30101", .ta_clna = "國文", .ta_sr_na = "李老師"});
    add(Scotab{.ta_no = "14301111", .ta_clno = "30101", .ta_clna = "國文"});
    add(Corse{.cr_no = "30101", .cr_name = "國文"});
    // A hash has to be in the store for the copy test to show that the portal gets a blank
    // password.
    add(Sir{.sr_no = "T0001", .sr_name = "王老師", .pwd = "$argon2id$hash"});
    add(Clsch{.ta_no = "15301111", .ta_sched11 = "30101", .ta_schna11 = "國文"});
    add(Srsch{.ta_sr_no = "T0001", .ta_sched11 = "15301111"});
    add(Dscou{.ds_no = "15301111", .ds_stno = "510001", .ds_aw1 = " 1"});
  }

  std::vector<std::string> every_table() const {
    std::vector<std::string> tables;
    for (const MergeRule& rule : merge_rules()) tables.push_back(rule.table);
    return tables;
  }

  UploadOptions everything() const {
    UploadOptions options;
    options.term = {115, Semester::first};
    options.entry_years = {"113", "114", "115"};
    for (const std::string& table : every_table()) options.ticked.insert(table);
    // sir and ostrel are added by hand because every_table() lists the tables that have a merge
    // rule.
    options.ticked.insert("sir");
    options.ticked.insert("ostrel");
    return options;
  }

  std::vector<std::string> upload(const UploadOptions& options) {
    std::vector<std::string> lines;
    // If the upload throws, the lines gathered so far are lost with this call, so a test that
    // needs them calls upload_to_portal itself.
    upload_to_portal(office, portal, options, [&](const std::string& line) { lines.push_back(line); });
    return lines;
  }

  /// The rows as an independent reader gives them: the fields named, joined by "|".
  Texts read_back(const std::string& table, const std::string& fields) {
    // The script takes the DBF path and a comma-separated list of field names as they stand in the
    // file's head, in capitals. An empty number prints as None, which tells it apart from a stored
    // 0.
    write_bytes(folder / "read.py",
                "import dbfread, sys\n"
                "for row in dbfread.DBF(sys.argv[1], encoding='cp950'):\n"
                "  print(*[row[name] for name in sys.argv[2].split(',')], sep='|')\n");
    const fs::path out = folder / "out";
    // "-X utf8" makes Python print UTF-8 whatever the locale, so its lines can be compared with
    // the literals here.
    const std::string command =
        fmt::format("/usr/bin/python3 -X utf8 '{}' '{}' '{}' >'{}'", (folder / "read.py").string(),
                    (portal / (table + ".dbf")).string(), fields, out.string());
    EXPECT_EQ(std::system(command.c_str()), 0);
    Texts lines;
    std::istringstream text(bytes_of(out));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
  }

  const fs::path portal = folder / "portal";
  Scotab scotab;
};

TEST_F(PortalTest, TheCopyWritesEachTableWholeWithoutSecretsOrTheStore) {
  const std::vector<std::string> tables{"class", "sir", "stusco", "ostrel"};
  std::vector<std::string> started;
  // The callback hears the name of each table in turn, and its true lets the copy go on; false
  // would cancel it.
  EXPECT_TRUE(copy_to_portal(office, portal, tables, [&](const std::string& name) {
                started.push_back(name);
                return true;
              }).empty());
  EXPECT_EQ(started, tables);
  std::set<std::string> files;
  for (const auto& entry : fs::directory_iterator(portal)) files.insert(entry.path().filename().string());
  EXPECT_THAT(files, ElementsAre("class.dbf", "ostrel.dbf", "sir.dbf", "stusco.dbf"));
  EXPECT_THAT(read_back("sir", "SR_NO,SR_NAME,PWD"), ElementsAre("T0001|王老師|"));
  EXPECT_EQ(read_back("stusco", "D_NO,D_CLANO,D_SCOU1").size(), 4);
  // ostrel.dbf describes the fields of the tables. It does list sir's pwd field with its width,
  // though the values are withheld, but has no entry for the tables sirno and password.
  const Texts described = read_back("ostrel", "TABLE,FIELD_NAME,FIELD_TYPE,FIELD_LEN,FIELD_DEC");
  EXPECT_THAT(described, Contains("sir|pwd|C|" + std::to_string(password_hash_width) + "|0"));
  EXPECT_THAT(described, Contains("sltcor|sco5|N|5|1"));
  EXPECT_THAT(described, Contains("absence|ab_date|D|8|0"));
  EXPECT_THAT(described, Not(Contains(::testing::StartsWith("sirno|"))));
  EXPECT_THAT(described, Not(Contains(::testing::StartsWith("password|"))));
}

TEST_F(PortalTest, ASecondMergeFindsNothingToDoAndKeepsThePortalsOwnBytes) {
  copy_to_portal(office, portal, every_table());
  (void)write_dbf(
      std::vector<PortalClass>{
          {.cl_no = "15301111", .web_note = "網站自有", .cl_name = "舊名", .cl_numu = 42},
          {.cl_no = "13301111", .web_note = "別的學期"}},
      portal / "class.dbf");
  store.where(&Class::cl_no, "15301111").set(&Class::cl_name, "機械一甲");
  // The student is in the portal already, but with course 30101; number and course together make
  // the key, so this counts as a new row.
  add(Stusco{.d_no = "510001", .d_clano = "30102", .d_scou1 = " 90"});
  // An entry year of 112 is not uploaded, so this row must not show up in the counts or in the
  // file.
  add(Stusco{.d_no = "210001", .d_clano = "30102"});

  const Texts first = upload(everything());
  // 15302111 is added and 15301111 updated; the portal's row 13301111 is of another year and is
  // neither changed nor removed.
  EXPECT_THAT(first, Contains("class 共新增1筆資料，更新1筆資料!\r"));
  EXPECT_THAT(first, Contains("stusco 共新增1筆資料，更新0筆資料!\r"));
  EXPECT_EQ(first.front(), "sir 上傳中完畢!");
  // A merge that changes nothing leaves the portal's files as they are, not written anew.
  const auto inodes = [&] {
    // A file that is replaced by a new one gets another inode, so equal numbers show that no file
    // was written anew, even with the same content.
    std::map<std::string, ino_t> found;
    for (const MergeRule& rule : merge_rules()) {
      struct stat status {};
      EXPECT_EQ(::stat((portal / (rule.table + ".dbf")).c_str(), &status), 0);
      found[rule.table] = status.st_ino;
    }
    return found;
  };
  const auto before = inodes();
  const Texts second = upload(everything());
  ASSERT_EQ(second.size(), 17);
  // The first two lines are passed over because they carry no counts; sir's, for one, only says
  // that it is done.
  for (std::size_t line = 2; line < second.size(); ++line)
    EXPECT_THAT(second[line], HasSubstr("共新增0筆資料，更新0筆資料!"));
  EXPECT_EQ(inodes(), before);

  // The merge fills the fields it knows and leaves web_note and cl_numu alone, so 42 stays. The 0
  // was written with the portal's own row, while the appended 15302111 never got a number and
  // reads as None.
  EXPECT_THAT(read_back("class", "CL_NO,WEB_NOTE,CL_NAME,CL_SIRNO,CL_NUMU"),
              ElementsAre("15301111|網站自有|機械一甲|T0001|42", "13301111|別的學期|||0",
                          "15302111||機械一1|T0001|None"));
  EXPECT_THAT(read_back("stusco", "D_NO,D_CLANO,D_SCOU1"),
              ElementsAre("510001|30101| 80", "410001|30101| 80", "310001|30101| 80", "210001|30101| 80",
                          "510001|30102| 90"));
}

TEST_F(PortalTest, OnlyListedFieldsCountAndTheTermKeyIsOfTheWholeYear) {
  copy_to_portal(office, portal, every_table());
  store.update(scotab, [](Scotab& row) { row.ta_sr_na = "陳老師"; });
  // All four rows change, but d_scou4 is not among the fields the merge compares or writes, so the
  // count is 0 and the portal's column stays blank.
  store.from<Stusco>().set(&Stusco::d_scou4, " 99");
  UploadOptions options = everything();
  EXPECT_THAT(upload(options), AllOf(Contains("scotab 共新增0筆資料，更新1筆資料!\r"),
                                     Contains("stusco 共新增0筆資料，更新0筆資料!\r"),
                                     Contains("scou 共新增0筆資料，更新0筆資料!\r")));
  EXPECT_THAT(read_back("stusco", "D_SCOU4"), Each(""));

  // The second semester takes the class whose code ends in 2, and no first-semester row.
  add(Scou{.sc_no = "15301112", .sc_stno = "410001"});
  add(Scou{.sc_no = "15301111", .sc_stno = "110001"});
  options.term = {115, Semester::second};
  // Of the two new rows, 15301112 goes to scoL now, and 15301111 has to wait for a first-semester
  // upload. Class 15301112 came with the whole copy, so class has nothing to add.
  EXPECT_THAT(upload(options), AllOf(Contains("scoL 共新增1筆資料，更新0筆資料!\r"),
                                     Contains("scou 共新增0筆資料，更新0筆資料!\r"),
                                     Contains("class 共新增0筆資料，更新0筆資料!\r")));
  options.term = {115, Semester::first};
  options.entry_years = {"", "", ""};
  // With the entry years left blank the term still picks the waiting row of 110001, while stusco
  // gains nothing.
  EXPECT_THAT(upload(options), AllOf(Contains("scou 共新增1筆資料，更新0筆資料!\r"),
                                     Contains("stusco 共新增0筆資料，更新0筆資料!\r")));
}

TEST_F(PortalTest, AFailureNamesTheFileStopsAndLeavesAFileBeingBuiltWhole) {
  copy_to_portal(office, portal, every_table());
  // The upload reaches absence after class and awrec but before scotab, so the missing file
  // divides the tables into those done and those not begun.
  fs::remove(portal / "absence.dbf");
  add(Class{.cl_no = "15303111"});
  add(Sltcor{.cl_no = "15303111", .cr_no = "30101", .sc_stno = "510001"});
  const std::string scotab_bytes = bytes_of(portal / "scotab.dbf"),
                    sltcor_bytes = bytes_of(portal / "sltcor.dbf");
  UploadOptions options = everything();
  // Emptying first makes the wanted rows all count as added: class gives 3 added and 0 updated,
  // 15303111 being the third.
  options.empty_first = true;
  Texts lines;
  EXPECT_THAT(
      [&] {
        // The lines are gathered outside the call so that they outlast the exception.
        upload_to_portal(office, portal, options, [&](const std::string& line) { lines.push_back(line); });
      },
      FailsSaying("absence.dbf"));
  EXPECT_THAT(lines, Contains("class 共新增3筆資料，更新0筆資料!\r"));
  EXPECT_EQ(lines.back(), "awrec 共新增3筆資料，更新0筆資料!\r");
  EXPECT_EQ(bytes_of(portal / "scotab.dbf"), scotab_bytes);
  // The whole copy held five class codes less the new one, four in all; three rows now show that
  // the file was emptied and refilled.
  EXPECT_EQ(read_back("class", "CL_NO").size(), 3);

  // Another program holds sltcor: the merge waits, then says so, and the old file stays as it was.
  const int other = ::open((portal / "sltcor.dbf").c_str(), O_RDONLY);
  // A flock belongs to the open file description, so this descriptor shuts out the merge's own
  // even within one process. Closing it below releases the lock, and the same merge then succeeds.
  ASSERT_EQ(::flock(other, LOCK_EX), 0);
  EXPECT_THAT([&] { portal_merge(store, merge_rule("sltcor"), portal, options); },
              FailsSaying("sltcor.dbf：檔案正在使用中"));
  ::close(other);
  EXPECT_EQ(bytes_of(portal / "sltcor.dbf"), sltcor_bytes);
  // The four fixture rows and the one of 15303111 make five. Student 210001 is among them, so
  // sltcor is picked by class code and not by entry year.
  EXPECT_EQ(portal_merge(store, merge_rule("sltcor"), portal, options).added, 5);
  EXPECT_EQ(read_back("sltcor", "CL_NO").size(), 5);
}

TEST_F(PortalTest, AFullDiskIsToldAsAFileThatCannotBeWrittenAndLeavesTheOldFile) {
  // Enough for the file to be written while its rows are read.
  std::vector<Stusco> rows;
  for (int row = 0; row < 16000; ++row)
    rows.push_back({.d_no = Text(fmt::format("5{:05}", row)), .d_clano = "30101"});
  store.insert_all(rows);
  copy_to_portal(office, portal, std::vector<std::string>{"stusco"});
  // The limit is 2 MiB; a smaller file would not test a write that starts while rows are still
  // being read.
  ASSERT_GT(fs::file_size(portal / "stusco.dbf"), 2u << 20);
  const std::string before = bytes_of(portal / "stusco.dbf");
  // With one more row the new file would differ from the old, so equal bytes below prove that the
  // old one was kept.
  add(Stusco{.d_no = "599999"});
  {
    // Half of the old size lets the writing begin and then run out of room, and the message must
    // speak of writing and not of reading.
    const SmallDisk full(before.size() / 2);
    EXPECT_THAT([&] { write_portal_copy(store, "stusco", portal, store); },
                ::testing::ThrowsMessage<Failure>(AllOf(
                    HasSubstr(fmt::format("無法寫入檔案 {}：磁碟空間不足", path_text(portal / "stusco.dbf"))),
                    ::testing::Not(HasSubstr("讀取")))));
  }
  EXPECT_EQ(bytes_of(portal / "stusco.dbf"), before);
}

TEST_F(PortalTest, AStoppedCopyLeavesTheFilesDoneWholeAndTheOthersAsTheyWere) {
  copy_to_portal(office, portal, every_table());
  store.where(&Class::cl_no, "15301111").set(&Class::cl_name, "機械一甲");
  store.where(&Perdata::p_no, "510001").set(&Perdata::p_name, "王大同");
  const std::string perdata = bytes_of(portal / "perdata.dbf");
  int pieces = 0;
  // The first callback refuses perdata, which throws Cancelled after class is complete; the second
  // is called as the work proceeds. So class shows the new name and perdata keeps its old bytes.
  EXPECT_THROW(copy_to_portal(
                   office, portal, std::vector<std::string>{"class", "perdata"},
                   [](const std::string& name) { return name != "perdata"; }, [&] { ++pieces; }),
               Cancelled);
  EXPECT_GE(pieces, 1);
  EXPECT_THAT(read_back("class", "CL_NAME"), Contains("機械一甲"));
  EXPECT_EQ(bytes_of(portal / "perdata.dbf"), perdata);
  // A half-built file under another ending must not stay behind, nor a note about one in the
  // store.
  for (const auto& entry : fs::directory_iterator(portal)) EXPECT_EQ(entry.path().extension(), ".dbf");
  EXPECT_EQ(store.from<FileNote>().count(), 0);
}

TEST_F(PortalTest, RowsAreAppendedInTheOrderInWhichTheLocalTableHoldsThem) {
  copy_to_portal(office, portal, every_table());
  // Entered last, though its code comes first.
  add(Class{.cl_no = "15300111", .cl_name = "機械一0"});
  add(Stusco{.d_no = "410001", .d_clano = "30100"});
  UploadOptions options = everything();
  options.empty_first = true;
  (void)upload(options);
  EXPECT_THAT(read_back("class", "CL_NO"), ElementsAre("15301111", "15302111", "15300111"));
  // 410001 with 30100 would come before its 30101 by key, yet stands last because it was entered
  // last.
  EXPECT_THAT(read_back("stusco", "D_NO,D_CLANO"),
              ElementsAre("510001|30101", "410001|30101", "310001|30101", "410001|30100"));
}

TEST_F(PortalTest, AFileThatAnotherProgramHoldsIsWaitedForThenLeftAsItIsAndNamed) {
  std::vector<std::string> tables = every_table();
  tables.emplace_back("sir");
  copy_to_portal(office, portal, tables);
  // Both tables are changed after the copy, so a write that slipped past the lock would alter the
  // bytes and be noticed.
  add(Perdata{.p_no = "510002", .p_name = "新生"});
  store.where(&Sir::sr_no, "T0001").set(&Sir::sr_name, "王大明");
  const auto waited = OpenFile::longest_wait;
  // The limit is shared by the whole process, so it is shortened for this test and put back after
  // the loop.
  OpenFile::longest_wait = std::chrono::milliseconds(300);
  UploadOptions merge_only = everything(), sir_only;
  merge_only.ticked = {"perdata"};
  sir_only.ticked = {"sir"};
  for (const auto way : {HeldByAnotherProgram::Way::whole_file, HeldByAnotherProgram::Way::record,
                         HeldByAnotherProgram::Way::record_by_lockf}) {
    SCOPED_TRACE(static_cast<int>(way));
    for (const std::string table : {"perdata", "sir"}) {
      const fs::path file = portal / (table + ".dbf");
      const std::string before = bytes_of(file);
      // The hold lasts to the end of the round, so both the copy and the upload below meet it.
      const HeldByAnotherProgram held(file, way);
      const auto started = std::chrono::steady_clock::now();
      EXPECT_THAT([&] { copy_to_portal(office, portal, std::vector{table}); },
                  FailsSaying(table + ".dbf：檔案正在使用中"));
      EXPECT_GE(std::chrono::steady_clock::now() - started, OpenFile::longest_wait);
      // Meanwhile the clerk is asked again and again, so that the screen goes on answering.
      EXPECT_THAT(clerk.waited_for, AllOf(SizeIs(Gt(1)), Each(file)));
      // A clerk who gives the wait up is told the same.
      clerk.waited_for.clear();
      clerk.gives_up_waiting = true;
      // perdata goes through the merge and sir through the whole copy, so both ways of writing are
      // tried against the lock.
      EXPECT_THAT([&] { (void)upload(table == "sir" ? sir_only : merge_only); },
                  FailsSaying(table + ".dbf：檔案正在使用中"));
      // A clerk who gives up is asked once, where the patient one above was asked repeatedly until
      // the time ran out.
      EXPECT_THAT(clerk.waited_for, ElementsAre(file));
      clerk.waited_for.clear();
      clerk.gives_up_waiting = false;
      EXPECT_EQ(bytes_of(file), before);
    }
  }
  OpenFile::longest_wait = waited;
  std::set<std::string> files;
  for (const auto& entry : fs::directory_iterator(portal)) files.insert(entry.path().filename().string());
  EXPECT_THAT(files, Each(::testing::EndsWith(".dbf")));
  EXPECT_EQ(store.from<FileNote>().count(), 0);
  // Once the file is free the same merge adds 510002, so the failed attempts left nothing that
  // stands in its way.
  EXPECT_THAT(upload(merge_only), Contains("perdata 共新增1筆資料，更新0筆資料!\r"));
}

/// The portal's files of a store that was given three students and then an edit of the first, which
/// PostgreSQL keeps at the end of the table, by name with the heads' dates blanked.
std::map<std::string, std::string> copied_after_an_edit(const std::string& location, const fs::path& portal) {
  Store store(location, catalog());
  std::vector<Perdata> people;
  for (const char* number : {"510001", "410001", "310001"}) {
    people.push_back(store.insert(Perdata{.p_no = number, .p_name = std::string("學生") + number}));
    store.insert(Stusco{.d_no = number, .d_clano = "30101", .d_scou1 = " 80"});
  }
  store.update(people.front(), [](Perdata& row) { row.p_tel = "02-1234567"; });
  fs::create_directories(portal);
  std::map<std::string, std::string> files;
  for (const char* table : portal_tables()) {
    EXPECT_EQ(write_portal_copy(store, table, portal, store), "");
    std::string bytes = bytes_of(portal / (std::string(table) + ".dbf"));
    // Bytes 1 to 3 of a DBF head hold the date of the last update; blanked, they cannot make two
    // copies differ when midnight falls between them.
    bytes.replace(1, 3, 3, '\0');
    files.emplace(table, std::move(bytes));
  }
  return files;
}

TEST(PortalCopy, GivesEveryTableInOrderOfEntryAndTheSameFilesOnEitherEngine) {
  using Engine = testing::TestDatabase::Engine;
  if (!testing::TestDatabase::available(Engine::postgres)) GTEST_SKIP() << "needs scripts/with-postgres";
  testing::TempFolder folder;
  const testing::TestDatabase server(Engine::postgres);
  const auto on_file = copied_after_an_edit(path_text(folder / "ostrel.db"), folder / "file");
  const auto on_server = copied_after_an_edit(server.location(), folder / "server");
  // Comparing inside EXPECT_TRUE keeps a failure to the table's name instead of printing two
  // binary files.
  for (const auto& [table, bytes] : on_file) EXPECT_TRUE(bytes == on_server.at(table)) << table << " differs";
  std::vector<std::string> order;
  for (const Perdata& row : read_dbf<Perdata>(folder / "server" / "perdata.dbf"))
    order.push_back(row.p_no.str() + " " + row.p_tel.trimmed().str());
  // 510001 was edited last but entered first, so it must still lead.
  EXPECT_THAT(order, ElementsAre("510001 02-1234567", "410001 ", "310001 "));
}

TEST(WebFolder, AFileMeansItsFolderAndAnEmptyOneStaysEmpty) {
  // A last part ending in .dbf, in either case, is cut off; otherwise the closing separator is
  // added if it is lacking, in the style the text already uses.
  EXPECT_EQ(basic::folder_text(R"(h:\sltcor.dbf)"), R"(h:\)");
  EXPECT_EQ(basic::folder_text(R"( \\srv\web\SLTCOR.DBF )"), R"(\\srv\web\)");
  EXPECT_EQ(basic::folder_text(R"(h:\web)"), R"(h:\web\)");
  EXPECT_EQ(basic::folder_text("/srv/web/"), "/srv/web/");
  EXPECT_EQ(basic::folder_text("/srv/web"), "/srv/web/");
  // Blanks must not turn into a lone separator, or a folder that was not given would pass for the
  // root.
  EXPECT_EQ(basic::folder_text("  "), "");
}

TEST_F(PortalTest, TheFolderMustBeGivenAndBeThere) {
  EXPECT_THAT([&] { basic::web_folder(office, " "); }, FailsSaying("指定目錄不可以是空白"));
  EXPECT_THAT([&] { basic::web_folder(office, (folder / "nowhere").string()); }, FailsSaying("nowhere"));
  EXPECT_FALSE(fs::exists(folder / "nowhere"));
  // The path of a file is accepted and means the folder that holds it; equivalent compares the
  // places on the disk, so spelling does not matter.
  EXPECT_TRUE(fs::equivalent(basic::web_folder(office, (portal / "sltcor.dbf").string()), portal));
}

}  // namespace
}  // namespace ostrel::maintenance
