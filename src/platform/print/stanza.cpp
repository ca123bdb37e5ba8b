/*
 * Reads typed values from a parsed TOML table and turns a wrong type, range or key into a Failure
 * that names the file and line. An absent key gives an empty result, while a present one is
 * checked before its value is returned. A Stanza only points into the parsed document, which
 * therefore has to outlive it.
 */
#include "platform/print/stanza.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace ostrel {
namespace {

Failure wrong_kind(const toml::node& node, std::string_view key, std::string_view kind) {
  return layout_failure(node.source(), fmt::format("{} 必須是{}", key, kind));
}

template <class Kind>
std::optional<Kind> exactly(const toml::node* node, std::string_view key, std::string_view kind) {
  // The strict test comes first because value() also converts between types: 2.0 would pass for an
  // integer.
  if (node && !node->is<Kind>()) throw wrong_kind(*node, key, kind);
  return node ? node->value<Kind>() : std::nullopt;
}

double length_of(const toml::node& node, std::string_view key) {
  const auto length = node.value<double>();
  // Written as a negated comparison so that nan, which TOML allows, fails as well. Negative
  // lengths pass down to -2000.
  if (!length || !(std::abs(*length) <= 2000)) throw wrong_kind(node, key, "不超過 2000 的數字");
  return *length;
}

}  // namespace

Failure layout_failure(const toml::source_region& where, std::string_view fault) {
  return Failure(
      fmt::format("報表格式檔 {} 第 {} 行有誤：{}", where.path ? *where.path : "", where.begin.line, fault));
}

Stanza::Stanza(const toml::node& node) : table_(node.as_table()) {
  // The other methods use `table_` without a test and rely on this one.
  if (!table_) throw layout_failure(node.source(), "此處必須是 { … }");
}

void Stanza::allow_only(std::initializer_list<std::string_view> key_lists) const {
  for (const auto& [key, value] : *table_) {
    // The blanks make the search match whole keys: where only "font_size" is listed, "size" is
    // still refused.
    const std::string word = fmt::format(" {} ", key.str());
    if (std::ranges::none_of(key_lists, [&](auto keys) { return keys.find(word) != keys.npos; })) {
      throw layout_failure(value.source(), fmt::format("此處不能使用 {}", key.str()));
    }
  }
}

std::optional<Stanza> Stanza::stanza(std::string_view key) const {
  return find(key) ? std::optional(Stanza(*find(key))) : std::nullopt;
}

std::optional<std::string> Stanza::text(std::string_view key) const {
  return exactly<std::string>(find(key), key, "文字");
}

std::optional<bool> Stanza::flag(std::string_view key) const {
  return exactly<bool>(find(key), key, " true 或 false");
}

std::optional<double> Stanza::length(std::string_view key) const {
  return find(key) ? std::optional(length_of(*find(key), key)) : std::nullopt;
}

std::optional<int> Stanza::count(std::string_view key) const {
  constexpr std::string_view kind = " 1 至 500 的整數";
  const auto count = exactly<std::int64_t>(find(key), key, kind);
  // Checked on the 64-bit value, before the return narrows it to int.
  if (count && (*count < 1 || *count > 500)) throw wrong_kind(*find(key), key, kind);
  return count;
}

std::vector<double> Stanza::lengths(std::string_view key, std::size_t least, std::size_t most) const {
  std::vector<double> lengths;
  for (const toml::node& each : list(key)) lengths.push_back(length_of(each, key));
  // An absent key passes with no numbers, but a key with an empty list is held to `least`.
  if (find(key) && (lengths.size() < least || lengths.size() > most)) {
    throw wrong_kind(
        *find(key), key,
        least == most ? fmt::format(" {} 個數字", least) : fmt::format(" {} 至 {} 個數字", least, most));
  }
  return lengths;
}

const toml::array& Stanza::list(std::string_view key) const {
  // Static, because a reference to it is returned.
  static const toml::array none;
  const toml::node* node = find(key);
  if (node && !node->is_array()) throw wrong_kind(*node, key, " [ … ]");
  return node ? *node->as_array() : none;
}

}  // namespace ostrel
