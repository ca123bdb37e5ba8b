/*
 * Forks a child that locks the file and then sleeps, while a pipe tells the constructor how the
 * locking went.
 */
#include "tests/support/held_file.h"

#include <csignal>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ostrel::testing {

HeldByAnotherProgram::HeldByAnotherProgram(const std::filesystem::path& file, Way way) {
  int ready[2];
  EXPECT_EQ(::pipe(ready), 0);
  // It takes a second process, since a process's own record locks never conflict with each other.
  child_ = ::fork();
  if (child_ == 0) {
    const int held = ::open(file.c_str(), O_RDWR);
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    const bool locked = way == Way::whole_file ? ::flock(held, LOCK_EX) == 0
                        : way == Way::record   ? ::fcntl(held, F_SETLK, &range) == 0
                                               : ::lockf(held, F_TLOCK, 0) == 0;
    const char said = locked ? 'y' : 'n';
    (void)!::write(ready[1], &said, 1);
    // The child must live on, because its end would release the lock.
    for (;;) ::pause();
  }
  ::close(ready[1]);
  char said = 'n';
  // Blocks until the child has tried the lock, so the test cannot run ahead of it.
  EXPECT_EQ(::read(ready[0], &said, 1), 1);
  ::close(ready[0]);
  EXPECT_EQ(said, 'y');
}

HeldByAnotherProgram::~HeldByAnotherProgram() {
  ::kill(child_, SIGKILL);
  ::waitpid(child_, nullptr, 0);
}

}  // namespace ostrel::testing
