/*
 * Offers the screen that collects the codes for the 四技二專 registration file and starts its export.
 * The boxes edit run_; a press of the button copies it, completes the copy, checks it and hands it
 * to the frame's run_export, which calls back for the table. Only the school code is kept in the
 * settings, each time its box is left.
 */
#include "exports/export_file.h"
#include "exports/form/export_frame.h"
#include "exports/technical_college.h"

namespace ostrel::exports {
namespace {

/// The test's own school code: the setting once the operator has typed one, else the school's code
/// where it fits the three characters.
Text first_school_code(const Settings& settings) {
  if (settings.has(s_42ttlno)) return settings.get(s_42ttlno);
  const Text school = settings.get(setting::s_ttlno).trimmed();
  // A longer code is not cut: one of six characters leaves the box empty for the operator to fill,
  // one of three is taken over.
  return school.width() <= 3 ? school : Text();
}

class TechnicalCollegeScreen : public ExportFrame {
 public:
  explicit TechnicalCollegeScreen(Office& office)
      : ExportFrame(office, "四技二專報名資料檔列印視窗",
                    {.purpose = "四技二專報名資料", .serial_tip = "班級代碼由編班作業的【重計頁數】提供"}) {
    hold<Deptno>();
    // The defaults go in before the layout, since the boxes below work on these same fields.
    run_.school_code = first_school_code(office.settings);
    run_.system = default_system(office.settings.get(setting::s_dir));
    lay_out_with(
        {Box{"學校代碼", run_.school_code}
             .fits(setting::limit_of(s_42ttlno))
             .on_leave([this] { save_school_code(); })
             .named("school_code"),
         Box{"學校性質", run_.school_kind}.mask("9").tip("1:高職 2:綜合高中 3:普高附設職科 4:普高 5:其他"),
         Box{"學制", run_.system}.mask("9").tip("1:日校 2:進校 3:實技 4:其他"),
         Box{"考區代碼", run_.area}.mask("99"), Box{"類科代碼", run_.subject_group}.mask("99"),
         class_serial_check(), Check{"以逗號為分隔", run_.commas},
         Label{"統一入學測驗報名序號：學校代碼(3)+學校性質(1)+班級代碼(3)+流水碼(3)"}.wrapped(28), Stretch{},
         Button{"96學年格式列印", [this] { export_file(); }}.tip(
             "會列印出指定的班級記號與學生記號(休退學除外)"),
         CloseButton{"離開(&X)"}});
  }

 private:
  void save_school_code() { office_.settings.set(s_42ttlno, run_.school_code.trimmed()); }

  void export_file() {
    // The class serial choice and the school year do not live in run_, so they are filled into a
    // copy at the moment of the press, when the operator's latest choice and the list's current
    // term are known.
    TechnicalCollegeRun run = run_;
    run.with_class_serial = with_class_serial_;
    run.school_year = classes_.term().year;
    // Checked ahead of run_export, so a bad code stops the run before the members are read or a
    // preview opens.
    if (const std::string stop = technical_college_check(run); !stop.empty()) throw Failure(stop);
    run_export(exports::export_file(office_, technical_college_file_name),
               [&](const ExportWalk& walk, ShortenedYears& years) {
                 return technical_college_table(store_, walk, run, years);
               });
  }

  TechnicalCollegeRun run_;
};

const Offer<TechnicalCollegeScreen> screen{"42dataprn"};

}  // namespace
}  // namespace ostrel::exports
