/*
 * Turns the definition workbook into rows of `Cncvt` and swaps them in for the table's old
 * contents. `readings_of` only parses a sheet; `refill_readings` finds the file, reports the
 * refused rows and changes the store only when it has rows to put there.
 */
#include "rosters/romanisation.h"

#include "framework/utility/documents.h"
#include "framework/utility/source_workbook.h"
#include "platform/files/paths.h"

namespace ostrel::rosters {

std::vector<Cncvt> readings_of(const Sheet& sheet, Warnings& refused) {
  static constexpr std::array<SourceColumn, 4> columns{{{1, Holds::text, "注音"},
                                                        {2, Holds::text, "拼音"},
                                                        {3, Holds::text, "中文字"},
                                                        {4, Holds::text, "大寫拼音"}}};
  std::vector<Cncvt> readings;
  for (int row = 1; filled(sheet, row, 1); ++row) {
    if (!takes_row(sheet, row, columns, refused)) continue;
    const Text reading = sheet.text(row, 1).left(8), syllable = sheet.text(row, 2).left(6);
    const Text capitals = Text(upper(sheet.text(row, 4))).left(6);
    // Named, because the characters are views into it and must outlive the loop.
    const Text characters = sheet.text(row, 3).trimmed();
    // One sheet row fans out into a row per two-byte character, all with the same reading and
    // syllables: "中a文" gives two rows. A character listed under several readings gets a row for
    // each.
    for (const std::string_view character : big5::characters(characters))
      if (big5::width(character) == 2)
        readings.push_back(
            {.phon = reading, .cword = Text(character), .eword = syllable, .eword1 = capitals});
  }
  return readings;
}

int refill_readings(Office& office) {
  const std::filesystem::path file = workbook_path(office, "data/訂義表.xls");
  if (!std::filesystem::is_regular_file(file)) throw Failure("找不到羅馬拼音的訂義表：" + path_text(file));
  std::vector<Cncvt> readings;
  Warnings refused;
  try {
    readings = readings_of(read_workbook(file).sheet(), refused);
  } catch (const Failure& failure) {
    throw Failure(fmt::format("讀不出羅馬拼音的訂義表 {}：{}", path_text(file), failure.what()));
  }
  refused.tell(office.clerk, "下列讀音沒有轉入：");
  if (readings.empty())
    throw Failure(
        fmt::format("羅馬拼音的訂義表 {} 沒有任何可用的中文字，拼音對照表維持原狀", path_text(file)));
  Transaction transaction(office.store);
  // Removal and insertion share one transaction, so the table is not left empty between them; the
  // checks that can refuse the workbook have run before.
  office.store.from<Cncvt>().remove();
  office.store.insert_all(readings);
  transaction.commit();
  return static_cast<int>(readings.size());
}

}  // namespace ostrel::rosters
