// Every race and every class has one complete row, found by its name and by the letter the
// character record stores, and the letter of each row leads back to that row.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "race_class_names.h"
#include "rules/class_table.h"
#include "rules/languages.h"
#include "rules/races.h"
#include "rules/rules_tables.h"
#include "rules/skills.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "steps/class_data.h"
#include "steps/tapestry_window.h"
#include "support/headless_platform.h"
#include "test_folder.h"

namespace qelm {
namespace {

bool endsInNewline(std::string_view line) { return !line.empty() && line.back() == '\n'; }

bool holds(std::span<const std::string_view> list, std::string_view entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

TEST(RaceRows, EveryRaceHasOneRowAndItsLetterLeadsBack) {
    std::set<char> letters;
    for (const RaceRow& row : kRaceRows) {
        EXPECT_EQ(raceRow(row.race), &row) << row.name;
        EXPECT_NE(row.race, Race::None);
        EXPECT_EQ(raceOfLetter(letterOf(row.race)), row.race) << row.name;
        EXPECT_TRUE(letters.insert(letterOf(row.race)).second) << "two races share " << letterOf(row.race);
    }
    // The named races run in the drop-down's order, whatever rows stand between them.
    std::size_t next = 0;
    for (const RaceRow& row : kRaceRows)
        if (next < std::size(kGameRaces) && row.race == kGameRaces[next]) ++next;
    EXPECT_EQ(next, std::size(kGameRaces)) << "the drop-down's order of the named races";
    EXPECT_EQ(raceRow(Race::None), nullptr);
    // No other letter names a race: the record's "z" and everything else find none.
    for (int c = 0; c < 256; ++c) {
        const char letter = static_cast<char>(c);
        EXPECT_TRUE(letters.contains(letter) || raceOfLetter(letter) == Race::None) << c;
    }
}

TEST(RaceRows, EveryRaceRowIsComplete) {
    std::set<std::string_view> names;
    for (const RaceRow& row : kRaceRows) {
        SCOPED_TRACE(std::string(row.name));
        EXPECT_FALSE(row.name.empty());
        EXPECT_TRUE(names.insert(row.name).second);
        EXPECT_GT(row.ageFactorTenths, 0);
        EXPECT_FALSE(row.bonusLanguages.empty());
        EXPECT_FALSE(row.skillLanguages.empty());
        for (std::string_view line : row.sheetNotes) EXPECT_TRUE(endsInNewline(line)) << line;
        for (int weapon : row.weapons) EXPECT_TRUE(weapon >= 1 && weapon <= kWeaponCount) << weapon;
        for (ClassCode classCode : row.unrecommendedClasses) EXPECT_NE(classRow(classCode), nullptr);
        for (std::string_view spoken : row.automaticLanguages) {
            EXPECT_FALSE(holds(row.bonusLanguages, spoken)) << spoken;
            EXPECT_FALSE(holds(row.skillLanguages, spoken)) << spoken;
        }
        if (row.optional) {
            // The custom race: its player writes its traits and the sheet prints those.
            EXPECT_TRUE(row.sheetNotes.empty());
            EXPECT_EQ(row.randomDrawPosition, 0);
            continue;
        }
        EXPECT_FALSE(row.traits[0].empty());
        EXPECT_TRUE(holds(row.automaticLanguages, "Common"));
        EXPECT_FALSE(row.sheetNotes.empty());
        ASSERT_TRUE(row.body.has_value());
        for (DrawRange range : {row.body->age, row.body->heightInches, row.body->weightPounds})
            EXPECT_TRUE(range.low >= 1 && range.low <= range.high) << range.low << ".." << range.high;
        if (row.randomDrawPosition != 0) {
            EXPECT_EQ(raceAtDrawPosition(row.randomDrawPosition), &row);
        }
        EXPECT_EQ(row.size == Size::Small, raceSizeModifier(row.race) == 1);
    }
    EXPECT_EQ(raceSizeModifier(Race::None), 0);
}

// Step One's race drop-down holds the rows in their order, the optional races only where the
// DM allows them (the first line of the DM's preferences).
TEST(RaceRows, StepOneOffersTheRowsInTheirOrderTheOptionalOnesWhereAllowed) {
    for (bool allowed : {false, true}) {
        const testing::TestFolder folder{"race-rows"};
        std::ofstream(folder / "prefer.vgf") << (allowed ? "1" : "0") << "\n0\n4\n1\n12\n65\n4\n18\n";
        tk::HeadlessPlatform platform;
        App app(platform, folder);
        startProgram(app);
        app.ui.runMainWindow(mainWindow);
        ASSERT_TRUE(app.ui.userClick(mainWindowControls.stepOneButton));
        std::vector<std::string> offered, expected;
        for (int row = 1; row <= app.ui.getCount(tapestryControls.raceList); ++row)
            offered.push_back(app.ui.rowText(tapestryControls.raceList, row));
        for (const RaceRow& race : kRaceRows)
            if (!race.optional || allowed) expected.emplace_back(race.name);
        EXPECT_EQ(offered, expected) << (allowed ? "optional races allowed" : "no optional races");
    }
}

// What the rows say of the game's races that differ from the rest, as the steps and the sheet
// use it: a row added keeps its own facts, which the rules functions read back.
TEST(RaceRows, TheRacialRulesStandInTheRows) {
    EXPECT_EQ(raceRow(Race::Halfling)->saveBonus, 1);
    EXPECT_EQ(raceRow(Race::Human)->bonusFeats, 1);
    EXPECT_EQ(raceRow(Race::Human)->firstLevelSkillPoints, 4);
    EXPECT_EQ(raceRow(Race::Human)->skillPointsPerLevel, 1);
    EXPECT_EQ(raceRow(Race::Other)->extraBonusLanguages, 1);
    for (Race race : kGameRaces) {
        const RaceRow& row = *raceRow(race);
        SCOPED_TRACE(std::string(row.name));
        const bool small = row.race == Race::Gnome || row.race == Race::Halfling;
        EXPECT_EQ(row.size == Size::Small, small);
        EXPECT_EQ(row.saveBonus, row.race == Race::Halfling ? 1 : 0);
        EXPECT_EQ(row.bonusFeats + row.firstLevelSkillPoints + row.skillPointsPerLevel, row.race == Race::Human ? 6 : 0);
        EXPECT_EQ(row.weapons.size(), row.race == Race::Elf ? 4u : 0u);
    }
    for (const RaceRow& row : kRaceRows) {
        SCOPED_TRACE(std::string(row.name));
        EXPECT_EQ(raceWeaponProficiencies(row.race).size(), row.weapons.size());
        EXPECT_EQ(raceAutomaticLanguages(row.race).size(), row.automaticLanguages.size());
    }
}

TEST(ClassRows, EveryClassHasOneRowAndItsLetterLeadsBack) {
    // The named classes run in the per-class order, the class tabs' order, whatever rows stand
    // between them.
    std::size_t next = 0;
    for (const ClassRow& c : kClassRows)
        if (next < std::size(kGameClasses) && c.characterClass == kGameClasses[next]) ++next;
    EXPECT_EQ(next, std::size(kGameClasses)) << "the class table runs in the per-class order";
    std::set<char> letters;
    for (std::size_t k = 0; k < kClassRows.size(); ++k) {
        const ClassRow* row = &kClassRows[k];
        const ClassCode classCode = row->characterClass;
        EXPECT_NE(classCode, ClassCode::None);
        EXPECT_EQ(classRow(classCode), row);
        EXPECT_EQ(classOfLetter(letterOf(classCode)), classCode);
        EXPECT_EQ(classRow(row->name), row);
        EXPECT_EQ(classRowNumber(classCode), static_cast<int>(k) + 1);
        EXPECT_EQ(classRowNumber(row->name), static_cast<int>(k) + 1);
        EXPECT_EQ(classAtRow(static_cast<int>(k) + 1), classCode);
        EXPECT_EQ(kClassNames[static_cast<int>(k)], row->name);
        EXPECT_TRUE(letters.insert(letterOf(classCode)).second) << "two classes share " << letterOf(classCode);
    }
    EXPECT_EQ(classAtRow(0), ClassCode::None);
    EXPECT_EQ(classAtRow(kClassCount + 1), ClassCode::None);
    for (int c = 0; c < 256; ++c) {
        const char letter = static_cast<char>(c);
        EXPECT_TRUE(letters.contains(letter) || classOfLetter(letter) == ClassCode::None) << c;
    }
}

TEST(ClassRows, EveryClassRowIsComplete) {
    std::set<int> worksheetPositions;
    for (const ClassRow& c : kClassRows) {
        SCOPED_TRACE(std::string(c.name));
        EXPECT_TRUE(c.hitDie == 4 || c.hitDie == 6 || c.hitDie == 8 || c.hitDie == 10 || c.hitDie == 12);
        EXPECT_GT(c.skillPoints, 0);
        EXPECT_GT(c.languageCost, 0);
        EXPECT_GT(c.gold.dice, 0);
        EXPECT_GT(c.gold.multiplier, 0);
        EXPECT_GE(c.featCount, 1);
        for (const AutoFeat& f : std::span(c.feats).first(static_cast<std::size_t>(c.featCount))) {
            EXPECT_FALSE(f.name.empty());
            EXPECT_TRUE(f.flag >= 1 && f.flag <= kFeatCount) << f.name;
        }
        EXPECT_GE(c.featsToChooseIncrement, 1);
        EXPECT_TRUE(c.weapons.allUpTo > 0 || !c.weapons.others.empty());
        for (int weapon : c.weapons.others) EXPECT_TRUE(weapon >= 1 && weapon <= kWeaponCount) << weapon;
        // Craft is every class's class skill.
        EXPECT_TRUE(holdsSkill(c.classSkills, skillNumber("Craft")));
        EXPECT_FALSE(holdsSkill(c.classSkills, 0));
        EXPECT_FALSE(c.drawnAlignments.empty());
        // Alignments on the tab, unless the class's page has no alignment list (a fixed alignment).
        EXPECT_EQ(c.tabAlignments.empty(), findClass(c.characterClass)->alignmentList.empty());
        ASSERT_FALSE(useLogicRacesOf(c).empty());
        for (Race race : useLogicRacesOf(c)) EXPECT_NE(raceRow(race), nullptr);
        std::array<int, 6> priority = c.useLogicPriority;
        std::sort(priority.begin(), priority.end());
        EXPECT_EQ(priority, (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
        for (std::string_view line : c.sheetNotes) EXPECT_TRUE(endsInNewline(line)) << line;
        EXPECT_TRUE(!c.spellsPerDay || (c.spellsPerDay->castingAbility >= 0 && c.spellsPerDay->castingAbility <= 6));
        EXPECT_TRUE(worksheetPositions.insert(c.worksheetPosition).second);
        EXPECT_EQ(kWorksheetClassOrder[static_cast<std::size_t>(c.worksheetPosition - 1)], c.name);
    }
    EXPECT_EQ(*worksheetPositions.begin(), 1);
    EXPECT_EQ(*worksheetPositions.rbegin(), kClassCount);
    // Of the game's classes, only the Paladin's alignment is fixed.
    for (ClassCode code : kGameClasses)
        EXPECT_EQ(classRow(code)->tabAlignments.empty(), code == ClassCode::Paladin) << code;
}

// The game's casters as their rows give them to Step Four, Step Five and the sheet: the bard,
// the sorcerer and the wizard choose known spells (the bard from its own list, the wizard no
// spell of level 0, which it knows all of); the cleric and the druid cast without choosing.
TEST(ClassRows, TheCastersKnownSpellsStandInTheRows) {
    for (ClassCode code : kGameClasses) {
        const ClassRow& c = *classRow(code);
        SCOPED_TRACE(std::string(c.name));
        const bool chooses = isAnyOf(code, {ClassCode::Bard, ClassCode::Sorcerer, ClassCode::Wizard});
        EXPECT_EQ(c.knownSpells.has_value(), chooses);
        EXPECT_EQ(c.spellsPerDay.has_value(), chooses || isAnyOf(code, {ClassCode::Cleric, ClassCode::Druid}));
        if (!chooses) continue;
        EXPECT_EQ(c.knownSpells->fromBardList(), code == ClassCode::Bard);
        EXPECT_EQ(c.knownSpells->knowsEveryCantrip(), code == ClassCode::Wizard);
    }
}

// The per-class rows of the rules tables are built from the class rows.
TEST(ClassRows, TheRulesTablesFollowTheRows) {
    const RulesTables& rules = rulesTables();
    for (const ClassRow& c : kClassRows) {
        SCOPED_TRACE(std::string(c.name));
        const SkillRow& skills = rules.classSkillFlags[c.characterClass];
        const WeaponRow& weapons = rules.weaponProficiencyAtStart[c.characterClass];
        for (int k = 1; k <= kSkillCount; ++k) EXPECT_EQ(skills[k] == 1, holdsSkill(c.classSkills, k)) << k;
        for (int w = 1; w <= kWeaponCount; ++w) {
            const bool listed = std::find(c.weapons.others.begin(), c.weapons.others.end(), w) != c.weapons.others.end();
            EXPECT_EQ(weapons[w] == 1, w <= c.weapons.allUpTo || listed) << w;
        }
        EXPECT_EQ(classAutomaticLanguages(c.characterClass).size(), c.automaticLanguages.size());
    }
    EXPECT_EQ(std::vector<std::string>(kWorksheetClassOrder.begin(), kWorksheetClassOrder.end()),
              rules.classNamesAtStart);
}

}  // namespace
}  // namespace qelm
