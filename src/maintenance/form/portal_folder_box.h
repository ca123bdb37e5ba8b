#pragma once

#include "framework/corvel/layout.h"
#include "framework/utility/office.h"

namespace ostrel::maintenance {

/// Whether what is typed into the portal's folder box becomes the setting, or serves only the run.
enum class FolderTyping { stores, for_this_run };

/// The box of the portal's folder, which starts from the setting. A typed folder is shown as it is stored:
/// trimmed, ending in a backslash; an empty one stays empty and is never stored. A folder picked with the
/// button beside it is stored; backing out of the chooser empties the box and keeps the setting.
Row portal_folder_box(Office& office, std::string_view label, Text& folder,
                      FolderTyping typing = FolderTyping::stores);

}  // namespace ostrel::maintenance
