#include "platform/store/value.h"

namespace ostrel {

Value Field::blank() const {
  return fitted(Text());
}

Value Field::fitted(Value value) const {
  switch (type) {
    case FieldType::text: {
      // Most texts fit already, and are kept without a copy of their characters.
      if (const Text* text = std::get_if<Text>(&value)) {
        // No character takes more room in Big5 than in UTF-8, so one of no more bytes than that fits.
        if (std::ssize(text->view()) <= width) return value;
        const std::string_view kept = big5::cut(text->view(), width);
        return kept.size() == text->view().size() ? *text : Text(kept);
      }
      return Text(big5::cut(to_text(value), width));
    }
    case FieldType::number: {
      const Number* number = std::get_if<Number>(&value);
      return (number ? *number : Number::leading(to_text(value))).rounded(decimals);
    }
    case FieldType::date:
      return std::holds_alternative<Date>(value) ? value : Date::parse_roc(to_text(value));
    case FieldType::logical: return to_text(value).find_first_of("TtYy1") == 0;
  }
  return value;
}

std::string Field::shown(const Value& value) const {
  const Number* number = std::get_if<Number>(&value);
  return number && type == FieldType::number ? number->text(0, decimals) : to_text(value);
}

std::string to_text(const Value& value) {
  struct {
    std::string operator()(const Text& text) const { return text.str(); }
    std::string operator()(Number number) const { return number.text(); }
    std::string operator()(Date date) const { return date.text(); }
    std::string operator()(bool flag) const { return flag ? "T" : "F"; }
  } spell;
  return std::visit(spell, value);
}

}  // namespace ostrel
