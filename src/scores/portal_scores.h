#pragma once

#include "framework/utility/office.h"
#include "school/tables.h"

/// The exchange of scores with the web portal's .dbf files.
namespace ostrel::scores {

/// The portal's score file.
inline const Setting<Text> s_webdir{"s_webdir", R"(h:\scorec.dbf)"};

// clang-format off

/// What is used of a row of the portal's score file. It has no field for exam 3.
struct PortalScore : Record {
  OSTREL_TABLE(PortalScore, "scorec",
    (cl_no,   ClassCode, 8),
    (cr_no,   Text,      5),
    (sc_stno, Text,      8),
    (d1,      Score,     3),
    (d2,      Score,     3),
    (f1,      Score,     3),   // final exam
    (tat,     Score,     3))   // semester total
};

/// What is used of the portal's copy of a selection row.
struct PortalSelection : Record {
  OSTREL_TABLE(PortalSelection, "sltcor",
    (cl_no,   ClassCode, 8),
    (cr_no,   Text,      5),
    (sc_stno, Text,      8),
    (sco5,    Number,    5, 1))
};

/// A score that the portal has otherwise.
struct ScoreDifference : Record {
  OSTREL_TABLE(ScoreDifference, "t_show",
    (cl_no,   ClassCode, 8),
    (cr_no,   Text,      5),
    (sc_stno, Text,      8),
    (sco1,    Score,     3),   // ours
    (sco2,    Score,     3))   // the portal's
};

// clang-format on

/// A Failure unless the file is there and is a score file.
void check_portal_file(const std::filesystem::path& file);
/// A Failure for the exam that the portal does not keep.
Score PortalScore::*portal_field(int exam);

struct PortalImport {
  int exam = 1;
  bool narrowed = false;  ///< to the grade or, without one, the class; and to the course, if there is one
  Text class_code;
  Text grade;
  Text course;
  bool only_show = false;
};

/// Takes the portal's scores of the current term, and returns where they differed.
std::vector<ScoreDifference> import_portal_scores(Office& office, const std::filesystem::path& file,
                                                  const PortalImport& options);

/// Blanks the zeros of the term's class courses that have no other score, and returns how many.
int clear_portal_zeros(Office& office, const std::filesystem::path& file, int exam);

struct UploadCounts {
  int selections = 0;
  int scores = 0;
};

/// The semester totals of the courses that these classes open, into the rows that the portal already has.
UploadCounts upload_semester_totals(Office& office, const std::vector<Class>& classes);

}  // namespace ostrel::scores
