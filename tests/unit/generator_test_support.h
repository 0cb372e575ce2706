#pragma once
// What the generator's tests share: draws from a script or from a seeded generator without
// the pauses' rounds, and a character state with its rules tables.

#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "character/state.h"
#include "random/generator_run.h"
#include "rules/class_table.h"
#include "rules/rules_tables.h"
#include "toolkit/random.h"

namespace qelm::testing {

struct PauseCall {
    int base;
    bool stirring;
};

// Answers each draw with the next value of a script and fails the test when the script runs
// out or a value lies outside 1..n; a pause runs exactly its base count of rounds without
// drawing. Records the sides asked for and the pauses made.
class ScriptedDice : public GeneratorDice {
public:
    explicit ScriptedDice(std::vector<int> script, int pauseLimit = 350000)
        : GeneratorDice(unused_, pauseLimit), script_(std::move(script)) {}

    int draw(int n) override {
        if (next_ >= script_.size())
            throw std::runtime_error("the script of draws ran out asking 1d" + std::to_string(n));
        const int value = script_[next_++];
        if (value < 1 || value > n)
            throw std::runtime_error("scripted " + std::to_string(value) + " cannot come from 1d" + std::to_string(n));
        asked.push_back(n);
        return value;
    }
    void pause(int base, int& counter, bool stirring) override {
        counter = base;
        pauses.push_back({base, stirring});
    }
    bool usedUp() const { return next_ == script_.size(); }

    std::vector<int> asked;
    std::vector<PauseCall> pauses;

private:
    tk::Random unused_;
    std::vector<int> script_;
    std::size_t next_ = 0;
};

// Seeded draws whose pauses count their base rounds without drawing: the phases' rules at
// the speed many runs need.
class QuickDice : public GeneratorDice {
public:
    explicit QuickDice(std::uint64_t seed) : GeneratorDice(random_, 5000) { random_.seed(seed); }
    void pause(int base, int& counter, bool) override { counter = base; }

private:
    tk::Random random_;
};

// A fresh character state (as start-up leaves it) with the rules tables.
struct Generation {
    Generation() { applyStartValues(session, ch); }

    // A run drawing from `dice`.
    GeneratorRun run(GeneratorDice& dice) {
        return GeneratorRun{session, choices, scratch, stepRecords, ch, rules, dice};
    }

    // Sets the class as the "Use Specified Class" list does.
    void setClass(ClassCode classCode) {
        const ClassRow* c = classRow(classCode);
        ch.classes.classCode = letterOf(classCode);
        ch.classes.className = c ? std::string(c->name) : std::string();
    }

    // The step window record of type R that the runs fill.
    template <class R>
    R& step() {
        return stepRecords.get<R>();
    }

    Session session;
    GeneratorChoices choices;
    GeneratorScratch scratch;
    WorkRecords stepRecords;  // the step windows' records a run fills
    CharacterState ch;
    const RulesTables& rules = rulesTables();
};

// The names of skill slots 1 to 16 in use.
inline std::vector<std::string> usedSkillNames(const CharacterState& ch) {
    std::vector<std::string> names;
    for (int k = 1; k <= 16; ++k)
        if (ch.skills.skillSlots[k].isUsed == 1) names.push_back(ch.skills.skillSlots[k].name);
    return names;
}

// The language names held, in order.
inline std::vector<std::string> languages(const CharacterState& ch) {
    std::vector<std::string> names;
    for (int k = 2; k <= languageCount(ch) + 1; ++k) names.push_back(ch.languages.languagesKnown[k]);
    return names;
}

}  // namespace qelm::testing
