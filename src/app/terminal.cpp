/*
 * Reads one line as a password, prompted for and not echoed on a terminal, and without a prompt
 * from a pipe or file.
 */
#include <iostream>

#include <termios.h>
#include <unistd.h>

#include "app/admin.h"
#include "platform/text/failure.h"

namespace ostrel::app {

std::string read_secret_line() {
  termios usual{};
  const bool on_terminal = tcgetattr(STDIN_FILENO, &usual) == 0;
  if (on_terminal) {
    termios silent = usual;
    silent.c_lflag = (silent.c_lflag & ~ECHO) | ECHONL;
    tcsetattr(STDIN_FILENO, TCSANOW, &silent);
    std::cerr << "密碼：";
  }
  std::string line;
  const bool given = static_cast<bool>(std::getline(std::cin, line));
  // Done before the check below, so that a failed read also leaves the terminal echoing again.
  if (on_terminal) tcsetattr(STDIN_FILENO, TCSANOW, &usual);
  if (!given) throw Failure("沒有讀到密碼");
  if (line.ends_with('\r')) line.pop_back();
  return line;
}

}  // namespace ostrel::app
