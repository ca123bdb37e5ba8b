/*
 * Prints student cards and labels from the screen and directly, and checks the formats, when the
 * title lines are stored and whether the bar codes can be read. The last test turns a printed page
 * into a picture and has the program zbarimg read it, so that program must be installed where the
 * test runs.
 */
#include "certificates/stucard.h"
#include "platform/files/replace.h"
#include "platform/print/form/output.h"
#include "platform/print/printout.h"
#include "tests/support/failures.h"
#include "tests/support/form/screen_test.h"

namespace ostrel::testing {
namespace {

using namespace certificates;

class StucardScreenTest : public SampleScreenTest {};

TEST_F(StucardScreenTest, EveryFormatPrintsTheChosenStudents) {
  const Driver screen = open("stucard");
  EXPECT_TRUE(screen.checked("雷射卡式"));
  // 雷射卡式 is the choice at opening, but is clicked again in its turn, after other formats have been
  // used.
  for (const char* format : {"標準套式", "其他套式", "卡式", "雷射卡式", "條碼標籤1", "條碼標籤2"}) {
    screen.click(format).click("列印");
    const Printout& printout = clerk.printouts.back().first;
    EXPECT_GT(printout.row_count(), 10) << format;
    EXPECT_TRUE(printout.page(1).unknown_names.empty())
        << format << fmt::format(": {}", fmt::join(printout.page(1).unknown_names, " "));
    if (const auto file = picture_path(printout.layout().name, ".pdf")) write_pdf(printout, *file);
  }
  // A start number without an end gives that one student, not all from there on.
  screen.fill("起始學號", store.from<Studata>().first()->st_no.str()).click("列印");
  EXPECT_EQ(clerk.printouts.back().first.row_count(), 1);
}

TEST_F(StucardScreenTest, TheTitleLinesAreStoredOnlyWhenABoxIsLeft) {
  const Driver screen = open("stucard");
  EXPECT_EQ(screen.text("title1"), office.settings.get(setting::s_ttl).trimmed().str());
  EXPECT_FALSE(office.settings.has(s_ttlp1));
  // Printing with the title offered at opening stores nothing. Typing another and leaving the box
  // with Tab does.
  screen.click("列印");
  EXPECT_FALSE(office.settings.has(s_ttlp1));
  EXPECT_THAT(clerk.printouts.back().first.texts(1), ::testing::Contains(screen.text("title1")));
  screen.type("title1", "青禾高工").keys("\t");
  EXPECT_EQ(office.settings.get(s_ttlp1), "青禾高工");
  screen.click("加印全銜");
  EXPECT_FALSE(screen.enabled("title1"));
  screen.click("列印");
  EXPECT_THAT(clerk.printouts.back().first.texts(1), ::testing::Not(::testing::Contains("青禾高工")));
}

TEST_F(StucardScreenTest, EveryLabelOfASheetScansAsItsNumber) {
  // Added with a letter in the number, so that the scan is not tried on digits alone.
  add(Studata{.st_no = "13B00001", .st_year = "13", .st_dept = "301", .st_grade = "3", .st_mark = "Z"});
  add(Perdata{.p_no = "13B00001", .p_name = "林小華"});
  std::vector<Text> numbers;
  // Takes 94 others, which with 13B00001 make the 95 labels of a full sheet. A sample with fewer
  // students would fail the row count below.
  for (const Studata& student : store.from<Studata>().order_by(Studata::by_number()).all())
    if (numbers.size() < 94 && student.st_no != "13B00001") numbers.push_back(student.st_no);
  store.from<Studata>().where(&Studata::st_no, one_of(numbers)).set(&Studata::st_mark, Text("Z"));
  const Printout printout =
      card_printout(office, {.mark = "Z", .format = CardFormat::labels95}, std::nullopt);
  ASSERT_EQ(printout.row_count(), 95);
  const std::filesystem::path picture = folder / "labels.png";
  ASSERT_TRUE(page_image(printout, 1, 600).save(QString::fromStdString(picture.string())));
  const std::filesystem::path scanned = folder / "scanned.txt";
  // All kinds of code are switched off and Code 39 alone switched on again, so a label printed in
  // another kind would not be read.
  ASSERT_EQ(std::system(fmt::format("zbarimg --quiet --raw -Sdisable -Scode39.enable '{}' > '{}'",
                                    picture.string(), scanned.string())
                            .c_str()),
            0);
  // A multiset, because the scanner's order need not be that of the labels, while a number missed
  // or read twice must still show.
  std::multiset<std::string> read;
  std::istringstream lines(read_file(scanned));
  for (std::string line; std::getline(lines, line);) read.insert(line);
  std::multiset<std::string> expected{"13B00001"};
  for (const Text& number : numbers) expected.insert(number.trimmed().str());
  EXPECT_EQ(read, expected);
}

}  // namespace
}  // namespace ostrel::testing
