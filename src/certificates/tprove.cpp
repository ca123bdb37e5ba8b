/*
 * Builds the rows of the hour system's transcript and cuts them up again for the page.
 * build_tprvtmp first writes heading and student data for each place, then goes through the score
 * records and adds courses, area scores and averages to the same rows. The courses are packed as
 * fixed-width text by course_text and unpacked by hour_course when print_tprove lays out a page.
 * Students, rows and records share one index, the place, so no row may be dropped or moved while
 * the table is built.
 */
#include "certificates/tprove.h"

#include "certificates/score_slots.h"
#include "framework/utility/lookups.h"
#include "framework/utility/runs.h"

namespace ostrel::certificates {
namespace {

/// cr_data01 … cr_data32.
std::vector<std::string> course_names() {
  std::vector<std::string> names;
  for (int slot = 1; slot <= hour_course_slots; ++slot) names.push_back(fmt::format("cr_data{:02}", slot));
  return names;
}

WorkFields make_fields() {
  WorkFields fields;
  heading_fields(fields);
  student_fields(fields);
  change_fields(fields)
      .each(numbered("st_yr", 1, 3), [](WorkFields& f, std::string name) { f.text(std::move(name), 3); })
      .each(course_names(), [](WorkFields& f, std::string name) { f.text(std::move(name), 38); })
      .each(area_names("a", 6, 3), [](WorkFields& f, std::string name) { f.text(std::move(name), 9); })
      .text("sc_clno", 2)
      .text("cl_name", 8);
  for (const char* kind : {"st_num", "st_ord"})
    for (const char* half : {"u", "L"})
      fields.each(numbered(fmt::format("{}{}", kind, half), 1, 3),
                  [](WorkFields& f, std::string name) { f.text(std::move(name), 2); });
  fields.text("avg_a1", 4).text("avg_a1p", 5);
  for (const char* name : {"avg_a2L", "avg_a3L", "avg_a4L", "avg_a2", "avg_a3", "avg_a4"})
    fields.text(name, 4);
  return fields;
}

/// How the boxes of the screen turn stored scores into printed ones.
struct Shown {
  // Held by reference, so a Shown must not outlive the options it was made from.
  const TranscriptOptions& options;

  std::string operator()(const Score& score) const {
    return score_slot(options.square_root ? rooted(score) : score);
  }

  /// With 重修顯示 a failed semester score gives way to a higher make-up score; a blank counts as 0.
  std::string semester(const Stusco& row, int grade, Semester semester) const {
    const Score& score = row.score(grade, semester);
    const Score& make_up = row.retake_score(grade, semester);
    // The choice is made on the stored values, before any square root. A 50 with a make-up of 64
    // gives way to 64, which the square-root mode then prints as 80; a 60 with a make-up of 90
    // stays 60.
    const bool replaced = options.make_ups && score.value() < 60 && make_up.value() > score.value();
    return (*this)(replaced ? make_up : score);
  }
};

// Five bytes of course code, then eleven a grade: two of credits and three scores of three. Three
// full grades make 5 + 33 = 38, the width of the cr_data fields. hour_course cuts at the same
// places, so the two must change together.
std::string course_text(const Stusco& row, const Shown& shown) {
  const int semesters = shown.options.semesters;
  std::string text = row.d_clano.padded(5);
  for (int grade = 1; grade <= grades_of(semesters); ++grade) {
    text += either_half(row.credit_text(grade)) + shown.semester(row, grade, Semester::first);
    // The third grade then ends after its first score, and the text is 32 bytes long.
    if (grade == 3 && semesters == 5) break;
    text += shown.semester(row, grade, Semester::second) + shown(row.year_score(grade));
  }
  return text;
}

void write_area(WorkRow& row, const Stusco& area, const Shown& shown) {
  // One character of the aggregate's code names the area; codes outside 1 to 6 have no field in
  // the row and are left out.
  const int digit = area.d_clano.at(2) - '0';
  if (digit < 1 || digit > 6) return;
  const int semesters = shown.options.semesters;
  for (int grade = 1; grade <= 3; ++grade) {
    const Score& first = area.score(grade, Semester::first);
    // A cell with no semester score is not set at all. With one score present the cell is written
    // in full, so that each score keeps its place.
    if ((first.blank() && area.score(grade, Semester::second).blank()) || (grade == 3 && semesters == 4))
      continue;
    std::string cell = shown(first);
    if (grade != 3 || semesters != 5)
      cell += shown(area.score(grade, Semester::second)) + shown(area.year_score(grade));
    row.set(fmt::format("a{}{}", digit, grade), Text(cell));
  }
}

void write_record(WorkRow& row, std::span<const Stusco> record, const Shown& shown) {
  int course = 0;
  for (const Stusco& line : record) {
    if (line.is_aggregate()) {
      write_area(row, line, shown);
    } else if (++course <= hour_course_slots) {
      row.set(fmt::format("cr_data{:02}", course), Text(course_text(line, shown)));
    }
  }
}

}  // namespace

const WorkFields& tprvtmp_fields() {
  static const WorkFields fields = make_fields();
  return fields;
}

WorkTable tprvtmp(const Office& office) {
  return WorkTable(office, "tprvtmp", tprvtmp_fields());
}

std::vector<WorkRow> build_tprvtmp(Office& office, const TranscriptOptions& options) {
  constexpr ShownFields fields{.ranks = true, .year_scores = true};
  Cohort cohort(office, chosen_records(office, options.choice, fields), ClassOrder::second_then_first,
                fields);
  const Shown shown{options};
  const std::vector<Studata>& students = cohort.students();
  WorkRow heading(tprvtmp_fields());
  write_heading(heading, office);
  // Each row starts as a copy of the heading, which is therefore written once.
  std::vector<WorkRow> rows(students.size(), heading);
  Warnings missing;
  for (std::size_t place = 0; place < students.size(); ++place) {
    const Studata& student = students[place];
    const Perdata* personal = cohort.personal(student);
    if (!personal) {
      missing.add(padded(student, &Studata::st_no));
      // The row stays in place with its heading alone, because taking it out would shift the
      // places of the students after it.
      continue;
    }
    write_transcript_student(rows[place], cohort, student, *personal, options.semesters);
  }
  cohort.each_record([&](std::size_t place, std::span<const Stusco> record) {
    if (!cohort.personal(students[place])) return;
    write_record(rows[place], record, shown);
    // This is handed the row and no record, so write_record must have put the area cells there
    // first.
    write_transcript_averages(rows[place], options.semesters,
                              [](const AreaScores& academic) { return academic.avg4sems(); });
  });
  missing.tell(office.clerk, "個人資料檔中找不到學號：", Icon::stop);
  return rows;
}

NamedValues hour_course(const Text& text, const Lookups& names) {
  NamedValues course{{"cr_no", text.mid(1, 5)}, {"cr_name", Text(names.Fdcr_name(text.mid(1, 5)))}};
  for (int grade = 1; grade <= 3; ++grade) {
    // Positions count from 1: grade 1 starts at byte 6, grade 2 at 17 and grade 3 at 28.
    const int at = 6 + 11 * (grade - 1);
    // Credits are trimmed, while the scores keep their three bytes and so their alignment.
    course[fmt::format("w{}", grade)] = text.mid(at, 2).trimmed();
    course[fmt::format("u{}", grade)] = text.mid(at + 2, 3);
    course[fmt::format("l{}", grade)] = text.mid(at + 5, 3);
    course[fmt::format("t{}", grade)] = text.mid(at + 8, 3);
  }
  return course;
}

void print_tprove(Office& office, const TranscriptOptions& options) {
  const Lookups names(office.store);
  const char* layout = options.output == TranscriptOptions::Output::continuous ? "tprove" : "tprove_L";
  // The rows are passed as a function, so they are built only if print_transcript calls it.
  print_transcript(
      office, options, tprvtmp(office), [&] { return build_tprvtmp(office, options); }, layout,
      [names](PrintRow& page, const WorkRow& row) {
        std::vector<NamedValues>& courses = page.lists["courses"];
        for (int slot = 1; slot <= hour_course_slots; ++slot) {
          const Text text = row.text(fmt::format("cr_data{:02}", slot));
          // The slots are filled in order without gaps, so the first blank one ends the list.
          if (text.blank()) break;
          courses.push_back(hour_course(text, names));
        }
        add_area_cells(page, row);
        add_change_list(page, row, names);
      });
}

}  // namespace ostrel::certificates
