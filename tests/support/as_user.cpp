/*
 * Runs work in a forked child under another user and group and returns its failure text through a
 * pipe, empty when it succeeds.
 */
#include "tests/support/as_user.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/text/failure.h"

namespace ostrel::testing {

std::string as_user(uid_t user, gid_t group, const std::function<void()>& work) {
  int told[2];
  if (::pipe(told) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(told[0]);
    std::string said;
    // The groups go first, because the right to set them is lost once the user has changed.
    if (::setgroups(1, &group) != 0 || ::setresgid(group, group, group) != 0 ||
        ::setresuid(user, user, user) != 0) {
      said = "could not become the user";
    } else {
      ::umask(007);
      try {
        work();
      } catch (const std::exception& failure) {
        said = failure.what();
        if (said.empty()) said = "failed";
      }
    }
    (void)!::write(told[1], said.data(), said.size());
    ::_exit(0);
  }
  ::close(told[1]);
  std::string said;
  char piece[4096];
  // Reads to the end before waiting, since a child with a long message would block on a full pipe.
  for (ssize_t read; (read = ::read(told[0], piece, sizeof piece)) > 0;) said.append(piece, read);
  ::close(told[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status)) return "the child stopped";
  return said;
}

}  // namespace ostrel::testing
