#pragma once

#include "school/tables.h"

/// What the aid lists print of a student.
namespace ostrel::fees {

/// The document that aid lists print for a student: that of his latest change, else that of his admission,
/// else "申辦中". A document whose date was never filled in counts as none.
Text approval_of(const Studata& record);

/// A department as the paying bodies' forms name it, ending in "科" once: "機械科" of "機械" and of "機械科".
Text department_with_suffix(const Text& name);

}  // namespace ostrel::fees
