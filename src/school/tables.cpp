/*
 * Builds the store's catalogue from a compile-time list of row types, in list order, with an extra
 * schema for each type that names a twin table.
 */
#include "school/tables.h"

#include "school/tables/notices.h"

namespace ostrel {
namespace {

template <Declared Row>
void add_table(Catalog& catalog) {
  // Only the address is kept, so the schema must outlive the catalogue.
  catalog.tables.push_back(&schema_of<Row>());
  // Scou thus adds `scou`, then `scol`.
  if constexpr (requires { Row::twin_name; }) catalog.tables.push_back(&twin_schema<Row>());
}

template <Declared... Rows>
Catalog catalog_of(int version) {
  Catalog catalog{.version = version};
  (add_table<Rows>(catalog), ...);
  return catalog;
}

}  // namespace

const Catalog& catalog() {
  // Built on the first call, then shared by later ones.
  static const Catalog all =
      catalog_of<Sirno, Password, Sir, County, Schno, Kbsch, Zip, Corp, Ecode, Deptno, Stutaskw, Ent2, Cncvt,
                 Perdata, Studata, Stue, Pertemp, Class, Scou, Corse, CorseR, Scotab, Sltcor, Stusco,
                 Tconvert, Proaw, Crtable, Grasco, Beditsco, Recour, Recrtab, Recrslt, Timetable, Exam, Dscou,
                 Awrec, Absence, Award, Clsch, Srsch, Notice, NoticeSlot, Feebase, Smfeetmp, Feedata, Command,
                 Uvcode, Uvcodes>(1);
  return all;
}

}  // namespace ostrel
