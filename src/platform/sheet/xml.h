#pragma once

#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace ostrel {

/// Each program picks its own namespace prefixes, so they are dropped: "ss:Index" is "Index".
/// Throws Unreadable.
pugi::xml_document parse_xml(std::string_view bytes);

/// All the text inside an element, through any markup.
std::string inner_text(pugi::xml_node element);

}  // namespace ostrel
