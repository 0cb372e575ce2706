// The Random Character Generator window's handlers: its three lists, "Generate!" and "Exit".
// "Character Preview" is in generator_preview.cpp.

#include "random/generator_handlers.h"

#include <string>

#include "random/generator_run.h"
#include "app/app.h"

namespace qelm {

namespace {

// A class row chosen in "Use Specified Class" is the class built, whatever the class code
// holds since the row was chosen: "no class" after New Character, or the class of a Step Two
// tab clicked while the generator stayed open.
void settleChosenClass(CharacterState& ch) {
    const int row = ch.work.generatorClassIndex;
    if (row >= 1 && row <= kClassCount) {
        ch.classes.classCode = kClassCodeOrder[static_cast<std::size_t>(row - 1)];
        ch.classes.className = std::string(kClassNamesInRowOrder[row - 1]);
    }
}

}  // namespace

void List889_onChange(App& app) { app.ch.work.generatorLogicIndex = app.ui.chosenRow("List889"); }

void List891_onChange(App& app) {
    const int row = app.ui.chosenRow("List891");
    app.ch.work.generatorClassIndex = row;
    if (row >= 1 && row <= kClassCount) {
        app.ch.classes.className = app.ui.rowText("List891", row);
        app.ch.classes.classCode = kClassCodeOrder[static_cast<std::size_t>(row - 1)];
    }
}

void PushButton887_onClick(App& app) {
    CharacterState& ch = app.ch;
    ch.work.itemQuantityOwned = 0;
    ch.combat.initiative = 0;
    ch.spells.spellsTaken = 0;
    ch.identity.sizeModifier = 0;
    ch.work.itemRow = 0;
    ch.work.rerollLowTotals = app.ui.isChecked("randomRerollLowCheck") ? 1 : 0;
    ch.work.randomProfileWanted = app.ui.isChecked("randomProfileCheck") ? 1 : 0;
    ch.work.generatorLogicIndex = app.ui.chosenRow("List889");
    ch.work.generatorClassIndex = app.ui.chosenRow("List891");
    GeneratorDice dice(app.random, pauseLimitOfRow(ch.work.randomPauseIndex));

    if (ch.work.generatorLogicIndex == 0) {
        auto answer = app.ui.messageBox("You must choose a logic base before generating a character!",
                                        "Unable to generate character", tk::Buttons::OkCancel);
        ch.work.scratchResult = static_cast<int>(answer);
        return;
    }
    settleChosenClass(ch);

    GeneratorRun run{ch, app.rules, dice};
    for (const GeneratorPhase& phase : generatorPhases()) {
        phase.run(run);
        if (phase.progress != 0) app.ui.setProgress("ProgressBar897", phase.progress);
    }
    app.ui.setEnable("PushButton887", false);
    app.ui.setEnable("PushButton888", true);
}

// No chosen row (0) keeps the pause of the last choice.
void List1022_onChange(App& app) {
    if (int row = app.ui.chosenRow("List1022"); row != 0) app.ch.work.randomPauseIndex = row;
}

void PushButton886_onClick(App& app) {
    app.ui.closeWindow("randomGeneratorWindow");
    app.ui.refreshWindow("mainWindow");
}

std::span<const HandlerBinding> generatorHandlers() {
    static constexpr HandlerBinding kHandlers[] = {
        {"List889", tk::Event::Change, List889_onChange},
        {"List891", tk::Event::Change, List891_onChange},
        {"PushButton887", tk::Event::Click, PushButton887_onClick},
        {"List1022", tk::Event::Change, List1022_onChange},
        {"PushButton888", tk::Event::Click, PushButton888_onClick},
        {"PushButton886", tk::Event::Click, PushButton886_onClick},
    };
    return kHandlers;
}

}  // namespace qelm
