#include "rosters/address_book.h"

#include "framework/utility/list_sheet.h"
#include "framework/utility/merge_documents.h"
#include "framework/utility/runs.h"
#include "framework/utility/wording.h"
#include "platform/files/dbf_rows.h"
#include "platform/files/paths.h"
#include "platform/store/keyed.h"
#include "school/queries.h"

namespace ostrel::rosters {
namespace {

namespace fs = std::filesystem;

/// The line follows the last row, also of an empty list.
const TotalsPlace totals{.first_row = 3, .template_row = 4, .close_up_from = 0};

struct Members {
  std::vector<Scou> rows;
  std::vector<Perdata> personal;

  Members(Store& store, Term term, std::span<const Class> classes, bool with_left)
      : rows(memberships(store, term)
                 .where(&Scou::sc_no, one_of(classes, &Class::cl_no))
                 .order_by(Scou::by_seat())
                 .all()) {
    if (!with_left) std::erase_if(rows, [](const Scou& member) { return member.has_left(); });
    personal = store.where(&Perdata::p_no, one_of(rows, &Scou::sc_stno)).order_by(Perdata::by_number()).all();
  }

  auto of(const Class& home) const { return std::ranges::equal_range(rows, home.cl_no, {}, &Scou::sc_no); }
};

Text sex_word(int sex) {
  if (sex == sex_code::male) return "男";
  return sex == sex_code::female ? "女" : "??";
}

std::vector<Value> book_cells(const Scou& member, const Perdata& person) {
  return {member.sc_stno,
          member.sc_clno,
          person.p_name,
          person.p_id,
          sex_word(person.p_sex),
          person.p_birth.text(),
          person.p_pname,
          person.p_rela,
          "(" + person.zip1 + ")" + person.p_add,
          person.p_tel,
          member.has_left() ? Text("退學") : Text()};
}

}  // namespace

Workbook address_book(Office& office, std::span<const Class> classes, const AddressRun& run) {
  Workbook book = from_template(office, run.by_class ? "communi" : "communiL");
  const Members members(office.store, office.term, classes, run.with_left);
  const Keyed<const Perdata, Text> person_of(members.personal, &Perdata::p_no);
  const Text keyword = run.keyword.trimmed();
  const int shift = run.by_class ? 0 : 1;

  Sheet* sheet = &book.sheet();
  CharactersLeftOut changed;
  std::vector<std::pair<const Class*, const Scou*>> listed;
  const auto write_list = [&] {
    const int totals_at = totals_row(*sheet, totals, std::ssize(listed));
    Headcount counted;
    for (int row = totals.first_row; const auto& [home, member] : listed) {
      if (!run.by_class) sheet->set(row, 1, home->cl_name);
      const Perdata* person = person_of.find(member->sc_stno);
      if (!person) {
        sheet->set(row++, 3 + shift, R"(??--??)");
        continue;
      }
      sheet->set_row(row++, 1 + shift, book_cells(*member, *person));
      changed.check(fmt::format("{} {}", member->sc_stno.trimmed(), person->p_name.trimmed()),
                    {person->p_name, person->p_id, person->p_pname, person->p_rela, person->zip1,
                     person->p_add, person->p_tel});
      if (member->has_left()) continue;
      counted.boys += person->p_sex == sex_code::male;
      counted.girls += person->p_sex == sex_code::female;
    }
    counted.all = counted.boys + counted.girls;
    sheet->set(totals_at, 1, totals_line(counted, 3));
    if (run.by_class) fit_class_to_page(*sheet, static_cast<int>(listed.size()));
    listed.clear();
  };

  if (!run.by_class) sheet->set("A1", yrul_title(office.term, "班級學生通訊錄"));
  for (const Class& each : classes) {
    if (run.by_class) {
      sheet = &book.next_sheet(each.cl_name.trimmed());
      sheet->set("A1", yrul_title(office.term, fmt::format("班級學生通訊錄    班級：<{}>",
                                                           padded(each, &Class::cl_name))));
    }
    for (const Scou& member : members.of(each)) {
      const Perdata* person = person_of.find(member.sc_stno);
      if (keyword.blank() || (person && person->p_add.contains(keyword))) listed.emplace_back(&each, &member);
    }
    if (run.by_class) write_list();
  }
  if (!run.by_class) write_list();
  changed.tell(office.clerk);
  return book;
}

std::vector<Commi> address_labels(Office& office, std::span<const Class> classes, bool with_left) {
  const Members members(office.store, office.term, classes, with_left);
  const Keyed<const Perdata, Text> person_of(members.personal, &Perdata::p_no);
  std::vector<Commi> labels;
  for (const Class& each : classes) {
    for (const Scou& member : members.of(each)) {
      Commi& label = labels.emplace_back(
          Commi{.cl_name = each.cl_name, .sc_stno = member.sc_stno, .sc_clno = member.sc_clno});
      const Perdata* person = person_of.find(member.sc_stno);
      if (!person) continue;
      label.p_name = person->p_name;
      label.p_pname = person->p_pname;
      const bool at_home = !person->p_add.blank();
      label.p_add = at_home ? person->p_add : person->p_padd;
      label.zip = at_home ? person->zip1 : person->zip2;
    }
  }
  return labels;
}

fs::path label_source(const Office& office) {
  return office.app_root / "data" / "communiL.dbf";
}

namespace {

/// What a label shows: the address, whom it goes to, and the student whom it is about.
DocumentFields label_fields(const Commi& label) {
  const Text parent = label.p_pname.trimmed(), student = label.p_name.trimmed();
  std::string addressee;
  if (!parent.blank()) {
    addressee = parent.str() + " 家長 收";
  } else if (!student.blank()) {
    addressee = student.str() + " 同學家長 收";
  }
  return {{"zip", label.zip.trimmed().str()},
          {"address", label.p_add.trimmed().str()},
          {"addressee", addressee},
          {"student", std::string(trim(fmt::format("{} {}號 {}", label.cl_name.trimmed(),
                                                   label.sc_clno.trimmed(), student)))}};
}

}  // namespace

void hand_over_labels(Office& office, std::vector<Commi> labels) {
  std::vector<DocumentFields> sheet;
  Warnings unaddressed;
  CharactersLeftOut changed(CharactersLeftOut::Into::documents_and_files);
  for (const Commi& label : labels) {
    const std::string student(trim(fmt::format("{} {}", label.sc_stno.trimmed(), label.p_name.trimmed())));
    const DocumentFields& fields = sheet.emplace_back(label_fields(label));
    if (label.p_add.blank())
      unaddressed.add(fmt::format("{} {}號 {}", label.cl_name.trimmed(), label.sc_clno.trimmed(), student));
    changed.check(student, fields);
  }
  const RowTable<Commi> source = table_of(std::move(labels));
  changed.check_rows(source, {"sc_stno", "p_name"});
  (void)write_dbf(source, label_source(office));  // its losses are the students named below
  if (!any_found(office.clerk, sheet, "可以印標籤的學生")) return;
  unaddressed.tell(office.clerk, "下列學生沒有住址也沒有戶籍地址，他們的標籤上沒有地址：");
  hand_over_document(office, {.name = "communiL"}, document_heading(office, office.term), {sheet});
  changed.tell(office.clerk);
}

}  // namespace ostrel::rosters
