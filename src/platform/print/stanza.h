#pragma once

#include <optional>
#include <string>
#include <vector>

#include <toml++/toml.h>

#include "platform/text/failure.h"

namespace ostrel {

/// A mistake in a layout file, with the file and the line.
Failure layout_failure(const toml::source_region& where, std::string_view fault);

/// A table of a layout file. People edit these by hand, so a value of the wrong kind and a misspelt
/// key are failures and never pass for defaults.
class Stanza {
 public:
  explicit Stanza(const toml::node& node);

  /// Each argument lists keys, with a blank before and after every one.
  void allow_only(std::initializer_list<std::string_view> key_lists) const;
  Failure failure(std::string_view fault) const { return layout_failure(table_->source(), fault); }

  const toml::node* find(std::string_view key) const { return table_->get(key); }
  std::optional<Stanza> stanza(std::string_view key) const;
  std::optional<std::string> text(std::string_view key) const;
  std::optional<bool> flag(std::string_view key) const;
  std::optional<double> length(std::string_view key) const;
  std::optional<int> count(std::string_view key) const;
  /// Empty when the key is absent; otherwise from `least` to `most` numbers.
  std::vector<double> lengths(std::string_view key, std::size_t least, std::size_t most) const;
  /// Empty when the key is absent.
  const toml::array& list(std::string_view key) const;

 private:
  const toml::table* table_;
};

}  // namespace ostrel
