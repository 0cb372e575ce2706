// The draws, the random pause and the phases of one Generate! run.

#include "random/generator_run.h"

#include <cmath>
#include <iterator>

namespace qelm {

int pauseOverrun(int pauseLimit, double u) {
    if (pauseLimit <= 1) return 0;
    // log S(j) = log((L - 1)! / ((L - 1 - j)! L^j)); S falls as j grows, so the largest j
    // with S(j) > u is found by halving. S(0) = 1 exceeds every u.
    const double limit = pauseLimit;
    const double logLimit = std::log(limit);
    const double logFactorial = std::lgamma(limit);
    const double logU = std::log(u);  // u = 0 gives minus infinity: the longest overrun
    auto logS = [&](int j) { return logFactorial - std::lgamma(limit - j) - j * logLimit; };
    int low = 0, high = pauseLimit - 1;
    while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        if (logS(middle) > logU) low = middle;
        else high = middle - 1;
    }
    return low;
}

void GeneratorDice::pause(int base, int& counter, bool /*stirring: both forms run alike*/) {
    counter = base + pauseOverrun(pauseLimit_, random_.fraction());
}

int pauseLimitOfRow(int row) {
    constexpr int kStartRow = 7;
    if (row < 1 || row > static_cast<int>(std::size(kPauseLimits))) row = kStartRow;
    return kPauseLimits[row - 1];
}

std::span<const GeneratorPhase> generatorPhases() {
    // clang-format off
    static constexpr GeneratorPhase kPhases[] = {
        {generateAbilitiesClassAndRace, 10}, {generateClassBasics, 0}, {generateSkillsAndClassFeats, 20},
        {generateFeats, 30},  {generateLanguagesAndGold, 40}, {generateWeapons, 50},
        {generateArmor, 60},  {generateGear, 80},  {generateSpells, 90},  {generateProfile, 0},
    };
    // clang-format on
    return kPhases;
}

}  // namespace qelm
