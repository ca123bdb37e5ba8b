#pragma once

#include "credits/failed_files.h"
#include "tests/support/failures.h"
#include "tests/support/office_test.h"
#include "tests/support/workbooks.h"

namespace ostrel::credits {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::row_text;
using testing::Texts;

/// The rows of a sheet from `first` on.
inline Texts rows_from(const Sheet& sheet, int first) {
  Texts rows;
  for (int row = first; row <= sheet.last_row(); ++row) rows.push_back(row_text(sheet, row));
  return rows;
}

template <class Row>
Texts each_as(const std::vector<Row>& rows, auto text_of) {
  Texts texts;
  for (const Row& row : rows) texts.emplace_back(std::invoke(text_of, row));
  return texts;
}

/// One third-grade class of the current term, on top of OfficeTest or a screen test.
template <class Base>
class WithClass : public Base {
 protected:
  /// Student 31000n in seat 0n, registered and with personal data.
  Studata add_student(int seat, Text name, Text identity = {}) {
    const Text number = fmt::format("31{:04}", seat);
    this->add(Scou{.sc_no = home.cl_no, .sc_stno = number, .sc_clno = seat_number(seat)});
    this->add(Perdata{.p_no = number,
                      .p_name = name,
                      .p_sex = 2 - seat % 2,
                      .p_tel = "02-23456789#12",
                      .p_add = "中山路1號",
                      .zip1 = "100"});
    return this->add(Studata{.st_no = number, .st_entno3 = identity});
  }

  std::filesystem::path failed_file() { return failed_credit_file(this->office, usual_stem(this->office)); }

  const Class home = this->add(Class{
      .cl_no = "15301311", .cl_name = "機械三1", .cl_numu = 3, .cl_mark1 = "A", .cl_gra1 = 4, .cl_gra2 = 6});
};

using CreditsTest = WithClass<testing::OfficeTest>;

}  // namespace ostrel::credits
