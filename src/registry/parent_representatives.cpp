/*
 * Reads the parents' representatives from a sheet and marks their students in the registry. The
 * sheet is read and sifted in full before the transaction opens, and the old marks are cleared in
 * the same transaction that sets the new ones.
 */
#include "registry/parent_representatives.h"

#include "framework/utility/source_workbook.h"
#include "platform/store/keyed.h"

namespace ostrel::registry {
namespace {

struct Representative {
  Text serial;
  Text student;
};

constexpr std::array<SourceColumn, 2> columns{{{1, Holds::code, "序號"}, {3, Holds::code, "學號"}}};

std::vector<Representative> representatives_in(const Sheet& sheet, Warnings& refused) {
  std::vector<Representative> listed;
  RepeatedKeys students;
  // Reading stops at the first row without a student number in column 3.
  for (int row = 2; filled(sheet, row, 3); ++row) {
    if (!takes_row(sheet, row, columns, refused)) continue;
    listed.push_back({code_in(sheet, row, 1, 2, ' '), code_in(sheet, row, 3, 6).left(6)});
    students.add(listed.back().student, row);
  }
  students.name("學號", refused);
  std::erase_if(listed, [&](const Representative& each) { return students.repeated(each.student); });
  return listed;
}

}  // namespace

int load_representatives(Store& store, const Sheet& sheet, Warnings& refused) {
  const std::vector<Representative> listed = representatives_in(sheet, refused);
  Transaction transaction(store);
  // Cleared for all holders first, so a student who is no longer on the sheet loses the mark.
  store.where(&Studata::st_entno2, representative_identity).set(&Studata::st_entno2, "");
  auto records = store.where(&Studata::st_no, one_of(listed, &Representative::student)).edit();
  const Keyed by_number(records, &Studata::st_no);
  int count = 0;
  for (const Representative& each : listed) {
    Studata* record = by_number.find(each.student);
    // A number that is not registered is passed over and missing from the count.
    if (!record) continue;
    record->st_entno2 = representative_identity;
    record->st_name = each.serial;
    ++count;
  }
  records.save();
  transaction.commit();
  return count;
}

}  // namespace ostrel::registry
