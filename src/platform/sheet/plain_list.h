#pragma once

#include "platform/sheet/sheet.h"

namespace ostrel {

/// For a filled list that has no template: row 1 becomes the heading of every page, the columns fit their
/// contents and the paper's width, and every cell is centred and prints with lines around it.
void dress_as_list(Sheet& sheet);

}  // namespace ostrel
