// Phases 4 to 7 of Generate!: languages and starting gold, weapons, armour and gear.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "generator_test_support.h"
#include "race_class_names.h"
#include "rules/armor_table.h"
#include "rules/languages.h"
#include "rules/weapon_catalogue.h"
#include "steps/equipment_shop.h"
#include "steps/weapon_shop.h"

namespace qelm {
namespace {

using testing::Generation;
using testing::languages;
using testing::QuickDice;
using testing::ScriptedDice;

// --- languages and gold ------------------------------------------------------------------

Generation languageCharacter(Race race, ClassCode classCode, int intModifier) {
    // The Intelligence modifier is written directly, with no ability score behind it, so a test
    // can pick the number of bonus languages freely. Gold is left alone, since
    // generateLanguagesAndGold rolls it in the same call.
    Generation g;
    g.ch.identity.raceCode = letterOf(race);
    g.setClass(classCode);
    g.session.abilityModifiers.int_ = intModifier;
    return g;
}

// A modifier of 0 or below must give no pick at all. Were -3 used as a count, languagesToPick
// would not end at 0 or a known language might be lost.
TEST(GeneratorLanguages, AHumanWithoutBonusSpeaksOnlyCommonAndANegativeModifierTakesNothingAway) {
    for (int intModifier : {0, -3}) {
        Generation g = languageCharacter(Race::Human, ClassCode::Fighter, intModifier);
        // Seeded dice are needed even though no language is drawn, because the same call goes on
        // to roll the starting gold.
        QuickDice dice(3);
        auto run = g.run(dice);
        generateLanguagesAndGold(run);
        EXPECT_EQ(languages(g.ch), std::vector<std::string>{"Common"});
        EXPECT_EQ(g.ch.languages.languagesToPick, 0);
    }
    // A dwarf starts with two languages, so this case would show a negative modifier taking away
    // the second one.
    Generation dwarf = languageCharacter(Race::Dwarf, ClassCode::Cleric, -1);
    QuickDice dice(3);
    auto run = dwarf.run(dice);
    generateLanguagesAndGold(run);
    EXPECT_EQ(languages(dwarf.ch), (std::vector<std::string>{"Common", "Dwarven"}));
}

// Each case is run with 300 seeds and two bonus picks, and the names drawn are gathered in one
// set. Comparing that set with the expected one catches both a language that is never offered and
// one that should not be.
TEST(GeneratorLanguages, BonusLanguagesComeFromTheRacesListAndTheClassExtras) {
    // clang-format off
    const struct {
        Race race;
        ClassCode classCode;
        // Given in the order the character lists them; the test compares them with the front of
        // the list, so the order matters here.
        std::vector<std::string> own;
        // Race list and class extras merged, without the languages the character already speaks.
        // For the dwarf cleric, Celestial, Abyssal and Infernal come from the class.
        std::set<std::string> bonus;
    } cases[] = {
        {Race::Human, ClassCode::Fighter, {"Common"},
         {"Abyssal", "Aquan", "Auran", "Celestial", "Draconic", "Dwarven", "Giant", "Gnome", "Goblin", "Gnoll",
          "Halfling", "Ignan", "Infernal", "Orc", "Sylvan", "Terran", "Undercommon", "Elven"}},
        {Race::HalfElf, ClassCode::Rogue, {"Common", "Elven"},
         {"Abyssal", "Aquan", "Auran", "Celestial", "Draconic", "Dwarven", "Gnome", "Goblin", "Giant", "Gnoll",
          "Halfling", "Ignan", "Infernal", "Orc", "Sylvan", "Terran", "Undercommon"}},
        {Race::Dwarf, ClassCode::Cleric, {"Common", "Dwarven"},
         {"Giant", "Gnome", "Goblin", "Orc", "Terran", "Undercommon", "Celestial", "Abyssal", "Infernal"}},
        {Race::Elf, ClassCode::Druid, {"Common", "Elven", "Druidic"}, {"Draconic", "Gnoll", "Goblin", "Orc", "Sylvan", "Gnome"}},
        {Race::Gnome, ClassCode::Wizard, {"Common", "Gnome"}, {"Draconic", "Dwarven", "Elven", "Goblin", "Orc", "Giant"}},
        {Race::HalfOrc, ClassCode::Barbarian, {"Common", "Orc"}, {"Abyssal", "Draconic", "Giant", "Goblin", "Gnoll"}},
        {Race::Halfling, ClassCode::Sorcerer, {"Common", "Halfling"}, {"Dwarven", "Elven", "Gnome", "Goblin", "Orc"}},
    };
    // clang-format on
    for (const auto& c : cases) {
        std::set<std::string> drawn;
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            // A modifier of 2 means two picks, which is the 2 added to the expected size below.
            Generation g = languageCharacter(c.race, c.classCode, 2);
            QuickDice dice(seed);
            auto run = g.run(dice);
            generateLanguagesAndGold(run);
            const auto known = languages(g.ch);
            // This has to be an ASSERT: the lines below index from the end and read as many
            // entries as own holds, which would run out of bounds on a shorter list.
            ASSERT_EQ(known.size(), c.own.size() + 2) << c.race;
            EXPECT_TRUE(std::equal(c.own.begin(), c.own.end(), known.begin())) << c.race;
            EXPECT_NE(known[known.size() - 1], known[known.size() - 2]);
            // The last two entries are the bonus picks, because the character's own languages
            // stand at the front.
            drawn.insert(known.end() - 2, known.end());
            EXPECT_EQ(g.ch.languages.languagesToPick, 0);
        }
        // By now 600 names have been drawn from at most 18 candidates, so a missing language
        // points to the list and not to bad luck.
        EXPECT_EQ(drawn, c.bonus) << c.race << c.classCode;
    }
}

// A class's language that its race is offered already stands once among the candidates, as in
// the Choose Bonus Languages window. (An elf wizard's Draconic used to stand twice.)
TEST(GeneratorLanguages, AClassExtraTheRaceIsOfferedAlreadyStandsOnce) {
    // With a modifier of 0 nothing is picked, yet the candidate list is still built and can be
    // inspected afterwards. That leaves the wizard's three gold dice as the whole script.
    Generation g = languageCharacter(Race::Elf, ClassCode::Wizard, 0);
    ScriptedDice dice({1, 1, 1});  // the gold dice only
    auto run = g.run(dice);
    generateLanguagesAndGold(run);
    // The vectors are compared in order, so this fixes the places that a drawn number refers to as
    // well as the single Draconic.
    EXPECT_EQ(g.scratch.bonusLanguageCandidates,
              (std::vector<std::string>{"Sylvan", "Draconic", "Gnome", "Goblin", "Gnoll", "Orc"}));
}

// The skill points the skill draw spent on "Speak Language" buy a language a rank (2 points
// a language, 1 for a bard), drawn among those the Skill Language Selector offers the race,
// never a known one; as in the steps, they stand before the race's own languages. (Generate!
// used to keep them in a "Speak Language" skill slot and list them after the bonus languages.)
TEST(GeneratorLanguages, SkillPointsBuyALanguageARankFromTheSelectorsListFirstInTheList) {
    // A drawn name already known is drawn again: Orc was drawn as the Intelligence's language.
    Generation g = languageCharacter(Race::Elf, ClassCode::Fighter, 1);
    // Two points at the fighter's price of 2 a language buy exactly one.
    g.ch.skills.languageSkillPoints = 2;
    // The 6 picks Orc as the bonus language. In the selector's list 14 is Orc again and is drawn
    // once more, and 15 gives Sylvan. The six 1s that follow are the fighter's gold dice.
    ScriptedDice dice({6, 14, 15, 1, 1, 1, 1, 1, 1});
    auto run = g.run(dice);
    generateLanguagesAndGold(run);
    EXPECT_TRUE(dice.usedUp());
    // Sylvan was drawn last but stands first: bought languages go ahead of the race's own, and the
    // bonus language comes at the end.
    EXPECT_EQ(languages(g.ch), (std::vector<std::string>{"Sylvan", "Common", "Elven", "Orc"}));
    const LanguageList& offered = skillLanguageChoices(Race::Elf);
    // The same scratch list serves both draws, so after a purchase it holds the selector's list
    // and no longer the race's bonus list.
    EXPECT_EQ(g.scratch.bonusLanguageCandidates, std::vector<std::string>(offered.begin(), offered.end()));
    // Six dice showing 1, times 10.
    EXPECT_EQ(g.ch.gear.goldPieces, 60);

    // A ranger pays 2 points a language, a bard 1.
    const LanguageList& human = skillLanguageChoices(Race::Human);
    for (auto [code, cost] : {std::pair{ClassCode::Ranger, 2}, {ClassCode::Bard, 1}}) {
        // Zero is included to show that no language is bought without points and that Common then
        // stands first.
        for (int bought : {0, 1, 2, 4}) {
            for (std::uint64_t seed = 1; seed <= 50; ++seed) {
                Generation h = languageCharacter(Race::Human, code, 4);
                // Four languages cost a ranger 8 points and a bard 4, so both classes must arrive
                // at the same number of languages.
                h.ch.skills.languageSkillPoints = bought * cost;
                QuickDice quick(seed);
                auto r = h.run(quick);
                generateLanguagesAndGold(r);
                const auto known = languages(h.ch);
                // Common plus four for the modifier gives 5, and the bought ones come on top: four
                // bought make 9. The ASSERT also protects the indexing below.
                ASSERT_EQ(known.size(), 5u + static_cast<std::size_t>(bought)) << nameOf(code) << bought;
                // A set drops duplicates, so equal sizes mean that no language was bought or
                // picked twice.
                EXPECT_EQ(std::set<std::string>(known.begin(), known.end()).size(), known.size());
                // With four bought, indexes 0 to 3 hold them and Common follows at index 4.
                EXPECT_EQ(known[static_cast<std::size_t>(bought)], "Common") << nameOf(code) << bought;
                // Only the bought part is held against the selector's list; the entries after it
                // are the race's own and the bonus languages, which are drawn from another list.
                for (int k = 0; k < bought; ++k)
                    EXPECT_NE(std::find(human.begin(), human.end(), known[static_cast<std::size_t>(k)]), human.end())
                        << known[static_cast<std::size_t>(k)];
            }
        }
    }
}

// Tests the formula from two sides: fixed faces give exact sums, and seeded dice must stay within
// the limits those sums set.
TEST(GeneratorGold, EachClassRollsItsDiceWithoutTheDmsExtraGold) {
    // The dice all 1s give the least, all 4s the most.
    const struct {
        std::vector<ClassCode> classes;
        // Gold is the sum of this many four-sided dice times the multiplier. A fighter thus gets
        // between 6 x 1 x 10 = 60 and 6 x 4 x 10 = 240, a monk between 5 and 20.
        int dice, multiplier;
    } cases[] = {{{ClassCode::Barbarian, ClassCode::Bard}, 4, 10},
                 {{ClassCode::Rogue, ClassCode::Cleric}, 5, 10},
                 {{ClassCode::Monk}, 5, 1},
                 {{ClassCode::Fighter, ClassCode::Paladin, ClassCode::Ranger}, 6, 10},
                 {{ClassCode::Sorcerer, ClassCode::Wizard}, 3, 10},
                 {{ClassCode::Druid}, 2, 10}};
    for (const auto& c : cases) {
        for (ClassCode code : c.classes) {
            for (int face : {1, 4}) {
                Generation g = languageCharacter(Race::Halfling, code, 0);
                // This amount must not enter the sum: a monk rolling five 1s has to end with 5,
                // not 105.
                g.session.dmRestrictions.extraGold = 100;
                // Silver already owned has to survive the roll, which sets the gold alone.
                g.ch.gear.silverPieces = 3;
                // The parentheses matter: they make a vector of c.dice copies of the face, where
                // braces would make a vector of just two numbers. With modifier 0 no language draw
                // precedes the gold dice.
                ScriptedDice dice(std::vector<int>(static_cast<std::size_t>(c.dice), face));
                auto run = g.run(dice);
                generateLanguagesAndGold(run);
                EXPECT_TRUE(dice.usedUp()) << code;
                EXPECT_EQ(g.ch.gear.goldPieces, c.dice * face * c.multiplier) << code;
                EXPECT_EQ(g.ch.gear.silverPieces, 3);
            }
            for (std::uint64_t seed = 1; seed <= 50; ++seed) {
                // A modifier of 1 puts a language draw ahead of the gold, so this also shows that
                // such a draw does not disturb the sum.
                Generation g = languageCharacter(Race::Human, code, 1);
                QuickDice dice(seed);
                auto run = g.run(dice);
                generateLanguagesAndGold(run);
                // The total must be a whole multiple of the multiplier, which catches a sum scaled
                // wrongly. For the monk, with multiplier 1, this holds for any amount and the two
                // limits do the work.
                EXPECT_EQ(g.ch.gear.goldPieces % c.multiplier, 0);
                EXPECT_GE(g.ch.gear.goldPieces, c.dice * c.multiplier);
                EXPECT_LE(g.ch.gear.goldPieces, 4 * c.dice * c.multiplier);
            }
        }
    }
}

// --- weapons ---------------------------------------------------------------------------------

struct Armed : Generation {
    // The modifiers differ on purpose, so an attack bonus tells which ability was used: with base
    // attack 1, Strength gives 1 + 2 = 3 and Dexterity gives 1 + 3 = 4.
    Armed(ClassCode classCode, int gold) {
        setClass(classCode);
        // The character gets a copy of its class's row, so a test can add a proficiency without
        // changing the rules row.
        ch.gear.classWeaponProficiency = *ch.rulesRows.weaponProficiencyByClass.byClass(classCode);
        ch.gear.goldPieces = gold;
        ch.combat.baseAttackBonus = 1;
        session.abilityModifiers.str = 2;
        session.abilityModifiers.dex = 3;
    }
};

TEST(GeneratorWeapons, ADartPaidWithABrokenGoldPiece) {
    Armed g(ClassCode::Fighter, 20);
    // The first number is how many weapons are wanted, and the ones after it are weapon numbers;
    // 14 is the dart.
    ScriptedDice dice({1, 14});
    auto run = g.run(dice);
    generateWeapons(run);
    EXPECT_TRUE(dice.usedUp());
    // The character has no silver, so one gold piece is broken into ten silver. The dart costs 5
    // of them, which leaves 19 gold and 5 silver.
    EXPECT_EQ(g.ch.gear.goldPieces, 19);
    EXPECT_EQ(g.ch.gear.silverPieces, 5);
    const WeaponSlot& dart = g.ch.gear.weaponSlots[1];
    EXPECT_EQ(dart.isUsed, 1);
    EXPECT_EQ(dart.name, "Dart");
    EXPECT_EQ(dart.damage, "1d3/1d4");
    EXPECT_EQ(dart.critical, "X2");
    EXPECT_EQ(dart.rangeIncrement, 20);
    EXPECT_EQ(dart.damageType, "P");
    // A thrown weapon takes Dexterity for the attack, and the Strength of 2 does not reach its
    // damage below.
    EXPECT_EQ(dart.attackBonus, 1 + 3);
    EXPECT_EQ(dart.damageBonus, 0);
    EXPECT_EQ(dart.price, 0) << "the slot's price is not written";
    EXPECT_EQ(g.ch.gear.weaponsOwned, 1);
    // Counts the weapons still wanted, so it is back at 0 once the one dart is bought.
    EXPECT_EQ(g.scratch.randomWeaponCount, 0);
    EXPECT_EQ(g.choices.generatedWeaponKind, 1);
    EXPECT_EQ(g.step<WeaponShopWork>().selectedWeapon.currency, 3);
    EXPECT_EQ(g.step<WeaponShopWork>().selectedWeapon.isProficient, 1);
}

// The generated shuriken is the weapon shop's: 1 point small, 1d2 medium.
TEST(GeneratorWeapons, AShurikenDealsWhatTheWeaponShopsShurikenDeals) {
    constexpr int kShuriken = 65;
    // The shop finds a weapon by a pair of numbers, the generator by a single one. The two
    // assertions below tie both to the same entry before the pointer is read.
    const WeaponEntry* shop = findWeapon(6, 2);
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(weaponIndexOf(6, 2), kShuriken);
    Armed g(ClassCode::Fighter, 20);
    g.ch.gear.classWeaponProficiency[kShuriken] = 1;  // as Exotic Weapon Proficiency gives it
    ScriptedDice dice({1, kShuriken});
    auto run = g.run(dice);
    generateWeapons(run);
    EXPECT_TRUE(dice.usedUp());
    const WeaponSlot& shuriken = g.ch.gear.weaponSlots[1];
    EXPECT_EQ(shuriken.name, "Shuriken");
    EXPECT_EQ(shuriken.damage, "1/1d2");
    // The literal above fixes the value and this line ties it to the shop's entry, so a change on
    // either side alone is noticed.
    EXPECT_EQ(shuriken.damage, shop->damage);
    EXPECT_EQ(shuriken.critical, shop->critical);
    EXPECT_EQ(shuriken.rangeIncrement, shop->range);
    EXPECT_EQ(shuriken.damageType, shop->type);
    EXPECT_EQ(g.ch.gear.goldPieces, 20 - shop->price);
}

// The generator buys every weapon with the shop's figures, but for the few it overrides, and
// each of those really differs from the shop's.
TEST(GeneratorWeapons, EveryWeaponIsTheShopsButForTheOverrides) {
    // Checks the override table itself first: each number may stand there once and must lie
    // between 1 and kWeaponCount. The inner loop further down simply takes the last match, so a
    // duplicate would otherwise hide.
    std::set<int> overridden;
    for (const GeneratorWeaponOverride& o : kGeneratorWeaponOverrides) {
        EXPECT_TRUE(overridden.insert(o.weaponNumber).second) << "listed twice: " << o.weaponNumber;
        ASSERT_GE(o.weaponNumber, 1);
        ASSERT_LE(o.weaponNumber, kWeaponCount);
    }
    for (int k = 1; k <= kWeaponCount; ++k) {
        const WeaponEntry& shop = weaponEntry(k);
        // The fields are filled by position, so the order damage, critical, range, type has to
        // match the struct.
        const GeneratorWeapon shops{shop.damage, shop.critical, shop.range, shop.type};
        EXPECT_EQ(shopFigures(k), shops) << k;
        GeneratorWeapon expected = shops;
        for (const GeneratorWeaponOverride& o : kGeneratorWeaponOverrides) {
            if (o.weaponNumber != k) continue;
            // An override equal to the shop's figures would be dead weight in the table, so it
            // counts as a failure.
            EXPECT_NE(o.figures, shops) << "an override that changes nothing: " << k;
            expected = o.figures;
        }
        EXPECT_EQ(generatorWeapon(k), expected) << k;

        // A weapon that is too dear or not proficient is drawn again, and the script has a single
        // weapon number. The 1000 gold and the filled proficiencies make sure that weapon k is
        // accepted at once.
        Armed g(ClassCode::Fighter, 1000);
        g.ch.gear.classWeaponProficiency.fill(1);
        ScriptedDice dice({1, k});
        auto run = g.run(dice);
        generateWeapons(run);
        ASSERT_TRUE(dice.usedUp()) << k;
        const WeaponSlot& slot = g.ch.gear.weaponSlots[1];
        EXPECT_EQ(slot.name, weaponName(k)) << k;
        EXPECT_EQ(slot.damage, expected.damage) << k;
        EXPECT_EQ(slot.critical, expected.critical) << k;
        EXPECT_EQ(slot.rangeIncrement, expected.range) << k;
        EXPECT_EQ(slot.damageType, expected.type) << k;
        // Melee or ranged as the weapon shop lists it: the three ranged classes shoot or throw.
        const bool inRangedClass = (k >= 13 && k <= 17) || (k >= 45 && k <= 48) || k >= 64;
        // The two codes run opposite ways: generatedWeaponKind is 1 for ranged and 2 for melee,
        // while the slot's meleeOrRanged is 2 for ranged and 1 for melee. Copying one into the
        // other would swap the kinds.
        EXPECT_EQ(g.choices.generatedWeaponKind, inRangedClass ? 1 : 2) << k;
        EXPECT_EQ(slot.meleeOrRanged, inRangedClass ? 2 : 1) << k;
        EXPECT_EQ(slot.isProficient, 1) << k;
        // The shop's price, whatever the figures written: a broken gold piece for the dart.
        const int cost = shop.currency == kSilverCurrency ? 1 : shop.price;
        // For a weapon priced in gold this is 1000 less the price. For one priced in silver a
        // single gold piece is broken, so 999 remain however many silver pieces it costs.
        EXPECT_EQ(g.ch.gear.goldPieces, 1000 - cost) << k;
    }
}

// Generate! names weapon 52 as the weapon shop does, for every character of the run: the
// halfling siangham (its figures: WeaponRulesBothRoads). (It named it "Sai" to the first
// character of the run.)
TEST(GeneratorWeapons, WeaponFiftyTwoIsTheHalflingSianghamForEveryCharacter) {
    for (int characterNumber : {1, 2, 5}) {
        Armed g(ClassCode::Monk, 1000);
        // Set before the run so that the naming could depend on it; 1 stands for the first
        // character, 2 and 5 for later ones.
        g.session.characterNumber = characterNumber;
        ScriptedDice dice({1, 52});
        auto run = g.run(dice);
        generateWeapons(run);
        ASSERT_TRUE(dice.usedUp()) << characterNumber;
        const WeaponSlot& slot = g.ch.gear.weaponSlots[1];
        EXPECT_EQ(slot.weaponNumber, 52) << characterNumber;
        EXPECT_EQ(slot.name, "Siangham, halfling") << characterNumber;
    }
}

TEST(GeneratorWeapons, AWeaponCostingAllTheGoldOrUnknownToTheClassIsNotBought) {
    // 15 gp: the longsword (15 gp) is not bought, the halfling kama is not a fighter's weapon,
    // the club and the quarterstaff cost nothing.
    Armed g(ClassCode::Fighter, 15);
    // Two weapons are wanted. Number 28 is refused because 15 is not less than the 15 gold held,
    // and 49 for lack of proficiency. Neither counts toward the two, so 7 and 11 fill slots 1 and
    // 2.
    ScriptedDice dice({2, 28, 49, 7, 11});
    auto run = g.run(dice);
    generateWeapons(run);
    EXPECT_TRUE(dice.usedUp());
    EXPECT_EQ(g.ch.gear.goldPieces, 15);
    EXPECT_EQ(g.ch.gear.weaponSlots[1].name, "Club");
    EXPECT_EQ(g.ch.gear.weaponSlots[2].name, "Quarterstaff");
    EXPECT_EQ(g.ch.gear.weaponSlots[2].damage, "(1d4)(1d6)");
    EXPECT_EQ(g.ch.gear.weaponsOwned, 2);
    // The shop's selection is left on the last weapon bought.
    EXPECT_EQ(g.step<WeaponShopWork>().selectedWeapon.name, "Quarterstaff");
}

// Covers two ways out of the draw: too little gold to begin at all, and an upper limit on draws
// without which a character who can use nothing drawn would loop forever.
TEST(GeneratorWeapons, FiveGoldPiecesBuyNothingAndTheDrawsStopAfterOneHundredAndOne) {
    Armed monk(ClassCode::Monk, 5);
    ScriptedDice two({2});
    auto run = monk.run(two);
    generateWeapons(run);
    EXPECT_TRUE(two.usedUp());
    // The count is drawn even with 5 gold, but nothing is bought, so the 2 stays as it was drawn.
    EXPECT_EQ(monk.scratch.randomWeaponCount, 2);
    EXPECT_EQ(monk.ch.gear.weaponsOwned, 0);

    // One gold piece more than the monk has is enough to start drawing weapons.
    Armed wizard(ClassCode::Wizard, 6);
    std::vector<int> script = {3};
    // This insert adds 101 copies of weapon 1 behind the 3, giving 102 numbers in all. Since
    // usedUp must hold, the run has to try exactly 101 weapons before it gives up.
    script.insert(script.end(), 101, 1);  // the gauntlet, which a wizard cannot use
    ScriptedDice many(script);
    auto r = wizard.run(many);
    generateWeapons(r);
    EXPECT_TRUE(many.usedUp());
    EXPECT_EQ(wizard.ch.gear.weaponsOwned, 0);
    // The last refused weapon stays in the selection with its proficiency mark at 0, although
    // nothing was bought.
    EXPECT_EQ(wizard.step<WeaponShopWork>().selectedWeapon.isProficient, 0);
}

// Weapon Focus adds 1 to the attack and 1 to the damage, of a ranged weapon too, as in the
// weapon shop.
TEST(GeneratorWeapons, OnlyTheFirstWeaponTakesFocusAndFinesse) {
    const struct {
        const char* what;
        int focus, finesse;
        int weapon;
        // Written as sums so that the parts show: base attack 1, then the ability, then focus.
        // Finesse replaces Strength 2 with Dexterity 3 for the attack, while the damage keeps
        // Strength. The ranged weapon takes Dexterity anyway and gets no Strength damage, just the
        // 1 for focus.
        int attack, damage;
    } cases[] = {
        {"melee with finesse and focus", 1, 1, 2, 1 + 3 + 1, 2 + 1},
        {"melee with focus", 1, 0, 2, 1 + 2 + 1, 2 + 1},
        {"melee with finesse", 0, 1, 2, 1 + 3, 2},
        {"ranged with focus", 1, 0, 13, 1 + 3 + 1, 1},
        {"ranged plain", 0, 0, 13, 1 + 3, 0},
    };
    for (const auto& c : cases) {
        Armed g(ClassCode::Fighter, 200);
        // The marks are put on the empty slot beforehand, as the feats phase leaves them, so
        // writing the weapon into the slot must not erase them.
        g.ch.gear.weaponSlots[1].hasFocus = c.focus;
        g.ch.gear.weaponSlots[1].hasFinesse = c.finesse;
        // The second weapon is the club in every case, and it has to show the plain 1 + 2 and 2
        // whatever slot 1 was given.
        ScriptedDice dice({2, c.weapon, 7});
        auto run = g.run(dice);
        generateWeapons(run);
        EXPECT_EQ(g.ch.gear.weaponSlots[1].attackBonus, c.attack) << c.what;
        EXPECT_EQ(g.ch.gear.weaponSlots[1].damageBonus, c.damage) << c.what;
        EXPECT_EQ(g.ch.gear.weaponSlots[2].attackBonus, 1 + 2) << c.what;
        EXPECT_EQ(g.ch.gear.weaponSlots[2].damageBonus, 2) << c.what;
    }
}

// A weapon the character already has a focus in (a War cleric's deity weapon, marked in
// the focus flags) carries it, bought first or later, as in the weapon shop.
TEST(GeneratorWeapons, AWeaponMarkedForFocusCarriesItWhereverItIsBought) {
    constexpr int kClub = 7, kLongsword = 28;
    for (bool longswordFirst : {true, false}) {
        Armed g(ClassCode::Fighter, 200);
        // This mark is kept by weapon number and not by slot, which is why it follows the
        // longsword into slot 2 when the club is bought first.
        g.ch.feats.weaponFocusFlags[kLongsword] = 1;
        ScriptedDice dice(longswordFirst ? std::vector<int>{2, kLongsword, kClub}
                                         : std::vector<int>{2, kClub, kLongsword});
        auto run = g.run(dice);
        generateWeapons(run);
        // The two weapons change places with the order of purchase, so each is looked up where
        // this order put it.
        const WeaponSlot& longsword = g.ch.gear.weaponSlots[longswordFirst ? 1 : 2];
        const WeaponSlot& club = g.ch.gear.weaponSlots[longswordFirst ? 2 : 1];
        ASSERT_EQ(longsword.name, "Longsword");
        EXPECT_EQ(longsword.hasFocus, 1) << longswordFirst;
        EXPECT_EQ(longsword.attackBonus, 1 + 2 + 1) << longswordFirst;
        EXPECT_EQ(longsword.damageBonus, 2 + 1) << longswordFirst;
        // When the club is bought first it sits in slot 1, and it must still not pick up the
        // longsword's focus.
        EXPECT_EQ(club.hasFocus, 0) << longswordFirst;
        EXPECT_EQ(club.attackBonus, 1 + 2) << longswordFirst;
        EXPECT_EQ(club.damageBonus, 2) << longswordFirst;
    }
}

// A sweep over every class that checks general rules rather than exact results, since the seeded
// dice may choose any weapon.
TEST(GeneratorWeapons, TheWeaponsBoughtFillTheFirstSlots) {
    for (ClassCode code : everyClass()) {
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            // Gold runs from 43 for seed 1 to 160 for seed 40, so different price limits come into
            // play.
            Armed g(code, 40 + static_cast<int>(seed) * 3);
            const int gold = g.ch.gear.goldPieces;
            QuickDice dice(seed);
            auto run = g.run(dice);
            generateWeapons(run);
            int owned = 0;
            // At each used slot the index must equal the number of used slots so far. If slots 1
            // and 3 were in use, slot 3 would count as the second and fail.
            for (int k = 1; k <= 8; ++k) {
                if (g.ch.gear.weaponSlots[k].isUsed != 1) continue;
                ++owned;
                EXPECT_EQ(k, owned) << "slots in use are the first ones";
                // The number is found again from the name in the slot, so this checks the name and
                // the proficiency together.
                EXPECT_EQ(g.ch.gear.classWeaponProficiency[weaponNumber(g.ch.gear.weaponSlots[k].name)], 1);
                // Each slot keeps the number of the weapon drawn, for Step Five's focus marks.
                EXPECT_EQ(g.ch.gear.weaponSlots[k].weaponNumber, weaponNumber(g.ch.gear.weaponSlots[k].name));
            }
            EXPECT_EQ(g.ch.gear.weaponsOwned, owned);
            // Three is the most a character may come away with; refused draws can make it fewer.
            EXPECT_LE(owned, 3);
            EXPECT_GE(g.ch.gear.goldPieces, 0);
            EXPECT_LE(g.ch.gear.goldPieces, gold);
        }
    }
}

// --- armour ------------------------------------------------------------------------------

struct Armoured : Generation {
    // Character k - 1 of the text becomes flag k, so the text must have 18 characters. The
    // comparison with '1' turns into 1 or 0 when it is stored.
    Armoured(ClassCode classCode, Race race, int gold, std::string_view proficient) {
        setClass(classCode);
        ch.identity.raceCode = letterOf(race);
        ch.gear.goldPieces = gold;
        for (int k = 1; k <= 18; ++k)
            ch.gear.armorProficiencyFlags[k] = proficient[static_cast<std::size_t>(k - 1)] == '1';
    }
};
// Places 1 to 12 are suits, 13 to 17 the ordinary shields and 18 the tower shield, which even this
// text leaves out.
constexpr std::string_view kAllArmor = "111111111111111110";
constexpr std::string_view kLightAndShields = "111100000000111110";
constexpr std::string_view kNone = "000000000000000000";

TEST(GeneratorArmor, AHalflingFighterInChainmailWithALargeSteelShield) {
    Armoured g(ClassCode::Fighter, Race::Halfling, 200, kAllArmor);
    g.session.abilityModifiers.dex = 3;
    // The first two dice decide whether armour and a shield are wanted. Then 7 names the suit and
    // 5 the shield, which is counted from flag 13 and so means flag 17.
    ScriptedDice dice({5, 5, 7, 5});
    auto run = g.run(dice);
    generateArmor(run);
    EXPECT_TRUE(dice.usedUp());
    // The two pieces together cost 170 of the 200 gold.
    EXPECT_EQ(g.ch.gear.goldPieces, 30);
    EXPECT_EQ(g.ch.gear.armorOwned, 2);
    EXPECT_EQ(g.ch.gear.armorSlots[1].name, "Chainmail");
    EXPECT_EQ(g.ch.gear.armorSlots[1].checkPenalty, -5);
    EXPECT_EQ(g.ch.gear.armorSlots[1].spellFailure, 30);
    EXPECT_EQ(g.ch.gear.armorSlots[1].isUsed, 0) << "only the five values are written";
    EXPECT_EQ(g.ch.gear.armorSlots[2].name, "Shield, large, steel");
    // A shield that sets no limit is written with 100, so taking the smaller cap of suit and
    // shield leaves the suit's cap in force.
    EXPECT_EQ(g.ch.gear.armorSlots[2].maxDex, 100);
    // Dexterity is 3, but the chainmail lets just 2 of it count.
    EXPECT_EQ(g.ch.combat.acDexBonus, 2);
    EXPECT_EQ(g.ch.combat.armorAndShieldBonus, 7);
    EXPECT_EQ(g.ch.identity.sizeModifier, 1);
    // The sum is 10 + 7 for armour and shield + 2 for Dexterity + 1 for the halfling's size = 20.
    EXPECT_EQ(g.ch.combat.armorClass, 20);
}

// The script starts with the dice for wanting armour and a shield, followed by the pieces tried. A
// shield bought without armour is expected in slot1, and an empty text means that the slot stays
// unused.
struct ArmorCase {
    const char* what;
    ClassCode classCode;
    int gold;
    std::string_view proficient;
    int dex;
    std::vector<int> script;
    const char* slot1;
    const char* slot2;
    int acDexBonus;
    int armorClass;
    int goldLeft;
};

// In the redraw case 9 is not proficient, 4 is proficient but too dear at 40 gold, and 3 is bought
// and leaves 15. Where no proficient suit can be paid for, no piece is drawn at all, since
// redrawing could not end. With padded armour and the tower shield the caps are 8 and 2, so the
// class is 10 + 1 + 4 + 2 = 17.
TEST(GeneratorArmor, WhatIsWantedBoughtAndCounted) {
    // clang-format off
    const ArmorCase cases[] = {
        {"10 gp want no armour", ClassCode::Fighter, 10, kAllArmor, 1, {5, 5, 2}, "Shield, small, wooden", "", 1, 12, 7},
        {"3 gp want nothing", ClassCode::Fighter, 3, kAllArmor, 1, {5, 5}, "", "", 1, 11, 3},
        {"leather leaves too little for a shield", ClassCode::Rogue, 12, kLightAndShields, 2, {5, 5, 2}, "Leather", "", 2, 14, 2},
        {"redraws until proficient and affordable", ClassCode::Rogue, 40, kLightAndShields, 0, {2, 1, 9, 4, 3}, "Studded Leather", "", 0, 13, 15},
        {"no proficient armour is affordable", ClassCode::Fighter, 50, "000100000000000000", 1, {5, 5}, "", "", 1, 11, 50},
        {"a 1 on the first die vetoes armour", ClassCode::Fighter, 100, kAllArmor, 1, {1, 5, 1}, "Buckler", "", 1, 12, 85},
        {"3 on the second die vetoes the shield", ClassCode::Fighter, 100, kAllArmor, 1, {5, 3, 1}, "Padded", "", 1, 12, 95},
        {"padded leaves Dexterity under its cap of 8", ClassCode::Fighter, 100, kAllArmor, 5, {5, 1, 1}, "Padded", "", 5, 16, 95},
        {"splint mail caps Dexterity at 0", ClassCode::Fighter, 300, kAllArmor, 4, {5, 1, 9}, "Splint mail", "", 0, 16, 100},
        {"a buckler alone does not cap", ClassCode::Fighter, 100, kAllArmor, 4, {1, 5, 1}, "Buckler", "", 4, 15, 85},
        {"the tower shield caps at 2", ClassCode::Fighter, 100, "000000000000000001", 4, {1, 5, 6}, "Shield, tower", "", 2, 16, 70},
        {"armour and tower shield: the smaller cap", ClassCode::Fighter, 100, "100000000000000001", 4, {5, 5, 1, 6}, "Padded",
         "Shield, tower", 2, 17, 65},
        {"a negative Dexterity is not raised", ClassCode::Fighter, 100, kAllArmor, -2, {5, 1, 1}, "Padded", "", -2, 9, 95},
        {"a wizard without proficiencies buys nothing", ClassCode::Wizard, 100, kNone, 1, {5, 5}, "", "", 1, 11, 100},
    };
    // clang-format on
    for (const ArmorCase& c : cases) {
        // Every case uses a human, whose size adds nothing, so the expected classes consist of 10,
        // the pieces and Dexterity.
        Armoured g(c.classCode, Race::Human, c.gold, c.proficient);
        g.session.abilityModifiers.dex = c.dex;
        ScriptedDice dice(c.script);
        auto run = g.run(dice);
        generateArmor(run);
        EXPECT_TRUE(dice.usedUp()) << c.what;
        EXPECT_EQ(g.ch.gear.armorSlots[1].name, c.slot1) << c.what;
        EXPECT_EQ(g.ch.gear.armorSlots[2].name, c.slot2) << c.what;
        // Reads the first character of each text to see whether it is empty. This works because
        // the pieces fill the slots in order, so slot2 is set only when slot1 is.
        EXPECT_EQ(g.ch.gear.armorOwned, *c.slot2 ? 2 : *c.slot1 ? 1 : 0) << c.what;
        EXPECT_EQ(g.ch.combat.acDexBonus, c.acDexBonus) << c.what;
        EXPECT_EQ(g.ch.combat.armorClass, c.armorClass) << c.what;
        EXPECT_EQ(g.ch.gear.goldPieces, c.goldLeft) << c.what;
        EXPECT_EQ(g.ch.identity.sizeModifier, 0) << c.what;
    }
}

// Every suit and shield Generate! buys is the armour shop's piece of that proficiency flag,
// with the penalty negative, no Dex limit for a shield the shop gives none, and a few names
// of its own, each of which really differs from the shop's.
TEST(GeneratorArmor, EveryPieceIsTheShopsWrittenItsOwnWay) {
    // Filled with every renamed flag, then emptied as the matching pieces are bought. Whatever is
    // left at the end is a name that no purchase ever uses.
    std::set<int> renamed;
    for (const GeneratorArmorName& n : kGeneratorArmorNames) EXPECT_TRUE(renamed.insert(n.flag).second) << n.flag;
    int bought = 0;
    for (int category = 1; category <= 4; ++category) {
        for (const ArmorEntry& shop : armorCategoryEntries(category)) {
            // The flag less one indexes the text below, so a flag of 0 would wrap around to a huge
            // index.
            ASSERT_GE(shop.flag, 1);
            if (shop.flag == 11 || shop.flag == 12) continue;  // half plate and full plate are never drawn
            const bool shield = shop.kind == 's';
            // Proficiency with this single piece means that the other kind is never drawn. The
            // script can therefore say yes to both armour and shield and still need just one piece
            // number.
            std::string proficient(18, '0');
            proficient[static_cast<std::size_t>(shop.flag - 1)] = '1';
            Armoured g(ClassCode::Fighter, Race::Human, 5000, proficient);
            // Suits are drawn by their flag, shields by their flag less 12: flag 13 is shield 1
            // and the tower shield, flag 18, is shield 6.
            ScriptedDice dice(shield ? std::vector<int>{5, 5, shop.flag - 12} : std::vector<int>{5, 5, shop.flag});
            auto run = g.run(dice);
            generateArmor(run);
            ASSERT_TRUE(dice.usedUp()) << shop.name;
            ++bought;
            const ArmorSlot& slot = g.ch.gear.armorSlots[1];
            std::string_view name = shop.name;
            for (const GeneratorArmorName& n : kGeneratorArmorNames) {
                if (n.flag != shop.flag) continue;
                EXPECT_NE(n.name, shop.name) << "a name that changes nothing: " << n.flag;
                name = n.name;
                renamed.erase(n.flag);
            }
            EXPECT_EQ(slot.name, name);
            EXPECT_EQ(slot.armorBonus, shop.armorBonus) << name;
            // The shop's 0 means no limit for a shield but a real cap of 0 for a suit such as
            // splint mail. Only the shield's 0 may be replaced.
            EXPECT_EQ(slot.maxDex, shield && shop.maxDex == 0 ? kGeneratorNoDexLimit : shop.maxDex) << name;
            EXPECT_EQ(slot.checkPenalty, -shop.checkPenalty) << name;
            EXPECT_EQ(slot.spellFailure, shop.spellFailure) << name;
            EXPECT_EQ(g.ch.gear.goldPieces, 5000 - shop.price) << name;
        }
    }
    // Flags 1 to 18 without 11 and 12 leave ten suits and six shields. The count guards against a
    // loop that passes because it skipped pieces.
    EXPECT_EQ(bought, 16);
    EXPECT_TRUE(renamed.empty()) << "a name for a piece Generate! never buys";
    // Numbers just outside 1 to 18 must give an empty result rather than a neighbouring piece.
    EXPECT_FALSE(generatorArmor(0));
    EXPECT_FALSE(generatorArmor(19));
}

// Without armour the class is 10 + 2 for Dexterity + 1 for size = 13. Wisdom 2 raises it to 15,
// while Wisdom -1 is ignored and leaves 13 instead of 12.
TEST(GeneratorArmor, AMonksArmourClassTakesWisdomWhenItIsNotNegative) {
    // A gnome: its size bonus counts, as the sheet's line prints it.
    for (auto [wis, armorClass] : {std::pair{-1, 13}, std::pair{0, 13}, std::pair{2, 15}}) {
        Armoured g(ClassCode::Monk, Race::Gnome, 100, kNone);
        g.session.abilityModifiers.dex = 2;
        g.session.abilityModifiers.wis = wis;
        // Both wishes are granted, but the monk is proficient with nothing, so no piece is drawn
        // after them.
        ScriptedDice dice({5, 5});
        auto run = g.run(dice);
        generateArmor(run);
        EXPECT_EQ(g.ch.combat.armorClass, armorClass) << wis;
        EXPECT_EQ(g.ch.identity.sizeModifier, 1);
    }
}

// --- gear ----------------------------------------------------------------------------------

struct Coins {
    // The defaulted comparison covers the three amounts at once, so one check catches a coin lost
    // or gained in any of them.
    int gold, silver, copper;
    friend bool operator==(const Coins&, const Coins&) = default;
};

// A price must be strictly less than the coins of its kind. For 8 silver two gold pieces are
// broken: 20 - 8 leaves 12. For 3 copper without silver, one gold becomes ten silver and two of
// these become 20 copper, leaving 8 and 17. Coins already broken stay broken when the price is
// still too high, so a refusal can change the purse.
TEST(GeneratorGear, PayingBreaksOneLargerCoinWhenItMust) {
    const struct {
        const char* what;
        Coins before;
        int cost;
        char currency;
        bool bought;
        Coins after;
    } cases[] = {
        {"gold: a cost equal to the gold is not paid", {5, 0, 0}, 5, 'g', false, {5, 0, 0}},
        {"gold: less than the gold", {5, 0, 0}, 4, 'g', true, {1, 0, 0}},
        {"silver: two gold pieces needed to break", {1, 0, 0}, 8, 's', false, {1, 0, 0}},
        {"silver: two gold pieces broken", {3, 0, 0}, 8, 's', true, {1, 12, 0}},
        {"silver: a cost equal to the silver", {3, 5, 0}, 5, 's', false, {3, 5, 0}},
        {"silver: still too dear after breaking", {3, 1, 0}, 30, 's', false, {1, 21, 0}},
        {"silver: paid from the silver", {3, 6, 0}, 5, 's', true, {3, 1, 0}},
        {"copper: a gold piece broken without silver", {5, 0, 0}, 3, 'c', true, {4, 8, 17}},
        {"copper: two silver pieces broken", {5, 3, 0}, 3, 'c', true, {5, 1, 17}},
        {"copper: one silver piece is not broken", {5, 1, 0}, 3, 'c', false, {5, 1, 0}},
        {"copper: a cost equal to the copper", {5, 0, 4}, 4, 'c', false, {5, 0, 4}},
        {"copper: still too dear after breaking", {5, 0, 0}, 40, 'c', false, {4, 8, 20}},
        {"free: never bought", {5, 5, 5}, 0, 'z', false, {5, 5, 5}},
    };
    for (const auto& c : cases) {
        // A fresh character for each case keeps broken coins from carrying over into the next.
        CharacterState ch;
        ch.gear.goldPieces = c.before.gold;
        ch.gear.silverPieces = c.before.silver;
        ch.gear.copperPieces = c.before.copper;
        EXPECT_EQ(payForGear(ch, c.cost, c.currency), c.bought) << c.what;
        // The extra parentheses around Coins are required: without them the macro would split its
        // arguments at the commas inside the braces.
        EXPECT_EQ((Coins{ch.gear.goldPieces, ch.gear.silverPieces, ch.gear.copperPieces}), c.after) << c.what;
    }
}

// Sets the gold alone, so a price in silver or copper first has to be paid by breaking a larger
// coin.
Generation gearCharacter(int gold) {
    Generation g;
    g.ch.gear.goldPieces = gold;
    return g;
}

TEST(GeneratorGear, ArrowsBoughtThreeTimesRecordThePriceOfOneBundle) {
    Generation g = gearCharacter(10);
    // The fourth number is the quantity, 3 bundles. The closing 500 is the last number taken, and
    // no further pass begins after it.
    ScriptedDice dice({8, 1, 7, 3, 500});
    auto run = g.run(dice);
    generateGear(run);
    EXPECT_TRUE(dice.usedUp());
    EXPECT_EQ(g.ch.gear.goldPieces, 7);
    const PurchasedItem& arrows = g.ch.gear.purchasedItems[1];
    EXPECT_EQ(arrows.name, "Arrows (20)");
    // The record keeps the price of one bundle with the quantity beside it, although 3 gold were
    // paid. The shop's selected item, checked below, holds the total of 3 instead.
    EXPECT_EQ(arrows.price, 1);
    EXPECT_EQ(arrows.currency, 'g');
    EXPECT_EQ(arrows.weight, 3);
    EXPECT_EQ(arrows.isAmmunition, 'y');
    EXPECT_EQ(arrows.ammunitionKind, 'a');
    EXPECT_EQ(arrows.bundleSize, 20);
    EXPECT_EQ(arrows.constantOne, 1);
    EXPECT_EQ(arrows.quantity, 3);
    EXPECT_EQ(arrows.isUsed, 1);
    EXPECT_EQ(g.ch.gear.purchasedItems[2], PurchasedItem{});
    EXPECT_EQ(g.step<EquipmentShopWork>().itemQuantityOwned, 3);
    EXPECT_EQ(g.step<EquipmentShopWork>().selectedItem.price, 3);
    // The pauses are compared in order, so adding, dropping or moving one inside the phase fails
    // here.
    std::vector<int> bases;
    for (const auto& p : dice.pauses) bases.push_back(p.base);
    EXPECT_EQ(bases, (std::vector<int>{66667, 13667, 2001, 2001, 2001, 20001}));
}

// Each script must be used up exactly, so the table also fixes when the phase stops. With no gold
// nothing is drawn, and when the last gold piece is broken for the torch the phase ends without
// the closing draw. The free item is drawn but not recorded, because payForGear refuses a price of
// 0.
TEST(GeneratorGear, PassesThatBuyNothing) {
    const struct {
        const char* what;
        int gold;
        std::vector<int> script;
        std::vector<std::string> bought;
        int goldLeft;
    } cases[] = {
        {"no gold: no pass", 0, {}, {}, 0},
        {"the free holly and mistletoe", 10, {2, 7, 10, 4, 500}, {}, 10},
        {"the same item twice in a row, then another", 5, {1, 49, 1, 1, 1, 49, 1, 1, 1, 1, 1, 500}, {"Torch", "Bedroll"}, 4},
        {"a gold-priced entry above 3 gp is bought singly", 20, {1, 48, 9, 4, 500}, {"Tent"}, 10},
        {"the generator's name of the common instrument",
         10,
         {2, 12, 1, 500},
         {"Musical Instrument, common ______________________"},
         5},
        {"the pass that spends the last gold piece ends the phase", 1, {1, 49, 1, 1}, {"Torch"}, 0},
    };
    for (const auto& c : cases) {
        Generation g = gearCharacter(c.gold);
        ScriptedDice dice(c.script);
        auto run = g.run(dice);
        generateGear(run);
        EXPECT_TRUE(dice.usedUp()) << c.what;
        std::vector<std::string> bought;
        // The slots hold unused entries too, so only those marked as used are gathered, in slot
        // order.
        for (const PurchasedItem& item : g.ch.gear.purchasedItems)
            if (item.isUsed == 1) bought.push_back(item.name);
        EXPECT_EQ(bought, c.bought) << c.what;
        EXPECT_EQ(g.ch.gear.goldPieces, c.goldLeft) << c.what;
    }
    // The tent is run again to look at its record. The quantity drawn was 4, but one tent at 10
    // gold was paid for and recorded, while itemQuantityOwned still shows the 4.
    Generation g = gearCharacter(20);
    ScriptedDice dice({1, 48, 9, 4, 500});
    auto run = g.run(dice);
    generateGear(run);
    EXPECT_EQ(g.ch.gear.purchasedItems[1].quantity, 1);
    EXPECT_EQ(g.ch.gear.purchasedItems[1].price, 10);
    EXPECT_EQ(g.step<EquipmentShopWork>().itemQuantityOwned, 4);
}

// Two things are needed together: no seed may pass fourteen records, and at least one must reach
// it. Without the second check a lower limit in the generator would go unnoticed.
TEST(GeneratorGear, AtMostFourteenItemsAreBought) {
    bool reachedFourteen = false;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        // The large purse makes sure that it is the limit on items, not a lack of coins, that ends
        // the buying.
        Generation g = gearCharacter(100000);
        g.ch.gear.silverPieces = 1000;
        g.ch.gear.copperPieces = 1000;
        QuickDice dice(seed);
        auto run = g.run(dice);
        generateGear(run);
        int records = 0;
        for (int k = 1; k <= 51; ++k) {
            if (g.ch.gear.purchasedItems[k].isUsed != 1) continue;
            ++records;
            // As with the weapon slots, the index must match the running count, so the records
            // stand without gaps from slot 1.
            EXPECT_EQ(k, records);
            // Slot 1 has no earlier purchase to compare with. The rule concerns neighbours alone,
            // so an item may come back after a different one.
            if (k > 1) {
                EXPECT_NE(g.ch.gear.purchasedItems[k].name, g.ch.gear.purchasedItems[k - 1].name);
            }
        }
        EXPECT_LE(records, 14);
        reachedFourteen = reachedFourteen || records == 14;
    }
    EXPECT_TRUE(reachedFourteen);
}

}  // namespace
}  // namespace qelm
