#pragma once
// The new level that a class kicker's "Continue" applies: the class table of the level-up,
// the bookkeeping of the character level, the save and attack gains of the class level, and
// the summary fields of the worksheet's Basics tab.

#include <array>
#include <string>
#include <string_view>

namespace qelm {

struct App;
struct CharacterState;

namespace class_level {
// A kicker's list changed: its chosen row into `categoryRow`, that row's text into
// `advancingClassName`.
void chooseKickerClass(App& app, std::string_view list);

enum class LevelKind { AddedClass, AdvancedClass };

// After `characterLevel` has been raised: the level's bookkeeping, the kicker closed and the
// worksheet opened, the save and attack gains, an added class's skills and proficiencies,
// and the worksheet's summary.
void applyLevelAndOpenWorksheet(App& app, LevelKind kind, std::string_view kickerWindow);

// The maximum ranks per skill, the level's feats (with the fighter's bonus feat), its skill
// points and the ranks that may be spent.
void doLevelBookkeeping(App& app, LevelKind kind);
// `levelGain` from the progression of `advancingClassName` at `advancingClassLevel`.
void workOutLevelGains(App& app);
// Adds the attack gains to `baseAttackBonuses` and fills the worksheet's summary fields.
void addAttackGainsAndFillWorksheet(App& app);
// Merges the class skills of `advancingClassName` into the character's class skills.
void mergeClassSkills(App& app);
// The proficiency feats and weapon proficiencies of an added class, by its code.
void grantClassFeatsAndWeapons(App& app);
}  // namespace class_level
using class_level::chooseKickerClass, class_level::LevelKind, class_level::applyLevelAndOpenWorksheet,
    class_level::doLevelBookkeeping, class_level::workOutLevelGains, class_level::addAttackGainsAndFillWorksheet,
    class_level::mergeClassSkills, class_level::grantClassFeatsAndWeapons;

}  // namespace qelm
