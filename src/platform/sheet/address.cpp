/*
 * Converts between cell names such as "AB12" and numbers, treating the letters as digits from 1 to
 * 26 with no zero.
 */
#include "platform/sheet/address.h"

#include "platform/text/text.h"

namespace ostrel {

std::optional<CellAddress> CellAddress::parse(std::string_view name) {
  const std::size_t letters = name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  // A name without digits gives `npos`, which also exceeds 3.
  if (letters == 0 || letters > 3) return std::nullopt;
  const std::string_view digits = name.substr(letters);
  // At most seven digits keep the row within an int.
  if (digits.size() > 7 || !all_digits(digits)) return std::nullopt;

  CellAddress address{0, 0};
  for (const char letter : name.substr(0, letters)) address.column = address.column * 26 + letter - 'A' + 1;
  for (const char digit : digits) address.row = address.row * 10 + digit - '0';
  return address.valid() ? std::optional(address) : std::nullopt;
}

std::string CellAddress::name() const {
  return column_letters(column) + std::to_string(row);
}

std::string column_letters(int column) {
  std::array<char, 8> room;
  return std::string(column_letters(column, room));
}

std::string_view column_letters(int column, std::array<char, 8>& room) {
  std::size_t first = room.size();
  // Taking 1 off first makes Z the 26th digit: 28 gives 27 % 26 = 1, a B, then 27 / 26 = 1, an A,
  // so "AB".
  for (; column > 0; column = (column - 1) / 26) room[--first] = static_cast<char>('A' + (column - 1) % 26);
  return std::string_view(room.data() + first, room.size() - first);
}

}  // namespace ostrel
