#include "scores/form/dialogs.h"
#include "tests/support/failures.h"
#include "tests/support/form/screen_test.h"

namespace ostrel::testing {
namespace {

/// On a store in a file, which another PC's program can open too.
class CalscoTest : public ScreenTest {
 protected:
  CalscoTest() : ScreenTest(Data::empty, "") {}
};

TEST_F(CalscoTest, OnePcAtATimeCalculatesAndTheOthersAreToldWhichScreenHasIt) {
  ScriptedClerk their_clerk;
  Office theirs(office.app_root, their_clerk);
  std::optional<Hold> their_screen = theirs.store.hold("tmp2", Access::exclusive);
  EXPECT_THAT([&] { scores::calsco(office); },
              FailsSaying("另一部電腦正在使用「計算期末成績視窗」，一次只能由一部電腦使用"));
  their_screen.reset();
  bool opened = false;
  in_dialog([&](const Driver&) { opened = true; });
  scores::calsco(office);
  EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace ostrel::testing
