#pragma once

#include "platform/print/style.h"

namespace ostrel {

/// Spells out the items of a band, with their tables, repeats and blocks, into plain elements.
/// `own_keys` are those of the stanza that the caller reads.
Band read_band(const Stanza& stanza, const Style& style, double width, const std::optional<Stanza>& blocks,
               std::string_view own_keys = "");

}  // namespace ostrel
