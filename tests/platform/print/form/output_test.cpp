/*
 * Checks printed output from layout to paper: where text leaves ink, what PDF files contain, how
 * progress and cancelling behave, and how the preview turns pages. Layouts are written as small
 * TOML files and filled with rows, and most give one page for each row. Printing goes to a PDF
 * file through the printer that chosen_printer() shares between tests, so each test that prints
 * first sets its own output name.
 */
#include "platform/print/form/output.h"

#include <QApplication>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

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
    // p_no runs from 1 and is printed on the notice, so the preview test can tell pages apart by
    // their student number.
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
  // The item is appended inside [form], so callers give only the text and its options; the place
  // is fixed at 10 mm from the left and top, 30 wide and 12 high.
  write_bytes(folder / "ink.toml", "paper = [60, 40]\nmargins = [0]\n[form]\nat = [10, 10, 30, 12]\n" + item);
  // 254 dots per inch is 10 per millimetre, which is why pixel positions are divided by 10 below.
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
  // The place covers millimetres 10 to 39, as QRect::right() is the last one inside and not the
  // edge at 40.
  EXPECT_EQ(ink_of("text = '國文'\nalign = 'right'").right(), 39);
  EXPECT_EQ(ink_of("text = '國文'\nalign = 'spread'").width(), 30);
  const std::string long_text = "text = '勤勉好學，待人誠懇；實習認真，惟上課偶有遲到，宜再加強時間觀念'\n";
  const QRect shrunk = ink_of(long_text), wrapped = ink_of(long_text + "wrap = true");
  EXPECT_TRUE(QRect(10, 10, 30, 12).contains(shrunk | wrapped));
  // Shrunk text stays on a single low line, while wrapped text keeps its size and fills most of
  // the 12 mm.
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
    // B4 on its side is 364 by 257 mm, which is 1032 by 729 points when rounded up.
    EXPECT_THAT(bytes_of(folder / name), HasSubstr("/MediaBox [0 0 1032.000000 729.000000]"));
  }
  // The folder does not exist, so the printer cannot open its file and the failure must be
  // reported.
  chosen_printer().setOutputFileName(QString::fromStdString(folder / "absent/printed.pdf"));
  EXPECT_THAT([&] { print_directly(printout, nullptr); }, FailsSaying("無法列印"));
}

TEST(Output, ASavedOrPrintedPdfIsSearchedAndCopiedInTheCharactersPrinted) {
  const TempFolder folder;
  // Some fonts draw characters such as 立 and 長 with the same glyph as a radical that has its own
  // code. A PDF that maps the glyph back to the radical looks right but cannot be searched for the
  // text.
  write_bytes(folder / "school.toml",
              "form.text = '私立青禾高級工商職業學校：立高長民 第 1 頁／共 2 頁〈115～116〉'");
  const Printout printout(read_layout(folder / "school.toml"), std::vector<PrintRow>(1));
  write_pdf(printout, folder / "saved.pdf");
  chosen_printer().setOutputFileName(QString::fromStdString(folder / "printed.pdf"));
  print_directly(printout, nullptr);
  for (const std::string name : {"saved", "printed"}) {
    ASSERT_EQ(
        std::system(
            fmt::format("cd '{}' && pdftotext {}.pdf {}.txt", folder.path().string(), name, name).c_str()),
        0);
    EXPECT_THAT(bytes_of(folder / (name + ".txt")),
                HasSubstr("私立青禾高級工商職業學校：立高長民 第 1 頁／共 2 頁〈115～116〉"))
        << name;
  }
}

/// Looks at the progress window whenever it lets events through, as the operator would, and presses its
/// cancel button once it has shown `last` pages done.
class Onlooker {
 public:
  explicit Onlooker(int last = -1) : last_(last) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
    // A timer of zero fires each time the event loop has nothing else waiting, so look() runs
    // whenever the code under test lets events through.
    timer_.start(0);
  }

  std::vector<std::string> seen;

 private:
  void look() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* progress = qobject_cast<QProgressDialog*>(window);
      if (!progress || !progress->isVisible()) continue;
      // The number comes first, so entries can be matched by their start and sorted as text.
      seen.push_back(fmt::format("{} {}", progress->value(), progress->labelText().toStdString()));
      if (progress->value() == last_) QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    }
  }

  QTimer timer_;
  int last_;
};

TEST(Output, PrintingAndSavingShowTheirProgressAndStopWhenCancelled) {
  const TempFolder folder;
  write_bytes(folder / "pages.toml", "title = '成績通知單'\nform.text = '第{page}頁'");
  const Printout printout(read_layout(folder / "pages.toml"), std::vector<PrintRow>(6));
  const std::filesystem::path saved = folder / "saved.pdf", printed = folder / "printed.pdf";
  chosen_printer().setOutputFileName(QString::fromStdString(printed));
  // Saving and printing go through the same checks; both lambdas use the paths above by reference.
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"存成 PDF", [&] { write_pdf(printout, saved); }},
      {"列印", [&] { print_directly(printout, nullptr); }}};
  for (const auto& [doing, way] : ways) {
    SCOPED_TRACE(doing);
    {
      const Onlooker onlooker;
      way();
      // The value counts pages done and the label names the page in work, so 5 appears with page
      // 6.
      EXPECT_THAT(onlooker.seen, Contains(fmt::format("5 {}「成績通知單」\n第 6 頁，共 6 頁", doing)));
      // Comparing as text works since six pages keep each value to one digit.
      EXPECT_TRUE(std::ranges::is_sorted(onlooker.seen));
    }
    // Replaces the PDF just saved, so that the cancelled run has an older file to spare.
    write_bytes(saved, "an earlier notice");
    const Onlooker onlooker(3);
    EXPECT_THROW(way(), Cancelled);
    // Cancelled once three pages were done, the run must not get as far as showing a fourth.
    EXPECT_THAT(onlooker.seen, ::testing::Not(Contains(::testing::StartsWith("4"))));
  }
  EXPECT_EQ(bytes_of(saved), "an earlier notice");
  // The full print run above did leave this file; the cancelled one must not leave it or a part of
  // it behind.
  EXPECT_FALSE(std::filesystem::exists(printed));
}

TEST(Preview, TurnsPagesFromTheKeyboard) {
  const Printout printout = notices(12);
  PreviewWindow window(printout);
  window.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.findChild<QLabel*>()->text() == "/ 12 頁"; }));
  // Page Up on the first page and Page Down on the last must stay where they are.
  const std::pair<Qt::Key, const char*> steps[] = {{Qt::Key_PageUp, "1"},  {Qt::Key_PageDown, "2"},
                                                   {Qt::Key_End, "12"},    {Qt::Key_PageDown, "12"},
                                                   {Qt::Key_PageUp, "11"}, {Qt::Key_Home, "1"}};
  for (const auto& [key, student] : steps) {
    // The focused widget is asked for anew before each key, as turning a page may move the focus.
    QTest::keyClick(window.focusWidget(), key);
    EXPECT_THAT(window.page().marks, Contains(Field(&Mark::text, "學號：" + std::string(student))));
  }
  auto* number = window.findChild<QSpinBox*>();
  number->selectAll();
  // The carriage return confirms the number; as the last check shows, it must not close the window
  // as well.
  QTest::keyClicks(number, "7\r");
  EXPECT_THAT(window.page().marks, Contains(Field(&Mark::text, "學號：7")));
  EXPECT_TRUE(window.isVisible());
}

}  // namespace
}  // namespace ostrel::testing
