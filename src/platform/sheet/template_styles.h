#pragma once

#include <map>
#include <string>

#include <pugixml.hpp>

#include "platform/sheet/style.h"

namespace ostrel {

/// The `Styles` element of a template.
class TemplateStyles {
 public:
  explicit TemplateStyles(pugi::xml_node styles);

  const SharedStyle& base() const { return base_; }
  /// The style that an element's `StyleID` names; null when it has none.
  SharedStyle of(pugi::xml_node element) const;

 private:
  const SharedStyle& named(const std::string& id) const;

  SharedStyle base_ = std::make_shared<CellStyle>();
  std::map<std::string, SharedStyle> styles_;
};

}  // namespace ostrel
