/*
 * Decides whether a student is promoted, retained or has to make up, and turns stored marks into
 * words. The two factory functions turn the typed shares into predicates inside a PromotionRules,
 * and judge() applies these to a year's tally.
 */
#include "scores/promotion.h"

#include "platform/text/failure.h"
#include "school/pass_mark.h"

namespace ostrel::scores {
namespace {

// Numerator and denominator are one character each, so 1 and 2 give a half. A zero or blank
// denominator is refused before the division.
Number share_of(const Text& typed) {
  const Number denominator = typed.mid(3, 1).number();
  if (denominator == 0) throw Failure(fmt::format("比例<{}>不正確，分母不可以是零或空白", typed));
  return typed.left(1).number() / denominator;
}

}  // namespace

Text promotion_word(const Text& cell) {
  // Statuses count from 1 in the order of the words, so "1" gives the first word. A cell that
  // matches none comes back trimmed.
  for (int status = 1; const char* word : promotion_words)
    if (cell.trimmed() == std::to_string(status++)) return word;
  return cell.trimmed();
}

Promotion PromotionRules::judge(Number year_average, const YearTally& year) const {
  // Checked first, so a failed aggregate or a low score rules out both promotion and retention,
  // whatever the average. Further down, make_up is again the result when neither predicate holds.
  if (year.failed_aggregate || year.has_low_score) return Promotion::make_up;
  if (year_average >= usual_pass_mark)
    return few_enough_to_promote(year) ? Promotion::promoted : Promotion::make_up;
  return enough_to_retain(year) ? Promotion::retained : Promotion::make_up;
}

PromotionRules day_school_rules(const Text& hours_to_promote, const Text& courses_to_retain) {
  // The shares are worked out here, so a wrongly typed one fails when the rules are made, not
  // during judging.
  const Number hours = share_of(hours_to_promote);
  const Number courses = share_of(courses_to_retain);
  return {.low_score = 30,
          .few_enough_to_promote =
              [hours](const YearTally& year) {
                // Either limit is enough: two failed courses pass however many hours they have.
                return year.failed_hours <= year.mean.weight * hours || year.failed_courses <= 2;
              },
          .enough_to_retain =
              [courses](const YearTally& year) { return year.failed_courses > year.courses * courses; }};
}

PromotionRules continuing_school_rules(const FailedShares& to_promote, const FailedShares& to_retain,
                                       Number low_score) {
  const auto within = [](const FailedShares& shares) {
    return [courses = share_of(shares.courses), hours = share_of(shares.hours)](const YearTally& year) {
      return year.failed_courses <= year.courses * courses || year.failed_hours <= year.mean.weight * hours;
    };
  };
  return {.low_score = low_score,
          .few_enough_to_promote = within(to_promote),
          .enough_to_retain = std::not_fn(within(to_retain)),
          .codes_in_brackets = true};
}

}  // namespace ostrel::scores
