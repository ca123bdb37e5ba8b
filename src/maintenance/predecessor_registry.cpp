#include <unordered_map>

#include "maintenance/predecessor_programs.h"

namespace ostrel::maintenance {

void import_classes(ImportRun& run) {
  const SourceTable& source = run.source("clclas");
  run.empty<Class>();
  std::vector<Class> classes;
  std::unordered_map<Text, int> first_of;
  for (int row = 0; row < source.size(); ++row, ++run.read) {
    const Text name = source.text(row, "clas_name");
    const Text number = source.text(row, "clas_no");
    const ClassCode code = class_code(number);
    if (name.trimmed().blank()) continue;
    if (const auto [first, is_new] = first_of.try_emplace(code, row); !is_new) {
      note_repeated(source, row, first->second, fmt::format("的班級 {}", number), run.notes);
      continue;
    }
    classes.push_back({.cl_no = code, .cl_name = name.mid(5, 4) + name.mid(1, 4)});
  }
  run.insert(classes);
}

void import_courses(ImportRun& run) {
  const SourceTable& source = run.source("clcos");
  run.empty<Corse>();
  std::vector<Corse> courses;
  for (int row = 0; row < source.size(); ++row, ++run.read) {
    const Text code = source.text(row, "cos_no");
    if (!code.blank()) courses.push_back({.cr_no = code, .cr_name = source.text(row, "cos_name")});
  }
  run.insert(courses);
}

namespace {

Perdata personal_data(const SourceTable& source, int row, Notes& notes) {
  const auto text = [&](std::string_view field) { return source.text(row, field); };
  return {.p_no = text("stdn_no"),
          .p_name = text("stdn_name"),
          .p_sex = source.number(row, "sex", notes).rounded().to_int(),
          .p_id = text("id_no"),
          .p_birth = source.date(row, "birthday", notes),
          .p_tel = text("tel"),
          .p_add = text("address"),
          .p_pname = text("pr_name"),
          .p_rela = text("rela_ship"),
          .p_task = text("pr_occup")};
}

Studata registry_record(const SourceTable& source, int row) {
  const auto text = [&](std::string_view field) { return source.text(row, field); };
  const Text number = text("stdn_no"), qualification = text("er_q"), county = text("gd_ctna");
  Studata record{.st_no = number, .st_year = "9" + number.left(1), .st_entno1 = "一般生"};
  if (qualification.starts_with("0")) {
    record.st_code = qualification;
  } else {
    record.st_code = "001";
    record.st_neano = qualification;
  }
  if (!text("er_docu").trimmed().blank()) record.st_indoc = document(text("er_docd"), text("er_docu"));
  if (!text("gd_docu").trimmed().blank()) record.st_gdoc1 = document(text("gd_docd"), text("gd_docu"));
  record.st_kbsch = county.trimmed() + county.mid(5, 2) + "立" + text("gd_schna").trimmed() + "畢";
  return record;
}

}  // namespace

void import_students(ImportRun& run) {
  const SourceTable& source = run.source("clstdn");
  run.empty<Scou>();
  run.empty<Studata>();
  run.empty<Perdata>();
  std::vector<Perdata> people;
  std::vector<Studata> records;
  std::vector<Scou> members;
  std::unordered_map<Text, int> first_of;
  for (int row = 0; row < source.size(); ++row, ++run.read) {
    const Text number = source.text(row, "stdn_no");
    if (!taken(number)) continue;
    if (const auto [first, is_new] = first_of.try_emplace(number, row); !is_new) {
      note_repeated(source, row, first->second, fmt::format("的學號 {}", number), run.notes);
      continue;
    }
    people.push_back(personal_data(source, row, run.notes));
    records.push_back(registry_record(source, row));
    members.push_back({.sc_no = class_code(source.text(row, "clas_no")),
                       .sc_stno = number,
                       .sc_clno = source.text(row, "seat_no")});
  }
  run.insert(people);
  run.insert(records);
  run.insert(members);
}

void import_changes(ImportRun& run) {
  const SourceTable& source = run.source("cltran");
  run.empty<Stue>();
  std::unordered_map<Text, Studata> records;
  for (Studata& record : run.store.from<Studata>().all())
    records.try_emplace(record.st_no, std::move(record));
  std::unordered_map<Text, Perdata> people;
  for (Perdata& person : run.store.from<Perdata>().all()) people.try_emplace(person.p_no, std::move(person));
  std::vector<Stue> changes;
  for (int row = 0; row < source.size(); ++row, ++run.read) {
    const auto text = [&](std::string_view field) { return source.text(row, field); };
    const Text number = text("stdn_no"), code = text("mod_no");
    if (!taken(number)) continue;
    Stue& change = changes.emplace_back(Stue{.c_no = text("odata2").blank() ? number : text("odata2"),
                                             .c_non = number,
                                             .c_eno = code,
                                             .c_edate = source.date(row, "mod_date", run.notes),
                                             .c_eyear = text("yrsm"),
                                             .c_edoc = document(text("mod_docd"), text("mod_docu"))});
    if (code == "402") change.c_name = text("odata1");
    if (code == "407") change.c_ido = text("odata1");
    if (const auto record = records.find(number); record != records.end())
      change.c_deptn = record->second.st_dept;
    if (const auto person = people.find(number); person != people.end()) {
      change.c_namen = person->second.p_name;
      change.c_idn = person->second.p_id;
      change.c_bdaten = person->second.p_birth;
      change.c_sexn = person->second.p_sex;
    }
  }
  run.insert(changes);
}

}  // namespace ostrel::maintenance
