/*
 * Seeds the tables that the fee tests share: building the fixture stores a department and two
 * classes, and the helpers then add fee codes, students and the items given to them. The base
 * class supplies the store and add, so the same seeding serves tests with windows and tests
 * without.
 */
#pragma once

#include "fees/bank_file.h"
#include "fees/fee_codes.h"
#include "tests/support/failures.h"
#include "tests/support/office_test.h"

namespace ostrel::fees {

using ::testing::ElementsAre;
using testing::FailsSaying;
using ::testing::IsEmpty;

/// A home class and an elective group of the current term, and fee codes to give.
template <class Base>
class WithFees : public Base {
 protected:
  // The default mark is the one that both classes below carry.
  Feebase add_code(const Text& code, int amount, const Text& mark = "A") {
    return this->add(
        Feebase{.fe_mark = mark, .fe_num = code, .fe_name = "費" + code, .fe_fee = amount, .fe_yrul = "151"});
  }

  /// Student 31000n in seat `seat` of `code`, with personal data and a registry record.
  Text add_member(const ClassCode& code, int n, const Text& seat, const Text& name = "王小明") {
    // Padding to four digits turns n = 1 into 310001.
    const Text number = fmt::format("31{:04}", n);
    this->add(Scou{.sc_no = code, .sc_stno = number, .sc_clno = seat});
    // One student may be added to several classes: each call adds a class row, but the personal
    // and registry records are made once, so a later name is ignored.
    if (!this->store.where(&Perdata::p_no, number).exists())
      this->add(Perdata{.p_no = number, .p_name = name, .p_sex = 1, .p_add = "中山路1號"});
    if (!this->store.where(&Studata::st_no, number).exists()) this->add(Studata{.st_no = number});
    return number;
  }

  void give(const Text& student, std::initializer_list<const char*> codes) {
    for (const char* code : codes) this->add(Smfeetmp{.sc_stno = student, .fe_num = code});
  }

  std::vector<Text> items_of(const Text& student) {
    std::vector<Text> codes;
    for (const Smfeetmp& item :
         this->store.where(&Smfeetmp::sc_stno, student).order_by(Smfeetmp::by_item()).all())
      codes.push_back(item.fe_num);
    return codes;
  }

  const Deptno department = this->add(Deptno{.dp_no = "301", .dp_name = "機械科"});
  const Class home = this->add(Class{.cl_no = "15301311", .cl_name = "機械三1", .cl_mark1 = "A"});
  const Class group = this->add(Class{.cl_no = "153013A1", .cl_name = "機械三A", .cl_mark1 = "A"});
};

using FeesTest = WithFees<testing::OfficeTest>;

}  // namespace ostrel::fees
