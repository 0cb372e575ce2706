// "Finished Step 2": the tests of the player's Step Two choices, in order, and the
// level-one class data of the chosen class.

#include <algorithm>
#include <string>

#include "app/app.h"
#include "steps/class_handlers.h"

namespace qelm {

static constexpr const ClassTabsControls& cc = classTabsControls;

namespace {

// Whether the alignment list of the class offers the character's alignment.
bool alignmentFits(const App& app, const ClassInfo& c) {
    const CharacterState& ch = app.ch;
    if (c.alignmentList.empty()) return ch.alignment == kPaladinAlignment;
    if (ch.alignmentChosen != 1) return false;
    int rows = app.ui.getCount(c.alignmentList);
    for (int k = 1; k <= rows; ++k)
        if (app.ui.rowText(c.alignmentList, k) == ch.alignment) return true;
    return false;
}

bool complete(const App& app) {
    const CharacterState& ch = app.ch;
    if (ch.scoresGenerated != 1 || ch.classChosen != 1) return false;
    const ClassInfo* c = findClass(ch.classCode);
    // Without a class only the record of a used alignment list counts; a complete
    // character without a class is refused by the class test.
    if (c == nullptr) return ch.alignmentChosen == 1;
    if (!alignmentFits(app, *c)) return false;
    if (c->code == 'c' && !(isDomainCode(ch.domainCode1) && isDomainCode(ch.domainCode2))) return false;
    return true;
}

// The wizard's schools: the opposition lists leave one school out, so their rows are
// compared with the specialisation by text.
std::optional<Refusal> checkSchools(App& app) {
    CharacterState& ch = app.ch;
    if (ch.opposition1Index == 0 || ch.opposition2Index == 0) return refusals::kTwoOppositions;
    if (ch.specializationIndex == 0) return refusals::kNoSpecialization;
    if (ch.opposition1Index == ch.opposition2Index) return refusals::kSameOppositions;
    std::string first = app.ui.rowText(cc.opposition1List, ch.opposition1Index);
    std::string second = app.ui.rowText(cc.opposition2List, ch.opposition2Index);
    std::string school = app.ui.rowText(cc.specializationList, ch.specializationIndex);
    if (first == school || second == school) return refusals::kOppositionIsSpecialization;
    ch.oppositionSchool1 = first;
    ch.oppositionSchool2 = second;
    ch.specializationSchool = school;
    return std::nullopt;
}

void putFeat(CharacterState& ch, int slot, const AutoFeat& feat) {
    ch.featSlots[slot].name = std::string(feat.name);
    ch.featSlots[slot].code = feat.code;
    ch.featFlags[feat.flag] = 1;
}

}  // namespace

std::optional<Refusal> validateStepTwo(App& app) {
    CharacterState& ch = app.ch;
    if (ch.classCode == 'c' && isDomainCode(ch.domainCode1) && ch.domainCode1 == ch.domainCode2)
        return refusals::kDuplicateDomains;
    AbilityTotals totals = abilityTotalsOf(ch);
    if (std::any_of(totals.begin(), totals.end(), [](int t) { return t < 1; })) return refusals::kScoreBelowOne;
    if (!complete(app)) {
        ch.stepTwoDone = 0;
        return refusals::kIncomplete;
    }
    if (ch.classCode == 'w' && ch.isSpecialistWizard == 1)
        if (auto refusal = checkSchools(app)) return refusal;
    if (ch.classCode == 'm' && ch.monkBonusFeat == 0) return refusals::kNoMonkFeat;
    if (findClass(ch.classCode) == nullptr) return refusals::kNoClass;
    return std::nullopt;
}

void deriveLevelOne(App& app) {
    CharacterState& ch = app.ch;
    const ClassInfo& c = *findClass(ch.classCode);

    ch.className = std::string(c.name);
    ch.hitPoints = std::max(1, c.hitDie + ch.abilityModifiers.con);
    ch.characterClassSkills = *app.rules.classSkillFlags.byCode(c.code);
    ch.combinedClassSkills = ch.characterClassSkills;
    if (c.turnsUndead) ch.canTurnUndead = 1;
    ch.initiative = ch.abilityModifiers.dex;
    ch.spellsLeftLevel0 = 0;
    ch.spellsLeftLevel1 = 0;
    ch.intSpellBonus = 0;
    ch.featsToChoose = 0;
    ch.armorClass = 0;

    // A War cleric's deity weapon: focus and proficiency.
    int p = app.ui.chosenRow(cc.classClericDeityWeaponList);
    ch.itemRow = p;
    bool warCleric = c.code == 'c' && hasWarDomain(ch);
    if (warCleric && p >= 1 && p <= kDeityWeaponRows) {
        ch.weaponFocusFlags[p + kDeityWeaponOffset] = 1;
        app.rules.weaponProficiencyByClass.cleric[p + kDeityWeaponOffset] = 1;
    }

    if (ch.raceCode == 'h') ch.featsToChoose = 1;

    int slot = 0;
    for (int k = 0; k < c.featCount; ++k) putFeat(ch, ++slot, c.feats[static_cast<std::size_t>(k)]);
    if (c.code == 'm') putFeat(ch, ++slot, kMonkBonusFeats[ch.monkBonusFeat == 1 ? 0 : 1]);
    ch.featsToChoose += c.featsToChooseIncrement;
    if (warCleric) {
        for (const AutoFeat& feat : kWarClericFeats) putFeat(ch, ++slot, feat);
        ch.featsToChoose += kWarClericExtraChoices;
    }
    ch.featsTaken = slot;

    for (int k = 1; k <= static_cast<int>(ch.armorProficiencyFlags.size()); ++k)
        ch.armorProficiencyFlags[k] = hasArmour(c.armourProficiencies, k) ? 1 : 0;
    ch.baseAttackBonus = c.baseAttackBonus;
    ch.featsAllowed = ch.featsToChoose + ch.featsTaken;
}

bool hasWarDomain(const CharacterState& ch) {
    return ch.domainCode1 == kWarDomain || ch.domainCode2 == kWarDomain;
}

bool warFocusOnDeityWeapon(const CharacterState& ch) {
    if (ch.classCode != 'c' || !hasWarDomain(ch)) return false;
    for (int p = 1; p <= kDeityWeaponRows; ++p)
        if (ch.weaponFocusFlags[p + kDeityWeaponOffset] == 1) return true;
    return false;
}

void finishStepTwo(App& app) {
    if (auto refusal = validateStepTwo(app)) {
        app.ui.messageBox(refusal->text, refusal->title, tk::Buttons::OkCancel);
        return;
    }
    deriveLevelOne(app);
    app.ch.stepTwoDone = 1;
    app.ui.closeWindow("abilityClassWindow");
    app.ui.refreshWindow("mainWindow");
}

}  // namespace qelm
