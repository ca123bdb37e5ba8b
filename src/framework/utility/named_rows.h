#pragma once

#include "platform/store/keyed.h"
#include "school/tables.h"

namespace ostrel {

/// The rows, each as a `Named`: a struct that adds its student's name and sex to the row.
template <class Named, Declared Row>
std::vector<Named> with_names(const Query<Row>& query, Text Row::*student) {
  const std::vector<Row> rows = query.all();
  const std::vector<Perdata> people = query.store()
                                          .where(&Perdata::p_no, one_of(rows, student))
                                          .only({&Perdata::p_no, &Perdata::p_name, &Perdata::p_sex})
                                          .all();
  const Keyed by_number(people, &Perdata::p_no);
  std::vector<Named> named;
  for (const Row& row : rows) {
    const Perdata* person = by_number.find(row.*student);
    named.push_back(person ? Named{row, person->p_name, person->p_sex} : Named{row});
  }
  return named;
}

}  // namespace ostrel
