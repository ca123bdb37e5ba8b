/*
 * Sorts birth dates into age buckets, labels the buckets, and sorts classes by size.
 */
#include "statistics/age_buckets.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace ostrel::statistics {
namespace {

int age_on_last_of_august(int year, Date birth) {
  // Born in September 95, a student is 14 in year 110; born in August 95, 15.
  const bool after_august = birth.month() > 8;
  return year - birth.roc_year() - (after_august ? 1 : 0);
}

}  // namespace

int judgeyear(int year, Date birth) {
  return std::clamp(age_on_last_of_august(year, birth) - 12, 1, 9);
}

int judgeyearB(int year, Date birth) {
  const int age = age_on_last_of_august(year, birth);
  if (age < 25) return std::max(age - 12, 1);
  return age < 45 ? 13 : age < 65 ? 14 : 15;
}

std::string age_text(int bucket, bool continuing) {
  // Indexed from bucket 13, in `judgeyearB`'s order.
  static constexpr std::array wide{"25-45", "45-65", "65"};
  if (bucket == 1) return "14";
  if (bucket == 9 && !continuing) return "21";
  if (bucket >= 13) return wide[bucket - 13];
  return fmt::format("{}-{}", bucket + 12, bucket + 13);
}

int jugb(int head_count) {
  // The first test is needed: 5 heads would otherwise give 0.
  return head_count <= 24 ? 1 : std::min((head_count - 15) / 10 + 1, 5);
}

}  // namespace ostrel::statistics
