#include "framework/utility/lookups.h"

#include <unordered_set>

#include "framework/utility/wording.h"
#include "school/tables.h"

namespace ostrel {
namespace {

/// A table's rows by code. The first look-up reads all whose codes begin with the same `batch` bytes.
template <Declared Row, class Code = Text>
class Directory {
 public:
  Directory(Query<Row> rows, Code Row::*code, int batch = 0)
      : query_(std::move(rows)), code_(code), batch_(batch) {}

  const Row* find(const Text& code) {
    if (const Text start = code.left(batch_); !read_.contains(start)) {
      for (Row& row : (start.blank() ? query_ : query_.where(code_, starts_with(start))).all()) {
        rows_.try_emplace(Text(row.*code_), std::move(row));
      }
      read_.insert(start);
    }
    const auto found = rows_.find(code);
    return found == rows_.end() ? nullptr : &found->second;
  }

 private:
  Query<Row> query_;
  Code Row::*code_;
  int batch_;
  std::unordered_set<Text> read_;
  std::unordered_map<Text, Row> rows_;
};

template <class Row>
std::string name_or_query(Directory<Row>& directory, const Text& code, auto name_of) {
  if (code.blank()) return std::string(6, ' ');
  const Row* row = directory.find(code);
  return row ? Text(name_of(*row)).str() : "??" + code;
}

}  // namespace

struct Lookups::Tables {
  Store& store;
  // These two grow with the years, and their codes begin with the year.
  Directory<Perdata> students{store.from<Perdata>().only({&Perdata::p_no, &Perdata::p_name, &Perdata::p_sex}),
                              &Perdata::p_no, 1};
  Directory<Class, ClassCode> classes{store.from<Class>().only({&Class::cl_no, &Class::cl_name}),
                                      &Class::cl_no, 2};
  Directory<Sir> teachers{store.from<Sir>().only({&Sir::sr_no, &Sir::sr_name}), &Sir::sr_no};
  Directory<Corse> courses{store.from<Corse>().only({&Corse::cr_no, &Corse::cr_name, &Corse::cr_kind}),
                           &Corse::cr_no};
  Directory<Deptno> departments{store.from<Deptno>(), &Deptno::dp_no};
  Directory<Ecode> changes{store.from<Ecode>(), &Ecode::code};
  Directory<Stutaskw> cadres{store.from<Stutaskw>(), &Stutaskw::tk_no};
};

Lookups::Lookups(Store& store) : tables_(std::make_shared<Tables>(Tables{store})) {}

std::string Lookups::fdpname(const Text& student) const {
  const Perdata* row = tables_->students.find(student);
  return row ? row->p_name.str() : "查無此人";
}

std::string Lookups::fem_mark(const Text& student, const Text& marker) const {
  const Perdata* row = tables_->students.find(student);
  return row ? ostrel::fem_mark(row->p_name, row->p_sex, marker) : R"(??--??)";
}

std::string Lookups::Fdcl_name(const Text& class_code) const {
  const Class* row = tables_->classes.find(class_code);
  return (row ? row->cl_name : class_code).str();
}

std::string Lookups::Fdcr_name(const Text& course) const {
  const Corse* row = tables_->courses.find(course);
  return row ? row->cr_name.str() : "XXXXXX";
}

std::string Lookups::FdTaskW(const Text& code) const {
  if (code.blank()) return std::string(8, ' ');
  const Stutaskw* row = tables_->cadres.find(code);
  return row ? row->tk_name.str() : std::string(7, '?') + code;
}

std::string Lookups::FdSrna(const Text& teacher) const {
  return name_or_query(tables_->teachers, teacher, [](const Sir& row) { return row.sr_name.left(6); });
}

std::string Lookups::FdCrna(const Text& course) const {
  return name_or_query(tables_->courses, course, [](const Corse& row) {
    return (row.is_practice() ? "<實>" : "") + row.cr_name.trimmed();
  });
}

std::string Lookups::FdDept(const Text& department) const {
  return name_or_query(tables_->departments, department,
                       [](const Deptno& row) { return row.dp_name.trimmed(); });
}

std::string Lookups::department_title(const Text& department) const {
  std::string name = FdDept(department);
  return name.ends_with("科") ? name : name + "科";
}

std::string Lookups::FdDeptE(const Text& department) const {
  return name_or_query(tables_->departments, department,
                       [](const Deptno& row) { return row.dp_ename.trimmed(); });
}

std::string Lookups::FdECode(const Text& change_code) const {
  return name_or_query(tables_->changes, change_code, [](const Ecode& row) { return row.name.trimmed(); });
}

}  // namespace ostrel
