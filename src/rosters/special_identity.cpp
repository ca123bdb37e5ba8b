/*
 * Finds a student's category by searching the identity text for keywords, then gives it as a label
 * or an upload code. A category is its position in `categories` counted from 1, so reordering the
 * table renumbers them.
 */
#include "rosters/special_identity.h"

#include <array>

#include <fmt/format.h>

#include "platform/text/big5.h"

namespace ostrel::rosters {
namespace {

struct Category {
  std::array<const char*, 2> keywords;
  const char* label;
};

constexpr std::array<Category, 12> categories{{
    {{"原", "山"}, "原住民"},
    {{"視", nullptr}, "視障生"},
    {{"智", nullptr}, "智障生"},
    {{"殘", nullptr}, "殘障生"},
    {{"僑", nullptr}, "僑生"},
    {{"派", nullptr}, "派外人員子女"},
    {{"蒙", nullptr}, "蒙藏生"},
    {{"邊", nullptr}, "邊疆生"},
    {{"港", nullptr}, "港澳生"},
    {{"體", nullptr}, "體育保送生"},
    {{"技", nullptr}, "技藝保送生"},
    {{"其", nullptr}, "其他"},
}};

bool holds(std::string_view text, const char* keyword) {
  return keyword && text.find(keyword) != std::string_view::npos;
}

}  // namespace

int special_identity_category(const Text& identity_text, IdentityRule rule) {
  const std::string_view text = identity_text.view();
  // Table order decides, not the order in the text: one holding both 其 and 原 is category 1.
  for (int code = 1; code <= std::ssize(categories); ++code) {
    const Category& each = categories[code - 1];
    if (holds(text, each.keywords[0]) || holds(text, each.keywords[1])) return code;
    // Tried after 視 and before the later keywords, so with the rule on, 聽 beats 智 but not 原.
    if (code == 2 && rule.hearing_is_sight && holds(text, "聽")) return code;
  }
  return 0;
}

std::string spc_kind(const Text& identity_text, LabelForm form, int width, IdentityRule rule) {
  const int code = special_identity_category(identity_text, rule);
  if (code == 0) return {};
  const bool spaced = form == LabelForm::spaced_always || (form == LabelForm::spaced_single && code < 10);
  const std::string label = fmt::format("{}{}{}", code, spaced ? " " : "", categories[code - 1].label);
  // At width 8, "10 體育保送生" keeps 3 + 4 bytes: a third character would make 9.
  return std::string(big5::cut(label, width));
}

std::string upload_identity(int category) {
  return category >= 1 && category <= 9 ? std::to_string(category) : " ";
}

}  // namespace ostrel::rosters
