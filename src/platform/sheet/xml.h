#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace ostrel {

/// Each program picks its own namespace prefixes, so they are dropped: "ss:Index" is "Index".
/// Throws Unreadable.
pugi::xml_document parse_xml(std::string_view bytes);

/// All the text inside an element, through any markup.
std::string inner_text(pugi::xml_node element);

std::vector<std::string> sheet_names(pugi::xml_object_range<pugi::xml_named_node_iterator> sheets,
                                     const char* attribute);

}  // namespace ostrel
