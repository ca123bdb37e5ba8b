#pragma once

#include <map>

#include "framework/corvel/layout.h"

namespace ostrel::maintenance {

/// A check box of a table that the portal is given.
struct TableBox {
  const char* caption;
  const char* table;
  bool offered = true;  ///< else shown disabled
};

using Ticked = std::map<std::string, bool, std::less<>>;

/// The boxes in two columns, read line by line, each bound to its table's entry of `ticked`.
Row table_boxes(std::span<const TableBox> boxes, Ticked& ticked);

/// The ticked ones among `tables`, in their order.
std::vector<std::string> ticked_tables(const Ticked& ticked, std::span<const char* const> tables);

}  // namespace ostrel::maintenance
