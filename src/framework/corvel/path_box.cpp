#include "framework/corvel/path_box.h"

#include "framework/corvel/box.h"
#include "framework/corvel/button.h"
#include "platform/files/paths.h"

namespace ostrel {

Row path_box(Office& office, std::string_view label, Binding path, PathRequest request,
             std::string_view button_tip) {
  const Action choose = [&office, path, request]() mutable {
    request.start = office.path(to_text(path.get()));
    if (const auto chosen = office.clerk.choose(request)) path.set(Text(path_text(*chosen)));
  };
  return Row{Box{label, path}.width(44), Button{QStyle::SP_DialogOpenButton, "choose", button_tip, choose}};
}

}  // namespace ostrel
