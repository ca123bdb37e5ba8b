/*
 * Decides on each change whether a box's text may stand, and later turns it into a value and back.
 * With a mask, accept rebuilds the text through it; without one, it checks whether the text could
 * still grow into a value of the field's type. It therefore lets unfinished input pass, and
 * value_of makes the final check of a date.
 */
#include "framework/utility/entry.h"

#include <algorithm>

#include "platform/text/failure.h"

namespace ostrel {
namespace {

constexpr int date_width = 9;  // yyy/mm/dd

bool is_slot(char place) {
  return place == '9' || place == '!' || place == 'X';
}

// A character two places wide needs two slots. It can't go into "9" places, since its first byte
// is no digit.
bool fits(std::string_view character, std::string_view places) {
  const std::size_t width = big5::width(character);
  if (places.size() < width) return false;
  return std::ranges::all_of(places.substr(0, width), [&](char place) {
    return place == '9' ? character == " " || is_digit(character[0]) : is_slot(place);
  });
}

std::optional<std::string> through_mask(std::string_view typed, std::string_view mask) {
  std::string result;
  for (const std::string_view character : big5::characters(typed)) {
    const std::size_t literal = std::ranges::find_if_not(mask, is_slot) - mask.begin();
    // A typed blank is left to fill a slot, even where the next literal is a blank.
    if (character != " " && mask.substr(literal).starts_with(character)) {
      // Typing the next literal ends the group before it.
      result.append(literal, ' ').append(character);
      // With the mask "999/99", typing "5/" gives "5", two blanks and "/", and leaves "99" to
      // fill.
      mask.remove_prefix(literal + character.size());
      continue;
    }
    // Literals that were not typed are put in when the next character arrives: "1234" in "999/99"
    // becomes "123/4".
    for (; !mask.empty() && !is_slot(mask.front()); mask.remove_prefix(1)) result += mask.front();
    // Also refuses what is typed past the end, where no places are left.
    if (!fits(character, mask)) return std::nullopt;
    result += mask.front() == '!' ? upper(character) : std::string(character);
    mask.remove_prefix(big5::width(character));
  }
  return result;
}

bool begins_number(std::string_view typed, const Field& field) {
  const std::size_t point = typed.find('.');
  std::string_view whole = typed.substr(0, point);
  // The point and the decimals take their share of the width: width 6 with 2 decimals leaves 3
  // places for the whole part, minus sign included.
  if (std::ssize(whole) > field.width - (field.decimals ? field.decimals + 1 : 0)) return false;
  if (whole.starts_with('-')) whole.remove_prefix(1);
  // Holds for an empty part too, so a lone "-" or a leading "." can be typed on the way to a
  // number.
  if (!std::ranges::all_of(whole, is_digit)) return false;
  if (point == typed.npos) return true;
  const std::string_view decimals = typed.substr(point + 1);
  return field.decimals > 0 && std::ssize(decimals) <= field.decimals &&
         std::ranges::all_of(decimals, is_digit);
}

bool could_be(std::string_view typed, const Field& field) {
  switch (field.type) {
    case FieldType::number: return begins_number(typed, field);
    case FieldType::date:
      return typed.size() <= date_width && typed.find_first_not_of("0123456789/.-") == typed.npos;
    default: return big5::width(typed) <= field.width;
  }
}

}  // namespace

std::optional<std::string> Entry::accept(std::string_view typed) const {
  if (!mask.empty()) return through_mask(typed, mask);
  if (!could_be(typed, field)) return std::nullopt;
  return std::string(typed);
}

Value Entry::value_of(std::string_view typed) const {
  if (field.type != FieldType::date) return field.fitted(Text(typed));
  const Date day = Date::parse_roc(typed);
  // Blanks and separators alone mean no date and pass as a blank one; anything else that doesn't
  // parse is refused.
  if (day.blank() && typed.find_first_not_of(" /.-") != typed.npos)
    throw Failure(fmt::format("日期<{}>不正確，請依 年/月/日 輸入", typed));
  return day;
}

std::string Entry::shown(const Value& value) const {
  if (field.name.empty()) return to_text(value);
  const std::string text = field.shown(value);
  return field.type == FieldType::number ? std::string(trim(text)) : text;
}

int Entry::width() const {
  if (!mask.empty()) return big5::width(mask);
  return field.type == FieldType::date ? date_width : field.width;
}

}  // namespace ostrel
