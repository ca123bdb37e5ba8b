#include "courses/offering.h"

#include "courses/course_label.h"
#include "courses/selection.h"
#include "framework/utility/documents.h"
#include "framework/utility/lookups.h"
#include "platform/files/paths.h"
#include "platform/store/keyed.h"

namespace ostrel::courses {
namespace {

/// The courses of one class, being edited.
class Offering {
 public:
  Offering(Store& store, const ClassCode& code) : code_(code), rows_(offering_of(store, code).edit()) {}

  Scotab* find(const Text& course) const { return by_course_.find(course); }

  Scotab& add(const Text& course) {
    Scotab& offered = rows_.add({.ta_no = code_, .ta_clno = course});
    by_course_.add(offered);
    return offered;
  }

  /// In course-code order. The field has no room for a hundredth number.
  Offering& renumber() {
    std::vector<Scotab*> sorted;
    for (Scotab& offered : rows_) sorted.push_back(&offered);
    std::ranges::stable_sort(sorted, {}, &Scotab::ta_clno);
    for (int number = 0; Scotab * offered : sorted)
      offered->ta_nno = ++number < 100 ? fmt::format("{:02}", number) : "";
    return *this;
  }

  void save() { rows_.save(); }

 private:
  ClassCode code_;
  Edits<Scotab> rows_;
  Keyed<Scotab, Text> by_course_{rows_, &Scotab::ta_clno};
};

std::optional<Corse> definition_of(Store& store, const Text& course) {
  return store.where(&Corse::cr_no, course).first();
}

/// Deleting a class course leaves its selection rows behind, and no student may come to have two of one
/// course.
void require_free_code(Store& store, const Scotab& offered, const Text& course) {
  if (offering_of(store, offered.ta_no).where(&Scotab::ta_clno, course).exists())
    throw Failure(fmt::format("班級 {} 已經開了課程 {}，不能換課。", offered.ta_no, course));
  const auto takers = selections_of(store, offered.ta_no, offered.ta_clno).all();
  if (selections_of(store, offered.ta_no, course)
          .where(&Sltcor::sc_stno, one_of(takers, &Sltcor::sc_stno))
          .exists())
    throw Failure(fmt::format("班級 {} 還留有課程 {} 的選課資料，請先執行[刪除多除選課]再換課。",
                              offered.ta_no, course));
}

}  // namespace

void load_planned_courses(Store& store, const ClassCode& code) {
  Offering offering(store, code);
  for (const Corse& course : store.where(&Corse::cr_no, starts_with(code.department())).all())
    if (!planned_credits(course, code).blank() && !offering.find(course.cr_no))
      take_definition(offering.add(course.cr_no), course, planned_fallbacks);
  offering.renumber().save();
}

std::vector<Text> load_timetable_courses(Store& store, const ClassCode& code) {
  Offering offering(store, code);
  const Lookups names(store);
  std::vector<Text> undefined;
  for (const Timetable& lesson :
       store.where(&Timetable::ta_no, code).order_by(Timetable::by_course()).all()) {
    if (lesson.ta_clno.contains(all_departments)) continue;
    Scotab* offered = offering.find(lesson.ta_clno);
    if (!offered) {
      offered = &offering.add(lesson.ta_clno);
      offered->ta_sr_no = lesson.ta_sr_no;
      offered->ta_sr_na = names.FdSrna(lesson.ta_sr_no);
      offered->ta_sr_no1 = lesson.ta_sr_no1;
      offered->ta_sr_na1 = names.FdSrna(lesson.ta_sr_no1);
    }
    if (const auto course = definition_of(store, lesson.ta_clno)) {
      take_definition(*offered, *course, timetable_fallbacks);
      offered->ta_mark = "A";
    } else {
      undefined.push_back(lesson.ta_clno);
    }
  }
  offering.renumber().save();
  return undefined;
}

void add_course(Store& store, const ClassCode& code, const Text& course) {
  const auto definition = definition_of(store, course);
  if (!definition) return;
  Offering offering(store, code);
  Scotab* const offered = offering.find(course);
  take_definition(offered ? *offered : offering.add(course), *definition, by_hand_fallbacks);
  offering.save();
}

void add_aggregate_courses(Store& store, const ClassCode& code) {
  using namespace aggregate;
  Transaction transaction(store);
  Offering offering(store, code);
  const Lookups names(store);
  for (const Text course : {conduct, physical, group, practice, military})
    if (!offering.find(course)) offering.add(course).ta_clna = names.FdCrna(course);
  offering.save();
  enrol_class(store, code, offering_of(store, code).where(&Scotab::ta_clno, starts_with("A")).all());
  transaction.commit();
}

void paste_courses(Store& store, const ClassCode& from, const ClassCode& to, Teachers teachers) {
  std::vector fields{&Scotab::ta_clna, &Scotab::ta_wt, &Scotab::ta_memo, &Scotab::ta_mema, &Scotab::ta_mark};
  if (teachers == Teachers::copied)
    fields.insert(fields.end(),
                  {&Scotab::ta_sr_no, &Scotab::ta_sr_na, &Scotab::ta_sr_no1, &Scotab::ta_sr_na1});

  Offering offering(store, to);
  for (const Scotab& source : offering_of(store, from).all()) {
    if (offering.find(source.ta_clno)) continue;
    Scotab& copy = offering.add(source.ta_clno);
    for (const auto field : fields) copy.*field = source.*field;
  }
  offering.renumber().save();
}

void renumber_courses(Store& store, const ClassCode& code) {
  Offering(store, code).renumber().save();
}

void refresh_offering(Store& store, Term term) {
  auto offering = store.where(&Scotab::ta_no, term.classes()).edit();
  const std::vector<Corse> definitions = store.from<Corse>().all();
  const Keyed by_code(definitions, &Corse::cr_no);
  for (Scotab& offered : offering)
    if (const Corse* course = by_code.find(offered.ta_clno))
      take_definition(offered, *course, planned_fallbacks, offered.framety);
  offering.save();
}

int replace_course(Store& store, Scotab offered, const Text& course) {
  Transaction transaction(store);
  if (course != offered.ta_clno) require_free_code(store, offered, course);
  const Corse definition = definition_of(store, course).value_or(Corse{.cr_name = "XXXXXX"});
  const int renamed = selections_of(store, offered.ta_no, offered.ta_clno).set(&Sltcor::cr_no, course);
  store.update(offered, [&](Scotab& row) {
    row.ta_clno = course;
    take_definition(row, definition, planned_fallbacks, row.framety);
  });
  transaction.commit();
  return renamed;
}

void set_sheet_form(Store& store, std::vector<Scotab> offered, int form) {
  Edits rows(store, std::move(offered));
  for (Scotab& row : rows) {
    row.framety = form;
    row.ta_mema = course_label(row, by_hand_fallbacks, form);
  }
  rows.save();
}

Workbook offering_workbook(Office& office, const std::vector<Class>& classes) {
  const auto file = find_resource(office.app_root, "templates", "m_select.xml");
  if (!file) throw Failure("找不到範本 m_select.xml");
  Workbook book = read_template(*file);
  Sheet& sheet = book.sheet();
  book.rename(sheet, "班級開課課程表");
  head_pages(office, sheet, "班級開課課程表");

  const auto offering =
      office.store.where(&Scotab::ta_no, one_of(classes, &Class::cl_no)).order_by(Scotab::by_course()).all();
  const Keyed by_class(offering, &Scotab::ta_no);
  for (int row = 2; const Class& each : classes)
    for (const Scotab& offered : by_class.all(each.cl_no))
      sheet.set_row(row++, 1,
                    {each.cl_no, each.cl_name, offered.ta_clno, offered.ta_clna, offered.ta_sr_no,
                     offered.ta_sr_na, offered.ta_sr_no1, offered.ta_sr_na1, offered.ta_wt});
  sheet.fit_columns(1, 10);
  return book;
}

}  // namespace ostrel::courses
