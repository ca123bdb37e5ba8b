/*
 * Spells a statement's parameters as C strings for an engine, with a null pointer for NULL.
 */
#include "platform/store/statement.h"

namespace ostrel {
namespace {

const char* spelt(const Parameter& parameter, std::string& digits) {
  if (const auto* text = std::get_if<std::string>(&parameter)) return text->c_str();
  if (const auto* whole = std::get_if<std::int64_t>(&parameter))
    return (digits = std::to_string(*whole)).c_str();
  if (const auto* number = std::get_if<Number>(&parameter)) return (digits = number->text()).c_str();
  return nullptr;
}

}  // namespace

const char* const* TextArguments::of(std::span<const Parameter> parameters) {
  // Sized before any pointer is taken, since growing later would move the strings pointed into.
  // Texts are not copied, so the parameters must outlive the pointers.
  digits_.resize(parameters.size());
  pointers_.resize(parameters.size());
  for (std::size_t each = 0; each < parameters.size(); ++each)
    pointers_[each] = spelt(parameters[each], digits_[each]);
  return pointers_.data();
}

}  // namespace ostrel
