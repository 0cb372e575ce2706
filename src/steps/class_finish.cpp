// "Finished Step 2": the tests of the player's Step Two choices, in order, and the
// level-one class data of the chosen class.

#include <algorithm>
#include <string>

#include "app/app.h"
#include "app/layout.h"
#include "character/class_feats.h"
#include "rules/race_class_identity.h"
#include "rules/races.h"
#include "rules/weapons.h"
#include "steps/ability_scores.h"
#include "steps/class_handlers.h"

namespace qelm::class_finish {

namespace {

// Whether the alignment list of the class offers the character's alignment.
bool alignmentFits(const App& app, const ClassInfo& c) {
    // A class without an alignment list has one fixed alignment, which chooseClass writes without
    // setting alignmentChosen. So this case is settled by the text alone, before the flag is
    // looked at.
    const CharacterState& ch = app.ch;
    if (c.alignmentList.empty()) return ch.identity.alignment == kPaladinAlignment;
    if (app.work<ClassStepWork>().alignmentChosen != 1) return false;
    int rows = app.ui.getCount(c.alignmentList);
    // The flag says only that some list was used, perhaps on the page of a class picked earlier,
    // and the alignment text outlives a change of tab. Searching the rows of the present class
    // refuses an alignment that this class does not offer. An empty list has no rows and gives
    // false.
    for (int k = 1; k <= rows; ++k)
        if (app.ui.rowText(c.alignmentList, k) == ch.identity.alignment) return true;
    return false;
}

// Covers what every class needs, plus the cleric's domains. The wizard's schools and the monk's
// feat have refusals of their own and are tested later by validateStepTwo, so they do not end in
// the general message.
bool complete(const App& app) {
    const ClassStepWork& work = app.work<ClassStepWork>();
    const CharacterState& ch = app.ch;
    if (app.session.scoresGenerated != 1 || work.classChosen != 1) return false;
    const ClassInfo* c = findClass(ch.classes.firstClass());
    // Without a class only the record of a used alignment list counts; a complete
    // character without a class is refused by the class test.
    if (c == nullptr) return work.alignmentChosen == 1;
    if (!alignmentFits(app, *c)) return false;
    // Both codes must name a domain; one valid code is not enough. That the two differ has been
    // tested before this function is called.
    if (c->characterClass == ClassCode::Cleric &&
        !(isDomainCode(ch.classes.domainCode1) && isDomainCode(ch.classes.domainCode2)))
        return false;
    return true;
}

// The wizard's schools: the opposition lists leave one school out, so their rows are
// compared with the specialisation by text.
std::optional<Refusal> checkSchools(App& app) {
    // The rows are tested before any text is read, since row 0 means no choice and has no text to
    // compare. The three school names are stored together after the last test, so a refusal leaves
    // the character's earlier names as they were.
    ClassOptionsKeptWork& kept = app.work<ClassOptionsKeptWork>();
    CharacterState& ch = app.ch;
    if (kept.opposition1Index == 0 || kept.opposition2Index == 0) return refusals::kTwoOppositions;
    if (kept.specializationIndex == 0) return refusals::kNoSpecialization;
    if (kept.opposition1Index == kept.opposition2Index) return refusals::kSameOppositions;
    // Equal row numbers need not mean equal schools here. Below the row taken out of an opposition
    // list each school stands one row higher, so row 5 there can be the school in row 6 of the
    // specialisation list. The two opposition lists lack the same row, which is why their indexes
    // could be compared directly above.
    std::string first = app.ui.rowText(cc.opposition1List, kept.opposition1Index);
    std::string second = app.ui.rowText(cc.opposition2List, kept.opposition2Index);
    std::string school = app.ui.rowText(cc.specializationList, kept.specializationIndex);
    if (first == school || second == school) return refusals::kOppositionIsSpecialization;
    ch.classes.oppositionSchool1 = first;
    ch.classes.oppositionSchool2 = second;
    ch.classes.specializationSchool = school;
    return std::nullopt;
}

}  // namespace

std::optional<Refusal> validateStepTwo(App& app) {
    CharacterState& ch = app.ch;
    // Two codes that are equal but name no domain are not duplicates; they pass on to the
    // completeness test and get its message.
    if (ch.classes.firstClass() == ClassCode::Cleric && isDomainCode(ch.classes.domainCode1) &&
        ch.classes.domainCode1 == ch.classes.domainCode2)
        return refusals::kDuplicateDomains;
    AbilityTotals totals = abilityTotalsOf(app.session);
    // One low total is enough: 15, 14, 12, 10, 8 and 0 is refused because of the 0. Coming before
    // the completeness test, this message wins when fields are missing too.
    if (std::any_of(totals.begin(), totals.end(), [](int t) { return t < 1; })) return refusals::kScoreBelowOne;
    if (!complete(app)) {
        // Of the refusals here, this one alone takes back an earlier completion; the others leave
        // stepTwoDone as it stands.
        ch.progress.stepTwoDone = 0;
        return refusals::kIncomplete;
    }
    // A wizard who is not a specialist passes without any school chosen.
    if (ch.classes.firstClass() == ClassCode::Wizard && ch.classes.isSpecialistWizard == 1)
        if (auto refusal = checkSchools(app)) return refusal;
    if (ch.classes.firstClass() == ClassCode::Monk && app.session.monkBonusFeat == 0) return refusals::kNoMonkFeat;
    // Reached without a class when scores exist, classChosen is set and an alignment list was
    // used, since complete accepts that. Passing this test is what lets deriveLevelOne use the
    // result of findClass without a null check.
    if (findClass(ch.classes.firstClass()) == nullptr) return refusals::kNoClass;
    return std::nullopt;
}

// Overwrites the fields it sets outright, so it can run again after the player changes a choice.
// It reads the ability modifiers, the monk feat row and the chosen deity weapon row as they are at
// the time of the call.
void deriveLevelOne(App& app) {
    CharacterState& ch = app.ch;
    const ClassRow& c = findClass(ch.classes.firstClass())->rules();

    ch.classes.className = std::string(c.name);
    ch.combat.hitPoints = levelOneHitPoints(c, app.session.abilityModifiers.con);
    ch.skills.characterClassSkills = app.rules.classSkillFlags[c.characterClass];
    ch.skills.combinedClassSkills = ch.skills.characterClassSkills;
    markTurning(ch, c);
    ch.combat.initiative = app.session.abilityModifiers.dex;
    // Set to zero for every class, so values from an earlier run do not remain.
    ch.spells.spellsLeftLevel0 = 0;
    ch.spells.spellsLeftLevel1 = 0;
    ch.spells.intSpellBonus = 0;
    ch.combat.armorClass = 0;

    // A War cleric's deity weapon: focus and proficiency.
    int p = app.ui.chosenRow(cc.classClericDeityWeaponList);
    // The row is recorded for every class; it affects the character only through takeDeityWeapon,
    // for a War cleric.
    app.session.positions.itemRow = p;
    bool warCleric = c.characterClass == ClassCode::Cleric && hasWarDomain(ch);
    if (warCleric) takeDeityWeapon(ch, p);

    giveClassFeats(ch, c, app.session.monkBonusFeat, warCleric);
    ch.combat.baseAttackBonus = levelOneBaseAttack(c);
    // Must follow giveClassFeats, so that feats given there are in the counts. With 1 feat left to
    // choose and 2 taken, 3 are allowed.
    app.session.featsAllowed = ch.feats.featsToChoose + ch.feats.featsTaken;
}

// Works from the stored flags rather than from the list row, so it needs no window. Any focus flag
// set to 1 in the martial range, both ends included, gives true.
bool warFocusOnDeityWeapon(const CharacterState& ch) {
    if (ch.classes.firstClass() != ClassCode::Cleric || !hasWarDomain(ch)) return false;
    for (int weapon = kMartialWeapons.first; weapon <= kMartialWeapons.last; ++weapon)
        if (ch.feats.weaponFocusFlags[weapon] == 1) return true;
    return false;
}

// On a refusal the step window stays open and nothing is derived; the answer to the message box is
// not used. Otherwise the data is derived before the step is marked done, and the main window is
// refreshed last so that it can show the new state.
void finishStepTwo(App& app) {
    if (auto refusal = validateStepTwo(app)) {
        app.ui.messageBox(refusal->text, refusal->title, tk::Buttons::OkCancel);
        return;
    }
    deriveLevelOne(app);
    app.ch.progress.stepTwoDone = 1;
    app.ui.closeWindow(abilityClassWindow);
    app.ui.refreshWindow(mainWindow);
}

}  // namespace qelm::class_finish
