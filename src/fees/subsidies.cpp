/*
 * Keeps the term's subsidy entries and turns them into a register, class counts, an audit sheet
 * and receipts. Everything reads through the two `subsidies` queries, one for the whole term and
 * one for a single jurisdiction, and add_subsidies writes through the latter. The paged sheets
 * share `Pages`, which places blocks and numbers rows while the callers supply headings and cells.
 */
#include "fees/subsidies.h"

#include "fees/aid_texts.h"
#include "framework/utility/documents.h"
#include "framework/utility/merge_documents.h"
#include "framework/utility/numerals.h"
#include "framework/utility/runs.h"
#include "framework/utility/wording.h"
#include "platform/files/dbf_rows.h"
#include "platform/store/keyed.h"
#include "school/documents.h"

namespace ostrel::fees {
namespace {

// Height of a page block and entries in it. With entries from offset 5 on, the register uses
// offsets 5 to 24 of 28, the audit sheet 5 to 34 of 46; more entries must still fit the height.
constexpr int register_page = 28, register_rows = 20;
constexpr int audit_page = 46, audit_rows = 30;
// Stands in on the audit sheet for an entry whose fee is 0.
constexpr int unset_amount = 5000;

std::string term_words(Term term) {
  return NTCONVERT1(term.year) + "學年度第" + NTCONVERT1(number_of(term.semester)) + "學期";
}

/// "17,000", as an amount is written out.
std::string with_thousands(int amount) {
  std::string digits = std::to_string(amount);
  // Goes from right to left so that an insertion never shifts a place still to come: 1234567
  // becomes 1234,567 and then 1,234,567. Three digits or fewer start at 0 or below and get no
  // comma.
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

std::string school_name(Office& office) {
  return office.settings.get(setting::s_ttl).trimmed().str();
}

/// A sheet of page blocks, each with its headings and a number of rows from a row of the block on.
struct Pages {
  int height, rows, first_row;

  // Forty-five entries at 20 a page give pages of 20, 20 and 5, with serials running on from 1 to
  // 45. An empty list makes no page, not even headings. The type_identity_t keeps `Row` deduced
  // from `all` alone, which lets callers pass plain lambdas.
  template <class Row>
  void fill(
      Sheet& sheet, const std::vector<Row>& all,
      const std::function<void(Sheet&, int above, int page)>& headings,
      const std::function<void(Sheet&, int at, int serial, const std::type_identity_t<Row>&)>& line) const {
    for (int first = 0; first < std::ssize(all); first += rows) {
      const int above = sheet.next_block(height);
      headings(sheet, above, first / rows + 1);
      for (int k = 0; k < rows && first + k < std::ssize(all); ++k)
        line(sheet, above + first_row + k, first + k + 1, all[first + k]);
    }
  }
};

}  // namespace

// Every mark other than B and C gets amount a, a blank one included.
int SubsidyAmounts::for_mark(const Text& mark) const {
  return mark == "B" ? b : mark == "C" ? c : a;
}

// The term is recognised by the class number, so an entry belongs to a term only through its
// `clno`.
Query<Feedata> subsidies(Store& store, Term term) {
  return store.where(&Feedata::clno, term.classes()).order_by(Feedata::by_seat());
}

// The jurisdiction is kept in the entry's `memo`.
Query<Feedata> subsidies(Store& store, Term term, const Text& jurisdiction) {
  return subsidies(store, term).where(&Feedata::memo, jurisdiction);
}

// Safe to repeat for the same students: an entry already there keeps its name and fee, and only
// its seat and approval number are brought up to date. New amounts therefore reach new entries
// alone.
void add_subsidies(Store& store, Term term, const Class& home, const std::vector<RosterMember>& members,
                   const Text& jurisdiction, SubsidyAmounts amounts) {
  Edits<Feedata> entries = subsidies(store, term, jurisdiction).where(&Feedata::clno, home.cl_no).edit();
  Keyed entered(entries, &Feedata::pno);
  const std::vector<Studata> records = store.where(&Studata::st_no, one_of(members, &Scou::sc_stno))
                                           .only({&Studata::st_no, &Studata::st_indoc, &Studata::st_neadoc})
                                           .all();
  const Keyed record(records, &Studata::st_no);
  for (const RosterMember& member : members) {
    Feedata* entry = entered.find(member.sc_stno);
    if (!entry) {
      std::string name = member.name.str();
      // The roster's names carry a star for girls, which must not reach the register.
      std::erase(name, '*');
      entry = &entries.add({.clno = home.cl_no,
                            .clname = home.cl_name,
                            .pno = member.sc_stno,
                            .pname = trim(name),
                            .fee = amounts.for_mark(member.sc_mark),
                            .memo = jurisdiction});
      // Makes the new entry findable at once, so a student who occurs twice in `members` gets one
      // entry.
      entered.add(*entry);
    }
    entry->pclno = member.sc_clno;
    // Without a registry record the approval text stays as it was.
    if (const Studata* found = record.find(member.sc_stno)) entry->neadoc = approval_of(*found);
  }
  // Opened only after all reading and matching is done; commit is reached only if the save returns
  // normally.
  Transaction transaction(store);
  entries.save();
  transaction.commit();
}

Workbook subsidy_register(Office& office) {
  office.settings.reload();
  const std::vector<Feedata> rows = found(subsidies(office.store, office.term).all(), "本學期的補助資料");
  Workbook book = from_template(office, "feedata");
  const std::string heading = school_name(office) + std::string(10, ' ') + term_words(office.term);
  const Pages pages{.height = register_page, .rows = register_rows, .first_row = 5};
  CharactersLeftOut changed;
  pages.fill(
      book.sheet(), rows,
      [&](Sheet& sheet, int above, int page) {
        sheet.set(above + 2, 1, Text(heading));
        sheet.set(above + 3, 8, Text(fmt::format("第{}頁", page)));
      },
      [&](Sheet& sheet, int at, int serial, const Feedata& row) {
        // The class name is cut into three adjoining pieces of lengths 4, 2 and 2 for columns 2 to
        // 4. Column 7 is not written.
        sheet.set_row(
            at, 1,
            {serial, row.clname.mid(1, 4), row.clname.mid(5, 2), row.clname.mid(7, 2), row.pname, row.fee});
        sheet.set(at, 8, row.neadoc);
        changed.check(fmt::format("{} {}", row.pno.trimmed(), row.pname.trimmed()),
                      {row.clname, row.pname, row.neadoc});
      });
  // Told once after all pages are filled, not entry by entry.
  changed.tell(office.clerk);
  return book;
}

Workbook subsidy_counts(Office& office, const std::vector<Class>& classes, const Text& jurisdiction,
                        SubsidyAmounts amounts) {
  office.settings.reload();
  const std::vector<Feedata> rows = subsidies(office.store, office.term, jurisdiction).all();
  Workbook book = from_template(office, "feeclstat");
  Sheet& sheet = book.sheet();
  sheet.set(1, 1, Text(school_title(office, "班級學雜費人數統計表")));
  std::array<int, 3> totals{};
  int line = 3;
  for (const Class& listed : classes) {
    std::array<int, 3> counts{};
    for (const Feedata& row : rows) {
      if (row.clno != listed.cl_no) continue;
      // A fee counts in each box whose amount it equals: two boxes with the same amount both count
      // it, and a fee that matches none is counted nowhere.
      for (int box = 0; const int amount : {amounts.a, amounts.b, amounts.c})
        counts[box++] += row.fee == amount;
    }
    sheet.set_row(line++, 1, {listed.cl_no, listed.cl_name, counts[0], counts[1], counts[2]});
    for (int box = 0; box < 3; ++box) totals[box] += counts[box];
  }
  sheet.set(line, 2, Text("合計"));
  const int listed = static_cast<int>(classes.size());
  for (int box = 0; box < 3; ++box) {
    // With no classes there are no rows above to add up, and the range would take in the total's
    // own cell, so a plain 0 is written.
    if (listed == 0) {
      sheet.set(line, 3 + box, 0);
    } else {
      // Relative to the total's row: five classes fill rows 3 to 7, the total stands in row 8, and
      // R[-5]C:R[-1]C covers just those five. The sum worked out here goes along with the formula.
      sheet.set_formula(line, 3 + box, fmt::format("=SUM(R[{}]C:R[-1]C)", -listed), totals[box]);
    }
  }
  return book;
}

Workbook audit_office_sheet(Office& office) {
  office.settings.reload();
  const std::vector<Feedata> rows = found(subsidies(office.store, office.term).all(), "本學期的補助資料");
  const std::vector<Perdata> people =
      office.store.where(&Perdata::p_no, one_of(rows, &Feedata::pno))
          .only({&Perdata::p_no, &Perdata::p_pname, &Perdata::p_rela, &Perdata::p_id})
          .all();
  const Keyed person(people, &Perdata::p_no);
  Workbook book = from_template(office, "農林審計處學雜費統計表");
  const std::string heading = term_words(office.term) + "學生就讀" + school_name(office) + "學雜費補助統計表";
  const Text short_name = office.settings.get(setting::s_ttle3c);
  const Pages pages{.height = audit_page, .rows = audit_rows, .first_row = 5};
  pages.fill(
      book.sheet(), rows,
      [&](Sheet& sheet, int above, int page) {
        sheet.set(above + 1, 2, Text(heading));
        sheet.set(above + 2, 10, Text(fmt::format("第{}頁", page)));
      },
      [&](Sheet& sheet, int at, int serial, const Feedata& row) {
        sheet.set(at, 1, serial);
        // Without personal data the parent and identity cells stay empty, but the student's name
        // and amount are still written.
        if (const Perdata* data = person.find(row.pno)) {
          // A relation containing 母 puts the parent in column 4; any other, a blank one too, in
          // column 2.
          sheet.set(at, data->p_rela.contains("母") ? 4 : 2, data->p_pname);
          sheet.set(at, 7, data->p_id);
        }
        sheet.set(at, 6, row.pname);
        sheet.set_row(at, 8, {short_name, row.fee == 0 ? unset_amount : row.fee});
      });
  return book;
}

// Takes the whole term, whatever jurisdiction the receipts are for.
void write_receipt_source(Office& office, CharactersLeftOut& changed) {
  const RowTable<Feedata> source = table_of(subsidies(office.store, office.term).all());
  changed.check_rows(source, {"pno", "pname"});
  (void)write_dbf(source, office.app_root / "data" / "feedata.dbf");  // its losses are whom `changed` names
}

void hand_over_receipts(Office& office, const Text& jurisdiction) {
  CharactersLeftOut changed(CharactersLeftOut::Into::documents_and_files);
  // Comes before the receipts are gathered, so the file is rewritten even when the jurisdiction
  // turns out to have no students.
  write_receipt_source(office, changed);
  std::vector<DocumentFields> receipts;
  for (const Feedata& row : subsidies(office.store, office.term, jurisdiction).all()) {
    receipts.push_back({{"jurisdiction", row.memo.trimmed().str()},
                        {"class", fmt::format("{} {}號", row.clname.trimmed(), row.pclno.trimmed())},
                        {"pno", row.pno.trimmed().str()},
                        {"pname", row.pname.trimmed().str()},
                        {"neadoc", row.neadoc.trimmed().str()},
                        {"amount", with_thousands(row.fee)},
                        {"amount_words", amount_in_words(row.fee)}});
    // Checks the fields just built, so the amount in words is covered as well as the stored texts.
    changed.check(fmt::format("{} {}", row.pno.trimmed(), row.pname.trimmed()), receipts.back());
  }
  if (any_found(office.clerk, receipts, fmt::format("{}補助的學生", jurisdiction.trimmed()))) {
    // One template serves all bodies, and only the document's name differs: places 0, 1 and 2 give
    // fee_inv1, fee_inv2 and fee_inv3.
    const auto body = std::ranges::find(jurisdictions, jurisdiction.view()) - jurisdictions.begin();
    hand_over_document(office, {.name = fmt::format("fee_inv{}", body % 3 + 1), .template_name = "fee_inv"},
                       document_heading(office, office.term), {receipts});
  }
  // Outside the condition because the source file was checked for the whole term and may have
  // something to tell without a single receipt.
  changed.tell(office.clerk);
}

}  // namespace ostrel::fees
