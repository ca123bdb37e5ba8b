/*
 * Opens screens and plays scripts in the dialogs that they raise. A test queues a script with
 * in_dialog, and run takes the front one when a dialog is waited for, so scripts must be queued
 * before the step that opens their dialog and in the order of the dialogs.
 */
#include "tests/support/form/screen_test.h"

#include "framework/corvel/directory.h"
#include "platform/print/form/output.h"

namespace ostrel::testing {

void ScriptedDesk::run(Screen& screen) {
  const Driver driver(screen);
  if (scripts.empty()) {
    ADD_FAILURE() << "unexpected dialog: " << driver.caption();
    return;
  }
  // Taken off the queue before it runs, since a script may open a further dialog, which comes back
  // here for the next one.
  const Script script = std::move(scripts.front());
  scripts.pop_front();

  const QPointer<QWidget> caller = QApplication::activeWindow();
  prepare_dialog(screen, caller);
  screen.show();
  activate(screen);
  driver.picture();
  try {
    script(driver);
  } catch (const std::exception& error) {  // or the caller's screen would take it for a failure of its own
    ADD_FAILURE() << driver.caption() << ": " << error.what();
  }
  if (driver.is_open()) driver.close();
  // The QPointer is null if the script's work destroyed the caller.
  if (caller) activate(*caller);
}

Driver ScreenTest::open(std::string_view name) {
  EXPECT_TRUE(is_offered(name)) << name;
  const Driver screen(open_screen(office, name));
  activate(screen.widget());
  screen.picture();
  return screen;
}

Driver ScreenTest::newest() {
  const std::vector<Screen*> screens = desk.screens();
  return Driver(*screens.at(screens.size() - 1));
}

void ScreenTest::TearDown() {
  EXPECT_TRUE(desk.scripts.empty()) << "an expected dialog did not open";
  // Screens must be pictured before discard_screens.
  for (Screen* screen : desk.screens()) Driver(*screen).picture();
  for (const auto& [printout, destination] : clerk.printouts)
    if (const auto file = picture_path("printout", ".png")) page_image(printout, 1).save(qt(file->string()));
  desk.discard_screens();
}

}  // namespace ostrel::testing
