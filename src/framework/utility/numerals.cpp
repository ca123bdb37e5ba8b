#include "framework/utility/numerals.h"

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
      if (digit != '1' || place != 1) result += digits[digit - '1'];
      result += units[place];
    }
    if (place == 8) result += "億";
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

}  // namespace ostrel
