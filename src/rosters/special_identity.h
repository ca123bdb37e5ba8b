#pragma once

#include <string>

#include "platform/text/text.h"

/// The special identity of a student, found in the free identity text of the registry.
namespace ostrel::rosters {

/// How a roster prints the category before its label.
enum class LabelForm {
  joined,         ///< "1原住民", "10體育保送生"
  spaced_single,  ///< "1 原住民", "10體育保送生"
  spaced_always,  ///< "1 原住民", "10 體育保送生"
};

struct IdentityRule {
  bool hearing_is_sight = false;  ///< 聽 also gives category 2
};

/// 1 to 12 by the first keyword of the table that the text holds; 0 for none.
int special_identity_category(const Text& identity_text, IdentityRule rule = {});

/// The category's label in the form, cut in whole characters to `width` bytes; empty for no category.
std::string spc_kind(const Text& identity_text, LabelForm form, int width = 8, IdentityRule rule = {});

/// What upload files keep of it: "1" to "9", blank for no category and for 10 to 12, which have no
/// code of their own there.
std::string upload_identity(int category);

}  // namespace ostrel::rosters
