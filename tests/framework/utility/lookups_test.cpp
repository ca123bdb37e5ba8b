#include "framework/utility/lookups.h"

#include <gtest/gtest.h>

#include "school/tables.h"

namespace ostrel {
namespace {

struct LookupsTest : ::testing::Test {
  Store store{":memory:", catalog()};
  Lookups names{store};
};

TEST_F(LookupsTest, StudentsOfAnyYearAreFoundByTheirWholeNumber) {
  store.insert(Perdata{.p_no = "511001", .p_name = " 林小美", .p_sex = 2});
  store.insert(Perdata{.p_no = "511001", .p_name = "重複", .p_sex = 1});
  store.insert(Perdata{.p_no = "411002", .p_name = "王大明", .p_sex = 1});
  EXPECT_EQ(names.fdpname("511001"), " 林小美");
  EXPECT_EQ(names.fem_mark("511001", "#"), "#林小美");
  EXPECT_EQ(names.fem_mark("411002"), " 王大明");
  EXPECT_EQ(names.fem_mark("5110"), R"(??--??)");
  EXPECT_EQ(names.fdpname(""), "查無此人");
}

TEST_F(LookupsTest, EachCodeHasItsFoundUnknownAndBlankText) {
  store.insert(Class{.cl_no = "15301111", .cl_name = "機械一甲"});
  store.insert(Sir{.sr_no = "T01", .sr_name = "歐陽美華"});
  store.insert(Corse{.cr_no = "30101", .cr_name = "車床", .cr_kind = 4});
  store.insert(Deptno{.dp_no = "301", .dp_name = " 機械科", .dp_ename = "Mechanics"});
  store.insert(Deptno{.dp_no = "302", .dp_name = "電子"});
  store.insert(Ecode{.code = "211", .name = "休學"});
  store.insert(Stutaskw{.tk_no = "1", .tk_name = "領班"});
  const std::pair<std::string, const char*> cases[] = {{names.Fdcl_name("15301111"), "機械一甲"},
                                                       {names.Fdcl_name("14301111"), "14301111"},
                                                       {names.FdSrna("T01"), "歐陽美"},
                                                       {names.FdSrna("T02"), "??T02"},
                                                       {names.FdSrna(""), "      "},
                                                       {names.FdCrna("30101"), "<實>車床"},
                                                       {names.Fdcr_name("30101"), "車床"},
                                                       {names.Fdcr_name(""), "XXXXXX"},
                                                       {names.FdDept("301"), "機械科"},
                                                       {names.department_title("301"), "機械科"},
                                                       {names.department_title("302"), "電子科"},
                                                       {names.FdDeptE("301"), "Mechanics"},
                                                       {names.FdECode("211"), "休學"},
                                                       {names.FdTaskW("1"), "領班"},
                                                       {names.FdTaskW("2"), "???????2"},
                                                       {names.FdTaskW(""), "        "}};
  for (const auto& [found, wanted] : cases) EXPECT_EQ(found, wanted);
}

}  // namespace
}  // namespace ostrel
