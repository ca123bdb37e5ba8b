#pragma once

#include "platform/sheet/workbook.h"

/// Plain lists for the spreadsheet program, which need no template.
namespace ostrel::credits {

using Titles = std::vector<std::string_view>;

/// A column for each field, under its title; an empty title leaves the field's name.
Workbook listing_of(const Table& table, const Titles& titles);

/// A sheet for each run of rows of one class, whose code and name are the first two fields. A column with
/// an empty title stays empty.
Workbook listing_by_class(const Table& table, const Titles& titles);

}  // namespace ostrel::credits
