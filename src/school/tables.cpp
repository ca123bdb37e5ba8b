#include "school/tables.h"

namespace ostrel {
namespace {

template <Declared... Rows>
std::vector<const Schema*> schemas() {
  return {&schema_of<Rows>()...};
}

}  // namespace

const Catalog& catalog() {
  static const Catalog all{.version = 1, .tables = schemas<Sirno, Password, Sir>()};
  return all;
}

}  // namespace ostrel
