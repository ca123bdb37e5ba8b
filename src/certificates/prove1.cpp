/*
 * Builds, stores and prints certificates whose course texts each hold all three grades. A student
 * with more than line_slots courses runs on into further rows. build_pprvtmp gathers the rows by
 * student and joins them in the cohort's order, because printout_of knows a certificate by
 * neighbouring rows with the same number. Further rows repeat only a few fields, and the rest is
 * filled in from the first page at printing.
 */
#include "certificates/prove1.h"

#include "certificates/score_slots.h"
#include "certificates/tprove.h"
#include "framework/utility/runs.h"
#include "scores/promotion.h"

namespace ostrel::certificates {
namespace {

void texts(WorkFields& fields, const std::vector<std::string>& names, int width) {
  for (const std::string& name : names) fields.text(name, width);
}

WorkFields make_fields() {
  WorkFields fields;
  heading_fields(fields);
  student_fields(fields);
  texts(fields, numbered("st_yr", 1, 3), 3);
  fields.text("st_gpap1", 30).text("st_gdoc1", 30).text("cl_name", 8).text("sc_clno", 2);
  change_fields(fields);
  for (const char* kind : {"st_num", "st_ord"})
    for (const char* half : {"u", "l"}) texts(fields, numbered(fmt::format("{}{}", kind, half), 1, 3), 2);
  fields.text("avg_a1p", 5);
  std::vector<std::string> courses;
  for (int slot = 1; slot <= line_slots; ++slot) courses.push_back(fmt::format("cr_data{:02}", slot));
  texts(fields, courses, 41);
  texts(fields, area_names("a", 6, 3), 9);
  texts(fields, numbered("g", 1, 6), 3);
  texts(fields, numbered("a7", 1, 3), 4);
  return fields;
}

// Makes the 41 places of a cr_data field: 5 for the number, 2 + 3 + 3 + 3 = 11 for each of three
// grades, and 3 for d_grasco, so 5 + 33 + 3. The last score thus stands at 39 to 41, where
// print_prove1 cuts it out as grad.
std::string course_text(const Stusco& row) {
  std::string text = row.d_clano.padded(5);
  for (int grade = 1; grade <= 3; ++grade)
    text += either_half(row.credit_text(grade)) + score_slot(row.score(grade, Semester::first)) +
            score_slot(row.score(grade, Semester::second)) + score_slot(row.year_score(grade));
  return text + score_slot(row.d_grasco);
}

void write_area(WorkRow& row, const Stusco& area) {
  const int digit = area.d_clano.at(2) - '0';
  // Area 7 carries a status for each year instead of scores. 1, 2 and 3 become their promotion
  // word, and anything else is set to an empty text.
  if (digit == 7) {
    for (int grade = 1; grade <= 3; ++grade) {
      const Text status = area.year_score(grade).trimmed();
      const bool known = status == "1" || status == "2" || status == "3";
      row.set(fmt::format("a7{}", grade), known ? scores::promotion_word(status) : Text());
    }
    return;
  }
  if (digit < 1 || digit > 6) return;
  for (int grade = 1; grade <= 3; ++grade) {
    const Score& first = area.score(grade, Semester::first);
    const Score& second = area.score(grade, Semester::second);
    const Score& year = area.year_score(grade);
    // A grade with no score at all is not written, so its field stays as it was. Otherwise the
    // three slots stand at 1, 4 and 7, where add_area_cells cuts them, even if one or two are
    // blank.
    if (first.blank() && second.blank() && year.blank()) continue;
    row.set(fmt::format("a{}{}", digit, grade),
            Text(score_slot(first) + score_slot(second) + score_slot(year)));
  }
  row.set(fmt::format("g{}", digit), Text(score_slot(area.d_grasco)));
}

/// What a row that goes on with a student's courses repeats of the first.
WorkRow continuation(const WorkRow& first, const Office& office, const Studata& student) {
  // st_no ties the row to its certificate, and cl_name and sc_clno keep it beside the first row
  // when sorted by class, so these three must stay in the list. A third row is made from the
  // second, so it too gets only what is listed here.
  WorkRow row(pprvtmp_fields());
  for (const char* name : {"st_no", "p_name", "p_sex", "p_birth", "st_yr1", "st_yr2", "st_yr3", "year",
                           "month", "day", "cor", "cl_name", "sc_clno"})
    row.set(name, first.get(name));
  row.set("schnum", office.settings.get(setting::s_ttlno));
  // The department's code stays where its name is missing.
  row.set("dp_name", first.text("dp_name").blank() ? Text(student.st_dept.padded(3)) : first.text("dp_name"));
  return row;
}

void write_record(std::vector<WorkRow>& rows, const Office& office, const Studata& student,
                  std::span<const Stusco> record) {
  int slot = 0;
  for (const Stusco& line : record) {
    if (line.is_aggregate()) {
      // An aggregate goes on whichever row is last at that moment, so one that comes after all the
      // courses stands on the student's last row.
      write_area(rows.back(), line);
      continue;
    }
    // The test comes before a course is written, so exactly line_slots courses leave no empty
    // second row; one more opens it and takes cr_data01.
    if (slot == line_slots) {
      rows.push_back(continuation(rows.back(), office, student));
      slot = 0;
    }
    rows.back().set(fmt::format("cr_data{:02}", ++slot), Text(course_text(line)));
  }
}

}  // namespace

const WorkFields& pprvtmp_fields() {
  static const WorkFields fields = make_fields();
  return fields;
}

WorkTable pprvtmp(const Office& office) {
  return WorkTable(office, "pprvtmp", pprvtmp_fields());
}

std::vector<WorkRow> build_pprvtmp(Office& office, const RegistryChoice& choice, bool without_date) {
  constexpr ShownFields shown{.ranks = true, .year_scores = true};
  Cohort cohort(office, chosen_records(office, choice, shown), ClassOrder::first_then_second, shown);
  const std::vector<Studata>& students = cohort.students();
  WorkRow heading(pprvtmp_fields());
  // The date is left out here and not at printing, so rows read back from the table show or lack
  // it as they were built.
  write_heading(heading, office, !without_date);
  // A student whose courses go past the fields of a row goes on in rows of his own.
  std::vector<std::vector<WorkRow>> by_student(students.size(), {heading});
  Warnings missing;
  for (std::size_t place = 0; place < students.size(); ++place) {
    const Studata& student = students[place];
    const Perdata* personal = cohort.personal(student);
    if (!personal) {
      missing.add(padded(student, &Studata::st_no));
      continue;
    }
    // Each student has only his heading row at this point. This pass must run before the records
    // are written, because continuation copies the fields set here.
    WorkRow& row = by_student[place].front();
    write_student(row, cohort, student, *personal);
    for (int grade = 1; grade <= 3; ++grade) {
      row.set(fmt::format("st_yr{}", grade), whole_year(student.year_of_grade(grade), cohort.year()));
      for (const Semester semester : both_semesters) {
        const char* half = semester == Semester::first ? "u" : "l";
        row.set(fmt::format("st_num{}{}", half, grade), student.class_size(grade, semester));
        row.set(fmt::format("st_ord{}{}", half, grade), student.rank(grade, semester));
      }
    }
    row.set("avg_a1p", student.st_ord);
    row.set("st_gpap1", Text(student.st_gpap1));
    row.set("st_gdoc1", Text(student.st_gdoc1));
    write_class(row, cohort.class_of(student), student, false);
    write_changes(row, cohort.changes(student));
  }
  cohort.each_record([&](std::size_t place, std::span<const Stusco> record) {
    // A student without personal data gets no scores either; his row stays a bare heading, and
    // printout_of joins no rows without a number.
    if (cohort.personal(students[place])) write_record(by_student[place], office, students[place], record);
  });
  std::vector<WorkRow> rows;
  for (std::vector<WorkRow>& of_student : by_student) std::ranges::move(of_student, std::back_inserter(rows));
  missing.tell(office.clerk, "個人資料檔中找不到學號：", Icon::stop);
  return rows;
}

// Gives an empty text for a blank kind, where title_text would give a full-width space.
Text hour_title(Kind kind) {
  return kind == Kind::blank ? Text() : title_text(kind);
}

// A score certificate leaves its second title empty as well; transfer and study read the same as
// in hour_title.
Text hour_title1(Kind kind) {
  return kind == Kind::scores ? Text() : hour_title(kind);
}

void print_prove1(Office& office, const Prove1Options& options) {
  office.settings.reload();
  // The paper decides the layout, while the rows are the same for both, so one build can be
  // printed on either.
  Layout layout = find_layout(office.app_root, options.continuous ? "prove1" : "prove1_L");
  const WorkTable table = pprvtmp(office);
  std::vector<WorkRow> rows;
  if (options.recount) {
    rows = build_pprvtmp(office, options.choice, options.without_date);
    table.write(rows, office);
  } else {
    rows = table.read();
  }
  const Lookups names(office.store);
  NamedValues given{{"ttl", office.settings.get(setting::s_ttl).trimmed()},
                    {"ttls", office.settings.get(setting::s_ttle3c).trimmed()},
                    {"t_kind", hour_title(options.kind)},
                    {"t_kind1", hour_title1(options.kind)},
                    {"t_yy", options.t_yy},
                    {"t_word", options.t_word},
                    {"t_num", options.t_num}};
  // The page function holds its own copies of names and given, since it is kept in the printout
  // and called for each page.
  office.clerk.print(printout_of(std::move(layout), in_print_order(std::move(rows), options.range),
                                 [names, given](const WorkRow& row) {
                                   PrintRow page = print_row(row);
                                   // insert leaves alone what the page already has, so a field of
                                   // the row would win over a given text of the same name.
                                   page.values.insert(given.begin(), given.end());
                                   std::vector<NamedValues>& courses = page.lists["courses"];
                                   for (int slot = 1; slot <= line_slots; ++slot) {
                                     const Text text = row.text(fmt::format("cr_data{:02}", slot));
                                     if (text.blank()) break;
                                     courses.push_back(hour_course(text, names));
                                     courses.back()["grad"] = text.mid(39, 3);
                                   }
                                   add_area_cells(page, row);
                                   // A further row has no change codes, so its list comes out
                                   // empty, and carry_over then puts in the first page's changes.
                                   add_change_list(page, row, names);
                                   return page;
                                 }),
                     options.destination);
}

}  // namespace ostrel::certificates
