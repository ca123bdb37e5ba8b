#include "platform/print/form/output.h"

#include <QPrinter>
#include <QTest>

#include <gmock/gmock.h>

#include "platform/print/form/preview_window.h"
#include "tests/support/failures.h"
#include "tests/support/folders.h"

namespace ostrel::testing {
namespace {

using ::testing::Contains;
using ::testing::Field;
using ::testing::HasSubstr;

Printout notices(int students) {
  std::vector<PrintRow> rows;
  for (int each = 1; each <= students; ++each) {
    rows.push_back(
        {{{"p_no", each},
          {"p_name", "許功蓋"},
          {"low60", true},
          {"aw3u", 2},
          {"comment",
           "勤勉好學，待人誠懇；實習認真，惟上課偶有遲到，宜再加強時間觀念。Keep up the good work."}},
         {{"courses",
           {{{"course", "國文"}, {"credits", 3}, {"score", 85}},
            {{"course", "數值控制機械與電腦輔助設計及製造專題實習"}, {"credits", 4}, {"score", 100}}}}}});
  }
  return Printout(read_layout(fixture("platform/print/notice.toml")), rows).set("school", "澄垣高工");
}

/// Where a lone text leaves ink, in whole millimetres.
QRect ink_of(const std::string& item) {
  const TempFolder folder;
  write_bytes(folder / "ink.toml", "paper = [60, 40]\nmargins = [0]\n[form]\nat = [10, 10, 30, 12]\n" + item);
  const QImage image =
      page_image(Printout(read_layout(folder / "ink.toml"), std::vector<PrintRow>(1)), 1, 254);
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 200) ink |= QRect(x / 10, y / 10, 1, 1);
    }
  }
  return ink;
}

TEST(Output, TextIsAlignedWrappedOrShrunkButNeverLeavesItsPlace) {
  EXPECT_EQ(ink_of("text = '國文'\nalign = 'right'").right(), 39);
  EXPECT_EQ(ink_of("text = '國文'\nalign = 'spread'").width(), 30);
  const std::string long_text = "text = '勤勉好學，待人誠懇；實習認真，惟上課偶有遲到，宜再加強時間觀念'\n";
  const QRect shrunk = ink_of(long_text), wrapped = ink_of(long_text + "wrap = true");
  EXPECT_TRUE(QRect(10, 10, 30, 12).contains(shrunk | wrapped));
  EXPECT_LE(shrunk.height(), 2);
  EXPECT_GE(wrapped.height(), 9);
}

TEST(Output, PdfAndPrinterGetEveryPageOnTheLayoutsPaper) {
  const TempFolder folder;
  write_bytes(folder / "b4.toml", "paper = 'B4'\nlandscape = true\nform.text = '第{page}頁'");
  const Printout printout(read_layout(folder / "b4.toml"), std::vector<PrintRow>(3));
  write_pdf(printout, folder / "saved.pdf");
  chosen_printer().setOutputFileName(QString::fromStdString(folder / "printed.pdf"));
  print_directly(printout, nullptr);
  for (const char* name : {"saved.pdf", "printed.pdf"}) {
    EXPECT_THAT(bytes_of(folder / name), HasSubstr("/Count 3"));
    EXPECT_THAT(bytes_of(folder / name), HasSubstr("/MediaBox [0 0 1032.000000 729.000000]"));
  }
  chosen_printer().setOutputFileName(QString::fromStdString(folder / "absent/printed.pdf"));
  EXPECT_THAT([&] { print_directly(printout, nullptr); }, FailsSaying("無法列印"));
}

TEST(Preview, TurnsPagesFromTheKeyboard) {
  const Printout printout = notices(12);
  PreviewWindow window(printout);
  window.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.findChild<QLabel*>()->text() == "/ 12 頁"; }));
  const std::pair<Qt::Key, const char*> steps[] = {{Qt::Key_PageUp, "1"},  {Qt::Key_PageDown, "2"},
                                                   {Qt::Key_End, "12"},    {Qt::Key_PageDown, "12"},
                                                   {Qt::Key_PageUp, "11"}, {Qt::Key_Home, "1"}};
  for (const auto& [key, student] : steps) {
    QTest::keyClick(window.focusWidget(), key);
    EXPECT_THAT(window.page().marks, Contains(Field(&Mark::text, "學號：" + std::string(student))));
  }
  auto* number = window.findChild<QSpinBox*>();
  number->selectAll();
  QTest::keyClicks(number, "7\r");
  EXPECT_THAT(window.page().marks, Contains(Field(&Mark::text, "學號：7")));
  EXPECT_TRUE(window.isVisible());
}

}  // namespace
}  // namespace ostrel::testing
