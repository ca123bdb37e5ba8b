#include <unordered_map>

#include "maintenance/predecessor_programs.h"

namespace ostrel::maintenance {
namespace {

/// A student's first-semester class in the changeover term: department, grade and class character.
std::unordered_map<Text, Text> class_numbers(ImportRun& run) {
  std::unordered_map<Text, Text> numbers;
  for (const Scou& member : run.store.from<Scou>().all())
    numbers.try_emplace(member.sc_stno, member.sc_no.mid(3, 5));
  return numbers;
}

constexpr int periods = 13;

Text& period(Absence& day, int number) {
  const std::array fields{&Absence::ab_seg1, &Absence::ab_seg2, &Absence::ab_seg3, &Absence::ab_seg4,
                          &Absence::ab_seg5, &Absence::ab_seg6, &Absence::ab_seg7, &Absence::ab_seg8,
                          &Absence::ab_seg9, &Absence::ab_segA, &Absence::ab_segB, &Absence::ab_segC,
                          &Absence::ab_segD};
  return day.*fields.at(number - 1);
}

}  // namespace

void import_absences(ImportRun& run) {
  const SourceTable& source = run.source("cldlv");
  run.empty<Absence>();
  const auto classes = class_numbers(run);
  constexpr std::pair<const char*, const char*> kinds[]{
      {"s_lv", "AC"}, {"f_lv", "AE"}, {"p_lv", "AD"}, {"n_lv", "A "}, {"l_knt", "B "}};
  std::vector<Absence> days;
  for (int row = 0; row < source.size(); ++row, ++run.read) {
    const Text number = source.text(row, "stdn_no"), date = source.text(row, "lv_date");
    const auto member = classes.find(number);
    if (!taken(number) || date < Text("930825") || member == classes.end()) continue;
    Absence day{
        .ab_stno = number, .ab_date = source.date(row, "lv_date", run.notes), .ab_clno = member->second};
    // The kinds follow one another over the day's periods.
    int next = 1;
    for (const auto& [field, code] : kinds) {
      const int count = source.number(row, field, run.notes).rounded().to_int();
      for (int each = 0; each < count; ++each, ++next) {
        if (next <= periods) period(day, next) = Text(code);
      }
    }
    if (next > periods + 1)
      run.notes.push_back(fmt::format("{} {} 的缺課共 {} 節，只轉入前 {} 節", source.name(), number.str(),
                                      next - 1, periods));
    if (next > 1) days.push_back(std::move(day));
  }
  run.insert(days);
}

void import_rewards(ImportRun& run) {
  const SourceTable& source = run.source("cldbnp");
  run.empty<Awrec>();
  const auto classes = class_numbers(run);
  std::unordered_map<Text, Text> names, class_names;
  for (const Perdata& person : run.store.from<Perdata>().all()) names.try_emplace(person.p_no, person.p_name);
  for (const Class& row : run.store.from<Class>().all()) class_names.try_emplace(row.cl_no, row.cl_name);
  std::vector<Awrec> rewards;
  for (int row = 0; row < source.size(); ++row, ++run.read) {
    const Text number = source.text(row, "stdn_no");
    if (!taken(number)) continue;
    const Date day = source.date(row, "bnp_date", run.notes);
    Awrec reward{.a_no = source.text(row, "yrsm") + "001",
                 .a_stno = number,
                 .a_date = day,
                 .a_ddate = day,
                 .a_beca = source.text(row, "bnp_desc")};
    if (!source.text(row, "ccl_date").blank()) reward.a_cancel = source.date(row, "ccl_date", run.notes);
    if (const auto name = names.find(number); name != names.end()) reward.a_name = name->second;
    if (const auto member = classes.find(number); member != classes.end()) {
      reward.a_clnano = member->second;
      const auto name = class_names.find(Text("93" + member->second.padded(5) + "1"));
      if (name != class_names.end()) reward.a_clna = name->second;
    }
    const bool merit = source.text(row, "bnp_code") == "1";
    const std::array merits{&Awrec::a_itema1, &Awrec::a_itema2, &Awrec::a_itema3};
    const std::array demerits{&Awrec::a_itemb1, &Awrec::a_itemb2, &Awrec::a_itemb3};
    bool counted = false;
    for (int kind = 0; kind < 3; ++kind) {
      const std::string field = fmt::format("bnp_qty{}", kind + 1);
      const Number count = source.number(row, field, run.notes);
      if (count <= 0) continue;
      Text& cell = reward.*(merit ? merits : demerits)[kind];
      cell = count_text(count, 1, source.where(row, field), run.notes);
      counted = counted || !cell.blank();
    }
    if (counted) rewards.push_back(std::move(reward));
  }
  run.insert(rewards);
}

}  // namespace ostrel::maintenance
