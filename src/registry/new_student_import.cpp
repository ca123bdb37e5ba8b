/*
 * Stages new students in `pertemp` and later writes them to the registry, the personal data and
 * the class memberships. The clerk settles doubtful ID numbers before import_students opens its
 * transaction, so no question waits inside it. Rejected numbers travel in the options as row ids:
 * the import leaves them out, and the closing list names them.
 */
#include "registry/new_student_import.h"

#include "framework/utility/documents.h"
#include "platform/sheet/plain_list.h"
#include "registry/student_rows.h"
#include "school/queries.h"

namespace ostrel::registry {
namespace {

void write_registry(Studata& record, const Pertemp& student) {
  record.st_year = student.tp_year;
  record.st_dept = student.tp_dept;
  record.st_grade = student.tp_grade;
  record.st_class = student.tp_class;
  record.st_clno = student.tp_num;
  record.st_name = student.tp_name;
  record.st_code = student.tp_code;
  record.st_entno1 = student.tp_case;
  record.st_kbsch = student.tp_kgra;
  record.st_kbyear = student.tp_kgrayr;
  // A method or class that the source did not give keeps what is stored. The fields above are
  // overwritten even by blanks.
  if (student.tp_incase != 0) record.st_kcode = student.tp_incase;
  if (!student.tp_kclass.blank()) record.st_kclass = student.tp_kclass;
}

void write_personal_data(Perdata& person, const Pertemp& student, const ImportOptions& options) {
  person.p_name = student.tp_name;
  person.p_sex = student.tp_sex;
  person.p_birth = student.tp_birth;
  person.p_pname = student.tp_parent;
  person.p_rela = student.tp_rela;
  person.p_task = student.tp_voca;
  person.p_add = person.p_padd = student.tp_add;
  person.p_tel = person.p_ptel = student.tp_tel;
  person.p_corp = student.tp_corp;
  if (options.birthplace) person.p_bplace = student.tp_oadd;
  // Only the number is held back: the rest of the student is stored, and an earlier p_id remains.
  if (!options.rejected_ids.contains(student.id)) person.p_id = student.tp_id;
}

Workbook list_of_rejected(const std::vector<Pertemp>& students, const std::set<RowId>& rejected) {
  Workbook book;
  Sheet& sheet = book.sheet();
  int row = 1;
  sheet.set_row(row, 1, {"姓名", "學號", "身份證號碼"});
  for (const Pertemp& student : students)
    if (rejected.contains(student.id))
      sheet.set_row(++row, 1, {student.tp_name, student.tp_snum, student.tp_id});
  dress_as_list(sheet);
  return book;
}

}  // namespace

// The letter stands for a two-digit value, and the weighted sum must be divisible by ten. For
// A123456789, A is 10 and adds 1, the digits add 129, and 130 passes.
bool chk_id(const Text& id) {
  constexpr std::string_view letters_from_ten = "ABCDEFGHJKLMNPQRSTUVXYWZIO";
  const auto place = letters_from_ten.find(id.at(1));
  // Anything but a capital letter becomes 99, which adds 9 + 81 = 90 and leaves the remainder
  // alone. With no digits either, the sum stays 90, which is how a blank passes.
  const int letter = place == std::string_view::npos ? 99 : 10 + static_cast<int>(place);
  int sum = letter / 10 + 9 * (letter % 10);
  for (int position = 2; const int weight : {8, 7, 6, 5, 4, 3, 2, 1, 1}) {
    if (const char digit = id.at(position++); is_digit(digit)) sum += weight * (digit - '0');
  }
  return sum % 10 == 0;
}

void stage_new_students(Office& office, NewStudents students) {
  Transaction transaction(office.store);
  // Removing and inserting share one transaction, so a failed insert leaves the earlier rows in
  // place.
  office.store.from<Pertemp>().remove();
  office.store.insert_all(students.rows);
  transaction.commit();
  Warnings complaints;
  for (const std::string& complaint : students.complaints) complaints.add(complaint);
  complaints.tell(office.clerk, "下列資料有誤：", Icon::stop);
  students.refused.tell(office.clerk, "下列資料沒有轉入：", Icon::stop);
}

// Each table is queried once for all the numbers. The loop then finds or adds records by key, and
// they are written by the saves at the end.
int import_students(Store& store, const std::vector<Pertemp>& students, const ImportOptions& options) {
  Transaction transaction(store);
  const Match numbers = one_of(students, &Pertemp::tp_snum);
  FoundOrAdded records(store.where(&Studata::st_no, numbers), &Studata::st_no);
  FoundOrAdded people(store.where(&Perdata::p_no, numbers), &Perdata::p_no);
  FoundOrAdded members(memberships(store, options.term.semester).where(&Scou::sc_stno, numbers), &Scou::sc_no,
                       &Scou::sc_stno);
  for (const Pertemp& student : students) {
    Studata& record = records(student.tp_snum);
    write_registry(record, student);
    write_personal_data(people(student.tp_snum), student, options);
    // class_in is asked after write_registry, so it sees the department, grade and class just
    // imported.
    members(record.class_in(options.term), student.tp_snum).sc_clno = student.tp_num;
  }
  records.save();
  people.save();
  members.save();
  transaction.commit();
  return records.added();
}

void transfer_staged_students(Office& office, ImportOptions options) {
  Clerk& clerk = office.clerk;
  std::vector<Pertemp> students;
  Warnings numberless;
  for (Pertemp& student : office.store.from<Pertemp>().all()) {
    if (student.tp_snum.blank()) {
      numberless.add("(" + student.tp_name + ")沒有學號，這一筆不會轉入");
      continue;
    }
    // A Yes accepts the number as it is, and it will be stored. A No puts the row among the
    // rejected, yet the student is still imported.
    if (!chk_id(student.tp_id) &&
        !clerk.ask("身份證字號錯誤!" + student.tp_id + "\n是不是忽略這樣的錯誤", Icon::information))
      options.rejected_ids.insert(student.id);
    students.push_back(std::move(student));
  }
  numberless.tell(clerk, "下列學生沒有學號：", Icon::stop);
  const int added = import_students(office.store, students, options);
  // Said first: the students are in, even if the list cannot be written.
  clerk.tell(fmt::format("轉入{:5}筆，新增{:5}筆資料", students.size(), added));
  hand_over(office, list_of_rejected(students, options.rejected_ids), "身份證號碼錯誤名單");
}

}  // namespace ostrel::registry
