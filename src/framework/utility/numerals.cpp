/*
 * Spells whole numbers in Chinese numerals, digit by digit from the highest place, in two styles:
 * one skips zeros altogether, the other speaks each inner run of them as one 零.
 */
#include "framework/utility/numerals.h"

#include <utility>

#include "platform/text/big5.h"

namespace ostrel {
namespace {

std::string spelt(int whole, std::string_view numerals, std::string_view ten) {
  const auto digits = big5::characters(numerals);
  const std::string_view units[] = {"", ten, "佰", "仟", "", "拾", "佰", "仟", "", "拾"};
  const std::string text = std::to_string(std::abs(whole));
  std::string result = whole < 0 ? "負" : "";
  for (std::size_t place = text.size(); const char digit : text) {
    --place;
    if (digit != '0') {
      // A 1 in the tens place is left out before its unit: 15 gives 十五, but 115 keeps its hundred
      // as 一佰十五.
      if (digit != '1' || place != 1) result += digits[digit - '1'];
      result += units[place];
    }
    if (place == 8) result += "億";
    // After 億 with no digits in the next four places, 萬 would be false: 100000005 gives 一億五.
    if (place == 4 && !result.ends_with("億")) result += "萬";
  }
  return result;
}

}  // namespace

std::string NTCONVERT1(Number number) {
  return spelt(number.to_int(), "一二三四五六七八九", "十");
}

std::string NTCONVERT2(Number number) {
  return spelt(number.to_int(), "壹貳參肆伍陸柒捌玖", "拾");
}

std::string amount_in_words(Number number) {
  const auto digits = big5::characters("零壹貳參肆伍陸柒捌玖");
  const std::string_view units[] = {"", "拾", "佰", "仟"}, groups[] = {"", "萬", "億"};
  const int whole = number.to_int();
  // The loop writes nothing for zeros alone, so 0 is answered here.
  if (whole == 0) return std::string(digits[0]);
  const std::string text = std::to_string(std::abs(whole));
  std::string result = whole < 0 ? "負" : "";
  bool spoken = false, zeros = false, group_spoken = false;
  for (std::size_t place = text.size(); const char digit : text) {
    --place;
    if (digit == '0') {
      // Only noted here and written before the next nonzero digit, so trailing zeros stay silent:
      // 100000005 gives 壹億零伍.
      zeros = spoken;
    } else {
      if (std::exchange(zeros, false)) result += digits[0];
      result.append(digits[digit - '0']).append(units[place % 4]);
      spoken = group_spoken = true;
    }
    if (place % 4 == 0 && std::exchange(group_spoken, false)) result += groups[place / 4];
  }
  return result;
}

}  // namespace ostrel
