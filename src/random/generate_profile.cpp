// Phase 9 of Generate!: the initiative, a ranger's favoured enemy and, when asked for, the
// character's age, body, colouring, unusual characteristic and gender.

#include <span>
#include <string>
#include <string_view>

#include "random/generator_run.h"
#include "rules/race_class_identity.h"
#include "rules/races.h"

namespace qelm::generate_profile {

namespace {

constexpr std::string_view kFavoredEnemies[] = {"Orcs",         "Goblins", "Dragons", "Undead", "Jellies",
                                                "Lycanthropes", "Kobolds", "Worms",   "Golems", "Giant Skunks"};
constexpr std::string_view kHairColors[] = {"Blond", "Bald", "Brown",       "Black",     "Silver",
                                            "White", "Red",  "Raven Black", "Deep Gray", "Light Brown"};
constexpr std::string_view kEyeColors[] = {"Blue",
                                           "Piercing Black",
                                           "Brown",
                                           "Green",
                                           "Silver",
                                           "Emerald Green",
                                           "One Blue, One Green",
                                           "Blue but Bloodshot",
                                           "Gray",
                                           "Icy Blue",
                                           "Green",
                                           "Hazel",
                                           "Light Brown",
                                           "Light Grey",
                                           "Dark Brown"};
constexpr char kGenders[] = {'M', 'F', 'M'};

int within(GeneratorRun& run, DrawRange r) { return r.low - 1 + run.draw(r.high - r.low + 1); }

// Draws a position into `categoryRow` and gives the entry there.
template <class T>
const T& drawEntry(GeneratorRun& run, std::span<const T> entries) {
    run.session.positions.categoryRow = run.draw(static_cast<int>(entries.size()));
    return entries[static_cast<std::size_t>(run.session.positions.categoryRow - 1)];
}

}  // namespace

void generateProfile(GeneratorRun& run) {
    CharacterState& ch = run.ch;
    ch.combat.initiative += run.session.abilityModifiers.dex;
    // The option of the Ranger's own page of Step Two, which Step Two too keys by the class.
    if (ch.classes.firstClass() == ClassCode::Ranger)
        ch.identity.favoredEnemy = std::string(drawEntry<std::string_view>(run, kFavoredEnemies));
    if (run.scratch.randomProfileWanted != 1) return;

    // A race without body ranges (the custom race) keeps the body it has.
    const RaceRow* race = raceRow(ch.identity.race());
    if (race && race->body) {
        const BodyRanges& body = *race->body;
        ch.identity.actualAge = within(run, body.age);
        ch.identity.heightInches = within(run, body.heightInches);
        ch.identity.weightPounds = within(run, body.weightPounds);
    }
    ch.identity.hairColor = std::string(drawEntry<std::string_view>(run, kHairColors));
    ch.identity.eyeColor = std::string(drawEntry<std::string_view>(run, kEyeColors));
    const auto& unusual = run.rules.unusualCharacteristics;
    ch.identity.unusualCharacteristic = drawEntry<std::string>(run, std::span(unusual.begin(), unusual.end()));
    ch.identity.gender = drawEntry<char>(run, kGenders);
}

}  // namespace qelm::generate_profile
