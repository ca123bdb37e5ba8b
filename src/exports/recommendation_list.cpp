/*
 * Builds one record for each walked member: registration number, name, a constant "----" and
 * identity number. A member without a personal row is kept, with blank name and identity number,
 * so the list has as many records as the walk has members.
 */
#include "exports/recommendation_list.h"

#include "exports/ability_test.h"

namespace ostrel::exports {

const Layout& recommendation_list_layout() {
  static const Layout layout{8, 12, 4, 10};
  return layout;
}

MemoryTable recommendation_list_table(const ExportWalk& walk, const std::optional<Text>& unit_code) {
  MemoryTable table =
      work_table("tmp", recommendation_list_layout(), {"報名序號", "姓名", "第3欄", "身分證號"});
  for (const ExportMember& student : walk.members()) {
    const Perdata* personal = student.personal;
    table.add({unit_code ? registration_number(*unit_code, student.home, student.member.sc_clno) : Text(),
               personal ? personal->p_name : Text(), Text("----"), personal ? personal->p_id : Text()});
  }
  return table;
}

}  // namespace ostrel::exports
