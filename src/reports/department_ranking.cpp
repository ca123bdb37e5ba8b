/*
 * Ranks students by the sum of their academic averages, department by department or all together,
 * and exports those within a percentage. It walks the classes in the order given and closes a
 * group when the key changes, so classes of one department that are not adjacent form separate
 * rankings. Ranking comes before the percentage filter, so the group size counts everyone ranked,
 * not just those listed.
 */
#include "reports/department_ranking.h"

#include "framework/utility/roster.h"
#include "framework/utility/table_export.h"
#include "platform/store/keyed.h"
#include "platform/store/row_table.h"
#include "reports/ranked.h"
#include "reports/study_semesters.h"

namespace ostrel::reports {
namespace {

void add_members(std::vector<OrdnumDept>& group, Store& store, const Class& of, int semesters) {
  std::vector<RosterMember> roster = roster_of(store, of.cl_no);
  std::ranges::stable_sort(roster, {}, &Scou::sc_stno);
  const std::vector<Stusco> averages = store.where(&Stusco::d_no, one_of(roster, &Scou::sc_stno))
                                           .where(&Stusco::d_clano, aggregate::academic)
                                           .all();
  const Keyed average_of(averages, &Stusco::d_no);
  for (const RosterMember& member : roster) {
    const Stusco* row = average_of.find(member.sc_stno);
    // A member without averages is neither listed nor counted in the group size.
    if (!row) continue;
    group.push_back({.班級代碼 = of.cl_no,
                     .班級名稱 = of.cl_name,
                     .科別代碼 = of.cl_no.department(),
                     .學號 = member.sc_stno,
                     .座號 = member.sc_clno,
                     .姓名 = member.name,
                     .成績 = bsco_sum(*row, semesters).to_int(),
                     .學期數 = semesters});
  }
}

void rank_group(std::vector<OrdnumDept>& group) {
  sort_and_rank(group, &OrdnumDept::成績, &OrdnumDept::名次);
  for (OrdnumDept& row : group) {
    row.人數 = static_cast<int>(group.size());
    // Rank 8 of 40 gives 20, which the default limit of 20 still admits. An empty group never
    // enters the loop, so the divisor is at least 1.
    row.百分比 = (Number(row.名次) * 100 / row.人數).to_int();
  }
}

}  // namespace

void print_department_ranking(Office& office, std::vector<Class> classes,
                              const DepartmentRankingOptions& options) {
  if (!options.class_mark.blank())
    std::erase_if(classes, [&](const Class& each) { return each.cl_mark1 != options.class_mark; });
  const auto group_of = [&](const ClassCode& code) {
    return options.across_departments ? Text() : code.department();
  };

  std::vector<OrdnumDept> listed;
  for (auto each = classes.begin(); each != classes.end();) {
    std::vector<OrdnumDept> group;
    // The first class always matches its own key, so each pass of the outer loop moves on by at
    // least one class.
    for (const Text key = group_of(each->cl_no); each != classes.end() && group_of(each->cl_no) == key;
         ++each) {
      office.clerk.progress(padded(*each, &Class::cl_name) + "處理中...");
      add_members(group, office.store, *each, options.semesters);
    }
    rank_group(group);
    std::ranges::copy_if(group, std::back_inserter(listed),
                         [&](const OrdnumDept& row) { return row.百分比 <= options.percent; });
  }
  // Listed rows are ordered by the same key that formed the groups, then by rank; equal ranks keep
  // their order.
  std::ranges::stable_sort(
      listed, {}, [&](const OrdnumDept& row) { return std::pair(group_of(row.班級代碼), row.名次); });
  export_table(office, table_of(std::move(listed)), OrdnumDept::table_name, ExportFormat::workbook);
  office.clerk.progress("處理完畢!");
}

}  // namespace ostrel::reports
