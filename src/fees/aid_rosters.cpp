/*
 * Collects the students of a term whose special identity entitles them to a kind of aid, and
 * passes the roster on as merge documents or as a workbook. aid_applicants does the reading and
 * returns rows already numbered and divided into pages; the output functions rely on those numbers
 * and read no student data themselves. hand_over_aid_roster writes the .dbf source first and the
 * documents after it, with one CharactersLeftOut collecting the losses of both.
 */
#include "fees/aid_rosters.h"

#include "fees/aid_texts.h"
#include "fees/previous_scores.h"
#include "framework/utility/documents.h"
#include "framework/utility/merge_documents.h"
#include "framework/utility/runs.h"
#include "platform/files/dbf.h"
#include "platform/files/paths.h"
#include "platform/store/keyed.h"
#include "school/queries.h"

namespace ostrel::fees {
namespace {

std::string described(std::string_view aid) {
  return fmt::format(
      "{}獎助學金申請清冊列印的功能，首先會依照指定的學年度和學期作篩選出目前在學的學生，"
      "將資料轉至MS-WORD作合併列印。",
      aid);
}

// aid_roster uses the value of Aid as the index, so the entries must stand in the order of its
// enumerators.
const std::array<AidRoster, 3> rosters{AidRoster{.screen = "obaw",
                                                 .caption = "原住民族籍獎助學金申請名冊視窗",
                                                 .description = described("原住民"),
                                                 .code = "A",
                                                 .page_size = 10,
                                                 .source = "obaw_dbf.dbf",
                                                 .documents = {"obaw", "obaw_af"},
                                                 .tells_source = true},
                                       AidRoster{.screen = "lowincom",
                                                 .caption = "低收入戶申請獎助學金申請名冊視窗",
                                                 .description = described("低收入戶"),
                                                 .code = "B",
                                                 .page_size = 8,
                                                 .source = "lowincom.dbf",
                                                 .documents = {"lowincom"}},
                                       AidRoster{.screen = "victim",
                                                 .caption = "殘障人士子女申請獎助學金申請名冊視窗",
                                                 .description = described("殘障人士子女"),
                                                 .code = "C/Z",
                                                 .page_size = 8,
                                                 .source = "victim_dbf.dbf",
                                                 .documents = {"victim"},
                                                 .tells_source = true}};

/// Whether the code box takes a student of this identity.
bool takes(const AidChoice& choice, bool range, const Text& identity) {
  // Without a range the whole identity must equal the code. With one, the first and third
  // characters of the box are the bounds for the first character of the identity: "C/Z" takes "D1"
  // but not "B1". A blank third character narrows the range to the first, so "C" alone takes only
  // identities that begin with C.
  if (!range) return identity == choice.code.trimmed();
  const char first = choice.code.at(1), typed_last = choice.code.at(3);
  const char last = typed_last == ' ' ? first : typed_last;
  const char own = identity.at(1);
  return own != ' ' && first <= own && own <= last;
}

bool blank_code(const AidChoice& choice, bool range) {
  // A range needs its lower bound, so a box whose first character is blank counts as blank even if
  // an upper bound is typed.
  return range ? choice.code.at(1) == ' ' : choice.code.blank();
}

/// What the kind of aid and the identity give the roster's kind, ratio and level.
void describe(Aid aid, const Ent2* identity, Applicant& row) {
  // The remaining kind of aid sets nothing here, and its rows keep their default kind, ratio and
  // level.
  if (aid == Aid::low_income) {
    row.kind = "低收入戶子女";
    row.ratio = "學雜費全免";
  } else if (aid == Aid::disabled_parent) {
    row.kind = "殘障學生人士子女";
    // Without an identity row the ratio is just "補助" and the level stays as it was.
    row.ratio = "補助" + (identity ? identity->et_rat1.trimmed().str() : std::string());
    if (identity) row.level = identity->et_name.trimmed();
  }
}

/// The numbers of the roster, and its pages of `page_size` rows.
void number(std::vector<Applicant>& rows, int page_size) {
  // The page goes up after the row that fills it: with a page size of 8, rows 1 to 8 are on page 1
  // and row 9 opens page 2. A size of zero or less keeps all rows on page 1 and avoids a division
  // by zero.
  for (int n = 1, page = 1; Applicant & row : rows) {
    row.no = n;
    row.pg = page;
    if (page_size > 0 && n % page_size == 0) ++page;
    ++n;
  }
}

void take_personal_data(const Perdata& data, Applicant& row) {
  row.p_name = data.p_name;
  row.p_pname = data.p_pname;
  row.p_tel = data.p_tel;
  row.p_birth = data.p_birth.text();
  row.p_id = data.p_id;
  row.p_add = data.p_add;
}

void read_scores(const AverageRows& averages, Semester now, Applicant& row) {
  // Needs cl_no and p_no already set in the row. When there is no earlier semester, or no row of
  // averages, the fields a1 and a2 keep their defaults.
  const std::optional<ScoreCell> before = previous_semester(row.cl_no.grade(), now);
  if (!before) return;
  if (const Stusco* academic = averages.academic(row.p_no)) row.a1 = before->of(*academic).value();
  if (const Stusco* conduct = averages.conduct(row.p_no)) row.a2 = before->of(*conduct).value();
}

MemoryTable source_table(Aid aid, const std::vector<Applicant>& rows) {
  // Decides both the width of ratio and whether the table has a kind field. The cells below are
  // added under the same flag, so that each record has as many cells as the table has fields.
  const bool kinds = aid != Aid::aboriginal;
  std::vector<Field> fields{{.name = "p_no", .width = 8},
                            {.name = "p_name", .width = 10},
                            {.name = "dp_name", .width = 12},
                            {.name = "cl_name", .width = 8},
                            {.name = "st_doc", .width = 30},
                            {.name = "level", .width = 16},
                            {.name = "ratio", .width = kinds ? 16 : 8},
                            {.name = "no", .width = 3},
                            {.name = "pg", .width = 2}};
  if (kinds) fields.push_back({.name = "kind", .width = 16});
  MemoryTable table(aid_roster(aid).screen, fields);
  for (const Applicant& row : rows) {
    // In the order of the fields above. The two numbers are right-aligned to their widths: row 7
    // on page 1 gives "  7" and " 1".
    std::vector<Value> cells{row.p_no,
                             row.p_name,
                             row.dp_name,
                             row.cl_name,
                             row.st_doc,
                             row.level,
                             row.ratio,
                             Text(fmt::format("{:3}", row.no)),
                             Text(fmt::format("{:2}", row.pg))};
    if (kinds) cells.emplace_back(row.kind);
    table.add(std::move(cells));
  }
  return table;
}

}  // namespace

const AidRoster& aid_roster(Aid aid) {
  return rosters.at(static_cast<std::size_t>(aid));
}

std::vector<Applicant> aid_applicants(Store& store, Aid aid, const AidChoice& choice) {
  const bool range = aid_roster(aid).takes_range();
  // Stops before anything is read from the store.
  if (blank_code(choice, range)) throw Failure("特殊身份代碼不可以空白");
  const std::vector<Class> classes = classes_of(store, choice.term).all();
  // Only these two fields are fetched, so code below that needs another field of a membership must
  // add it here.
  const std::vector<Scou> members = memberships(store, choice.term)
                                        .where(&Scou::sc_quit, "")
                                        .order_by(Scou::by_number())
                                        .only({&Scou::sc_no, &Scou::sc_stno})
                                        .all();
  // Limits the student tables to the members found above, and serves the averages too.
  const Match students = one_of(members, &Scou::sc_stno);
  const std::vector<Studata> records = store.where(&Studata::st_no, students).all();
  const std::vector<Perdata> people = store.where(&Perdata::p_no, students).all();
  const std::vector<Deptno> departments = store.from<Deptno>().all();
  const std::vector<Ent2> identities = store.from<Ent2>().order_by(Ent2::by_code()).all();
  const AverageRows averages(store, students);
  // These lookups by key let the loops below match rows already read, instead of asking the store
  // for each student.
  const Keyed members_of(members, &Scou::sc_no);
  const Keyed record(records, &Studata::st_no);
  const Keyed person(people, &Perdata::p_no);
  const Keyed department(departments, &Deptno::dp_no);
  const Keyed identity(identities, &Ent2::et_num);

  std::vector<Applicant> rows;
  // The order of the classes sets the order of the roster, and number later counts the rows as
  // they stand.
  for (const Class& each : classes) {
    const Deptno* its_department = department.find(each.cl_no.department());
    for (const Scou& member : members_of.all(each.cl_no)) {
      const Studata* entry = record.find(member.sc_stno);
      // Without a Studata row there is no identity to compare, so the student is left out. A
      // missing personal row, by contrast, only leaves the personal fields at their defaults.
      if (!entry || !takes(choice, range, entry->st_entno2)) continue;
      const Perdata* data = person.find(member.sc_stno);
      // The reference is good for this pass only, since the next emplace_back may move the rows.
      // The values given here include the p_no and cl_no that read_scores needs.
      Applicant& row =
          rows.emplace_back(Applicant{.p_no = member.sc_stno,
                                      .dp_name = its_department ? its_department->dp_name : Text(),
                                      .cl_name = each.cl_name,
                                      .st_doc = approval_of(*entry),
                                      .cl_no = each.cl_no});
      if (data) take_personal_data(*data, row);
      describe(aid, identity.find(entry->st_entno2), row);
      read_scores(averages, choice.term.semester, row);
    }
  }
  // Called for its failure when no student matched, before numbers are given; its result is not
  // used.
  found(rows, fmt::format("特殊身份代碼為「{}」的在學學生", choice.code.trimmed()));
  // The page size comes from the choice passed in, not from the roster's own entry.
  number(rows, choice.page_size);
  return rows;
}

std::filesystem::path write_merge_source(Office& office, Aid aid, const std::vector<Applicant>& rows,
                                         CharactersLeftOut& changed) {
  const std::filesystem::path file = office.app_root / "data" / aid_roster(aid).source;
  const MemoryTable source = source_table(aid, rows);
  // Checks the very table that is written next, with p_no and p_name to identify the students.
  changed.check_rows(source, {"p_no", "p_name"});
  (void)write_dbf(source, file);  // its losses are the students that `changed` names
  return file;
}

void hand_over_aid_documents(Office& office, Aid aid, Term term, const std::vector<Applicant>& rows,
                             CharactersLeftOut& changed) {
  std::vector<std::vector<DocumentFields>> pages;
  int previous_page = 0;
  for (const Applicant& row : rows) {
    // A new page starts when the row's page number changes, and also when the current page has
    // reached largest_page_size. The second test matters when the page size is zero: all rows then
    // carry page 1 but are still split. Testing for empty pages first keeps back() from being
    // called on an empty vector.
    if (pages.empty() || row.pg != previous_page || std::ssize(pages.back()) == largest_page_size)
      pages.emplace_back();
    previous_page = row.pg;
    pages.back().push_back({{"no", std::to_string(row.no)},
                            {"p_no", row.p_no.trimmed().str()},
                            {"p_name", row.p_name.trimmed().str()},
                            {"dp_name", department_with_suffix(row.dp_name).str()},
                            {"cl_name", row.cl_name.trimmed().str()},
                            {"st_doc", row.st_doc.trimmed().str()},
                            {"level", row.level.trimmed().str()},
                            {"ratio", row.ratio.trimmed().str()},
                            {"kind", row.kind.trimmed().str()}});
    // Reads the fields just added through back(), so it must follow the push_back.
    changed.check(fmt::format("{} {}", row.p_no.trimmed(), row.p_name.trimmed()), pages.back().back());
  }
  // A roster may name several documents, as "obaw" and "obaw_af"; each gets the same heading and
  // pages.
  for (const std::string& document : aid_roster(aid).documents)
    hand_over_document(office, {.name = document}, document_heading(office, term), pages);
}

void hand_over_aid_roster(Office& office, Aid aid, Term term, const std::vector<Applicant>& rows) {
  CharactersLeftOut changed(CharactersLeftOut::Into::documents_and_files);
  const std::filesystem::path source = write_merge_source(office, aid, rows, changed);
  // The path is shown without its extension, so obaw_dbf.dbf appears as obaw_dbf in the data
  // folder. The message comes after the file has been written.
  if (aid_roster(aid).tells_source)
    office.clerk.tell("與MS-WORD結合的檔案為" + path_text(source.parent_path() / source.stem()));
  hand_over_aid_documents(office, aid, term, rows, changed);
  // Told last, so that one message covers the source file and the documents.
  changed.tell(office.clerk);
}

Workbook fund_workbook(Office& office, Term term, const std::vector<Applicant>& rows) {
  Workbook book = from_template(office, "清寒學生獎助學金");
  Sheet& sheet = book.sheet();
  head_pages(office, sheet, "清寒學生獎助學金申請名冊", term);
  CharactersLeftOut changed;
  for (const Applicant& row : rows) {
    changed.check(fmt::format("{} {}", row.p_no.trimmed(), row.p_name.trimmed()),
                  {row.p_name, row.p_id, row.dp_name, row.p_pname, row.p_tel, row.p_add});
    // The place follows from the row's number, so the rows must have been numbered: number 1 goes
    // to sheet row 2. The nine values fill columns 2 to 10.
    sheet.set_row(
        row.no + 1, 2,
        {row.no, row.p_name.trimmed(), row.p_id, Text("高中職"), 3, department_with_suffix(row.dp_name),
         row.cl_no.grade(), row.p_pname.trimmed(), row.p_tel.trimmed()});
    // Starts again at column 12, which leaves column 11 as the template has it.
    sheet.set_row(row.no + 1, 12, {row.a1, row.a2, row.p_add.trimmed(), 5000});
  }
  changed.tell(office.clerk);
  return book;
}

}  // namespace ostrel::fees
