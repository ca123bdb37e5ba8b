/*
 * Fills in students' postal codes by finding a district name in each address and looking it up
 * among the Zip areas.
 */
#include "basic/postal_codes.h"

#include <unordered_map>

namespace ostrel::basic {
namespace {

/// The smallest kind of place that the address names, with up to two characters before it: "中正區".
std::string_view district_of(std::string_view address) {
  // The order decides: in 台北市中正區 the 區 is found before 市 is tried. The text before it is 10
  // columns wide, so the first 6 (台北市) are cut off and 中正區 remains.
  for (const std::string_view marker : {"區", "市", "鎮", "鄉"}) {
    const std::size_t at = address.find(marker);
    if (at == address.npos) continue;
    if (at == 0) return {};
    const std::string_view before = address.substr(0, at);
    const std::size_t start = big5::cut(before, std::max(0, big5::width(before) - 4)).size();
    return address.substr(start, at + marker.size() - start);
  }
  return {};
}

class PostalCodes {
 public:
  explicit PostalCodes(Store& store) : areas_(store.from<Zip>().order_by(Zip::by_name()).all()) {}

  const Text& of(const Text& address) {
    const std::string_view district = district_of(address);
    const auto [entry, is_new] = by_district_.try_emplace(district);
    // Each district is searched once, and a miss is remembered as a blank code. An empty district
    // must not be searched, as every area name contains the empty text and the first would match.
    if (is_new && !district.empty()) {
      const auto area =
          std::ranges::find_if(areas_, [&](const Zip& zip) { return zip.zip_name.contains(district); });
      if (area != areas_.end()) entry->second = area->zip_no;
    }
    return entry->second;
  }

 private:
  std::vector<Zip> areas_;
  std::unordered_map<Text, Text> by_district_;
};

}  // namespace

void fill_postal_codes(const Query<Perdata>& students) {
  PostalCodes codes(students.store());
  auto rows =
      students.order_by({}).only({&Perdata::p_add, &Perdata::zip1, &Perdata::p_padd, &Perdata::zip2}).edit();
  for (Perdata& student : rows) {
    // An address without a known district gets a blank code, replacing whatever was there.
    student.zip1 = codes.of(student.p_add);
    student.zip2 = codes.of(student.p_padd);
  }
  rows.save();
}

}  // namespace ostrel::basic
