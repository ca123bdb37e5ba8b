#pragma once

#include "framework/corvel/binding.h"
#include "framework/corvel/layout.h"
#include "framework/utility/office.h"

namespace ostrel {

/// What a path box does with the chooser's answer, which is empty when the operator backed out.
using PathChosen = std::function<void(const std::optional<std::filesystem::path>& chosen)>;

/// A box for a path, with a picture button beside it that fills it from the chooser. The button's object
/// name is "choose". Read the path with Office::path.
Row path_box(Office& office, std::string_view label, Binding path, PathRequest request,
             std::string_view button_tip = "開啟");
/// The same, with `chosen` in place of filling the box.
Row path_box(Office& office, std::string_view label, Binding path, PathRequest request, PathChosen chosen,
             std::string_view button_tip);

}  // namespace ostrel
