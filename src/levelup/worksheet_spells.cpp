// The worksheet's Spells tab, a view of the spells of the advancing caster class, and the
// caster level over the character's classes.

#include <string>
#include <vector>

#include "levelup/class_level.h"
#include "levelup/levelup.h"
#include "app/app.h"

namespace qelm {

namespace {

enum class SpellTable { None, Arcane, Bard };

SpellTable tableOf(std::string_view advancingClass) {
    if (advancingClass == "Wizard" || advancingClass == "Sorcerer") return SpellTable::Arcane;
    if (advancingClass == "Bard") return SpellTable::Bard;
    return SpellTable::None;
}

// Position of a spell in its table by exact name; 0 when none.
int arcaneSpellNumber(const RulesTables& rules, std::string_view name) {
    for (int i = 1; i <= kArcaneSpellCount; ++i)
        if (rules.arcaneSpellList.name[i] == name) return i;
    return 0;
}
int bardSpellNumber(const RulesTables& rules, std::string_view name) {
    for (int i = 1; i <= kBardSpellCount; ++i)
        if (rules.bardSpellList.name[i] == name) return i;
    return 0;
}

// A class's share in the caster level: its level, half of it, or nothing.
double casterShare(std::string_view className, int level) {
    for (std::string_view full : {"Wizard", "Cleric", "Sorcerer", "Druid", "Bard"})
        if (className == full) return level;
    if (className == "Paladin" || className == "Ranger") return level / 2.0;
    return 0;
}

}  // namespace

int computeCasterLevel(const App& app) {
    double best = 0;
    for (const ClassPlace& place : classPlaces(app.ch)) {
        double share = casterShare(*place.name, place.level);
        if (share > best) best = share;
    }
    return static_cast<int>(best);
}

void TabItem1101_onClick(App& app) {
    CharacterState& ch = app.ch;
    tk::Toolkit& ui = app.ui;
    if (ch.work.isSpellsTabFilled == 1) return;
    ui.clearList("List1524");
    ui.clearList("List1520");
    switch (tableOf(ch.laterClasses.advancingClassName)) {
        case SpellTable::Arcane: ui.addItem("List1524", ch.spells.arcaneSpellsKnown); break;
        case SpellTable::Bard: ui.addItem("List1524", ch.spells.bardSpellsKnown); break;
        case SpellTable::None: break;
    }
    ui.addItem("List1520", std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    ch.work.isSpellsTabFilled = 1;
}

void List1520_onChange(App& app) {
    CharacterState& ch = app.ch;
    const RulesTables& rules = app.rules;
    ch.work.worksheetSpellLevel = app.ui.chosenRow("List1520") - 1;
    app.ui.clearList("List1521");
    std::vector<std::string> names;
    switch (tableOf(ch.laterClasses.advancingClassName)) {
        case SpellTable::Arcane:
            for (int i = 1; i <= kArcaneSpellCount; ++i)
                if (rules.arcaneSpellList.level[i] == ch.work.worksheetSpellLevel) names.push_back(rules.arcaneSpellList.name[i]);
            break;
        case SpellTable::Bard:
            for (int i = 1; i <= kBardSpellCount; ++i)
                if (rules.bardSpellList.level[i] == ch.work.worksheetSpellLevel) names.push_back(rules.bardSpellList.name[i]);
            break;
        case SpellTable::None: break;
    }
    app.ui.addItem("List1521", names);
}

void List1521_onChange(App& app) {
    CharacterState& ch = app.ch;
    ch.work.worksheetSpellChoice = app.ui.chosenText("List1521");
    switch (tableOf(ch.laterClasses.advancingClassName)) {
        case SpellTable::Arcane:
            if (int i = arcaneSpellNumber(app.rules, ch.work.worksheetSpellChoice))
                app.ui.setText("worksheetSpellSchoolText", app.rules.arcaneSpellList.school[i]);
            break;
        case SpellTable::Bard:
            if (bardSpellNumber(app.rules, ch.work.worksheetSpellChoice))
                app.ui.setText("worksheetSpellSchoolText", "Bard");
            break;
        case SpellTable::None: break;
    }
}

void List1524_onClick(App& app) {
    CharacterState& ch = app.ch;
    const RulesTables& rules = app.rules;
    ch.work.worksheetKnownSpellChoice = app.ui.chosenText("List1524");
    switch (tableOf(ch.laterClasses.advancingClassName)) {
        case SpellTable::Arcane:
            if (int i = arcaneSpellNumber(rules, ch.work.worksheetKnownSpellChoice)) {
                app.ui.setText("worksheetKnownSpellSchoolText", rules.arcaneSpellList.school[i]);
                app.ui.setText("worksheetSpellLevelText", std::to_string(rules.arcaneSpellList.level[i]));
            }
            break;
        case SpellTable::Bard:
            if (int i = bardSpellNumber(rules, ch.work.worksheetKnownSpellChoice)) {
                app.ui.setText("worksheetKnownSpellSchoolText", "Bard");
                app.ui.setText("worksheetSpellLevelText", std::to_string(rules.bardSpellList.level[i]));
            }
            break;
        case SpellTable::None: break;
    }
}

}  // namespace qelm
