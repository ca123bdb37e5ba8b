/*
 * Reads `.xls` and `.xlsx` files, whole and damaged, and checks the values or the failure that
 * results. `sample` fetches the bytes of a saved file, tests may cut or alter them, and
 * `from_bytes` writes them to a temporary file and reads that. The `SavedWorkbook` tests run once
 * for each of the two formats, so both must give the same cells. `NumberFormats` is also tested by
 * itself, without a file.
 */
#include <random>

#include <gmock/gmock.h>

#include "platform/sheet/serial_date.h"
#include "platform/sheet/workbook.h"
#include "platform/text/failure.h"
#include "tests/support/folders.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

using namespace ::testing;

/// LibreOffice wrote the saved files and password.xls. password.xlsx is the latter with its stream named as
/// that of an encrypted .xlsx.
std::string sample(const std::string& name) {
  return bytes_of(fixture("platform/sheet/files/" + name));
}

/// Always under one name: the content decides how a file is read.
Workbook from_bytes(std::string_view bytes) {
  // Failures are expected to name `input.xls`, so a change of this name must be carried into the
  // tests.
  const TempFolder folder;
  write_bytes(folder / "input.xls", bytes);
  return read_workbook(folder / "input.xls");
}

class SavedWorkbook : public TestWithParam<std::string> {};
INSTANTIATE_TEST_SUITE_P(Formats, SavedWorkbook, Values("saved.xls", "saved.xlsx"));

TEST_P(SavedWorkbook, TellsTextsNumbersDatesAndResultsApart) {
  const Workbook book = from_bytes(sample(GetParam()));
  EXPECT_THAT(book.sheet_names(), ElementsAre("名單", "成績"));
  const Sheet& sheet = book.sheet();
  // "01" keeps its zero because it is a text, and the empty place between two bars is a blank
  // cell.
  EXPECT_EQ(row_text(sheet, 1), "01|王小明|80|84.5|-3|0.07|1234567.891||0");
  const std::pair<const char*, Value> cells[] = {{"A1", "01"},
                                                 {"C1", 80},
                                                 {"A2", Number(329) / 2},
                                                 {"B2", "王小明同學"},
                                                 {"D2", true},
                                                 {"E2", {}},
                                                 {"F2", Date::roc(115, 3, 6)},
                                                 {"A3", Date::roc(115, 3, 5)},
                                                 {"B3", Date::roc(100, 1, 1)},
                                                 {"C3", 85}};
  for (const auto& [cell, value] : cells) EXPECT_EQ(sheet.get(cell), value) << cell;
  EXPECT_EQ(sheet.text("C2"), "#DIV/0!");
}

TEST_P(SavedWorkbook, HasEveryStringWhereverARecordEnds) {
  const Workbook book = from_bytes(sample(GetParam()));
  const Sheet& sheet = book.sheet("名單");
  ASSERT_EQ(sheet.last_row(), 600);
  for (int row = 1; row <= 600; ++row) {
    // Every third row is plain ASCII and the others hold Chinese, so narrow and wide strings
    // alternate. In an `.xls` the shared strings run on over several records, and a string cut by
    // a record's end can go on in the other width.
    ASSERT_EQ(sheet.text(row, 1), row % 3 ? fmt::format("第{}位學生王小明", row)
                                          : fmt::format("student number {} of the school", row));
  }
  EXPECT_EQ(sheet.text("B1").width(), 10'002);
  // The last character lies beyond the 16-bit range and takes two UTF-16 units, which must be
  // joined again.
  EXPECT_TRUE(sheet.text("B1").ends_with("堃𠀋"));
}

TEST_P(SavedWorkbook, IsReadOrRefusedWhateverIsDamaged) {
  const std::string whole = sample(GetParam());
  // The fixed seed repeats the same damage on each run, so a round that fails can be reproduced.
  std::mt19937 random(1);
  for (int round = 0; round < 200; ++round) {
    std::string bytes = whole;
    // The right side of an assignment is evaluated first, so the new byte is drawn before its
    // position and the sequence doesn't depend on the compiler.
    for (int hit = 0; hit < 8; ++hit) bytes[random() % bytes.size()] = static_cast<char>(random());
    try {
      // Either outcome will do, a workbook or a `Failure` naming the file. An exception of another
      // type leaves the test and fails it.
      from_bytes(bytes);
    } catch (const Failure& failure) {
      EXPECT_THAT(failure.what(), HasSubstr("input.xls"));
    }
  }
}

TEST(NumberFormats, ATimeOfDayComesAsTheTextThatItShowsSoThatNoneTakesItForAFigure) {
  NumberFormats formats;
  formats.define(164, "hh:mm");
  formats.define(165, "[$-404]上午/下午 hh\"時\"mm\"分\"");
  formats.define(166, "yyyy/mm/dd hh:mm");
  formats.define(167, "0.00");
  // By style: h:mm, its Taiwanese form, a day with its time, a figure, the built-in h:mm:ss and mm:ss.0, and
  // the general format.
  for (const int id : {164, 165, 166, 167, 21, 47, 0}) formats.add_style(id);
  // Times are fractions of a day: 17/48 is 8.5 hours, hence 08:30. Seconds appear only when there
  // are some, as in 12:00:15, even though that style's format shows none. A time with a whole day
  // before it loses the day, and a date with a time keeps just the date. The same 0.75 stays a
  // number under `0.00` and the general format.
  const std::pair<double, Value> read[] = {
      {17.0 / 48, Text("08:30")}, {0.5 + 15.0 / 86'400, Text("12:00:15")}, {46'000.25, Date::roc(114, 12, 9)},
      {0.75, Number(3) / 4},      {1 + 17.0 / 48, Text("08:30")},          {0.0, Text("00:00")},
      {0.75, Number(3) / 4}};
  for (std::size_t style = 0; style < std::size(read); ++style) {
    const ReadValue value = formats.value(read[style].first, style);
    EXPECT_EQ(value.value, read[style].second) << style;
    EXPECT_EQ(value.time_of_day, std::holds_alternative<Text>(read[style].second)) << style;
  }
}

TEST(ReadWorkbook, SaysWhatIsWrongWithWhichFile) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "空的"},
      {"學號,姓名\r\n", "不是 .xls 或 .xlsx"},
      {sample("saved.xls").substr(0, 30'000), "損毀"},
      {sample("saved.xlsx").substr(0, 8'000), "損毀"},
      {sample("password.xls"), "密碼"},
      {sample("password.xlsx"), "密碼"},
      {sample("bomb.xlsx"), "過大"},  // unpacks to 70 MB, and declares 100 bytes
  };
  for (const auto& [bytes, reason] : cases) {
    EXPECT_THAT([&bytes = bytes] { from_bytes(bytes); },
                ThrowsMessage<Failure>(AllOf(HasSubstr("input.xls"), HasSubstr(reason))));
  }
  EXPECT_THAT([] { read_workbook("missing.xls"); }, ThrowsMessage<Failure>(HasSubstr("missing.xls")));
}

}  // namespace
}  // namespace ostrel::testing
