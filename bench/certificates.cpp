#include "bench/bare.h"
#include "bench/harness.h"
#include "certificates/prove.h"
#include "certificates/tprove2.h"
#include "platform/files/replace.h"

namespace ostrel::bench {
namespace {

/// The reads of a cohort's build that a certificate needs: its registry, personal, change and score records
/// in those fields alone, and the few small tables beside them.
std::vector<std::string> cohort_reads(const Run& run, const Text& entry_year, std::string_view registry,
                                      std::string_view scores) {
  const std::string cohort = fmt::format("SELECT st_no FROM studata WHERE st_year = '{}'", entry_year.view());
  return {fmt::format("SELECT {} FROM studata WHERE st_year = '{}' ORDER BY st_no, id", registry,
                      entry_year.view()),
          fmt::format(
              "SELECT p_no, p_name, p_sex, p_birth, p_add, p_id, p_tel, p_pname, p_rela, p_task FROM perdata "
              "WHERE p_no IN ({}) ORDER BY p_no, id",
              cohort),
          fmt::format(
              "SELECT c_non, c_eno, c_edate, c_edoc FROM stue WHERE c_non IN ({}) ORDER BY c_non, c_eno, id",
              cohort),
          fmt::format("SELECT {} FROM stusco WHERE d_no IN ({}) ORDER BY d_no, d_clano, id", scores, cohort),
          fmt::format(
              R"(SELECT cl_no, cl_name, cl_exp FROM "class" WHERE substr(cl_no, 1, 2) = '{}' ORDER BY cl_no)",
              run.office.term.gvaryear()),
          "SELECT dp_no, dp_name FROM deptno ORDER BY dp_no",
          "SELECT cr_no, cr_kind FROM corse",
          "SELECT et_num, et_sco1, et_sco2, et_sco3 FROM ent2"};
}

constexpr std::string_view registry_fields =
    "st_no, st_year, st_dept, st_grade, st_class, st_clno, st_code, st_entno1, st_entno3, st_indoc, "
    "st_kbsch, "
    "st_neano, st_gdoc1, st_gpap1, st_yr1, st_yr2, st_yr3";
constexpr std::string_view rank_fields =
    ", st_ordu1, st_ordu2, st_ordu3, st_ordl1, st_ordl2, st_ordl3, st_numu1, st_numu2, st_numu3, st_numl1, "
    "st_numl2, st_numl3, st_ord";
constexpr std::string_view score_fields =
    "d_no, d_clano, d_mslt, d_wt1, d_wt2, d_wt3, d_scou1, d_scou2, d_scou3, d_scol1, d_scol2, d_scol3, "
    "d_scoub1, "
    "d_scoub2, d_scoub3, d_scolb1, d_scolb2, d_scolb3";

/// What 重計 does for the cohort in its last grade: the build and the whole file. The floor reads what the
/// certificates show and writes the same bytes.
void rebuild(Run& run, const certificates::WorkTable& table, std::vector<std::string> reads,
             const std::function<std::vector<certificates::WorkRow>()>& build) {
  run.timed([&] { table.write(build(), run.office); });
  const std::string bytes = read_file(table.file());
  run.floor_reads([reads = std::move(reads)](Bare& bare) { read_written(bare, reads); });
  run.floor([&] { replace_file(run.root / "bare.dbf", bytes); });
}

Text last_grades_entry(const Run& run) {
  return Text(year_digits(run.office.term.year - 2));
}

void rebuild_prvtmp(Run& run) {
  const certificates::RegistryChoice choice{.entry_year = last_grades_entry(run)};
  rebuild(run, certificates::prvtmp(run.office),
          cohort_reads(run, choice.entry_year, registry_fields, score_fields),
          [&] { return certificates::build_prvtmp(run.office, choice); });
}

void rebuild_tprvtmp2(Run& run) {
  const certificates::TranscriptOptions options{.choice = {.entry_year = last_grades_entry(run)}};
  rebuild(run, certificates::tprvtmp2(run.office),
          cohort_reads(run, options.choice.entry_year,
                       std::string(registry_fields) + std::string(rank_fields), score_fields),
          [&] { return certificates::build_tprvtmp2(run.office, options); });
}

const Job prove{"rebuild the credit certificates of one entry year", 3, rebuild_prvtmp};
const Job transcripts{"rebuild the credit transcripts of one entry year", 3, rebuild_tprvtmp2};

}  // namespace
}  // namespace ostrel::bench
