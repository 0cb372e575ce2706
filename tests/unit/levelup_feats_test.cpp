/*
 * Drives the feats tab of the advancement worksheet as a user would, with clicks and list choices,
 * and compares the texts, lists, messages and character state that result. A test usually opens
 * the tab, selects a feat row, reads back a snapshot of what is shown, and then takes the feat or
 * checks the refusal. Many tests write straight into the character between two selections, because
 * requirements are worked out again at each selection. Filling the tab also copies the feat counts
 * and, on each click, works out the caster level, so it matters whether a value is set before or
 * after the tab is opened.
 */
#include <algorithm>
#include <cctype>

#include "app/layout.h"
#include "feat_bonus_fields.h"
#include "levelup/worksheet_controls.h"
#include "levelup_fixture.h"
#include "rules/feat_identity.h"
#include "rules/feat_list.h"
#include "shell/main_window.h"
#include "shortsword_purchase.h"

namespace levelup_test {
namespace {

// Every list row used by these helpers is 1-based, as the list controls count them. Feat rows
// follow the feat numbers, so a feat's number serves directly as its row.
class Feats : public LevelUpTest {
protected:
    // The level-up has to be started first, since the tab belongs to its worksheet. With the
    // unchanged character this gives a Fighter 2 with one feat to allocate; advance takes the
    // position of the class that gains the level, so a second class needs advance(2) instead.
    void openFeats() {
        advance(1);
        app.ui.userClick(qelm::worksheetControls.featsTab);
    }
    // Selects feat row n and reports what the tab shows.
    struct Shown {
        // The kind reads "Non Stackable", "Stackable" or "Target Specific", and the verdict "Yes"
        // or "No".
        std::string kind, verdict;
        // Requirement lines appear whether or not they are met. The two target lists stay empty
        // for a feat that needs no target, and weapons also when its requirements fail.
        std::vector<std::string> lines, weapons, skills;
    };
    // The row is chosen before anything is read, because the choice is what rewrites the texts and
    // both target lists.
    Shown select(int n) {
        app.ui.userChoose(qelm::worksheetControls.featList, n);
        Shown s{text(qelm::worksheetControls.stackableText),
                text(qelm::worksheetControls.meetsRequirementsText),
                {},
                rows(qelm::worksheetControls.weaponChoiceList),
                rows(qelm::worksheetControls.skillChoiceList)};
        // All requirement texts are read and then the blank ones at the end are dropped, so a feat
        // with two requirements compares equal to a vector of two strings. A blank between two
        // filled lines would stay and make a comparison fail.
        for (std::string_view line : qelm::kRequirementTexts) s.lines.push_back(app.ui.text(line));
        while (!s.lines.empty() && s.lines.back().empty()) s.lines.pop_back();
        return s;
    }
    void take() { app.ui.userClick(qelm::worksheetControls.takeFeatButton); }
    Shown select(F feat) { return select(number(feat)); }
    // The target is chosen after the feat, since selecting a feat rebuilds the target lists. The
    // row counts within the list as offered, which can be shorter than the weapon table: with one
    // eligible weapon, number 28, the row is 1.
    void takeFor(F feat, std::string_view targets, int row) {
        select(feat);
        app.ui.userChoose(targets, row);
        take();
    }
};

TEST_F(Feats, FirstVisitListsTheFeatsAndCopiesTheCounts) {
    // This has to be set before the tab is opened, because advancing adds the new level's feat to
    // it and the tab then shows the sum.
    ch().laterClasses.featsToAllocate = 2;
    openFeats();
    auto feats = rows(qelm::worksheetControls.featList);
    // Stops the test on a wrong size, as front and back on an empty vector would be undefined.
    ASSERT_EQ(feats.size(), 109u);
    EXPECT_EQ(feats.front(), "Acrobatic");
    EXPECT_EQ(feats.back(), "Widen Spell");
    EXPECT_EQ(rows(qelm::worksheetControls.currentFeatList),
              (std::vector<std::string>{"Power Attack", "Improved Initiative"}));
    EXPECT_TRUE(rows(qelm::worksheetControls.selectedFeatList).empty());
    // The worksheet works on its own copy of the counts. Taking a feat later raises both, while a
    // change made to one of them directly does not reach the other.
    EXPECT_EQ(ch().laterClasses.worksheetFeatFlags, ch().feats.featFlags);
    EXPECT_EQ(text(qelm::worksheetControls.featsLeftText), "3");  // two left over and the fighter's even level
    EXPECT_EQ(app.work<qelm::WorksheetWork>().isFeatsTabFilled, 1);
}

TEST_F(Feats, RefilledAtALaterLevelUpTheTabShowsNoSelection) {
    // target specific and met; six lines; stackable
    for (int row : {number(F::WeaponFocus), number(F::WhirlwindAttack), number(F::Toughness)}) {
        openFeats();
        const Shown before = select(row);
        // Makes sure the selection left something visible that differs from the cleared state.
        // Without this, the checks after the refill could pass on a tab that had never shown
        // anything.
        ASSERT_FALSE(before.kind == "Non Stackable" && before.verdict == "No" && before.lines.empty()) << row;
        openFeats();  // the next level-up fills the tab again
        // Reads the controls directly instead of through select, which would choose a row and
        // destroy the state under test.
        const Shown after{text(qelm::worksheetControls.stackableText),
                          text(qelm::worksheetControls.meetsRequirementsText),
                          {},
                          this->rows(qelm::worksheetControls.weaponChoiceList),
                          this->rows(qelm::worksheetControls.skillChoiceList)};
        EXPECT_EQ(after.kind, "Non Stackable") << row;
        EXPECT_EQ(after.verdict, "No") << row;
        for (std::string_view line : qelm::kRequirementTexts) EXPECT_EQ(app.ui.text(line), "") << row;
        EXPECT_TRUE(after.weapons.empty()) << row;
        EXPECT_TRUE(after.skills.empty()) << row;
        // Row 0 stands for no selection, as rows start at 1.
        EXPECT_EQ(app.ui.chosenRow(qelm::worksheetControls.featList), 0) << row;
        // The remembered kind and result must be reset along with the texts, because they are kept
        // apart from the controls. A selected Toughness, for instance, leaves the kind at 1.
        EXPECT_EQ(app.work<qelm::WorksheetWork>().worksheetFeatKind, 0);
        EXPECT_EQ(app.work<qelm::WorksheetWork>().worksheetFeatRequirementsMet, 0);
    }
}

TEST_F(Feats, RequirementsKindAndVerdictOfSelectedFeats) {
    openFeats();  // Str 16, Dex 13, Int 10, Wis 12; BAB 2, character level 2, Fighter 2
    // Lines are expected in display order and also for met requirements. Dodge shows "Dexterity
    // 13+" with "Yes" at Dexterity 13, while Stunning Fist fails already on Wisdom 12 against 13.
    // Great Cleave has Power Attack, but fails on Cleave and on an attack bonus of 2 against 4.
    const struct {
        F feat;
        const char* kind;
        const char* verdict;
        std::vector<std::string> lines;
    } cases[] = {
        {F::Acrobatic, "Non Stackable", "Yes", {}},
        {F::ArmorProficiencyHeavy, "Non Stackable", "Yes", {"Armor Proficiency (Medium)"}},
        {F::AugmentSummoning, "Non Stackable", "No", {"Spell Focus"}},
        {F::CombatExpertise, "Non Stackable", "No", {"Intelligence 13+"}},
        {F::WhirlwindAttack,
         "Non Stackable",
         "No",
         {"Dexterity 13+", "Combat Expertise", "Dodge", "Mobility", "Spring Attack", "Attack Bonus +4 or higher"}},
        {F::Dodge, "Non Stackable", "Yes", {"Dexterity 13+"}},
        {F::ExtraTurning, "Stackable", "No", {"Ability to turn/rebuke undead"}},
        {F::ImprovedCritical, "Target Specific", "No", {"Base attack bonus +8 or higher", "Proficiency with weapon"}},
        {F::StunningFist,
         "Non Stackable",
         "No",
         {"Dexterity 13+", "Wisdom 13+", "Improved Unarmed Strike", "Base attack bonus +8 or higher"}},
        {F::Leadership, "Non Stackable", "No", {"Character Level 6+"}},
        {F::MountedCombat, "Non Stackable", "No", {"Possess 1 rank in Ride skill"}},
        {F::SpiritedCharge, "Non Stackable", "No", {"Mounted Combat", "Ride by Attack"}},
        {F::Cleave, "Non Stackable", "Yes", {"Power Attack"}},
        {F::GreatCleave, "Non Stackable", "No", {"Power Attack", "Cleave", "Base attack bonus +4 or higher"}},
        {F::QuickDraw, "Non Stackable", "Yes", {"Base attack bonus +1 or higher"}},
        {F::RapidReload, "Non Stackable", "Yes", {"Proficiency with Crossbow"}},
        {F::TowerShieldProficiency, "Non Stackable", "Yes", {"Shield Proficiency"}},
        {F::SpellFocus, "Target Specific", "Yes", {}},
        {F::GreaterSpellFocus, "Target Specific", "Yes", {}},
        {F::SpellMastery, "Target Specific", "No", {"1st Level Wizard or higher"}},
        {F::Toughness, "Stackable", "Yes", {}},
        {F::GreaterWeaponSpecialization,
         "Target Specific",
         "No",
         {"Fighter level 12+", "Greater Weapon Focus", "Weapon Specialization"}},
        {F::ScribeScroll, "Non Stackable", "No", {"Caster Level 1+"}},
        {F::EmpowerSpell, "Non Stackable", "Yes", {}},
        {F::EnlargeSpell, "Stackable", "Yes", {}},
        {F::MaximizeSpell, "Stackable", "Yes", {}},
        {F::StillSpell, "Stackable", "Yes", {}},
        {F::WidenSpell, "Non Stackable", "Yes", {}},
    };
    for (const auto& c : cases) {
        Shown s = select(c.feat);
        const int row = number(c.feat);
        // The selected row is also remembered outside the list control.
        EXPECT_EQ(app.work<qelm::WorksheetWork>().worksheetFeatRow, row);
        EXPECT_EQ(s.kind, c.kind) << row;
        EXPECT_EQ(s.verdict, c.verdict) << row;
        EXPECT_EQ(s.lines, c.lines) << row;
        // Holds for the whole table because Skill Focus, which fills the skill list, is not among
        // the cases.
        EXPECT_TRUE(s.skills.empty()) << row;
    }
}

TEST_F(Feats, PrerequisitesFollowTheCharacter) {
    openFeats();
    // Selects the feat anew on each call, so that a change just made to the character is taken
    // into account; the verdict already on screen would be out of date.
    const auto verdict = [&](F feat) { return select(feat).verdict; };
    // Whirlwind Attack: Dexterity 13, attack bonus 4 and the four feats before it
    for (F feat : {F::CombatExpertise, F::Dodge, F::Mobility, F::SpringAttack}) ch().feats.featFlags[number(feat)] = 1;
    // Entry 1 is the attack bonus that the requirements read. With the four feats held and
    // Dexterity 13 already met, 3 against 4 is the single thing missing, and raising it by one
    // turns the verdict.
    ch().combat.baseAttackBonuses[1] = 3;
    EXPECT_EQ(verdict(F::WhirlwindAttack), "No");
    ch().combat.baseAttackBonuses[1] = 4;
    EXPECT_EQ(verdict(F::WhirlwindAttack), "Yes");
    // a feat held twice is held
    ch().feats.featFlags[number(F::SpellFocus)] = 2;
    // The flags are counts, so a requirement has to accept 2 as well as 1; a comparison with
    // exactly 1 would fail here.
    EXPECT_EQ(verdict(F::AugmentSummoning), "Yes");
    ch().feats.featFlags[number(F::SpellFocus)] = 0;
    EXPECT_EQ(verdict(F::AugmentSummoning), "No");
    // Leadership from character level 6
    ch().classes.characterLevel = 5;
    EXPECT_EQ(verdict(F::Leadership), "No");
    ch().classes.characterLevel = 6;
    EXPECT_EQ(verdict(F::Leadership), "Yes");
    // Mounted Combat once the Ride box holds a rank
    app.ui.setText(qelm::worksheetControls.rideRankBox, "1");
    // The rank comes from the text box of the worksheet, as nothing in the character's skill slots
    // was changed.
    EXPECT_EQ(verdict(F::MountedCombat), "Yes");
    // turning undead
    ch().classes.canTurnUndead = 1;
    EXPECT_EQ(verdict(F::ExtraTurning), "Yes");
    EXPECT_EQ(verdict(F::ImprovedTurning), "Yes");
    // Rapid Reload needs a crossbow
    ch().gear.classWeaponProficiency = qelm::WeaponRow{};
    // The unchanged Fighter meets this requirement, so the whole proficiency row is emptied first
    // to reach a "No"; entry 64 alone then brings the "Yes" back.
    EXPECT_EQ(verdict(F::RapidReload), "No");
    ch().gear.classWeaponProficiency[64] = 1;
    EXPECT_EQ(verdict(F::RapidReload), "Yes");
    // Spell Mastery for a character adding the Wizard at this level
    ch().laterClasses.advancingClassName = "Wizard";
    // The name of the advancing class is enough here: the character's first class is still
    // Fighter.
    EXPECT_EQ(verdict(F::SpellMastery), "Yes");
}

// A Paladin's caster level is half the class level, rounded down: 5 gives 2 and 6 gives 3. Brew
// Potion turns from "No" to "Yes" between those two values, which shows which caster level a
// selection used.
TEST_F(Feats, CasterLevelPrerequisitesUseTheCasterLevelOfTheTabsLastClick) {
    ch().classes.className = "Paladin";
    ch().classes.firstClassLevel = 4;
    advance(1);  // Paladin 5: caster level 2
    app.ui.userClick(qelm::worksheetControls.featsTab);
    EXPECT_EQ(ch().classes.casterLevel, 2);
    EXPECT_EQ(select(F::BrewPotion).verdict, "No");
    ch().classes.firstClassLevel = 6;
    // The class level is now 6, but the stored caster level is still 2. Selecting a feat reads the
    // stored value, and the next click on the tab brings it up to date.
    EXPECT_EQ(select(F::BrewPotion).verdict, "No");
    app.ui.userClick(qelm::worksheetControls.featsTab);
    EXPECT_EQ(ch().classes.casterLevel, 3);
    EXPECT_EQ(select(F::BrewPotion).verdict, "Yes");
}

TEST_F(Feats, WeaponAndSkillTargetLists) {
    openFeats();
    // Emptied after the tab was opened and then marked for two weapons, so the expected list can
    // be written out in full. The weapons come in the order of their numbers, 2 before 13.
    ch().gear.classWeaponProficiency = qelm::WeaponRow{};
    ch().gear.classWeaponProficiency[2] = ch().gear.classWeaponProficiency[13] = 1;
    Shown focus = select(F::WeaponFocus);
    EXPECT_EQ(focus.weapons, (std::vector<std::string>{"Dagger", "Light Crossbow"}));
    EXPECT_EQ(focus.verdict, "Yes");
    ch().gear.classWeaponProficiency = qelm::WeaponRow{};
    // Without a proficient weapon there is nothing to apply the feat to, and the verdict is "No"
    // even though the attack bonus is still sufficient.
    EXPECT_EQ(select(F::WeaponFinesse).verdict, "No");

    // The dagger is marked again but the attack bonus is now 0. The list must then stay empty
    // although a suitable weapon exists, so that no target can be chosen for a refused feat.
    ch().combat.baseAttackBonuses[1] = 0;
    ch().gear.classWeaponProficiency[2] = 1;
    Shown noAttack = select(F::WeaponFocus);
    EXPECT_EQ(noAttack.verdict, "No");
    EXPECT_EQ(noAttack.lines, (std::vector<std::string>{"Base attack bonus +1 or higher"}));
    EXPECT_TRUE(noAttack.weapons.empty());
    Shown exotic = select(F::ExoticWeaponProficiency);
    EXPECT_EQ(exotic.verdict, "No");
    EXPECT_TRUE(exotic.weapons.empty());
    ch().combat.baseAttackBonuses[1] = 1;
    exotic = select(F::ExoticWeaponProficiency);
    EXPECT_EQ(exotic.verdict, "Yes");
    // The list is offered in full once the attack bonus is 1. The size is asserted first because
    // front and back need a filled vector.
    ASSERT_EQ(exotic.weapons.size(), 20u);
    EXPECT_EQ(exotic.weapons.front(), "Kama, halfling");
    EXPECT_EQ(exotic.weapons.back(), "Net");

    Shown martial = select(F::MartialWeaponProficiency);
    ASSERT_EQ(martial.weapons.size(), 31u);
    EXPECT_EQ(martial.weapons.front(), "Axe, throwing");
    EXPECT_EQ(martial.weapons.back(), "Longbow, Composite");
    EXPECT_TRUE(martial.lines.empty());

    // Skill Focus fills the skill list and must empty the weapon list that the martial feat filled
    // just before.
    Shown skill = select(F::SkillFocus);
    EXPECT_EQ(skill.skills.size(), 44u);
    EXPECT_TRUE(skill.weapons.empty());
    EXPECT_EQ(select(F::Alertness).skills.size(), 0u);  // rebuilt on every selection
}

// The fighter level is looked up by class name, in whichever position the class stands. Here
// Fighter is first the second class, gaining its level 4, then is replaced by Rogue, and at last
// is the first class at level 12.
TEST_F(Feats, FighterFeatsNeedTheFighterLevelAndFocusedWeapons) {
    ch().classes.className = "Wizard";
    ch().laterClasses.secondClassName = "Fighter";
    ch().laterClasses.secondClassLevel = 3;
    ch().classes.classCount = 2;
    advance(2);  // Fighter 4
    app.ui.userClick(qelm::worksheetControls.featsTab);
    // The fighter level suffices at this point, but no weapon is focused yet, so there is no
    // possible target.
    EXPECT_EQ(select(F::WeaponSpecialization).verdict, "No");
    ch().feats.weaponFocusFlags[28] = ch().feats.weaponFocusFlags[2] = 1;
    Shown s = select(F::WeaponSpecialization);
    EXPECT_EQ(s.verdict, "Yes");
    // Two focused weapons give two rows in the order of their numbers, 2 and then 28, not in the
    // order they were marked.
    EXPECT_EQ(s.weapons, (std::vector<std::string>{"Dagger", "Longsword"}));
    EXPECT_EQ(select(F::GreaterWeaponFocus).verdict, "No");
    // One level below the requirement empties the list as well as the verdict, although both focus
    // marks are still set.
    ch().laterClasses.secondClassLevel = 3;
    EXPECT_EQ(select(F::WeaponSpecialization).verdict, "No");
    EXPECT_TRUE(select(F::WeaponSpecialization).weapons.empty());
    ch().laterClasses.secondClassName = "Rogue";
    // Twelve levels in another class must not count as fighter levels, so the verdict stays "No".
    ch().laterClasses.secondClassLevel = 12;
    EXPECT_EQ(select(F::WeaponSpecialization).verdict, "No");
    ch().classes.className = "Fighter";
    ch().classes.firstClassLevel = 12;
    // Weapon 28 now has focus, greater focus and specialization. Weapon 2 has focus and
    // specialization but no greater focus, so it must be left out of the Greater Weapon
    // Specialization list.
    ch().feats.greaterWeaponFocusFlags[28] = ch().feats.weaponSpecializationFlags[28] = 1;
    ch().feats.weaponSpecializationFlags[2] = 1;
    Shown greater = select(F::GreaterWeaponSpecialization);
    EXPECT_EQ(greater.verdict, "Yes");
    EXPECT_EQ(greater.weapons, (std::vector<std::string>{"Longsword"}));
}

// The chosen row of each target list is kept in the session under its own name: the skill list in
// knownEntryRow, the weapon list in ownedItemRow.
TEST_F(Feats, TargetRowsAreKeptFromTheirLists) {
    openFeats();
    select(F::SkillFocus);
    app.ui.userChoose(qelm::worksheetControls.skillChoiceList, 5);
    EXPECT_EQ(app.session.positions.knownEntryRow, 5);
    select(F::MartialWeaponProficiency);
    app.ui.userChoose(qelm::worksheetControls.weaponChoiceList, 3);
    EXPECT_EQ(app.session.positions.ownedItemRow, 3);
    // Selecting another feat empties the skill list, yet the row remembered for it stays at 5, and
    // choosing a weapon does not overwrite it.
    EXPECT_EQ(app.session.positions.knownEntryRow, 5);
}

// A character who meets every condition; then each feat in turn is taken away. Whenever that
// turns a row's verdict to "No", one of the row's requirement lines names the feat.
TEST_F(Feats, EveryFeatARowWaitsForIsNamedInItsLines) {
    openFeats();
    setAbilities({25, 25, 25, 25, 25, 25});
    ch().combat.baseAttackBonuses[1] = 20;
    // Set after the tab was opened, because a click on the tab works out the caster level from the
    // classes and would replace this value.
    ch().classes.casterLevel = 20;
    ch().classes.characterLevel = 20;
    ch().classes.firstClassLevel = 12;  // Fighter 12
    ch().classes.canTurnUndead = 1;
    ch().laterClasses.advancingClassName = "Wizard";
    app.ui.setText(qelm::worksheetControls.rideRankBox, "1");
    // The weapon feats need an eligible weapon besides their feat counts. Weapon 28 carries the
    // three marks, so each of those rows has a target.
    ch().feats.weaponFocusFlags[28] = ch().feats.greaterWeaponFocusFlags[28] = 1;
    ch().feats.weaponSpecializationFlags[28] = 1;
    for (int k = 1; k <= qelm::kFeatCount; ++k) ch().feats.featFlags[k] = 1;
    // Takes its argument by value and changes the copy. The characters pass through unsigned char
    // because tolower is undefined for negative values other than EOF.
    const auto lower = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    };

    const int rowCount = static_cast<int>(rows(qelm::worksheetControls.featList).size());
    std::vector<int> whirlwindWaitsFor;
    for (int row = 1; row <= rowCount; ++row) {
        // Each row has to start at "Yes"; otherwise a "No" after removing a feat would not show
        // that the feat was the cause.
        ASSERT_EQ(select(row).verdict, "Yes") << row;
        for (int k = 1; k <= qelm::kFeatCount; ++k) {
            ch().feats.featFlags[k] = 0;
            const Shown without = select(row);
            // Put back before the verdict is looked at, so that the continue below cannot leave a
            // second feat missing in the next round.
            ch().feats.featFlags[k] = 1;
            if (without.verdict == "Yes") continue;
            // A line may spell the feat as the feat names do or as the Feats window's list does.
            std::vector<std::string> names{lower(app.rules.featNames[k])};
            // A code of 0 means the Feats window has no row for the feat, and then its name from
            // the rules is the one accepted spelling.
            if (const int code = qelm::featCode(static_cast<qelm::Feat>(k)))
                names.push_back(lower(std::string(qelm::featRow(code).name)));
            EXPECT_TRUE(std::any_of(without.lines.begin(), without.lines.end(),
                                    [&](const std::string& line) {
                                        // Case is ignored but the whole line must match, so a
                                        // longer feat name that merely contains this one does not
                                        // count.
                                        return std::find(names.begin(), names.end(), lower(line)) != names.end();
                                    }))
                << "row " << row << " waits for " << app.rules.featNames[k];
            if (row == qelm::featNumber(qelm::Feat::WhirlwindAttack)) whirlwindWaitsFor.push_back(k);
        }
    }
    using qelm::Feat;
    // Guards the loop itself: if no removal ever changed a verdict, the check on the lines would
    // never run and the test would pass without testing anything. The numbers come in ascending
    // order, as the inner loop counts upwards.
    EXPECT_EQ(whirlwindWaitsFor,
              (std::vector<int>{qelm::featNumber(Feat::CombatExpertise), qelm::featNumber(Feat::Dodge),
                                qelm::featNumber(Feat::Mobility), qelm::featNumber(Feat::SpringAttack)}));
}

// Each step leaves two reasons for a refusal where possible, so the title shows which one is
// checked first: requirements, then a feat already held, then the number of feats left.
TEST_F(Feats, TakeFeatRefusesInOrderAndChangesNothing) {
    openFeats();  // one feat to allocate
    take();       // nothing selected since the tab was filled
    EXPECT_EQ(lastTitle(), "Requirements not met.");
    EXPECT_EQ(messages().back().text,
              "STEP 1: Take a look at the feat requirements.\n\nSTEP 2: Think long and hard about it.\n\nSTEP 3: Take "
              "another feat.");
    ch().laterClasses.featsToAllocate = 0;
    // Both the requirements and the feats left would refuse this one; the requirements must win.
    select(F::CombatExpertise);  // not met
    take();
    EXPECT_EQ(lastTitle(), "Requirements not met.");
    // Its requirements are met, but it is held and there is no feat left. The duplicate has to be
    // reported before the empty count.
    select(F::PowerAttack);  // Power Attack, held
    take();
    EXPECT_EQ(lastTitle(), "Duplicate Feat.");
    EXPECT_EQ(messages().back().text, "Apparently, you already have this feat.\nSelect another feat.");
    select(F::Acrobatic);
    // Copied after the selection, so the comparison covers the click on the take button alone.
    const qelm::CharacterState before = ch();
    take();
    EXPECT_EQ(lastTitle(), "Unable to cheat.");
    EXPECT_EQ(messages().back().text, "You do not have any more feats to allocate.");
    EXPECT_EQ(ch(), before);
    EXPECT_TRUE(rows(qelm::worksheetControls.selectedFeatList).empty());
}

TEST_F(Feats, TakingFeatsAppliesTheirEffectsAndCountsThem) {
    // Eight here and one from the new level make nine, exactly the number of feats taken below, so
    // the count must end at 0.
    ch().laterClasses.featsToAllocate = 8;
    // The starting Fighter holds these already and would be refused as a duplicate. They are
    // cleared before the tab is opened, so that the worksheet's copy of the counts starts without
    // them too.
    for (F feat : {F::ImprovedInitiative, F::ArmorProficiencyLight, F::ArmorProficiencyMedium, F::ArmorProficiencyHeavy,
                   F::ShieldProficiency, F::TowerShieldProficiency})
        ch().feats.featFlags[number(feat)] = 0;
    openFeats();
    const qelm::CharacterState before = ch();
    // The order matters: heavy armor needs medium, and the tower shield needs the shield feat, so
    // each prerequisite is taken first.
    for (F feat : {F::IronWill, F::LightningReflexes, F::GreatFortitude, F::ImprovedInitiative, F::ArmorProficiencyLight,
                   F::ArmorProficiencyMedium, F::ArmorProficiencyHeavy, F::ShieldProficiency, F::TowerShieldProficiency}) {
        select(feat);
        take();
    }
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(ch().combat.willSave, before.combat.willSave + 2);
    EXPECT_EQ(ch().combat.reflexSave, before.combat.reflexSave + 2);
    EXPECT_EQ(ch().combat.fortitudeSave, before.combat.fortitudeSave + 2);
    EXPECT_EQ(ch().combat.initiative, before.combat.initiative + 4);
    // The armor and shield feats together must leave entries 1 to 18 all marked.
    for (int k = 1; k <= 18; ++k) EXPECT_EQ(ch().gear.armorProficiencyFlags[k], 1) << k;
    EXPECT_EQ(ch().laterClasses.featsToAllocate, 0);
    EXPECT_EQ(ch().feats.featFlags[number(F::IronWill)], 1);
    EXPECT_EQ(ch().laterClasses.worksheetFeatFlags[number(F::IronWill)], 1);
    EXPECT_EQ(ch().laterClasses.worksheetFeatFlags[number(F::ShieldProficiency)], 1);
    EXPECT_EQ(text(qelm::worksheetControls.featsLeftText), "0");
    // The list of selected feats follows the order in which they were taken, so index 3 is the
    // fourth feat of the loop above.
    auto selected = rows(qelm::worksheetControls.selectedFeatList);
    ASSERT_EQ(selected.size(), 9u);
    EXPECT_EQ(selected[0], "Iron Will");
    EXPECT_EQ(selected[3], "Improved Initiative");
}

// "Take Feat  >>>" gives each feat the shared bonus (kFeatBonuses) with the worksheet's own
// departures (kWorksheetFeatBonuses).
TEST_F(Feats, TakeFeatGivesEachFeatTheSharedBonusWithTheWorksheetsDepartures) {
    ch().laterClasses.featsToAllocate = 20;
    // Cleared before the tab copies the counts, so no feat in the table is refused as already
    // held.
    for (const qelm::FeatBonus& row : qelm::kFeatBonuses) ch().feats.featFlags[qelm::featNumber(row.feat)] = 0;
    openFeats();
    for (const qelm::FeatBonus& row : qelm::kFeatBonuses) {
        // Taken anew in each round because the bonuses add up over the loop; the expected values
        // are this state plus the bonus of one feat.
        const qelm::CharacterState before = ch();
        select(qelm::featNumber(row.feat));
        take();
        // Stops at the first refused feat. Its missing bonus would otherwise look like a wrong
        // bonus, and feats further down the table may depend on it.
        ASSERT_EQ(ch().feats.featFlags[qelm::featNumber(row.feat)], 1) << qelm::featNumber(row.feat) << " was not taken";
        EXPECT_EQ(qelm::testing::bonusFields(ch()), qelm::testing::withBonus(before, row.feat, qelm::kWorksheetFeatBonuses))
            << qelm::featNumber(row.feat);
    }
    EXPECT_TRUE(messages().empty());
}

// Starts with five feats, four set here and one from the level. The count must fall by one for
// each accepted weapon and stay unchanged after each refusal.
TEST_F(Feats, WeaponFeatsNeedANewWeapon) {
    ch().laterClasses.featsToAllocate = 4;
    openFeats();
    select(F::WeaponFocus);  // Weapon Focus over the Fighter's weapons
    take();
    EXPECT_EQ(lastTitle(), "Select a weapon");
    EXPECT_EQ(messages().back().text, "You must select a weapon for this feat.");
    app.ui.userChoose(qelm::worksheetControls.weaponChoiceList, 2);  // Dagger
    take();
    EXPECT_EQ(ch().feats.weaponFocusFlags[2], 1);
    EXPECT_EQ(ch().feats.featFlags[number(F::WeaponFocus)], 1);
    // The feat itself may be taken repeatedly, so it is the mark on the weapon that causes the
    // refusal, not the feat count.
    takeFor(F::WeaponFocus, qelm::worksheetControls.weaponChoiceList, 2);
    EXPECT_EQ(lastTitle(), "Redundant weapon focus.");
    EXPECT_EQ(messages().back().text, "This weapon is already a focus.");
    // A refusal leaves the feat selected and its list filled, so another weapon can be chosen
    // without selecting the feat again.
    app.ui.userChoose(qelm::worksheetControls.weaponChoiceList, 28);  // Longsword
    take();
    EXPECT_EQ(ch().feats.weaponFocusFlags[28], 1);
    EXPECT_EQ(ch().feats.featFlags[number(F::WeaponFocus)], 2);
    // Five less the dagger and the longsword; the two refused attempts cost nothing.
    EXPECT_EQ(ch().laterClasses.featsToAllocate, 3);

    // Finesse keeps its marks apart from focus: the dagger is already a focus and is still
    // accepted once.
    takeFor(F::WeaponFinesse, qelm::worksheetControls.weaponChoiceList, 2);
    EXPECT_EQ(ch().feats.weaponFinesseFlags[2], 1);
    takeFor(F::WeaponFinesse, qelm::worksheetControls.weaponChoiceList, 2);
    EXPECT_EQ(lastTitle(), "Redundant weapon finesse.");
    EXPECT_EQ(messages().back().text, "This weapon is already a finesse.");
    EXPECT_EQ(ch().laterClasses.featsToAllocate, 2);
}

TEST_F(Feats, FighterWeaponFeatsRefuseAWeaponThatHasThemAlready) {
    // The marks on weapon 28 and the level are set before advancing. At Fighter 12 the longsword
    // is the one weapon eligible for each of these feats, so its row is 1 and not 28.
    ch().classes.firstClassLevel = 11;
    ch().classes.characterLevel = 11;
    ch().laterClasses.featsToAllocate = 3;
    ch().feats.weaponFocusFlags[28] = 1;
    ch().feats.greaterWeaponFocusFlags[28] = 1;
    ch().feats.weaponSpecializationFlags[28] = 1;
    advance(1);  // Fighter 12
    app.ui.userClick(qelm::worksheetControls.featsTab);
    const struct {
        F feat;
        const char* text;
        const char* title;
    } cases[] = {
        {F::WeaponSpecialization, "This weapon is already a specialization.", "Redundant weapon specialization."},
        {F::GreaterWeaponFocus, "This weapon is already a greater focus.", "Redundant weapon focus."},
    };
    for (const auto& c : cases) {
        takeFor(c.feat, qelm::worksheetControls.weaponChoiceList, 1);
        EXPECT_EQ(lastTitle(), c.title);
        EXPECT_EQ(messages().back().text, c.text);
    }
    // The greater specialization mark is the one not set in advance, so the first attempt is
    // accepted and the second finds the mark it left.
    takeFor(F::GreaterWeaponSpecialization, qelm::worksheetControls.weaponChoiceList, 1);
    EXPECT_EQ(ch().feats.greaterWeaponSpecializationFlags[28], 1);
    takeFor(F::GreaterWeaponSpecialization, qelm::worksheetControls.weaponChoiceList, 1);
    EXPECT_EQ(lastTitle(), "Redundant greater weapon specialization.");
    EXPECT_EQ(messages().back().text, "This weapon is already a greater specialization.");
}

// Four feats are available and four are taken: exotic, martial and Skill Focus twice. The attempts
// without a chosen row must not use one up, or the last feat would be refused.
TEST_F(Feats, ProficiencyAndSkillFocusFeatsTakeTheirChosenRow) {
    ch().laterClasses.featsToAllocate = 3;
    openFeats();
    select(F::ExoticWeaponProficiency);
    take();
    EXPECT_EQ(lastTitle(), "No weapon selected.");
    EXPECT_EQ(messages().back().text, "Select a weapon from the list.");
    app.ui.userChoose(qelm::worksheetControls.weaponChoiceList, 1);
    take();
    // The row is turned into a weapon number: row 1 of the exotic list is weapon 49, and row 31 of
    // the martial list is weapon 48.
    EXPECT_EQ(ch().gear.classWeaponProficiency[49], 1);
    takeFor(F::MartialWeaponProficiency, qelm::worksheetControls.weaponChoiceList, 31);
    EXPECT_EQ(ch().gear.classWeaponProficiency[48], 1);
    select(F::SkillFocus);
    take();
    EXPECT_EQ(lastTitle(), "No skill selected");
    EXPECT_EQ(messages().back().text, "Select a skill from the list.");
    app.ui.userChoose(qelm::worksheetControls.skillChoiceList, 39);  // Spot
    take();
    // Skill slots are numbered by skill at this stage, so row 39 of the list is also slot 39.
    EXPECT_EQ(ch().skills.skillSlots[39].hasFocus, 1);
    takeFor(F::SkillFocus, qelm::worksheetControls.skillChoiceList,
            39);  // again: a feat is spent, the skill stays marked
    EXPECT_EQ(ch().skills.skillSlots[39].hasFocus, 1);
    EXPECT_EQ(ch().feats.featFlags[number(F::SkillFocus)], 2);
    EXPECT_EQ(ch().laterClasses.featsToAllocate, 0);
}

// Step Three fills its slots one after another, while the worksheet keeps skill k in slot k. The
// old focus must move from slot 1 to Climb's slot 4 before slot 1 is marked for Appraise;
// otherwise one mark would stand for both.
TEST_F(Feats, SkillFocusBeforeTheSkillsTabMarksItsOwnSkill) {
    ch().laterClasses.featsToAllocate = 1;
    ch().skills.skillSlots[1].hasFocus = 1;  // Step Three's Climb, in slot 1
    openFeats();
    takeFor(F::SkillFocus, qelm::worksheetControls.skillChoiceList, 1);  // Appraise
    EXPECT_EQ(ch().skills.skillSlots[1].hasFocus, 1);                    // Appraise
    EXPECT_EQ(ch().skills.skillSlots[4].hasFocus, 1);                    // Climb
    // Opening the skills tab must not rearrange the slots again, which would carry the new mark of
    // Appraise off to another skill. Climb's 4 points have to arrive in its own box as well.
    app.ui.userClick(qelm::worksheetControls.skillsTab);
    EXPECT_EQ(ch().skills.skillSlots[1].hasFocus, 1);
    EXPECT_EQ(ch().skills.skillSlots[4].hasFocus, 1);
    EXPECT_EQ(app.ui.text(qelm::worksheetControls.climbRankBox), "4");
}

TEST_F(Feats, ToughnessAndSpellMastery) {
    ch().laterClasses.featsToAllocate = 4;
    openFeats();
    select(F::Toughness);
    take();
    // The extra hit points are gathered separately, 3 for each time the feat is taken, and the
    // character receives them when the level is finished.
    EXPECT_EQ(ch().laterClasses.toughnessHitPoints, 3);
    select(F::Toughness);
    take();
    EXPECT_EQ(ch().laterClasses.toughnessHitPoints, 6);  // each Toughness counts
    EXPECT_EQ(ch().feats.featFlags[number(F::Toughness)], 2);
    ch().laterClasses.advancingClassName = "Wizard";
    app.session.abilityModifiers.int_ = 3;
    select(F::SpellMastery);
    take();
    // The number of masteries gained is the Intelligence modifier, here 3. With a modifier of -1
    // the gain is still 1, so the total goes from 3 to 4 and does not drop to 2.
    EXPECT_EQ(ch().spells.masteriesAvailable, 3);
    app.session.abilityModifiers.int_ = -1;
    select(F::SpellMastery);
    take();
    EXPECT_EQ(ch().spells.masteriesAvailable, 4);
}

TEST_F(Feats, ASecondClickKeepsTheListsAndShowsTheFeatsLeft) {
    ch().laterClasses.featsToAllocate = 2;
    openFeats();
    select(F::Acrobatic);
    take();
    // Changed behind the worksheet's back. If the second click copied the counts again, the
    // worksheet's entry for Alertness would become 1; it has to stay 0, as the tab is already
    // filled in this level-up.
    ch().feats.featFlags[number(F::Alertness)] = 1;
    app.ui.userClick(qelm::worksheetControls.basicsTab);
    app.ui.userClick(qelm::worksheetControls.featsTab);
    EXPECT_EQ(rows(qelm::worksheetControls.selectedFeatList), (std::vector<std::string>{"Acrobatic"}));
    EXPECT_EQ(ch().laterClasses.worksheetFeatFlags[number(F::Alertness)], 0);
    EXPECT_EQ(app.ui.chosenRow(qelm::worksheetControls.featList), number(F::Acrobatic));
    // Two left over and one from the level make three, less the one taken.
    EXPECT_EQ(text(qelm::worksheetControls.featsLeftText), "2");
}

// The shop sells weapon 24, "Sword, short", as "Shortsword". Bought with Weapon Focus, it
// keeps its focus on the worksheet: it is offered for Weapon Specialization, refused for a
// second Weapon Focus, and named in the feat lines after the level.
TEST_F(Feats, AWeaponSoldUnderAnotherNameKeepsItsFocusOnTheWorksheet) {
    ch().progress.stepFourDone = 0;
    ch().feats.focusApplications = 1;
    ch().gear.goldPieces = 50;
    app.ui.openWindow(qelm::mainWindow);
    qelm::shop_test::buyShortswordWithMarks(app, false);
    // A fatal assertion inside a helper function ends that function but not the test, so the
    // failure has to be looked for here.
    if (HasFatalFailure()) return;
    ch().feats.featFlags[number(F::WeaponFocus)] = 1;                        // the Weapon Focus of Step Three
    ASSERT_TRUE(app.ui.userClick(qelm::mainWindowControls.stepFiveButton));  // Step Five
    ASSERT_TRUE(messages().empty());

    // Set after Step Five and before advancing: the level-up turns Fighter 3 into Fighter 4, the
    // level at which specialization is offered.
    ch().classes.firstClassLevel = ch().classes.characterLevel = 3;
    ch().combat.baseAttackBonuses[1] = 3;
    ch().laterClasses.featsToAllocate = 1;
    openFeats();  // Fighter 4
    const Shown specialization = select(F::WeaponSpecialization);
    EXPECT_EQ(specialization.verdict, "Yes");
    EXPECT_EQ(specialization.weapons, std::vector<std::string>{"Sword, short"});

    const Shown focus = select(F::WeaponFocus);
    const auto row = std::find(focus.weapons.begin(), focus.weapons.end(), "Sword, short");
    // Without this, a missing name would give the offset of the end, and the row chosen below
    // would lie past the list.
    ASSERT_NE(row, focus.weapons.end());
    // The offset from begin counts from 0 and list rows count from 1, hence the added 1.
    app.ui.userChoose(qelm::worksheetControls.weaponChoiceList, static_cast<int>(row - focus.weapons.begin()) + 1);
    take();
    EXPECT_EQ(lastTitle(), "Redundant weapon focus.");
    EXPECT_EQ(messages().back().text, "This weapon is already a focus.");
    EXPECT_EQ(ch().feats.featFlags[number(F::WeaponFocus)], 1);
    EXPECT_EQ(ch().laterClasses.featsToAllocate, 2);  // the one left over and the fighter's even level

    // Drops the refusal above, so the check after the next feat sees new messages only.
    platform.messages.clear();
    select(F::WeaponSpecialization);
    app.ui.userChoose(qelm::worksheetControls.weaponChoiceList, 1);
    take();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(ch().feats.weaponSpecializationFlags[24], 1);
    // The new skill points must all be spent, as finishing is refused while some are left: Climb
    // goes from 4 to 5, Spot from 2 to 3 and Hide from 0 to 1.
    app.ui.userClick(qelm::worksheetControls.skillsTab);  // the level's 3 points
    typeRanks(4, "5");
    typeRanks(39, "3");
    typeRanks(16, "1");
    app.ui.userClick(qelm::worksheetControls.finishTab);
    app.ui.userClick(qelm::worksheetControls.finishButton);
    ASSERT_TRUE(messages().empty());
    const auto& lines = ch().feats.featList;
    // A count of exactly 1 rules out both a missing line and a doubled one for the same weapon.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Weapon Focus (Sword, short)"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Weapon Specialization (Sword, short)"), 1);
}

}  // namespace
}  // namespace levelup_test
