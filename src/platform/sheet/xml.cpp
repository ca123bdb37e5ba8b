/*
 * Parses XML into a tree whose element and attribute names have lost their prefixes, and reads
 * text and sheet names from such trees. Oversized input is turned away before parsing starts.
 */
#include "platform/sheet/xml.h"

#include <algorithm>
#include <cstring>

#include "platform/sheet/input.h"

namespace ostrel {
namespace {

void drop_prefix(auto named) {
  // The rest of the name is copied first, since set_name may overwrite the buffer it lies in.
  if (const char* colon = std::strchr(named.name(), ':')) named.set_name(std::string(colon + 1).c_str());
}

/// Visits without recursion, however deep the document is.
template <class Visit>
void each_descendant(pugi::xml_node root, Visit visit) {
  struct Walker : pugi::xml_tree_walker {
    explicit Walker(Visit& visit) : visit(visit) {}
    bool for_each(pugi::xml_node& node) override {
      visit(node);
      return true;
    }
    Visit& visit;
  } walker(visit);
  root.traverse(walker);
}

}  // namespace

pugi::xml_document parse_xml(std::string_view bytes) {
  constexpr std::ptrdiff_t max_tags_and_attributes = 8'000'000;
  // A cheap upper estimate made before the tree takes up memory; closing tags count too, so an
  // element with one attribute and a closing tag counts 3.
  if (std::ranges::count(bytes, '<') + std::ranges::count(bytes, '=') > max_tags_and_attributes)
    throw too_large;

  pugi::xml_document document;
  if (!document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata_single)) {
    throw Unreadable{};
  }
  each_descendant(document, [](pugi::xml_node node) {
    drop_prefix(node);
    for (const pugi::xml_attribute attribute : node.attributes()) drop_prefix(attribute);
  });
  return document;
}

std::string inner_text(pugi::xml_node element) {
  std::string text;
  // Elements have an empty value, so just the text pieces add up, in document order.
  each_descendant(element, [&](pugi::xml_node node) { text += node.value(); });
  return text;
}

std::vector<std::string> sheet_names(pugi::xml_object_range<pugi::xml_named_node_iterator> sheets,
                                     const char* attribute) {
  std::vector<std::string> names;
  for (const pugi::xml_node sheet : sheets) {
    // Tested before adding, so exactly max_input_sheets names still pass.
    if (names.size() == max_input_sheets) throw too_large;
    names.push_back(sheet.attribute(attribute).value());
  }
  return names;
}

}  // namespace ostrel
