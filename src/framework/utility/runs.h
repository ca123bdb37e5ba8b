#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/utility/clerk.h"
#include "platform/document/word_document.h"
#include "platform/store/table.h"
#include "platform/text/failure.h"

/// What every run does when it finds nothing, or has much to warn about.
namespace ostrel {

/// The text of a NothingFound: "找不到班級記號為「A」的班級。".
std::string nothing_found_text(std::string_view looked_for);

/// The rows, when there are any; else the run ends with one notice of what it looked for, before anything
/// is written:
///
///     for (const Class& each : found(classes, marked_classes(mark))) ...
template <class Rows>
const Rows& found(const Rows& rows, std::string_view looked_for) {
  if (std::empty(rows)) throw NothingFound(nothing_found_text(looked_for));
  return rows;
}

/// For a run that has kept its result and would now hand it over: whether there is any. When there is none
/// the clerk is told what it looked for, as for a NothingFound, and nothing is handed over:
///
///     store_result(office, file, rows);
///     if (!any_found(office.clerk, read_dbf<Ntgsco>(file), "未達畢業學分標準的學分")) return;
template <class Rows>
bool any_found(Clerk& clerk, const Rows& rows, std::string_view looked_for) {
  if (std::empty(rows)) clerk.tell(nothing_found_text(looked_for));
  return !std::empty(rows);
}

/// "班級記號為「A」的班級", or "有班級記號的班級" while the box is empty.
std::string marked_classes(std::string_view mark);

/// The warnings of a run, a line an item, told together once it is over. A long list scrolls.
///
///     Warnings missing;
///     missing.add(fmt::format("{} 沒有學籍資料", padded(member, &Scou::sc_stno)));
///     ...
///     missing.tell(office.clerk, "下列學生沒有列入：");
class Warnings {
 public:
  void add(std::string line) { lines_.push_back(std::move(line)); }
  bool empty() const { return lines_.empty(); }
  int size() const { return static_cast<int>(lines_.size()); }
  const std::vector<std::string>& lines() const { return lines_; }

  /// The heading and the lines in one message, or the lines alone under an empty heading; nothing when
  /// there are none.
  void tell(Clerk& clerk, std::string_view heading, Icon icon = Icon::exclamation) const;
  /// The same message as a text, for a run that joins it to another.
  std::string text(std::string_view heading) const;

 private:
  std::vector<std::string> lines_;
};

/// The students whose texts hold characters that no document or workbook can, and which are therefore left
/// out of them (xml_text): control characters from the predecessor's tables or from pasted text. They are
/// named in one message once the run is over, so that the office can mend their data:
///
///     CharactersLeftOut changed;
///     changed.check(fmt::format("{} {}", row.p_no, row.p_name), {row.p_name, row.p_add});
///     ...
///     changed.tell(office.clerk);
///
/// Into a file for an outside body a field also loses its control characters (field_text), and a character
/// that Big5 lacks is written as "？"; such a student is named with the characters that became "？".
/// A run that prints documents and writes the data file they merge names each student once for both.
class CharactersLeftOut {
 public:
  enum class Into { documents, files, documents_and_files };

  explicit CharactersLeftOut(Into into = Into::documents) : into_(into) {}

  void check(std::string_view student, std::initializer_list<std::string_view> texts);
  /// The fields of a document's record.
  void check(std::string_view student, const DocumentFields& fields);
  /// The fields of a file's record.
  void check(std::string_view student, std::span<const std::string> fields);
  /// The texts of each row of a file, whose student the cells of the `naming` columns name.
  void check_rows(const Table& file, std::span<const int> naming);
  /// The same, the `naming` columns by their fields' names.
  void check_rows(const Table& file, std::initializer_list<std::string_view> naming);
  void tell(Clerk& clerk) const;

 private:
  void check_one(std::string_view student, std::string_view text);
  void add(std::string_view student, std::string_view lacking = {});

  Into into_;
  std::vector<std::pair<std::string, std::string>> students_;  ///< with the characters Big5 lacks
};

}  // namespace ostrel
