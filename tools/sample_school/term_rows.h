#pragma once

#include <tuple>

#include "school/tables.h"

namespace ostrel::sample {

/// What one cohort leaves in the tables in one term.
class TermRows {
 public:
  template <Declared Row>
  Row& add(Row row) {
    return std::get<std::vector<Row>>(tables_).emplace_back(std::move(row));
  }

  void save(Store& store) {
    std::apply([&](auto&... rows) { (store.insert_all(rows), ...); }, tables_);
  }

 private:
  template <class... Rows>
  using Tables = std::tuple<std::vector<Rows>...>;

  Tables<Class, Scou, Scotab, Sltcor, Dscou, Awrec, Award, Absence, Timetable, Exam, Grasco, Crtable, Proaw,
         Beditsco>
      tables_;
};

}  // namespace ostrel::sample
