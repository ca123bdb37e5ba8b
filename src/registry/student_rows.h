#pragma once

#include "platform/store/keyed.h"
#include "school/tables.h"

namespace ostrel::registry {

inline std::optional<Studata> registry_record(Store& store, const Text& student) {
  return store.where(&Studata::st_no, student).first();
}

inline std::optional<Perdata> personal_data(Store& store, const Text& student) {
  return store.where(&Perdata::p_no, student).first();
}

/// Those who entered in this school year, in the order of their numbers.
inline Query<Studata> entered_in(Store& store, int year) {
  return store.where(&Studata::st_year, year_digits(year)).order_by(Studata::by_number());
}

/// Rows that a job finds by a key and makes where they are missing, and then saves at once.
template <Declared Row, class... Cells>
class FoundOrAdded {
 public:
  /// `rows` must take in every stored row that will be asked for.
  explicit FoundOrAdded(const Query<Row>& rows, Cells Row::*... key)
      : rows_(rows.edit()), by_key_(rows_, key...), key_(key...) {}

  Row& operator()(const Cells&... key) {
    if (Row* found = by_key_.find(key...)) return *found;
    Row& row = rows_.add();
    std::apply([&](auto... field) { ((row.*field = key), ...); }, key_);
    by_key_.add(row);
    ++added_;
    return row;
  }

  int added() const { return added_; }
  void save() { rows_.save(); }

 private:
  Edits<Row> rows_;
  Keyed<Row, Cells...> by_key_;
  std::tuple<Cells Row::*...> key_;
  int added_ = 0;
};

}  // namespace ostrel::registry
