#pragma once
// Runs some of a test's work in a child process, for what may hang, exhaust memory or needs a
// process limit, or runs as another user: the test sees only whether it finished in time and
// returned true.

#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace qelm::child_process {

// The account a test takes as a second user, beside the one running it: nobody's.
inline constexpr uid_t kOtherUser = 65534;
inline constexpr gid_t kOtherGroup = 65534;

// Leaves root for the other account, where a file's mode binds as it binds a player: for a
// child process of its own. True when the process runs as an account that is not root.
inline bool leaveRoot() {
    if (::geteuid() != 0) return true;
    if (::setgroups(0, nullptr) == 0 && ::setgid(kOtherGroup) == 0 && ::setuid(kOtherUser) == 0) return true;
    std::fprintf(stderr, "cannot leave root for another account\n");
    return false;
}

// Why a test of two users is skipped where the one running it cannot act as another.
inline constexpr const char* kNeedsTwoUsers =
    "it acts as two users, giving files to another account (65534), which only root may do";

inline bool finishesWithin(unsigned seconds, const std::function<bool()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(seconds);
        ::_exit(body() ? 0 : 1);
    }
    if (child < 0) return false;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace qelm::child_process
