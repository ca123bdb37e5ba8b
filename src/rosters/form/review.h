#pragma once

#include "framework/corvel/browse.h"
#include "rosters/roster_efile.h"

namespace ostrel::rosters {

/// The upload files are checked and corrected in the browse window.
inline Review review_in_browse(Office& office) {
  return [&office](Table& file, const std::string& caption) { browse(office, file, {.caption = caption}); };
}

}  // namespace ostrel::rosters
