/*
 * Keeps a student's two rows, the registry record and the personal data, in step under one number:
 * they are made, deleted and shown together. Changes to both run in one transaction, so a failure
 * between them leaves neither half done.
 */
#include "registry/records.h"

#include "registry/student_rows.h"

namespace ostrel::registry {

bool register_student(Store& store, const Text& number, const Text& name, int entry_year) {
  Transaction transaction(store);
  // Taken before the insert, since the result speaks of the registry record alone: missing
  // personal data is still added when the answer is false.
  const bool is_new = !registry_record(store, number);
  if (is_new) store.insert(Studata{.st_no = number, .st_year = year_digits(entry_year)});
  if (!personal_data(store, number)) store.insert(Perdata{.p_no = number, .p_name = name});
  transaction.commit();
  return is_new;
}

void delete_student(Store& store, const Studata& record) {
  Transaction transaction(store);
  store.remove(record);
  if (const auto person = personal_data(store, record.st_no)) store.remove(*person);
  transaction.commit();
}

void delete_leftovers(Store& store) {
  Transaction transaction(store);
  store.where(&Perdata::p_no, "").remove();
  store.where(&Studata::st_no, "").remove();
  transaction.commit();
}

MemoryTable studata_view(Store& store, const std::vector<Studata>& records) {
  const std::vector<Perdata> people = store.where(&Perdata::p_no, one_of(records, &Studata::st_no))
                                          .only({&Perdata::p_no, &Perdata::p_name})
                                          .all();
  const Keyed by_number(people, &Perdata::p_no);
  const Schema& schema = schema_of<Studata>();
  std::vector<Field> fields = schema.fields;
  // The name becomes the second column, so each row below must insert its value at the same
  // position or all later cells would shift.
  fields.insert(fields.begin() + 1, field_of(&Perdata::p_name));

  MemoryTable view("studata_view", std::move(fields));
  for (const Studata& record : records) {
    std::vector<Value> values;
    for (const Member member : schema.members) values.push_back(member.get(record));
    const Perdata* person = by_number.find(record.st_no);
    // A student without personal data gets an empty name, which keeps the row as long as the field
    // list.
    values.insert(values.begin() + 1, person ? person->p_name : Text());
    view.add(std::move(values));
  }
  return view;
}

Text next_graduation_flag(const Text& flag) {
  // "0" leads to "1", "1" to "2", and "2" would give 3 and so returns to "0".
  const int next = flag.number().to_int() + 1;
  return std::to_string(next > 2 ? 0 : next);
}

Text graduation_status(const Text& flag) {
  return flag == "1" ? "尚需重補修" : flag == "2" ? "核准畢業" : "尚未判斷";
}

}  // namespace ostrel::registry
