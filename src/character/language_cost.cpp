/*
 * Prices a language by starting from the cost without a class and lowering it wherever a named
 * class is cheaper; names without a class row change nothing.
 */
#include "character/language_cost.h"

#include <algorithm>

#include "rules/class_table.h"

namespace qelm {

int languageSkillCost(const CharacterState& ch) {
    int cost = kNoClassLanguageCost;
    for (const std::string* name :
         {&ch.classes.className, &ch.laterClasses.secondClassName, &ch.laterClasses.thirdClassName,
          &ch.laterClasses.fourthClassName, &ch.laterClasses.advancingClassName})
        if (const ClassRow* c = classRow(*name)) cost = std::min(cost, c->languageCost);
    return cost;
}

}  // namespace qelm
