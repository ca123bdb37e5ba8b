#pragma once

namespace ostrel {

/// Gives the running application its style, font, Chinese standard texts and hot keys.
void dress_application();

}  // namespace ostrel
