#include <map>
#include <unordered_map>

#include "maintenance/predecessor_programs.h"
#include "platform/store/edits.h"

namespace ostrel::maintenance {
namespace {

constexpr std::array semesters{Semester::first, Semester::second};

/// "Z01" to "Z06" stand for the aggregate rows "A1" to "A6".
Text course_code_of(const Text& stored) {
  const Text code = stored.trimmed();
  for (int each = 1; each <= 6; ++each) {
    if (code.starts_with(fmt::format("Z0{}", each))) return Text(fmt::format("A{}", each));
  }
  return stored;
}

/// One semester's half of a credit text, "03"; blank when the term has no course. A credit of one digit
/// takes a "0" before it, and one of more than two is noted and left out.
Text credit_half_of(const Text& credit, const std::string& where, Notes& notes) {
  const Text trimmed = credit.trimmed();
  if (trimmed.blank() || std::string_view("X0XX").find(trimmed.view()) != std::string_view::npos) return {};
  if (trimmed.width() > 2) {
    notes.push_back(fmt::format("{}「{}」不是一或兩位的學分數，未轉入", where, trimmed.str()));
    return {};
  }
  return Text(big5::right_aligned(trimmed.view(), 2, '0'));
}

/// Sets one half as the credit texts hold it: "03/  " for the first, "  /03" for the second.
CreditText with_half(const CreditText& credits, Semester semester, const Text& half) {
  return semester == Semester::first ? CreditText(half + "/" + credits.mid(4, 2))
                                     : CreditText(credits.mid(1, 2) + "/" + half);
}

template <class Cell>
void fill(Cell& cell, Cell value, bool only_blank) {
  if (!only_blank || cell.blank()) cell = std::move(value);
}

}  // namespace

void import_scores(ImportRun& run) {
  const SourceTable& source = run.source("clscore");
  run.empty<Stusco>();
  Edits<Corse> courses = run.store.from<Corse>().order_by(Corse::by_code()).edit();
  std::unordered_map<Text, Corse*> course_of;
  for (Corse& course : courses) course_of.try_emplace(course.cr_no.trimmed(), &course);
  std::vector<Stusco> rows;
  struct First {
    std::size_t target;
    int row;
  };
  std::map<std::pair<Text, Text>, First> first_of;
  for (int row = 0; row < source.size(); ++row, ++run.read) {
    const Text number = source.text(row, "stdn_no"), stored = source.text(row, "cos_no");
    if (!taken(number)) continue;
    const Text code = course_code_of(stored);
    const auto [found, is_new] = first_of.try_emplace({number, code}, First{rows.size(), row});
    // A course is taken from its first row; an aggregate's further rows fill what the first left blank.
    if (!is_new && !is_aggregate(code)) {
      note_repeated(source, row, found->second.row, fmt::format("的學號 {}、課程 {}", number, stored),
                    run.notes);
      continue;
    }
    if (is_new) rows.push_back({.d_no = number, .d_clano = code});
    Stusco& target = rows[found->second.target];
    Corse* const course = course_of.contains(stored.trimmed()) ? course_of[stored.trimmed()] : nullptr;
    for (const Semester semester : semesters) {
      for (int grade = 1; grade <= 3; ++grade) {
        const std::string hour = fmt::format("hour{}{}", grade, static_cast<int>(semester));
        const std::string score = fmt::format("score{}{}", grade, static_cast<int>(semester));
        const Text half = credit_half_of(source.text(row, hour), source.where(row, hour), run.notes);
        if (half.blank()) continue;
        CreditText& credits = target.credit_text(grade);
        if (is_new || credits.half(semester).trimmed().blank()) credits = with_half(credits, semester, half);
        fill(target.score(grade, semester), Score::rounded(source.number(row, score, run.notes)), !is_new);
        if (!course) continue;
        CreditText& planned = course->credit_text(grade);
        if (!planned.half(semester).trimmed().blank()) planned = with_half(planned, semester, half);
      }
    }
  }
  run.insert(rows);
  courses.save();
}

namespace {

struct Conduct {
  Number scored, scoreg, scorez;
};

std::map<std::pair<Text, Text>, Conduct> conduct_scores(ImportRun& run) {
  const SourceTable& source = run.source("clscort");
  std::map<std::pair<Text, Text>, Conduct> scores;
  std::map<std::pair<Text, Text>, int> first_of;
  for (int row = 0; row < source.size(); ++row) {
    const Text number = source.text(row, "stdn_no"), term = source.text(row, "gdsm");
    if (const auto [first, is_new] = first_of.try_emplace({number, term}, row); !is_new) {
      note_repeated(source, row, first->second, fmt::format("的學號 {}、年級學期 {}", number, term),
                    run.notes);
      continue;
    }
    scores.try_emplace({number, term}, Conduct{source.number(row, "scored", run.notes),
                                               source.number(row, "scoreg", run.notes),
                                               source.number(row, "scorez", run.notes)});
  }
  return scores;
}

std::unordered_map<Text, Text> phrases(ImportRun& run) {
  const SourceTable& source = run.source("cltp");
  std::unordered_map<Text, Text> phrases;
  std::unordered_map<Text, int> first_of;
  for (int row = 0; row < source.size(); ++row) {
    const Text code = source.text(row, "tp_no");
    if (const auto [first, is_new] = first_of.try_emplace(code, row); !is_new) {
      note_repeated(source, row, first->second, fmt::format("的評語代碼 {}", code), run.notes);
      continue;
    }
    phrases.try_emplace(code, source.text(row, "tp_name").trimmed());
  }
  return phrases;
}

/// The phrases of the two comment codes, joined by "，"; a code that is blank or unknown adds nothing.
Text comment_of(const SourceTable& source, int row, const std::unordered_map<Text, Text>& phrases) {
  std::string comment;
  for (const char* field : {"tp1", "tp2"}) {
    const Text code = source.text(row, field);
    const auto found = code.blank() ? phrases.end() : phrases.find(code);
    if (found == phrases.end() || found->second.blank()) continue;
    comment += (comment.empty() ? "" : "，") + found->second;
  }
  return Text(comment);
}

/// The score-record rows of the student's conduct, group and academic scores, added when missing.
class AggregateRows {
 public:
  explicit AggregateRows(ImportRun& run)
      : rows_(run.store.from<Stusco>()
                  .where(&Stusco::d_clano, one_of({Text("A1"), Text("A2"), Text("A4")}))
                  .edit()) {
    for (Stusco& row : rows_) found_.try_emplace({row.d_no, row.d_clano}, &row);
  }

  Stusco& of(const Text& number, const char* code) {
    const auto [found, is_new] = found_.try_emplace({number, Text(code)}, nullptr);
    if (is_new) found->second = &rows_.add({.d_no = number, .d_clano = code});
    return *found->second;
  }

  void save() { rows_.save(); }

 private:
  Edits<Stusco> rows_;
  std::map<std::pair<Text, Text>, Stusco*> found_;
};

}  // namespace

void import_conduct(ImportRun& run) {
  const SourceTable& source = run.source("clsbgrp");
  const auto scores = conduct_scores(run);
  const auto comments = phrases(run);
  AggregateRows aggregates(run);
  run.read = source.size();
  for (const Semester semester : semesters) {
    const char digit = static_cast<char>('0' + static_cast<int>(semester));
    std::vector<Dscou> rows;
    for (int row = 0; row < source.size(); ++row) {
      const auto text = [&](std::string_view field) { return source.text(row, field); };
      const auto count = [&](std::string_view field, int width, bool always = false) {
        const Number value = source.number(row, field, run.notes);
        return value == 0 && !always ? Text() : count_text(value, width, source.where(row, field), run.notes);
      };
      const Text number = text("stdn_no"), grade_and_semester = text("gdsm");
      if (!taken(number) || grade_and_semester.at(2) != digit) continue;
      const int grade = grade_and_semester.at(1) - '0';
      if (grade < 1 || grade > 3) {
        run.notes.push_back(fmt::format("{}「{}」不是年級與學期，未轉入", source.where(row, "gdsm"),
                                        grade_and_semester.str()));
        continue;
      }
      const int year = number.at(1) - '0' + grade - 1;
      Dscou& conduct = rows.emplace_back(
          Dscou{.ds_no = ClassCode(fmt::format("9{}", year) + text("clas_no").padded(5) + digit),
                .ds_stno = number,
                .ds_clno = text("seat_no"),
                .ds_bas = count("base_sco", 2, true),
                .ds_abs1 = count("n_lv", 3),
                .ds_abs2 = count("l_knt", 3),
                .ds_abs3 = count("s_lv", 3),
                .ds_abs4 = count("p_lv", 3),
                .ds_abs5 = count("f_lv", 3),
                .ds_abs6 = count("pb_lv", 3),
                .ds_aw1 = count("good1", 2),
                .ds_aw2 = count("good2", 2),
                .ds_aw3 = count("good3", 2),
                .ds_pu1 = count("bad1", 2),
                .ds_pu2 = count("bad2", 2),
                .ds_pu3 = count("bad3", 2),
                .ds_xabs = count("nolvadd", 1),
                .ds_add = count("techadj", 1),
                .ds_other = count("hnadd", 1),
                .ds_cmt = comment_of(source, row, comments)});
      const auto found = scores.find({number, grade_and_semester});
      if (found == scores.end()) continue;
      const Conduct& score = found->second;
      conduct.ds_dsco = count_text(score.scored, 3, source.where(row, "scored"), run.notes);
      conduct.ds_gp = count_text(score.scoreg, 3, source.where(row, "scoreg"), run.notes);
      aggregates.of(number, aggregate::conduct).score(grade, semester) = Score::rounded(score.scored);
      aggregates.of(number, aggregate::group).score(grade, semester) = Score::rounded(score.scoreg);
      aggregates.of(number, aggregate::academic).score(grade, semester) = Score::rounded(score.scorez);
    }
    Query<Dscou>(run.store, semester == Semester::first ? schema_of<Dscou>() : twin_schema<Dscou>()).remove();
    run.insert(rows);
  }
  aggregates.save();
}

void import_course_letters(ImportRun& run) {
  const auto lettered = [](const Text& code) { return code.starts_with("A") && code.trimmed().width() > 2; };
  Edits<Corse> courses = run.store.from<Corse>().edit();
  for (Corse& course : courses) {
    ++run.read;
    if (!lettered(course.cr_no)) continue;
    course.cr_no = "C" + course.cr_no.from(2);
    ++run.written;
  }
  courses.save();
  Edits<Stusco> rows = run.store.from<Stusco>().edit();
  for (Stusco& row : rows) {
    ++run.read;
    if (!lettered(row.d_clano)) continue;
    row.d_clano = "C" + row.d_clano.from(2);
    ++run.written;
  }
  rows.save();
}

}  // namespace ostrel::maintenance
