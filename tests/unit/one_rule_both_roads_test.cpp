// The rules a character meets both when the player builds it step by step and when Generate!
// makes it: the same character, made both ways, comes out with the same figures.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "character/final_statistics.h"
#include "generator_test_support.h"
#include "race_class_names.h"
#include "random/generator_run.h"
#include "rules/armor_table.h"
#include "rules/class_table.h"
#include "rules/races.h"
#include "rules/weapon_catalogue.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "steps/armor_shop.h"
#include "steps/bonus_language.h"
#include "steps/class_handlers.h"
#include "steps/class_tabs_controls.h"
#include "steps/feat_window.h"
#include "steps/purchase_menu.h"
#include "steps/skill_window.h"
#include "steps/spell_choice.h"
#include "steps/tapestry_window.h"
#include "steps/weapon_shop.h"
#include "support/headless_platform.h"

namespace qelm {
namespace {

using testing::Generation;
using testing::QuickDice;
using testing::ScriptedDice;

// A started program, for a character made by hand.
struct ByHand {
    ByHand() : app(platform, std::filesystem::temp_directory_path()) { startProgram(app); }

    void click(std::string_view control) { EXPECT_TRUE(app.ui.userClick(control)) << control; }
    void choose(std::string_view list, int row) { EXPECT_TRUE(app.ui.userChoose(list, row)) << list << " " << row; }
    std::vector<std::string> rows(std::string_view list) const { return app.ui.control(list).rows; }

    tk::HeadlessPlatform platform;
    App app;
};

// --- bonus languages ------------------------------------------------------------------------

struct LanguageCase {
    Race race;
    std::vector<std::string> known;  // what the race speaks from the start
    const char* taken;               // a bonus language the race is offered
    const char* notOffered;          // one it is not
};

// The player takes a bonus language in the Choose Bonus Languages window; Generate! draws the
// same position of the same list. Both characters end up speaking the same languages.
TEST(OneRuleBothRoads, TheBonusLanguagesOfARaceAreTheSameByHandAndAtRandom) {
    const LanguageCase cases[] = {
        {Race::HalfOrc, {"Common", "Orc"}, "Abyssal", "Infernal"},
        {Race::HalfOrc, {"Common", "Orc"}, "Gnoll", "Sylvan"},
        {Race::Dwarf, {"Common", "Dwarven"}, "Undercommon", "Elven"},
        {Race::Human, {"Common"}, "Elven", "Common"},
        {Race::Human, {"Common"}, "Orc", "Druidic"},
        {Race::HalfElf, {"Common", "Elven"}, "Undercommon", "Elven"},
        {Race::Elf, {"Common", "Elven"}, "Sylvan", "Elven"},
        {Race::Gnome, {"Common", "Gnome"}, "Elven", "Gnome"},
        {Race::Halfling, {"Common", "Halfling"}, "Dwarven", "Halfling"},
    };
    for (const LanguageCase& c : cases) {
        ByHand hand;
        hand.app.ch.classes.classCode = letterOf(ClassCode::Fighter);
        hand.app.ch.identity.raceCode = letterOf(c.race);
        hand.app.ch.languages.bonusLanguagesLeft = 1;
        setLanguageCount(hand.app.ch, 0);
        hand.app.ui.openWindow(featWindow);
        openBonusLanguageWindow(hand.app);
        const std::vector<std::string> offered = hand.rows(bonusLanguageControls.languageChoiceList);
        EXPECT_EQ(std::count(offered.begin(), offered.end(), c.notOffered), 0) << c.race << " " << c.notOffered;
        const auto at = std::find(offered.begin(), offered.end(), c.taken);
        if (at == offered.end()) {
            ADD_FAILURE() << c.race << " is not offered " << c.taken;
            continue;
        }
        const int row = static_cast<int>(at - offered.begin()) + 1;
        hand.choose(bonusLanguageControls.languageChoiceList, row);
        hand.click(bonusLanguageControls.takeLanguageButton);
        hand.click(bonusLanguageControls.finishedButton);

        Generation g;
        g.setClass(ClassCode::Fighter);
        g.ch.identity.raceCode = letterOf(c.race);
        g.session.abilityModifiers.int_ = 1;
        ScriptedDice dice({row, 1, 1, 1, 1, 1, 1});  // the language, then the fighter's six gold dice
        auto run = g.run(dice);
        generateLanguagesAndGold(run);
        EXPECT_TRUE(dice.usedUp()) << c.race;
        EXPECT_EQ(g.scratch.bonusLanguageCandidates, offered) << c.race;

        std::vector<std::string> expected = c.known;
        expected.emplace_back(c.taken);
        EXPECT_EQ(testing::languages(hand.app.ch), expected) << c.race << " by hand";
        EXPECT_EQ(testing::languages(g.ch), expected) << c.race << " at random";
    }
}

TEST(OneRuleBothRoads, AHalfOrcIsOfferedAbyssalDraconicGiantGoblinAndGnoll) {
    ByHand hand;
    hand.app.ch.classes.classCode = letterOf(ClassCode::Barbarian);
    hand.app.ch.identity.raceCode = letterOf(Race::HalfOrc);
    hand.app.ui.openWindow(featWindow);
    openBonusLanguageWindow(hand.app);
    const std::vector<std::string> halfOrc = {"Abyssal", "Draconic", "Giant", "Goblin", "Gnoll"};
    EXPECT_EQ(hand.rows(bonusLanguageControls.languageChoiceList), halfOrc);

    Generation g;
    g.setClass(ClassCode::Barbarian);
    g.ch.identity.raceCode = letterOf(Race::HalfOrc);
    ScriptedDice dice({1, 1, 1, 1});  // the barbarian's four gold dice
    auto run = g.run(dice);
    generateLanguagesAndGold(run);
    EXPECT_EQ(g.scratch.bonusLanguageCandidates, halfOrc);
}

// --- skill points ---------------------------------------------------------------------------

struct SkillPointCase {
    ClassCode classCode;
    Race race;
    int intModifier;
    int points;
};

// Step Three's skill points and Generate!'s for the same class, race and Intelligence: at
// least 4 for the class and Intelligence, then a human's 4 more.
TEST(OneRuleBothRoads, FirstLevelSkillPointsAreTheSameByHandAndAtRandom) {
    const SkillPointCase cases[] = {
        {ClassCode::Fighter, Race::Human, -2, 8},      // Int 6: 0, raised to 4, then the human's 4
        {ClassCode::Fighter, Race::Human, -3, 8},      // -4 raised to 4, then 4
        {ClassCode::Cleric, Race::Human, -5, 8},       // -12 raised to 4, then 4
        {ClassCode::Wizard, Race::Human, -1, 8},       // 4, then 4
        {ClassCode::Fighter, Race::Human, 0, 12},      // 8 + 4
        {ClassCode::Rogue, Race::Human, 2, 44},        // 40 + 4
        {ClassCode::Fighter, Race::Dwarf, -2, 4},      // 0 raised to 4, no human
        {ClassCode::Barbarian, Race::HalfOrc, -3, 4},  // 4
        {ClassCode::Bard, Race::Elf, 1, 28},           // 28
    };
    for (const SkillPointCase& c : cases) {
        ByHand hand;
        hand.app.ch.classes.classCode = letterOf(c.classCode);
        hand.app.ch.identity.raceCode = letterOf(c.race);
        hand.app.session.abilityModifiers.int_ = c.intModifier;
        hand.app.ui.openWindow(skillWindow);
        prepareSkillWindow(hand.app);

        Generation g;
        g.setClass(c.classCode);
        g.ch.identity.raceCode = letterOf(c.race);
        g.session.abilityModifiers.int_ = c.intModifier;
        testing::QuickDice dice(1);
        auto run = g.run(dice);
        generateClassBasics(run);

        EXPECT_EQ(hand.app.ch.skills.skillPointsTotal, c.points) << c.classCode << c.race << c.intModifier << " by hand";
        EXPECT_EQ(run.skillPoints, c.points) << c.classCode << c.race << c.intModifier << " at random";
    }
}

// --- armour class ---------------------------------------------------------------------------

struct ArmorClassCase {
    const char* what;
    ClassCode classCode;
    Race race;
    int dex, wis;
    int armorFlag;   // the suit worn (its proficiency flag), 0 for none
    int shieldFlag;  // the shield worn, 0 for none
    int armorAndShield, dexBonus, size, total;
};

// The armour shop's place of a piece: its category and position.
std::pair<int, int> shopPlace(int flag) {
    for (int category = 1; category <= 4; ++category) {
        const auto entries = armorCategoryEntries(category);
        for (std::size_t k = 0; k < entries.size(); ++k)
            if (entries[k].flag == flag) return {category, static_cast<int>(k) + 1};
    }
    return {0, 0};
}

// The same pieces worn by a character made by hand (bought and equipped in the armour shop,
// then Step Five; nothing worn: Step Five alone) and by one Generate! made: the same line on
// the sheet, and a total that counts what the line prints.
TEST(OneRuleBothRoads, TheArmourClassIsTheSameByHandAndAtRandomAndCountsItsLine) {
    // clang-format off
    const ArmorClassCase cases[] = {
        {"a monk's negative Wisdom does not count",       ClassCode::Monk, Race::Human, 2, -1, 0, 0,   0, 2, 0, 12},
        {"a monk's Wisdom of 0",                          ClassCode::Monk, Race::Human, 2, 0, 0, 0,    0, 2, 0, 12},
        {"a monk's positive Wisdom counts",               ClassCode::Monk, Race::Human, 2, 2, 0, 0,    0, 2, 0, 14},
        {"a monk with a shield counts it",                ClassCode::Monk, Race::Human, 1, 1, 0, 16,   2, 1, 0, 14},
        {"a small monk in padded armour",                 ClassCode::Monk, Race::Halfling, 3, 2, 1, 0,    1, 3, 1, 17},
        {"a monk's negative Wisdom with armour",          ClassCode::Monk, Race::Human, 1, -2, 2, 14,  3, 1, 0, 14},
        {"the tower shield caps Dexterity at 2",          ClassCode::Fighter, Race::Human, 4, 0, 0, 18,   4, 2, 0, 16},
        {"armour and tower shield: the smaller cap",      ClassCode::Fighter, Race::Human, 4, 0, 7, 18,   9, 2, 0, 21},
        {"padded armour and tower shield",                ClassCode::Fighter, Race::Human, 4, 0, 1, 18,   5, 2, 0, 17},
        {"the tower shield leaves a negative Dexterity",  ClassCode::Fighter, Race::Human, -2, 0, 0, 18,  4, -2, 0, 12},
        {"a large shield does not cap",                   ClassCode::Fighter, Race::Human, 4, 0, 0, 17,   2, 4, 0, 16},
        {"chainmail caps at 2",                           ClassCode::Fighter, Race::Halfling, 3, 0, 7, 17,   7, 2, 1, 20},
        {"a monk in a tower shield",                      ClassCode::Monk, Race::Human, 3, 1, 0, 18,   4, 2, 0, 17},
    };
    // clang-format on
    for (const ArmorClassCase& c : cases) {
        ByHand hand;
        CharacterState& ch = hand.app.ch;
        ch.classes.classCode = letterOf(c.classCode);
        ch.identity.raceCode = letterOf(c.race);
        ch.identity.sizeModifier = (c.race == Race::Halfling || c.race == Race::Gnome) ? 1 : 0;
        for (int& flag : ch.gear.armorProficiencyFlags) flag = 1;
        ch.gear.goldPieces = 5000;
        ch.progress.stepFourDone = 1;
        hand.app.session.abilityModifiers.dex = c.dex;
        hand.app.session.abilityModifiers.wis = c.wis;
        hand.app.ui.openWindow(purchaseMenuWindow);
        hand.click(purchaseMenuControls.buyArmorButton);
        int owned = 0;
        for (int flag : {c.armorFlag, c.shieldFlag}) {
            if (flag == 0) continue;
            const auto [category, position] = shopPlace(flag);
            hand.choose(armorShopControls.armorCategoryList, category);
            hand.choose(armorShopControls.armorList, position);
            hand.click(armorShopControls.buyButton);
            hand.choose(armorShopControls.purchasedArmorList, ++owned);
            hand.click(armorShopControls.equipAsPrimaryButton);
        }
        if (owned > 0) {
            EXPECT_EQ(hand.app.ui.text(armorShopControls.armorTotalAcText), std::to_string(c.total)) << c.what;
        }
        deriveFinalStatistics(hand.app.session, ch, ArmorClassDefault::WornArmor);

        // At random: the same pieces drawn, neither vetoed.
        Generation g;
        g.setClass(c.classCode);
        g.ch.identity.raceCode = letterOf(c.race);
        g.ch.gear.goldPieces = 5000;
        if (c.armorFlag) g.ch.gear.armorProficiencyFlags[c.armorFlag] = 1;
        if (c.shieldFlag) g.ch.gear.armorProficiencyFlags[c.shieldFlag] = 1;
        g.session.abilityModifiers.dex = c.dex;
        g.session.abilityModifiers.wis = c.wis;
        std::vector<int> script = {5, 5};
        if (c.armorFlag) script.push_back(c.armorFlag);
        if (c.shieldFlag) script.push_back(c.shieldFlag - 12);
        ScriptedDice dice(script);
        auto run = g.run(dice);
        generateArmor(run);
        EXPECT_TRUE(dice.usedUp()) << c.what;

        for (const CharacterState* made : {&hand.app.ch, &g.ch}) {
            const char* road = made == &hand.app.ch ? " by hand" : " at random";
            EXPECT_EQ(made->combat.armorAndShieldBonus, c.armorAndShield) << c.what << road;
            EXPECT_EQ(made->combat.acDexBonus, c.dexBonus) << c.what << road;
            EXPECT_EQ(made->identity.sizeModifier, c.size) << c.what << road;
            EXPECT_EQ(made->combat.armorClass, c.total) << c.what << road;
            const int wisdom = c.classCode == ClassCode::Monk ? std::max(0, c.wis) : 0;
            EXPECT_EQ(made->combat.armorClass, 10 + made->combat.armorAndShieldBonus + made->combat.acDexBonus +
                                                   made->identity.sizeModifier + wisdom)
                << c.what << road << ": the total counts what its line prints";
        }
    }
}

// --- an elf's weapons -----------------------------------------------------------------------

// The shop's place of a weapon: its weapon class and position.
std::pair<int, int> weaponPlace(int weapon) {
    for (int weaponClass = 1; weaponClass <= 6; ++weaponClass)
        for (int position = 1; position <= static_cast<int>(weaponClassEntries(weaponClass).size()); ++position)
            if (weaponIndexOf(weaponClass, position) == weapon) return {weaponClass, position};
    return {0, 0};
}

// Draws `weapon` whenever a weapon is drawn, and 1 otherwise.
class SameWeaponDice : public GeneratorDice {
public:
    explicit SameWeaponDice(int weapon) : GeneratorDice(unused_, 5000), weapon_(weapon) {}
    int draw(int n) override { return n == kWeaponCount ? weapon_ : 1; }
    void pause(int base, int& counter, bool) override { counter = base; }

private:
    tk::Random unused_;
    int weapon_;
};

struct ElfWeaponCase {
    Race race;
    const char* weapon;
    bool proficient;
};

// A wizard buys the weapon in the weapon shop, and Generate! draws it: an elf is proficient
// with the longsword, rapier, shortbow and longbow, by hand and at random, and its attack
// carries no penalty; a human wizard is not.
TEST(OneRuleBothRoads, AnElfIsProficientWithItsRacesWeaponsByHandAndAtRandom) {
    const ElfWeaponCase cases[] = {
        {Race::Elf, "Longsword", true},   {Race::Elf, "Rapier", true},       {Race::Elf, "Shortbow", true},
        {Race::Elf, "Longbow", true},     {Race::Human, "Longsword", false}, {Race::Human, "Longbow", false},
        {Race::Elf, "Greatsword", false},
    };
    for (const ElfWeaponCase& c : cases) {
        int weapon = 0;
        for (int k = 1; k <= kWeaponCount; ++k)
            if (weaponName(k) == c.weapon) weapon = k;
        ASSERT_NE(weapon, 0) << c.weapon;
        const auto [weaponClass, position] = weaponPlace(weapon);
        ASSERT_NE(weaponClass, 0) << c.weapon;
        const bool ranged = weaponClass == 2 || weaponClass == 4 || weaponClass == 6;

        ByHand hand;
        CharacterState& ch = hand.app.ch;
        ch.classes.classCode = letterOf(ClassCode::Wizard);
        ch.identity.raceCode = letterOf(c.race);
        ch.gear.goldPieces = 500;
        hand.app.session.abilityModifiers.str = 2;
        hand.app.session.abilityModifiers.dex = 3;
        hand.app.ui.openWindow(purchaseMenuWindow);
        hand.click(purchaseMenuControls.buyWeaponsButton);
        hand.choose(weaponShopControls.weaponClassList, weaponClass);
        const std::vector<std::string> listed = hand.rows(weaponShopControls.weaponProficiencyList);
        EXPECT_EQ(std::count(listed.begin(), listed.end(), c.weapon), c.proficient ? 1 : 0) << c.race << c.weapon;
        hand.choose(weaponShopControls.weaponList, position);
        hand.click(weaponShopControls.buyButton);
        hand.choose(weaponShopControls.purchasedWeaponList, 1);
        EXPECT_EQ(hand.app.ui.text(weaponShopControls.weaponProficientText), c.proficient ? "Yes" : "No")
            << c.race << c.weapon;
        const int ability = ranged ? 3 : 2;
        EXPECT_EQ(ch.gear.weaponSlots[1].attackBonus, ability - (c.proficient ? 0 : 4)) << c.race << c.weapon;

        // At random: the skills and class feats give the proficiencies, then the weapon is drawn.
        Generation g;
        g.setClass(ClassCode::Wizard);
        g.ch.identity.raceCode = letterOf(c.race);
        g.session.abilityModifiers.str = 2;
        g.session.abilityModifiers.dex = 3;
        testing::QuickDice skillDice(5);
        auto skills = g.run(skillDice);
        generateSkillsAndClassFeats(skills);
        g.ch.gear.goldPieces = 500;
        SameWeaponDice dice(weapon);
        auto run = g.run(dice);
        generateWeapons(run);
        EXPECT_EQ(g.ch.gear.weaponSlots[1].isUsed, c.proficient ? 1 : 0) << c.race << c.weapon;
        if (c.proficient) {
            EXPECT_EQ(g.ch.gear.weaponSlots[1].name, c.weapon);
            EXPECT_EQ(g.ch.gear.weaponSlots[1].attackBonus, ch.gear.weaponSlots[1].attackBonus)
                << c.race << c.weapon << ": the same attack both ways";
        }
    }
}

// The player chooses the race in Step One's list; Generate! draws it. Both characters carry the
// race's name, six adjustments and five trait lines, and each ability total is its base score
// with the adjustment.
TEST(OneRuleBothRoads, TheRacesAdjustmentsAndTraitsAreTheSameByHandAndAtRandom) {
    // Every race Generate! draws, chosen by hand at its row of the drop-down.
    for (std::size_t row = 1; row <= kRaceRows.size(); ++row) {
        const RaceRow& race = kRaceRows[row - 1];
        if (race.randomDrawPosition == 0) continue;
        SCOPED_TRACE(race.name);
        ByHand hand;
        hand.app.ui.runMainWindow(mainWindow);
        hand.click(mainWindowControls.stepOneButton);
        hand.choose(tapestryControls.raceList, static_cast<int>(row));
        ASSERT_EQ(hand.app.ch.identity.race(), race.race);

        Generation g;
        g.setClass(ClassCode::Fighter);
        g.choices.generatorClassIndex = classRowNumber(ClassCode::Fighter);
        g.choices.generatorLogicIndex = 2;
        std::vector<int> draws(18, 4);             // six rolls of 12
        draws.push_back(race.randomDrawPosition);  // "Complete Randomization"'s race draw
        ScriptedDice dice(draws);
        auto run = g.run(dice);
        generateAbilitiesClassAndRace(run);
        ASSERT_EQ(g.ch.identity.race(), race.race);
        EXPECT_EQ(g.ch.identity.raceName, race.name);
        EXPECT_EQ(g.ch.identity.raceName, hand.app.ch.identity.raceName);

        for (int k = 1; k <= 6; ++k) {
            EXPECT_EQ(g.ch.identity.racialAdjustments[k], race.adjustments[static_cast<std::size_t>(k - 1)]) << k;
            EXPECT_EQ(g.session.abilityTotals[k], 12 + g.ch.identity.racialAdjustments[k]) << k;
        }
        EXPECT_EQ(g.ch.identity.racialAdjustments, hand.app.ch.identity.racialAdjustments);
        for (int line = 1; line <= 5; ++line)
            EXPECT_EQ(g.ch.identity.racialTraits[line], race.traits[static_cast<std::size_t>(line - 1)]) << line;
        EXPECT_EQ(g.ch.identity.racialTraits, hand.app.ch.identity.racialTraits);
    }
}

// Finishing Step Two and Generate!'s class phase both mark a Cleric or a Paladin as turning
// undead, and no other class.
TEST(OneRuleBothRoads, AClericOrPaladinTurnsUndeadByHandAndAtRandom) {
    for (ClassCode code : everyClass()) {
        SCOPED_TRACE(code);
        const bool turns = code == ClassCode::Cleric || code == ClassCode::Paladin;
        ByHand hand;
        hand.app.ch.classes.classCode = letterOf(code);
        deriveLevelOne(hand.app);
        EXPECT_EQ(hand.app.ch.classes.canTurnUndead, turns ? 1 : 0);

        Generation g;
        g.setClass(code);
        g.ch.identity.raceCode = letterOf(Race::Human);
        testing::QuickDice dice(3);
        auto run = g.run(dice);
        generateClassBasics(run);
        EXPECT_EQ(g.ch.classes.canTurnUndead, hand.app.ch.classes.canTurnUndead);
    }
}

// --- a bard's martial weapon ---------------------------------------------------------------

// The player chooses a row of Step Two's bard list; Generate! draws the same row. Both bards
// are proficient with that weapon and with no other of the nine: the same weapon row.
// (Generate! gave its bards "Single Martial Weapon Proficiency" and none of the weapons.)
TEST(OneRuleBothRoads, ABardsMartialWeaponIsTheSameByHandAndAtRandom) {
    for (int row = 1; row <= static_cast<int>(kBardWeapons.size()); ++row) {
        const int weapon = kBardWeapons[static_cast<std::size_t>(row - 1)];
        SCOPED_TRACE(weaponName(weapon));
        ByHand hand;
        hand.app.ui.runMainWindow(mainWindow);
        hand.app.ch.progress.stepOneDone = 1;
        hand.click(mainWindowControls.stepTwoButton);
        hand.click(findClass(ClassCode::Bard)->tabItem);
        ASSERT_EQ(hand.app.ch.classes.firstClass(), ClassCode::Bard);
        EXPECT_EQ(hand.app.ui.rowText(classTabsControls.bardBonusWeaponList, row), weaponEntry(weapon).name);
        hand.choose(classTabsControls.bardBonusWeaponList, row);

        Generation g;
        g.setClass(ClassCode::Bard);
        g.ch.identity.raceCode = letterOf(Race::Human);
        ScriptedDice dice({3, 1, row});  // the hit die, the alignment, the weapon
        auto run = g.run(dice);
        generateClassBasics(run);
        EXPECT_TRUE(dice.usedUp());

        const WeaponRow& atRandom = g.ch.rulesRows.weaponProficiencyByClass[ClassCode::Bard];
        EXPECT_EQ(atRandom, hand.app.ch.rulesRows.weaponProficiencyByClass[ClassCode::Bard]);
        for (int w : kBardWeapons) EXPECT_EQ(atRandom[w], w == weapon ? 1 : 0) << weaponName(w);
    }
}

// --- known spells -----------------------------------------------------------------------------

// Generate! gives every class as many spells of each level as the Choose Spells window lets
// the player take, both from the class's row: a wizard 3 + Int of level 1, a sorcerer 4 of
// level 0 and 2 of level 1, a bard 4 cantrips, every other class none. (Generate! counted
// them again on its own.)
TEST(OneRuleBothRoads, EveryClassKnowsAsManySpellsByHandAndAtRandom) {
    for (const ClassRow& c : kClassRows) {
        for (int intModifier : {-1, 0, 3}) {
            const std::string who = std::string(c.name) + " Int " + std::to_string(intModifier);
            std::pair<int, int> byHand{0, 0};  // level 0, level 1
            if (c.knownSpells) {
                ByHand hand;
                hand.app.ch.classes.classCode = letterOf(c.characterClass);
                hand.app.session.abilityModifiers.int_ = intModifier;
                openSpellChoice(hand.app);
                byHand = {hand.app.ch.spells.spellsLeftLevel0, hand.app.ch.spells.spellsLeftLevel1};
            }
            Generation g;
            g.setClass(c.characterClass);
            g.session.abilityModifiers.int_ = intModifier;
            QuickDice dice(9);
            auto run = g.run(dice);
            generateSpells(run);
            std::pair<int, int> atRandom{0, 0};
            for (const KnownSpell& s : g.ch.spells.knownSpells)
                if (s.isUsed == 1) ++(s.level == 0 ? atRandom.first : atRandom.second);
            EXPECT_EQ(atRandom, byHand) << who;
            EXPECT_EQ(g.ch.spells.spellsTaken, byHand.first + byHand.second) << who;
        }
    }
}

}  // namespace
}  // namespace qelm
