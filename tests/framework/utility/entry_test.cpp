/*
 * Types keys into an Entry one at a time and checks what masks, widths, number formats and dates
 * let through. accept() answers with the new content or with nothing, and a refused key leaves the
 * held text as it was.
 */
#include "framework/utility/entry.h"

#include <gtest/gtest.h>

#include "platform/text/failure.h"

namespace ostrel {
namespace {

/// What the box holds after the keys have been typed one by one.
std::string after_typing(const Entry& entry, std::string_view keys) {
  std::string held;
  // Steps by Big5 character, since half of a two-byte character would be no key at all.
  for (const std::string_view key : big5::characters(keys))
    held = entry.accept(held + std::string(key)).value_or(held);
  return held;
}

TEST(Entry, MasksFilterKeysAndTypeTheirLiterals) {
  const struct {
    const char *mask, *keys, *held;
  } cases[]{{"99!99999", "95b0x12", "95B012"}, {"!99", "a1234", "A12"}, {"99/99", "0302", "03/02"},
            {"99/99", "3/2", "3 /2"},          {"99/99", "/2", "  /2"}, {"99/99", "  2", "  /2"},
            {"XXX", "a中文", "a中"},           {"!", "中a", "A"},       {"9/9", "123", "1/2"}};
  for (const auto& [mask, keys, held] : cases)
    EXPECT_EQ(after_typing({{.width = 30}, mask}, keys), held) << mask << " " << keys;
}

TEST(Entry, FieldsLimitWhatIsTyped) {
  const Entry name{{.width = 5}};
  // Width counts bytes: two characters fill 4 of 5, the third would need 6 and is refused, a fits
  // and b does not.
  EXPECT_EQ(after_typing(name, "歐陽修ab"), "歐陽a");
  const Entry score{{.type = FieldType::number, .width = 5, .decimals = 1}};
  // Width 5 with one decimal leaves three digits before the point, so the third 0 is refused, as
  // are x and the second 5.
  EXPECT_EQ(after_typing(score, "1x000.55"), "100.5");
  EXPECT_EQ(after_typing(score, "-1-"), "-1");
}

TEST(Entry, DatesTakeBothLengthsOfYearAndRefuseNoDay) {
  const Entry birth{{.type = FieldType::date}};
  EXPECT_EQ(birth.value_of("991231"), Value(Date::roc(99, 12, 31)));
  EXPECT_EQ(birth.shown(birth.value_of("100/3/5")), "100/03/05");
  EXPECT_EQ(birth.value_of("//"), Value(Date()));
  EXPECT_THROW(birth.value_of("100/02/30"), Failure);
}

}  // namespace
}  // namespace ostrel
