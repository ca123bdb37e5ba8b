/*
 * Frames the text with the start and stop character and looks each character up in a table, giving
 * a flat list of widths in which bars and spaces alternate.
 */
#include "platform/print/code39.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace ostrel {
namespace {

/// Each character's nine elements, bar first; a 1 is wide.
constexpr std::array<std::pair<char, std::string_view>, 44> patterns{{
    {'0', "000110100"}, {'1', "100100001"}, {'2', "001100001"}, {'3', "101100000"}, {'4', "000110001"},
    {'5', "100110000"}, {'6', "001110000"}, {'7', "000100101"}, {'8', "100100100"}, {'9', "001100100"},
    {'A', "100001001"}, {'B', "001001001"}, {'C', "101001000"}, {'D', "000011001"}, {'E', "100011000"},
    {'F', "001011000"}, {'G', "000001101"}, {'H', "100001100"}, {'I', "001001100"}, {'J', "000011100"},
    {'K', "100000011"}, {'L', "001000011"}, {'M', "101000010"}, {'N', "000010011"}, {'O', "100010010"},
    {'P', "001010010"}, {'Q', "000000111"}, {'R', "100000110"}, {'S', "001000110"}, {'T', "000010110"},
    {'U', "110000001"}, {'V', "011000001"}, {'W', "111000000"}, {'X', "010010001"}, {'Y', "110010000"},
    {'Z', "011010000"}, {'-', "010000101"}, {'.', "110000100"}, {' ', "011000100"}, {'$', "010101000"},
    {'/', "010100010"}, {'+', "010001010"}, {'%', "000101010"}, {'*', "010010100"},
}};

// Whole numbers for a ratio of 2.5. With three wide elements in nine, each character is 3 * 5 + 6
// * 2 = 27 units.
constexpr int narrow = 2, wide = 5;

}  // namespace

std::vector<int> code39_elements(std::string_view text) {
  // A "*" within the text would read as the stop, so it is refused although the table has it.
  if (text.empty() || text.find('*') != std::string_view::npos) return {};
  std::vector<int> elements;
  const std::string framed = "*" + std::string(text) + "*";
  for (const char character : framed) {
    const auto* found = std::ranges::find(patterns, character, &std::pair<char, std::string_view>::first);
    if (found == patterns.end()) return {};
    // Nine elements start and end with a bar, so this gap is a space and even positions remain
    // bars. "A" gives 3 * 9 + 2 = 29 elements, 85 units in all.
    if (!elements.empty()) elements.push_back(narrow);
    for (const char element : found->second) elements.push_back(element == '1' ? wide : narrow);
  }
  return elements;
}

}  // namespace ostrel
