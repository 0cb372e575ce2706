// Where the three windows that judge a feat's requirements differ: the Feats window of Step
// Three, Generate! and the level-up worksheet's Feats tab, each asked through its own window
// about the same character.

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include <set>

#include "character/feat_requirements.h"
#include "generator_test_support.h"
#include "levelup_fixture.h"
#include "race_class_names.h"
#include "rules/class_table.h"
#include "rules/feat_identity.h"
#include "rules/feat_list.h"
#include "steps/feat_window.h"

namespace feat_requirements_test {
namespace {

using qelm::ClassCode;
using qelm::Feat;
using qelm::Race;

// The verdicts of the three windows.
struct Verdicts {
    bool featsWindow, generator, worksheet;
    friend bool operator==(const Verdicts&, const Verdicts&) = default;
};

std::ostream& operator<<(std::ostream& out, const Verdicts& v) {
    return out << "{Feats window " << v.featsWindow << ", generator " << v.generator << ", worksheet " << v.worksheet
               << "}";
}

// The character of a case, as each window looks at it.
struct Candidate {
    qelm::Session& session;
    qelm::CharacterState& ch;
    int nextSlot = 3;  // slot 1 holds an automatic feat, slot 2 takes the generator's choice

    // Held as each window looks for a feat: in a feat slot under its code, and among the flags.
    void holds(Feat feat) { holdsInSlot(nextSlot++, feat); }
    void holdsInSlot(int slot, Feat feat) {
        ch.feats.featSlots[slot] = {"Held", qelm::featCode(feat)};
        ch.feats.featFlags[qelm::featNumber(feat)] = 1;
    }
    void setClass(ClassCode code, std::string name) {
        ch.classes.classCode = qelm::letterOf(code);
        ch.classes.className = std::move(name);
    }
    void proficientWithDagger() { ch.gear.classWeaponProficiency[2] = 1; }
};

struct DepartureCase {
    const char* what;
    Feat feat;
    void (*arrange)(Candidate&);
    Verdicts expected;
};

constexpr bool Y = true, N = false;

// Every place where the windows disagree today, and beside some a case where they agree.
const DepartureCase kDepartureCases[] = {
    // The ability totals each asks for
    // Generate! judges as the Feats window does: Acrobatic asks no Dexterity (it used to ask 15).
    {"Acrobatic, Dexterity 14", Feat::Acrobatic, [](Candidate& c) { c.session.abilityTotals.dex = 14; }, {Y, Y, Y}},
    {"Acrobatic, Dexterity 15", Feat::Acrobatic, [](Candidate& c) { c.session.abilityTotals.dex = 15; }, {Y, Y, Y}},
    {"Mobility, Dodge, Dexterity 12",
     Feat::Mobility,
     [](Candidate& c) {
         c.session.abilityTotals.dex = 12;
         c.holds(Feat::Dodge);
     },
     {N, N, Y}},
    {"Improved Disarm, Combat Expertise, Intelligence 12",
     Feat::ImprovedDisarm,
     [](Candidate& c) { c.holds(Feat::CombatExpertise); },
     {N, N, Y}},
    {"Improved Trip, Combat Expertise, Intelligence 12",
     Feat::ImprovedTrip,
     [](Candidate& c) { c.holds(Feat::CombatExpertise); },
     {N, N, Y}},
    {"Improved Feint, Combat Expertise, Intelligence 12",
     Feat::ImprovedFeint,
     [](Candidate& c) { c.holds(Feat::CombatExpertise); },
     {N, N, Y}},
    {"Improved Disarm, Combat Expertise, Intelligence 13",
     Feat::ImprovedDisarm,
     [](Candidate& c) {
         c.session.abilityTotals.int_ = 13;
         c.holds(Feat::CombatExpertise);
     },
     {Y, Y, Y}},
    {"Cleave, Power Attack, Strength 12", Feat::Cleave, [](Candidate& c) { c.holds(Feat::PowerAttack); }, {N, N, Y}},
    {"Improved Bull Rush, Power Attack, Strength 12",
     Feat::ImprovedBullRush,
     [](Candidate& c) { c.holds(Feat::PowerAttack); },
     {N, N, Y}},
    {"Improved Sunder, Power Attack, Strength 12",
     Feat::ImprovedSunder,
     [](Candidate& c) { c.holds(Feat::PowerAttack); },
     {N, N, Y}},
    {"Improved Overrun, Power Attack", Feat::ImprovedOverrun, [](Candidate& c) { c.holds(Feat::PowerAttack); }, {Y, Y, Y}},
    {"Two Weapon Fighting, Dexterity 14",
     Feat::TwoWeaponFighting,
     [](Candidate& c) { c.session.abilityTotals.dex = 14; },
     {Y, Y, N}},
    {"Run, a Wisdom total of -1", Feat::Run, [](Candidate& c) { c.session.abilityTotals.wis = -1; }, {Y, Y, N}},
    {"Run, every total 0", Feat::Run, [](Candidate& c) { c.session.abilityTotals = {0, 0, 0, 0, 0, 0}; }, {Y, Y, Y}},
    {"Natural Spell, a druid with Wisdom 13",
     Feat::NaturalSpell,
     [](Candidate& c) {
         c.setClass(ClassCode::Druid, "Druid");
         c.session.abilityTotals.wis = 13;
     },
     {N, N, Y}},
    // Ride: a skill slot of Step Three named so, or a rank in the worksheet's Ride
    {"Mounted Combat, Ride in skill slot 5 without a rank",
     Feat::MountedCombat,
     [](Candidate& c) { c.ch.skills.skillSlots[5].name = "Ride"; },
     {Y, Y, N}},
    {"Mounted Combat, a rank in the worksheet's Ride",
     Feat::MountedCombat,
     [](Candidate& c) { c.ch.skills.skillSlots[34].worksheetRanks = 1; },
     {N, N, Y}},
    {"Mounted Archery, Mounted Combat without Ride",
     Feat::MountedArchery,
     [](Candidate& c) { c.holds(Feat::MountedCombat); },
     {N, N, Y}},
    {"Trample, Mounted Combat without Ride", Feat::Trample, [](Candidate& c) { c.holds(Feat::MountedCombat); }, {N, N, Y}},
    {"Ride-By Attack, Mounted Combat without Ride",
     Feat::RideByAttack,
     [](Candidate& c) { c.holds(Feat::MountedCombat); },
     {N, N, Y}},
    // A held feat: in feat slots 1 to 10 (Generate! used to look in slots 1 to 9 only), or
    // among the feat flags
    {"Greater Spell Penetration, Spell Penetration in slot 9",
     Feat::GreaterSpellPenetration,
     [](Candidate& c) { c.holdsInSlot(9, Feat::SpellPenetration); },
     {Y, Y, Y}},
    {"Greater Spell Penetration, Spell Penetration in slot 10",
     Feat::GreaterSpellPenetration,
     [](Candidate& c) { c.holdsInSlot(10, Feat::SpellPenetration); },
     {Y, Y, Y}},
    {"Greater Spell Penetration, Spell Penetration among the flags only",
     Feat::GreaterSpellPenetration,
     [](Candidate& c) { c.ch.feats.featFlags[qelm::featNumber(Feat::SpellPenetration)] = 1; },
     {N, N, Y}},
    // The base attack: the first level's of the class, or the worksheet's
    {"Weapon Finesse, a fighter with base attack 0 now",
     Feat::WeaponFinesse,
     [](Candidate& c) {
         c.ch.combat.baseAttackBonuses[1] = 0;
         c.proficientWithDagger();
     },
     {Y, Y, N}},
    {"Weapon Focus, a rogue with base attack 3 now",
     Feat::WeaponFocus,
     [](Candidate& c) {
         c.setClass(ClassCode::Rogue, "Rogue");
         c.ch.combat.baseAttackBonuses[1] = 3;
         c.proficientWithDagger();
     },
     {N, N, Y}},
    {"Weapon Focus, a fighter proficient with no weapon", Feat::WeaponFocus, [](Candidate&) {}, {Y, Y, N}},
    {"Exotic Weapon Proficiency, base attack 0 now",
     Feat::ExoticWeaponProficiency,
     [](Candidate& c) { c.ch.combat.baseAttackBonuses[1] = 0; },
     {Y, Y, N}},
    {"Quick Draw, base attack 0 now", Feat::QuickDraw, [](Candidate& c) { c.ch.combat.baseAttackBonuses[1] = 0; }, {Y, Y, N}},
    // The class: the first level's class code, or what the character is or becomes
    {"Scribe Scroll, a sorcerer of caster level 0",
     Feat::ScribeScroll,
     [](Candidate& c) { c.setClass(ClassCode::Sorcerer, "Sorcerer"); },
     {Y, Y, N}},
    {"Scribe Scroll, a fighter of caster level 1",
     Feat::ScribeScroll,
     [](Candidate& c) { c.ch.classes.casterLevel = 1; },
     {N, N, Y}},
    {"Extra Turning, a paladin who cannot turn undead",
     Feat::ExtraTurning,
     [](Candidate& c) { c.setClass(ClassCode::Paladin, "Paladin"); },
     {Y, Y, N}},
    {"Improved Turning, a paladin who cannot turn undead",
     Feat::ImprovedTurning,
     [](Candidate& c) { c.setClass(ClassCode::Paladin, "Paladin"); },
     {Y, Y, N}},
    {"Extra Turning, a fighter who turns undead",
     Feat::ExtraTurning,
     [](Candidate& c) { c.ch.classes.canTurnUndead = 1; },
     {N, N, Y}},
    {"Spell Mastery, a fighter adding the Wizard",
     Feat::SpellMastery,
     [](Candidate& c) { c.ch.laterClasses.advancingClassName = "Wizard"; },
     {N, N, Y}},
    {"Spell Mastery, a wizard", Feat::SpellMastery, [](Candidate& c) { c.setClass(ClassCode::Wizard, "Wizard"); }, {Y, Y, Y}},
    {"Rapid Reload, the hand crossbow",
     Feat::RapidReload,
     [](Candidate& c) { c.ch.gear.classWeaponProficiency[64] = 1; },
     {Y, Y, Y}},
};

// A level-up in progress with the worksheet's Feats tab open; each case starts from a plain
// fighter holding no feat, proficient with no weapon, all abilities 10, base attack 1.
class FeatRequirementWindows : public levelup_test::LevelUpTest {
protected:
    void SetUp() override {
        advance(1);
        app.ui.userClick(qelm::worksheetControls.featsTab);
        qelm::CharacterState& c = ch();
        c.feats.featFlags = {};
        c.feats.featSlots = {};
        c.feats.featSlots[1] = {"Automatic", qelm::kUnlistedFeatCode};
        c.gear.classWeaponProficiency = {};
        c.combat.baseAttackBonuses[1] = 1;
        c.classes.casterLevel = 0;
        setAbilities({10, 10, 10, 10, 10, 10});
        app.ui.openWindow(qelm::featWindow);
        plainSession = app.session;
        plainCharacter = c;
    }

    Verdicts verdicts(const DepartureCase& c) {
        arrange(c);
        return {featsWindowVerdict(c.feat), generatorVerdict(c.feat), worksheetVerdict(c.feat)};
    }

    void arrange(const DepartureCase& c) {
        app.session = plainSession;
        ch() = plainCharacter;
        Candidate who{app.session, ch()};
        c.arrange(who);
    }

    bool featsWindowVerdict(Feat feat) {
        app.ui.setText(qelm::featControls.featMeetsRequirementsText, "");
        EXPECT_TRUE(app.ui.userChoose(qelm::featControls.featList, qelm::featCode(feat)));
        const std::string shown = app.ui.text(qelm::featControls.featMeetsRequirementsText);
        EXPECT_NE(shown, "") << "no verdict shown";
        return shown == "You meet the prerequisites for this feat";
    }

    // Generate! draws the feat, and Alertness after it when it is refused (or as the weapon
    // of a weapon group).
    bool generatorVerdict(Feat feat) {
        qelm::testing::Generation g;
        g.session = app.session;
        g.ch = ch();
        g.ch.feats.featsTaken = 1;
        g.ch.feats.featsToChoose = 1;
        qelm::testing::ScriptedDice dice({qelm::featCode(feat), qelm::featCode(Feat::Alertness)});
        auto run = g.run(dice);
        qelm::generateFeats(run);
        return g.ch.feats.featSlots[2].code == qelm::featCode(feat);
    }

    bool worksheetVerdict(Feat feat) {
        EXPECT_TRUE(app.ui.userChoose(qelm::worksheetControls.featList, qelm::featNumber(feat)));
        return text(qelm::worksheetControls.meetsRequirementsText) == "Yes";
    }

    qelm::Session plainSession;
    qelm::CharacterState plainCharacter;
};

TEST_F(FeatRequirementWindows, EachWindowKeepsItsOwnVerdictWhereTheyDiffer) {
    for (const DepartureCase& c : kDepartureCases) {
        const Verdicts v = verdicts(c);
        EXPECT_EQ(v, c.expected) << c.what;
        EXPECT_EQ(v.generator, v.featsWindow) << c.what << ": Generate! judges otherwise than the Feats window";
    }
}

// Each window's departures from the shared requirements, with the verdict that shows them.
struct DepartureList {
    const char* window;
    std::span<const qelm::FeatRequirement> rows;
    bool Verdicts::*verdict;
};
const DepartureList kDepartureLists[] = {
    {"worksheet", qelm::kWorksheetRequirements, &Verdicts::worksheet},
};

// A departure asks otherwise than the shared row, once a feat, and a case above shows its
// window judging otherwise than the Feats window, which asks the shared rows.
TEST(FeatRequirementDepartures, EachDepartureDiffersAndACaseShowsIt) {
    EXPECT_TRUE(qelm::kFeatsWindowReading.departures.empty());
    for (const DepartureList& list : kDepartureLists) {
        std::set<Feat> departed;
        for (const qelm::FeatRequirement& row : list.rows) {
            const std::string feat = qelm::rulesTables().featNames[qelm::featNumber(row.feat)];
            EXPECT_TRUE(departed.insert(row.feat).second) << list.window << ": " << feat << " listed twice";
            const qelm::FeatRequirement* shared = qelm::findFeatRequirement(row.feat);
            EXPECT_FALSE(shared && *shared == row) << list.window << ": " << feat << " asks what the shared row asks";
            EXPECT_TRUE(std::any_of(std::begin(kDepartureCases), std::end(kDepartureCases),
                                    [&](const DepartureCase& c) {
                                        return c.feat == row.feat && c.expected.*list.verdict != c.expected.featsWindow;
                                    }))
                << list.window << ": no case shows the departure of " << feat;
        }
    }
}

// The evaluator, asked as each window reads the character, gives that window's verdict.
TEST_F(FeatRequirementWindows, TheEvaluatorGivesEachWindowsVerdict) {
    for (const DepartureCase& c : kDepartureCases) {
        arrange(c);
        const Verdicts judged{qelm::requirementsMet(qelm::kFeatsWindowReading, c.feat, app.session, ch()),
                              qelm::requirementsMet(qelm::kFeatsWindowReading, c.feat, app.session, ch()),
                              qelm::requirementsMet(qelm::kWorksheetReading, c.feat, app.session, ch())};
        EXPECT_EQ(judged, c.expected) << c.what;
    }
}

}  // namespace
}  // namespace feat_requirements_test
