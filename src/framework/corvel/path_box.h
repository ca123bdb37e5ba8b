#pragma once

#include "framework/corvel/binding.h"
#include "framework/corvel/layout.h"
#include "framework/utility/office.h"

namespace ostrel {

/// A box for a path, with a picture button beside it that fills it from the chooser. The button's object
/// name is "choose". Read the path with Office::path.
Row path_box(Office& office, std::string_view label, Binding path, PathRequest request,
             std::string_view button_tip = "開啟");

}  // namespace ostrel
