#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "platform/store/value.h"
#include "school/term.h"

namespace ostrel {

struct SettingValue {
  std::string name;
  Value value;
};

/// A named value of the settings file: Text, int, Number, bool or Date. The fallback stands in while the
/// file lacks the name or holds another type under it. A screen declares its own beside its rules.
template <class T>
struct Setting {
  std::string name;
  T fallback{};

  SettingValue as(const T& value) const { return {name, Value(value)}; }
};

namespace setting {

inline const Setting<Text> s_ttl{"s_ttl", "高級職業學校"};      ///< the school's full name
inline const Setting<Text> s_ttl_s{"s_ttl_s", "高級職業學校"};  ///< see Settings::system_name
inline const Setting<Text> s_ttle3c{"s_ttle3c", "本校"};        ///< the school's short name
inline const Setting<Text> s_ttlno{"s_ttlno", "000000"};        ///< the school's code
inline const Setting<int> s_year{"s_year", 115};                ///< school year, in full
inline const Setting<int> s_ul{"s_ul", 1};                      ///< semester, 1 or 2
inline const Setting<int> s_exam{"s_exam", 1};                  ///< exam, 1 to 5
inline const Setting<int> s_dir{"s_dir", 3};           ///< division, 1 to 6; 4 is the continuing school
inline const Setting<Text> s_e_out{"s_e_out", "3"};    ///< first digit of the change codes of leaving
inline const Setting<Text> s_e_new{"s_e_new", "1"};    ///< first digit of the change codes of entry
inline const Setting<int> s_chkpwd{"s_chkpwd", 0};     ///< 1: score entry asks the teacher's password
inline const Setting<int> s_a1u_lim{"s_a1u_lim", 50};  ///< least first-semester score of a passed year
inline const Setting<Text> s_addc{"s_addc"};           ///< address
inline const Setting<Text> s_tel{"s_tel"};
inline const Setting<Text> s_fax{"s_fax"};
inline const Setting<Text> s_sttl{"s_sttl"};
inline const Setting<Text> s_sflog{"s_sflog"};
inline const Setting<Text> s_database{"s_database"};  ///< a PostgreSQL URL; blank for the SQLite file

/// Each of the above at its fallback.
std::vector<SettingValue> first_values();

// Settings of single screens that the start checks, here so that it can see them; the screens bring them in
// with `using`.

/// From this score on, a failing year of conduct is raised to a pass.
inline const Setting<int> s_a2u_lim{"s_a2u_lim", 60};
/// 1: it is compared with the year's value; otherwise with the first semester's.
inline const Setting<int> s_a2u_limchk{"s_a2u_limchk", 1};
inline const Setting<int> s_scofee1{"s_scofee1", 600};     ///< the price of a credit in a general course
inline const Setting<int> s_scofee2{"s_scofee2", 800};     ///< in a practice course
inline const Setting<int> s_above_sco{"s_above_sco", 40};  ///< the lowest score the make-up list takes
inline const Setting<int> s_re40_sco{"s_re40_sco", 40};    ///< the retake score that ends the need to retake
inline const Setting<int> s_only_rfee{"s_only_rfee", 1};   ///< 1: only paid rows count as demand
/// The school's collective registration unit code of the university tests.
inline const Setting<Text> s_uschno{"s_uschno"};
/// The school's code in the joint technical-college test, typed on its screen.
inline const Setting<Text> s_42ttlno{"s_42ttlno"};

/// The system's years begin at ROC 100. A two-digit year reads back as one of the hundred years that end
/// ten after the current one, so that year 100 stays itself up to the current year 189.
inline constexpr int first_year = 100, last_year = 189;

/// A whole-number setting of the above and the values that it may hold.
struct Range {
  const Setting<int>& setting;
  int least, most;
};

/// Those of the above that hold a year, a code, a flag, a limit or a price.
std::span<const Range> ranges();
/// Its entry in `ranges()`, for the control that edits it.
const Range& range_of(const Setting<int>& setting);

/// A text setting that fills a field of a file for an outside body, or is compared as a code: at most so
/// many Big5 bytes, and with `digits` only digits. A blank one is left to the screen that uses it.
struct TextLimit {
  const Setting<Text>& setting;
  int widest;
  bool digits = false;
};

/// Those of the above that go into such a field or are compared as a digit.
std::span<const TextLimit> text_limits();
/// Its entry in `text_limits()`, for the box that edits it.
const TextLimit& limit_of(const Setting<Text>& setting);

}  // namespace setting

/// The settings file, which every PC of the office shares. A missing file is an empty one; a damaged
/// one is a Failure, and is never overwritten.
class Settings {
 public:
  explicit Settings(std::filesystem::path file);

  /// Sees what other PCs have saved, and forgets what was set for now.
  void reload();

  template <class T>
  bool has(const Setting<T>& setting) const {
    return stored<T>(setting.name).has_value();
  }

  template <class T>
  T get(const Setting<T>& setting) const {
    return stored<T>(setting.name).value_or(setting.fallback);
  }

  /// Saves at once, into the file as it now stands, so that what others saved survives.
  template <class T>
  void set(const Setting<T>& setting, const std::type_identity_t<T>& value) {
    set_all({setting.as(value)});
  }

  /// Saves several in one step: `set_all({s_year.as(115), s_ul.as(2)})`.
  void set_all(const std::vector<SettingValue>& values);

  /// In memory only, until the file is next read.
  void set_for_now(const std::vector<SettingValue>& values);

  /// A Failure that names the first of these that the file holds as another type, so that nothing starts on
  /// the fallback unnoticed.
  void check(std::span<const SettingValue> expected) const;
  /// A Failure that names the first of these that the file holds as a number outside its range, as a
  /// number that is not whole or as no number, so that no year, exam or limit is taken that the office
  /// did not mean.
  void check(std::span<const setting::Range> ranges) const;
  /// A Failure that names the first of these that the file holds wider than its field, with another
  /// character where a digit belongs, or as no text, so that no file for an outside body is cut.
  void check(std::span<const setting::TextLimit> limits) const;

  /// A missing file, or one that holds nothing.
  bool empty() const { return values_.empty(); }

  Term term() const { return {get(setting::s_year), semester_of(get(setting::s_ul))}; }

  /// `s_ttl_s`, or the school's full name while that is missing.
  Text system_name() const { return get(has(setting::s_ttl_s) ? setting::s_ttl_s : setting::s_ttl); }

  const std::filesystem::path& file() const { return file_; }

 private:
  template <class T>
  std::optional<T> stored(const std::string& name) const {
    const auto found = values_.find(name);
    if (found == values_.end()) return std::nullopt;
    if constexpr (std::same_as<T, int>) {
      if (const auto* number = std::get_if<Number>(&found->second)) return number->to_int();
    } else {
      if (const auto* value = std::get_if<T>(&found->second)) return *value;
    }
    // The file has no blank date, and holds an empty text for one.
    if (std::same_as<T, Date> && found->second == Value(Text())) return T();
    return std::nullopt;
  }

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace ostrel
