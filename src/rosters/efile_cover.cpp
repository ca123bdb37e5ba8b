/*
 * Lays out the cover record of the upload files and builds one for each run of equal departments.
 * efile_cover sets the common fields, department_covers adds the class counts and class type, and
 * the caller's `fill` does the rest.
 */
#include "rosters/efile_cover.h"

#include "framework/utility/wording.h"

namespace ostrel::rosters {

// The order must match cover::Field, whose enumerators index the records.
std::vector<EfileField> efile_cover_fields() {
  return {{"學校代碼", 6}, {"學年度", 3},   {"學期", 1},       {"年級", 1},      {"學號前二碼", 2},
          {"名冊別", 1},   {"科別代碼", 3}, {"核定班數", 5},   {"實招班數", 5},  {"實招新生", 5},
          {"原有學生", 5}, {"新增學生", 5}, {"註銷學生", 5},   {"更正學生", 5},  {"現有學生", 5},
          {"畢業學生", 5}, {"填報日期", 7}, {"學籍核准日", 7}, {"備查文字", 16}, {"備查文號", 16},
          {"班別代碼", 2}, {"備註", 90}};
}

CoverRecord efile_cover(const Office& office, std::string_view kind, const Text& department) {
  // Fields that nobody sets stay empty strings.
  CoverRecord record(cover::count);
  record[cover::school_code] = office.settings.get(setting::s_ttlno).str();
  record[cover::roster_kind] = kind;
  record[cover::department] = department.str();
  record[cover::reported_on] = roc_date::digits(office.today());
  return record;
}

std::vector<CoverRecord> department_covers(
    const Office& office, std::string_view kind, const std::vector<CoverSource>& sources,
    const std::function<void(CoverRecord&, int classes, int rows)>& fill) {
  std::vector<CoverRecord> covers;
  for (auto first = sources.begin(); first != sources.end();) {
    const auto end = std::find_if(
        first, sources.end(), [&](const CoverSource& each) { return each.department != first->department; });
    int classes = 1;
    // Compares neighbours only: serials 4, 4, 7 give 2 classes, but 4, 7, 4 would give 3, hence
    // the required order.
    for (auto each = first + 1; each != end; ++each) classes += each->serial != (each - 1)->serial;
    CoverRecord& record = covers.emplace_back(efile_cover(office, kind, first->department));
    record[cover::approved_classes] = record[cover::opened_classes] = count_in_5(classes);
    // Taken from the department's first row, whatever the later ones hold.
    record[cover::class_type] = first->class_type.left(2).str();
    fill(record, classes, static_cast<int>(end - first));
    first = end;
  }
  return covers;
}

}  // namespace ostrel::rosters
