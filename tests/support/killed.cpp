/*
 * Forks, runs the body in the child and reads from the wait status how it ended.
 */
#include "tests/support/killed.h"

#include <csignal>
#include <stdexcept>

#include <sys/wait.h>
#include <unistd.h>

namespace ostrel::testing {

bool killed_in_child(const std::function<void()>& body) {
  const pid_t child = fork();
  if (child == 0) {
    try {
      body();
    } catch (...) {
      // _exit skips the exit handlers and unflushed streams that the child inherited from the test
      // run.
      _exit(2);
    }
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return true;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the run failed");
  return false;
}

}  // namespace ostrel::testing
