#include "maintenance/patches.h"

#include "platform/store/edits.h"
#include "school/tables.h"

namespace ostrel::maintenance {
namespace {

using Prefixes = std::vector<std::pair<const char*, const char*>>;

/// A new prefix of four characters, then characters 5 and 6 of the old number.
template <Declared Row, class Cell>
int renumber(Store& store, Cell Row::*field, const Prefixes& prefixes) {
  int changed = 0;
  for (const auto& [old_prefix, new_prefix] : prefixes) {
    Edits<Row> rows = store.from<Row>().where(field, starts_with(Text(old_prefix))).edit();
    for (Row& row : rows) {
      row.*field = Cell(new_prefix + (row.*field).mid(5, 2));
      ++changed;
    }
    rows.save();
  }
  return changed;
}

std::string said(std::string_view table, int rows) {
  return fmt::format("{}:{:>4}", table, rows);
}

std::vector<std::string> patched(Store& store, std::initializer_list<const char*> tables,
                                 const std::function<std::vector<std::string>()>& patch) {
  std::vector<Hold> holds;
  for (const char* table : tables) holds.push_back(store.hold(table, Access::exclusive));
  Transaction transaction(store);
  std::vector<std::string> lines = patch();
  transaction.commit();
  return lines;
}

int move_class(Store& store) {
  Edits<Sltcor> rows = store.where(&Sltcor::cl_no, ClassCode("95334111")).edit();
  for (Sltcor& row : rows) {
    row.cl_no = row.ocl_no = ClassCode("95363111");
    row.cr_no = "363" + row.cr_no.mid(4, 2);
  }
  rows.save();
  return static_cast<int>(rows.size());
}

int add_363_courses(Store& store) {
  const std::vector<Corse> old = store.from<Corse>().where(&Corse::cr_no, starts_with(Text("334"))).all();
  std::vector<Corse> added;
  for (const Corse& course : old) {
    const Text code("363" + course.cr_no.mid(4, 2));
    const bool exists =
        store.where(&Corse::cr_no, code).exists() || std::ranges::count(added, code, &Corse::cr_no) > 0;
    if (exists) continue;
    added.push_back({.cr_no = code,
                     .cr_name = course.cr_name.left(16),
                     .cr_wt1 = course.cr_wt1,
                     .cr_wt2 = course.cr_wt2,
                     .cr_wt3 = course.cr_wt3});
  }
  store.insert_all(added);
  return static_cast<int>(old.size());
}

}  // namespace

std::vector<std::string> renumber_one_year_stage(Store& store) {
  const Prefixes prefixes{
      {"2313", "23B1"}, {"2321", "23B2"}, {"2331", "23B3"}, {"2341", "23B4"}, {"2351", "23B5"}};
  return patched(store, {"studata", "perdata", "scou", "absence", "awrec", "stue"}, [&] {
    return std::vector{
        said("studata", renumber(store, &Studata::st_no, prefixes)),
        said("perdata", renumber(store, &Perdata::p_no, prefixes)),
        said("scou", renumber(store, &Scou::sc_stno, prefixes)),
        said("absence", renumber(store, &Absence::ab_stno, prefixes)),
        said("awrec", renumber(store, &Awrec::a_stno, prefixes)),
        said("stue", renumber(store, &Stue::c_no, prefixes) + renumber(store, &Stue::c_non, prefixes)),
    };
  });
}

std::vector<std::string> move_to_department_363(Store& store) {
  const Prefixes prefixes{{"5512", "5712"}};
  return patched(store, {"sltcor", "awrec", "absence", "corse"}, [&] {
    return std::vector{
        said("sltcor", renumber(store, &Sltcor::sc_stno, prefixes)),
        said("sltcor", move_class(store)),
        said("awrec", renumber(store, &Awrec::a_stno, prefixes)),
        said("absence", renumber(store, &Absence::ab_stno, prefixes)),
        said("corse", add_363_courses(store)),
    };
  });
}

}  // namespace ostrel::maintenance
