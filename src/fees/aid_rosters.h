#pragma once

#include "framework/utility/office.h"
#include "framework/utility/runs.h"
#include "platform/sheet/workbook.h"
#include "school/tables.h"

/// The application rosters of three kinds of aid, by the students' identity for fee aid.
namespace ostrel::fees {

enum class Aid { aboriginal, low_income, disabled_parent };

/// What sets one roster apart from the others.
struct AidRoster {
  std::string screen, caption, description;
  Text code;  ///< what the code box starts with; "C/Z" is a range
  int page_size = 10;
  std::string source;                  ///< the merge source in the data folder
  std::vector<std::string> documents;  ///< their names, without an extension
  bool tells_source = false;

  bool takes_range() const { return code.contains("/"); }
};

const AidRoster& aid_roster(Aid aid);

/// The most rows that a page of the shipped rosters is laid out to hold.
inline constexpr int largest_page_size = 10;

/// Whom a roster lists, and how it pages them.
struct AidChoice {
  Term term;
  Text code;  ///< "A", or a range "C/Z" whose blank end means its start
  /// Rows a page, up to `largest_page_size`; 0 breaks no page by count, and every row is on page 1.
  int page_size = 0;
};

/// A student of the roster, with what the merge source and the fund's workbook take of him.
struct Applicant {
  Text p_no, p_name, dp_name, cl_name, st_doc, level, ratio, kind;
  int no = 0, pg = 0;
  ClassCode cl_no;
  Text p_pname, p_tel, p_birth, p_id, p_add;
  Number a1, a2;  ///< the academic average and conduct of the semester before; 0 when none is kept
};

/// The students of the term who are in class and whose identity the code takes, class by class in the
/// order of the class list and by number within. A blank code is a Failure, and finding nobody NothingFound.
std::vector<Applicant> aid_applicants(Store& store, Aid aid, const AidChoice& choice);

/// Writes the merge source that the roster's documents read, and returns it; `changed` learns the students
/// whose records it cannot hold as they stand.
std::filesystem::path write_merge_source(Office& office, Aid aid, const std::vector<Applicant>& rows,
                                         CharactersLeftOut& changed);

/// Hands over the roster's documents, in order: the school's own as they stand, or else the shipped ones
/// filled from the rows, a page for each page of the source and, where that holds more than a page can, for
/// each `largest_page_size` rows of it, so that every sheet that prints has its headings and page number.
void hand_over_aid_documents(Office& office, Aid aid, Term term, const std::vector<Applicant>& rows,
                             CharactersLeftOut& changed);

/// The whole run: the merge source, where it is when the roster says so, the documents, and then the
/// students whose data either could not hold, in one message.
void hand_over_aid_roster(Office& office, Aid aid, Term term, const std::vector<Applicant>& rows);

/// The low-income scholarship workbook of the school property fund, for the students of this term.
Workbook fund_workbook(Office& office, Term term, const std::vector<Applicant>& rows);

}  // namespace ostrel::fees
