#include "scores/scorebook_import.h"

#include "framework/utility/runs.h"
#include "framework/utility/source_workbook.h"
#include "platform/files/open_file.h"
#include "platform/files/paths.h"
#include "platform/sheet/workbook.h"
#include "platform/store/keyed.h"
#include "school/tables.h"

namespace ostrel::scores {
namespace {

namespace fs = std::filesystem;

constexpr int semester_total = 5;

/// What the entry grid would take: a score of 0 to 100, or none.
bool typable(Number score) {
  return score == no_score || (score >= 0 && score <= 100);
}

/// Its name begins with the codes of the teacher, the class and the course.
struct ScorebookFile {
  fs::path path;
  Text name = path_text(path.filename());
  ClassCode opening_class = name.mid(6, 8);
  Text course = name.mid(14, 5);
};

std::vector<ScorebookFile> scorebooks_in(const fs::path& folder) {
  std::error_code error;
  std::vector<ScorebookFile> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const ScorebookFile file{entry.path()};
    const std::string extension = upper(path_text(file.path.extension()));
    const bool is_lock_file = file.name.starts_with("~$");
    if ((extension == ".XLS" || extension == ".XLSX") && !is_lock_file) files.push_back(file);
  }
  if (error && error != std::errc::no_such_file_or_directory) throw cannot_read(folder, error);
  std::ranges::sort(files, {}, &ScorebookFile::name);
  return files;
}

class Import {
 public:
  Import(Office& office, const ScorebookKind& kind, const ScorebookImport& options, const Match& classes)
      : office_(office),
        kind_(kind),
        options_(options),
        selections_(office.store.where(&Sltcor::cl_no, classes).edit()),
        courses_(office.store.where(&Scotab::ta_no, classes).edit()),
        names_(office.store.where(&Perdata::p_no, one_of(selections_, &Sltcor::sc_stno))
                   .order_by(Perdata::by_number())
                   .only({&Perdata::p_name})
                   .all()) {}

  void read(const ScorebookFile& file) {
    office_.clerk.progress(file.name);
    try {
      const Workbook book = read_workbook(file.path);
      Warnings refused;
      if (!has_students(book.sheet())) unmatched_.add(fmt::format("{} 的工作表沒有學生資料", file.name));
      const bool matched = take_scores(file, book.sheet(), refused);
      if (Scotab* course = course_of_.find(file.opening_class, file.course))
        course->set_handed_in(options_.exam, matched);
      if (!refused.empty())
        refused_.push_back(refused.text(
            fmt::format("{}\n下列各列的學號不在本課程，或姓名與學號不符，沒有轉入：", file.name)));
    } catch (const Failure& unreadable) {
      unread_.add(unreadable.what());
    }
  }

  void save() {
    Transaction transaction(office_.store);
    selections_.save();
    courses_.save();
    transaction.commit();
    unread_.tell(office_.clerk, "下列檔案沒有轉入：", Icon::stop);
    unmatched_.tell(office_.clerk, "下列成績沒有轉入：", Icon::stop);
    for (std::string& told : refused_) office_.clerk.stop(std::move(told));
  }

 private:
  /// Returns whether any row was that of a student of the class course.
  bool take_scores(const ScorebookFile& file, const Sheet& sheet, Warnings& refused) {
    const int seats = kind_.seat_column;
    bool matched = false;
    for (int row = kind_.first_row; !sheet.empty(row, seats) || !sheet.empty(row, seats + 1); ++row) {
      Sltcor* selection = nullptr;
      if (const Text number = sheet.text(row, scorebook_number_column).trimmed(); !number.blank()) {
        selection = numbered_.find(file.opening_class, file.course, number);
        const Text name = sheet.text(row, seats + 1).trimmed();
        if (!selection || name != name_of(number)) {
          refused.add(fmt::format("第{}列 學號<{}> 姓名<{}>", row, number, name));
          continue;
        }
      } else {
        selection = seated(file, sheet, row);
        if (!selection) continue;
      }
      matched = true;
      take_score(file, sheet, row, *selection);
    }
    return matched;
  }

  bool has_students(const Sheet& sheet) const {
    return !sheet.empty(kind_.first_row, kind_.seat_column) ||
           !sheet.empty(kind_.first_row, kind_.seat_column + 1);
  }

  /// A score that the entry grid would not take is named, and the one held stays: so is a time, a truth
  /// value or a date, and a formula that the program that saved the workbook left without its result.
  void take_score(const ScorebookFile& file, const Sheet& sheet, int row, Sltcor& selection) {
    const int column = score_column(sheet, row);
    const std::optional<Number> score = sheet.number(row, column);
    if (score && typable(*score)) return write(selection.score(options_.exam), *score);
    const std::optional<std::string_view> why =
        score ? "不在0到100分之間" : refusal(sheet, row, column, Holds::number);
    if (!why) return;
    unmatched_.add(fmt::format("{} 第{}列 學號<{}> 成績<{}>{}", file.name, row,
                               padded(selection, &Sltcor::sc_stno), shown(sheet, row, column), *why));
  }

  /// A workbook of the time before student numbers finds its students by seat.
  Sltcor* seated(const ScorebookFile& file, const Sheet& sheet, int row) {
    const int seats = kind_.seat_column;
    const std::optional<Number> number = sheet.number(row, seats);
    const Text seat = typed_seat(number ? Text(number->truncated().text()) : sheet.text(row, seats));
    // A blank seat is nobody's: it would give every seatless line's score to the first seatless student.
    Sltcor* selection = seat.blank() ? nullptr : seated_.find(file.opening_class, file.course, seat);
    if (!selection && !options_.quiet)
      unmatched_.add(
          fmt::format("找不到班級代碼<{}>科目代碼<{}>+座號<{}>", file.opening_class, file.course, seat));
    return selection;
  }

  /// Blank for a student without personal data.
  Text name_of(const Text& number) const {
    const Perdata* personal = named_.find(number);
    return personal ? personal->p_name.trimmed() : Text();
  }

  /// The exam's column; for the adjusted total, the adjusted one where both hold a number, or where the
  /// adjusted one is a formula without its result, which is then named.
  int score_column(const Sheet& sheet, int row) const {
    const int column = kind_.exam_columns.at(options_.exam - 1), adjusted = kind_.adjusted_total_column;
    const bool takes_adjusted = options_.exam == semester_total && adjusted != 0 &&
                                sheet.number(row, column) &&
                                (sheet.number(row, adjusted) || sheet.uncalculated(row, adjusted));
    return takes_adjusted ? adjusted : column;
  }

  void write(Number& held, Number score) const {
    if (held == 0 || held == no_score || options_.overwrite == Overwrite::always ||
        (options_.overwrite == Overwrite::ask &&
         office_.clerk.ask(fmt::format("原成績{}要以{}取代碼", held.text(3), score.text(3)),
                           Icon::information)))
      held = score;
  }

  Office& office_;
  const ScorebookKind& kind_;
  const ScorebookImport options_;
  Warnings unread_, unmatched_;
  std::vector<std::string> refused_;  ///< a message for each workbook
  Edits<Sltcor> selections_;
  Edits<Scotab> courses_;
  const std::vector<Perdata> names_;
  const Keyed<Sltcor, ClassCode, Text, Text> seated_{selections_, &Sltcor::cl_no, &Sltcor::cr_no,
                                                     &Sltcor::sc_clno};
  const Keyed<Scotab, ClassCode, Text> course_of_{courses_, &Scotab::ta_no, &Scotab::ta_clno};
  const Keyed<Sltcor, ClassCode, Text, Text> numbered_{selections_, &Sltcor::cl_no, &Sltcor::cr_no,
                                                       &Sltcor::sc_stno};
  const Keyed<const Perdata, Text> named_{names_, &Perdata::p_no};
};

}  // namespace

void import_scorebooks(Office& office, const ScorebookImport& options) {
  const ScorebookKind& kind = scorebook_kinds.at(options.kind - 1);
  if (kind.exam_columns.at(options.exam - 1) == 0)
    throw Failure(fmt::format("<{}>評量表沒有這個考次的成績，無法轉入", kind.name));
  const std::vector<ScorebookFile> files = scorebooks_in(office.path(kind.folder));
  Import run(office, kind, options, one_of(files, &ScorebookFile::opening_class));
  for (const ScorebookFile& file : files) run.read(file);
  run.save();
}

}  // namespace ostrel::scores
