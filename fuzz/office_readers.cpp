/*
 * Feeds one input file to the readers of portal tables, failed credits and readings, and writes
 * sound seeds for them. Each entry point copies the input to the place where the office looks for
 * it, then runs the real code on the copy. A Failure on first reading is an accepted refusal; a
 * file that was taken and written to must read again with the expected layout or row count, or the
 * process aborts. All entry points share one office, whose store is not reset between inputs.
 */
#include "office_readers.h"

#include <fstream>

#include "credits/failed_run.h"
#include "credits/retake_fees.h"
#include "maintenance/portal_merge.h"
#include "platform/files/dbf_rows.h"
#include "platform/files/replace.h"
#include "rosters/romanisation.h"

namespace ostrel::fuzzing {
namespace {

namespace fs = std::filesystem;

/// Says no to every question and is shown nothing.
class SilentClerk : public Clerk {
 public:
  void show(const Message&) override {}
  Answer answer(const Question&) override { return Answer::no; }
  std::optional<fs::path> choose(const PathRequest&) override { return std::nullopt; }
  bool open_document(const fs::path&) override { return false; }
  // None of these overrides blocks, so a reader that asks or waits gets its answer at once and the
  // run goes on unattended.
  bool keeps_waiting(std::chrono::milliseconds) override { return false; }

 protected:
  void send_to_print(const Printout&, PrintTo) override {}
};

Office& made_office() {
  fs::create_directories("office");
  static Office office("office", silent_clerk(), ":memory:");
  office.settings.set_all({setting::s_year.as(115), setting::s_ul.as(1), setting::s_exam.as(1)});
  // Comes after the settings are stored, since it is they that the office is to follow; the portal
  // merge later takes its term from this office.
  office.follow_settings();
  // Some seed rows use these keys and others don't: class 15301111 and student 510001 are known
  // here, while 14301111 and 310001 are new. A merge of the seeds therefore meets both cases.
  for (const char* code : {"15301111", "15301112", "15302111"})
    office.store.insert(Class{.cl_no = code, .cl_name = "機械一1", .cl_sir = "王老師", .cl_sirno = "T0001"});
  for (const char* number : {"510001", "510002", "410001"}) {
    office.store.insert(Perdata{.p_no = number,
                                .p_name = "陳大文",
                                .p_id = "A123456789",
                                .p_birth = Date::roc(99, 3, 4),
                                .p_add = "臺北市中正區重慶南路一段122號"});
  }
  return office;
}

void replace_with(const Path& input, const Path& target) {
  // The target's folder may not exist on the first input. Working on a copy leaves the input
  // itself unchanged, which the comparison of heads relies on.
  fs::create_directories(target.parent_path());
  copy_over(input, target);
}

/// A step that refuses the file with a Failure leaves the next steps still worth trying.
template <class Step>
void tolerating_failure(Step step) {
  // Only a Failure is swallowed. Any other exception passes through and ends the run as a finding.
  try {
    step();
  } catch (const Failure&) {
  }
}

/// The head of a .dbf file without the date and the count of rows, which a write changes.
std::string lasting_head(const Path& file) {
  std::string bytes = read_file(file);
  const DbfHeader header = DbfHeader::read(bytes, std::ssize(bytes), "");
  bytes.resize(header.size);
  // The tally is overwritten with as many blanks as it had bytes, so the length and the field
  // descriptions stay comparable.
  return bytes.replace(DbfHeader::tally_offset, DbfHeader::tally(0).size(), DbfHeader::tally(0).size(), ' ');
}

Path data_file(std::string_view name) {
  return office().app_root / "data" / name;
}

}  // namespace

Clerk& silent_clerk() {
  // `made_office` asks for the clerk while constructing the office, so the clerk is finished first
  // and, as a static, destroyed after the office that uses it.
  static SilentClerk clerk;
  return clerk;
}

Office& office() {
  static Office& office = made_office();
  return office;
}

void use_portal_tables(const Path& file) {
  const Path folder = office().app_root / "portal";
  for (const char* table : {"class", "perdata"}) {
    // The same input is tried as both tables, and each with and without `empty_first`, which makes
    // four merges. The copy is renewed every time because a merge may have written to the last
    // one.
    for (const bool empty_first : {false, true}) {
      const Path target = folder / (std::string(table) + ".dbf");
      replace_with(file, target);
      const maintenance::MergeOptions options{
          .term = office().term, .entry_years = {Text("115")}, .empty_first = empty_first};
      try {
        maintenance::portal_merge(office().store, maintenance::merge_rule(table), folder, options);
      } catch (const Failure&) {
        // A refused file has no result to compare, but the other combinations are still tried.
        continue;
      }
      const std::string head = lasting_head(file);
      // A merge may change rows, their count and the date, but the rest of the head must come out
      // as it went in.
      if (must_succeed([&] { return lasting_head(target); }) != head) std::abort();
    }
  }
}

void use_failed_credits(const Path& file) {
  replace_with(file, credits::failed_credit_file(office(), credits::s_sour(office())));
  tolerating_failure([&] {
    credits::FailedCreditFile retakes(office(), credits::s_sour(office()), Access::shared);
    const std::vector<credits::Ntgsco> rows = retakes.read();
    // `first` must not ask for more rows than there are: an empty file marks none, one row marks
    // one, and five rows mark two.
    retakes.set_marks(std::span(rows).first(std::min<std::size_t>(rows.size(), 2)),
                      {&credits::Ntgsco::mark, &credits::Ntgsco::mark1}, true);
    // Marking changes fields and never the number of rows. `must_succeed` is needed inside this
    // step, as `tolerating_failure` would otherwise swallow a Failure from reading the file back.
    if (must_succeed([&] { return retakes.read(); }).size() != rows.size()) std::abort();
  });
  const Path makeup = credits::makeup_file(office(), credits::s_sour(office()));
  // The same input now serves as the make-up file, and this happens even when the step above
  // refused it.
  replace_with(file, makeup);
  tolerating_failure([&] {
    DbfEdits<credits::NtgscoB> edits(makeup);
    const auto rows = std::distance(edits.begin(), edits.end());
    edits.add({.cl_no = "15301111", .cr_na = "國文", .st_no = "510001", .p_name = "陳大文", .sco = 42});
    (void)edits.save();
    // Exactly one row was added, so a file that held three must now read as four.
    if (std::ssize(must_succeed([&] { return read_dbf<credits::NtgscoB>(makeup); })) != rows + 1)
      std::abort();
  });
}

void use_readings_xls(const Path& file) {
  replace_with(file, data_file("訂義表.xls"));
  tolerating_failure([] { rosters::refill_readings(office()); });
}

void use_readings_sheet(const Path& file) {
  // An input that can't be put into the workbook is skipped, since there would be nothing new to
  // read.
  if (wrap_sheet(file, data_file("訂義表.xlsx")))
    tolerating_failure([] { rosters::refill_readings(office()); });
}

void write_office_seeds(std::string_view reader, const Path& folder) {
  // Unknown reader names write nothing. The folder must already exist, since opening a stream
  // doesn't create it.
  if (reader == "portal") {
    (void)write_dbf(std::vector<Class>{{.cl_no = "15301111", .cl_name = "機械一1", .cl_sir = "林老師"},
                                       {.cl_no = "14301111", .cl_name = "機械一1"}},
                    folder / "class.dbf");
    (void)write_dbf(
        std::vector<Perdata>{{.p_no = "510001", .p_name = "陳小文", .p_birth = Date::roc(99, 3, 4)},
                             {.p_no = "310001", .p_name = "李四", .p_add = "臺中市"}},
        folder / "perdata.dbf");
  } else if (reader == "credits") {
    (void)write_dbf(std::vector<credits::Ntgsco>{{.cl_no = "15301111",
                                                  .cr_no = "30101",
                                                  .cr_na = "國文",
                                                  .cr_kind = credits::practice_word,
                                                  .d_wt = 2,
                                                  .st_no = "510001",
                                                  .p_name = "陳大文",
                                                  .sco = *Number::parse("42.5"),
                                                  .mark = 1},
                                                 {.cl_no = "15301111", .cr_no = "30102", .st_no = "510002"}},
                    folder / "ntgsco.dbf");
    (void)write_dbf(std::vector<credits::NtgscoB>{{.cl_no = "15301111",
                                                   .cr_no = "30101",
                                                   .ta_sr_na = "王老師",
                                                   .st_no = "510001",
                                                   .p_name = "陳大文",
                                                   .rsco = 61}},
                    folder / "ntgsco_b.dbf");
  } else if (reader == "readings-sheet") {
    // The seed is the bare worksheet XML, because `use_readings_sheet` wraps its input into a
    // workbook itself. Inline strings keep the text within the sheet, with no need of a shared
    // string table. One cell mixes a space and a Latin letter with the characters.
    std::ofstream(folder / "readings.xml")
        << R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
           R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
           R"(<row r="1"><c r="A1" t="inlineStr"><is><t>ㄅㄚ</t></is></c><c r="B1" t="inlineStr"><is><t>Ba</t></is></c>)"
           R"(<c r="C1" t="inlineStr"><is><t>八巴 A吧</t></is></c><c r="D1" t="inlineStr"><is><t>ba</t></is></c></row>)"
           R"(<row r="2"><c r="A2" t="inlineStr"><is><t>ㄌㄧˇ</t></is></c><c r="B2" t="inlineStr"><is><t>Li</t></is></c>)"
           R"(<c r="C2" t="inlineStr"><is><t>李里</t></is></c><c r="D2" t="inlineStr"><is><t>LI</t></is></c></row>)"
           R"(</sheetData></worksheet>)";
  }
}

}  // namespace ostrel::fuzzing
