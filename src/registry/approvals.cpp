/*
 * Records an approval document, or a run of certificate numbers, on the students of one cohort.
 * The kind of approval picks the entry year, the students concerned, those entitled and the fields
 * written. Numbers come from a sequence that is parsed from the operator's first number before any
 * student is read, and the changed records are saved together at the end.
 */
#include "registry/approvals.h"

#include "registry/status_changes.h"
#include "registry/student_rows.h"

namespace ostrel::registry {
namespace {

using enum Approval;

/// Gives out certificate numbers, from one such as "澄畢證字第000120號" on.
class CertificateSequence {
 public:
  // Splits the first number into the words up to "第" and the digits before "號". "澄畢證字第000120號"
  // gives next_ 120 and width_ 6, which remembers the leading zeros that the integer loses.
  CertificateSequence(std::string_view first, Date approved) : approved_(approved) {
    constexpr std::string_view opening = "第";
    const auto start = first.find(opening), end = first.find("號");
    // A missing "第" makes start npos, which is never below end; a missing "號" needs the second
    // test.
    if (start >= end || end == first.npos) throw no_starting_number();
    words_ = first.substr(0, start + opening.size());
    const std::string_view digits = first.substr(words_.view().size(), end - words_.view().size());
    // The value is compared before to_int(), and the limit of 2,000,000,000 leaves next_ room to
    // count up within a 32-bit int.
    if (!all_digits(trim(digits)) || digits.size() > 18 || Number::leading(digits) > 2'000'000'000)
      throw no_starting_number();
    next_ = Number::leading(digits).to_int();
    width_ = static_cast<int>(digits.size());
  }

  CertificateNumber take() {
    const CertificateNumber number = CertificateNumber::of(approved_, words_, next_++, width_);
    // The field may drop the closing "號", but without its last digits a number would be another student's.
    if (number.width() - 2 > field_of(&Studata::st_gpap1).width)
      throw Failure("證書字號「" + number + "」太長，學籍表存放不下，請縮短字號。");
    return number;
  }

 private:
  static Failure no_starting_number() {
    return Failure("啟始字號必須有「第」、號碼和「號」，例如：第000001號");
  }

  Date approved_;
  Text words_;
  int next_ = 0, width_ = 0;
};

bool is_for_one_year_stage(Approval kind) {
  return kind == one_year_stage || kind == one_year_stage_certificates;
}

// Graduations and qualifications are given by graduation year, two years after entry: 100 selects
// those who entered in 98. A blank department leaves the query unnarrowed.
Query<Studata> cohort_for(Store& store, const ApprovalOptions& options) {
  const bool by_entry = options.kind == entry || is_for_one_year_stage(options.kind);
  const Query<Studata> cohort = entered_in(store, by_entry ? options.year : options.year - 2);
  return options.department.blank() ? cohort : cohort.where(&Studata::st_dept, options.department);
}

// Decides whose record may be touched at all, while is_entitled() decides who receives something.
// An entry year can mix one-year-stage students with others, and a run for one group must leave
// the other's numbers alone.
bool concerns(Approval kind, const Studata& record) {
  return kind == entry || record.is_one_year_stage() == is_for_one_year_stage(kind);
}

bool is_entitled(Approval kind, const Studata& record, const Settings& settings) {
  // A student who transferred in has an entry document of their own.
  if (kind == entry) return !in_category(record.st_neano, settings.get(setting::s_e_new));
  return !record.has_left(settings.get(setting::s_e_out)) &&
         (is_for_one_year_stage(kind) || record.st_grade == "3");
}

void write_document(Studata& record, const ApprovalOptions& options) {
  auto fields = options.kind == entry           ? std::tie(record.st_indate, record.st_indoc)
                : options.kind == qualification ? std::tie(record.st_gdate2, record.st_gdoc2)
                                                : std::tie(record.st_gdate1, record.st_gdoc1);
  // `fields` is a tuple of references, so this assignment writes the date and the text into the
  // record itself.
  fields = std::pair(options.date, options.text);
}

}  // namespace

Text preset_text(Approval kind, const Settings& settings) {
  // Relies on the order of the enumerators: document kinds come before all certificate kinds.
  // record_approval() makes the same comparison.
  if (kind < graduation_certificates) return ApprovalDocument::preset;
  const char* word = kind == graduation_certificates      ? "畢"
                     : kind == qualification_certificates ? "資"
                                                          : "修";
  return settings.get(setting::s_ttle3c).left(2) + word + "證字第000001號";
}

int record_approval(Office& office, const ApprovalOptions& options) {
  office.settings.reload();
  std::optional<CertificateSequence> sequence;
  // Built before the year is looked at, so a malformed first number is refused even when the year
  // is empty.
  if (options.kind >= graduation_certificates) sequence.emplace(options.text, options.date);
  const auto certificate =
      options.kind == qualification_certificates ? &Studata::st_gpap2 : &Studata::st_gpap1;
  if (options.year <= 0) return 0;  // an emptied box does not mean the year 100

  auto cohort = cohort_for(office.store, options).edit();
  int count = 0;
  for (Studata& record : cohort) {
    if (!concerns(options.kind, record)) continue;
    const bool entitled = is_entitled(options.kind, record, office.settings);
    if (sequence) {
      // Only entitled students draw a number, so the run has no gaps. The others concerned get an
      // empty one, which removes a number from an earlier run.
      record.*certificate = entitled ? sequence->take() : CertificateNumber();
    } else if (entitled) {
      write_document(record, options);
    }
    count += entitled;
  }
  // take() can throw in the middle of the loop, so saving has to wait until every number has been
  // given out.
  cohort.save();
  return count;
}

}  // namespace ostrel::registry
