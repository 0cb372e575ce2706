// Generate! benchmark: runs "Generate!" of the Random Character Generator window RUNS times at
// each "Random Pause Adjust:" row under each logic, on the headless program, and prints per
// row the mean, median, 99th percentile and worst time of one run, then the worst 99th
// percentile against the target of one frame at 60 Hz. First it times five million draws of the
// random generator alone, which every run's draws go through.
//
//   qelm-generator-bench [RUNS]
// Exit code 0 when every row's 99th percentile is within the target, 1 when not, 2 on error.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/app.h"
#include "app/layout.h"
#include "random/generator_run.h"
#include "random/generator_window.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "support/headless_platform.h"
#include "toolkit/platform.h"
#include "toolkit/random.h"

namespace {

namespace fs = std::filesystem;

constexpr double kTargetMs = 16.0;
constexpr int kDraws = 5'000'000;
constexpr const char* kLogics[] = {"Use Logic", "Complete Randomization"};

struct Summary {
    double mean, median, p99, worst;
};

// The nearest-rank percentile of sorted times.
double percentile(const std::vector<double>& sorted, double p) {
    const auto rank = static_cast<std::size_t>(std::ceil(p / 100.0 * static_cast<double>(sorted.size())));
    return sorted[std::max<std::size_t>(rank, 1) - 1];
}

Summary summarise(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return {std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size()), percentile(ms, 50),
            percentile(ms, 99), ms.back()};
}

bool act(bool done, const char* what) {
    if (!done) std::fprintf(stderr, "qelm-generator-bench: %s failed\n", what);
    return done;
}

// One Generate! after a "New Character" (which closes the generator) and "Create Random" (which
// opens it again), with the logic, the pause row and the two check boxes set as a player sets
// them; the class is drawn. Returns its time in milliseconds, or a negative value when the
// program refused an action.
double timeOneRun(qelm::App& app, int logic, int pauseRow, int run) {
    using qelm::generatorControls;
    if (!act(app.ui.userClick(qelm::mainWindowControls.newCharacterItem), "New Character")) return -1;
    if (!act(app.ui.userClick(qelm::mainWindowControls.createRandomButton), "Create Random")) return -1;
    if (!act(app.ui.userChoose(generatorControls.logicList, logic), "choosing the logic")) return -1;
    if (!act(app.ui.userChoose(generatorControls.pauseList, pauseRow), "choosing the pause")) return -1;
    app.ui.setCheck(generatorControls.randomProfileCheck, run % 2 == 1);
    app.ui.setCheck(generatorControls.randomRerollLowCheck, run / 2 % 2 == 1);
    const auto start = std::chrono::steady_clock::now();
    const bool clicked = app.ui.userClick(generatorControls.generateButton);
    const auto end = std::chrono::steady_clock::now();
    if (!act(clicked && !app.ui.isEnabled(generatorControls.generateButton), "Generate!")) return -1;
    return std::chrono::duration<double, std::milli>(end - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 1000;
    if (runs < 1 || argc > 2) {
        std::fprintf(stderr, "usage: qelm-generator-bench [RUNS]\n");
        return 2;
    }
    const fs::path folder = fs::temp_directory_path() / ("qelm-generator-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    tk::HeadlessPlatform platform;
    qelm::App app(platform, folder);
    qelm::startProgram(app);
    app.ui.runMainWindow(qelm::mainWindow);
    app.random.seed(20261214);

    // Every draw of a run goes through the one random generator: millions of its draws, alone.
    {
        tk::Random dice;
        dice.seed(1);
        long long sum = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kDraws; ++i) sum += dice.draw(20);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::printf("%d draws of 1 to 20 in %.1f ms (their mean %.3f)\n", kDraws, ms, static_cast<double>(sum) / kDraws);
    }
    std::printf("Generate! times in ms, %d runs per row (class drawn, check boxes alternating)\n", runs);
    std::printf("%-16s %-24s %9s %9s %9s %9s\n", "pause row", "logic", "mean", "median", "p99", "worst");
    double worstP99 = 0;
    for (int row = 1; row <= static_cast<int>(std::size(qelm::kPauseLimits)); ++row) {
        for (int logic = 1; logic <= 2; ++logic) {
            std::vector<double> times;
            times.reserve(static_cast<std::size_t>(runs));
            for (int run = 0; run < runs; ++run) {
                const double ms = timeOneRun(app, logic, row, run);
                if (ms < 0) return 2;
                times.push_back(ms);
            }
            const Summary s = summarise(std::move(times));
            const std::string rowName = std::to_string(row) + " (" + std::to_string(qelm::kPauseLimits[row - 1]) + ")";
            std::printf("%-16s %-24s %9.3f %9.3f %9.3f %9.3f\n", rowName.c_str(), kLogics[logic - 1], s.mean, s.median,
                        s.p99, s.worst);
            std::fflush(stdout);
            worstP99 = std::max(worstP99, s.p99);
        }
    }
    std::printf("worst p99 %.3f ms (target %g ms)\n", worstP99, kTargetMs);
    fs::remove_all(folder);
    return worstP99 <= kTargetMs ? 0 : 1;
}
