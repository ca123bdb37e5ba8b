/*
 * Writes a student's earned credits for three grades as fixed-width halves, one for each semester,
 * and as running totals that carry on from grade to grade.
 */
#include "certificates/earned_fields.h"

namespace ostrel::certificates {
namespace {

std::string half(int credits, int width) {
  return credits == 0 ? std::string(width, ' ') : Number(credits).text(width);
}

}  // namespace

void write_earned(WorkRow& row, const credits::CreditsByGrade& sums, bool with_required) {
  static const std::array<std::vector<std::string>, 4> names{numbered("gwt", 1, 3), numbered("awt", 1, 3),
                                                             numbered("gwtb", 1, 3), numbered("awtb", 1, 3)};
  int total = 0, required = 0, all_halves = 0, required_halves = 0;
  for (int grade = 1; grade <= 3; ++grade) {
    const auto& [earned, of_required] = sums[grade - 1];
    // A grade without credits leaves its fields unset, and the totals pass on unchanged to the
    // next grade.
    if (earned.total() == 0) continue;
    // Starting from three blanks keeps the second semester in its own half: 0 and 22 credits give
    // three blanks, then 22 in three places.
    std::string running(3, ' '), running_required(3, ' ');
    if (earned.first != 0) {
      running = Number(total += earned.first).text(3);
      running_required = Number(required += of_required.first).text(3);
    }
    // The required total follows the same test as the earned one. A semester with only other
    // credits repeats it: 12 stays 12 instead of turning blank.
    if (earned.second != 0) {
      running += Number(total += earned.second).text(3);
      running_required += Number(required += of_required.second).text(3);
    }
    row.set(names[0][grade - 1], Text(half(earned.first, 2) + half(earned.second, 2)));
    row.set(names[1][grade - 1], Text(running));
    all_halves += earned.total();
    required_halves += of_required.total();
    if (!with_required) continue;
    row.set(names[2][grade - 1], Text(half(of_required.first, 2) + half(of_required.second, 2)));
    row.set(names[3][grade - 1], Text(running_required));
  }
  if (!with_required) return;
  row.set("gra_twt", Text(Number(all_halves).text(3)));
  row.set("gra_bwt", Text(Number(required_halves).text(3)));
  row.set("gra_swt", Text(Number(all_halves - required_halves).text(3)));
}

}  // namespace ostrel::certificates
