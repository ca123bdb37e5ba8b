#include "credits/failed_files.h"
#include "framework/corvel/directory.h"
#include "platform/files/dbf_rows.h"
#include "tests/support/form/screen_test.h"

namespace ostrel::testing {
namespace {

/// What a display of 1366×768 leaves inside the frames, the menu bar and the task bar.
constexpr QSize room{1350, 680};

class EveryScreenTest : public ScreenTest, public ::testing::WithParamInterface<Data> {
 protected:
  EveryScreenTest() : ScreenTest(GetParam()) {}
};

TEST_P(EveryScreenTest, OpensFitsAndCloses) {
  classes_of(store, office.term).set(&Class::cl_mark1, "A");
  // The retake screens report a missing failed-credit file, which the sample school has.
  const auto failed_credits = credits::failed_credit_file(office, credits::usual_stem(office));
  if (GetParam() == Data::empty) {
    ASSERT_EQ(write_dbf(std::vector<credits::Ntgsco>(), failed_credits), "");
  }
  ASSERT_TRUE(std::filesystem::exists(failed_credits));
  for (const std::string& name : offered_screens()) {
    SCOPED_TRACE(name);
    guarded(clerk, [&] {
      const Driver screen = open(name);
      const QSize size = screen.widget().size();
      EXPECT_EQ(size.boundedTo(room), size) << size.width() << "x" << size.height();
      screen.close();
      EXPECT_FALSE(screen.is_open());
    });
    EXPECT_THAT(clerk.heard(), ::testing::IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryScreenTest, ::testing::Values(Data::empty, Data::sample),
                         [](const auto& test) { return test.param == Data::empty ? "Empty" : "Sample"; });

}  // namespace
}  // namespace ostrel::testing
