#include "character/new_character.h"

#include <string_view>
#include <utility>

#include "character/state.h"
#include "rules/rules_tables.h"

namespace qelm {

namespace {

// Fields the next character inherits from the one before.
void keepAcrossNewCharacter(CharacterState& old, CharacterState& next) {
#define KEEP(field) next.field = std::move(old.field)
    // The working folder.
    KEEP(progress.startDirectory);
    // Ability scores (the Intelligence modifier is set to 0 by the caller).
    KEEP(abilities.abilityTotals);
    KEEP(abilities.abilityModifiers);
    KEEP(abilities.scoresGenerated);
    // Step One and Step Two working values.
    KEEP(work.enteredAge);
    KEEP(work.spinnerValue);
    KEEP(work.previousSpinnerValue);
    KEEP(work.pointPoolLimit);
    KEEP(work.pointsSpent);
    KEEP(work.scratchModifier);
    KEEP(classes.monkBonusFeat);
    KEEP(work.classOption1Chosen);
    KEEP(work.classOption2Chosen);
    KEEP(work.classOption3Chosen);
    KEEP(work.domain1Index);
    KEEP(work.domain2Index);
    KEEP(work.opposition1Index);
    KEEP(work.opposition2Index);
    KEEP(work.specializationIndex);
    KEEP(work.typedScores);
    // Step Three.
    for (int k = 1; k <= 16; ++k) KEEP(skills.skillSlots[k].lastEntry);
    KEEP(skills.skillPointsLeft);
    KEEP(work.selectedSkillClassFlag);
    KEEP(feats.featsAllowed);
    KEEP(work.featRequirementsMet);
    // Step Four.
    KEEP(work.selectedWeaponName);
    KEEP(work.selectedArmorName);
    KEEP(work.sellQuantity);
    KEEP(work.silverInCopper);
    KEEP(work.goldInItemCurrency);
    // Shared list positions (the category row starts again from 0).
    KEEP(work.itemRow);
    KEEP(work.ownedItemRow);
    KEEP(work.knownEntryRow);
    // Sheet writer and printing.
    KEEP(work.wrapCharacter);
    KEEP(work.printLineY);
    KEEP(work.itemsOnLine);
    KEEP(work.itemIndex);
    KEEP(work.nextItemIndex);
    KEEP(work.itemQuantity);
    KEEP(work.languageIndex);
    KEEP(work.printCopyLabel);
    // Random generator.
    KEEP(work.generatorLogicIndex);
    KEEP(work.generatorClassIndex);
    KEEP(work.randomPauseIndex);
    KEEP(work.rerollLowTotals);
    KEEP(work.generatedWeaponKind);
    // DM password lock.
    KEEP(work.letterReplaced);
    KEEP(work.typedOldPassword);
    KEEP(work.newPassword);
    KEEP(work.enteredPassword);
    // Fields the program always sets before it reads them keep whatever they hold.
    KEEP(identity.racialTraits[5]);
    KEEP(identity.racialAdjustments);
    KEEP(abilities.baseScores);
    KEEP(abilities.rollsRemaining);
    KEEP(combat.hitPoints);
    KEEP(combat.meleeAttackBonus);
    KEEP(combat.rangedAttackBonus);
    KEEP(skills.skillPointsTotal);
    KEEP(skills.skillPointsSpent);
    KEEP(skills.slotPointSums);
    KEEP(work.selectedSkillName);
    KEEP(work.selectedFeatName);
    KEEP(spells.intSpellBonus);
    KEEP(work.selectedSpellAllowed);
    KEEP(work.worksheetSpellLevel);
    KEEP(work.itemQuantityOwned);
    KEEP(work.entryRow);
    KEEP(work.alignmentRow);
    KEEP(work.selectedRow);
    KEEP(work.scratchResult);
    KEEP(work.apparentAge);
    KEEP(work.scratchTotal);
    KEEP(work.abilityCounter);
    KEEP(work.bonusLanguageCandidates);
#undef KEEP
}

}  // namespace

void resetForNewCharacter(CharacterState& ch) {
    CharacterState next;
    keepAcrossNewCharacter(ch, next);
    next.abilities.abilityModifiers.int_ = 0;
    next.progress.characterNumber = ch.progress.characterNumber + 1;
    next.progress.charactersBegun = ch.progress.charactersBegun + 1;
    next.progress.dmRestrictions.maxRanksPerSkill = 0;
    next.classes.domainCode2 = 'z';
    ch = std::move(next);
}


}  // namespace qelm
