#pragma once

// All that a screen is made of.
#include "framework/corvel/basform.h"   // IWYU pragma: export
#include "framework/corvel/box.h"       // IWYU pragma: export
#include "framework/corvel/browse.h"    // IWYU pragma: export
#include "framework/corvel/button.h"    // IWYU pragma: export
#include "framework/corvel/choices.h"   // IWYU pragma: export
#include "framework/corvel/forms.h"     // IWYU pragma: export
#include "framework/corvel/grid.h"      // IWYU pragma: export
#include "framework/corvel/path_box.h"  // IWYU pragma: export
#include "framework/corvel/screen.h"    // IWYU pragma: export
