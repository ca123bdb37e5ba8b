/*
 * Reads the TOML settings file into a map of typed values, saves changes to it and checks what it
 * holds. Reading goes through `parsed`, `value_of` and `values_of`. Saving parses the file afresh,
 * puts the new values into that table, replaces the file by way of a staged one and rebuilds the
 * map from the same table. The checks look at the map alone, pass over names it lacks, and throw a
 * `refusal` at the first value that does not fit.
 */
#include "school/settings.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include <toml++/toml.h>

#include "platform/files/replace.h"
#include "platform/text/failure.h"

namespace ostrel {
namespace {

toml::table parsed(const std::filesystem::path& file) {
  std::error_code trouble;
  // Only a file known to be missing counts as empty. If its existence cannot be determined,
  // reading goes ahead, so the trouble is not mistaken for an installation without settings.
  if (!std::filesystem::exists(file, trouble) && !trouble) return {};
  try {
    return toml::parse(read_file(file));
  } catch (const toml::parse_error& error) {
    throw Failure(fmt::format("設定檔 {} 第 {} 行的內容有誤，請修正後再試。", file.string(),
                              error.source().begin.line));
  }
}

// Arrays, tables, times and the like have no counterpart and yield nothing. `values_of` then
// leaves them out of the map, but they stay in the file, since saving works on the parsed table.
std::optional<Value> value_of(const toml::node& node) {
  constexpr double largest = 1e9;
  if (const auto* text = node.as_string()) return Text(text->get());
  if (const auto* flag = node.as_boolean()) return flag->get();
  if (const auto* date = node.as_date()) return Date::gregorian((*date)->year, (*date)->month, (*date)->day);
  if (const auto* whole = node.as_integer()) return Number(whole->get());
  // The bound also turns away infinities and NaN, for which the comparison is false.
  if (const auto* real = node.as_floating_point(); real && std::abs(real->get()) < largest)
    return Number::nearest(real->get());
  return std::nullopt;
}

void put(toml::table& table, const SettingValue& setting) {
  const auto assign = [&](auto value) { table.insert_or_assign(setting.name, std::move(value)); };
  if (const auto* flag = std::get_if<bool>(&setting.value)) return assign(*flag);
  // A whole number is written as a TOML integer, so a year appears as 115 and not as 115.0.
  if (const auto* number = std::get_if<Number>(&setting.value))
    return number->is_whole() ? assign(std::llround(number->to_double())) : assign(number->to_double());
  if (const auto* date = std::get_if<Date>(&setting.value); date && !date->blank())
    return assign(toml::date(date->gregorian_year(), date->month(), date->day()));
  // Text ends up here, and so does a blank date, which TOML cannot express as a date.
  assign(to_text(setting.value));
}

std::map<std::string, Value, std::less<>> values_of(const toml::table& table) {
  std::map<std::string, Value, std::less<>> values;
  for (const auto& [name, node] : table) {
    if (auto value = value_of(node)) values.emplace(name.str(), std::move(*value));
  }
  return values;
}

template <class Entry, class T>
const Entry& entry_of(std::span<const Entry> entries, const Setting<T>& setting) {
  // Entries are matched by the address of the setting, not by its name, so callers must pass the
  // declared object itself; a copy would not be found.
  const auto found = std::ranges::find(entries, &setting, [](const Entry& each) { return &each.setting; });
  // A missing entry is a mistake in the program, not in the file, hence no Failure.
  if (found == entries.end()) throw std::logic_error(setting.name + " is not checked at start");
  return *found;
}

// An empty text fits even where digits are demanded, because `all_of` is true over nothing. With a
// limit of 6, three Chinese characters at two each just fit.
bool fits(const Text& text, const setting::TextLimit& limit) {
  return text.width() <= limit.widest && (!limit.digits || std::ranges::all_of(text.view(), is_digit));
}

std::string_view type_name(const Value& value) {
  if (std::holds_alternative<Number>(value)) return "數字";
  if (std::holds_alternative<bool>(value)) return "true 或 false";
  if (std::holds_alternative<Date>(value)) return "日期";
  return "文字(以引號括住)";
}

Failure refusal(const std::filesystem::path& file, std::string_view name, std::string_view should_be,
                const Value& found) {
  return Failure(fmt::format("設定檔 {} 的 {} 應為{}，現在是「{}」。請修正後再開啟系統。", file.string(),
                             name, should_be, to_text(found)));
}

/// What the file holds under the name, or nothing; a Failure when it holds another type.
template <class T>
const T* held(const std::map<std::string, Value, std::less<>>& values, const std::filesystem::path& file,
              const std::string& name) {
  const auto found = values.find(name);
  if (found == values.end()) return nullptr;
  if (const T* value = std::get_if<T>(&found->second)) return value;
  // The empty `T()` serves only to name the expected type in the message.
  throw refusal(file, name, type_name(T()), found->second);
}

}  // namespace

std::vector<SettingValue> setting::first_values() {
  // `as` turns settings of different types into the one type SettingValue, so a single vector can
  // hold them in the order given.
  const auto fallbacks = [](const auto&... each) { return std::vector{each.as(each.fallback)...}; };
  return fallbacks(s_ttl, s_ttl_s, s_ttle3c, s_ttlno, s_year, s_ul, s_exam, s_dir, s_e_out, s_e_new, s_chkpwd,
                   s_a1u_lim, s_addc, s_tel, s_fax, s_sttl, s_sflog, s_database);
}

std::span<const setting::Range> setting::ranges() {
  // The entries refer to the declared settings instead of copying them, which the lookup by
  // address in `entry_of` depends on. Being static, the array outlives the returned span.
  static const Range all[]{{s_year, first_year, last_year},
                           {s_ul, 1, 2},
                           {s_exam, 1, 5},
                           {s_dir, 1, 6},
                           {s_chkpwd, 0, 1},
                           {s_a1u_lim, 0, 999},
                           {s_a2u_lim, 0, 100},
                           {s_scofee1, 0, 999},
                           {s_scofee2, 0, 999},
                           {s_above_sco, 0, 99},
                           {s_re40_sco, 0, 999},
                           {s_only_rfee, 0, 1}};
  return all;
}

const setting::Range& setting::range_of(const Setting<int>& setting) {
  return entry_of(ranges(), setting);
}

std::span<const setting::TextLimit> setting::text_limits() {
  static const TextLimit all[]{
      {s_ttlno, 6}, {s_uschno, 3}, {s_42ttlno, 3}, {s_e_out, 1, true}, {s_e_new, 1, true}};
  return all;
}

const setting::TextLimit& setting::limit_of(const Setting<Text>& setting) {
  return entry_of(text_limits(), setting);
}

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {
  reload();
}

void Settings::reload() {
  // The assignment comes last, so a file that fails to parse leaves the earlier values in place.
  values_ = values_of(parsed(file_));
}

void Settings::set_all(const std::vector<SettingValue>& values) {
  toml::table table = parsed(file_);
  for (const SettingValue& each : values) put(table, each);
  std::ostringstream text;
  text << table << '\n';
  // It holds the portal's first password: the folder's group may read it, as the office's clerks share it,
  // and nobody else.
  StagedFile staged(file_);
  // Access is settled before the text is written, and the commit follows only when both have
  // succeeded.
  staged.shared_as(file_.parent_path());
  staged.write(text.str());
  staged.commit();
  // This brings in what other PCs have saved and drops values from `set_for_now` that were not
  // saved here.
  values_ = values_of(table);
}

void Settings::check(std::span<const SettingValue> expected) const {
  for (const SettingValue& each : expected) {
    const auto found = values_.find(each.name);
    // The index tells which type the variant holds. A name that the file lacks passes, as its
    // fallback applies.
    if (found == values_.end() || found->second.index() == each.value.index()) continue;
    // A blank date is saved as an empty text, so that pair is no mismatch.
    if (std::holds_alternative<Date>(each.value) && found->second == Value(Text())) continue;
    throw refusal(file_, each.name, type_name(each.value), found->second);
  }
}

void Settings::check(std::span<const setting::Range> ranges) const {
  for (const setting::Range& range : ranges) {
    // What is no number at all is left to the type check, or to the screen that puts its default in place.
    const auto found = values_.find(range.setting.name);
    const auto* number = found == values_.end() ? nullptr : std::get_if<Number>(&found->second);
    // Being whole is tested apart from the limits: 1.5 for `s_ul` lies between 1 and 2 and is
    // still refused.
    if (!number || (number->is_whole() && *number >= range.least && *number <= range.most)) continue;
    throw refusal(file_, range.setting.name, fmt::format(" {} 到 {} 的整數", range.least, range.most),
                  *number);
  }
}

void Settings::check(std::span<const setting::TextLimit> limits) const {
  for (const setting::TextLimit& limit : limits) {
    // A code typed without quotes, such as 123456, parses as a number, and `held` refuses it
    // before any width is measured.
    const Text* text = held<Text>(values_, file_, limit.setting.name);
    if (!text || fits(*text, limit)) continue;
    throw refusal(file_, limit.setting.name,
                  limit.digits ? fmt::format("空白或 {} 位數字", limit.widest)
                               : fmt::format("至多 {} 個字元的文字(中文字算 2 個)", limit.widest),
                  *text);
  }
}

void Settings::set_for_now(const std::vector<SettingValue>& values) {
  // The file is not touched, so the next `reload` or save rebuilds the map without these values.
  for (const SettingValue& each : values) values_.insert_or_assign(each.name, each.value);
}

}  // namespace ostrel
