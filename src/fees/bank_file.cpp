/*
 * Builds the rows of the bank payment file from students' fee items, writes them, and takes single
 * students out again. transfer_to_bank runs the chain: bank_transfer reads the store and checks
 * the rows in memory, then write_bank_file puts them in place, so a Failure in the first step
 * leaves the file untouched. bank_fields gives names and widths, bank_cells the contents; the two
 * are matched by position alone, so they must change together.
 */
#include "fees/bank_file.h"

#include <map>

#include "fees/fee_codes.h"
#include "framework/utility/documents.h"
#include "framework/utility/runs.h"
#include "platform/files/dbf.h"
#include "platform/files/replace.h"
#include "platform/store/keyed.h"

namespace ostrel::fees {
namespace {

// Stands in for the identity of a student without a registry record or with a blank st_entno1.
constexpr const char* plain_student = "一般生";

// 12 fields before the amounts, 24 amounts (金額1 to 金額24) and 9 after them make the 45 that
// bank_cells fills.
std::vector<Field> bank_fields() {
  std::vector<std::pair<std::string, int>> layout{
      {"帳號", 11}, {"學號", 10}, {"姓名", 8}, {"空白1", 2}, {"科系別", 12}, {"空白2", 2},
      {"班別", 12}, {"空白3", 2}, {"年級", 1}, {"空白4", 5}, {"座號", 2},    {"應繳款金額", 6}};
  for (int slot = 1; slot <= amount_slots; ++slot) layout.emplace_back(fmt::format("金額{}", slot), 6);
  layout.insert(layout.end(), {{"繳款狀況", 1},
                               {"地址", 76},
                               {"空白5", 2},
                               {"備用", 18},
                               {"減免識別", 1},
                               {"科系班碼", 5},
                               {"流水編號", 5},
                               {"空白6", 14},
                               {"學號檢查碼", 1}});
  std::vector<Field> fields;
  for (const auto& [name, width] : layout) fields.push_back({.name = name, .width = width});
  return fields;
}

const std::vector<Field>& fields() {
  static const std::vector<Field> all = bank_fields();
  return all;
}

MemoryTable table_of(const std::vector<BankRow>& rows) {
  MemoryTable table("smfee", fields());
  for (const BankRow& row : rows) table.add(bank_cells(row));
  return table;
}

/// Each student's class: the first listed home class, else the first listed class.
std::map<Text, ClassCode> owners(const std::vector<Class>& classes, const std::vector<Scou>& members) {
  std::map<Text, int> placed;
  std::map<ClassCode, int> place_of;
  for (int place = 0; const Class& each : classes) place_of.try_emplace(each.cl_no, place++);
  const auto rank = [&](const ClassCode& code) {
    // False sorts before true, so a home class beats an elective group wherever it is listed, and
    // place decides between two of a kind: an elective group listed first ranks (true, 0) and
    // loses to a home class at (false, 1). A membership outside the listed classes would make `at`
    // throw.
    return std::pair(code.is_elective_group(), place_of.at(code));
  };
  std::map<Text, ClassCode> owner;
  for (const Scou& member : members) {
    const auto [it, added] = owner.try_emplace(member.sc_stno, member.sc_no);
    if (!added && rank(member.sc_no) < rank(it->second)) it->second = member.sc_no;
  }
  return owner;
}

// `items` also counts those beyond the slots, which `row` cannot show. Single amounts are tested
// before the total, so only amounts in range are summed, and 24 times 999,999 still fits an int.
void check(const BankRow& row, int items, Warnings& faults) {
  const bool too_large = std::ranges::any_of(row.slots, [](const std::optional<int>& amount) {
    return amount && (*amount < 0 || *amount > largest_amount);
  });
  if (items > amount_slots) {
    faults.add(fmt::format("{} 有 {} 個繳費項目，超過 {} 個", row.student.padded(8), items, amount_slots));
  } else if (too_large || row.total() > largest_amount) {
    faults.add(fmt::format("{} 的金額超過 {}", row.student.padded(8), largest_amount));
  }
}

}  // namespace

std::filesystem::path bank_file(const Office& office) {
  return office.app_root / "data" / "smfee.dbf";
}

int BankRow::total() const {
  int sum = 0;
  for (const std::optional<int>& amount : slots) sum += amount.value_or(0);
  return sum;
}

std::string amount_text(int amount) {
  return fmt::format("{:06}", amount);
}

Text bank_seat(const Text& seat) {
  // Positions count from 1. "012" drops its leading zero and gives "12"; a seat of another shape
  // keeps its first two characters.
  const bool padded_to_three =
      seat.width() == 3 && seat.at(1) == '0' && is_digit(seat.at(2)) && is_digit(seat.at(3));
  return padded_to_three ? seat.mid(2, 2) : seat.left(2);
}

std::vector<Value> bank_cells(const BankRow& row) {
  // The blank cells hold the places of fields not filled here, such as 年級, the ninth, so none may
  // be dropped.
  std::vector<Value> cells{Text(),         row.student, row.name,       Text(),
                           row.department, Text(),      row.class_name, Text(),
                           Text(),         Text(),      row.seat,       Text(amount_text(row.total()))};
  for (const std::optional<int>& amount : row.slots)
    cells.emplace_back(amount ? Text(amount_text(*amount)) : Text());
  // The identity lands in 備用, the fourth of these nine fields.
  cells.insert(cells.end(),
               {Text(), row.address, Text(), row.identity, Text(), Text(), Text(), Text(), Text()});
  return cells;
}

BankTransfer bank_transfer(Store& store, Term term, const std::vector<Class>& classes) {
  BankTransfer transfer;
  if (classes.empty()) return transfer;
  const std::vector<Scou> members = memberships(store, term.semester)
                                        .where(&Scou::sc_no, one_of(classes, &Class::cl_no))
                                        .only({&Scou::sc_no, &Scou::sc_stno, &Scou::sc_clno})
                                        .order_by(Scou::by_number())
                                        .all();
  // The order matters: an item's place in it decides its slot.
  const std::vector<Smfeetmp> items =
      store.where(&Smfeetmp::sc_stno, one_of(members, &Scou::sc_stno)).order_by(Smfeetmp::by_item()).all();
  const std::vector<Perdata> people = store.where(&Perdata::p_no, one_of(members, &Scou::sc_stno))
                                          .only({&Perdata::p_no, &Perdata::p_name, &Perdata::p_add})
                                          .all();
  const std::vector<Studata> registry = store.where(&Studata::st_no, one_of(members, &Scou::sc_stno))
                                            .only({&Studata::st_no, &Studata::st_entno1})
                                            .all();
  const std::vector<Deptno> departments = store.from<Deptno>().all();
  const std::vector<Feebase> billed = billed_codes(store, term);
  const Keyed items_of(items, &Smfeetmp::sc_stno);
  const Keyed person(people, &Perdata::p_no);
  const Keyed record(registry, &Studata::st_no);
  const Keyed department(departments, &Deptno::dp_no);
  const Keyed code(billed, &Feebase::fe_num);
  const Keyed members_of(members, &Scou::sc_no);
  const std::map<Text, ClassCode> owner = owners(classes, members);

  Warnings faults;
  for (const Class& listed : classes) {
    const Deptno* its_department = department.find(listed.cl_no.department());
    for (const Scou& member_row : members_of.all(listed.cl_no)) {
      const Scou* member = &member_row;
      // Counted before the skip below, so a student in two listed classes counts twice though he
      // gets one row, and one without items counts too.
      ++transfer.counted;
      const auto student_items = items_of.all(member->sc_stno);
      if (std::ranges::empty(student_items) || owner.at(member->sc_stno) != listed.cl_no) continue;
      const Perdata* data = person.find(member->sc_stno);
      const Studata* entry = record.find(member->sc_stno);
      BankRow row{.student = member->sc_stno,
                  .name = data ? data->p_name : Text(),
                  .department = its_department ? its_department->dp_name : Text(),
                  .class_name = listed.cl_name,
                  .seat = bank_seat(member->sc_clno),
                  .address = data ? data->p_add : Text(),
                  .identity = entry && !entry->st_entno1.blank() ? entry->st_entno1 : Text(plain_student)};
      int count = 0;
      for (const Smfeetmp& item : student_items) {
        const Feebase* fee = code.find(item.fe_num);
        // An item whose code is not billed this term still uses up its place: with the second of
        // three unbilled, slots 0 and 2 are filled and slot 1 stays empty. Items past the last
        // slot are only counted, for `check` to report.
        if (count < amount_slots && fee) row.slots[count] = fee->fe_fee;
        ++count;
      }
      check(row, count, faults);
      transfer.rows.push_back(std::move(row));
    }
  }
  // Thrown after the last class, so that one message names every student at fault.
  if (!faults.empty()) throw Failure(faults.text("下列學生的繳費資料無法轉出，銀行繳費檔未變更："));
  return transfer;
}

int transfer_to_bank(Office& office, const std::vector<Class>& classes) {
  const BankTransfer transfer = bank_transfer(office.store, office.term, classes);
  (void)write_bank_file(office.store, bank_file(office), transfer.rows);
  // Runs once the file is in place, so characters left out do not stop the transfer. Columns 1 and
  // 2, counted from 0, are 學號 and 姓名.
  CharactersLeftOut changed(CharactersLeftOut::Into::files);
  constexpr int number_and_name[] = {1, 2};
  changed.check_rows(table_of(transfer.rows), number_and_name);
  changed.tell(office.clerk);
  return transfer.counted;
}

std::string write_bank_file(Store& store, const std::filesystem::path& file,
                            const std::vector<BankRow>& rows) {
  // Until the commit the old file stands, so an error while writing leaves it as it was.
  StagedFile staged(file, store);
  std::string losses = write_dbf(table_of(rows), staged);
  staged.commit();
  return losses;
}

void ensure_bank_file(const std::filesystem::path& file) {
  if (!std::filesystem::exists(file)) (void)write_dbf(table_of(std::vector<BankRow>{}), file);
}

int remove_from_bank_file(const std::filesystem::path& file, const Text& student) {
  DbfTable table(file);
  const int column = table.column("學號");
  std::vector<DbfTable::Change> removals;
  for (int row = 0; row < table.size(); ++row) {
    if (to_text(table.get(row, column)) == trim(student.view()))
      removals.push_back({.id = table.id(row), .remove = true});
  }
  // Applied together after the scan, so no row changes while the rows are still being read.
  table.apply(removals);
  return static_cast<int>(removals.size());
}

}  // namespace ostrel::fees
