// The draws, the random pause and the phases of one Generate! run.

#include "random/generator_run.h"

#include <iterator>

namespace qelm {

void GeneratorDice::pause(int base, int& counter, bool stirring) {
    counter = 0;
    // Once the counter reaches base + pauseLimit - 1 every bound is met, so this ends.
    while (counter < random_.draw(pauseLimit_) + base - 1) {
        if (stirring) random_.draw(1);  // one number drawn and thrown away
        ++counter;
    }
}

int pauseLimitOfRow(int row) {
    constexpr int kStartRow = 7;
    if (row < 1 || row > static_cast<int>(std::size(kPauseLimits))) row = kStartRow;
    return kPauseLimits[row - 1];
}

std::span<const GeneratorPhase> generatorPhases() {
    static constexpr GeneratorPhase kPhases[] = {
        {generateAbilitiesClassAndRace, 10}, {generateClassBasics, 0}, {generateSkillsAndClassFeats, 20},
        {generateFeats, 30},  {generateLanguagesAndGold, 40}, {generateWeapons, 50},
        {generateArmor, 60},  {generateGear, 80},  {generateSpells, 90},  {generateProfile, 0},
    };
    return kPhases;
}

}  // namespace qelm
