/*
 * Builds two fixed lists of rows from the subject tables and inserts them into the store, the
 * sixteen semester slots first and the four elective blocks after them.
 */
#include "sample_school/score_definitions.h"

namespace ostrel::sample {
namespace {

struct Subject {
  const char* name;
  const char* code;
};

constexpr std::array required{Subject{"國文", "ZZZ01"}, Subject{"英文", "ZZZ02"}, Subject{"數學", "ZZZ03"},
                              Subject{"德行", aggregate::conduct}};
constexpr std::array elective{Subject{"國文", "ZZZ01"}, Subject{"英文", "ZZZ02"}, Subject{"數學", "ZZZ03"},
                              Subject{"日語會話", "ZZZ51"}};

}  // namespace

void fill_score_definitions(Store& store) {
  std::vector<Uvcode> slots;
  for (const Subject& subject : required) {
    for (int grade = 1; grade <= 2; ++grade) {
      for (int semester = 1; semester <= 2; ++semester) {
        // The size is read before the row goes in, so the codes run from 03 to 18: 英文 of grade 2,
        // first semester, is the seventh row and gets 09.
        slots.push_back({.uvcode = fmt::format("{:02}", slots.size() + 3),
                         .name = fmt::format("{}{}{}", subject.name, grade == 1 ? "一" : "二",
                                             semester == 1 ? "上" : "下"),
                         .cr_no = subject.code,
                         .grade = grade,
                         .sem = semester});
      }
    }
  }
  std::vector<Uvcodes> blocks;
  // Codes here step by five, 03, 08, 13 and 18, and the rows carry no grade or semester.
  for (const Subject& subject : elective)
    blocks.push_back(
        {.uvcode = fmt::format("{:02}", blocks.size() * 5 + 3), .name = subject.name, .cr_no = subject.code});
  store.insert_all(slots);
  store.insert_all(blocks);
}

}  // namespace ostrel::sample
