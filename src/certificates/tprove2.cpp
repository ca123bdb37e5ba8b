/*
 * Builds the transcript rows that list courses by grade, together with credits earned and
 * averages, and prints them through the layout tprove2. build_tprvtmp2 makes one row a student and
 * fills it in two passes, first the personal data and then the score record. Build holds what the
 * number of semesters decides, so that cells and credit counts stop at the same semester. Rows,
 * students and overflow marks share one index, the place.
 */
#include "certificates/tprove2.h"

#include "certificates/earned_fields.h"
#include "certificates/score_slots.h"
#include "credits/earned_credits.h"
#include "framework/utility/lookups.h"
#include "framework/utility/runs.h"

namespace ostrel::certificates {
namespace {

// The field names, the column table, the overflow test, its message and the page lists all use
// this number.
constexpr int slots = 30;

void text_fields(WorkFields& fields, const std::vector<std::string>& names, int width) {
  for (const std::string& name : names) fields.text(name, width);
}

WorkFields make_fields() {
  WorkFields fields;
  heading_fields(fields).text("ttl", 40);
  student_fields(fields);
  change_fields(fields);
  text_fields(fields, numbered("st_yr", 1, 3), 3);
  fields.text("st_gpap1", 30).text("st_gdoc1", 30);
  // Thirty slots for each of three grades. A cell of spell_course uses 22 bytes before the course
  // kind, which leaves two for it.
  text_fields(fields, slot_names("cr_data", slots, 3), 24);
  text_fields(fields, area_names("a", 6, 3), 6);
  text_fields(fields, numbered("gwt", 1, 3), 4);
  text_fields(fields, numbered("awt", 1, 3), 6);
  fields.text("sc_clno", 2).text("cl_name", 8).text("cl_no", 8);
  for (const char* kind : {"st_num", "st_ord"})
    for (const char* half : {"u", "L"})
      text_fields(fields, numbered(fmt::format("{}{}", kind, half), 1, 3), 2);
  fields.text("avg_a1", 5).text("avg_a1p", 5);
  text_fields(fields, {"avg_a2L", "avg_a3L", "avg_a4L", "avg_a2", "avg_a3", "avg_a4"}, 4);
  return fields.text("cl_exp", 10);
}

struct Build {
  // Must stay the first member: the defaults below read it, and members are initialised in the
  // order they are declared.
  const TranscriptOptions& options;
  int last_grade = grades_of(options.semesters);
  // An odd number of semesters ends in the middle of a grade. With five, last_grade is 3 and
  // has_second(3) is false, while grades 1 and 2 keep both halves.
  bool first_only = options.semesters % 2 == 1;

  bool has_second(int grade) const { return !(grade == last_grade && first_only); }

  /// Spelt into `text`, whose room serves the next cell too.
  void spell_course(std::string& text, const Stusco& row, int grade, int kind) const {
    const CreditText& credits = row.credit_text(grade);
    text.clear();
    row.d_clano.append_padded(text, 5);
    row.d_mslt.append_padded(text, 1);
    for (const Semester semester : both_semesters) {
      if (semester == Semester::second && !has_second(grade)) {
        // Eight blanks stand for 2 + 3 + 3 bytes, so that the kind stays at byte 23.
        text.append(8, ' ');
        continue;
      }
      credits.append_half(text, semester);
      if (options.square_root) {
        append_score_slot(text, rooted(row.score(grade, semester)));
        append_score_slot(text, rooted(row.retake_score(grade, semester)));
      } else {
        append_score_slot(text, row.score(grade, semester));
        append_score_slot(text, row.retake_score(grade, semester));
      }
    }
    text += std::to_string(kind);
  }

  std::string aggregate_part(const Stusco& row, int grade, Semester semester) const {
    const Score& score = row.score(grade, semester);
    // Three blanks keep the second semester at bytes 4 to 6 of the area cell.
    if (score.blank() || (semester == Semester::second && !has_second(grade))) return "   ";
    if (options.square_root) return score_slot(rooted(score));
    // Without the square-root mode a 55 with a make-up score of 62 shows as 62.
    return score_slot(higher_of(score, row.retake_score(grade, semester)));
  }
};

const SlotColumns& columns() {
  // Looked up once and kept, so that write_record need not put a field name together for each
  // cell.
  static const SlotColumns looked_up = slot_columns(tprvtmp2_fields(), slots);
  return looked_up;
}

void write_record(WorkRow& row, const Cohort& cohort, const Build& build, std::span<const Stusco> record,
                  bool& crowded) {
  // Slots are counted for each grade apart. A course with credits in grade 2 alone takes the next
  // slot of grade 2 and none of the others, so one course can stand in different slots in
  // different grades.
  std::array<int, 3> used{};
  std::string cell;
  for (const Stusco& course : record) {
    const int area = course.d_clano.at(2) - '0';
    for (int grade = 1; grade <= build.last_grade; ++grade) {
      if (course.is_aggregate()) {
        // The area is the same for every grade of the line, so the whole line is left.
        if (area < 1 || area > 6) break;
        row.set(columns().areas[area - 1][grade - 1],
                Text(build.aggregate_part(course, grade, Semester::first) +
                     build.aggregate_part(course, grade, Semester::second)));
      } else if (!course.credit_text(grade).blank()) {
        if (++used[grade - 1] > slots) {
          crowded = true;
          // Goes on to the next grade, not the next course: grade 1 may be full at its 31st course
          // while grade 2 still has room for the same one.
          continue;
        }
        build.spell_course(cell, course, grade, cohort.course_kind(course.d_clano));
        row.set(columns().courses[used[grade - 1] - 1][grade - 1], Text(cell));
      }
    }
  }
}

}  // namespace

const WorkFields& tprvtmp2_fields() {
  static const WorkFields fields = make_fields();
  return fields;
}

WorkTable tprvtmp2(const Office& office) {
  return WorkTable(office, "tprvtmp2", tprvtmp2_fields());
}

std::vector<WorkRow> build_tprvtmp2(Office& office, const TranscriptOptions& options) {
  constexpr ShownFields shown{.ranks = true};
  Cohort cohort(office, chosen_records(office, options.choice, shown), ClassOrder::second_then_first, shown);
  const Build build{options};
  // The credits take the same limits as the printed cells; otherwise a semester that is not shown
  // would still be counted.
  credits::GradeScope scope{.last_grade = build.last_grade, .last_grade_first_only = build.first_only};
  // The pass test then sees the converted score: a stored 40 counts as 63.
  if (options.square_root) scope.transform = [](const Score& score) { return rooted(score).value(); };
  const std::vector<Studata>& students = cohort.students();
  WorkRow heading(tprvtmp2_fields());
  write_heading(heading, office);
  heading.set("ttl", office.settings.get(setting::s_ttl));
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
    const Cohort::FoundClass found =
        write_transcript_student(row, cohort, student, *personal, options.semesters);
    row.set("st_gpap1", Text(student.st_gpap1));
    row.set("st_gdoc1", Text(student.st_gdoc1));
    // If no class was found, both fields are left unset.
    if (found.row) {
      row.set("cl_no", Text(found.row->cl_no));
      row.set("cl_exp", found.row->cl_exp);
    }
  }
  std::vector<bool> overflowing(students.size());
  cohort.each_record([&](std::size_t place, std::span<const Stusco> record) {
    const Studata& student = students[place];
    if (!cohort.personal(student)) return;
    WorkRow& row = rows[place];
    bool too_many = false;
    write_record(row, cohort, build, record, too_many);
    overflowing[place] = too_many;
    // Counts from the whole record and not from the cells, so courses beyond the slots still earn
    // their credits, as the warning tells the clerk.
    write_earned(row, credits::earned_by_grade(record, cohort.pass_marks(student), scope), false);
    // Comes after write_record, because it is handed nothing but the row and needs the area cells
    // in it.
    write_transcript_averages(row, options.semesters,
                              [](const AreaScores& academic) { return academic.avg4sems_r(5, 2); });
  });
  for (std::size_t place = 0; place < students.size(); ++place) {
    // The marks are read back in the students' order. One is set only for a student with personal
    // data, so the pointer used for the name is not null.
    if (overflowing[place])
      crowded.add(fmt::format("{} {}", padded(students[place], &Studata::st_no),
                              cohort.personal(students[place])->p_name.str()));
  }
  missing.tell(office.clerk, "個人資料檔中找不到學號：", Icon::stop);
  crowded.tell(
      office.clerk,
      fmt::format("下列學生某一年級的科目超過 {} 科，多出的科目未列入成績單，但已計入學分：", slots));
  return rows;
}

void print_tprove2(Office& office, const TranscriptOptions& options) {
  const Lookups names(office.store);
  print_transcript(
      office, options, tprvtmp2(office), [&] { return build_tprvtmp2(office, options); }, "tprove2",
      [names](PrintRow& page, const WorkRow& row) {
        // The page gets the same slot count as the rows, so the lists cover each cell that
        // write_record can fill.
        add_credit_lists(page, row, slots, names);
        add_change_list(page, row, names);
      });
}

}  // namespace ostrel::certificates
