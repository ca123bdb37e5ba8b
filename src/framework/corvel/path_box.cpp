/*
 * Builds a box and a chooser button over one bound path; the shorter form hands the longer one a
 * handler that writes the answer back.
 */
#include "framework/corvel/path_box.h"

#include "framework/corvel/box.h"
#include "framework/corvel/button.h"
#include "platform/files/paths.h"

namespace ostrel {

Row path_box(Office& office, std::string_view label, Binding path, PathRequest request,
             std::string_view button_tip) {
  // Copies the binding, since the original is moved away below.
  const PathChosen fill = [path](const std::optional<std::filesystem::path>& chosen) {
    if (chosen) path.set(Text(path_text(*chosen)));
  };
  return path_box(office, label, std::move(path), std::move(request), fill, button_tip);
}

Row path_box(Office& office, std::string_view label, Binding path, PathRequest request, PathChosen chosen,
             std::string_view button_tip) {
  // Mutable because each press sets the start anew from the path as it then stands.
  const Action choose = [&office, path, request, chosen]() mutable {
    request.start = office.path(to_text(path.get()));
    chosen(office.clerk.choose(request));
  };
  return Row{Box{label, path}.width(44), Button{QStyle::SP_DialogOpenButton, "choose", button_tip, choose}};
}

}  // namespace ostrel
