#pragma once
// The character state: the one record of the character being built.

#include <string>

#include "rules/rules_tables.h"
#include "rules/table.h"

namespace qelm {

struct CharacterState {
    int characterLevel = 1;
    int stepOneDone = 0;
    int stepTwoDone = 0;
    int stepThreeDone = 0;
    int stepFourDone = 0;
    int charactersBegun = 0;

    template <class F>
    void forEachField(F&& f) const {
        f("characterLevel", characterLevel);
        f("stepOneDone", stepOneDone);
        f("stepTwoDone", stepTwoDone);
        f("stepThreeDone", stepThreeDone);
        f("stepFourDone", stepFourDone);
        f("charactersBegun", charactersBegun);
    }
};

// Gives every field its start value and builds the rules tables.
void applyStartValues(CharacterState& ch, RulesTables& rules);

}  // namespace qelm
