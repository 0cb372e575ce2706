#pragma once
// Runs some of a test's work in a child process, for what may hang, exhaust memory or needs a
// process limit: the test sees only whether it finished in time and returned true.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <functional>

namespace qelm::child_process {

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
