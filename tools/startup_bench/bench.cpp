// Start-up benchmark: runs qelm and two plain Qt programs in turn, several rounds, each run in
// a fresh empty folder, and measures for each the time from its process start to its line
// "shown" (its first window on the screen), the processor time it took and its peak memory
// (resident set). Prints the medians and the ratios of qelm to the yardstick, a window of the
// main window's size showing one line of text in the default face, and, for reference, to an
// empty window of that size.
// Each round runs the three in a different order, so that no program always runs first.
//
//   qelm-startup-bench ROUNDS PROGRAM YARDSTICK EMPTY_WINDOW
// Exit code 0 when PROGRAM stays within 1.15 times YARDSTICK in both, 1 when not, 2 on error.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr double kTarget = 1.15;

struct Sample {
    double ms = 0;
    double cpuMs = 0;  // user and system time: on a busy machine steadier than the wall clock
    double peakMb = 0;
};

Sample runOnce(const std::string& program, const std::filesystem::path& folder) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe failed");
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        if (chdir(folder.c_str()) != 0) _exit(126);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string seen;
    double ms = -1;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
        seen.append(buffer, static_cast<std::size_t>(n));
        if (ms < 0 && seen.find("shown\n") != std::string::npos)
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) throw std::runtime_error("wait failed");
    if (ms < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(program + " did not report its window shown (status " + std::to_string(status) + ")");
    const auto milliseconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return {ms, milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime),
            static_cast<double>(usage.ru_maxrss) / 1024.0};  // ru_maxrss is in kilobytes
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s ROUNDS PROGRAM YARDSTICK EMPTY_WINDOW\n", argv[0]);
        return 2;
    }
    try {
        constexpr int kPrograms = 3;
        const int rounds = std::max(1, std::atoi(argv[1]));
        std::string programs[kPrograms];
        for (int p = 0; p < kPrograms; ++p) programs[p] = std::filesystem::absolute(argv[2 + p]).string();
        std::string pattern = (std::filesystem::temp_directory_path() / "qelm-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        const std::filesystem::path root(pattern);
        std::vector<double> ms[kPrograms], cpu[kPrograms], mb[kPrograms];
        for (int r = -1; r < rounds; ++r) {  // round -1 warms the caches and is not counted
            for (int k = 0; k < kPrograms; ++k) {
                const int p = (k + r + 1) % kPrograms;
                const auto folder = root / ("run" + std::to_string(r + 1) + "-" + std::to_string(p));
                std::filesystem::create_directories(folder);
                const Sample s = runOnce(programs[p], folder);
                if (r < 0) continue;
                ms[p].push_back(s.ms);
                cpu[p].push_back(s.cpuMs);
                mb[p].push_back(s.peakMb);
            }
        }
        std::filesystem::remove_all(root);
        double t[kPrograms], c[kPrograms], m[kPrograms];
        for (int p = 0; p < kPrograms; ++p) {
            t[p] = median(ms[p]);
            c[p] = median(cpu[p]);
            m[p] = median(mb[p]);
        }
        const char* names[kPrograms] = {"qelm", "text window", "empty window"};
        std::printf("Start-up to the first window shown, median of %d rounds:\n", rounds);
        for (int p = 0; p < kPrograms; ++p)
            std::printf("  %-15s %8.1f ms   processor time %7.1f ms   peak memory %7.1f MB\n", names[p], t[p], c[p],
                        m[p]);
        const double timeRatio = t[0] / t[1], memoryRatio = m[0] / m[1];
        std::printf("  ratio qelm / text window:  time %.2f, peak memory %.2f (target: at most %.2f each)\n", timeRatio,
                    memoryRatio, kTarget);
        std::printf("  ratio qelm / empty window: time %.2f, peak memory %.2f (for reference)\n", t[0] / t[2],
                    m[0] / m[2]);
        std::printf("  processor time ratio qelm / text window %.2f, qelm / empty window %.2f (for reference)\n",
                    c[0] / c[1], c[0] / c[2]);
        return timeRatio <= kTarget && memoryRatio <= kTarget ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "startup bench: %s\n", e.what());
        return 2;
    }
}
