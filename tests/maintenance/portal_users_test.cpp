/*
 * Checks which accounts add_portal_users() and delete_departed_teachers() leave in a dBase user
 * table. The fixture fills the office's database with students and teachers picked as edge cases,
 * and save() writes the starting accounts to usrtable.dbf in the test's folder. A test calls
 * run(), which changes that file, and then accounts(), which reads it back. State carries over
 * from one run() to the next within a test, so the order of the calls in the first test matters.
 */
#include "maintenance/portal_users.h"

#include "platform/files/dbf_rows.h"
#include "tests/support/failures.h"
#include "tests/support/office_test.h"

namespace ostrel::maintenance {
namespace {

using namespace testing;
using ::testing::ElementsAre;
namespace fs = std::filesystem;

// clang-format off

/// The portal's user table, whose widths the portal chose.
struct User : Record {
  OSTREL_TABLE(User, "usrtable",
    (usrname, Text,   12),
    (passwd,  Text,   10),
    (p_id,    Text,   10),
    (p_name,  Text,   12),
    (level,   Text,   1),
    (cnt,     Number, 5),
    (visits,  Text,   6))  // the portal's own
};

// clang-format on

class PortalUsersTest : public OfficeTest {
 protected:
  PortalUsersTest() {
    // A new teacher's account gets this setting as its password; the second test blanks it to see
    // that no teacher is added.
    office.settings.set(s_wpwd, "1234");
    student("510001", "王小明", "");
    student("510002", "李大同", "311");                                         // has left
    student("410001", "陳一", "");                                              // of another year
    add(Perdata{.p_no = "4100001", .p_name = "張長號", .p_id = "D100000001"});  // a longer number
    add(Studata{.st_no = "4100001"});
    // 510003 has personal data but no Studata record, so the ordinary pass gives it an account and
    // the wider pass takes that account away.
    add(Perdata{.p_no = "510003", .p_name = "林無籍", .p_id = "C100000003"});
    add(Sir{.sr_no = "T0001", .sr_name = "王老師"});
    add(Sir{.sr_no = "T0002", .sr_name = "離職者", .sr_quit = true});
    users = {{.usrname = "510002", .p_id = "B100000002", .level = "1", .visits = "9"},
             {.usrname = "5100010012", .p_id = "X", .level = "1"},  // a longer number, without personal data
             {.usrname = "4100001", .p_id = "D100000001", .p_name = "張長號", .level = "1"},
             {.usrname = "", .level = "1"},
             {.usrname = "T0002", .passwd = "old", .p_name = "離職者", .level = "2"}};
    save();
  }

  void student(const char* number, const char* name, const char* change) {
    // The id comes to ten characters, the width of p_id: 510001 gives A1 + 510001 + 00 =
    // A151000100.
    add(Perdata{.p_no = number, .p_name = name, .p_id = std::string("A1") + number + "00"});
    add(Studata{.st_no = number, .st_neano = change});
  }

  void save() { (void)write_dbf(users, folder / "usrtable.dbf"); }

  /// The live rows, as "name|password|id|name|level|visits".
  Texts accounts() {
    Texts rows;
    // Reads the file afresh, because users still holds the rows from before the run.
    for (const User& user : read_dbf<User>(folder / "usrtable.dbf"))
      rows.push_back(fmt::format("{}|{}|{}|{}|{}|{}", user.usrname, user.passwd, user.p_id, user.p_name,
                                 user.level, user.visits));
    return rows;
  }

  UserCounts run(Leavers leavers = Leavers::left_school, int year = 115) {
    return add_portal_users(office, folder.path(), year, leavers);
  }

  std::vector<User> users;
};

TEST_F(PortalUsersTest, StudentsOfTheYearAndTeachersGetAccountsAndLeaversLoseThem) {
  // The new students are 510001 and 510003; 410001 stays out because 115 ends in 5 and its number
  // starts with 4. The deleted account is 510002, whose change code is 311. The row with a blank
  // name is gone from the listing too, yet is not in the count.
  const UserCounts first = run();
  EXPECT_EQ(user_counts_text(first, Leavers::left_school),
            "新增學生共：   2筆資料\r新增教師共：   1筆資料\r刪除已退學學生共：   1筆資料");
  EXPECT_THAT(accounts(), ElementsAre("5100010012||X||1|", "4100001||D100000001|張長號|1|",
                                      "T0002|old|T0002|離職者|2|", "510001||A151000100|王小明|1|",
                                      "510003||C100000003|林無籍|1|", "T0001|1234|T0001|王老師|2|"));
  const UserCounts again = run();
  EXPECT_EQ(std::tie(again.students, again.teachers, again.deleted), std::tuple(0, 0, 0));

  store.where(&Perdata::p_no, "510001").set(&Perdata::p_name, "王大明");
  store.where(&Perdata::p_no, "510001").set(&Perdata::p_id, "A999999999");
  // The run before this one found nothing to do, so the 2 comes from a single student whose name
  // and id have both changed.
  EXPECT_EQ(run().students, 2);

  // Without personal data or a registry record the wider pass deletes, the longer number too.
  const UserCounts wide = run(Leavers::unregistered);
  EXPECT_EQ(std::tie(wide.students, wide.deleted), std::tuple(0, 2));
  EXPECT_THAT(accounts(), ElementsAre("4100001||D100000001|張長號|1|", "T0002|old|T0002|離職者|2|",
                                      "510001||A999999999|王大明|1|", "T0001|1234|T0001|王老師|2|"));

  EXPECT_EQ(delete_departed_teachers(office, folder.path()), 1);
  EXPECT_EQ(run().teachers, 0);  // the teacher who left gets no account again
}

TEST_F(PortalUsersTest, WithoutAnInitialPasswordNoTeacherIsAddedAndTheYearsLastDigitCounts) {
  office.settings.set(s_wpwd, " ");
  const UserCounts counts = run(Leavers::left_school, 114);
  EXPECT_EQ(std::tie(counts.students, counts.teachers), std::tuple(1, 0));
  EXPECT_TRUE(counts.no_password);
  EXPECT_THAT(user_counts_text(counts, Leavers::unregistered), ::testing::HasSubstr("刪除無學籍學生共："));
  EXPECT_THAT(user_counts_text(counts, Leavers::left_school), ::testing::HasSubstr("沒有新增教師帳號"));
  EXPECT_THAT(accounts(), ::testing::Contains("410001||A141000100|陳一|1|"));

  // A missing table has to stop the run with its name in the message, and no new table may appear
  // in its place.
  fs::remove(folder / "usrtable.dbf");
  EXPECT_THAT([&] { run(); }, FailsSaying("usrtable.dbf"));
  EXPECT_FALSE(fs::exists(folder / "usrtable.dbf"));
}

}  // namespace
}  // namespace ostrel::maintenance
