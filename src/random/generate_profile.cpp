// Phase 9 of Generate!: the initiative, a ranger's favoured enemy and, when asked for, the
// character's age, body, colouring, unusual characteristic and gender.

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "random/generator_run.h"
#include "rules/race_class_identity.h"

namespace qelm {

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

struct Range {
    int low, high;
};
struct Body {
    char race;
    Range age, height, weight;
};
constexpr Body kBodies[] = {
    {'h', {11, 50}, {49, 84}, {81, 200}},  {'e', {101, 600}, {41, 60}, {71, 150}},
    {'a', {19, 138}, {49, 72}, {81, 180}}, {'d', {51, 300}, {41, 56}, {81, 200}},
    {'n', {21, 120}, {31, 42}, {26, 40}},  {'g', {41, 320}, {31, 42}, {36, 50}},
    {'o', {11, 40}, {49, 84}, {91, 230}},
};

int within(GeneratorRun& run, Range r) { return r.low - 1 + run.draw(r.high - r.low + 1); }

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
    if (isClass(ch.classes.classCode, ClassCode::Ranger))
        ch.identity.favoredEnemy = std::string(drawEntry<std::string_view>(run, kFavoredEnemies));
    if (run.scratch.randomProfileWanted != 1) return;

    auto body = std::find_if(std::begin(kBodies), std::end(kBodies),
                             [&](const Body& b) { return b.race == ch.identity.raceCode; });
    if (body != std::end(kBodies)) {
        ch.identity.actualAge = within(run, body->age);
        ch.identity.heightInches = within(run, body->height);
        ch.identity.weightPounds = within(run, body->weight);
    }
    ch.identity.hairColor = std::string(drawEntry<std::string_view>(run, kHairColors));
    ch.identity.eyeColor = std::string(drawEntry<std::string_view>(run, kEyeColors));
    const auto& unusual = run.rules.unusualCharacteristics;
    ch.identity.unusualCharacteristic = drawEntry<std::string>(run, std::span(unusual.begin(), unusual.end()));
    ch.identity.gender = drawEntry<char>(run, kGenders);
}

}  // namespace qelm
