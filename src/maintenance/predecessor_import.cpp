#include "maintenance/predecessor_import.h"

#include "maintenance/predecessor_programs.h"
#include "platform/files/paths.h"

namespace ostrel::maintenance {
namespace {

struct Source {
  const char* table;
  std::vector<std::string> fields;
};

struct Program {
  const char* name;
  std::vector<Source> reads;
  std::vector<std::string> writes;  ///< emptied or changed
  std::vector<std::string> uses;    ///< of the store, only read
  void (*run)(ImportRun&);
};

std::vector<std::string> numbered(const char* stem, int grades) {
  std::vector<std::string> fields;
  for (int semester = 1; semester <= 2; ++semester)
    for (int grade = 1; grade <= grades; ++grade)
      fields.push_back(fmt::format("{}{}{}", stem, grade, semester));
  return fields;
}

std::vector<std::string> joined(std::vector<std::string> first, const std::vector<std::string>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

const std::vector<Program>& programs() {
  static const std::vector<Program> all{
      {"kyt_(class)5", {{"clclas", {"clas_no", "clas_name"}}}, {"class"}, {}, import_classes},
      {"kyt_(corse)2", {{"clcos", {"cos_no", "cos_name"}}}, {"corse"}, {}, import_courses},
      {"kyt_(studata&perdata)",
       {{"clstdn",
         {"stdn_no", "stdn_name", "sex", "birthday", "pr_name", "rela_ship", "pr_occup", "address", "id_no",
          "tel", "er_q", "er_docd", "er_docu", "gd_docd", "gd_docu", "gd_ctna", "gd_schna", "clas_no",
          "seat_no"}}},
       {"perdata", "studata", "scou"},
       {},
       import_students},
      {"kyt_(stusco)d",
       {{"clscore", joined(joined({"stdn_no", "cos_no"}, numbered("hour", 3)), numbered("score", 3))}},
       {"stusco", "corse"},
       {},
       import_scores},
      {"kyt_(stue)",
       {{"cltran", {"stdn_no", "yrsm", "mod_no", "mod_date", "mod_docd", "mod_docu", "odata1", "odata2"}}},
       {"stue"},
       {"studata", "perdata"},
       import_changes},
      {"kyt_(absence)",
       {{"cldlv", {"stdn_no", "lv_date", "s_lv", "f_lv", "p_lv", "n_lv", "l_knt"}}},
       {"absence"},
       {"scou"},
       import_absences},
      {"kyt_(awrec)",
       {{"cldbnp",
         {"stdn_no", "yrsm", "bnp_date", "bnp_desc", "ccl_date", "bnp_code", "bnp_qty1", "bnp_qty2",
          "bnp_qty3"}}},
       {"awrec"},
       {"perdata", "scou", "class"},
       import_rewards},
      {"kyt_(dscoul)",
       {{"clsbgrp", {"stdn_no", "gdsm",     "clas_no", "seat_no", "good1", "good2", "good3", "bad1",
                     "bad2",    "bad3",     "n_lv",    "l_knt",   "s_lv",  "p_lv",  "f_lv",  "pb_lv",
                     "nolvadd", "base_sco", "techadj", "hnadd",   "tp1",   "tp2"}},
        {"clscort", {"stdn_no", "gdsm", "scored", "scoreg", "scorez"}},
        {"cltp", {"tp_no", "tp_name"}}},
       {"dscou", "dscol", "stusco"},
       {},
       import_conduct},
      {"kyt_(corse_[a]to[c])", {}, {"corse", "stusco"}, {}, import_course_letters},
  };
  return all;
}

std::vector<const Program*> chosen_programs(std::span<const std::string> chosen) {
  std::vector<const Program*> picked;
  for (const std::string& name : chosen) {
    const auto found = std::ranges::find_if(programs(), [&](const Program& program) {
      return program.name == name || fmt::format("{}", &program - programs().data() + 1) == name;
    });
    if (found == programs().end()) throw Failure(fmt::format("沒有轉檔程式 {}", name));
    if (std::ranges::count(picked, &*found) == 0) picked.push_back(&*found);
  }
  if (chosen.empty()) {
    for (const Program& program : programs()) picked.push_back(&program);
  }
  std::ranges::sort(picked);  // the table's order
  return picked;
}

}  // namespace

std::vector<std::string> predecessor_programs() {
  std::vector<std::string> names;
  for (const Program& program : programs()) names.emplace_back(program.name);
  return names;
}

std::string import_predecessor(Store& store, const std::filesystem::path& folder,
                               std::span<const std::string> chosen) {
  if (!std::filesystem::is_directory(folder))
    throw Failure(fmt::format("找不到舊系統的資料夾 {}", path_text(folder)));
  const std::vector<const Program*> picked = chosen_programs(chosen);
  ImportRun run{.store = store};
  for (const Program* program : picked) {
    for (const Source& source : program->reads) {
      if (!run.sources.contains(source.table))
        run.sources.try_emplace(source.table, folder, source.table, source.fields, run.notes);
    }
  }
  std::vector<Hold> holds;
  for (const Program* program : picked) {
    for (const std::string& table : program->writes) holds.push_back(store.hold(table, Access::exclusive));
    for (const std::string& table : program->uses) holds.push_back(store.hold(table, Access::shared));
  }
  std::string report = "舊系統資料轉入完畢";
  Transaction transaction(store);
  for (const Program* program : picked) {
    run.read = run.written = 0;
    try {
      program->run(run);
    } catch (const Failure& reason) {
      throw Failure(fmt::format("{} 無法執行，資料都未轉入：{}", program->name, reason.what()));
    }
    report += fmt::format("\n{}：讀入 {} 筆，寫入 {} 筆", program->name, run.read, run.written);
  }
  transaction.commit();
  if (!run.notes.empty()) report += "\n以下資料未照原樣轉入：";
  for (const std::string& note : run.notes) report += "\n" + note;
  return report;
}

}  // namespace ostrel::maintenance
