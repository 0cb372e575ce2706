// Phase 8 of Generate!: known spells of a bard, sorcerer or wizard drawn from the first-level
// choice lists, and the Spell Mastery and Quicken Spell applications its feats granted.

#include <algorithm>
#include <string>

#include "random/generator_run.h"
#include "rules/class_table.h"
#include "rules/rules_tables.h"

namespace qelm::generate_spells {

namespace {

constexpr int kMostTries = 500;
const std::string kNoFeat(12, ' ');
constexpr const char* kMastered = "Mastered";
constexpr const char* kQuickSpell = "Quick Spell";

// One list to draw from: names, their schools (or one school for all), and the spell level.
struct SpellSource {
    const std::string* names;
    const std::string* schools;  // parallel to names; nullptr: `school` for every spell
    const char* school;
    int count;
    int level;
};

// One try: draws a spell; takes it into the first free slot unless a slot names it already.
void tryOne(GeneratorRun& run, const SpellSource& source) {
    CharacterState& ch = run.ch;
    run.session.positions.categoryRow = run.draw(source.count);
    const std::string& name = source.names[run.session.positions.categoryRow - 1];
    SpellChoiceWork& chosen = run.step<SpellChoiceWork>();
    chosen.selectedSpellName = name;
    chosen.selectedSpellLevel = source.level;
    for (const KnownSpell& s : ch.spells.knownSpells)
        if (s.name == name) return;
    for (KnownSpell& s : ch.spells.knownSpells) {
        if (s.isUsed != 0) continue;
        s.name = name;
        s.level = source.level;
        s.school = source.schools ? source.schools[run.session.positions.categoryRow - 1] : source.school;
        s.isUsed = 1;
        ++ch.spells.spellsTaken;
        --(source.level == 0 ? ch.spells.spellsLeftLevel0 : ch.spells.spellsLeftLevel1);
        return;
    }
}

// The list of `list`, as Generate! writes its spells: a bard's cantrips with the school
// "Cantrips".
SpellSource spellSource(const SpellChoiceLists& lists, SpellChoiceList list) {
    auto count = [](const auto& names) { return static_cast<int>(names.size()); };
    const int level = spellLevelOf(list);
    switch (list) {
        case SpellChoiceList::ArcaneCantrips:
            return {lists.arcaneCantripNames.begin(), lists.arcaneCantripSchools.begin(), nullptr,
                    count(lists.arcaneCantripNames), level};
        case SpellChoiceList::ArcaneLevel1:
            return {lists.arcaneLevel1Names.begin(), lists.arcaneLevel1Schools.begin(), nullptr,
                    count(lists.arcaneLevel1Names), level};
        case SpellChoiceList::BardCantrips: break;
    }
    return {lists.bardCantripNames.begin(), nullptr, "Cantrips", count(lists.bardCantripNames), level};
}

// Tries while spells of the level are owed (`left` is the allowance the tries count down).
void take(GeneratorRun& run, const SpellSource& source, const int& left) {
    for (int tries = 0; left > 0 && tries < kMostTries; ++tries) tryOne(run, source);
}

// Attaches applications to slots drawn from 1 to `spellsTaken`: `attach` tells whether a
// slot took one; drawing stops when no slot could take one.
template <class Fits, class Attach>
void apply(GeneratorRun& run, int& available, Fits fits, Attach attach) {
    CharacterState& ch = run.ch;
    auto anyFits = [&] {
        for (int k = 1; k <= ch.spells.spellsTaken && k <= 8; ++k)
            if (fits(ch.spells.knownSpells[k])) return true;
        return false;
    };
    while (available > 0 && anyFits()) {
        run.session.positions.categoryRow = run.draw(ch.spells.spellsTaken);
        KnownSpell& slot = ch.spells.knownSpells[run.session.positions.categoryRow];
        if (!fits(slot)) continue;
        attach(slot);
        --available;
    }
}

}  // namespace

void generateSpells(GeneratorRun& run) {
    CharacterState& ch = run.ch;
    run.pause(20001);
    const ClassRow* c = classRow(ch.classes.firstClass());
    if (!c || !c->knownSpells) return;
    const KnownSpellChoice& known = *c->knownSpells;

    // The allowances the Choose Spells window gives the class, and its lists in the order of
    // its level drop-down.
    ch.spells.intSpellBonus = std::max(0, run.session.abilityModifiers.int_);
    if (known.level0) ch.spells.spellsLeftLevel0 = *known.level0;
    ch.spells.spellsLeftLevel1 = known.level1Known(ch.spells.intSpellBonus);
    for (SpellChoiceList list : known.lists)
        take(run, spellSource(run.rules.spellChoiceLists, list),
             spellLevelOf(list) == 0 ? ch.spells.spellsLeftLevel0 : ch.spells.spellsLeftLevel1);

    apply(
        run, ch.spells.masteriesAvailable, [](const KnownSpell& s) { return s.feat1 == kNoFeat; },
        [](KnownSpell& s) { s.feat1 = kMastered; });
    apply(
        run, ch.spells.quickensAvailable, [](const KnownSpell& s) { return s.feat1 != kQuickSpell; },
        [](KnownSpell& s) { (s.feat1 == kNoFeat ? s.feat1 : s.feat2) = kQuickSpell; });
}

}  // namespace qelm::generate_spells
