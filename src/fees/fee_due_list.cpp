#include "fees/fee_due_list.h"

#include "framework/utility/documents.h"
#include "framework/utility/wording.h"
#include "platform/store/keyed.h"
#include "school/queries.h"

namespace ostrel::fees {
namespace {

constexpr int first_row = 3;

/// "低收入戶學費減免：全免      雜費減免：全免      ", the two rates at their width.
std::string reductions(const Ent2& identity) {
  return identity.et_name.trimmed().str() + "學費減免：" + padded(identity, &Ent2::et_rat1) + "雜費減免：" +
         padded(identity, &Ent2::et_rat2);
}

}  // namespace

Workbook fee_due_list(Office& office, const std::vector<Class>& classes, const Text& girl_marker) {
  Store& store = office.store;
  const std::vector<Scou> members = memberships(store, office.term.semester)
                                        .where(&Scou::sc_no, one_of(classes, &Class::cl_no))
                                        .where(&Scou::sc_quit, is_not("Y"))
                                        .order_by(Scou::by_seat())
                                        .all();
  const std::vector<Perdata> people = store.where(&Perdata::p_no, one_of(members, &Scou::sc_stno))
                                          .only({&Perdata::p_no, &Perdata::p_name, &Perdata::p_sex})
                                          .all();
  const std::vector<Studata> records = store.where(&Studata::st_no, one_of(members, &Scou::sc_stno))
                                           .only({&Studata::st_no, &Studata::st_entno2})
                                           .all();
  const std::vector<Ent2> identities = store.from<Ent2>().order_by(Ent2::by_code()).all();
  const Keyed person(people, &Perdata::p_no);
  const Keyed record(records, &Studata::st_no);
  const Keyed identity(identities, &Ent2::et_num);
  const Keyed members_of(members, &Scou::sc_no);

  Workbook book = from_template(office, "feelst");
  Sheet& sheet = book.sheet();
  book.rename(sheet, "應繳費學生資料");
  sheet.set("A1", school_title(office, "應繳費學生資料列表"));
  int row = first_row, boys = 0, girls = 0;
  for (const Class& each : classes) {
    for (const Scou& member : members_of.all(each.cl_no)) {
      const Perdata* data = person.find(member.sc_stno);
      const bool boy = data && data->p_sex == sex_code::male;
      (boy ? boys : girls) += 1;
      const Studata* entry = record.find(member.sc_stno);
      const Ent2* aid = entry && !entry->st_entno2.blank() ? identity.find(entry->st_entno2) : nullptr;
      sheet.set_row(row++, 1,
                    {each.cl_name, member.sc_stno, member.sc_clno,
                     Text(data ? fem_mark(data->p_name, data->p_sex, girl_marker) : R"(??--??)"),
                     Text(aid ? reductions(*aid) : "")});
    }
  }
  sheet.set(row, 2, Text(fmt::format("合計人數：{:4}   男：{:4}   女：{:4}", boys + girls, boys, girls)));
  sheet.merge({row, 2, row, 5});
  sheet.restyle({row, 1, row, 5}, [](CellStyle& style) {
    style.bold = true;
    style.shrinks = false;
    style.across = CellStyle::Across::left;
  });
  return book;
}

}  // namespace ostrel::fees
