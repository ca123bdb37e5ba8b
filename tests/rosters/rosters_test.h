#pragma once

#include "platform/files/replace.h"
#include "rosters/roster_efile.h"
#include "tests/support/office_test.h"

namespace ostrel::testing {

/// Two departments of new students in the first semester of 115.
class RostersTest : public OfficeTest {
 protected:
  /// An empty location puts the tables in the installation's folder, where another PC can reach them.
  explicit RostersTest(const std::string& location = ":memory:") : OfficeTest(Data::empty, location) {
    add(Deptno{.dp_no = "301", .dp_name = "機械"});
    add(Deptno{.dp_no = "302", .dp_name = "電子"});
    add(County{.ct_no = "63", .ct_name = "臺北市"});
  }

  /// A member of the class with personal data and a registry record.
  Studata student(const Class& home, const Text& number, const Text& name, Studata registry = {}) {
    add(Scou{.sc_no = home.cl_no, .sc_stno = number, .sc_clno = number.mid(5, 2)});
    add(Perdata{.p_no = number,
                .p_name = name,
                .p_sex = 1,
                .p_id = "A1" + number.str() + "00",
                .p_birth = Date::roc(99, 12, 31)});
    registry.st_no = number;
    if (registry.st_dept.blank()) registry.st_dept = home.cl_no.department();
    registry.st_grade = "1";
    return add(registry);
  }

  std::filesystem::path upload(const std::string& file) const {
    return rosters::upload_folder(office) / file;
  }
  std::string bytes(const std::string& file) const { return read_file(upload(file)); }

  /// Passes python3-dbfread the script, with `dbf` and the folder's files at hand.
  void check_in_python(const std::string& script) const {
    const std::filesystem::path file = office.app_root / "check.py";
    replace_file(
        file, "import dbfread\ndef dbf(name): return list(dbfread.DBF(name, encoding='cp950'))\n" + script);
    EXPECT_EQ(std::system(fmt::format("cd '{}' && /usr/bin/python3 '{}'",
                                      rosters::upload_folder(office).string(), file.string())
                              .c_str()),
              0);
  }

  /// Of each sheet as the written file holds it: its page footer and the rows before which pages break.
  Texts pages_as_written(const Workbook& book) const {
    const std::filesystem::path file = folder / "pages.xlsx";
    write_xlsx(book, file);
    const Workbook written = read_workbook(file);
    Texts sheets;
    for (int each = 1; each <= written.size(); ++each) {
      const Sheet& sheet = written.sheet(each);
      sheets.push_back(fmt::format("{}|{}", sheet.page.footer, fmt::join(sheet.page_breaks(), ",")));
    }
    return sheets;
  }

  /// Leaves the workbook among the pictures.
  static void keep(const Workbook& book, std::string_view name) {
    if (const auto file = picture_path(name, ".xlsx")) write_xlsx(book, *file);
  }

  /// Reviews without a change.
  rosters::Review glance = [](Table&, const std::string&) {};
};

}  // namespace ostrel::testing
