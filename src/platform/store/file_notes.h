#pragma once

#include "platform/store/record.h"

namespace ostrel {

// clang-format off

/// A file that a writer has staged beside its target, noted so that whoever starts next can finish or undo
/// the replacement. Every store keeps this table.
struct FileNote : Record {
  OSTREL_TABLE(FileNote, "ostrel_files",
    (target,    Text, 4000),
    (staged,    Text, 4000),
    (committed, bool, 1))   // the store's side has been committed; the rename is owed
};

// clang-format on

}  // namespace ostrel
