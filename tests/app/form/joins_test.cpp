/*
 * Runs five places that join fixed-width values into text and checks that the trailing blanks come
 * along: a warning, a details text, a course line, the message of a Failure and two cells of a
 * score sheet. Each table entry pairs a label with a function that makes the text. The loop at the
 * end sends each function through said, so returned and thrown texts are compared alike.
 */
#include "credits/class_walk.h"
#include "credits/retake_enrolment.h"
#include "framework/utility/course_templates.h"
#include "registry/status_changes.h"
#include "scores/score_sheet/sheet_form.h"
#include "tests/support/form/screen_test.h"

namespace ostrel::testing {
namespace {

using ::testing::HasSubstr;

using JoinsTest = ScreenTest;

/// The text a run makes, or the text of the Failure it ends with.
std::string said(const std::function<std::string()>& run) {
  try {
    return run();
  } catch (const Failure& failure) {
    return failure.what();
  }
}

// The store gives "510006" back for an 8-byte number; a text that joins it keeps the two blanks.
TEST_F(JoinsTest, AFieldJoinedIntoAMessageACellOrALineKeepsItsWidth) {
  // The seat 1 joins as three characters, a 1 and two blanks. In the score sheet's label the
  // number stands without its own blanks: 510006(1  ).
  const Scou member{.sc_no = ClassCode("15301311"), .sc_stno = "510006", .sc_clno = "1"};
  const std::tuple<const char*, std::function<std::string()>, std::string> joins[]{
      {"a member without a registry record",
       [&] {
         Warnings unregistered;
         credits::is_registered({member, nullptr, nullptr, nullptr, {}}, unregistered);
         return unregistered.lines().at(0);
       },
       "在[STUDATA]中找不到510006  "},
      {"the details of an enrolment",
       [&] {
         credits::Enrolment enrolment;
         enrolment.sc_stno = "510006";
         enrolment.sc_clno = "1";
         return credits::enrolment_details(store, enrolment);
       },
       "學號：510006  \n座號：1  \n"},
      {"the credits of a course", [] { return course_details(Corse{.cr_no = "301A1", .cr_wt1 = "03/"}); },
       "第一學年(上/下)：03/  \n"},
      {"a change of a number without a registry record",
       [&] {
         // The text is that of the Failure thrown here. If the call returned, the empty string
         // could not contain the expected text and the case would fail.
         registry::fill_change(office, Stue{.c_no = "510006", .c_eno = "311"});
         return std::string();
       },
       "學籍資料檔中並無學號<510006  >"},
      {"the heading and a member's label on a class score sheet",
       [&] {
         const scores::ScoreSheetForm form({}, "成績表", Date::roc(115, 10, 15));
         scores::ClassScores block{.of = {.cl_no = "15301311", .cl_name = "機械三1"}};
         block.lines.push_back({.member = {member}});
         Workbook book = from_template(office, form.template_name());
         form.write(book.sheet(), block);
         return book.sheet().text("A2").str() + "|" + book.sheet().text("A5").str();
       },
       "班級：<機械三1 >     導師：  師      列印日期：115/10/15|510006(1  )"},
  };
  for (const auto& [what, run, text] : joins) EXPECT_THAT(said(run), HasSubstr(text)) << what;
}

}  // namespace
}  // namespace ostrel::testing
