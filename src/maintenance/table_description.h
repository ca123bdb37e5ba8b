#pragma once

#include <filesystem>

#include "platform/files/dbf.h"
#include "school/tables.h"

namespace ostrel::maintenance {

// clang-format off

/// One field of a table, as a .dbf file declares it.
struct FieldDescription : Record {
  OSTREL_TABLE(FieldDescription, "ostrel",
    (table_,     Text,   10),
    (field_name, Text,   10),
    (field_type, Text,   1),   // C, N, D or L
    (field_len,  Number, 3),
    (field_dec,  Number, 3))
};

// clang-format on

/// The fields of a table of the catalogue, in their order, as they are written into a .dbf file.
std::vector<FieldDescription> describe(const Schema& table);
/// The fields of a .dbf file, from its header.
std::vector<FieldDescription> describe(const DbfTable& file);

/// The store's table of this name.
const Schema& store_table(const Store& store, std::string_view name);

}  // namespace ostrel::maintenance
