/*
 * Starts the whole program with typed logins and checks what it lets in, what it tells the clerk
 * and what it keeps. The login tests compare the complete list of messages, so an extra one fails
 * as surely as a missing one. The settings tests read the file again through a new Settings
 * object, which separates saved values from those that hold only for the run. The last two tests
 * cover the teachers' password prompt and the password table.
 */
#include "app/accounts.h"
#include "framework/corvel/forms.h"
#include "tests/app/form/program_test.h"

namespace ostrel::app {
namespace {

using testing::Driver;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::EndsWith;
using testing::Texts;

TEST_F(ProgramTest, TheFirstStartAsksForAnAdministrator) {
  // The confirmation xy does not match ab, which brings the first message. The dialog stays open,
  // so the handler can correct the field and confirm.
  in_dialog([](const Driver& first) { first.keys("mei\nab\nxy\n\n").fill("確認", "ab").click("確定"); });
  EXPECT_TRUE(start("mei\nab\n\n"));
  EXPECT_THAT(clerk.heard(),
              ElementsAre("請確認新密碼和確認密碼相同!", "歡迎進入本系統!\n使用者帳號：mei\n等級：管理者"));
}

TEST_F(ProgramTest, EveryRefusalEndsTheProgram) {
  set_account(store, "mei", 3, "ab");
  set_account(store, "lin", 2, "");
  // The order matters: the last case changes mei's password from ab to new, and the cases before
  // it still log in with ab. A changed password also ends the run, without a message. The cases
  // with MEI and AB show that account and password are case-sensitive.
  const std::pair<const char*, Texts> cases[]{
      {"\n\n\n", {}},
      {"MEI\nab\n\n", {"您尚未註冊，請先向管理者申請"}},
      {"mei\nAB\n\n", {"密碼錯誤!"}},
      {"lin\n\n\n",
       {"歡迎進入本系統!\n使用者帳號：lin\n等級：教學組操作者", "您並未被授權使用<註冊組>管理系統"}},
      {"mei\nxx\n\t\nnew\nnew\n\n", {"舊密碼錯誤!"}},
      {"mei\nab\n\t\nnew\nwen\n\n", {"請確認新密碼和確認密碼相同!"}},
      {"mei\nab\n\t\nnew\nnew\n\n", {}}};
  for (const auto& [keys, messages] : cases) {
    EXPECT_FALSE(start(keys)) << keys;
    EXPECT_THAT(clerk.heard(), ElementsAreArray(messages)) << keys;
    EXPECT_TRUE(window->menuBar()->actions().isEmpty());
  }
  // Shows that the last case did save the new password, and that a blank typed before it does no
  // harm.
  EXPECT_TRUE(start("mei\n new\n\n"));
}

TEST_F(ProgramTest, APasswordKeptInTheClearLetsNobodyInAndAsksForAReset) {
  const Sirno account = add(Sirno{.acc = "mei", .pwd = "ab", .op_level = 1});
  // A missing password is not an empty one: an account that set_account gave an empty password can
  // log in, while this one is refused.
  add(Sirno{.acc = "lin", .op_level = 3});
  const std::string mei =
      "帳號 mei 的密碼沒有以加密的形式保存，不能用來登入。\n請管理者以 ostrel admin account mei 1 "
      "重設這個帳號的密碼。";
  const std::string lin =
      "帳號 lin 的密碼沒有以加密的形式保存，不能用來登入。\n請管理者以 ostrel admin account lin 3 "
      "重設這個帳號的密碼。";
  // The second case goes on to the password change, which is refused with the same message. Each
  // message names the account's own level, 1 or 3.
  const std::pair<const char*, std::string> cases[]{
      {"mei\nab\n\n", mei}, {"mei\nab\n\t\nnew\nnew\n\n", mei}, {"lin\n\n\n", lin}};
  for (const auto& [keys, said] : cases) {
    EXPECT_FALSE(start(keys)) << keys;
    EXPECT_THAT(clerk.heard(), ElementsAre(said)) << keys;
  }
  // Neither the refused login nor the refused change has rewritten the stored text.
  EXPECT_EQ(fresh(account).pwd, "ab");
}

TEST_F(ProgramTest, SettingsAreSavedOrKeptForTheRunAndOnlyTheExitPadEndsIt) {
  set_account(store, "mei", 1, "");
  office.settings.set_all(
      {setting::s_year.as(95), setting::s_ttl.as("澄垣高工"), setting::s_ttl_s.as("日校")});
  office.follow_settings();
  ASSERT_TRUE(start("mei\n\n\n"));
  EXPECT_EQ(caption(), "澄垣【註冊組】管理系統(學年學分[v8.0327版) 日校<95學年度第1學期第1考次>)");

  // Alt+S is also a pad of the menu bar.
  menu({"公用程式", "公用變數設定"}).click("下學期").type("[學年度]", "115").key(Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(caption(), "澄垣學籍系統(學年學分版) 澄垣高工<115學年度第2學期第1考次>)");
  // 暫存 changes the exam for this run only, and 放棄 drops the typed 99. The caption therefore shows
  // exam 3 and year 115, while the file still has exam 1.
  menu({"公用程式", "公用變數設定"}).type("[成績考次]", "3").click("暫存");
  menu({"公用程式", "公用變數設定"}).type("[學年度]", "99").click("放棄");
  EXPECT_THAT(caption(), EndsWith("<115學年度第2學期第3考次>)"));
  EXPECT_EQ(Settings(office.settings.file()).get(setting::s_year), 115);
  EXPECT_EQ(Settings(office.settings.file()).get(setting::s_exam), 1);

  EXPECT_FALSE(window->close());
  // The refusal is tried first, because the yes ends the program. The wait lets pending events run
  // before `ended` is read.
  for (const Answer answer : {Answer::no, Answer::yes}) {
    clerk.will_answer({answer});
    Driver(*window).key(Qt::Key_X, Qt::AltModifier);
    QTest::qWait(150);
    EXPECT_EQ(ended, answer == Answer::yes);
  }
}

TEST_F(ProgramTest, TheSettingsScreenSavesOnlyWhatTheNextStartTakes) {
  set_account(store, "mei", 1, "");
  ASSERT_TRUE(start("mei\n\n\n"));
  // Typed values are cut or refused on the way in: 1234567 is saved as 123456, 23 as 2 and 1000 as
  // 100, and x leaves 1. For the exam 6 and the year 190 only the range check below decides.
  menu({"公用程式", "公用變數設定"})
      .type("[學校代碼]", "1234567")
      .type("[註銷首碼]", "23")
      .type("[新增首碼]", "x")
      .type("[學年平均及格限制]", "1000")
      .type("[成績考次]", "6")
      .type("[學年度]", "190")
      .key(Qt::Key_S, Qt::AltModifier);
  const Settings saved(office.settings.file());
  EXPECT_NO_THROW(saved.check(setting::first_values()));
  EXPECT_NO_THROW(saved.check(setting::ranges()));
  EXPECT_NO_THROW(saved.check(setting::text_limits()));
  EXPECT_EQ(saved.get(setting::s_ttlno), "123456");
  EXPECT_EQ(saved.get(setting::s_e_out), "2");
  EXPECT_EQ(saved.get(setting::s_e_new), "1");
  EXPECT_EQ(saved.get(setting::s_a1u_lim), 100);
}

TEST_F(ProgramTest, AFunctionThatIsNotThereYetSaysSo) {
  set_account(store, "mei", 1, "");
  ASSERT_TRUE(start("mei\n\n\n"));
  EXPECT_EQ(testing::Driver(open_screen(office, "no_such_screen")).caption(), "粉抱歉");
}

TEST_F(ProgramTest, ATeacherMayTryAgainAndPassesWithoutAPassword) {
  add(Sir{.sr_no = "T1", .pwd = hash_password("secret")});
  add(Sir{.sr_no = "T2"});
  add(Sir{.sr_no = "T4", .pwd = "secret"});
  const auto check = [&](const char* code, std::string keys) {
    in_dialog([keys](const Driver& dialog) { dialog.keys(keys); });
    return form::chkpwd1(office, code);
  };
  // T1 fails once on the capitals and passes on the second try. T2 has no password and passes with
  // a reminder whatever is typed. T3 is not in the table and gets the same message as a wrong
  // password.
  EXPECT_TRUE(check("T1", "SECRET\nsecret\n"));
  EXPECT_TRUE(check("T2", "x\n"));
  EXPECT_FALSE(check("T3", "\n"));
  EXPECT_FALSE(check("T4", "secret\n"));
  EXPECT_THAT(clerk.heard(), ElementsAre("輸入密碼有誤", "您目前的密碼尚未設定，請儘速設定", "輸入密碼有誤",
                                         "教師 T4 的密碼沒有以加密的形式保存，不能使用。\n"
                                         "請在「教師代碼維護」重新設定這位教師的密碼。"));
}

TEST_F(ProgramTest, ThePasswordTableKeepsHashesAndReplacesOneOnlyWhenItIsTypedIn) {
  const Driver screen = open("pwd");
  // The two bare Enter keys pass through the fields without typing. If the screen hashed the
  // stored value again, secret would no longer match.
  screen.click("新增").keys("mei\nsecret\n").click("流覽").click("修改").keys("\n\n");
  EXPECT_TRUE(password_matches(store.from<Password>().first()->pas_num, "secret"));
  screen.fill("密碼", "");
  EXPECT_EQ(store.from<Password>().first()->pas_num, "");
}

}  // namespace
}  // namespace ostrel::app
