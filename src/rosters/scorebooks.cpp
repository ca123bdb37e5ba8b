/*
 * Writes a blank score workbook for each course of the chosen classes that carries the given mark.
 * `write_scorebooks` gathers the courses, names the files with `scorebook_name`, asks about those
 * already there, then clones the kind's template, fills in the headings and lists the students
 * from `Lines`. The file name is worked out again at each of these steps, so the same course must
 * give the same name every time.
 */
#include "rosters/scorebooks.h"

#include <fmt/ranges.h>

#include "framework/utility/documents.h"
#include "platform/files/open_file.h"
#include "platform/files/paths.h"
#include "platform/store/keyed.h"
#include "school/queries.h"
#include "scores/scorebook_import.h"

namespace ostrel::rosters {
namespace {

namespace fs = std::filesystem;

// The teacher, class and course codes together; `scorebook_name` makes no name shorter than this.
constexpr int code_characters = 18;

// The cast matters where `char` is signed: a byte of a Chinese character would be negative there
// and pass for a control character.
bool unsafe(char character) {
  return static_cast<unsigned char>(character) < 0x20 || character == 0x7f ||
         std::string_view(R"(\/:*?"<>|)").find(character) != std::string_view::npos;
}

// Swaps one character for one, so each code keeps its place in the file name.
std::string safe_codes(std::string codes) {
  std::ranges::replace_if(codes, unsafe, '_');
  return codes;
}

// Can go byte by byte through UTF-8, because the bytes of a multi-byte character are all 0x80 or
// above and match nothing in `unsafe`.
std::string safe_names(std::string_view names) {
  std::string safe;
  for (const char character : names) {
    if (!unsafe(character)) {
      safe += character;
    } else if (static_cast<unsigned char>(character) < 0x20 || character == 0x7f) {
      safe += '_';
    } else {
      // The full-width forms stand U+FEE0 above the characters themselves.
      const char32_t wide = static_cast<unsigned char>(character) + 0xFEE0;
      // Three UTF-8 bytes: ":" is 0x3A, so `wide` is 0xFF1A and the bytes are EF BC 9A.
      safe += static_cast<char>(0xE0 | (wide >> 12));
      safe += static_cast<char>(0x80 | ((wide >> 6) & 0x3F));
      safe += static_cast<char>(0x80 | (wide & 0x3F));
    }
  }
  return safe;
}

/// Where each kind's workbook takes the course's headings.
struct BookForm {
  const char* template_name;
  std::string_view title;
};

BookForm form_of(SheetKind kind) {
  switch (kind) {
    case SheetKind::academic: return {"scorec", "任課教師學期<學科>成績表"};
    case SheetKind::practice: return {"scoreb", "任課教師學期<實習>成績表"};
    case SheetKind::nursing: return {"scorem1", "任課教師學期< 軍護 >成績表"};
    case SheetKind::military: return {"scorem2", "任課教師學期< 軍訓 >成績表"};
    case SheetKind::physical: return {"scoreg1", "任課教師學期< 體育 >成績表"};
    case SheetKind::defence: break;
  }
  // `write_scorebooks` calls this first, so the kind is refused before any folder or file is made.
  throw Failure("國防通識沒有科目區分的評量表，請改選班級區分1或班級區分2");
}

/// Both as stored, the second only when the course has a second teacher.
std::string teacher_names(const Scotab& course) {
  return padded(course, &Scotab::ta_sr_na) +
         (course.ta_sr_no1.blank() ? std::string() : padded(course, &Scotab::ta_sr_na1));
}

void write_heading(Office& office, Sheet& sheet, SheetKind kind, const Class& opening, const Scotab& course) {
  // `form_of` throws for `defence`, so its case in the switch below is not reached.
  const std::string title = office.settings.get(setting::s_ttl).trimmed() + std::string(form_of(kind).title);
  const std::string term = fmt::format("{}學年度第{}學期", office.term.year, office.term.gvarul());
  const std::string class_name = padded(opening, &Class::cl_name), names = teacher_names(course);
  switch (kind) {
    case SheetKind::academic:
    case SheetKind::practice: {
      const bool academic = kind == SheetKind::academic;
      sheet.set("B1", title);
      sheet.set("C2", std::to_string(office.term.year));
      sheet.set("G2", office.term.gvarul());
      sheet.set(academic ? "U2" : "AC2", opening.cl_name);
      sheet.set(academic ? "O2" : "S2", course.ta_clna);
      sheet.set("F3", names);
      break;
    }
    case SheetKind::nursing:
      sheet.set("A1", title);
      sheet.set("B2", term);
      sheet.set("J2", "班級：" + class_name);
      sheet.set("T2", "任課教官：" + names + "師");
      break;
    case SheetKind::military:
    case SheetKind::physical:
      sheet.set("A1", title);
      sheet.set("B2", fmt::format("{}     班級：{}         {}{}師", term, class_name,
                                  kind == SheetKind::military ? "任課教官：" : "任課教師：", names));
      break;
    case SheetKind::defence: break;
  }
}

/// A row of a workbook: who sits where.
struct Line {
  Text seat, number;
};

/// The members of the home classes, and the selection rows of the elective groups, whose members are theirs
/// by course alone; each in seat order.
class Lines {
 public:
  Lines(Store& store, Semester semester, std::span<const Class> classes) {
    std::vector<Class> homes, groups;
    // Elective groups are set apart because their students are looked up by class and course,
    // those of a home class by class alone.
    for (const Class& each : classes) (each.cl_no.is_elective_group() ? groups : homes).push_back(each);
    for (const Scou& member : memberships(store, semester)
                                  .where(&Scou::sc_no, one_of(homes, &Class::cl_no))
                                  .order_by(Scou::by_seat())
                                  .only({&Scou::sc_stno})
                                  .all())
      of_class_[member.sc_no].push_back({member.sc_clno, member.sc_stno});
    for (const Sltcor& selection : store.where(&Sltcor::cl_no, one_of(groups, &Class::cl_no))
                                       .order_by(Sltcor::by_seat())
                                       .only({&Sltcor::sc_stno})
                                       .all())
      of_course_[{selection.cl_no, selection.cr_no}].push_back({selection.sc_clno, selection.sc_stno});
    std::vector<Text> numbers;
    for (const auto& [code, lines] : of_class_)
      for (const Line& line : lines) numbers.push_back(line.number);
    for (const auto& [code, lines] : of_course_)
      for (const Line& line : lines) numbers.push_back(line.number);
    // One query for all the names, so that filling the sheets needs no lookup in the store;
    // `try_emplace` keeps the first record should a number occur twice.
    for (const Perdata& personal : store.where(&Perdata::p_no, one_of(numbers))
                                       .order_by(Perdata::by_number())
                                       .only({&Perdata::p_name})
                                       .all())
      names_.try_emplace(personal.p_no, personal.p_name.trimmed());
  }

  const std::vector<Line>& of(const Scotab& course) const {
    // Static, so the reference returned for a course without students stays valid; its workbook
    // then has headings and no student rows.
    static const std::vector<Line> none;
    if (course.ta_no.is_elective_group()) {
      const auto found = of_course_.find({course.ta_no, course.ta_clno});
      return found == of_course_.end() ? none : found->second;
    }
    const auto found = of_class_.find(course.ta_no);
    return found == of_class_.end() ? none : found->second;
  }

  /// Blank without personal data.
  Text name(const Text& number) const {
    const auto found = names_.find(number);
    return found == names_.end() ? Text() : found->second;
  }

 private:
  std::map<ClassCode, std::vector<Line>> of_class_;
  std::map<std::pair<ClassCode, Text>, std::vector<Line>> of_course_;
  std::map<Text, Text> names_;
};

}  // namespace

std::string scorebook_name(const Scotab& course, const Class& opening_class) {
  // Codes are padded to their field widths so that each starts at a fixed place in the name.
  std::string name = safe_codes(padded(course, &Scotab::ta_sr_no) + padded(opening_class, &Class::cl_no) +
                                padded(course, &Scotab::ta_clno)) +
                     safe_names(padded(course, &Scotab::ta_sr_na) + padded(opening_class, &Class::cl_name) +
                                padded(course, &Scotab::ta_clna));
  // Blanks at the ends would be lost, and with them the places of the codes.
  name.erase(name.find_last_not_of(' ') + 1);
  // This short only when all three names are blank: the trim then ate into the trailing blanks of
  // the codes, and "_" fills them up to 18 again.
  if (name.size() < code_characters) name.resize(code_characters, '_');
  // There is a non-blank character by now, either the last one the trim kept or a "_" just added,
  // so `leading` is a real position.
  const std::size_t leading = name.find_first_not_of(' ');
  name.replace(0, leading, leading, '_');
  return name + ".xlsx";
}

int write_scorebooks(Office& office, std::span<const Class> classes, SheetKind kind, const Text& mark) {
  const BookForm form = form_of(kind);
  // The table starts at 0, `SheetKind` at 1.
  const scores::ScorebookKind& layout = scores::scorebook_kinds.at(static_cast<int>(kind) - 1);
  // The pointers refer into `classes`, which must outlive this list.
  std::vector<std::pair<const Class*, Scotab>> courses;
  for (const Class& each : classes)
    for (Scotab& course : offering_of(office.store, each.cl_no).where(&Scotab::ta_mark, mark).all())
      courses.emplace_back(&each, std::move(course));
  found(courses, fmt::format("記號為「{}」的班級開課科目", mark));

  const fs::path folder = office.path(layout.folder);
  std::error_code error;
  // A folder that already exists is no error here.
  fs::create_directories(folder, error);
  if (error) throw Failure(fmt::format("無法建立評量表的資料夾{}：{}", path_text(folder), in_chinese(error)));
  std::vector<std::string> there;
  for (const auto& [opening, course] : courses)
    if (fs::exists(folder / text_path(scorebook_name(course, *opening))))
      there.push_back(scorebook_name(course, *opening));
  // With nothing there the operator is not asked; a no keeps the listed books and writes only the
  // rest.
  const bool replace =
      there.empty() ||
      office.clerk.ask(
          fmt::format("{}中已有下列評量表，其中的成績會被清掉：\n{}\n\n要以新的空白評量表取代嗎？"
                      "（否：保留這些評量表，只寫其他的）",
                      path_text(folder), fmt::join(there, "\n")),
          Icon::exclamation);

  const Workbook master = from_template(office, form.template_name);
  const Lines lines(office.store, office.term.semester, classes);
  int written = 0;
  for (const auto& [opening, course] : courses) {
    const std::string name = scorebook_name(course, *opening);
    if (!replace && std::ranges::find(there, name) != there.end()) continue;
    office.clerk.progress(name);
    // The new book starts with a placeholder sheet, which is removed once the template's clone is
    // in.
    Workbook book(std::vector<std::string>{"~"});
    Sheet& sheet = book.clone(master.sheet(), master.sheet().name());
    book.remove(book.sheet(1));
    book.select(sheet);
    write_heading(office, sheet, kind, *opening, course);
    // The student number goes into a hidden column at the place the score import names, with its
    // heading in the row above the first student.
    sheet.set(layout.first_row - 1, scores::scorebook_number_column, "學號");
    sheet.column_at(scores::scorebook_number_column).hidden = true;
    for (int row = layout.first_row; const Line& line : lines.of(course)) {
      sheet.set(row, layout.seat_column, line.seat);
      sheet.set(row, layout.seat_column + 1, lines.name(line.number));
      sheet.set(row++, scores::scorebook_number_column, line.number);
    }
    write_xlsx(book, folder / text_path(name));
    ++written;
  }
  return written;
}

}  // namespace ostrel::rosters
