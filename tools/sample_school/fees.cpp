/*
 * Fills the fee tables of one term from the classes and members already in the store. Items and
 * subsidies are gathered in memory, the subsidies are completed from person and registry rows, and
 * each list is then written in one go. Members and their registry rows must therefore be entered
 * before this runs.
 */
#include "sample_school/fees.h"

#include "platform/store/keyed.h"
#include "school/documents.h"
#include "school/queries.h"

namespace ostrel::sample {
namespace {

struct Fee {
  const char* name;
  int amount;
  bool in_use;
};

// Codes follow the position here, 01 to 05. The last fee is out of use, which is why the items
// below stop at code 04; a fee put in between shifts the codes.
constexpr std::array fees{Fee{"學費", 12'300, true}, Fee{"雜費", 3'350, true}, Fee{"實習實驗費", 1'400, true},
                          Fee{"電腦使用費", 500, true}, Fee{"游泳池使用費", 300, false}};

constexpr std::array bodies{"台灣省", "台北市", "高雄市"};

}  // namespace

void fill_fees(Store& store, Term term) {
  const Text fee_term = term.gvaryear() + term.gvarul();
  for (int code = 1; const Fee& fee : fees) {
    store.insert(Feebase{.fe_mark = fee.in_use ? "A" : "",
                         .fe_num = fmt::format("{:02}", code++),
                         .fe_name = fee.name,
                         .fe_fee = fee.amount,
                         .fe_yrul = fee_term});
  }
  const std::vector<Class> classes =
      classes_of(store, term).where(slice(&Class::cl_no, 7, 1), one_of({"1", "2", "3"})).all();
  std::vector<Smfeetmp> items;
  std::vector<Feedata> subsidies;
  for (const Class& home : classes) {
    for (int place = 0; const Scou& member : members_of(store, home.cl_no).all()) {
      for (int code = 1; code <= 4; ++code)
        items.push_back({.sc_stno = member.sc_stno, .fe_num = fmt::format("{:02}", code)});
      // Picks the 5th, 14th, 23rd member and so on of each class. The increment has already
      // happened when the amount is chosen, so place is 5, 14, 23 there and the amounts are 5,000,
      // 10,000, 5,000.
      if (place++ % 9 != 4) continue;
      subsidies.push_back({.clno = home.cl_no,
                           .clname = home.cl_name,
                           .pclno = member.sc_clno,
                           .pno = member.sc_stno,
                           .fee = place % 2 ? 5'000 : 10'000,
                           .memo = bodies[subsidies.size() % bodies.size()]});
    }
  }
  const std::vector<Perdata> people = store.where(&Perdata::p_no, one_of(subsidies, &Feedata::pno)).all();
  const std::vector<Studata> records = store.where(&Studata::st_no, one_of(subsidies, &Feedata::pno)).all();
  const Keyed person(people, &Perdata::p_no);
  const Keyed record(records, &Studata::st_no);
  for (Feedata& subsidy : subsidies) {
    subsidy.pname = person.find(subsidy.pno)->p_name;
    const Studata& entry = *record.find(subsidy.pno);
    subsidy.neadoc = entry.st_neadoc.none() ? entry.st_indoc : entry.st_neadoc;
  }
  store.insert_all(items);
  store.insert_all(subsidies);
  // The subsidised apply to the school property fund as well, marked in the registry for its sheet.
  store.where(&Studata::st_no, one_of(subsidies, &Feedata::pno)).set(&Studata::st_mark, "A");
}

}  // namespace ostrel::sample
