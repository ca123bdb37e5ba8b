#pragma once

#include <functional>
#include <map>
#include <ranges>
#include <span>
#include <tuple>
#include <vector>

namespace ostrel {

/// Finds rows that were read as a set by the values of some fields. It points into the rows, which must
/// outlive it.
///
///     auto records = store.where(&Stusco::d_no, one_of(members, &Scou::sc_stno)).edit();
///     Keyed by_course(records, &Stusco::d_no, &Stusco::d_clano);
///     if (Stusco* row = by_course.find(number, "A1")) ...
template <class Row, class... Cells>
class Keyed {
 public:
  template <class Rows>
  Keyed(Rows& rows, Cells std::remove_const_t<Row>::*... fields) : fields_(fields...) {
    for (Row& row : rows) add(row);
  }

  void add(Row& row) {
    // Rows mostly arrive in key order, for which the hint saves the search.
    auto key = std::apply([&](auto... field) { return std::tuple(row.*field...); }, fields_);
    groups_.try_emplace(groups_.end(), std::move(key))->second.push_back(&row);
  }

  /// The first row with this key, or null.
  Row* find(const Cells&... key) const {
    const auto rows = group(key...);
    return rows.empty() ? nullptr : rows.front();
  }

  bool contains(const Cells&... key) const { return !group(key...).empty(); }

  /// Every row with this key, in the order they were given.
  auto all(const Cells&... key) const {
    return group(key...) | std::views::transform([](Row* row) -> Row& { return *row; });
  }

 private:
  std::span<Row* const> group(const Cells&... key) const {
    const auto found = groups_.find(std::tie(key...));
    return found == groups_.end() ? std::span<Row* const>() : found->second;
  }

  std::tuple<Cells std::remove_const_t<Row>::*...> fields_;
  std::map<std::tuple<Cells...>, std::vector<Row*>, std::less<>> groups_;
};

template <class Rows, class Owner, class... Cells>
Keyed(Rows&, Cells Owner::*...)
    -> Keyed<std::remove_reference_t<std::ranges::range_reference_t<Rows>>, Cells...>;

}  // namespace ostrel
