/*
 * Prints score notices, either gathered afresh or kept in the store by the last run. The system
 * and paper decide the shape, which governs the gathering, and the layout, which governs the look.
 * A fresh run replaces the kept tables under an exclusive hold, while a reprint reads them under a
 * shared one and checks that they fit. The notices then move into a printout that builds each page
 * on demand.
 */
#include "reports/notice/print_notices.h"

#include "framework/utility/lookups.h"
#include "framework/utility/runs.h"
#include "platform/print/printout.h"
#include "school/pass_mark.h"

namespace ostrel::reports {
namespace {

// Leaves without_conduct empty, because those students are not stored; a reprint therefore gives
// no warning about them.
Notices kept_notices(Store& store, NoticeShape shape) {
  // Held until the return, so that both tables are read from the same run and cannot be replaced
  // in between.
  const Hold hold = store.hold(Notice::table_name, Access::shared);
  Notices kept{store.from<Notice>().all(), store.from<NoticeSlot>().all()};
  const auto fits = [&](const Notice& notice) {
    // The range check protects slots_of, which does not check its bounds: a notice with first_slot
    // 40 and 5 slots needs at least 45 slots in the table.
    return notice.shape == static_cast<int>(shape) &&
           notice.first_slot + notice.slot_count <= std::ssize(kept.slots);
  };
  // Emptiness is tested apart because all_of is true for an empty list. A single notice that does
  // not fit rejects the whole set.
  if (kept.students.empty() || !std::ranges::all_of(kept.students, fits))
    throw Failure("沒有這種成績通知單上次計算的結果(tmp)，請勾選「重計」後再列印。");
  return kept;
}

NoticeShape shape_for(NoticeSystem system, NoticePaper paper) {
  // Credit notices have one shape for both papers, so a set gathered for one can be reprinted on
  // the other. The hour system has a shape for each.
  if (system == NoticeSystem::credits) return NoticeShape::credits;
  return paper == NoticePaper::a4 ? NoticeShape::hours_a4 : NoticeShape::hours_preprinted;
}

std::string_view layout_for(NoticeSystem system, NoticePaper paper, bool english) {
  if (system == NoticeSystem::credits) return paper == NoticePaper::a4 ? "u_sco_nLA4L" : "u_sco_la430";
  if (paper == NoticePaper::a4) return "u_sco_LA4";
  return english ? "u_sco_la4e" : "u_sco_L";
}

std::string word_at(int number, std::initializer_list<const char*> words) {
  // Counts from 1, so a promotion status of 2 gives 補考; zero, negative or too large numbers give
  // an empty text.
  return number >= 1 && number <= std::ssize(words) ? words.begin()[number - 1] : "";
}

std::string division_text(int division) {
  return word_at(division, {"綜合高中<日間部>", "綜合高中<進修學校>", "職校<日間部>", "職校<進修學校>",
                            "實用技能班<秋>", "實用技能班<春>"});
}

std::string promotion_word(const Text& status) {
  return word_at(status.number().to_int(), {"升級", "補考", "留級", "退學", "留查"});
}

template <Declared Row>
NamedValues values_of(const Row& row) {
  NamedValues values;
  const Schema& schema = schema_of<Row>();
  // The schema's fields and members run in parallel, so one index gives both the name and the
  // value.
  for (std::size_t field = 0; field < schema.fields.size(); ++field)
    values[schema.fields[field].name] = schema.members[field].get(row);
  return values;
}

PrintRow page_of(const Notices& notices, const Notice& notice) {
  // The gatherer leaves et_sco blank for a student without an identity or a grade above 3; the
  // usual mark then applies.
  const int pass_mark = notice.et_sco.blank() ? usual_pass_mark : notice.et_sco.number().to_int();
  const auto failing_mark = [&](const Score& score) {
    // With a pass mark of 60, a 59 gets the star and a 60 does not. A blank score gets none, since
    // it was not given.
    return Text(!score.blank() && score.value() < pass_mark ? "*" : "");
  };
  PrintRow page{values_of(notice)};
  page.values["pass_mark"] = Number(pass_mark);
  std::vector<NamedValues>& courses = page.lists["courses"];
  for (const NoticeSlot& slot : notices.slots_of(notice)) {
    courses.push_back(values_of(slot));
    courses.back().insert({{"low_u", failing_mark(slot.s_u)},
                           {"low_l", failing_mark(slot.s_l)},
                           {"low_t", failing_mark(slot.s_t)}});
  }
  return page;
}

Printout printout_of(Office& office, Layout layout, Notices notices, const NoticeOptions& options) {
  // The page callback shares ownership, so the notices live as long as the printout needs them,
  // beyond the end of this function.
  const auto shared = std::make_shared<const Notices>(std::move(notices));
  Printout printout(std::move(layout), static_cast<int>(shared->students.size()),
                    [shared](int row) { return page_of(*shared, shared->students[row]); });

  std::map<Text, Text> english_names;
  // emplace keeps the first name if a course code occurs twice.
  for (const Corse& course : office.store.from<Corse>().all())
    english_names.emplace(course.cr_no, course.cr_namee);
  const Lookups names(office.store);
  const bool with_school = options.heading == NoticeOptions::Heading::with_school;
  return std::move(
      printout.set("ttl", with_school ? office.settings.get(setting::s_ttl).trimmed() : Text())
          .set("t_year", Number(office.term.year))
          .set("t_ul", Text(office.term.semester == Semester::first ? "上" : "下"))
          .set("t_cor", division_text(office.settings.get(setting::s_dir)))
          .set("tt_page", Number(0))
          .set("t_bdate", options.announces_make_up() ? options.make_up_date.text() : "")
          .set("t_btime", options.make_up_time)
          .lookup("class", [names](const Text& code) { return names.Fdcl_name(code); })
          .lookup("course", [names](const Text& code) { return names.Fdcr_name(code); })
          .lookup("english", [english_names](const Text& code) mutable { return english_names[code].str(); })
          .lookup("credits", [](const Text& half) { return half.blank() ? "" : half.number().text(); })
          .lookup("promotion", promotion_word));
}

}  // namespace

Notices gather_and_keep(Office& office, const std::vector<Class>& classes, const NoticeContent& content) {
  Store& store = office.store;
  const Hold hold = store.hold(Notice::table_name, Access::exclusive);
  // Gathered before anything is removed, so a failure here leaves the tables untouched. The hold
  // is already taken, which keeps other runs out until the new set is committed.
  Notices notices = notice_gather(office, classes, content);
  Transaction transaction(store);
  // Both tables are replaced in one transaction because first_slot refers to positions in the slot
  // list. An empty result empties them too, and a later reprint is then refused.
  store.from<Notice>().remove();
  store.from<NoticeSlot>().remove();
  store.insert_all(notices.students);
  store.insert_all(notices.slots);
  transaction.commit();
  return notices;
}

void print_notices(Office& office, const std::vector<Class>& classes, NoticeSystem system, NoticePaper paper,
                   NoticeOptions options) {
  // The options are a copy, so the caller's stay as they were. The shape must be set before
  // gathering, which takes the slot limit and the conduct style from it.
  options.content.shape = shape_for(system, paper);
  office.settings.reload();
  // Looked up before the gathering, so that a failure here comes before the kept notices are
  // replaced.
  Layout layout = find_layout(office.app_root, layout_for(system, paper, options.english));
  Notices notices = options.recount ? gather_and_keep(office, classes, options.content)
                                    : kept_notices(office.store, options.content.shape);
  if (system == NoticeSystem::hours) {
    Warnings without_conduct;
    for (const Scou& member : notices.without_conduct)
      without_conduct.add(fmt::format("找不到{}-{}", padded(member, &Scou::sc_stno), member.sc_no.grade()));
    without_conduct.tell(office.clerk, "下列學生沒有獎懲、缺曠資料：", Icon::stop);
    office.clerk.progress("處理完畢!");
  }
  // Checked after the warnings, and before the notices are moved into the printout.
  found(notices.students, "要列印成績單的學生");
  office.clerk.print(printout_of(office, std::move(layout), std::move(notices), options),
                     options.destination);
}

}  // namespace ostrel::reports
