#pragma once

#include <string>
#include <string_view>

/// The one rule for the characters of every XML part that the program writes, documents and workbooks alike.
/// XML 1.0 holds the tab, the line feed, the carriage return and the characters from U+0020 on, but for the
/// surrogates, U+FFFE and U+FFFF. The others, control characters that names and addresses bring from the
/// predecessor's tables and from pasted text, make a whole file unreadable even as references (&#11;), so
/// they are left out.
///
/// A field of a record file, a .dbf table or a fixed-width text, holds less: a tab, a line break or DEL
/// splits a record or moves its columns for the reader, and U+001A ends a .dbf file, so every control
/// character is left out of it.
namespace ostrel {

/// Whether the UTF-8 text holds only characters that XML 1.0 can.
bool fits_xml(std::string_view text);

/// The text without the characters that XML 1.0 cannot hold.
std::string xml_text(std::string_view text);

/// Whether the text is printable ASCII, which every field holds as it stands, byte for byte.
bool plain_field(std::string_view text);

/// Whether the UTF-8 text holds only characters that a field of a record file can.
bool fits_field(std::string_view text);

/// The text without the characters that a field of a record file cannot hold.
std::string field_text(std::string_view text);

}  // namespace ostrel
