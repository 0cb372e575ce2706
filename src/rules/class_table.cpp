#include "rules/class_table.h"

#include <algorithm>

#include "rules/race_class_identity.h"

namespace qelm {

namespace class_table {
namespace {

int generatorValue(std::span<const GeneratorClassValue> values, ClassCode classCode, int tableValue) {
    auto v = std::find_if(values.begin(), values.end(),
                          [&](const GeneratorClassValue& g) { return g.classCode == classCode; });
    return v == values.end() ? tableValue : v->value;
}

}  // namespace
}  // namespace class_table

AutomaticFeats automaticFeats(const ClassRules& c, int monkBonusFeat, bool warDomain) {
    AutomaticFeats a;
    auto put = [&](const AutoFeat& f) { a.feats[static_cast<std::size_t>(a.count++)] = f; };
    for (int k = 0; k < c.featCount; ++k) put(c.feats[static_cast<std::size_t>(k)]);
    a.toChoose = c.featsToChooseIncrement;
    if (c.classCode == ClassCode::Monk) put(kMonkBonusFeats[monkBonusFeat == 1 ? 0 : 1]);
    if (c.classCode == ClassCode::Cleric && warDomain) {
        for (const AutoFeat& f : kWarClericFeats) put(f);
        a.toChoose += kWarClericExtraChoices;
    }
    return a;
}

int generatorRolledHitDie(const ClassRules& c) {
    return class_table::generatorValue(kGeneratorRolledHitDice, c.classCode, c.hitDie);
}

int generatorEarlyBaseAttack(const ClassRules& c) {
    return class_table::generatorValue(kGeneratorEarlyBaseAttacks, c.classCode, levelOneBaseAttack(c));
}

}  // namespace qelm
