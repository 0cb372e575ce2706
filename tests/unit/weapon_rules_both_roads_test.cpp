// The rules of weapons and armour, written once (character/weapon_rules.h) and met both when
// the player buys in the weapon and armour shops and when Generate! draws: the same weapon or
// piece, bought either way, is proficient or not alike and carries the same attack line.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "character/feat_effects.h"
#include "character/feat_requirements.h"
#include "character/rules_records.h"
#include "character/weapon_rules.h"
#include "generator_test_support.h"
#include "named_draws.h"
#include "race_class_names.h"
#include "random/generator_run.h"
#include "random/generator_window.h"
#include "rules/armor_table.h"
#include "rules/class_table.h"
#include "rules/feat_list.h"
#include "rules/weapon_catalogue.h"
#include "sheet/sheet_writer.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "step_three_app.h"
#include "steps/armor_shop.h"
#include "steps/class_handlers.h"
#include "steps/feat_window.h"
#include "steps/purchase_menu.h"
#include "steps/skill_window.h"
#include "steps/weapon_shop.h"
#include "support/headless_platform.h"

namespace qelm::weapon_rules_test {
namespace {

using testing::Generation;
using testing::QuickDice;
using testing::ScriptedDice;

constexpr int kThrowingAxe = 18, kLongsword = 28, kShortbow = 45, kLongbow = 47, kCompositeLongbow = 48;
constexpr int kTowerShield = 18, kBuckler = 13;

// The weapon group a feat of the Feats window's list grants from, by the feat.
std::pair<int, int> groupOf(Feat feat) {
    const FeatRow& row = featRow(featCode(feat));
    return {row.firstWeapon, row.lastWeapon};
}

// --- the rules themselves ---------------------------------------------------------------------

// A class that holds Simple or Martial Weapon Proficiency among its automatic feats is
// proficient with every weapon of the feat's own group: the martial group runs to the
// composite longbow. A bard's single martial weapon is no whole group.
TEST(WeaponRules, AClassHoldingAWeaponGroupFeatIsProficientWithTheWholeGroup) {
    const auto [simpleFirst, simpleLast] = groupOf(Feat::SimpleWeaponProficiency);
    const auto [martialFirst, martialLast] = groupOf(Feat::MartialWeaponProficiency);
    ASSERT_EQ(martialLast, kCompositeLongbow);
    std::set<ClassCode> martialClasses;
    for (const ClassRow& c : kClassRows) {
        bool simple = false, martial = false;
        for (int k = 0; k < c.featCount; ++k) {
            const AutoFeat& f = c.feats[static_cast<std::size_t>(k)];
            simple = simple || f.name == "Simple Weapon Proficiency";
            martial = martial || f.name == "Martial Weapon Proficiency";
        }
        CharacterState ch;
        ch.classes.classCode = letterOf(c.characterClass);
        ch.identity.raceCode = letterOf(Race::Human);
        copyClassWeaponRow(ch);
        for (int w = simpleFirst; w <= simpleLast && simple; ++w)
            EXPECT_TRUE(proficientWithWeapon(ch, w)) << c.name << " weapon " << w;
        for (int w = martialFirst; w <= martialLast && martial; ++w)
            EXPECT_TRUE(proficientWithWeapon(ch, w)) << c.name << " weapon " << w;
        if (martial) martialClasses.insert(c.characterClass);
        if (!martial && c.characterClass != ClassCode::Rogue) {  // the rogue's own list holds the shortbows
            for (int bow = kShortbow; bow <= kCompositeLongbow; ++bow) {
                EXPECT_FALSE(proficientWithWeapon(ch, bow)) << c.name << " weapon " << bow;
            }
        }
    }
    for (ClassCode c : kGameClasses)
        EXPECT_EQ(martialClasses.contains(c),
                  isAnyOf(c, {ClassCode::Barbarian, ClassCode::Fighter, ClassCode::Paladin, ClassCode::Ranger}))
            << c;
}

TEST(WeaponRules, ProficiencyOutsideTheTablesIsNone) {
    CharacterState ch;
    ch.gear.classWeaponProficiency.fill(1);
    ch.gear.armorProficiencyFlags.fill(1);
    for (int outside : {0, -1, kWeaponCount + 1}) EXPECT_FALSE(proficientWithWeapon(ch, outside)) << outside;
    for (int outside : {0, -1, 19}) EXPECT_FALSE(proficientWithArmor(ch, outside)) << outside;
    ch.gear.classWeaponProficiency[kLongsword] = 2;  // only 1 means proficient
    EXPECT_FALSE(proficientWithWeapon(ch, kLongsword));
}

// Shield Proficiency covers the buckler and the four small and large shields; the tower
// shield asks Tower Shield Proficiency, the Fighter's.
TEST(WeaponRules, TheTowerShieldAsksItsOwnProficiency) {
    CharacterState ch;
    applyFeatBonus(ch, Feat::ShieldProficiency);
    for (int flag = 1; flag <= 18; ++flag)
        EXPECT_EQ(proficientWithArmor(ch, flag), flag >= kBuckler && flag < kTowerShield) << flag;
    applyFeatBonus(ch, Feat::TowerShieldProficiency);
    EXPECT_TRUE(proficientWithArmor(ch, kTowerShield));
    for (const ClassRow& c : kClassRows)
        EXPECT_EQ(hasArmour(c.armourProficiencies, kTowerShield), c.characterClass == ClassCode::Fighter) << c.name;
}

// A weapon fights in melee or at range as its weapon class says: the thrown melee weapons
// (dagger, club, halfspear, shortspear, throwing axe, light hammer, trident) are melee weapons.
TEST(WeaponRules, ThrownMeleeWeaponsAreMeleeWeapons) {
    for (int w : {2, 7, 8, 12, kThrowingAxe, 19, 32}) EXPECT_EQ(meleeOrRangedOfWeapon(w), 1) << w;
    for (int w : {13, 14, 15, 16, 17, 45, 46, 47, 48, 64, 65, 66, 67, 68}) EXPECT_EQ(meleeOrRangedOfWeapon(w), 2) << w;
    for (int outside : {0, kWeaponCount + 1}) EXPECT_EQ(meleeOrRangedOfWeapon(outside), 0) << outside;
    for (int c = 1; c <= 6; ++c)
        for (int p = 1; p <= static_cast<int>(weaponClassEntries(c).size()); ++p)
            EXPECT_EQ(meleeOrRangedOfWeapon(weaponIndexOf(c, p)), meleeOrRangedOf(c)) << c << "." << p;
}

// --- both roads -------------------------------------------------------------------------------

// Step Two's derivation and Generate!'s class feats give every class the same armour and
// weapon proficiencies: the class's row of each, with the race's weapons.
TEST(WeaponRulesBothRoads, EveryClassStartsWithTheSameProficienciesByHandAndAtRandom) {
    for (const ClassRow& c : kClassRows) {
        for (Race race : {Race::Human, Race::Elf}) {
            tk::HeadlessPlatform platform;
            App hand(platform, std::filesystem::temp_directory_path());
            startProgram(hand);
            hand.ch.classes.classCode = letterOf(c.characterClass);
            hand.ch.identity.raceCode = letterOf(race);
            hand.session.monkBonusFeat = 1;
            deriveLevelOne(hand);
            copyClassWeaponRow(hand.ch);  // as the weapon shop reads it

            Generation g;
            g.setClass(c.characterClass);
            g.ch.identity.raceCode = letterOf(race);
            g.session.monkBonusFeat = 1;
            QuickDice dice(11);
            auto run = g.run(dice);
            generateSkillsAndClassFeats(run);

            EXPECT_EQ(g.ch.gear.armorProficiencyFlags, hand.ch.gear.armorProficiencyFlags) << c.name << race;
            EXPECT_EQ(g.ch.gear.classWeaponProficiency, hand.ch.gear.classWeaponProficiency) << c.name << race;
            for (int flag = 1; flag <= 18; ++flag)
                EXPECT_EQ(proficientWithArmor(hand.ch, flag), hasArmour(c.armourProficiencies, flag)) << c.name << flag;
        }
    }
}

// The shop's place of a weapon: its weapon class and position.
std::pair<int, int> weaponPlace(int weapon) {
    for (int weaponClass = 1; weaponClass <= 6; ++weaponClass)
        for (int position = 1; position <= static_cast<int>(weaponClassEntries(weaponClass).size()); ++position)
            if (weaponIndexOf(weaponClass, position) == weapon) return {weaponClass, position};
    return {0, 0};
}

struct Abilities {
    int str, dex;
};

// A character of a class (a human) in the weapon shop, buying by hand.
struct ShopByHand {
    ShopByHand(ClassCode classCode, Abilities a, int focuses = 0, int finesses = 0)
        : app(platform, std::filesystem::temp_directory_path()) {
        startProgram(app);
        app.ch.classes.classCode = letterOf(classCode);
        app.ch.identity.raceCode = letterOf(Race::Human);
        app.ch.gear.goldPieces = 1000;
        app.ch.feats.focusApplications = focuses;
        app.ch.feats.finesseApplications = finesses;
        app.session.abilityModifiers.str = a.str;
        app.session.abilityModifiers.dex = a.dex;
        app.ui.openWindow(purchaseMenuWindow);
        EXPECT_TRUE(app.ui.userClick(purchaseMenuControls.buyWeaponsButton));
    }

    // Buys the weapon, applies the feats asked for to it and returns its slot.
    const WeaponSlot& buy(int weapon, bool focus = false, bool finesse = false) {
        const auto [weaponClass, position] = weaponPlace(weapon);
        EXPECT_TRUE(app.ui.userChoose(weaponShopControls.weaponClassList, weaponClass));
        EXPECT_TRUE(app.ui.userChoose(weaponShopControls.weaponList, position));
        EXPECT_TRUE(app.ui.userClick(weaponShopControls.buyButton));
        const int row = static_cast<int>(app.ui.control(weaponShopControls.purchasedWeaponList).rows.size());
        EXPECT_TRUE(app.ui.userChoose(weaponShopControls.purchasedWeaponList, row));
        if (focus) {
            EXPECT_TRUE(app.ui.userClick(weaponShopControls.makeFocusButton));
        }
        if (finesse) {
            EXPECT_TRUE(app.ui.userClick(weaponShopControls.makeFinesseButton));
        }
        return app.ch.gear.weaponSlots[app.ch.gear.purchasedWeaponRows[row]];
    }
    void finish() { EXPECT_TRUE(app.ui.userClick(weaponShopControls.finishedButton)); }
    bool listsAsProficient(int weapon) const {
        const auto& listed = app.ui.control(weaponShopControls.weaponProficiencyList).rows;
        return std::find(listed.begin(), listed.end(), weaponName(weapon)) != listed.end();
    }

    tk::HeadlessPlatform platform;
    App app;
};

// A Generate! character of a class (a human) after its skills and class feats, with gold to
// buy weapons; the feats phase's Weapon Focus and Weapon Finesse marks on slot 1.
struct ArmedAtRandom : Generation {
    ArmedAtRandom(ClassCode classCode, Abilities a, bool focus = false, bool finesse = false) {
        setClass(classCode);
        ch.identity.raceCode = letterOf(Race::Human);
        session.abilityModifiers.str = a.str;
        session.abilityModifiers.dex = a.dex;
        QuickDice skillDice(7);
        auto skills = run(skillDice);
        generateSkillsAndClassFeats(skills);
        ch.gear.weaponSlots[1].hasFocus = focus ? 1 : 0;
        ch.gear.weaponSlots[1].hasFinesse = finesse ? 1 : 0;
        ch.gear.goldPieces = 1000;
    }
};

struct AttackCase {
    const char* what;
    ClassCode classCode;
    int weapon;
    bool focus, finesse;
    int attack, damage;  // with base attack 1 (0 for a bard), Strength +2, Dexterity +3
};

// The throwing axe is a melee weapon on both roads; Weapon Focus adds 1 to the damage on both;
// a class holding Martial Weapon Proficiency shoots the bows without the -4.
TEST(WeaponRulesBothRoads, TheSameWeaponCarriesTheSameAttackLineByHandAndAtRandom) {
    // clang-format off
    const AttackCase cases[] = {
        {"a fighter's throwing axe is thrown in melee",       ClassCode::Fighter, kThrowingAxe,      false, false, 1 + 2, 2},
        {"with focus and finesse",                             ClassCode::Fighter, kThrowingAxe,      true,  true,  1 + 3 + 1, 2 + 1},
        {"a fighter's longsword with focus",                   ClassCode::Fighter, kLongsword,        true,  false, 1 + 2 + 1, 2 + 1},
        {"a fighter's shortbow with focus",                    ClassCode::Fighter, kShortbow,         true,  false, 1 + 3 + 1, 1},
        {"a ranger's longbow",                                 ClassCode::Ranger, kLongbow,          false, false, 1 + 3, 0},
        {"a barbarian's composite longbow",                    ClassCode::Barbarian, kCompositeLongbow, false, false, 1 + 3, 0},
        {"a paladin's shortbow",                               ClassCode::Paladin, kShortbow,         false, false, 1 + 3, 0},
        {"a bard's dagger with focus",                         ClassCode::Bard, 2,                 true,  false, 0 + 2 + 1, 2 + 1},
    };
    // clang-format on
    const Abilities a{2, 3};
    for (const AttackCase& c : cases) {
        ShopByHand hand(c.classCode, a, c.focus ? 1 : 0, c.finesse ? 1 : 0);
        const WeaponSlot& bought = hand.buy(c.weapon, c.focus, c.finesse);
        hand.finish();
        EXPECT_TRUE(hand.listsAsProficient(c.weapon)) << c.what;
        EXPECT_EQ(bought.isProficient, 1) << c.what << " by hand";
        EXPECT_EQ((AttackLine{bought.attackBonus, bought.damageBonus}), (AttackLine{c.attack, c.damage}))
            << c.what << " by hand";

        ArmedAtRandom g(c.classCode, a, c.focus, c.finesse);
        ScriptedDice dice({1, c.weapon});  // one weapon, drawn at once
        auto run = g.run(dice);
        generateWeapons(run);
        EXPECT_TRUE(dice.usedUp()) << c.what;
        const WeaponSlot& drawn = g.ch.gear.weaponSlots[1];
        ASSERT_EQ(drawn.isUsed, 1) << c.what << ": not bought at random";
        EXPECT_EQ(drawn.weaponNumber, bought.weaponNumber) << c.what;
        EXPECT_EQ(drawn.meleeOrRanged, bought.meleeOrRanged) << c.what;
        EXPECT_EQ(drawn.isProficient, 1) << c.what;
        EXPECT_EQ((AttackLine{drawn.attackBonus, drawn.damageBonus}), (AttackLine{c.attack, c.damage}))
            << c.what << " at random";
    }
}

// Every weapon costs the same bought by hand and at random: the gold and silver left after it
// are the same.
TEST(WeaponRulesBothRoads, EveryWeaponCostsTheSameByHandAndAtRandom) {
    for (int weapon = 1; weapon <= kWeaponCount; ++weapon) {
        ShopByHand hand(ClassCode::Fighter, {0, 0});
        hand.app.ch.gear.goldPieces = 300;
        hand.app.ch.gear.classWeaponProficiency.fill(1);
        hand.buy(weapon);

        ArmedAtRandom g(ClassCode::Fighter, {0, 0});
        g.ch.gear.classWeaponProficiency.fill(1);
        g.ch.gear.goldPieces = 300;
        ScriptedDice dice({1, weapon});
        auto run = g.run(dice);
        generateWeapons(run);
        ASSERT_EQ(g.ch.gear.weaponsOwned, 1) << weapon;
        EXPECT_EQ(g.ch.gear.goldPieces, hand.app.ch.gear.goldPieces) << weapon;
        EXPECT_EQ(g.ch.gear.silverPieces, hand.app.ch.gear.silverPieces) << weapon;
    }
}

// Weapon 52 is one weapon on both roads, the halfling siangham, named, figured and priced by
// the shop's row. (Generate! wrote it with a sai's damage and type, and called it "Sai" for the
// first character of the run.)
TEST(WeaponRulesBothRoads, WeaponFiftyTwoIsOneWeaponByHandAndAtRandom) {
    ShopByHand hand(ClassCode::Monk, {0, 0});
    const WeaponSlot& bought = hand.buy(52);
    ArmedAtRandom g(ClassCode::Monk, {0, 0});
    ScriptedDice dice({1, 52});
    auto run = g.run(dice);
    generateWeapons(run);
    ASSERT_EQ(g.ch.gear.weaponsOwned, 1);
    const WeaponSlot& drawn = g.ch.gear.weaponSlots[1];
    for (const WeaponSlot* w : {&bought, &drawn}) {
        const char* road = w == &bought ? "by hand" : "at random";
        EXPECT_EQ(w->weaponNumber, 52) << road;
        EXPECT_EQ(w->name, "Siangham, halfling") << road;
        EXPECT_EQ(w->damage, "1d4/1d4") << road;
        EXPECT_EQ(w->critical, "X2") << road;
        EXPECT_EQ(w->damageType, "P") << road;
        EXPECT_EQ(w->rangeIncrement, 0) << road;
    }
    EXPECT_EQ(hand.app.ch.gear.goldPieces, 1000 - 2);
    EXPECT_EQ(g.ch.gear.goldPieces, 1000 - 2);
}

// A weapon row that holds no weapon has no attack on either road: the weapon shop's
// "Finished" works out the rows that hold a weapon, a weapon sold takes its totals with it, and
// Generate! writes none where it buys none. Row 1, which the sheet always prints, reads the
// same on both. (The shop worked out all eight rows: an empty one got base attack + Dexterity
// - 4, here 1 + 5 - 4 = 2.)
TEST(WeaponRulesBothRoads, AnEmptyWeaponRowHasNoAttackByHandAndAtRandom) {
    auto firstRow = [](const Session& session, const CharacterState& ch) {
        const std::string page = sheetPage1(session, ch, kPlainSheet);
        const std::size_t heading = page.find("WEAPON ");
        const std::size_t row = page.find('\n', heading) + 1;
        return page.substr(row, page.find('\n', row) - row);
    };
    const Abilities a{2, 5};
    ShopByHand none(ClassCode::Fighter, a);
    none.finish();
    ShopByHand sold(ClassCode::Fighter, a);
    sold.buy(2);  // a dagger
    EXPECT_TRUE(sold.app.ui.userClick(weaponShopControls.sellButton));
    sold.finish();
    for (const ShopByHand* hand : {&none, &sold}) {
        const char* road = hand == &none ? "none bought" : "one bought and sold";
        for (int k = 1; k <= 8; ++k) {
            const WeaponSlot& slot = hand->app.ch.gear.weaponSlots[k];
            EXPECT_EQ(slot.isUsed, 0) << road << " " << k;
            EXPECT_EQ((AttackLine{slot.attackBonus, slot.damageBonus}), (AttackLine{0, 0})) << road << " " << k;
        }
    }

    // A monk with 5 gold pieces buys nothing.
    ArmedAtRandom g(ClassCode::Monk, a);
    g.ch.gear.goldPieces = 5;
    ScriptedDice dice({1});
    auto run = g.run(dice);
    generateWeapons(run);
    ASSERT_EQ(g.ch.gear.weaponsOwned, 0);
    const std::string byHand = firstRow(none.app.session, none.app.ch);
    EXPECT_EQ(firstRow(g.session, g.ch), byHand);
    const std::string noAttack = "                       (0)   (";  // a name of 20 blanks, attack 0
    EXPECT_TRUE(byHand.starts_with(noAttack + "   )   (0)")) << byHand;
    const std::string afterSale = firstRow(sold.app.session, sold.app.ch);
    EXPECT_TRUE(afterSale.starts_with(noAttack + ")   (0)")) << afterSale;  // a freed slot's damage is ""
}

// Seeded Generate! weapon phases of the four martial classes and a bard, each weapon bought
// again by hand in the weapon shop with the same feats: the same proficiency, kind and attack
// line, weapon by weapon. The seeds land on the throwing axe, on the bows and on focused
// weapons, which the check asks for.
TEST(WeaponRulesBothRoads, SeededGeneratedWeaponsMatchTheSameWeaponsBoughtByHand) {
    std::map<std::string, int> landed;
    for (ClassCode code :
         {ClassCode::Barbarian, ClassCode::Fighter, ClassCode::Paladin, ClassCode::Ranger, ClassCode::Bard}) {
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            const Abilities a{static_cast<int>(seed % 5) - 1, static_cast<int>(seed % 4)};
            const bool focus = seed % 3 == 0, finesse = seed % 4 == 0;
            ArmedAtRandom g(code, a, focus, finesse);
            g.ch.gear.goldPieces = 60 + static_cast<int>(seed) * 7;
            QuickDice dice(seed * 101 + static_cast<std::uint64_t>(code));
            auto run = g.run(dice);
            generateWeapons(run);
            if (g.ch.gear.weaponsOwned == 0) continue;

            ShopByHand hand(code, a, focus ? 1 : 0, finesse ? 1 : 0);
            for (int k = 1; k <= g.ch.gear.weaponsOwned; ++k) {
                const WeaponSlot& drawn = g.ch.gear.weaponSlots[k];
                const bool first = k == 1;
                hand.buy(drawn.weaponNumber, first && focus, first && finesse);
                if (drawn.weaponNumber == kThrowingAxe) ++landed["throwing axe"];
                if (drawn.weaponNumber >= kShortbow && drawn.weaponNumber <= kCompositeLongbow) ++landed["bow"];
                if (drawn.hasFocus == 1) ++landed["focus"];
            }
            hand.finish();
            for (int k = 1; k <= g.ch.gear.weaponsOwned; ++k) {
                const WeaponSlot& drawn = g.ch.gear.weaponSlots[k];
                const WeaponSlot& bought = hand.app.ch.gear.weaponSlots[k];
                const std::string what =
                    nameOf(code) + " seed " + std::to_string(seed) + " slot " + std::to_string(k) + " " + drawn.name;
                EXPECT_EQ(bought.weaponNumber, drawn.weaponNumber) << what;
                EXPECT_EQ(bought.isProficient, drawn.isProficient) << what;
                EXPECT_EQ(bought.meleeOrRanged, drawn.meleeOrRanged) << what;
                EXPECT_EQ(bought.hasFocus, drawn.hasFocus) << what;
                EXPECT_EQ(bought.attackBonus, drawn.attackBonus) << what;
                EXPECT_EQ(bought.damageBonus, drawn.damageBonus) << what;
            }
        }
    }
    EXPECT_GT(landed["throwing axe"], 0);
    EXPECT_GT(landed["bow"], 0);
    EXPECT_GT(landed["focus"], 0);
}

// Whole characters made by Generate! (seeded, every class), each weapon they bought bought
// again by hand in the weapon shop by a character of the same class, race, abilities and
// weapon rows (the proficiency feats drawn), with the same feats applied to the first weapon:
// the same proficiency, kind and attack line, weapon by weapon. The seeds land on the throwing
// axe, on the martial classes' bows and on focused weapons, which the check asks for. Each
// character's class is chosen by name and its race queued by name after its rolls (the game's
// races in turn), and its seed is its class's: a race or a class added leaves them as they are.
TEST(WeaponRulesBothRoads, GeneratedCharactersWeaponsMatchTheSameWeaponsBoughtByHand) {
    tk::HeadlessPlatform platform;
    App generator(platform, std::filesystem::temp_directory_path());
    startProgram(generator);
    generator.ui.runMainWindow(mainWindow);
    std::vector<Race> drawnRaces;
    for (Race race : kGameRaces)
        if (raceRow(race)->randomDrawPosition != 0) drawnRaces.push_back(race);
    std::map<std::string, int> landed;
    for (const ClassRow& c : kClassRows) {
        for (std::uint64_t seed = 1; seed <= 48; ++seed) {
            generator.random.seed(seed * 7919 + static_cast<std::uint64_t>(letterOf(c.characterClass)));
            ASSERT_TRUE(generator.ui.userClick(mainWindowControls.newCharacterItem));
            ASSERT_TRUE(generator.ui.userClick(mainWindowControls.createRandomButton));
            ASSERT_TRUE(generator.ui.userChoose(generatorControls.logicList, scenario::kCompleteRandomizationRow));
            ASSERT_TRUE(generator.ui.userChoose(generatorControls.classList, classRowNumber(c.characterClass)));
            ASSERT_TRUE(generator.ui.userChoose(generatorControls.pauseList, 1));
            tk::Random rolls;  // the six rolls of 3d6
            rolls.seed(seed * 7919 + static_cast<std::uint64_t>(letterOf(c.characterClass)) + 1);
            for (int die = 0; die < 18; ++die) generator.random.script(rolls.draw(6));
            const Race race = drawnRaces[seed % drawnRaces.size()];
            generator.random.script(scenario::raceDrawValue(scenario::kCompleteRandomizationRow, c.characterClass, race));
            ASSERT_TRUE(generator.ui.userClick(generatorControls.generateButton));
            ASSERT_EQ(generator.random.scriptedLeft(), 0u);
            const CharacterState& made = generator.ch;
            ASSERT_EQ(made.identity.race(), race) << c.name << " seed " << seed;
            if (made.gear.weaponsOwned == 0) continue;

            const WeaponSlot& first = made.gear.weaponSlots[1];
            const bool automaticFocus = made.feats.weaponFocusFlags.at_or(first.weaponNumber, 0) == 1;
            const bool focus = first.hasFocus == 1 && !automaticFocus, finesse = first.hasFinesse == 1;
            ShopByHand hand(made.classes.firstClass(),
                            {generator.session.abilityModifiers.str, generator.session.abilityModifiers.dex},
                            focus ? 1 : 0, finesse ? 1 : 0);
            hand.app.ch.identity.raceCode = made.identity.raceCode;
            hand.app.ch.rulesRows = made.rulesRows;
            hand.app.ch.feats.weaponFocusFlags = made.feats.weaponFocusFlags;
            for (int k = 1; k <= made.gear.weaponsOwned; ++k) {
                const WeaponSlot& drawn = made.gear.weaponSlots[k];
                hand.buy(drawn.weaponNumber, k == 1 && focus, k == 1 && finesse);
                if (drawn.weaponNumber == kThrowingAxe) ++landed["throwing axe"];
                if (drawn.weaponNumber >= kShortbow && drawn.weaponNumber <= kCompositeLongbow &&
                    std::string_view("bfpr").find(made.classes.classCode) != std::string_view::npos)
                    ++landed["martial bow"];
                if (drawn.hasFocus == 1) ++landed["focus"];
            }
            hand.finish();
            for (int k = 1; k <= made.gear.weaponsOwned; ++k) {
                const WeaponSlot& drawn = made.gear.weaponSlots[k];
                const WeaponSlot& bought = hand.app.ch.gear.weaponSlots[k];
                const std::string what = made.classes.className + " seed " + std::to_string(seed) + " slot " +
                                         std::to_string(k) + " " + drawn.name;
                EXPECT_EQ(bought.weaponNumber, drawn.weaponNumber) << what;
                EXPECT_EQ(bought.isProficient, 1) << what;
                EXPECT_EQ(bought.meleeOrRanged, drawn.meleeOrRanged) << what;
                EXPECT_EQ(bought.hasFocus, drawn.hasFocus) << what;
                EXPECT_EQ(bought.hasFinesse, drawn.hasFinesse) << what;
                EXPECT_EQ(bought.attackBonus, drawn.attackBonus) << what;
                EXPECT_EQ(bought.damageBonus, drawn.damageBonus) << what;
            }
            // No armour or shield bought without its proficiency: the tower shield asks its own.
            for (int k = 1; k <= made.gear.armorOwned; ++k)
                if (made.gear.armorSlots[k].name == "Shield, tower") {
                    EXPECT_TRUE(proficientWithArmor(made, kTowerShield)) << made.classes.className << " " << seed;
                    EXPECT_TRUE(featSlotsHold(made, featCode(Feat::TowerShieldProficiency)))
                        << made.classes.className << " " << seed;
                }
        }
    }
    EXPECT_GT(landed["throwing axe"], 0);
    EXPECT_GT(landed["martial bow"], 0);
    EXPECT_GT(landed["focus"], 0);
}

// --- the tower shield -------------------------------------------------------------------------

class TowerShieldTest : public testing::StepThreeTest {};

// A wizard who takes Shield Proficiency as a free feat: by hand the Feats window gives it the
// five shields and the armour shop answers "No" for the tower shield; at random the same feat
// gives the same flags, and a tower shield drawn is drawn again.
TEST_F(TowerShieldTest, ShieldProficiencyLeavesTheTowerShieldOutByHandAndAtRandom) {
    beginStepThree(ClassCode::Wizard, Race::Human, 0);
    ASSERT_TRUE(app.ui.userClick(skillControls.pickFeatsButton));
    ASSERT_TRUE(app.ui.userChoose(featControls.featList, featCode(Feat::ShieldProficiency)));
    ASSERT_TRUE(app.ui.userClick(featControls.takeFeatButton));
    EXPECT_EQ(app.ch.feats.featSlots[2].code, featCode(Feat::ShieldProficiency));

    app.ch.gear.goldPieces = 100;
    app.ui.openWindow(purchaseMenuWindow);
    ASSERT_TRUE(app.ui.userClick(purchaseMenuControls.buyArmorButton));
    const std::map<int, std::string> answers = {{1, "Yes"}, {6, "No"}};  // buckler, tower shield
    for (const auto& [position, answer] : answers) {
        ASSERT_TRUE(app.ui.userChoose(armorShopControls.armorCategoryList, 4));
        ASSERT_TRUE(app.ui.userChoose(armorShopControls.armorList, position));
        EXPECT_EQ(app.ui.text(armorShopControls.armorProficientText), answer) << position;
    }

    Generation g;
    g.setClass(ClassCode::Wizard);
    g.ch.identity.raceCode = letterOf(Race::Human);
    QuickDice skillDice(3);
    auto skills = g.run(skillDice);
    generateSkillsAndClassFeats(skills);
    g.ch.feats.featsToChoose = 1;
    ScriptedDice featDice({featCode(Feat::ShieldProficiency)});
    auto feats = g.run(featDice);
    generateFeats(feats);
    ASSERT_TRUE(featDice.usedUp());
    EXPECT_EQ(g.ch.gear.armorProficiencyFlags, app.ch.gear.armorProficiencyFlags) << "the same flags both ways";

    g.ch.gear.goldPieces = 100;
    // No veto; the tower shield drawn first is drawn again, and the buckler is bought.
    ScriptedDice armorDice({5, 5, kTowerShield - 12, kBuckler - 12});
    auto armor = g.run(armorDice);
    generateArmor(armor);
    EXPECT_TRUE(armorDice.usedUp());
    EXPECT_EQ(g.ch.gear.armorSlots[1].name, "Buckler");
}

// Seeded armour phases: no class but the Fighter ever buys a tower shield, also after drawing
// Shield Proficiency as its free feat (the classes that do not hold it already), and a Fighter
// does.
TEST(WeaponRulesBothRoads, OnlyTheFighterBuysATowerShieldAtRandom) {
    std::map<ClassCode, int> towerShields;
    for (ClassCode code : everyClass()) {
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            Generation g;
            g.setClass(code);
            g.ch.identity.raceCode = letterOf(Race::Human);
            QuickDice dice(seed * 13 + static_cast<std::uint64_t>(letterOf(code)));
            auto run = g.run(dice);
            generateSkillsAndClassFeats(run);
            if (!featSlotsHold(g.ch, featCode(Feat::ShieldProficiency))) {
                g.ch.feats.featsToChoose = 1;
                ScriptedDice featDice({featCode(Feat::ShieldProficiency)});
                auto feats = g.run(featDice);
                generateFeats(feats);
                ASSERT_TRUE(featSlotsHold(g.ch, featCode(Feat::ShieldProficiency))) << code;
            }
            g.ch.gear.goldPieces = 40 + static_cast<int>(seed) * 5;
            generateArmor(run);
            for (int k = 1; k <= 2; ++k)
                if (g.ch.gear.armorSlots[k].name == "Shield, tower") ++towerShields[code];
        }
    }
    for (const auto& [code, count] : towerShields) EXPECT_EQ(code, ClassCode::Fighter) << code << " bought " << count;
    EXPECT_GT(towerShields[ClassCode::Fighter], 0);
}

}  // namespace
}  // namespace qelm::weapon_rules_test
