// The worksheet's Spells tab, a view of the spells of the advancing caster class, and the
// caster level over the character's classes.

#include <string>
#include <vector>

#include "app/app.h"
#include "levelup/class_level.h"
#include "levelup/levelup.h"
#include "levelup/worksheet_controls.h"
#include "rules/class_table.h"

namespace qelm::worksheet_spells {

namespace {

// Selects which rules table and which known-spell list the tab's functions use; None leaves the
// spell lists empty.
enum class SpellTable { None, Arcane, Bard };

// The table of the class's known spells: the bard's for a class choosing from the bard's list,
// the sorcerer/wizard table for another that chooses known spells, none for the rest.
SpellTable tableOf(std::string_view advancingClass) {
    // A name without a class row and a class without known spells both end here, before
    // knownSpells is dereferenced.
    const ClassRow* c = classRow(advancingClass);
    if (!c || !c->knownSpells) return SpellTable::None;
    return c->knownSpells->fromBardList() ? SpellTable::Bard : SpellTable::Arcane;
}

// Position of a spell in its table by exact name; 0 when none.
int arcaneSpellNumber(const RulesTables& rules, std::string_view name) {
    // The tables count from 1, which leaves 0 free as the not-found result that callers test
    // directly in an if.
    for (int i = 1; i <= kArcaneSpellCount; ++i)
        if (rules.arcaneSpellList.name[i] == name) return i;
    return 0;
}
int bardSpellNumber(const RulesTables& rules, std::string_view name) {
    for (int i = 1; i <= kBardSpellCount; ++i)
        if (rules.bardSpellList.name[i] == name) return i;
    return 0;
}

}  // namespace

// Takes the highest share among the classes, not their sum: shares of 2.5 and 3 give 3. A name
// without a class row counts as 0.
int computeCasterLevel(const App& app) {
    double best = 0;
    for (const ClassPlace& place : classPlaces(app.ch)) {
        const ClassRow* c = classRow(std::string_view(*place.name));
        const double share = c ? casterLevelShare(*c, place.level) : 0;
        if (share > best) best = share;
    }
    // The fraction is dropped only after the comparison, so a best share of 2.5 gives caster level
    // 2.
    return static_cast<int>(best);
}

// Fills the two lists once and then returns early until isSpellsTabFilled is reset, so a change to
// the known spells does not appear while the flag stays 1.
void showSpellsTab(App& app) {
    WorksheetWork& worksheet = app.work<WorksheetWork>();
    CharacterState& ch = app.ch;
    tk::Toolkit& ui = app.ui;
    if (worksheet.isSpellsTabFilled == 1) return;
    // Both lists are emptied before the class is looked at, so a class without a spell table shows
    // no known spells left from an earlier fill.
    ui.clearList(worksheetControls.knownSpellList);
    ui.clearList(worksheetControls.spellLevelList);
    switch (tableOf(ch.laterClasses.advancingClassName)) {
        case SpellTable::Arcane: ui.addItem(worksheetControls.knownSpellList, ch.spells.arcaneSpellsKnown); break;
        case SpellTable::Bard: ui.addItem(worksheetControls.knownSpellList, ch.spells.bardSpellsKnown); break;
        case SpellTable::None: break;
    }
    // The order matters: showSpellLevel gets the level from the row's position, not from its text.
    ui.addItem(worksheetControls.spellLevelList,
               std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    worksheet.isSpellsTabFilled = 1;
}

// Lists every spell of the chosen level from the advancing class's table, whether or not the
// character knows it.
void showSpellLevel(App& app) {
    WorksheetWork& worksheet = app.work<WorksheetWork>();
    CharacterState& ch = app.ch;
    const RulesTables& rules = app.rules;
    // Rows count from 1 and levels from 0, so the fourth row gives level 3.
    worksheet.worksheetSpellLevel = app.ui.chosenRow(worksheetControls.spellLevelList) - 1;
    app.ui.clearList(worksheetControls.spellList);
    std::vector<std::string> names;
    switch (tableOf(ch.laterClasses.advancingClassName)) {
        case SpellTable::Arcane:
            for (int i = 1; i <= kArcaneSpellCount; ++i)
                if (rules.arcaneSpellList.level[i] == worksheet.worksheetSpellLevel)
                    names.push_back(rules.arcaneSpellList.name[i]);
            break;
        case SpellTable::Bard:
            for (int i = 1; i <= kBardSpellCount; ++i)
                if (rules.bardSpellList.level[i] == worksheet.worksheetSpellLevel)
                    names.push_back(rules.bardSpellList.name[i]);
            break;
        case SpellTable::None: break;
    }
    // When no spell matches, the list stays empty, because it was cleared above.
    app.ui.addItem(worksheetControls.spellList, names);
}

// Finds the chosen spell by its text, since a row in the filtered list is not its number in the
// table. A text that matches no spell leaves the school shown before.
void chooseWorksheetSpell(App& app) {
    WorksheetWork& worksheet = app.work<WorksheetWork>();
    CharacterState& ch = app.ch;
    worksheet.worksheetSpellChoice = app.ui.chosenText(worksheetControls.spellList);
    switch (tableOf(ch.laterClasses.advancingClassName)) {
        case SpellTable::Arcane:
            // The index is tested and used in one step: a nonzero i is a valid row of the table.
            if (int i = arcaneSpellNumber(app.rules, worksheet.worksheetSpellChoice))
                app.ui.setText(worksheetControls.spellSchoolText, app.rules.arcaneSpellList.school[i]);
            break;
        case SpellTable::Bard:
            // For bard spells the lookup only confirms that the name is in the table; the text
            // shown is fixed.
            if (bardSpellNumber(app.rules, worksheet.worksheetSpellChoice))
                app.ui.setText(worksheetControls.spellSchoolText, "Bard");
            break;
        case SpellTable::None: break;
    }
}

// Works like chooseWorksheetSpell but on the known spells. That list is not filtered by level, so
// the spell's level is looked up and shown as well.
void chooseKnownSpell(App& app) {
    WorksheetWork& worksheet = app.work<WorksheetWork>();
    CharacterState& ch = app.ch;
    const RulesTables& rules = app.rules;
    worksheet.worksheetKnownSpellChoice = app.ui.chosenText(worksheetControls.knownSpellList);
    switch (tableOf(ch.laterClasses.advancingClassName)) {
        case SpellTable::Arcane:
            // School and level come from the same table row, so they change together or, for an
            // unknown name, not at all.
            if (int i = arcaneSpellNumber(rules, worksheet.worksheetKnownSpellChoice)) {
                app.ui.setText(worksheetControls.knownSpellSchoolText, rules.arcaneSpellList.school[i]);
                app.ui.setText(worksheetControls.spellLevelText, std::to_string(rules.arcaneSpellList.level[i]));
            }
            break;
        case SpellTable::Bard:
            if (int i = bardSpellNumber(rules, worksheet.worksheetKnownSpellChoice)) {
                app.ui.setText(worksheetControls.knownSpellSchoolText, "Bard");
                app.ui.setText(worksheetControls.spellLevelText, std::to_string(rules.bardSpellList.level[i]));
            }
            break;
        case SpellTable::None: break;
    }
}

}  // namespace qelm::worksheet_spells
