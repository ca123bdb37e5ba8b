#pragma once

#include <pugixml.hpp>

#include "platform/sheet/sheet.h"

namespace ostrel {

/// Takes over what a template's `Worksheet` element says beside its cells: paper, view, page breaks and
/// the named ranges.
void read_page_and_view(pugi::xml_node worksheet, Sheet& sheet);

}  // namespace ostrel
