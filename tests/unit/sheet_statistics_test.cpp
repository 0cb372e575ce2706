// Step Five: the final statistics and the Character Preview they fill.

#include <algorithm>
#include <functional>
#include <string_view>

#include "character/final_statistics.h"
#include "character/new_character.h"
#include "levelup/levelup.h"
#include "race_class_names.h"
#include "rules/feat_identity.h"
#include "sheet/preview_names.h"
#include "sheet/preview_window.h"
#include "sheet_fixture.h"
#include "shell/generated_preview.h"
#include "shell/main_window.h"
#include "shortsword_purchase.h"
#include "steps/weapon_shop.h"

namespace qelm::sheet_test {
namespace {

using preview::SkillCell;
using preview::WeaponCell;

// Adds to the shared sheet fixture the press of the Step Five button and readers for the preview's
// skill and weapon grids. The tests either press the button through the UI or call
// deriveFinalStatistics and setSpellsPerDay directly on a character of their own, which lets a
// table of cases run without a window.
class StepFiveTest : public SheetTest {
protected:
    // A failed ASSERT_TRUE returns from this helper alone, so a test that presses the button still
    // runs its own checks afterwards.
    void stepFive() { ASSERT_TRUE(app.ui.userClick(mainWindowControls.stepFiveButton)); }
    // Rows count from 1, matching the slot numbers: row 1 shows skillSlots[1], and the same holds
    // for the weapon grid below.
    std::string skill(int row, SkillCell cell) const { return app.ui.text(preview::skillCell(row, cell)); }
    std::string weapon(int row, WeaponCell cell) const { return app.ui.text(preview::weaponCell(row, cell)); }
};

TEST_F(StepFiveTest, RefusesBeforeStepFourAndChangesNothing) {
    finishFighter();
    // The fighter is complete except for this flag, so the refusal below can come from nothing but
    // the step order.
    app.ch.progress.stepFourDone = 0;
    // Whole copies are taken before the press, so a change to a field this test does not name
    // still fails the comparison.
    const CharacterState before = app.ch;
    const Session sessionBefore = app.session;
    // The answer has to be queued before the press, because the message box is answered while the
    // click is being handled.
    platform.messageAnswers.push_back(tk::Answer::Cancel);
    stepFive();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "Unable to Prepare Character Sheet");
    EXPECT_EQ(platform.messages[0].text, "You must complete the steps in order!");
    EXPECT_EQ(platform.messages[0].buttons, tk::Buttons::OkCancel);
    EXPECT_FALSE(app.ui.isOpen(characterPreviewWindow));
    EXPECT_EQ(app.session.positions.scratchResult, 2);  // the answer (Cancel) is kept and nothing else changes
    EXPECT_EQ(app.ch, before);
    Session sessionAfter = app.session;
    // The stored answer is the one permitted difference. Putting its old value back into the copy
    // lets everything else in the session be compared in one go.
    sessionAfter.positions.scratchResult = sessionBefore.positions.scratchResult;
    EXPECT_EQ(sessionAfter, sessionBefore);
    // An empty feat list shows that the refusal comes before any filling of the preview, not just
    // before the window opens.
    EXPECT_EQ(app.ui.getCount(characterPreviewControls.featList), 0);
    EXPECT_TRUE(app.ui.isEnabled(mainWindowControls.stepFiveButton));
}

TEST_F(StepFiveTest, HalflingMonkSavesAreRaisedOnceOnly) {
    CharacterState& ch = app.ch;
    ch.identity.raceCode = letterOf(Race::Halfling);
    ch.classes.classCode = letterOf(ClassCode::Monk);
    // The order is Str, Dex, Con, Int, Wis, Cha, so this is Dex +2 and Con +1.
    app.session.abilityModifiers = {0, 2, 1, 0, 0, 0};
    ch.progress.stepFourDone = 1;
    // The save fields are both input and result: they hold feat bonuses before Step Five and the
    // full sum after it. Fortitude is 1 (Con) + 2 (Monk) + 1 (Halfling) = 4, Reflex 2 + 2 + 1 = 5
    // and Will 0 + 2 + 1 = 3. Adding again on a second press would turn the 4 into 8.
    for (int press = 1; press <= 3; ++press) {
        stepFive();
        EXPECT_EQ(ch.combat.fortitudeSave, 4) << press;
        EXPECT_EQ(ch.combat.reflexSave, 5) << press;
        EXPECT_EQ(ch.combat.willSave, 3) << press;
    }
    EXPECT_EQ(text(characterPreviewControls.fortitudeText), "4");
    EXPECT_EQ(text(characterPreviewControls.reflexText), "5");
    EXPECT_EQ(text(characterPreviewControls.willText), "3");
}

TEST_F(StepFiveTest, GoodSavesByClassOnTopOfFeatBonuses) {
    // The expected values are complete sums. A Bard has Fortitude 1 + 0 = 1, Reflex -1 + 2 = 1 and
    // Will 2 (feat) + 2 (Wis) + 2 (class) = 6. ClassCode::None gets no class bonus and so shows
    // the bare 1, -1, 4 that the other rows build on.
    struct Case {
        ClassCode classCode;
        int fortitude, reflex, will;
    };
    // Modifiers: Con +1, Dex -1, Wis +2; a save feat gave +2 to Will before Step Five.
    const Case cases[] = {
        {ClassCode::Barbarian, 3, -1, 4}, {ClassCode::Bard, 1, 1, 6},     {ClassCode::Cleric, 3, -1, 6},
        {ClassCode::Druid, 3, -1, 6},     {ClassCode::Fighter, 3, -1, 4}, {ClassCode::Monk, 3, 1, 6},
        {ClassCode::Paladin, 3, -1, 4},   {ClassCode::Ranger, 3, -1, 4},  {ClassCode::Rogue, 1, 1, 4},
        {ClassCode::Sorcerer, 1, -1, 6},  {ClassCode::Wizard, 1, -1, 6},  {ClassCode::None, 1, -1, 4}};
    for (const Case& c : cases) {
        // Each case needs a new character, since saves already raised for one class would not be
        // raised again for the next.
        Session session;
        CharacterState ch;
        ch.classes.classCode = letterOf(c.classCode);
        // A Human adds no racial bonus to saves, which leaves the class as the sole difference
        // between the cases.
        ch.identity.raceCode = letterOf(Race::Human);
        session.abilityModifiers = {0, -1, 1, 0, 2, 0};
        // Set before the derivation to stand for the feat's bonus; the result must include it and
        // not overwrite it.
        ch.combat.willSave = 2;
        deriveFinalStatistics(session, ch, ArmorClassDefault::WornArmor);
        EXPECT_EQ(ch.combat.fortitudeSave, c.fortitude) << c.classCode;
        EXPECT_EQ(ch.combat.reflexSave, c.reflex) << c.classCode;
        EXPECT_EQ(ch.combat.willSave, c.will) << c.classCode;
    }
}

TEST_F(StepFiveTest, SpellsPerDayByClassAndCastingTotal) {
    // Level 1 spells are a class base plus a bonus from the casting ability: none below 12, one
    // from 12, and one more for every 8 points above that. A Cleric (base 2) with Wis 20 gets 2 +
    // 1 + (20 - 12) / 8 = 4, and with 19 still 3. A Sorcerer (base 3) with Cha 45 gets 3 + 1 + 33
    // / 8 = 8, the division dropping its remainder. The pairs 11/12, 19/20, 27/28 and 35/36 sit on
    // both sides of each step.
    struct Case {
        ClassCode classCode;
        int str, intel, wis, cha;
        int level0, level1;
    };
    const Case cases[] = {
        {ClassCode::Cleric, 10, 10, 11, 10, 3, 2},   {ClassCode::Cleric, 10, 10, 12, 10, 3, 3},
        {ClassCode::Cleric, 10, 10, 19, 10, 3, 3},   {ClassCode::Cleric, 10, 10, 20, 10, 3, 4},
        {ClassCode::Cleric, 10, 10, 27, 10, 3, 4},   {ClassCode::Cleric, 10, 10, 28, 10, 3, 5},
        {ClassCode::Cleric, 10, 10, 35, 10, 3, 5},   {ClassCode::Cleric, 10, 10, 36, 10, 3, 6},
        {ClassCode::Sorcerer, 10, 10, 10, 45, 5, 8},  // on by steps of 8
        {ClassCode::Druid, 10, 10, 12, 10, 3, 2},    {ClassCode::Wizard, 10, 9, 10, 10, 3, 1},
        {ClassCode::Wizard, 10, 20, 10, 10, 3, 3},   {ClassCode::Sorcerer, 10, 10, 10, 3, 5, 3},
        {ClassCode::Sorcerer, 10, 10, 10, 19, 5, 4}, {ClassCode::Bard, 10, 10, 10, 30, 2, 0},
        {ClassCode::Fighter, 18, 18, 18, 18, 7, 7},  // untouched: the 7s were there before
    };
    for (const Case& c : cases) {
        Session session;
        CharacterState ch;
        ch.classes.classCode = letterOf(c.classCode);
        // Only the casting ability may count, which is why the others stay at 10 in most rows; Dex
        // and Con are fixed at 10 throughout.
        session.abilityTotals = {c.str, 10, 10, c.intel, c.wis, c.cha};
        // A value no casting class in the table expects, so a count that was never written is told
        // apart from one that was worked out. The Bard's 0 at level 1 must be written too, even
        // with Cha 30.
        ch.spells.spellsPerDay = {7, 7};
        setSpellsPerDay(session, ch);
        EXPECT_EQ(ch.spells.spellsPerDay.level0, c.level0) << c.classCode << c.wis << c.intel << c.cha;
        EXPECT_EQ(ch.spells.spellsPerDay.level1, c.level1) << c.classCode << c.wis << c.intel << c.cha;
    }
}

// An armour class the shop left at 0: Step Five works it out as the shop does from the pieces
// worn (none), so that the sheet's armour and Dexterity figures are the ones it counts, even
// when a sold piece left its figures behind; the generator's preview takes 10 + Dex alone.
// An armour class the shop worked out stays.
TEST_F(StepFiveTest, ArmourClassDefaultOnlyWhileZero) {
    // An armorClass of 0 means "not worked out yet". Worn-armour rule: the small Rogue has 10 + 3
    // (Dex) + 1 (size) = 14, the Monk 10 + 2 (Dex) + 2 (Wis) = 14, and the small Monk with Wis -1
    // has 10 + 2 + 1 = 13. The generator's rule gives its Monk 10 + 3 = 13, leaving out both
    // Wisdom and size.
    struct Case {
        std::string_view what;
        ClassCode classCode;
        int dex, wis, size, armorClass;
        ArmorClassDefault rule;
        int expected, armorAndShield, acDex;
    };
    constexpr auto kStepFive = ArmorClassDefault::WornArmor, kGenerator = ArmorClassDefault::TenPlusDexterity;
    const Case cases[] = {
        {"negative Dex", ClassCode::Fighter, -1, 0, 0, 0, kStepFive, 9, 0, -1},
        {"small", ClassCode::Rogue, 3, 0, 1, 0, kStepFive, 14, 0, 3},
        {"monk", ClassCode::Monk, 2, 2, 0, 0, kStepFive, 14, 0, 2},
        {"small monk, Wisdom below 0 counts nothing", ClassCode::Monk, 2, -1, 1, 0, kStepFive, 13, 0, 2},
        {"kept from the shop", ClassCode::Rogue, 3, 0, 1, 15, kStepFive, 15, 5, 1},
        {"generator", ClassCode::Monk, 3, 2, 1, 0, kGenerator, 13, 5, 1},
        {"generator, kept", ClassCode::Fighter, 3, 0, 0, 17, kGenerator, 17, 5, 1},
    };
    for (const Case& c : cases) {
        CharacterState ch;
        ch.classes.classCode = letterOf(c.classCode);
        ch.identity.sizeModifier = c.size;
        ch.combat.armorClass = c.armorClass;
        // The figures a sold suit of armour left behind, and the sold piece's slot freed.
        ch.combat.armorAndShieldBonus = 5;
        // These leftovers also show which path ran. The worn-armour rule replaces 5 and 1 with 0
        // and the full Dex modifier, while the generator's rule and a kept armour class leave them
        // as they are.
        ch.combat.acDexBonus = 1;
        ch.gear.primaryArmorBonus = 5;
        app.session.abilityModifiers.dex = c.dex;
        app.session.abilityModifiers.wis = c.wis;
        deriveFinalStatistics(app.session, ch, c.rule);
        EXPECT_EQ(ch.combat.armorClass, c.expected) << c.what;
        EXPECT_EQ(ch.combat.armorAndShieldBonus, c.armorAndShield) << c.what;
        EXPECT_EQ(ch.combat.acDexBonus, c.acDex) << c.what;
    }
}

// The armour class is the shop's own: a piece bought but not worn counts nothing, a worn
// one counts as the shop counts it.
TEST_F(StepFiveTest, ArmourClassOfAPieceOwnedCountsOnlyWhenWorn) {
    CharacterState ch;
    ch.identity.sizeModifier = 1;
    // Dex is one above the shirt's maxDex of 4, so the cap shows in the worn case.
    app.session.abilityModifiers.dex = 5;
    ArmorSlot& shirt = ch.gear.armorSlots[1];
    shirt.name = "Chain Shirt";
    shirt.armorBonus = 4;
    shirt.maxDex = 4;
    shirt.kind = 'a';
    shirt.isUsed = 1;
    ch.gear.armorOwned = 1;
    // The copy must be made before the first derivation: once armorClass is no longer 0 it is
    // kept, and the worn character would come out with the unworn figure.
    CharacterState worn = ch;
    worn.gear.armorSlots[1].equippedAs = 1;
    deriveFinalStatistics(app.session, ch, ArmorClassDefault::WornArmor);
    // Not worn: 10 + 5 (Dex, uncapped) + 1 (size) = 16.
    EXPECT_EQ(ch.combat.armorClass, 16);
    EXPECT_EQ(ch.combat.armorAndShieldBonus, 0);
    EXPECT_EQ(ch.combat.acDexBonus, 5);
    deriveFinalStatistics(app.session, worn, ArmorClassDefault::WornArmor);
    // Worn: 10 + 4 (armour) + 4 (Dex capped by the shirt) + 1 (size) = 19.
    EXPECT_EQ(worn.combat.armorClass, 19);
    EXPECT_EQ(worn.combat.armorAndShieldBonus, 4);
    EXPECT_EQ(worn.combat.acDexBonus, 4);
}

TEST_F(StepFiveTest, AttacksIterativeAttackAndWeaponMarks) {
    finishFighter();
    // Two slots now share one weapon number, and the later one has no focus. The mark set from
    // slot 1 must survive slot 3, so a slot may set a mark but not clear one.
    app.ch.gear.weaponSlots[3] = app.ch.gear.weaponSlots[1];  // a second battleaxe, without focus
    app.ch.gear.weaponSlots[3].hasFocus = 0;
    app.ch.gear.weaponSlots[2].hasFinesse = 1;
    app.ch.gear.weaponSlots[6].name = "Whip";  // focus on a weapon the preview does not show
    app.ch.gear.weaponSlots[6].weaponNumber = weaponNumber("Whip");
    app.ch.gear.weaponSlots[6].isUsed = 1;
    app.ch.gear.weaponSlots[6].hasFocus = 1;
    app.ch.gear.weaponSlots[7].name = "Dagger";  // a slot filled by nothing that numbers it: marks nothing
    app.ch.gear.weaponSlots[7].hasFocus = 1;
    stepFive();
    // Melee is base attack 1 + Str 2 = 3, ranged is base attack 1 + Dex 1 = 2.
    EXPECT_EQ(app.ch.combat.meleeAttackBonus, 3);
    EXPECT_EQ(app.ch.combat.rangedAttackBonus, 2);
    EXPECT_EQ(app.ch.combat.baseAttackBonuses[1], 1);
    int focus = 0, finesse = 0;
    // The flags are indexed by weapon number, from 1 up to and including kWeaponCount. Summing
    // them all catches a stray mark that checks on single weapons would miss.
    for (int j = 1; j <= kWeaponCount; ++j) {
        focus += app.ch.feats.weaponFocusFlags[j];
        finesse += app.ch.feats.weaponFinesseFlags[j];
    }
    EXPECT_EQ(focus, 2);
    EXPECT_EQ(app.ch.feats.weaponFocusFlags[weaponNumber("Battleaxe")], 1);
    EXPECT_EQ(app.ch.feats.weaponFocusFlags[weaponNumber("Whip")], 1);
    EXPECT_EQ(finesse, 1);
    EXPECT_EQ(app.ch.feats.weaponFinesseFlags[weaponNumber("Shortbow")], 1);

    for (ClassCode code : {ClassCode::Barbarian, ClassCode::Bard, ClassCode::Cleric, ClassCode::Druid, ClassCode::Monk,
                           ClassCode::Rogue, ClassCode::Sorcerer, ClassCode::Wizard}) {
        CharacterState ch;
        ch.classes.classCode = letterOf(code);
        // A wrong starting value, so the first attack bonus has to be written even where it is 0.
        // Of these classes the Barbarian alone starts with 1.
        ch.combat.baseAttackBonuses[1] = 5;
        deriveFinalStatistics(app.session, ch, ArmorClassDefault::WornArmor);
        EXPECT_EQ(ch.combat.baseAttackBonuses[1], code == ClassCode::Barbarian ? 1 : 0) << code;
    }
}

// The shop sells weapon 24, "Sword, short", as "Shortsword": the slot keeps the weapon's
// number, so its Weapon Focus and Weapon Finesse are marked, shown on page 1 and named by the
// level-up's feat lines under the weapon table's name.
TEST_F(StepFiveTest, WeaponBoughtUnderAnotherNameKeepsItsMarks) {
    finishFighter();
    CharacterState& ch = app.ch;
    // The fighter's own weapons go first, so the marks found later can come from the bought sword
    // alone and the purchase lands in slot 1.
    for (WeaponSlot& slot : ch.gear.weaponSlots) slot = WeaponSlot{};
    ch.gear.weaponsOwned = 0;
    // With this flag cleared, the shop visit has to mark Step Four as done again; otherwise
    // stepFive() below would be refused.
    ch.progress.stepFourDone = 0;
    ch.feats.focusApplications = 1;
    ch.feats.finesseApplications = 1;
    ch.gear.goldPieces = 50;
    shop_test::buyMarkedShortsword(app, true);
    // A fatal failure inside the helper ends only the helper, so the test has to stop itself here.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(app.ui.userChoose(weaponShopControls.weaponClassList, 1));
    // The club goes into slot 2 behind the sword. Buying and selling it checks that a freed slot
    // drops its weapon number, since a number left behind could mark a weapon no longer owned.
    ASSERT_TRUE(app.ui.userChoose(weaponShopControls.weaponList, 7));  // "Club (Free)"
    ASSERT_TRUE(app.ui.userClick(weaponShopControls.buyButton));
    EXPECT_EQ(ch.gear.weaponSlots[2].weaponNumber, 7);
    ASSERT_TRUE(app.ui.userChoose(weaponShopControls.purchasedWeaponList, 2));
    ASSERT_TRUE(app.ui.userClick(weaponShopControls.sellButton));  // Sell: the slot's number goes with the club
    EXPECT_EQ(ch.gear.weaponSlots[2].isUsed, 0);
    EXPECT_EQ(ch.gear.weaponSlots[2].weaponNumber, 0);
    ASSERT_TRUE(app.ui.userClick(weaponShopControls.finishedButton));  // Finished
    ASSERT_EQ(ch.gear.weaponSlots[1].name, "Shortsword");
    EXPECT_EQ(ch.gear.weaponSlots[1].weaponNumber, 24);
    ASSERT_EQ(weaponName(24), "Sword, short");

    stepFive();
    // Every number is checked, so a mark placed under a neighbouring entry fails as well.
    for (int j = 1; j <= kWeaponCount; ++j) {
        EXPECT_EQ(ch.feats.weaponFocusFlags[j], j == 24 ? 1 : 0) << j;
        EXPECT_EQ(ch.feats.weaponFinesseFlags[j], j == 24 ? 1 : 0) << j;
    }

    ASSERT_TRUE(app.ui.userClick(characterPreviewControls.formatSheetItem));  // "Format Character Sheet"
    // Index 26 is the page's 27th line. "Shortsword" has 10 letters and is padded with 10 blanks
    // to a 20-character column; the two closing "(Yes)" are the focus and finesse marks.
    const auto row = lines(*page("Brannoc1page1.txt")).at(26);
    EXPECT_TRUE(row.starts_with("Shortsword" + std::string(10, ' ') + "   (")) << row;
    EXPECT_TRUE(row.ends_with("(Yes)   (Yes)")) << row;

    // A second press of Step Five after the sheet was written keeps the marks.
    ch.feats.weaponFocusFlags = {};
    ch.feats.weaponFinesseFlags = {};
    stepFive();
    EXPECT_EQ(ch.feats.weaponFocusFlags[24], 1);
    EXPECT_EQ(ch.feats.weaponFinesseFlags[24], 1);

    // The level-up's feat lines name the weapon, and the sheet written after it shows them.
    ch.feats.featFlags[featNumber(Feat::WeaponFinesse)] = 1;
    ch.feats.featFlags[featNumber(Feat::WeaponFocus)] = 1;
    finishLevelingUp(app);
    // Counting to exactly 1 catches a line added twice as well as a missing one.
    EXPECT_EQ(std::count(ch.feats.featList.begin(), ch.feats.featList.end(), "Weapon Focus (Sword, short)"), 1);
    EXPECT_EQ(std::count(ch.feats.featList.begin(), ch.feats.featList.end(), "Weapon Finesse (Sword, short)"), 1);
    ASSERT_TRUE(app.ui.userClick(characterPreviewControls.formatSheetItem));
    // The feats are on the page's last line. Each is searched for with its trailing separator, so
    // their order on the line does not matter.
    const std::string feats = lines(*page("Brannoc1page1.txt")).back();
    EXPECT_NE(feats.find("Weapon Finesse (Sword, short), "), std::string::npos) << feats;
    EXPECT_NE(feats.find("Weapon Focus (Sword, short), "), std::string::npos) << feats;
}

// The start name is 14 blanks. Both ways into the preview, Step Five and the generator's
// "Character Preview", show a name of blanks as an empty box, so that the keys typed there,
// wherever the caret stands, are the whole name, and the sheet carries it; a name of the
// player's own is shown as it is, blanks before it included.
TEST_F(StepFiveTest, ANameOfBlanksShowsAsAnEmptyBoxAndTheKeysTypedThereAreTheName) {
    // Pairs one way into the preview with a label for failure messages, so both ways go through
    // the same checks. The lambdas capture by reference and are called only while this test runs.
    struct Road {
        const char* what;
        std::function<void()> fill;
    };
    const Road roads[] = {{"Step Five", [&] { stepFive(); }},
                          {"the generator's Character Preview", [&] { previewGeneratedCharacter(app); }}};
    for (const Road& road : roads) {
        // Restores the full fighter for each road, since the one before ended with another name.
        finishFighter();
        for (const char* blanks : {"              ", " ", ""}) {
            app.ch.identity.characterName = blanks;
            road.fill();
            // Box and character are checked separately: blanks left in either one would end up
            // around the typed letters or in the sheet's file name.
            EXPECT_EQ(text(characterPreviewControls.nameBox), "") << road.what;
            EXPECT_EQ(app.ch.identity.characterName, "") << road.what;
        }
        // The player's keys: "erda" where a click leaves the caret (the end), then "G" before it.
        for (const char key : std::string_view("erda")) app.ui.userKey(characterPreviewControls.nameBox, key);
        // The explicit caret puts this key at the start, turning "erda" into "Gerda". The
        // character's name is read straight afterwards, so it has to follow each key without a
        // further step.
        app.ui.userKey(characterPreviewControls.nameBox, 'G', tk::Caret{0, 0});
        EXPECT_EQ(app.ch.identity.characterName, "Gerda") << road.what;
        ASSERT_TRUE(app.ui.userClick(characterPreviewControls.formatSheetItem)) << road.what;
        const auto page1 = page("Gerda1page1.txt");
        ASSERT_TRUE(page1) << road.what;
        EXPECT_TRUE(page1->starts_with("NAME: Gerda     RACE: Dwarf")) << road.what;

        // Only a name made up entirely of blanks is emptied; trimming every name would lose these
        // two leading blanks.
        app.ch.identity.characterName = "  Sir Bob";
        road.fill();
        EXPECT_EQ(text(characterPreviewControls.nameBox), "  Sir Bob") << road.what;
        EXPECT_EQ(app.ch.identity.characterName, "  Sir Bob") << road.what;
    }
}

TEST_F(StepFiveTest, FillsIdentityAbilitiesAndKeyScores) {
    finishFighter();
    stepFive();
    EXPECT_TRUE(app.ui.isOpen(characterPreviewWindow));
    // Some of the sums: Fortitude 5 is Con 3 + 2 for a Fighter, while Reflex 1 is Dex alone. The
    // base attack cell shows 1 without Strength, unlike the melee bonus of 3. A Fighter has
    // neither school nor domains, hence "NA".
    const std::pair<std::string_view, const char*> cells[] = {
        {characterPreviewControls.nameBox, "Brannoc"},
        {characterPreviewControls.ageText, "45"},
        {characterPreviewControls.raceText, "Dwarf"},
        {characterPreviewControls.classText, "Fighter"},
        {characterPreviewControls.levelText, "1"},
        {characterPreviewControls.alignmentText, "Lawful Good"},
        {characterPreviewControls.specialtyText, "NA"},
        {characterPreviewControls.strengthScoreText, "15"},
        {characterPreviewControls.charismaScoreText, "8"},
        {characterPreviewControls.constitutionModifierText, "3"},
        {characterPreviewControls.charismaModifierText, "-1"},
        {characterPreviewControls.hitPointsText, "13"},
        {characterPreviewControls.armorClassText, "17"},
        {characterPreviewControls.initiativeText, "1"},
        {characterPreviewControls.baseAttackText, "1"},
        {characterPreviewControls.fortitudeText, "5"},
        {characterPreviewControls.reflexText, "1"},
        {characterPreviewControls.willText, "0"},
    };
    for (auto [cell, expected] : cells) EXPECT_EQ(text(cell), expected) << cell;
}

TEST_F(StepFiveTest, WeaponRowsShowSlotsOneToFourAndBlankEmptyOnes) {
    finishFighter();
    // An emptied slot in the middle must leave its row blank and not pull the later weapons up,
    // because rows are tied to slot numbers.
    app.ch.gear.weaponSlots[2] = WeaponSlot{};  // sold
    app.ch.gear.weaponSlots[3].isUsed = 1;
    app.ch.gear.weaponSlots[3].name = "Dagger";
    app.ch.gear.weaponSlots[3].damage = "1d3/1d4";
    app.ch.gear.weaponSlots[3].critical = "19-20/X2";
    app.ch.gear.weaponSlots[3].attackBonus = -1;
    app.ch.gear.weaponSlots[3].damageBonus = -2;
    // The preview has four weapon rows; a fifth weapon must not slip into the blank row 4.
    app.ch.gear.weaponSlots[5].isUsed = 1;
    app.ch.gear.weaponSlots[5].name = "Club";
    stepFive();
    EXPECT_EQ(weapon(1, WeaponCell::Name), "Battleaxe");
    EXPECT_EQ(weapon(1, WeaponCell::Attack), "4");
    EXPECT_EQ(weapon(1, WeaponCell::Damage), "1d6/1d8 + (2)");
    EXPECT_EQ(weapon(1, WeaponCell::Critical), "X3");
    for (auto cell : {WeaponCell::Name, WeaponCell::Attack, WeaponCell::Damage, WeaponCell::Critical}) {
        // A blank cell holds a single space, not an empty string.
        EXPECT_EQ(weapon(2, cell), " ");
        EXPECT_EQ(weapon(4, cell), " ");
    }
    EXPECT_EQ(weapon(3, WeaponCell::Name), "Dagger");
    // The damage bonus is put in brackets after the dice with its sign kept, so -2 reads "+ (-2)".
    // The attack cell is the slot's own bonus, not the character's melee bonus.
    EXPECT_EQ(weapon(3, WeaponCell::Damage), "1d3/1d4 + (-2)");
    EXPECT_EQ(weapon(3, WeaponCell::Attack), "-1");
}

TEST_F(StepFiveTest, SkillRowsModifiersTotalsAndFocus) {
    finishFighter();
    app.ch.skills.skillSlots[5].keyAbility = "   ";  // empty slot: its modifier stays
    app.ch.skills.skillSlots[5].abilityModifier = 9;
    app.ch.skills.skillSlots[5].ranks = 1;
    stepFive();
    EXPECT_EQ(skill(1, SkillCell::Name), "Climb");
    EXPECT_EQ(skill(1, SkillCell::Ability), "2");
    // Total is ranks plus ability modifier plus the misc bonus: here 4 + 2 = 6, and in row 2 it is
    // 4 - 1 = 3.
    EXPECT_EQ(skill(1, SkillCell::Total), "6");
    EXPECT_EQ(skill(2, SkillCell::Ability), "-1");
    EXPECT_EQ(skill(2, SkillCell::Total), "3");
    EXPECT_EQ(skill(3, SkillCell::Misc), "+2");
    EXPECT_EQ(skill(3, SkillCell::Total), "6");
    EXPECT_EQ(skill(4, SkillCell::Ranks), "4");  // the points typed, not the halved ranks
    // Four points typed count as 2 ranks here, so the total is smaller than the ranks cell beside
    // it.
    EXPECT_EQ(skill(4, SkillCell::Total), "2");
    for (int row : {1, 2, 4}) EXPECT_EQ(skill(row, SkillCell::Misc), " ") << row;
    EXPECT_EQ(app.ch.skills.skillSlots[5].abilityModifier, 9);
    // The total is still worked out for the slot, 9 + 1 = 10, although its row stays blank in the
    // preview below.
    EXPECT_EQ(app.ch.skills.skillSlots[5].total, 10);
    for (int row = 5; row <= 16; ++row)
        for (auto cell : {SkillCell::Name, SkillCell::Ability, SkillCell::Ranks, SkillCell::Misc, SkillCell::Total})
            EXPECT_EQ(skill(row, cell), " ") << row;
}

TEST_F(StepFiveTest, FeatsAndSpellNamesListedOnceHoweverOftenPressed) {
    finishWizard();
    app.ch.feats.featSlots[2] = {"Toughness", featCode(Feat::Toughness)};
    app.ch.feats.featSlots[3] = {"Alertness", featCode(Feat::Alertness)};  // beyond featsTaken: not shown in the preview
    // Covers slots 1 and 2. It limits the preview's list alone; the character's own featList, used
    // for the sheet, takes in the filled slot 3 as well.
    app.ch.feats.featsTaken = 2;
    stepFive();
    // The second press must rebuild the lists; appending would double every count and vector
    // checked below.
    stepFive();
    ASSERT_EQ(app.ui.getCount(characterPreviewControls.featList), 2);
    EXPECT_EQ(app.ui.rowText(characterPreviewControls.featList, 1), "Scribe Scroll");
    EXPECT_EQ(app.ui.rowText(characterPreviewControls.featList, 2), "Toughness");
    EXPECT_EQ(app.ch.feats.featList, (std::vector<std::string>{"Scribe Scroll", "Toughness", "Alertness"}));
    EXPECT_EQ(app.ch.spells.arcaneSpellsKnown, (std::vector<std::string>{"Magic Missile", "Light"}));
    EXPECT_TRUE(app.ch.spells.bardSpellsKnown.empty());
    EXPECT_EQ(text(characterPreviewControls.specialtyText), "Evocation");
}

TEST_F(StepFiveTest, NoFeatTakenShowsSlotOnesBlankAndBardSpellsGoToTheirList) {
    app.ch.classes.classCode = letterOf(ClassCode::Bard);
    app.ch.spells.knownSpells[1].name = "Light";
    // Slot 2 is left empty on purpose: the gap must be skipped, not end the list or add a blank
    // name.
    app.ch.spells.knownSpells[3].name = "Daze";
    app.ch.progress.stepFourDone = 1;
    stepFive();
    // With no feats taken the preview still gets one row, while the character's featList stays
    // empty, so the two must not be taken for copies of each other.
    ASSERT_EQ(app.ui.getCount(characterPreviewControls.featList), 1);
    EXPECT_EQ(app.ui.rowText(characterPreviewControls.featList, 1), " ");
    EXPECT_TRUE(app.ch.feats.featList.empty());
    EXPECT_EQ(app.ch.spells.bardSpellsKnown, (std::vector<std::string>{"Light", "Daze"}));
    EXPECT_TRUE(app.ch.spells.arcaneSpellsKnown.empty());
}

TEST_F(StepFiveTest, ClericSpecialtyShowsBothDomains) {
    app.ch.classes.classCode = letterOf(ClassCode::Cleric);
    app.ch.classes.domainName1 = "Good";
    app.ch.classes.domainName2 = "Sun";
    app.ch.progress.stepFourDone = 1;
    stepFive();
    EXPECT_EQ(text(characterPreviewControls.specialtyText), "Good / Sun");
}

TEST_F(StepFiveTest, NextCharacterGetsFreshRowsAndRaisedSaves) {
    finishFighter();
    stepFive();
    startNewCharacter(app);  // New Character
    // The flag that keeps repeated presses from raising the saves again has to be cleared with the
    // old character, or the next one would never get its class bonus.
    EXPECT_EQ(app.ch.combat.savesRaised, 0);
    app.ch.classes.classCode = letterOf(ClassCode::Wizard);
    app.session.abilityModifiers = {0, 0, 0, 0, 1, 0};
    addSkill(1, "Spellcraft", "Int", 1, 4, 4);
    app.ch.progress.stepFourDone = 1;
    stepFive();
    // Wis 1 + 2 for a Wizard = 3.
    EXPECT_EQ(app.ch.combat.willSave, 3);
    EXPECT_EQ(skill(1, SkillCell::Name), "Spellcraft");
    // The fighter's row 3 showed "+2" here, so a blank proves that rows the new character does not
    // use are cleared and not just skipped.
    EXPECT_EQ(skill(3, SkillCell::Misc), " ");
    EXPECT_EQ(skill(2, SkillCell::Name), " ");
}

TEST_F(StepFiveTest, CloseWindowThenStepFiveShowsItAgainFilled) {
    finishFighter();
    stepFive();
    // A planted value that Step Five must overwrite, showing that reopening refills the fields and
    // does not merely show the hidden window again.
    app.ui.setText(characterPreviewControls.hitPointsText, "stale");
    ASSERT_TRUE(app.ui.userClick(characterPreviewControls.closeItem));
    EXPECT_FALSE(app.ui.isOpen(characterPreviewWindow));
    EXPECT_EQ(text(characterPreviewControls.raceText), "Dwarf");  // hidden windows keep their fields
    stepFive();
    EXPECT_TRUE(app.ui.isOpen(characterPreviewWindow));
    EXPECT_EQ(text(characterPreviewControls.hitPointsText), "13");
}

}  // namespace
}  // namespace qelm::sheet_test
