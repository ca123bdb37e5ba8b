#pragma once
// The sheets and printouts that the office makes during the year, read as the clerk reads them.

#include "platform/print/printout.h"
#include "platform/sheet/workbook.h"
#include "tests/app/form/program_test.h"

namespace ostrel::app {

class YearPapers : public ProgramTest {
 protected:
  using ProgramTest::ProgramTest;

  static constexpr const char* school_code = "351234";

  /// Where the cohort's certificates are among the printouts.
  std::size_t certificates_at = 0;

  void name_the_school() {
    menu({"公用程式", "公用變數設定"})
        .type("[全銜]", "國立光華高級工業職業學校")
        .type("[學校簡稱]", "光華高工")
        .type("[學校代碼]", school_code)
        .click("儲檔");
  }

  /// The day school's change report of the first semester: 張芳's suspension for illness (341), a girl of
  /// the first grade, is its only count.
  void count_the_changes() {
    const testing::Driver screen = menu({"報表中心", "各項統計資料", "學生異動報告"});
    EXPECT_EQ(screen.text("[報表日期]"), "115/10/01");
    screen.type("[班級記號]", "1").click("日校").click("離開");
    const Workbook book = clerk.workbook();
    const Sheet& sheet = book.sheet();
    for (const int row : {9, 10, 11, 12, 13, 15, 16, 17, 19, 20, 21, 22, 23, 24, 26, 27, 28}) {
      for (const int column : {10, 11, 12, 13, 14, 15, 18, 19})
        EXPECT_EQ(sheet.text(row, column), row == 19 && column == 11 ? "1" : "0") << row << "," << column;
    }
    EXPECT_EQ(sheet.text(1, 16), "光華高工(教務處)");
    EXPECT_EQ(sheet.text(5, 9), "中華民國一佰十五學年第一學期");
    EXPECT_EQ(sheet.text(34, 19), "中華民國115年10月01日編製");
  }

  /// The two class overviews of the first semester. 張芳 left before 30 September and so is not enrolled.
  void print_the_class_overviews() {
    const testing::Driver first = menu({"報表中心", "各項統計資料", "班級學生概況(一)"});
    first.type("[班級記號]", "1").click("日校格式(95)").click("離開");
    const Workbook one = clerk.workbook();
    // Classes of grades 1 to 3, then the enrolled boys and girls of each grade, the extended-study
    // students, last year's graduates and the repeaters.
    testing::Texts counts;
    for (const int column : {8, 9, 10, 15, 16, 17, 18, 19, 20, 23, 24, 26, 27, 31, 32, 33, 34, 35, 36})
      counts.push_back(one.sheet().text(10, column).str());
    EXPECT_THAT(counts, ::testing::ElementsAre("1", "0", "0", "2", "1", "0", "0", "0", "0", "0", "0", "0",
                                               "0", "0", "0", "0", "0", "0", "0"));
    EXPECT_EQ(one.sheet().text(5, 2), school_code);
    EXPECT_EQ(one.sheet().text(5, 16), "中華民國 115 學年");
    EXPECT_EQ(one.sheet().text(22, 38), "中華民國115年10月01日編製");

    // Ages on 115/08/31: all three are 15, the third bucket; one class of at most 24.
    const testing::Driver second = menu({"報表中心", "各項統計資料", "班級學生概況(二)"});
    second.type("[班級記號]", "1").click("日校格式(95)").click("離開");
    const Workbook two = clerk.workbook();
    int students = 0;
    for (int row = 18; row <= 27; ++row)
      for (int column = 10; column <= 34; column += 3)
        students += two.sheet().text(row, column).number().to_int();
    EXPECT_EQ(students, 3);
    EXPECT_EQ(two.sheet().text(18, 16), "2");
    EXPECT_EQ(two.sheet().text(19, 16), "1");
    EXPECT_EQ(two.sheet().text(8, 12), "1");
    EXPECT_EQ(two.sheet().text(5, 16), "中華民國 115 學年");
    EXPECT_EQ(two.sheet().text(29, 36), "中華民國115年10月01日編製");
  }

  /// The `count` texts that follow the first `label` on the page.
  static testing::Texts after(const Printout& printout, int page, std::string_view label, int count) {
    const std::vector<std::string> texts = printout.texts(page);
    auto at = std::ranges::find(texts, label);
    EXPECT_NE(at, texts.end()) << label;
    if (at == texts.end()) return {};
    return {at + 1, at + 1 + std::min<std::ptrdiff_t>(count, texts.end() - at - 1)};
  }

  /// The score certificates and the recommendation transcripts of the cohort that entered in 115, one page
  /// a student, 張芳 who left first and the others in class order.
  void print_the_certificates_and_transcripts() {
    office.today = [] { return Date::roc(118, 6, 20); };
    const testing::Driver certificates = menu({"報表中心", "各式證明書", "轉、修、成績證明書(學分制)"});
    certificates.click("成績證明書").fill("入學年度", "15").click("重計").click("列印").click("離開");
    certificates_at = clerk.printouts.size() - 1;
    const Printout& certificate = clerk.printouts.back().first;
    ASSERT_EQ(certificate.page_count(), 4);
    EXPECT_THAT(certificate.texts(1), ::testing::IsSupersetOf({"張芳", "115/09/20", "341"}));
    EXPECT_THAT(certificate.texts(2),
                ::testing::IsSupersetOf({"王明", "510001", "機械三甲", "中華民國一佰十八年六月二十日"}));
    // Each semester's mean is (3 × 國文 + 2 × 製圖) / 5 while 製圖 lasts, then 國文 alone.
    EXPECT_THAT(after(certificate, 2, "學業", 6), ::testing::ElementsAre("87", "90", "81", "82", "83", "84"));
    EXPECT_THAT(after(certificate, 2, "累計學分", 6),
                ::testing::ElementsAre("5", "10", "13", "16", "19", "22"));
    // 林美 failed 國文 of the last semester: 3 credits short.
    for (const auto& [page, total] : {std::pair{2, "22"}, {3, "19"}, {4, "22"}})
      EXPECT_THAT(after(certificate, page, "實得總學分", 1), ::testing::ElementsAre(total)) << page;

    const testing::Driver transcripts = menu({"報表中心", "各式成績單", "四技二專推薦成績單(學分制)"});
    transcripts.fill("入學年度", "15").click("重計").click("雷射列表機(B4)").click("列印").click("離開");
    const Printout& transcript = clerk.printouts.back().first;
    ASSERT_EQ(transcript.page_count(), 4);
    // The class ranks of the five semesters before the last: 陳強 passes 林美 in the second year.
    EXPECT_THAT(after(transcript, 2, "班級名次", 5), ::testing::Each("1/3"));
    EXPECT_THAT(after(transcript, 3, "班級名次", 5),
                ::testing::ElementsAre("2/3", "2/3", "3/3", "3/3", "3/3"));
    EXPECT_THAT(after(transcript, 4, "班級名次", 5),
                ::testing::ElementsAre("3/3", "3/3", "2/3", "2/3", "2/3"));
  }
};

}  // namespace ostrel::app
