// "Character Preview" of the generator window: completes the statistics Generate! leaves
// open and shows the character in the Character Preview, as Step Five does for a character
// made step by step.

#include "random/generator_handlers.h"
#include "sheet/final_statistics.h"
#include "app/app.h"
#include "random/generator_window.h"

namespace qelm {

void previewGeneratedCharacter(App& app) {
    CharacterState& ch = app.ch;
    // Generate! leaves the class's base saves with its save feats: the hand-over adds the
    // halfling's bonus and the ability modifiers, and Step Five's derivation adds no more.
    if (ch.identity.raceCode == 'n') {
        ++ch.combat.fortitudeSave;
        ++ch.combat.reflexSave;
        ++ch.combat.willSave;
    }
    ch.combat.fortitudeSave += ch.abilities.abilityModifiers.con;
    ch.combat.reflexSave += ch.abilities.abilityModifiers.dex;
    ch.combat.willSave += ch.abilities.abilityModifiers.wis;
    ch.combat.savesRaised = 1;
    deriveFinalStatistics(ch);

    fillCharacterPreview(app);
    app.ui.closeWindow(randomGeneratorWindow);

    if (const SkillRow* row = app.rules.classSkillFlags.byCode(ch.classes.classCode)) {
        ch.skills.characterClassSkills = *row;
        ch.skills.combinedClassSkills = *row;
    }
    rebuildFeatList(ch);
    rebuildKnownSpellNames(ch);
}

}  // namespace qelm
