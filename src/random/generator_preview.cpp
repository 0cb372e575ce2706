// "Character Preview" of the generator window: completes the statistics Generate! leaves
// open, as Step Five does for a character made step by step.

#include "random/generator_handlers.h"

#include "app/app.h"
#include "character/final_statistics.h"

namespace qelm {

void completeGeneratedCharacter(App& app) {
    CharacterState& ch = app.ch;
    // Generate! leaves the class's base saves with its save feats: the hand-over adds the
    // halfling's bonus and the ability modifiers, and Step Five's derivation adds no more.
    raiseSavesByRace(ch);
    ch.combat.fortitudeSave += app.session.abilityModifiers.con;
    ch.combat.reflexSave += app.session.abilityModifiers.dex;
    ch.combat.willSave += app.session.abilityModifiers.wis;
    ch.combat.savesRaised = 1;
    deriveFinalStatistics(app.session, ch, ArmorClassDefault::TenPlusDexterity);

    if (const SkillRow* row = app.rules.classSkillFlags.byClass(ch.classes.firstClass())) {
        ch.skills.characterClassSkills = *row;
        ch.skills.combinedClassSkills = *row;
    }
    rebuildFeatList(ch);
    rebuildKnownSpellNames(ch);
}

}  // namespace qelm
