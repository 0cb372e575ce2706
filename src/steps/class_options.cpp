// The class options of Step Two's class pages: domains, deity, bard weapon, monk feat,
// favoured enemy and the wizard's schools. They record the player's picks; "Finished
// Step 2" checks them.

#include <string>
#include <vector>

#include "app/app.h"
#include "character/class_feats.h"
#include "steps/ability_scores.h"
#include "steps/class_handlers.h"

namespace qelm::class_options {

// The references pick the fields of one slot, so the body serves both lists. Any slot other than 1
// is treated as the second, but domainPowers is indexed by the slot itself, so callers must pass 1
// or 2.
void chooseDomain(App& app, int slot) {
    ClassOptionsKeptWork& kept = app.work<ClassOptionsKeptWork>();
    CharacterState& ch = app.ch;
    std::string_view list = slot == 1 ? cc.domain1List : cc.domain2List;
    int& index = slot == 1 ? kept.domain1Index : kept.domain2Index;
    char& code = slot == 1 ? ch.classes.domainCode1 : ch.classes.domainCode2;
    std::string& name = slot == 1 ? ch.classes.domainName1 : ch.classes.domainName2;
    int& optionChosen = slot == 1 ? kept.classOption1Chosen : kept.classOption2Chosen;

    index = app.ui.chosenRow(list);
    // Rows count from 1 and the table from 0: row 3 reads kDomains[2]. A row outside the table
    // leaves the code, name and power alone.
    if (index >= 1 && index <= static_cast<int>(kDomains.size())) {
        const Domain& d = kDomains[static_cast<std::size_t>(index - 1)];
        code = d.code;
        ch.classes.domainPowers[slot] = std::string(d.power);
        name = std::string(d.name);
    }
    optionChosen = 1;
    // The deity weapon goes with War, in either list.
    app.ui.setEnable(cc.classClericDeityWeaponList, hasWarDomain(ch));
}

void refreshAfterDomainClick(App& app) { app.ui.refreshWindow(abilityClassWindow); }

void storeDeityName(App& app) { app.ch.identity.deityName = app.ui.text(cc.deityNameEdit); }

// The weapon is applied to the character at once through takeBardWeapon and does not wait for
// "Finished Step 2".
void chooseBardBonusWeapon(App& app) {
    int chosen = app.ui.chosenRow(cc.bardBonusWeaponList);
    app.session.positions.knownEntryRow = chosen;
    takeBardWeapon(app.ch, chosen);
}

// The row stays in the session until deriveLevelOne passes it to giveClassFeats. Row 0, no choice,
// is what validateStepTwo refuses for a monk.
void chooseMonkBonusFeat(App& app) { app.session.monkBonusFeat = app.ui.chosenRow(cc.monkBonusFeatList); }

// These are the same two flags that the domain lists set, one per slot. A ranger has a single
// field to fill in, so both are set together.
void markRangerOptionsChosen(App& app) {
    ClassOptionsKeptWork& kept = app.work<ClassOptionsKeptWork>();
    kept.classOption2Chosen = 1;
    kept.classOption1Chosen = 1;
}

void storeFavoredEnemy(App& app) {
    markRangerOptionsChosen(app);
    app.ch.identity.favoredEnemy = app.ui.text(cc.favoredEnemyEdit);
}

namespace {
// The flag written here decides whether validateStepTwo looks at the schools at all. Switching off
// leaves the kept rows alone; they do no harm to the validation while the flag is 0, and
// specializeWizard sets them to zero when it is switched on again.
void showSpecialisation(App& app, bool on) {
    for (std::string_view list : {cc.specializationList, cc.opposition1List, cc.opposition2List})
        app.ui.setEnable(list, on);
    app.ch.classes.isSpecialistWizard = on ? 1 : 0;
    app.ui.setText(cc.classSpecialistWizardText, on ? "Yes" : "No");
}
}  // namespace

void specializeWizard(App& app) {
    ClassOptionsKeptWork& kept = app.work<ClassOptionsKeptWork>();
    showSpecialisation(app, true);
    std::vector<std::string> schools(app.rules.spellSchools.begin(), app.rules.spellSchools.end());
    // Emptying comes before filling, or a second click on the button would list every school
    // twice.
    for (std::string_view list : {cc.specializationList, cc.opposition2List, cc.opposition1List})
        app.ui.clearList(list);
    for (std::string_view list : {cc.specializationList, cc.opposition1List, cc.opposition2List})
        app.ui.addItem(list, schools);
    // Done after the filling, and on both lists alike, so that equal rows in the two still mean
    // equal schools. The specialisation list keeps the full set, so its row numbers differ from
    // theirs after the deleted row.
    for (std::string_view list : {cc.opposition1List, cc.opposition2List})
        app.ui.deleteRow(list, kOppositionOmittedSchool);
    // The lists filled afresh have no school chosen, nor has the character then.
    kept.specializationIndex = kept.opposition1Index = kept.opposition2Index = 0;
}

void unspecializeWizard(App& app) { showSpecialisation(app, false); }

// Only the row is kept, here and for the opposition lists. checkSchools turns the rows into names,
// so the lists must keep their contents until then.
void chooseSpecialization(App& app) {
    app.work<ClassOptionsKeptWork>().specializationIndex = app.ui.chosenRow(cc.specializationList);
}
void chooseFirstOpposition(App& app) {
    app.work<ClassOptionsKeptWork>().opposition1Index = app.ui.chosenRow(cc.opposition1List);
}
void chooseSecondOpposition(App& app) {
    app.work<ClassOptionsKeptWork>().opposition2Index = app.ui.chosenRow(cc.opposition2List);
}

}  // namespace qelm::class_options
