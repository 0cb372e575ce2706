// The Random Character Generator window's handlers: its three lists, "Generate!" and "Exit".
// "Character Preview" is in generator_preview.cpp.

#include "random/generator_handlers.h"

#include <string>

#include "app/app.h"
#include "app/layout.h"
#include "character/rules_records.h"
#include "random/generator_run.h"
#include "random/generator_window.h"

namespace qelm::generator_handlers {

namespace {

// A class row chosen in "Use Specified Class" is the class built, whatever the class code
// holds since the row was chosen: "no class" after New Character, or the class of a Step Two
// tab clicked while the generator stayed open.
void settleChosenClass(const GeneratorChoices& choices, CharacterState& ch) {
    if (const ClassRow* c = classRow(classAtRow(choices.generatorClassIndex))) setClass(ch, *c);
}

}  // namespace

void chooseGeneratorLogic(App& app) {
    app.work<GeneratorChoices>().generatorLogicIndex = app.ui.chosenRow(generatorControls.logicList);
}

void chooseGeneratorClass(App& app) {
    const int row = app.ui.chosenRow(generatorControls.classList);
    app.work<GeneratorChoices>().generatorClassIndex = row;
    if (const ClassRow* c = classRow(classAtRow(row))) setClass(app.ch, *c);
}

void generateCharacter(App& app) { generateCharacterWith(app, generatorPhases()); }

void generateCharacterWith(App& app, std::span<const GeneratorPhase> phases) {
    GeneratorChoices& choices = app.work<GeneratorChoices>();
    GeneratorScratch& scratch = app.work<GeneratorScratch>();
    CharacterState& ch = app.ch;
    app.work<EquipmentShopWork>().itemQuantityOwned = 0;
    ch.combat.initiative = 0;
    ch.spells.spellsTaken = 0;
    ch.identity.sizeModifier = 0;
    app.session.positions.itemRow = 0;
    choices.rerollLowTotals = app.ui.isChecked(generatorControls.randomRerollLowCheck) ? 1 : 0;
    scratch.randomProfileWanted = app.ui.isChecked(generatorControls.randomProfileCheck) ? 1 : 0;
    choices.generatorLogicIndex = app.ui.chosenRow(generatorControls.logicList);
    choices.generatorClassIndex = app.ui.chosenRow(generatorControls.classList);
    GeneratorDice dice(app.random, pauseLimitOfRow(choices.randomPauseIndex));

    if (choices.generatorLogicIndex == 0) {
        auto answer = app.ui.messageBox("You must choose a logic base before generating a character!",
                                        "Unable to generate character", tk::Buttons::OkCancel);
        app.session.positions.scratchResult = static_cast<int>(answer);
        return;
    }
    settleChosenClass(choices, ch);

    GeneratorRun run{app.session, choices, scratch, app.workRecords, ch, app.rules, dice};
    for (const GeneratorPhase& phase : phases) {
        phase.run(run);
        if (phase.progress != 0) app.ui.setProgress(generatorControls.progressBar, phase.progress);
    }
    app.ui.setEnable(generatorControls.generateButton, false);
    app.ui.setEnable(generatorControls.previewButton, true);
}

// No chosen row (0) keeps the pause of the last choice.
void chooseGeneratorPause(App& app) {
    if (int row = app.ui.chosenRow(generatorControls.pauseList); row != 0)
        app.work<GeneratorChoices>().randomPauseIndex = row;
}

void closeGenerator(App& app) {
    app.ui.closeWindow(randomGeneratorWindow);
    app.ui.refreshWindow(mainWindow);
}

std::span<const HandlerBinding> generatorHandlers() {
    static constexpr HandlerBinding kHandlers[] = {
        {generatorControls.logicList, tk::Event::Change, chooseGeneratorLogic},
        {generatorControls.classList, tk::Event::Change, chooseGeneratorClass},
        {generatorControls.generateButton, tk::Event::Click, generateCharacter},
        {generatorControls.pauseList, tk::Event::Change, chooseGeneratorPause},
        {generatorControls.exitButton, tk::Event::Click, closeGenerator},
    };
    return kHandlers;
}

}  // namespace qelm::generator_handlers
