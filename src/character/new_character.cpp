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
    KEEP(startDirectory);
    // Ability scores (the Intelligence modifier is set to 0 by the caller).
    KEEP(abilityTotals);
    KEEP(abilityModifiers);
    KEEP(scoresGenerated);
    // Step One and Step Two working values.
    KEEP(enteredAge);
    KEEP(spinnerValue);
    KEEP(previousSpinnerValue);
    KEEP(pointPoolLimit);
    KEEP(pointsSpent);
    KEEP(scratchModifier);
    KEEP(monkBonusFeat);
    KEEP(classOption1Chosen);
    KEEP(classOption2Chosen);
    KEEP(classOption3Chosen);
    KEEP(domain1Index);
    KEEP(domain2Index);
    KEEP(opposition1Index);
    KEEP(opposition2Index);
    KEEP(specializationIndex);
    KEEP(typedScores);
    // Step Three.
    for (int k = 1; k <= 16; ++k) KEEP(skillSlots[k].lastEntry);
    KEEP(skillPointsLeft);
    KEEP(selectedSkillClassFlag);
    KEEP(featsAllowed);
    KEEP(featRequirementsMet);
    // Step Four.
    KEEP(selectedWeaponName);
    KEEP(selectedArmorName);
    KEEP(sellQuantity);
    KEEP(silverInCopper);
    KEEP(goldInItemCurrency);
    // Shared list positions (the category row starts again from 0).
    KEEP(itemRow);
    KEEP(ownedItemRow);
    KEEP(knownEntryRow);
    // Sheet writer and printing.
    KEEP(wrapCharacter);
    KEEP(printLineY);
    KEEP(itemsOnLine);
    KEEP(itemIndex);
    KEEP(nextItemIndex);
    KEEP(itemQuantity);
    KEEP(languageIndex);
    KEEP(printCopyLabel);
    // Random generator.
    KEEP(generatorLogicIndex);
    KEEP(generatorClassIndex);
    KEEP(randomPauseIndex);
    KEEP(rerollLowTotals);
    KEEP(generatedWeaponKind);
    // DM password lock.
    KEEP(letterReplaced);
    KEEP(typedOldPassword);
    KEEP(newPassword);
    KEEP(enteredPassword);
    // Fields the program always sets before it reads them keep whatever they hold.
    KEEP(racialTraits[5]);
    KEEP(racialAdjustments);
    KEEP(baseScores);
    KEEP(rollsRemaining);
    KEEP(hitPoints);
    KEEP(meleeAttackBonus);
    KEEP(rangedAttackBonus);
    KEEP(skillPointsTotal);
    KEEP(skillPointsSpent);
    KEEP(slotPointSums);
    KEEP(selectedSkillName);
    KEEP(selectedFeatName);
    KEEP(intSpellBonus);
    KEEP(selectedSpellAllowed);
    KEEP(worksheetSpellLevel);
    KEEP(itemQuantityOwned);
    KEEP(entryRow);
    KEEP(alignmentRow);
    KEEP(selectedRow);
    KEEP(scratchResult);
    KEEP(apparentAge);
    KEEP(scratchTotal);
    KEEP(abilityCounter);
    KEEP(bonusLanguageCandidates);
#undef KEEP
}

}  // namespace

void resetForNewCharacter(CharacterState& ch) {
    CharacterState next;
    keepAcrossNewCharacter(ch, next);
    next.abilityModifiers.int_ = 0;
    next.characterNumber = ch.characterNumber + 1;
    next.charactersBegun = ch.charactersBegun + 1;
    next.dmRestrictions.maxRanksPerSkill = 0;
    next.domainCode2 = 'z';
    ch = std::move(next);
}


}  // namespace qelm
