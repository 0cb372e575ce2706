#pragma once
// Runs some of a test's work in a child process, for what may hang, exhaust memory or needs a
// process limit, or runs as another user: the test sees only whether it finished in time and
// returned true.

#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>

namespace qelm::child_process {

// The account a test takes as a second user, beside the one running it: nobody's.
inline constexpr uid_t kOtherUser = 65534;
inline constexpr gid_t kOtherGroup = 65534;

// Leaves root for the other account, where a file's mode binds as it binds a player: for a
// child process of its own. The child first goes into `folder` and names it "." from then on,
// so that the other account reaches it also below a folder closed to it (a clone in root's
// home). True when the process runs as an account that is not root.
inline bool leaveRoot(std::filesystem::path& folder) {
    if (::geteuid() != 0) return true;
    if (::chdir(folder.c_str()) != 0) {
        std::fprintf(stderr, "cannot go into %s\n", folder.c_str());
        return false;
    }
    folder = ".";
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
        // Whatever the body does, the child goes no further than it: an exception thrown out of
        // it would otherwise run the rest of the test program in the child too.
        try {
            ::_exit(body() ? 0 : 1);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "the child process threw: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "the child process threw\n");
        }
        ::_exit(1);
    }
    if (child < 0) return false;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace qelm::child_process
