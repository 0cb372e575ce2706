#pragma once
// One run of "Generate!": the draws it makes, its random pause and the working values its
// phases hand on to each other. Each phase is a function of this run.

#include <span>
#include <string>
#include <vector>

#include "app/shared_records.h"
#include "app/work_records.h"
#include "character/session.h"
#include "character/state.h"
#include "common/table.h"
#include "rules/rules_tables.h"
#include "toolkit/random.h"

namespace qelm {

// The draws of a run and its random pause. A pause's rounds each draw a fresh bound from
// `base` to `base + pauseLimit - 1` and the pause ends once the round counter has reached
// the bound, so it lasts at least `base` rounds and at most `base + pauseLimit - 1`; the
// stirring form also throws one number away a round. The rounds keep nothing they draw, so
// only their number counts: a pause takes that number from its distribution in one step,
// out of one fraction of the generator, and draws no whole number.
class GeneratorDice {
public:
    GeneratorDice(tk::Random& random, int pauseLimit) : random_(random), pauseLimit_(pauseLimit) {}
    virtual ~GeneratorDice() = default;

    int pauseLimit() const { return pauseLimit_; }
    // A uniform whole number from 1 to n.
    virtual int draw(int n) { return random_.draw(n); }
    // Runs one pause counting in `counter`, which ends holding the number of rounds run.
    virtual void pause(int base, int& counter, bool stirring);

private:
    tk::Random& random_;
    int pauseLimit_;
};

// The rounds a pause of bound `pauseLimit` runs past its base, for a uniform fraction `u` in
// [0, 1): the rounds up to the base never end a pause, and round `base + j` goes on with the
// chance 1 - (j + 1) / pauseLimit, so the pause runs past `base + j` with the chance
// S(j) = (1 - 1/pauseLimit)(1 - 2/pauseLimit)...(1 - j/pauseLimit). The overrun is the
// largest j with S(j) > u: 0 to pauseLimit - 1.
int pauseOverrun(int pauseLimit, double u);

// The pause lengths of the "Random Pause Adjust:" rows 1 to 10.
inline constexpr int kPauseLimits[] = {5000, 10000, 25000, 50000, 100000, 200000, 350000, 500000, 750000, 1000000};
// The pause length of a row; the start row 7 for a row outside 1 to 10.
int pauseLimitOfRow(int row);

// The generator window's choices, kept for the run: New Character leaves the lists as they
// were chosen.
struct GeneratorChoices {
    static constexpr Lifetime lifetime = Lifetime::session;
    int generatorLogicIndex = 0;
    // The row of "Use Specified Class": a class's row of the per-class order, or none (0) or
    // "Any" (the row after the last class), which both draw the class.
    int generatorClassIndex = 0;
    int randomPauseIndex = 7;
    int rerollLowTotals = 0;
    int generatedWeaponKind = 0;  // 1 ranged, 2 melee
};

// What one character's generation works with.
struct GeneratorScratch {
    static constexpr Lifetime lifetime = Lifetime::character;
    int randomProfileWanted = 0;
    int scratchTotal = 0;
    int abilityCounter = 0;
    int randomWeaponCount = 0;
    std::vector<std::string> bonusLanguageCandidates;
    std::string generatorSkillName;
};

// The records a run fills: the generator's own, and the step windows' lists and choices, which
// Generate! fills as the steps do.
struct GeneratorRun {
    Session& session;
    GeneratorChoices& choices;
    GeneratorScratch& scratch;
    const WorkRecords& stepRecords;  // the records Generate! fills as the steps do (app/shared_records.h)
    CharacterState& ch;
    const RulesTables& rules;
    GeneratorDice& dice;

    // The six ability rolls in elements 1 to 6; element 7 stays 0.
    Table1<int, 7> rolledScores{};
    // Skill points to spend in the skill draw.
    int skillPoints = 0;

    // The shared record of type R (app/shared_records.h), made with its start values on first use.
    template <class R>
    R& step() const {
        return stepRecords.get<R>();
    }

    int draw(int n) { return dice.draw(n); }
    // The stirring pause of abilities, class, hit points and skills, counting in `itemRow`;
    // kStirBase is the base most of them take.
    static constexpr int kStirBase = 1001;
    void stir(int base) { dice.pause(base, session.positions.itemRow, true); }
    // The plain pause of the later phases, counting in `knownEntryRow`.
    void pause(int base) { dice.pause(base, session.positions.knownEntryRow, false); }
};

// The phases in the order Generate! runs them, each in the namespace of its source.
namespace generate_abilities {
void generateAbilitiesClassAndRace(GeneratorRun& run);  // phase 1
}  // namespace generate_abilities
namespace generate_class_basics {
void generateClassBasics(GeneratorRun& run);  // phase 2: hit points to cleric domains
}  // namespace generate_class_basics
namespace generate_skills {
void generateSkillsAndClassFeats(GeneratorRun& run);  // phase 2: skills, class feats, base attack
}  // namespace generate_skills
namespace generate_feats {
void generateFeats(GeneratorRun& run);  // phase 3
}  // namespace generate_feats
namespace generate_languages {
void generateLanguagesAndGold(GeneratorRun& run);  // phase 4
}  // namespace generate_languages
namespace generate_weapons {
void generateWeapons(GeneratorRun& run);  // phase 5
}  // namespace generate_weapons
namespace generate_armor {
void generateArmor(GeneratorRun& run);  // phase 6
}  // namespace generate_armor
namespace generate_gear {
void generateGear(GeneratorRun& run);  // phase 7
}  // namespace generate_gear
namespace generate_spells {
void generateSpells(GeneratorRun& run);  // phase 8
}  // namespace generate_spells
namespace generate_profile {
void generateProfile(GeneratorRun& run);  // phase 9
}  // namespace generate_profile
using generate_abilities::generateAbilitiesClassAndRace, generate_class_basics::generateClassBasics,
    generate_skills::generateSkillsAndClassFeats, generate_feats::generateFeats,
    generate_languages::generateLanguagesAndGold, generate_weapons::generateWeapons, generate_armor::generateArmor,
    generate_gear::generateGear, generate_spells::generateSpells, generate_profile::generateProfile;

// A phase and the progress-bar value shown when it ends (0: the bar stays).
struct GeneratorPhase {
    void (*run)(GeneratorRun&);
    int progress;
};
// Every phase of Generate!, in order.
std::span<const GeneratorPhase> generatorPhases();

namespace generate_gear {
// Pays `cost` in the coin `currency` (g, s, c) as the gear phase does, breaking one larger
// coin when the coins of that kind do not suffice; false when the item is not bought (an
// exchange already made stays).
bool payForGear(CharacterState& ch, int cost, char currency);
}  // namespace generate_gear
using generate_gear::payForGear;

}  // namespace qelm
