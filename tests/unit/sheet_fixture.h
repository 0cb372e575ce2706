/*
 * Puts a program into a known state and lets tests read back what it writes and shows. The
 * fixture's constructor prepares the folder, runs start-up and then the main window; a test can
 * then call finishFighter or finishWizard, which write straight into app.ch and app.session
 * instead of working through the step windows. Derived numbers such as modifiers and attack
 * bonuses are therefore typed in by hand and have to agree with one another. Results are read
 * through page for files and text for controls.
 */
#pragma once
// A started program with a finished character, for the tests of Step Five, the preview
// windows, the sheet pages and printing. Each test gets a working folder of its own with a
// "characters" folder in it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/layout.h"
#include "rules/class_table.h"
#include "rules/feat_identity.h"
#include "rules/weapon_catalogue.h"
#include "rules/weapons.h"
#include "shell/startup.h"
#include "support/headless_platform.h"
#include "test_folder.h"

namespace qelm::sheet_test {

namespace fs = std::filesystem;

// Returns nullopt when the file cannot be opened, so a missing file differs from an empty one,
// which gives an empty string. Binary mode keeps the line ends exactly as written.
inline std::optional<std::string> readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines of a text, each without its line end; a last line without one is kept.
inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    // getline splits at \n only, so a \r before it stays at the end of the line. "a\n\nb" gives
    // three lines with an empty one in the middle, and "a\n" gives just one.
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

class SheetTest : public ::testing::Test {
protected:
    SheetTest() : app(platform, folder) {
        // Creates the working folder too if it is missing, and must come before start-up, which
        // already runs with that folder.
        fs::create_directories(folder / "characters");
        startProgram(app);
        app.ui.runMainWindow(mainWindow);
    }

    fs::path characters() const { return folder / "characters"; }
    std::optional<std::string> page(const std::string& name) const { return readFile(characters() / name); }

    // Brannoc, a dwarf fighter at the end of Step Four: two weapons (the first with Weapon
    // Focus), chain mail and a shield, three items, two languages and four skills.
    void finishFighter() {
        CharacterState& ch = app.ch;
        identify("Brannoc", Race::Dwarf, "Dwarf", ClassCode::Fighter, "Fighter");
        ch.identity.actualAge = 45;
        ch.identity.alignment = "Lawful Good";
        // Each modifier below is (total - 10) / 2 rounded down, at the same position: 15 gives 2
        // and 8 gives -1. Change both lists together.
        app.session.abilityTotals = {15, 12, 16, 10, 11, 8};
        app.session.abilityModifiers = {2, 1, 3, 0, 0, -1};
        ch.combat.hitPoints = 13;
        ch.combat.initiative = 1;
        ch.combat.baseAttackBonus = 1;
        ch.combat.armorClass = 17;
        ch.combat.armorAndShieldBonus = 6;
        ch.combat.acDexBonus = 1;

        // The attack bonus of 4 is the base attack bonus 1, the modifier 2 of the first ability
        // and 1 for Weapon Focus; the damage bonus is that same 2. The bow gets 1 + 1 = 2 from the
        // second ability and no damage bonus.
        buyWeapon(1, {.name = "Battleaxe", .damage = "1d6/1d8", .critical = "X3", .damageType = "S"}, 4, 2, 1);
        buyWeapon(2, {.name = "Shortbow", .damage = "1d4/1d6", .critical = "X3", .damageType = "P", .rangeIncrement = 60},
                  2, 0, 0);
        // buyWeapon fills a slot but does not count it, so the total is set by hand. Slots are
        // used from 1 upwards.
        ch.gear.weaponsOwned = 2;

        ch.gear.armorSlots[1].name = "Chainmail";
        ch.gear.armorSlots[1].armorBonus = 5;
        ch.gear.armorSlots[1].checkPenalty = 5;
        ch.gear.armorSlots[1].maxDex = 2;
        ch.gear.armorSlots[1].spellFailure = 30;
        ch.gear.armorSlots[2].name = "Shield, large wooden";
        ch.gear.armorSlots[2].armorBonus = 2;
        ch.gear.armorSlots[2].checkPenalty = 2;
        ch.gear.armorSlots[2].spellFailure = 15;
        ch.gear.armorOwned = 2;

        const std::tuple<const char*, int, int> items[] = {{"Backpack", 1, 1}, {"Rope, hempen", 1, 2}, {"Arrows", 20, 2}};
        // Starts at 1, so the three items land in slots 1 to 3.
        int k = 1;
        for (auto [name, bundle, quantity] : items) {
            PurchasedItem& item = ch.gear.purchasedItems[k++];
            item.name = name;
            item.bundleSize = bundle;
            item.quantity = quantity;
            item.isUsed = 1;
        }
        ch.gear.goldPieces = 12;
        ch.gear.silverPieces = 3;
        ch.gear.copperPieces = 7;

        setLanguageCount(ch, 2);
        // The two names go to indexes 2 and 3; index 1 is not set here.
        ch.languages.languagesKnown[2] = "Common";
        ch.languages.languagesKnown[3] = "Dwarven";

        addSkill(1, "Climb", "Str", 1, 4, 4);
        addSkill(2, "Intimidate", "Cha", 1, 4, 4);
        addSkill(3, "Jump", "Str", 1, 2, 2, 1);
        // With classSkill 2, 4 points buy only 2 ranks, while the 4 points of Climb, with
        // classSkill 1, buy 4.
        addSkill(4, "Listen", "Wis", 2, 4, 2);

        ch.feats.featSlots[1] = {"Armor Proficiency (heavy)", featCode(Feat::ArmorProficiencyHeavy)};
        ch.feats.featSlots[2] = {"Power Attack", featCode(Feat::PowerAttack)};
        // Belongs with the focus flag and the extra point of attack bonus given to the battleaxe
        // above; adding or removing the feat here does not change those.
        ch.feats.featSlots[3] = {"Weapon Focus", featCode(Feat::WeaponFocus)};
        ch.feats.featsTaken = 3;
        ch.progress.stepFourDone = 1;
    }

    // Mira, an elf wizard with two known spells, one of them mastered.
    void finishWizard() {
        // Only the values below are set; gear, languages, skills and the other combat numbers stay
        // as start-up left them.
        CharacterState& ch = app.ch;
        identify("Mira", Race::Elf, "Elf", ClassCode::Wizard, "Wizard");
        app.session.abilityTotals = {8, 14, 12, 17, 10, 13};
        app.session.abilityModifiers = {-1, 2, 1, 3, 0, 1};
        ch.combat.hitPoints = 5;
        ch.classes.specializationSchool = "Evocation";
        ch.spells.knownSpells[1] = {
            .name = "Magic Missile", .level = 1, .school = "Evocation", .feat1 = "Spell Mastery"};
        ch.spells.knownSpells[2] = {.name = "Light", .level = 0, .school = "Evocation"};
        ch.spells.spellsTaken = 2;
        // Unlike the fighter's feats, this one has no code from the Feat enum, so its name has to
        // tell which feat it is.
        ch.feats.featSlots[1] = {"Scribe Scroll", kUnlistedFeatCode};
        ch.feats.featsTaken = 1;
        ch.progress.stepFourDone = 1;
    }

    // Race and class are each stored twice, as a letter taken from the enum and as a display name.
    // Nothing here checks that the two match, so the caller must pass a fitting pair.
    void identify(const char* name, Race race, const char* raceName, ClassCode classCode, const char* className) {
        app.ch.identity.characterName = name;
        app.ch.identity.raceCode = letterOf(race);
        app.ch.identity.raceName = raceName;
        app.ch.classes.classCode = letterOf(classCode);
        app.ch.classes.className = className;
    }

    void addSkill(int slot, const char* name, const char* key, int classSkill, int points, int ranks, int focus = 0) {
        // Replaces the whole slot, so a member not named here returns to its default instead of
        // keeping an earlier value.
        app.ch.skills.skillSlots[slot] = {.isUsed = 1,
                                          .name = name,
                                          .keyAbility = key,
                                          .classSkill = classSkill,
                                          .points = points,
                                          .ranks = ranks,
                                          .hasFocus = focus};
    }

    void buyWeapon(int slot, const WeaponData& weapon, int attackBonus, int damageBonus, int focus) {
        WeaponSlot& w = app.ch.gear.weaponSlots[slot];
        // Assigns only the WeaponData part of the slot; the fields that WeaponSlot adds are filled
        // one by one below.
        static_cast<WeaponData&>(w) = weapon;
        w.isUsed = 1;
        w.weaponNumber = weaponNumber(weapon.name);
        w.attackBonus = attackBonus;
        w.damageBonus = damageBonus;
        w.hasFocus = focus;
    }

    std::string text(std::string_view control) const { return app.ui.text(control); }

    const testing::TestFolder own{"sheet"};
    // Declared after own, whose path it copies, and before app, which is constructed from it. It
    // is not const, so it can be changed for such a child process.
    fs::path folder = own.path();  // "." in a child process that left root (leaveRoot)
    tk::HeadlessPlatform platform;
    App app;
};

}  // namespace qelm::sheet_test
