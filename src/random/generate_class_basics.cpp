// Phase 2 of Generate!, first half: hit points, alignment, base saves and attack, skill
// points, a cleric's two domains and a bard's bonus martial weapon.

#include <algorithm>
#include <span>
#include <string_view>

#include "character/class_feats.h"
#include "random/generator_run.h"
#include "rules/alignments.h"
#include "rules/class_table.h"
#include "rules/domains.h"
#include "rules/race_class_identity.h"
#include "rules/skill_rules.h"
#include "rules/weapons.h"

namespace qelm::generate_class_basics {

namespace {

constexpr int kDomainCount = static_cast<int>(kDomains.size());
// Rows of the Evil, Good and War domains.
constexpr int kEvilRow = 7, kGoodRow = 9, kWarRow = 21;

std::string_view drawFrom(GeneratorRun& run, std::span<const std::string_view> texts) {
    return texts[static_cast<std::size_t>(run.draw(static_cast<int>(texts.size())) - 1)];
}

// Puts domain row `index` into the cleric's domain `which` (1 or 2); an Evil or Good domain
// draws the alignment anew.
void takeDomain(GeneratorRun& run, int which, int index) {
    CharacterState& ch = run.ch;
    const Domain& d = kDomains[static_cast<std::size_t>(index - 1)];
    ClassOptionsKeptWork& options = run.step<ClassOptionsKeptWork>();
    (which == 1 ? options.domain1Index : options.domain2Index) = index;
    (which == 1 ? ch.classes.domainCode1 : ch.classes.domainCode2) = d.code;
    (which == 1 ? ch.classes.domainName1 : ch.classes.domainName2) = std::string(d.name);
    ch.classes.domainPowers[which] = std::string(d.power);
    if (index == kEvilRow) ch.identity.alignment = std::string(drawFrom(run, kEvilDomainAlignments));
    if (index == kGoodRow) ch.identity.alignment = std::string(drawFrom(run, kGoodDomainAlignments));
}

void drawDomains(GeneratorRun& run) {
    CharacterState& ch = run.ch;
    const ClassOptionsKeptWork& options = run.step<ClassOptionsKeptWork>();
    run.stir(GeneratorRun::kStirBase);
    takeDomain(run, 1, run.draw(kDomainCount));
    run.stir(1);
    int second = run.draw(kDomainCount);
    while (second == options.domain1Index) second = run.draw(kDomainCount);
    takeDomain(run, 2, second);

    auto either = [&](int index) { return options.domain1Index == index || options.domain2Index == index; };
    if (either(kEvilRow) && either(kGoodRow)) ch.identity.alignment = std::string(kTrueNeutral);
    if (either(kWarRow)) {
        run.stir(1667);
        run.session.positions.itemRow = run.draw(kMartialWeapons.count());
        takeDeityWeapon(ch, run.session.positions.itemRow);
    }
}

// A bard's bonus martial weapon, one row of Step Two's bard list.
void drawBardWeapon(GeneratorRun& run) { takeBardWeapon(run.ch, run.draw(static_cast<int>(kBardWeapons.size()))); }

}  // namespace

void generateClassBasics(GeneratorRun& run) {
    CharacterState& ch = run.ch;
    run.stir(3001);

    if (const ClassRow* c = classRow(ch.classes.firstClass())) {
        // The pauses are Generate!'s own way of drawing, no fact of the class: none before a
        // Barbarian's hit points, a longer one before a Rogue's alignment; any other class, one
        // added too, takes the usual ones.
        if (ch.classes.firstClass() != ClassCode::Barbarian) run.stir(GeneratorRun::kStirBase);
        ch.combat.hitPoints = std::max(1, run.draw(generatorRolledHitDie(*c)) + run.session.abilityModifiers.con);
        markTurning(ch, *c);

        run.stir(ch.classes.firstClass() == ClassCode::Rogue ? 1334 : GeneratorRun::kStirBase);
        // A class with one alignment takes it without a draw.
        const AlignmentList alignments = generatorAlignments(ch.classes.firstClass());
        ch.identity.alignment = std::string(alignments.size() == 1 ? alignments[0] : drawFrom(run, alignments));

        ch.combat.fortitudeSave = levelOneSave(c->fortitude);
        ch.combat.reflexSave = levelOneSave(c->reflex);
        ch.combat.willSave = levelOneSave(c->will);
        ch.combat.baseAttackBonus = generatorEarlyBaseAttack(*c);
        run.skillPoints =
            firstLevelSkillPoints(ch.classes.firstClass(), run.session.abilityModifiers.int_, ch.identity.race());
    }

    // The options of the Cleric's and the Bard's own pages of Step Two, which Step Two too keys
    // by the class.
    if (ch.classes.firstClass() == ClassCode::Cleric) drawDomains(run);
    if (ch.classes.firstClass() == ClassCode::Bard) drawBardWeapon(run);
}

}  // namespace qelm::generate_class_basics
