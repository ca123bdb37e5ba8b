/*
 * Reads new students from a spreadsheet or from a Big5 text file with fixed column widths, and
 * turns both into `Pertemp` rows. The sheet is read by column number, and its rows can be refused
 * one at a time. The text is checked as a whole first and then cut up by the widths in the schema.
 * In both, a birth date that cannot be read leaves the field blank and adds a complaint, but the
 * student stays in.
 */
#include "registry/new_student_files.h"

#include <sstream>

#include "framework/utility/source_workbook.h"
#include "platform/files/open_file.h"
#include "platform/files/paths.h"

namespace ostrel::registry {
namespace {

constexpr int birth_column = 11;

/// The columns of codes and choices, where a date, a truth value or a fraction is no code.
constexpr std::array<SourceColumn, 11> code_columns{{{1, Holds::code, "入學年度"},
                                                     {2, Holds::code, "科別"},
                                                     {3, Holds::code, "年級"},
                                                     {4, Holds::code, "班級"},
                                                     {5, Holds::code, "學號"},
                                                     {6, Holds::code, "座號"},
                                                     {9, Holds::code, "性別"},
                                                     {18, Holds::code, "入學資格"},
                                                     {20, Holds::code, "國中畢業年度"},
                                                     {21, Holds::code, "入學方式"},
                                                     {22, Holds::code, "國中班級"}}};

Text stored_year(const Text& year) {
  return all_digits(year.trimmed()) ? Text(year_digits(year.number().to_int())) : year;
}

// Blank gives 0. Otherwise 女 or a 2 anywhere in the text means female, and what remains counts as
// male.
int sex_in(const Text& text) {
  if (text.blank()) return 0;
  return text.contains("女") || text.contains("2") ? sex_code::female : sex_code::male;
}

// Returns the place of the first match in the list, by character or by digit: 申請 and "2" both give
// 2. The order decides where several match, so "12" gives 1. Without a match it is 0, which the
// import takes as not given.
int entry_method_in(const Text& text) {
  for (int method = 1; const char* initial : {"甄", "申", "登", "直", "獨", "其"}) {
    if (text.contains(initial) || text.contains(std::to_string(method))) return method;
    ++method;
  }
  return 0;
}

/// Whether the cell is of a kind that can hold a birth date. A spreadsheet's own dates are not: it takes
/// "99/12/31" for the year 1999.
bool holds_written_date(const Sheet& sheet, int row) {
  return !sheet.empty(row, birth_column) && !std::holds_alternative<Date>(sheet.get(row, birth_column));
}

Pertemp student_in(const Sheet& sheet, int row) {
  const auto text = [&](int column) { return sheet.text(row, column); };
  const auto choice = [&](int column, int (*meaning)(const Text&)) {
    // A number in the cell is used as it stands; the wording counts only where the cell yields
    // none.
    return sheet.number(row, column).value_or(meaning(text(column))).to_int();
  };
  return {.tp_year = stored_year(text(1)),
          .tp_dept = code_in(sheet, row, 2, 3),
          .tp_grade = text(3),
          .tp_class = text(4),
          .tp_snum = code_in(sheet, row, 5, 6),
          .tp_num = typed_seat(text(6)),
          .tp_name = text(7),
          .tp_id = text(8),
          .tp_sex = choice(9, sex_in),
          .tp_birth = holds_written_date(sheet, row) ? Date::parse_roc(text(birth_column)) : Date(),
          .tp_parent = text(12),
          .tp_rela = text(13),
          .tp_voca = text(14),
          .tp_add = text(15),
          .tp_tel = text(16).trimmed(),
          .tp_kgra = text(17),
          .tp_code = code_in(sheet, row, 18, 3),
          .tp_case = text(19),
          .tp_kgrayr = stored_year(text(20)),
          .tp_incase = choice(21, entry_method_in),
          .tp_kclass = code_in(sheet, row, 22, 4, ' '),
          .tp_corp = text(23).trimmed()};
}

/// Big5 text breaks UTF-8 at its first character, so a file that is UTF-8 throughout is no Big5.
bool is_utf8_beyond_ascii(std::string_view bytes) {
  bool beyond = false;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    // Without the cast a byte above 0x7F could be negative where char is signed, and would pass
    // for ASCII.
    const auto lead = static_cast<std::uint8_t>(bytes[at]);
    if (lead < 0x80) continue;
    // The lead byte tells how many bytes follow: 0xE5 announces two. 0x80 to 0xC1 cannot begin a
    // character, and a character cut off by the end of the file fails as well.
    const int trails = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
    if (trails < 0 || at + trails >= bytes.size()) return false;
    for (int each = 1; each <= trails; ++each)
      if ((static_cast<std::uint8_t>(bytes[at + each]) & 0xC0) != 0x80) return false;
    at += trails;
    beyond = true;
  }
  // False for plain ASCII, which reads the same in Big5 and must not be refused.
  return beyond;
}

// The order and widths of the schema's fields are the layout of the file: widths 3, 6 and 2 would
// start at positions 1, 4 and 10. Changing a field of `Pertemp` therefore changes which text files
// can be read.
void take_line(NewStudents& students, std::string_view line) {
  Pertemp& row = students.rows.emplace_back();
  const Schema& schema = schema_of<Pertemp>();
  int position = 1;
  for (std::size_t column = 0; column < schema.fields.size(); ++column) {
    const Field& field = schema.fields[column];
    const Text cell = big5::mid(line, position, field.width);
    position += field.width;
    if (field.type != FieldType::date) {
      schema.members[column].set(row, field.fitted(cell));
    } else if (!cell.blank()) {
      row.tp_birth = std::max(Date::parse_iso(cell), Date::parse_roc(cell));  // one of them is blank
      if (row.tp_birth.blank())
        students.complaints.push_back("格式不符合!文字檔中(" + row.tp_snum + ")的【出生日期】無法辨認");
    }
  }
}

}  // namespace

// Goes through the rows twice, because a repeated number is known only after the last row. Each
// row that shares the number is then left out, the first one too.
NewStudents new_students_in(const Sheet& sheet) {
  NewStudents students;
  std::vector<std::pair<int, Pertemp>> taken;
  RepeatedKeys numbers;
  // Data begins in row 3 and ends at the first row with nothing in column 1; rows below such a gap
  // are not read.
  for (int row = 3; filled(sheet, row, 1); ++row) {
    if (!takes_row(sheet, row, code_columns, students.refused)) continue;
    const Pertemp& student = taken.emplace_back(row, student_in(sheet, row)).second;
    // Blank numbers are not counted, or students without one would be refused as repeats of each
    // other.
    if (!student.tp_snum.trimmed().blank()) numbers.add(student.tp_snum.trimmed(), row);
  }
  numbers.name("學號", students.refused);
  for (const auto& [row, student] : taken) {
    if (numbers.repeated(student.tp_snum.trimmed())) continue;
    students.rows.push_back(student);
    if (!student.tp_birth.blank()) continue;
    // Written text that is no date gets the advice on length. An empty cell or a spreadsheet date
    // is also told to use the text format.
    students.complaints.push_back(
        fmt::format("格式不符合!請將STUDATA.XLS中({})的【出生日期】{}", student.tp_snum,
                    holds_written_date(sheet, row) ? "長度為六碼" : "設定為文字格式且為長度為六碼"));
  }
  return students;
}

NewStudents new_students_in_text(const std::filesystem::path& file) {
  std::string bytes = OpenFile(file, OpenFile::Mode::read).read_all();
  // The byte 0x1A is the old DOS end-of-file mark, so a file with nothing else counts as empty.
  if (bytes.find_first_not_of(" \t\r\n\x1a") == bytes.npos)
    throw Failure(fmt::format("文字檔 {} 是空的，沒有任何新生資料", path_text(file)));
  // Names and dates read from any other encoding come out garbled, and are not to be stored.
  if (bytes.find('\0') != bytes.npos || !big5::is_big5(bytes) || is_utf8_beyond_ascii(bytes))
    throw Failure(fmt::format("{} 不是 Big5 文字檔，請以 Big5(繁體中文)編碼另存後再轉入", path_text(file)));
  // Done before decoding, on raw bytes. The second byte of a Big5 character is 0x40 or higher, so
  // no character loses a half.
  std::erase_if(bytes, [](char byte) { return byte == '\r' || byte == '\x1a'; });
  NewStudents students;
  std::istringstream lines(big5::decode(bytes));
  for (std::string line; std::getline(lines, line);)
    if (!trim(line).empty()) take_line(students, line);
  return students;
}

}  // namespace ostrel::registry
