#include "platform/print/pdf_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace ostrel {
namespace {

/// The Kangxi radicals by their compatibility decomposition, and the supplement's radicals that common CJK
/// fonts draw with the glyph of a character of the basic plane.
constexpr std::pair<std::uint16_t, std::uint16_t> radicals[]{
    {0x2E82, 0x4E5B}, {0x2E83, 0x4E5A}, {0x2E85, 0x4EBB}, {0x2E89, 0x5202}, {0x2E8B, 0x353E},
    {0x2E8E, 0x5140}, {0x2E8F, 0x5C23}, {0x2E90, 0x5C22}, {0x2E92, 0x5DF3}, {0x2E93, 0x5E7A},
    {0x2E94, 0x5F51}, {0x2E95, 0x5F50}, {0x2E96, 0x5FC4}, {0x2E98, 0x624C}, {0x2E99, 0x6535},
    {0x2E9B, 0x65E1}, {0x2E9E, 0x6B7A}, {0x2E9F, 0x6BCD}, {0x2EA0, 0x6C11}, {0x2EA1, 0x6C35},
    {0x2EA3, 0x706C}, {0x2EA4, 0x722B}, {0x2EA6, 0x4E2C}, {0x2EA8, 0x72AD}, {0x2EAB, 0x7F52},
    {0x2EAD, 0x793B}, {0x2EAF, 0x7CF9}, {0x2EB0, 0x7E9F}, {0x2EB1, 0x7F53}, {0x2EB2, 0x7F52},
    {0x2EB3, 0x34C1}, {0x2EB9, 0x8002}, {0x2EBA, 0x8080}, {0x2EBE, 0x8279}, {0x2EBF, 0x8279},
    {0x2EC1, 0x864E}, {0x2EC2, 0x8864}, {0x2EC3, 0x8980}, {0x2EC4, 0x897F}, {0x2EC5, 0x89C1},
    {0x2EC6, 0x89D2}, {0x2EC8, 0x8BA0}, {0x2EC9, 0x8D1D}, {0x2ECB, 0x8F66}, {0x2ECC, 0x8FB6},
    {0x2ECD, 0x8FB6}, {0x2ECE, 0x8FB6}, {0x2ED0, 0x9485}, {0x2ED1, 0x9577}, {0x2ED2, 0x9578},
    {0x2ED3, 0x957F}, {0x2ED4, 0x95E8}, {0x2ED6, 0x961D}, {0x2ED8, 0x9752}, {0x2ED9, 0x97E6},
    {0x2EDA, 0x9875}, {0x2EDB, 0x98CE}, {0x2EDC, 0x98DE}, {0x2EDD, 0x98DF}, {0x2EDF, 0x98E0},
    {0x2EE0, 0x9963}, {0x2EE2, 0x9A6C}, {0x2EE3, 0x9AA8}, {0x2EE4, 0x9B3C}, {0x2EE5, 0x9C7C},
    {0x2EE6, 0x9E1F}, {0x2EE7, 0x5364}, {0x2EE8, 0x9EA6}, {0x2EE9, 0x9EC4}, {0x2EEA, 0x9EFE},
    {0x2EEB, 0x6589}, {0x2EEC, 0x9F50}, {0x2EED, 0x6B6F}, {0x2EEE, 0x9F7F}, {0x2EEF, 0x7ADC},
    {0x2EF0, 0x9F99}, {0x2EF1, 0x9F9C}, {0x2EF2, 0x4E80}, {0x2EF3, 0x9F9F}, {0x2F00, 0x4E00},
    {0x2F01, 0x4E28}, {0x2F02, 0x4E36}, {0x2F03, 0x4E3F}, {0x2F04, 0x4E59}, {0x2F05, 0x4E85},
    {0x2F06, 0x4E8C}, {0x2F07, 0x4EA0}, {0x2F08, 0x4EBA}, {0x2F09, 0x513F}, {0x2F0A, 0x5165},
    {0x2F0B, 0x516B}, {0x2F0C, 0x5182}, {0x2F0D, 0x5196}, {0x2F0E, 0x51AB}, {0x2F0F, 0x51E0},
    {0x2F10, 0x51F5}, {0x2F11, 0x5200}, {0x2F12, 0x529B}, {0x2F13, 0x52F9}, {0x2F14, 0x5315},
    {0x2F15, 0x531A}, {0x2F16, 0x5338}, {0x2F17, 0x5341}, {0x2F18, 0x535C}, {0x2F19, 0x5369},
    {0x2F1A, 0x5382}, {0x2F1B, 0x53B6}, {0x2F1C, 0x53C8}, {0x2F1D, 0x53E3}, {0x2F1E, 0x56D7},
    {0x2F1F, 0x571F}, {0x2F20, 0x58EB}, {0x2F21, 0x5902}, {0x2F22, 0x590A}, {0x2F23, 0x5915},
    {0x2F24, 0x5927}, {0x2F25, 0x5973}, {0x2F26, 0x5B50}, {0x2F27, 0x5B80}, {0x2F28, 0x5BF8},
    {0x2F29, 0x5C0F}, {0x2F2A, 0x5C22}, {0x2F2B, 0x5C38}, {0x2F2C, 0x5C6E}, {0x2F2D, 0x5C71},
    {0x2F2E, 0x5DDB}, {0x2F2F, 0x5DE5}, {0x2F30, 0x5DF1}, {0x2F31, 0x5DFE}, {0x2F32, 0x5E72},
    {0x2F33, 0x5E7A}, {0x2F34, 0x5E7F}, {0x2F35, 0x5EF4}, {0x2F36, 0x5EFE}, {0x2F37, 0x5F0B},
    {0x2F38, 0x5F13}, {0x2F39, 0x5F50}, {0x2F3A, 0x5F61}, {0x2F3B, 0x5F73}, {0x2F3C, 0x5FC3},
    {0x2F3D, 0x6208}, {0x2F3E, 0x6236}, {0x2F3F, 0x624B}, {0x2F40, 0x652F}, {0x2F41, 0x6534},
    {0x2F42, 0x6587}, {0x2F43, 0x6597}, {0x2F44, 0x65A4}, {0x2F45, 0x65B9}, {0x2F46, 0x65E0},
    {0x2F47, 0x65E5}, {0x2F48, 0x66F0}, {0x2F49, 0x6708}, {0x2F4A, 0x6728}, {0x2F4B, 0x6B20},
    {0x2F4C, 0x6B62}, {0x2F4D, 0x6B79}, {0x2F4E, 0x6BB3}, {0x2F4F, 0x6BCB}, {0x2F50, 0x6BD4},
    {0x2F51, 0x6BDB}, {0x2F52, 0x6C0F}, {0x2F53, 0x6C14}, {0x2F54, 0x6C34}, {0x2F55, 0x706B},
    {0x2F56, 0x722A}, {0x2F57, 0x7236}, {0x2F58, 0x723B}, {0x2F59, 0x723F}, {0x2F5A, 0x7247},
    {0x2F5B, 0x7259}, {0x2F5C, 0x725B}, {0x2F5D, 0x72AC}, {0x2F5E, 0x7384}, {0x2F5F, 0x7389},
    {0x2F60, 0x74DC}, {0x2F61, 0x74E6}, {0x2F62, 0x7518}, {0x2F63, 0x751F}, {0x2F64, 0x7528},
    {0x2F65, 0x7530}, {0x2F66, 0x758B}, {0x2F67, 0x7592}, {0x2F68, 0x7676}, {0x2F69, 0x767D},
    {0x2F6A, 0x76AE}, {0x2F6B, 0x76BF}, {0x2F6C, 0x76EE}, {0x2F6D, 0x77DB}, {0x2F6E, 0x77E2},
    {0x2F6F, 0x77F3}, {0x2F70, 0x793A}, {0x2F71, 0x79B8}, {0x2F72, 0x79BE}, {0x2F73, 0x7A74},
    {0x2F74, 0x7ACB}, {0x2F75, 0x7AF9}, {0x2F76, 0x7C73}, {0x2F77, 0x7CF8}, {0x2F78, 0x7F36},
    {0x2F79, 0x7F51}, {0x2F7A, 0x7F8A}, {0x2F7B, 0x7FBD}, {0x2F7C, 0x8001}, {0x2F7D, 0x800C},
    {0x2F7E, 0x8012}, {0x2F7F, 0x8033}, {0x2F80, 0x807F}, {0x2F81, 0x8089}, {0x2F82, 0x81E3},
    {0x2F83, 0x81EA}, {0x2F84, 0x81F3}, {0x2F85, 0x81FC}, {0x2F86, 0x820C}, {0x2F87, 0x821B},
    {0x2F88, 0x821F}, {0x2F89, 0x826E}, {0x2F8A, 0x8272}, {0x2F8B, 0x8278}, {0x2F8C, 0x864D},
    {0x2F8D, 0x866B}, {0x2F8E, 0x8840}, {0x2F8F, 0x884C}, {0x2F90, 0x8863}, {0x2F91, 0x897E},
    {0x2F92, 0x898B}, {0x2F93, 0x89D2}, {0x2F94, 0x8A00}, {0x2F95, 0x8C37}, {0x2F96, 0x8C46},
    {0x2F97, 0x8C55}, {0x2F98, 0x8C78}, {0x2F99, 0x8C9D}, {0x2F9A, 0x8D64}, {0x2F9B, 0x8D70},
    {0x2F9C, 0x8DB3}, {0x2F9D, 0x8EAB}, {0x2F9E, 0x8ECA}, {0x2F9F, 0x8F9B}, {0x2FA0, 0x8FB0},
    {0x2FA1, 0x8FB5}, {0x2FA2, 0x9091}, {0x2FA3, 0x9149}, {0x2FA4, 0x91C6}, {0x2FA5, 0x91CC},
    {0x2FA6, 0x91D1}, {0x2FA7, 0x9577}, {0x2FA8, 0x9580}, {0x2FA9, 0x961C}, {0x2FAA, 0x96B6},
    {0x2FAB, 0x96B9}, {0x2FAC, 0x96E8}, {0x2FAD, 0x9751}, {0x2FAE, 0x975E}, {0x2FAF, 0x9762},
    {0x2FB0, 0x9769}, {0x2FB1, 0x97CB}, {0x2FB2, 0x97ED}, {0x2FB3, 0x97F3}, {0x2FB4, 0x9801},
    {0x2FB5, 0x98A8}, {0x2FB6, 0x98DB}, {0x2FB7, 0x98DF}, {0x2FB8, 0x9996}, {0x2FB9, 0x9999},
    {0x2FBA, 0x99AC}, {0x2FBB, 0x9AA8}, {0x2FBC, 0x9AD8}, {0x2FBD, 0x9ADF}, {0x2FBE, 0x9B25},
    {0x2FBF, 0x9B2F}, {0x2FC0, 0x9B32}, {0x2FC1, 0x9B3C}, {0x2FC2, 0x9B5A}, {0x2FC3, 0x9CE5},
    {0x2FC4, 0x9E75}, {0x2FC5, 0x9E7F}, {0x2FC6, 0x9EA5}, {0x2FC7, 0x9EBB}, {0x2FC8, 0x9EC3},
    {0x2FC9, 0x9ECD}, {0x2FCA, 0x9ED1}, {0x2FCB, 0x9EF9}, {0x2FCC, 0x9EFD}, {0x2FCD, 0x9F0E},
    {0x2FCE, 0x9F13}, {0x2FCF, 0x9F20}, {0x2FD0, 0x9F3B}, {0x2FD1, 0x9F4A}, {0x2FD2, 0x9F52},
    {0x2FD3, 0x9F8D}, {0x2FD4, 0x9F9C}, {0x2FD5, 0x9FA0},
};

/// A text replacing the original's bytes from `begin` to `end`.
struct Edit {
  // Half-open, and counted in the unedited PDF. Edits must not overlap, since applied() copies the
  // bytes between one edit's end and the next one's begin.
  std::size_t begin, end;
  std::string text;
};

// Asks whether two spans meet, not whether a radical is surely among the codes: 0x2E00 to 0x2E80
// passes, though 0x2E80 is not in the table. A needless yes only costs a longer list of the same
// characters.
constexpr bool holds_radicals(char32_t first, char32_t last) {
  return last >= 0x2E80 && first <= 0x2FDF;
}

// Takes a token's digits without the brackets. An empty token, one with blanks inside or a value
// too large for unsigned gives nothing, and the callers then leave that mapping alone.
std::optional<char32_t> hex_of(std::string_view digits) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// Pads to four digits, so 0x7ACB gives <7ACB>, as long as the four-digit token it replaces.
std::string hex_token(char32_t code) {
  return fmt::format("<{:04X}>", static_cast<unsigned>(code));
}

/// The `<…>` tokens of a line, by their place in the text.
std::vector<std::pair<std::size_t, std::size_t>> tokens_of(std::string_view text, std::size_t from,
                                                           std::size_t to) {
  std::vector<std::pair<std::size_t, std::size_t>> tokens;
  for (std::size_t open = text.find('<', from); open < to; open = text.find('<', open + 1)) {
    const std::size_t close = text.find('>', open);
    if (close >= to) break;
    // The place includes both brackets: a token of four digits spans six bytes, and its digits
    // start at open + 1.
    tokens.emplace_back(open, close + 1);
  }
  return tokens;
}

class CmapEditor {
 public:
  CmapEditor(std::string_view pdf, const StandIns& printed, std::vector<Edit>& edits)
      : pdf_(pdf), printed_(printed), edits_(edits) {}

  /// Edits the mappings of one CMap; returns how much longer it becomes.
  long edit(std::size_t begin, std::size_t end, bool may_grow) {
    long grown = 0;
    for (std::size_t line = begin; line < end;) {
      const std::size_t line_end = std::min(pdf_.find('\n', line), end);
      const std::string_view text = pdf_.substr(line, line_end - line);
      // "2 beginbfchar" opens two mappings of single characters, "endbfchar" closes them.
      if (text.ends_with("beginbfchar"))
        section_ = Section::characters;
      else if (text.ends_with("beginbfrange"))
        section_ = Section::ranges;
      else if (text.starts_with("endbf"))
        section_ = Section::none;
      else if (section_ != Section::none)
        grown += edit_line(line, line_end, may_grow);
      line = line_end + 1;
    }
    return grown;
  }

 private:
  enum class Section { none, characters, ranges };

  char32_t meant(char32_t code) const {
    const auto found = printed_.find(code);
    return found != printed_.end() ? found->second : whole_character(code);
  }

  bool any_meant_otherwise(char32_t first, char32_t last) const {
    const auto stand_in = printed_.lower_bound(first);
    return (stand_in != printed_.end() && stand_in->first <= last) || holds_radicals(first, last);
  }

  /// A character's token keeps its length; a run of a range that holds a stand-in becomes a list.
  long edit_line(std::size_t begin, std::size_t end, bool may_grow) {
    const auto tokens = tokens_of(pdf_, begin, end);
    if (tokens.size() < 2) return 0;
    const bool listed = pdf_.substr(begin, end - begin).find('[') != std::string_view::npos;
    // Only the form <low> <high> <first> has to change its shape, because its later targets are
    // implied by counting up from the first. A range that already has a list names its targets and
    // is edited token by token.
    if (section_ == Section::ranges && !listed && tokens.size() == 3) return edit_run(tokens, may_grow);
    // Skips the glyph codes: one precedes a character's target, two precede a range's list. Of
    // <0012> <2F74> only the second token is edited, to <7ACB>.
    for (std::size_t at = section_ == Section::ranges ? 2 : 1; at < tokens.size(); ++at) {
      const auto [open, close] = tokens[at];
      const auto code = hex_of(pdf_.substr(open + 1, close - open - 2));
      if (code && meant(*code) != *code) edits_.push_back({open, close, hex_token(meant(*code))});
    }
    return 0;
  }

  long edit_run(const std::vector<std::pair<std::size_t, std::size_t>>& tokens, bool may_grow) {
    const auto token = [&](int at) {
      return hex_of(pdf_.substr(tokens[at].first + 1, tokens[at].second - tokens[at].first - 2));
    };
    const auto low = token(0), high = token(1), first = token(2);
    // Reversed bounds would wrap the unsigned difference below into a huge run.
    if (!low || !high || !first || *high < *low) return 0;
    const char32_t last = *first + (*high - *low);
    // The list takes more room than a four-digit token, so where the stream's length cannot be
    // rewritten the run stays as it is.
    if (!any_meant_otherwise(*first, last) || !may_grow) return 0;
    // For <0010> <0012> <2F74> the targets are 0x2F74 to 0x2F76 and the list is [<7ACB> <7AF9>
    // <7C73>]: 22 bytes in place of 6, so 16 are reported as growth.
    std::string list = "[";
    for (char32_t code = *first; code <= last; ++code)
      list += (code == *first ? "" : " ") + hex_token(meant(code));
    list += "]";
    const auto [open, close] = tokens[2];
    edits_.push_back({open, close, list});
    return static_cast<long>(list.size()) - static_cast<long>(close - open);
  }

  std::string_view pdf_;
  const StandIns& printed_;
  std::vector<Edit>& edits_;
  Section section_ = Section::none;
};

/// The direct length of the stream that holds `at`, by the place of its digits.
std::optional<std::pair<std::size_t, std::size_t>> length_digits(std::string_view pdf, std::size_t at) {
  const std::size_t stream = pdf.rfind("stream", at);
  const std::size_t key = stream == std::string_view::npos ? stream : pdf.rfind("/Length ", stream);
  if (key == std::string_view::npos) return std::nullopt;
  const std::size_t digits = key + 8;
  std::size_t end = digits;
  while (end < pdf.size() && pdf[end] >= '0' && pdf[end] <= '9') ++end;
  // A length such as "12 0 R" refers to another object, and these digits would be that object's
  // number. Reporting no length keeps the CMap from growing.
  if (end == digits || pdf.substr(end).starts_with(" 0 R")) return std::nullopt;
  return std::pair(digits, end);
}

// Sorting is needed because a stream's length is recorded after the mappings that stand behind it
// in the file. Each replacement is preceded by the untouched bytes since the last one, and the
// tail follows at the end.
std::string applied(const std::string& pdf, std::vector<Edit>& edits) {
  std::ranges::sort(edits, {}, &Edit::begin);
  std::string result;
  result.reserve(pdf.size());
  std::size_t copied = 0;
  for (const Edit& edit : edits) {
    result.append(pdf, copied, edit.begin - copied).append(edit.text);
    copied = edit.end;
  }
  return result.append(pdf, copied);
}

/// Where a byte of the original stands once the edits are made.
std::size_t moved(std::size_t offset, const std::vector<Edit>& edits) {
  // Only edits that end at or before the offset shift it. With a list 16 bytes longer and a length
  // going from 98 to 114 ahead of it, offset 5000 becomes 5017.
  long shift = 0;
  for (const Edit& edit : edits)
    if (edit.end <= offset)
      shift += static_cast<long>(edit.text.size()) - static_cast<long>(edit.end - edit.begin);
  return static_cast<std::size_t>(static_cast<long>(offset) + shift);
}

/// The offsets of the last cross-reference table and of `startxref`, once the edits have moved them.
void follow_offsets(const std::string& pdf, std::vector<Edit>& edits) {
  const std::size_t table = pdf.rfind("\nxref\n");
  const std::size_t trailer = pdf.find("trailer", table);
  if (table == std::string::npos || trailer == std::string::npos) return;
  // Kept apart until the end, so that moved() counts only the changes to the maps and their
  // lengths. The rewritten entries keep their ten digits and shift nothing themselves.
  std::vector<Edit> offsets;
  // table + 6 is where the subsection's heading starts, such as "0 12"; looking for a newline from
  // there steps over it to the first entry.
  for (std::size_t line = pdf.find('\n', table + 6) + 1; line < trailer; line = pdf.find('\n', line) + 1) {
    // An entry is "0000012345 00000 n ": ten digits of offset, then the generation and its kind.
    if (pdf.compare(line + 16, 3, " n ") != 0 || line + 19 > trailer) continue;
    std::size_t value = 0;
    std::from_chars(pdf.data() + line, pdf.data() + line + 10, value);
    offsets.push_back({line, line + 10, fmt::format("{:010}", moved(value, edits))});
  }
  const std::size_t start = pdf.find("startxref\n", trailer);
  if (start != std::string::npos) {
    // This number may gain a digit, as from 9990 to 10007, but it stands behind the table and what
    // the table points to, so no offset has to follow.
    const std::size_t digits = start + 10;
    std::size_t end = digits, value = 0;
    while (end < pdf.size() && pdf[end] >= '0' && pdf[end] <= '9') ++end;
    std::from_chars(pdf.data() + digits, pdf.data() + end, value);
    offsets.push_back({digits, end, std::to_string(moved(value, edits))});
  }
  edits.insert(edits.end(), offsets.begin(), offsets.end());
}

}  // namespace

// A binary search, so the table must stay in ascending order of its first column. A code between
// two entries, such as 0x2E84, lands on the next one, 0x2E85, and the equality test then returns
// it unchanged.
char32_t whole_character(char32_t code) {
  const auto found =
      std::ranges::lower_bound(radicals, code, {}, [](const auto& pair) { return char32_t(pair.first); });
  return found != std::end(radicals) && found->first == code ? found->second : code;
}

std::string with_whole_characters(std::string pdf, const StandIns& printed) {
  std::vector<Edit> edits;
  bool grew = false;
  for (std::size_t begin = pdf.find("begincmap"); begin != std::string::npos;
       begin = pdf.find("begincmap", begin + 1)) {
    const std::size_t end = pdf.find("endcmap", begin);
    if (end == std::string::npos) break;
    // Looked up before editing, because it decides whether runs may be turned into lists.
    const auto length = length_digits(pdf, begin);
    CmapEditor editor(pdf, printed, edits);
    const long grown = editor.edit(begin, end, length.has_value());
    // Replacements of equal length leave the stream's length and the offsets true. Past this line
    // the map has grown, which takes `may_grow`, so `length` holds a value.
    if (grown == 0) continue;
    std::size_t old_length = 0;
    std::from_chars(pdf.data() + length->first, pdf.data() + length->second, old_length);
    edits.push_back({length->first, length->second, std::to_string(old_length + grown)});
    grew = true;
  }
  if (edits.empty()) return pdf;
  // Has to wait for the last CMap, since an offset is known only once the edits before it are.
  if (grew) follow_offsets(pdf, edits);
  return applied(pdf, edits);
}

}  // namespace ostrel
