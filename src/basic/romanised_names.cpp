/*
 * Spells Chinese names by looking up each character's syllable in cncvt. Both public functions
 * load a Syllables table and call spell, but differ in the rows they load and in how they treat
 * blanks. Characters that are not found are gathered in Syllables::missing, which romanise_school
 * alone writes back.
 */
#include "basic/romanised_names.h"

#include <unordered_map>

namespace ostrel::basic {
namespace {

using Characters = std::span<const std::string_view>;

class Syllables {
 public:
  explicit Syllables(const Query<Cncvt>& table) {
    // The first row of a repeated character counts. One with a blank eword1 is still known, so it
    // never enters missing and is not inserted twice.
    for (const Cncvt& row : table.only({&Cncvt::cword, &Cncvt::eword1}).all())
      known_.try_emplace(row.cword, row.eword1.blank() ? Text(unknown_syllable) : row.eword1.trimmed());
  }

  const Text& of(const Text& character) {
    // The placeholder stays in known_, so a character that many names share enters missing once.
    const auto [entry, is_new] = known_.try_emplace(character, unknown_syllable);
    if (is_new) missing.push_back({.cword = character, .eword1 = unknown_syllable});
    return entry->second;
  }

  std::vector<Cncvt> missing;

 private:
  std::unordered_map<Text, Text> known_;
};

/// Two narrow characters in a row take the place of one Chinese character.
std::vector<std::string_view> places_of(std::string_view name) {
  std::vector<std::string_view> places;
  for (const std::string_view character : big5::characters(name)) {
    // A completed pair has size 2 and takes no more: "ABC" gives "AB" and "C".
    if (character.size() == 1 && !places.empty() && places.back().size() == 1) {
      places.back() = {places.back().data(), 2};
    } else {
      places.push_back(character);
    }
  }
  return places;
}

enum class Blanks { spelt, passed_over };

std::string hyphenated(Characters part, Syllables& syllables, Blanks blanks) {
  std::string spelt;
  for (const std::string_view character : part) {
    if (blanks == Blanks::passed_over && (trim(character).empty() || character == "　")) continue;
    if (!spelt.empty()) spelt += '-';
    spelt += syllables.of(character).view();
  }
  return spelt;
}

Text spell(const Text& name, Syllables& syllables, Blanks blanks) {
  if (name.blank()) return {};
  const std::vector<std::string_view> places = places_of(trim(name));
  // Four places or more give a surname of two, fewer a surname of one. The blank check above
  // ensures the one place that first() needs.
  const std::size_t surname_length = places.size() > 3 ? 2 : 1;
  const std::string surname = hyphenated(Characters(places).first(surname_length), syllables, blanks);
  return surname + "," + hyphenated(Characters(places).subspan(surname_length), syllables, blanks);
}

}  // namespace

Text romanised_name(Store& store, const Text& name) {
  Syllables syllables(
      store.where(&Cncvt::cword, one_of(places_of(trim(name)), [](Text place) { return place; })));
  return spell(name, syllables, Blanks::spelt);
}

void romanise_school(Store& store) {
  Transaction transaction(store);
  Syllables syllables(store.from<Cncvt>());
  auto students =
      store.from<Perdata>().order_by(Perdata::by_number()).only({&Perdata::p_name, &Perdata::p_ename}).edit();
  for (Perdata& student : students)
    if (student.p_ename.blank() || student.p_ename.contains(unknown_syllable))
      student.p_ename = spell(student.p_name, syllables, Blanks::passed_over);
  students.save();
  store.insert_all(syllables.missing);
  transaction.commit();
}

}  // namespace ostrel::basic
