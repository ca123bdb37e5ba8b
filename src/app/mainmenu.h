#pragma once

#include <string_view>
#include <vector>

namespace ostrel::app {

/// An item that opens a screen, or a menu of further items.
struct MenuItem {
  std::string_view caption;
  std::string_view screen;
  bool enabled = true;
  std::vector<MenuItem> items;
};

/// In place of a screen's name.
inline constexpr std::string_view printer_chooser = "printer chooser", exit_question = "exit question";

/// The pads of the menu bar, from left to right.
std::vector<MenuItem> mainmenu();

}  // namespace ostrel::app
