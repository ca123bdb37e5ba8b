#pragma once

#include "platform/print/layout.h"
#include "platform/print/stanza.h"

namespace ostrel {

/// What a stanza of a layout hands down to those within it.
struct Style {
  static constexpr std::string_view keys =
      " font size bold color wrap vertical align valign rule dashed shaded border columns row_height "
      "preprinted when ";

  Pen pen;
  std::vector<Pen::Align> column_aligns;
  std::vector<double> columns;
  double row_height = 6;
  std::optional<bool> border;  ///< unless told, a table has one and a text has none
  bool preprinted = false;
  std::vector<std::string> conditions;
  std::string list;
  int number = 0;

  Style with(const Stanza& stanza) const;
};

}  // namespace ostrel
