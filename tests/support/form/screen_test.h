#pragma once

#include "framework/corvel/desk.h"
#include "tests/support/form/driver.h"

namespace ostrel::testing {

using Script = std::function<void(const Driver&)>;

/// Runs each dialog through the test's script for it, in place of waiting.
class ScriptedDesk : public Desk {
 public:
  void run(Screen& screen) override;

  std::deque<Script> scripts;
};

///     TEST_F(RosterTest, RightClickGivesASeat) {
///       const Driver screen = open("class");
///       in_dialog([](const Driver& seat) { seat.keys("7\n"); });
///       screen.grid("roster").right_click(0);
class ScreenTest : public OfficeTest {
 protected:
  using OfficeTest::OfficeTest;
  void TearDown() override;

  /// As the menu does.
  Driver open(std::string_view name);
  /// The screen that was last opened without being waited for.
  Driver newest();

  /// What to do in the next dialog that is waited for; it is closed afterwards if it is still open.
  /// A dialog without a script, and a script without a dialog, fail the test.
  void in_dialog(Script script = [](const Driver&) {}) { desk.scripts.push_back(std::move(script)); }

  ScriptedDesk desk;
};

/// On a copy of the sample school.
class SampleScreenTest : public ScreenTest {
 protected:
  SampleScreenTest() : ScreenTest(Data::sample) {}
};

}  // namespace ostrel::testing
