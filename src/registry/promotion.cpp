/*
 * Carries one term's classes, memberships and course lists into the term after it, then counts
 * heads there. Each step looks up the target term's rows by key and writes over the row it finds,
 * adding one only where the key is missing. Moving on from a first semester changes only the term
 * in a class code; moving on from a second also raises the grade. The head count comes last
 * because it reads back the classes and works on the members that the earlier steps have saved.
 */
#include "registry/promotion.h"

#include "framework/utility/class_counts.h"
#include "framework/utility/numerals.h"
#include "registry/student_rows.h"

namespace ostrel::registry {
namespace {

bool ends_year(Term term) {
  return term.semester == Semester::second;
}

/// What a class is in the next term; nothing when it graduates.
std::optional<ClassCode> promoted(const ClassCode& code, Term from) {
  if (!ends_year(from)) return code.moved_to(from.next());
  if (code.grade() == 3) return std::nullopt;
  return ClassCode::of(from.next(), code.department(), code.grade() + 1, code.character());
}

/// "機械一甲" becomes "機械二甲".
Text name_in_grade(const Text& name, int grade) {
  // Positions count columns, two to a Chinese character: "機械" fills columns 1 to 4, the grade in
  // columns 5 and 6 is replaced, and "甲" is taken from columns 7 and 8. A name laid out
  // differently would lose its parts.
  return name.padded(4) + NTCONVERT1(grade) + name.mid(7, 2);
}

void promote_classes(Store& store, Term from, bool marked_only) {
  store.where(&Class::cl_no, "").remove();
  const Query<Class> sources = marked_only ? marked_classes(store, from) : classes_of(store, from);
  FoundOrAdded targets(classes_of(store, from.next()), &Class::cl_no);
  for (const Class& source : sources.order_by(Class::by_code()).all()) {
    const std::optional<ClassCode> code = promoted(source.cl_no, from);
    if (!code) continue;
    // When the year ends, the first grade moves up and would leave no class behind under its own
    // code. An intake class is therefore made for the new year with the same name and kind, but
    // with cl_sir and cl_sirno emptied.
    if (ends_year(from) && source.cl_no.grade() == 1) {
      Class& intake = targets(source.cl_no.moved_to(from.next()));
      intake.cl_name = source.cl_name;
      intake.cl_kind = source.cl_kind;
      intake.cl_sir = intake.cl_sirno = "";
    }
    Class& target = targets(*code);
    target.cl_name = ends_year(from) ? name_in_grade(source.cl_name, code->grade()) : source.cl_name;
    target.cl_sir = source.cl_sir;
    target.cl_sirno = source.cl_sirno;
    target.cl_kind = source.cl_kind;
    target.cl_fee = source.cl_fee;
    target.cl_exp = source.cl_exp;
  }
  targets.save();
}

void promote_members(Store& store, Term from) {
  const std::vector<Scou> sources =
      memberships(store, from).where(&Scou::sc_quit, is_not("Y")).order_by(Scou::by_seat()).all();
  auto records = store.where(&Studata::st_no, one_of(sources, &Scou::sc_stno))
                     .only({&Studata::st_no, &Studata::st_grade})
                     .edit();
  // The lookup hands out pointers into `records`, so a grade written through one is stored by
  // records.save() below.
  const Keyed by_number(records, &Studata::st_no);
  FoundOrAdded targets(memberships(store, from.next()), &Scou::sc_no, &Scou::sc_stno);
  for (const Scou& source : sources) {
    const std::optional<ClassCode> code = promoted(source.sc_no, from);
    // Graduates stop here: they get no new membership, and their registry grade stays as it is.
    if (!code) continue;
    Scou& target = targets(*code, source.sc_stno);
    target.sc_clno = source.sc_clno;
    target.sc_grpno = source.sc_grpno;
    target.sc_grpclno = source.sc_grpclno;
    if (Studata* record = by_number.find(source.sc_stno)) record->st_grade = code->mid(6, 1);
  }
  targets.save();
  records.save();
}

/// A course list belongs to a grade, not to its students: a new year starts with the lists that the last
/// one started with.
void copy_course_lists(Store& store, Term from) {
  // Out of the second semester of 110, the target is the first of 111 and the pattern the first of
  // 110. Out of the first semester of 110, the pattern is that same semester. The grade in the
  // course's class code does not move.
  const Term to = from.next(), pattern{from.year, Semester::first};
  FoundOrAdded targets(store.where(&Scotab::ta_no, to.classes()), &Scotab::ta_no, &Scotab::ta_clno);
  for (const Scotab& source :
       store.where(&Scotab::ta_no, pattern.classes()).order_by(Scotab::by_course()).all()) {
    Scotab& target = targets(source.ta_no.moved_to(to), source.ta_clno);
    for (const auto field :
         {&Scotab::ta_clna, &Scotab::ta_wt, &Scotab::ta_nno, &Scotab::ta_memo, &Scotab::ta_mema,
          &Scotab::ta_sr_no, &Scotab::ta_sr_na, &Scotab::ta_sr_no1, &Scotab::ta_sr_na1})
      target.*field = source.*field;
  }
  targets.save();
}

}  // namespace

void promote(Store& store, Term from, bool marked_only) {
  Transaction transaction(store);
  promote_classes(store, from, marked_only);
  promote_members(store, from);
  copy_course_lists(store, from);
  count_heads(store, from.next(), classes_of(store, from.next()).all());
  transaction.commit();
}

}  // namespace ostrel::registry
