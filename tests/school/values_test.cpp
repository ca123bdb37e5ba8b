/*
 * Checks the small value types: terms, class codes, seats, scores, credit texts, document numbers,
 * ranks and password hashes. Many are fixed-width texts whose positions carry the meaning, so the
 * expected values spell out their padding of blanks and zeros. The tests need no store and build
 * their own values.
 */
#include <gmock/gmock.h>

#include "school/documents.h"
#include "school/password.h"
#include "school/ranking.h"
#include "school/score.h"

namespace ostrel {
namespace {

using enum Semester;
using ::testing::ElementsAre;

TEST(Term, CrossesTheYear100AndFollowsTheCalendar) {
  const Term next = Term{99, second}.next();
  EXPECT_EQ(next, (Term{100, first}));
  EXPECT_EQ(next.previous(), (Term{99, second}));
  EXPECT_EQ(next.gvaryear() + next.gvarul(), "001");
  // A school year starts on 1 August and its first semester runs through January, so January and
  // July of 116 both still belong to year 115.
  EXPECT_EQ(Term::on(Date::roc(116, 1, 31)), (Term{115, first}));
  EXPECT_EQ(Term::on(Date::roc(116, 7, 31)), (Term{115, second}));
  EXPECT_EQ(Term::on(Date::roc(116, 8, 1)), (Term{116, first}));
}

TEST(ClassCode, IsBuiltAndTakenApart) {
  const ClassCode code = ClassCode::of({115, second}, "30", 2, 'A');
  // 15 for year 115, 30 padded to three characters, grade 2, class A, semester 2.
  EXPECT_EQ(code, "1530 2A2");
  EXPECT_EQ(code.department(), "30");
  EXPECT_EQ(code.grade(), 2);
  EXPECT_TRUE(code.is_elective_group());
  EXPECT_TRUE(code.in({115, second}));
  EXPECT_FALSE(code.in({115, first}));
  EXPECT_EQ(code.moved_to({116, first}), "1630 2A1");
  // Too short to hold a semester, the code lies in no term, though its year digits match.
  EXPECT_FALSE(ClassCode("15301").in({115, first}));
  EXPECT_EQ(ClassCode().grade(), 0);
}

TEST(Seat, HasAtLeastTwoDigits) {
  EXPECT_EQ(seat_number(7, 3), "007");
  EXPECT_EQ(typed_seat(" 5"), "05");
  EXPECT_EQ(typed_seat("105"), "105");
  EXPECT_EQ(typed_seat("  "), "");
}

TEST(Score, RoundsHalvesUpAndOrdersAsText) {
  EXPECT_EQ(Score::rounded(Number(119) / 2), " 60");
  EXPECT_EQ(Score::rounded(0), "  0");
  EXPECT_LT(Score(), Score::rounded(0));
  // Scores compare as texts: the leading blank puts " 85" before "100", where a bare 85 would come
  // after it.
  EXPECT_LT(Score::rounded(85), Score::rounded(100));
}

TEST(Score, ReadsThroughItsLock) {
  EXPECT_EQ(Score::locked_at(60), "B60");
  EXPECT_EQ(Score("B55").value(), 55);
  EXPECT_EQ(Score(" 85").value(), 85);
  EXPECT_EQ(Score().value(), 0);
}

TEST(CreditText, WritingOneHalfKeepsTheOther) {
  const struct {
    CreditText before;
    Semester semester;
    const char* half;
    const char* after;
  } cases[] = {{"", first, "02", "02"},         {"", second, "03", "  /03"},   {"02", second, " 9", "02/ 9"},
               {"  /03", first, "04", "04/03"}, {"02/03", first, "", "  /03"}, {"02/03", second, "", "02/"}};
  // Each half takes two characters beside the slash, so writing 03 as the second half of a blank
  // text pads the first to "  /03".
  for (auto [text, semester, half, after] : cases) {
    text.set_half(semester, half);
    EXPECT_EQ(text, after);
  }
  EXPECT_EQ(CreditText::of(0, 12), "  /12");
  EXPECT_EQ(CreditText("31/ 9").total(), 40);
  EXPECT_TRUE(CreditText("  /").empty());
}

TEST(Documents, AreReadWithEitherLengthOfYear) {
  const ApprovalDocument old = "95/09/01教中二字第0950512345號";
  EXPECT_EQ(old.date(), Date::roc(95, 9, 1));
  EXPECT_EQ(old.words(), "教中二");
  EXPECT_EQ(old.serial(), "0950512345");

  // The serial is found even without the closing 號 and with a blank before the number.
  const ApprovalDocument cut_short = "115/09/01第二科字第 1150512345";
  EXPECT_EQ(cut_short.date(), Date::roc(115, 9, 1));
  EXPECT_EQ(cut_short.serial(), "1150512345");
  EXPECT_FALSE(cut_short.none());
  EXPECT_TRUE(ApprovalDocument(ApprovalDocument::preset).none());

  EXPECT_EQ(CertificateNumber::of(Date::roc(115, 6, 10), "澄畢證字第", 12), "115/06/10澄畢證字第000012號");
}

TEST(Ranking, TiesShareARankWhateverTheOrderOfTheRows) {
  // 180/2 ties with 90 by value. The two 90s are first; comp_rank then skips to 3 for the 85s and
  // to 5 for 70, while dense_rank goes on with 2 and 3.
  const std::vector<Number> scores{85, 90, 70, Number(180) / 2, 85};
  EXPECT_THAT(comp_rank(scores), ElementsAre(3, 1, 5, 1, 3));
  EXPECT_THAT(dense_rank(scores), ElementsAre(2, 1, 3, 1, 2));
}

TEST(Password, IsSaltedAndMatchesOnlyItself) {
  use_cheapest_password_hashes();
  const std::string hash = hash_password("ab12");
  // A salt makes two hashes of one password differ, so hashing again and comparing cannot replace
  // password_matches.
  EXPECT_NE(hash, hash_password("ab12"));
  EXPECT_TRUE(password_matches(hash, "ab12 "));
  EXPECT_FALSE(password_matches(hash, "AB12"));
  EXPECT_FALSE(password_matches(hash, hash));
  EXPECT_FALSE(password_matches("", ""));
}

}  // namespace
}  // namespace ostrel
