/*
 * Ranks the members of each class in each course, then places them within the class by the mean of
 * those ranks. rank_subjects does the calculation: it totals each member's semesters course by
 * course, has rank_course turn the totals into rows, and gives places once every course is ranked.
 * print_subject_ranking collects the rows of all the classes, exports those with a place, and then
 * fills a sheet for each class from the same rows. The steps are linked by pointers into local
 * vectors, which must not be resized meanwhile.
 */
#include "reports/subject_ranking.h"

#include "framework/utility/documents.h"
#include "framework/utility/roster.h"
#include "framework/utility/table_export.h"
#include "platform/store/keyed.h"
#include "platform/store/row_table.h"
#include "reports/ranked.h"
#include "reports/study_semesters.h"

namespace ostrel::reports {
namespace {

/// A member and the rows of the courses in which they are ranked.
struct Standings {
  // Points into the roster held by rank_subjects, which must outlive the standings.
  const RosterMember* member;
  std::vector<Ordnum> courses;

  // Needs at least one course, or it would divide by 0; give_places skips members without any.
  // Ranks 1, 4 and 2 give 7 / 3 = 2.33.
  Number mean_rank() const {
    Number sum;
    for (const Ordnum& course : courses) sum += course.名次;
    return (sum / courses.size()).rounded(2);
  }
};

struct CourseTotal {
  Standings* of;
  int semesters = 0;
  int credits = 0;
  Number sum;
  int rank = 0;
};

// A semester counts when its credit text is filled in, but the academic and conduct aggregates
// count in every semester and keep 0 credits. A retake score replaces the first one even when it
// is lower. For example, over three semesters with credits 3, blank and 2, scores 70 and 50, and a
// retake of 60 for the 50, the result is 2 semesters, 5 credits and a sum of 130.
CourseTotal total_of(Standings& student, const Stusco& row, int semesters) {
  const bool always_counts = row.d_clano == aggregate::academic || row.d_clano == aggregate::conduct;
  CourseTotal total{&student};
  for (const StudySemester& each : first_semesters(semesters)) {
    if (!always_counts && each.credit_half(row).blank()) continue;
    ++total.semesters;
    if (!always_counts) total.credits += each.credits(row);
    total.sum += (each.retake_score(row).blank() ? each.score(row) : each.retake_score(row)).value();
  }
  return total;
}

Text category_of(const Crtable& course) {
  return course.cr_kind1 >= 1 && course.cr_kind1 <= std::ssize(ranking_categories)
             ? ranking_categories[course.cr_kind1 - 1]
             : "";
}

// The rank follows the sum, not the mean that is stored beside it: 240 over three semesters (mean
// 80) ranks above 170 over two (mean 85). A member with no counted semester gets a mean of 0,
// since the divisor is at least 1.
void rank_course(const Class& of, const Crtable& course, std::vector<CourseTotal> totals) {
  sort_and_rank(totals, &CourseTotal::sum, &CourseTotal::rank);
  for (const CourseTotal& total : totals) {
    const RosterMember& member = *total.of->member;
    total.of->courses.push_back({.班級代碼 = of.cl_no,
                                 .班級名稱 = of.cl_name,
                                 .科目代碼 = course.cr_no,
                                 .科目名稱 = course.cr_name,
                                 .種類 = category_of(course),
                                 .學號 = member.sc_stno,
                                 .座號 = member.sc_clno,
                                 .姓名 = member.name,
                                 .學期數 = total.semesters,
                                 .學分數 = total.credits,
                                 .成績 = (total.sum / std::max(total.semesters, 1)).rounded(2),
                                 .人數 = static_cast<int>(totals.size()),
                                 .名次 = total.rank});
  }
}

void give_places(std::vector<Standings>& students, int places) {
  // The lowest mean rank comes first. A multimap keeps equal keys in the order of insertion, so
  // members who tie get successive places in the order of `students`, not a shared one.
  std::multimap<Number, Standings*> by_mean_rank;
  for (Standings& student : students)
    if (!student.courses.empty()) by_mean_rank.emplace(student.mean_rank(), &student);
  for (int place = 0; Standings * student : by_mean_rank | std::views::values) {
    // Members beyond the limit keep 序 at 0, which dump_placed takes as having no place.
    if (++place > places) break;
    for (Ordnum& course : student->courses) course.序 = place;
  }
}

// These are columns 10 to 21; column 22 belongs to 實, so there is no room for a thirteenth.
constexpr int first_specialised_column = 10, specialised_columns = 12;

/// Heads the columns of the 專 courses that there is room for; the others get column 0.
std::map<Text, int> place_specialised_courses(Sheet& sheet, const std::vector<Ordnum>& rows) {
  // Keyed by course code, so each course appears once however many members take it, and the
  // columns follow the order of the codes.
  std::map<Text, Text> names;
  for (const Ordnum& row : rows)
    if (row.種類 == "專") names.emplace(row.科目代碼, row.科目名稱);
  std::map<Text, int> columns;
  for (const auto& [code, name] : names) {
    // The size must be read before columns[code] adds its entry: the first course gets place 0 and
    // column 10, the thirteenth place 12 and column 0.
    const int place = static_cast<int>(columns.size());
    const int column = columns[code] = place < specialised_columns ? first_specialised_column + place : 0;
    // A heading that is already in the sheet is kept.
    if (column != 0 && sheet.empty(2, column)) sheet.set(2, column, name);
  }
  return columns;
}

/// False when some 專 courses found no room.
bool write_class_sheet(Sheet& sheet, const Class& of, const std::vector<Ordnum>& rows) {
  // Several courses of one of these categories share a column, where their scores are added up:
  // 70.5 and 80 show as 150.5.
  static const std::map<Text, int> sum_columns{{"國", 4}, {"英", 6}, {"數", 8}, {"實", 22}};
  static const std::map<Text, int> aggregate_columns{{aggregate::academic, 24}, {aggregate::conduct, 26}};
  sheet.set("A1", padded(of, &Class::cl_name) + "成績排名");
  const std::map<Text, int> own_columns = place_specialised_courses(sheet, rows);

  const Ordnum* previous = nullptr;
  // A new line starts when the student number changes, so the rows of a member must stand
  // together, as rank_subjects returns them. The first member goes to row 3.
  for (int line = 2; const Ordnum& row : rows) {
    if (!previous || previous->學號 != row.學號) sheet.set_row(++line, 1, {row.學號, row.座號, row.姓名});
    previous = &row;
    if (const auto sum = sum_columns.find(row.種類); sum != sum_columns.end())
      sheet.set(line, sum->second, sheet.number(line, sum->second).value_or(0) + row.成績);
    for (const auto* columns : {&own_columns, &aggregate_columns})
      if (const auto own = columns->find(row.科目代碼); own != columns->end() && own->second != 0)
        sheet.set(line, own->second, row.成績);
  }
  return own_columns.size() <= specialised_columns;
}

void dump_placed(Office& office, const std::vector<std::vector<Ordnum>>& classes) {
  std::vector<Ordnum> placed;
  // The field itself is the predicate: rows with a nonzero 序 are kept.
  std::ranges::copy_if(classes | std::views::join, std::back_inserter(placed), &Ordnum::序);
  sort_rows(placed, Order<Ordnum>{&Ordnum::班級代碼});
  export_table(office, table_of(std::move(placed)), Ordnum::table_name, ExportFormat::workbook);
}

}  // namespace

std::vector<Ordnum> rank_subjects(Office& office, const Class& of, const SubjectRankingOptions& options) {
  Store& store = office.store;
  office.clerk.progress(padded(of, &Class::cl_name) + "處理中...");
  std::vector<RosterMember> roster = roster_of(store, of.cl_no);
  // This order decides both the order of the returned rows and who comes first among equal mean
  // ranks.
  std::ranges::stable_sort(roster, {}, &Scou::sc_stno);
  const std::vector<Stusco> records = store.where(&Stusco::d_no, one_of(roster, &Scou::sc_stno)).all();
  const Keyed record(records, &Stusco::d_no, &Stusco::d_clano);

  std::vector<Standings> students;
  // The vector is filled before the loop below, because each CourseTotal keeps a pointer to an
  // element of it.
  for (const RosterMember& member : roster) students.push_back({&member});
  for (const Crtable& course : store.where(&Crtable::cl_no, of.cl_no).order_by(Crtable::by_course()).all()) {
    std::vector<CourseTotal> totals;
    // A member without a score row for the course is not ranked in it and is not counted in its
    // 人數.
    for (Standings& student : students)
      if (const Stusco* row = record.find(student.member->sc_stno, course.cr_no))
        totals.push_back(total_of(student, *row, options.semesters));
    rank_course(of, course, std::move(totals));
  }

  office.clerk.progress(padded(of, &Class::cl_name) + "排序中...");
  // Places need the ranks of all the courses, and they must be written into the rows before these
  // are moved out.
  give_places(students, options.places);
  std::vector<Ordnum> rows;
  for (Standings& student : students) std::ranges::move(student.courses, std::back_inserter(rows));
  return rows;
}

void print_subject_ranking(Office& office, const std::vector<Class>& classes,
                           const SubjectRankingOptions& options) {
  std::vector<std::vector<Ordnum>> rankings;
  for (const Class& each : classes) rankings.push_back(rank_subjects(office, each, options));
  dump_placed(office, rankings);

  Workbook book = from_template(office, "crtable");
  std::vector<Text> overfull;
  // `rankings` has one entry for each class in the same order, so the iterator advances in step
  // with the classes.
  for (auto rows = rankings.begin(); const Class& each : classes)
    if (!write_class_sheet(book.next_sheet(each.cl_name), each, *rows++)) overfull.push_back(each.cl_name);
  hand_over(office, book, "班級科目排名");
  office.clerk.progress("處理完畢!");
  if (overfull.empty()) return;
  office.clerk.tell(fmt::format("{}的專業科目超過 {} 科，其餘科目未列入班級成績排名表，但仍計入排名。",
                                fmt::join(overfull, "、"), specialised_columns),
                    Icon::exclamation);
}

}  // namespace ostrel::reports
