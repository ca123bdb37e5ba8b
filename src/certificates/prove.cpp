/*
 * Builds, stores and previews certificates with one row a student. build_prvtmp fills the rows in
 * two passes: first the student, class and change fields, then the scores as the cohort hands over
 * each record. A student's place in the cohort is also the place of his row, and both passes count
 * on it. print_prove builds anew or reads the stored table, and prove_page turns each row into
 * what the layout prints, cutting apart the texts that write_courses and write_aggregates packed.
 */
#include "certificates/prove.h"

#include "certificates/earned_fields.h"
#include "certificates/score_slots.h"
#include "credits/earned_credits.h"
#include "framework/utility/lookups.h"
#include "framework/utility/runs.h"

namespace ostrel::certificates {
namespace {

// The widths must hold the packed texts: a cr_data text takes 23 of its 24 places, an area cell
// two scores of 3, a gwt cell two halves of 2 and an awt cell two of 3. A change here needs the
// same change where the text is written and where it is cut.
WorkFields make_fields() {
  WorkFields fields;
  heading_fields(fields).text("ttls", 8).text("ttl", 40);
  student_fields(fields)
      .each(numbered("st_yr", 1, 3), [](WorkFields& f, std::string name) { f.text(std::move(name), 3); })
      .text("st_gpap1", 30)
      .text("st_gdoc1", 30)
      .text("cl_name", 8)
      .text("cl_exp", 10)
      .text("sc_clno", 2);
  change_fields(fields)
      .each(slot_names("cr_data", course_slots, 3),
            [](WorkFields& f, std::string name) { f.text(std::move(name), 24); })
      .each(area_names("a", 6, 3), [](WorkFields& f, std::string name) { f.text(std::move(name), 6); })
      .each(numbered("a", 1, 6), [](WorkFields& f, std::string name) { f.number(name + "_s", 1); });
  for (const char* kind : {"", "b"}) {
    fields
        .each(numbered(fmt::format("gwt{}", kind), 1, 3),
              [](WorkFields& f, std::string name) { f.text(std::move(name), 4); })
        .each(numbered(fmt::format("awt{}", kind), 1, 3),
              [](WorkFields& f, std::string name) { f.text(std::move(name), 6); });
  }
  return fields.text("gra_twt", 3).text("gra_bwt", 3).text("gra_swt", 3);
}

/// Spelt into `text`, whose room serves the next cell too.
void spell_course(std::string& text, const Stusco& row, int grade, int kind) {
  const CreditText& credits = row.credit_text(grade);
  text.clear();
  row.d_clano.append_padded(text, 5);
  row.d_mslt.append_padded(text, 1);
  for (const Semester semester : both_semesters) {
    // Each semester adds 2 places of credits, 3 of score and 3 of retake score, so the first
    // stands at 7 to 14, the second at 15 to 22, and the kind follows at 23.
    credits.append_half(text, semester);
    append_score_slot(text, row.score(grade, semester));
    append_score_slot(text, row.retake_score(grade, semester));
  }
  text += std::to_string(kind);
}

// The columns are looked up by name once and kept, as the writers below need them for each course
// of each student.
const SlotColumns& columns() {
  static const SlotColumns looked_up = slot_columns(prvtmp_fields(), course_slots);
  return looked_up;
}

/// Returns whether a grade had more courses than fields.
bool write_courses(WorkRow& row, const Cohort& cohort, std::span<const Stusco> record) {
  std::array<int, 3> used{};
  bool overflow = false;
  std::string cell;
  for (const Stusco& course : record) {
    if (course.is_aggregate()) continue;
    for (int grade = 1; grade <= 3; ++grade) {
      if (course.credit_text(grade).blank()) continue;
      // The 31st course of a grade sets overflow and is not written, but the loop goes on, since
      // the same course may still find room in another grade.
      if (++used[grade - 1] > course_slots) {
        overflow = true;
        continue;
      }
      spell_course(cell, course, grade, cohort.course_kind(course.d_clano));
      row.set(columns().courses[used[grade - 1] - 1][grade - 1], Text(cell));
    }
  }
  return overflow;
}

void write_aggregates(WorkRow& row, std::span<const Stusco> record) {
  for (const Stusco& area : record) {
    const int digit = area.d_clano.at(2) - '0';
    // Only areas 1 to 6 have fields, and the digit serves as an index below, so other digits must
    // stop here.
    if (!area.is_aggregate() || digit < 1 || digit > 6) continue;
    int counted = 0;
    for (int grade = 1; grade <= 3; ++grade) {
      std::string cell;
      for (const Semester semester : both_semesters) {
        const Score& chosen = higher_of(area.score(grade, semester), area.retake_score(grade, semester));
        cell += score_slot(chosen);
        if (!chosen.blank()) ++counted;
      }
      if (!Text(cell).trimmed().blank()) row.set(columns().areas[digit - 1][grade - 1], Text(cell));
    }
    // The number of semesters with a score or retake score, from 0 to 6; cvt_a2 divides by it for
    // area 2.
    row.set(fmt::format("a{}_s", digit), Number(counted));
  }
}

Layout prove_layout(Office& office) {
  return find_layout(office.app_root, "prove");
}

}  // namespace

const WorkFields& prvtmp_fields() {
  static const WorkFields fields = make_fields();
  return fields;
}

WorkTable prvtmp(const Office& office) {
  return WorkTable(office, "prvtmp", prvtmp_fields());
}

std::vector<WorkRow> build_prvtmp(Office& office, const RegistryChoice& choice) {
  constexpr ShownFields shown{};
  Cohort cohort(office, chosen_records(office, choice, shown), ClassOrder::this_semester_then_second, shown);
  const std::vector<Studata>& students = cohort.students();
  WorkRow heading(prvtmp_fields());
  write_heading(heading, office);
  heading.set("ttls", office.settings.get(setting::s_ttle3c));
  heading.set("ttl", office.settings.get(setting::s_ttl));
  // Each row starts as a copy of the heading, so the heading has to be complete by now; a student
  // skipped below keeps nothing else.
  std::vector<WorkRow> rows(students.size(), heading);
  Warnings missing, crowded;
  for (std::size_t place = 0; place < students.size(); ++place) {
    const Studata& student = students[place];
    const Perdata* personal = cohort.personal(student);
    if (!personal) {
      missing.add(padded(student, &Studata::st_no));
      continue;
    }
    WorkRow& row = rows[place];
    write_student(row, cohort, student, *personal);
    for (int grade = 1; grade <= 3; ++grade)
      row.set(fmt::format("st_yr{}", grade), whole_year(student.year_of_grade(grade), cohort.year()));
    row.set("st_gpap1", Text(student.st_gpap1));
    row.set("st_gdoc1", Text(student.st_gdoc1));
    write_class(row, cohort.class_of(student), student, true);
    write_changes(row, cohort.changes(student));
  }
  std::vector<bool> overflowing(students.size());
  cohort.each_record([&](std::size_t place, std::span<const Stusco> record) {
    const Studata& student = students[place];
    if (!cohort.personal(student)) return;
    WorkRow& row = rows[place];
    overflowing[place] = write_courses(row, cohort, record);
    write_aggregates(row, record);
    write_earned(
        row, credits::earned_by_grade(record, cohort.pass_marks(student), {.certified_without_score = true}),
        true);
  });
  // A flag is set only for a student with personal data, so the pointer used below is not null.
  // Going by place lists the names in the cohort's order.
  for (std::size_t place = 0; place < students.size(); ++place) {
    if (overflowing[place])
      crowded.add(fmt::format("{} {}", padded(students[place], &Studata::st_no),
                              cohort.personal(students[place])->p_name.str()));
  }
  missing.tell(office.clerk, "個人資料檔中找不到學號：", Icon::stop);
  crowded.tell(
      office.clerk,
      fmt::format("下列學生某一年級的科目超過 {} 科，多出的科目未列入證明書，但已計入學分：", course_slots));
  return rows;
}

std::string cvt_grade(const Text& score) {
  if (score.blank()) return "";
  const Number value = score.number();
  // The value is not rounded first: 80 gives 甲, while 79.5 still gives 乙.
  return value >= 90 ? "優" : value >= 80 ? "甲" : value >= 70 ? "乙" : value >= 60 ? "丙" : "丁";
}

std::string cvt_a2(const WorkRow& row, bool graded) {
  // Both tests read places 4 to 6, the second semester of grade 3, for areas 1 and 2. Once area 2
  // has a score there, a2_s is at least 1 and the division below cannot be by zero.
  if (row.text("a13").mid(4, 3).blank() || row.text("a23").mid(4, 3).blank()) return "-";
  Number sum;
  for (const char* grade : {"a21", "a22", "a23"})
    for (const int at : {1, 4}) sum += row.text(grade).mid(at, 3).number();
  // Divides by the semesters that have a score, not by a fixed six. Scores of 80, 82, 84, 86, 88
  // and 90 sum to 510, and 510 / 6 is 85, or 甲 when graded.
  const Number counted = std::get<Number>(row.get("a2_s"));
  const std::string mean = (sum / counted).text(3);
  return graded ? cvt_grade(Text(mean)) : mean;
}

PrintRow prove_page(const WorkRow& row, const ProveOptions& options, const Lookups& names) {
  PrintRow page = print_row(row);
  add_credit_lists(page, row, course_slots, names);
  add_change_list(page, row, names);
  page.values["t_kind"] = title_text(options.kind);
  page.values["t_kind1"] = title_text(options.kind1);
  page.values["t_yy"] = options.t_yy;
  page.values["t_word"] = options.t_word;
  page.values["t_num"] = options.t_num;
  page.values["cvt_a2"] = Text(cvt_a2(row, options.graded_conduct));
  // Asks for the mean ungraded whatever graded_conduct says, because cvt_grade reads a number and
  // not a word.
  page.values["cvt_grade"] = Text(cvt_grade(Text(cvt_a2(row, false))));
  return page;
}

void print_prove(Office& office, const ProveOptions& options) {
  office.settings.reload();
  Layout layout = prove_layout(office);
  const WorkTable table = prvtmp(office);
  std::vector<WorkRow> rows;
  if (options.recount) {
    rows = build_prvtmp(office, options.choice);
    // The whole build is stored in its own order, before range and class order apply, so a later
    // print can take another range from it. Without a recount, options.choice has no effect.
    table.write(rows, office);
  } else {
    rows = table.read();
  }
  const Lookups names(office.store);
  office.clerk.print(
      printout_of(std::move(layout), in_print_order(std::move(rows), options.range),
                  [options, names](const WorkRow& row) { return prove_page(row, options, names); }),
      PrintTo::preview);
}

}  // namespace ostrel::certificates
