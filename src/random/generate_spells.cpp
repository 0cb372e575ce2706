// Phase 8 of Generate!: known spells of a bard, sorcerer or wizard drawn from the first-level
// choice lists, and the Spell Mastery and Quicken Spell applications its feats granted.

#include <algorithm>
#include <string>

#include "random/generator_run.h"
#include "rules/race_class_identity.h"
#include "steps/spell_choice.h"

namespace qelm {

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
    if (!isAnyOf(ch.classes.firstClass(), {ClassCode::Bard, ClassCode::Sorcerer, ClassCode::Wizard})) return;

    const SpellChoiceLists& lists = run.rules.spellChoiceLists;
    auto count = [](const auto& list) { return static_cast<int>(list.size()); };
    const SpellSource cantrips{lists.arcaneCantripNames.begin(), lists.arcaneCantripSchools.begin(), nullptr,
                               count(lists.arcaneCantripNames), 0};
    const SpellSource firstLevel{lists.arcaneLevel1Names.begin(), lists.arcaneLevel1Schools.begin(), nullptr,
                                 count(lists.arcaneLevel1Names), 1};
    const SpellSource bardCantrips{lists.bardCantripNames.begin(), nullptr, "Cantrips", count(lists.bardCantripNames), 0};

    ch.spells.intSpellBonus = std::max(0, run.session.abilityModifiers.int_);
    switch (ch.classes.firstClass()) {
        case ClassCode::Wizard:
            ch.spells.spellsLeftLevel1 = 3 + ch.spells.intSpellBonus;
            take(run, firstLevel, ch.spells.spellsLeftLevel1);
            break;
        case ClassCode::Sorcerer:
            ch.spells.spellsLeftLevel1 = 2;
            ch.spells.spellsLeftLevel0 = 4;
            take(run, cantrips, ch.spells.spellsLeftLevel0);
            take(run, firstLevel, ch.spells.spellsLeftLevel1);
            break;
        default:  // the bard
            ch.spells.spellsLeftLevel1 = 0;
            ch.spells.spellsLeftLevel0 = 4;
            take(run, bardCantrips, ch.spells.spellsLeftLevel0);
            break;
    }

    apply(
        run, ch.spells.masteriesAvailable, [](const KnownSpell& s) { return s.feat1 == kNoFeat; },
        [](KnownSpell& s) { s.feat1 = kMastered; });
    apply(
        run, ch.spells.quickensAvailable, [](const KnownSpell& s) { return s.feat1 != kQuickSpell; },
        [](KnownSpell& s) { (s.feat1 == kNoFeat ? s.feat1 : s.feat2) = kQuickSpell; });
}

}  // namespace qelm
