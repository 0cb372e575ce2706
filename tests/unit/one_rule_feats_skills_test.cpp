// The rules of feats, skills, languages and alignment that a character meets both when the
// player builds it step by step and when Generate! makes it: each rule is asked alone, through
// the step window's handlers and through seeded Generate! runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "character/class_feats.h"
#include "character/feat_requirements.h"
#include "generator_test_support.h"
#include "race_class_names.h"
#include "random/generator_run.h"
#include "rules/alignments.h"
#include "rules/class_table.h"
#include "rules/feat_list.h"
#include "rules/languages.h"
#include "rules/races.h"
#include "rules/skill_rules.h"
#include "shell/main_window.h"
#include "skill_language/skill_language.h"
#include "step_three_app.h"
#include "steps/bonus_language.h"
#include "steps/class_handlers.h"
#include "steps/class_tabs_controls.h"
#include "steps/feat_window.h"
#include "steps/known_languages.h"
#include "steps/skill_points.h"
#include "steps/skill_window.h"

namespace qelm {
namespace {

using testing::Generation;
using testing::QuickDice;
using testing::ScriptedDice;

// A started program whose step windows the player works by hand.
class FeatsSkillsByHand : public testing::StepThreeTest {
protected:
    // A new character at Step Three, with what "Finished Step 2" derives for its class.
    void beginAfresh(ClassCode classCode, Race race) {
        app.ch = CharacterState{};
        beginStepThree(classCode, race, 0);
        deriveLevelOne(app);
    }
};
using testing::Messages;

// The feat slots, counts, flags and armour a first-level character starts with.
struct StartingFeats {
    std::vector<FeatSlot> slots;
    int taken, toChoose;
    std::vector<int> flags, armour;
    friend bool operator==(const StartingFeats&, const StartingFeats&) = default;
};
std::ostream& operator<<(std::ostream& out, const StartingFeats& s) {
    for (const FeatSlot& slot : s.slots) out << slot.name << "/" << slot.code << "; ";
    return out << "taken " << s.taken << ", to choose " << s.toChoose;
}
StartingFeats startingFeats(const CharacterState& ch) {
    StartingFeats s{
        {ch.feats.featSlots.begin(), ch.feats.featSlots.end()}, ch.feats.featsTaken, ch.feats.featsToChoose, {}, {}};
    s.flags.assign(ch.feats.featFlags.begin(), ch.feats.featFlags.end());
    s.armour.assign(ch.gear.armorProficiencyFlags.begin(), ch.gear.armorProficiencyFlags.end());
    return s;
}

// A generated character's free feats: the slots after its automatic ones.
int automaticFeatCount(const CharacterState& ch, int monkBonusFeat) {
    const ClassRow* c = classRow(ch.classes.firstClass());
    return c ? automaticFeats(*c, monkBonusFeat, hasWarDomain(ch)).count : 0;
}

// Every phase of Generate! for the class, with seeded draws.
void generateWhole(Generation& g, ClassCode classCode, std::uint64_t seed, int logic = 1) {
    g.choices.generatorLogicIndex = logic;
    g.choices.generatorClassIndex = classRowNumber(classCode);
    g.setClass(classCode);
    QuickDice dice(seed);
    auto run = g.run(dice);
    for (const GeneratorPhase& phase : generatorPhases()) phase.run(run);
}

// --- the class's automatic feats ----------------------------------------------------------------

// "Finished Step 2" and Generate!'s phase 2 give every class the same automatic feats, under
// the feat table's codes: a bard's and a druid's Shield Proficiency is feat 37, a wizard's
// Scribe Scroll feat 47. (Generate! used to put the bard's shield under 22, the druid's under
// 4 with an unnamed fourth slot under 22, and the wizard's Scribe Scroll under 0.)
TEST_F(FeatsSkillsByHand, AClassesAutomaticFeatsAreTheSameByHandAndAtRandom) {
    struct Variant {
        ClassCode classCode;
        char domain;
        int monkBonusFeat;
    };
    std::vector<Variant> variants;
    for (ClassCode code : everyClass()) variants.push_back({code, 'b', 1});
    variants.push_back({ClassCode::Monk, 'b', 2});
    variants.push_back({ClassCode::Cleric, 'w', 1});
    for (const Variant& v : variants) {
        for (Race race : {Race::Human, Race::Elf}) {
            const std::string who =
                nameOf(v.classCode) + " " + v.domain + " " + nameOf(race) + " " + std::to_string(v.monkBonusFeat);
            app.ch = CharacterState{};
            applyStartValues(app.session, app.ch);
            app.ch.classes.classCode = letterOf(v.classCode);
            app.ch.identity.raceCode = letterOf(race);
            app.ch.classes.domainCode1 = 'a';
            app.ch.classes.domainCode2 = v.domain;
            app.session.monkBonusFeat = v.monkBonusFeat;
            deriveLevelOne(app);

            Generation g;
            g.setClass(v.classCode);
            g.ch.identity.raceCode = letterOf(race);
            g.ch.classes.domainCode1 = 'a';
            g.ch.classes.domainCode2 = v.domain;
            g.session.monkBonusFeat = v.monkBonusFeat;
            ScriptedDice dice({});
            auto run = g.run(dice);
            run.skillPoints = 0;
            generateSkillsAndClassFeats(run);

            EXPECT_EQ(startingFeats(g.ch), startingFeats(app.ch)) << who;
            std::set<int> codes;
            for (int k = 1; k <= g.ch.feats.featsTaken; ++k) {
                const int code = g.ch.feats.featSlots[k].code;
                EXPECT_TRUE(code == kUnlistedFeatCode || (code >= 1 && code <= kListedFeatCount)) << who << k;
                EXPECT_TRUE(code == kUnlistedFeatCode || codes.insert(code).second) << who << " twice: " << code;
            }
        }
    }
    const ClassRow& bard = *classRow(ClassCode::Bard);
    EXPECT_EQ(bard.feats[4].code, featCode(Feat::ShieldProficiency));
    EXPECT_EQ(classRow(ClassCode::Wizard)->feats[1].code, featCode(Feat::ScribeScroll));
}

struct HeldFeatCase {
    ClassCode classCode;
    Feat drawn;
    bool duplicate;  // held already; otherwise its prerequisite fails
};
// A bard's Shield Proficiency and a wizard's Scribe Scroll are held already, and a druid holds
// light armour and shields but not medium armour, so Heavy is refused. The Feats window says
// so, and Generate! draws again. (Generate! used to take all three.)
const HeldFeatCase kHeldFeatCases[] = {
    {ClassCode::Bard, Feat::ShieldProficiency, true},
    {ClassCode::Wizard, Feat::ScribeScroll, true},
    {ClassCode::Druid, Feat::ArmorProficiencyHeavy, false},
    {ClassCode::Druid, Feat::ShieldProficiency, true},
    // Held under the druid's own name: the draw leaves Simple Weapon Proficiency's flag unset,
    // as by hand (Generate! used to set it though it took nothing).
    {ClassCode::Druid, Feat::SimpleWeaponProficiency, true},
};

TEST_F(FeatsSkillsByHand, TheFeatsWindowRefusesAFeatHeldOrUnmetAndGenerateDrawsAgain) {
    for (const HeldFeatCase& c : kHeldFeatCases) {
        const int code = featCode(c.drawn);
        const std::string who = nameOf(c.classCode) + " " + std::string(featRow(code).name);
        beginAfresh(c.classCode, Race::Elf);
        const StartingFeats before = startingFeats(app.ch);
        app.ui.openWindow(featWindow);
        ASSERT_TRUE(app.ui.userChoose(featControls.featList, code)) << who;
        EXPECT_EQ(app.ui.text(featControls.featMeetsRequirementsText),
                  c.duplicate ? "You meet the prerequisites for this feat"
                              : "You DO NOT meet the prerequisites for this feat")
            << who;
        // A weapon proficiency feat is taken with a weapon of its group.
        if (featRow(code).target == TargetList::WeaponGroup) {
            ASSERT_TRUE(app.ui.userChoose(featControls.weaponProficiencyList, 1)) << who;
        }
        if (c.duplicate) answerNext(tk::Answer::No);
        ASSERT_TRUE(app.ui.userClick(featControls.takeFeatButton));
        EXPECT_EQ(takeMessages(), Messages{c.duplicate ? "Duplicate Feat|You already have this feat!\n\nDo you still "
                                                         "wish to add it?"
                                                       : "Unable to Take Feat|You do not meet the prerequisites for "
                                                         "this feat.\nPlease select another feat."})
            << who;
        EXPECT_EQ(startingFeats(app.ch), before) << who;

        Generation g;
        g.setClass(c.classCode);
        g.ch.identity.raceCode = letterOf(Race::Elf);
        ScriptedDice dice({code, featCode(Feat::Alertness)});
        auto run = g.run(dice);
        run.skillPoints = 0;
        generateSkillsAndClassFeats(run);
        const int automatic = g.ch.feats.featsTaken;
        generateFeats(run);
        EXPECT_TRUE(dice.usedUp()) << who;
        EXPECT_EQ(g.ch.feats.featsTaken, automatic + 1) << who;
        EXPECT_EQ(g.ch.feats.featSlots[automatic + 1].code, featCode(Feat::Alertness)) << who;
        const int flag = featNumber(c.drawn);
        EXPECT_EQ(g.ch.feats.featFlags[flag], app.ch.feats.featFlags[flag]) << who << ": its flag";
    }
}

// Whole seeded runs of every class under both logics: no feat is held twice, each free feat
// meets its prerequisites as the Feats window judges them, and each Skill Focus names a skill
// the character has.
TEST(OneRuleFeats, GenerateHoldsNoFeatTwiceAndEachFreeFeatMeetsItsPrerequisites) {
    int focuses = 0;
    for (int logic : {1, 2}) {
        for (ClassCode code : everyClass()) {
            for (std::uint64_t seed = 1; seed <= 30; ++seed) {
                Generation g;
                generateWhole(g, code, seed * 7 + static_cast<std::uint64_t>(logic), logic);
                const CharacterState& ch = g.ch;
                const std::string who = nameOf(code) + " seed " + std::to_string(seed);
                std::set<int> codes;
                for (int k = 1; k <= ch.feats.featsTaken; ++k) {
                    const int held = ch.feats.featSlots[k].code;
                    EXPECT_TRUE(held == kUnlistedFeatCode || codes.insert(held).second) << who << " twice: " << held;
                }
                for (int k = automaticFeatCount(ch, g.session.monkBonusFeat) + 1; k <= ch.feats.featsTaken; ++k) {
                    const std::optional<Feat> feat = listedFeat(ch.feats.featSlots[k].code);
                    ASSERT_TRUE(feat) << who << " slot " << k;
                    EXPECT_TRUE(requirementsMet(kFeatsWindowReading, *feat, g.session, ch))
                        << who << ": " << ch.feats.featSlots[k].name;
                }
                if (featSlotsHold(ch, featCode(Feat::ArmorProficiencyHeavy))) {
                    EXPECT_TRUE(featSlotsHold(ch, featCode(Feat::ArmorProficiencyMedium))) << who;
                }
                for (int k = 1; k <= 16; ++k) {
                    if (ch.skills.skillSlots[k].hasFocus != 1) continue;
                    ++focuses;
                    EXPECT_TRUE(holdsSkill(ch, k)) << who << ": Skill Focus on empty slot " << k;
                }
            }
        }
    }
    EXPECT_GT(focuses, 0) << "no Skill Focus was drawn";
}

// --- Skill Focus --------------------------------------------------------------------------------

// The one rule: a skill slot in use may take the focus, an empty one may not, nor the slot of
// Generate!'s "Speak Language" (by hand no skill slot holds it).
TEST(OneRuleFeats, SkillFocusNamesOnlyASlotThatHoldsASkill) {
    CharacterState ch;
    ch.skills.skillSlots[2] = {.isUsed = 1, .name = "Listen"};
    ch.skills.skillSlots[3] = {.isUsed = 1, .name = "Speak Language"};  // languages, not a skill
    EXPECT_FALSE(holdsSkill(ch, 1));
    EXPECT_FALSE(holdsSkill(ch, 3));
    EXPECT_TRUE(holdsSkill(ch, 2));
    EXPECT_FALSE(holdsSkill(ch, 0));
    EXPECT_FALSE(holdsSkill(ch, 45));
}

// The Feats window takes Skill Focus only on a row that holds a skill; Generate! draws an
// empty slot again. (Generate! used to mark slot 3 empty as it was: a feat spent for nothing.)
TEST_F(FeatsSkillsByHand, SkillFocusLandsOnASkillTheCharacterHasByHandAndAtRandom) {
    beginAfresh(ClassCode::Fighter, Race::Elf);
    addSkill(19);  // Jump, in row 1
    app.ui.openWindow(featWindow);
    ASSERT_TRUE(app.ui.userChoose(featControls.featList, featCode(Feat::SkillFocus)));
    ASSERT_TRUE(app.ui.userChoose(featControls.skillFocusList, 3));  // an empty row
    ASSERT_TRUE(app.ui.userClick(featControls.takeFeatButton));
    EXPECT_EQ(takeMessages(), Messages{"Unable to Take Feat|You must select a skill to focus on."});
    ASSERT_TRUE(app.ui.userChoose(featControls.skillFocusList, 1));
    ASSERT_TRUE(app.ui.userClick(featControls.takeFeatButton));
    EXPECT_EQ(app.ch.skills.skillSlots[1].hasFocus, 1);
    EXPECT_EQ(app.ch.skills.skillSlots[3].hasFocus, 0);

    Generation g;
    g.setClass(ClassCode::Fighter);
    g.ch.identity.raceCode = letterOf(Race::Elf);
    g.ch.feats.featsTaken = 1;
    g.ch.feats.featsToChoose = 1;
    g.ch.skills.skillSlots[1] = {.isUsed = 1, .name = "Jump"};
    ScriptedDice dice({featCode(Feat::SkillFocus), 3, 1});
    auto run = g.run(dice);
    generateFeats(run);
    EXPECT_TRUE(dice.usedUp());
    EXPECT_EQ(g.ch.skills.skillSlots[1].hasFocus, 1);
    EXPECT_EQ(g.ch.skills.skillSlots[3].hasFocus, 0);
}

// --- a cleric's domain class skills -------------------------------------------------------------

constexpr int kKnowledgeNature = 25;

// Animal, Knowledge and Plant make Knowledge (nature) a cleric's class skill; Trickery Bluff,
// Disguise and Hide.
TEST(OneRuleSkills, AClericsDomainsOpenTheirClassSkills) {
    EXPECT_EQ(skillClassFlag(kKnowledgeNature, ClassCode::Cleric, 'o', 'a'), 1);
    EXPECT_EQ(skillClassFlag(kKnowledgeNature, ClassCode::Cleric, 'a', 'b'), 1);
    EXPECT_EQ(skillClassFlag(kKnowledgeNature, ClassCode::Cleric, 'a', 'c'), 2);
    EXPECT_EQ(skillClassFlag(kKnowledgeNature, ClassCode::Fighter, 'o', 'b'),
              2);                                                  // a domain letter counts for a cleric only
    EXPECT_EQ(skillClassFlag(3, ClassCode::Cleric, 'a', 't'), 1);  // Bluff: Trickery
}

// The Skill Selection window calls a Plant cleric's Knowledge (nature) a class skill, and
// Generate! buys it as one: a rank a point. (Generate! used to buy it cross-class, at half
// the ranks.)
TEST_F(FeatsSkillsByHand, APlantClericsKnowledgeNatureIsAClassSkillByHandAndAtRandom) {
    app.ch.classes.domainCode1 = 'o';
    app.ch.classes.domainCode2 = 'a';
    beginStepThree(ClassCode::Cleric, Race::Human, 0);
    ASSERT_TRUE(app.ui.userChoose(skillControls.skillList, kKnowledgeNature));
    EXPECT_EQ(app.ui.text(skillControls.skillChosenClassText), "CLASS SKILL");

    const std::string name = rulesTables().skillNames[kKnowledgeNature];
    int seen = 0;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        Generation g;
        g.setClass(ClassCode::Cleric);
        g.ch.identity.raceCode = letterOf(Race::Human);
        g.ch.classes.domainCode1 = 'o';
        g.ch.classes.domainCode2 = 'a';
        QuickDice dice(seed);
        auto run = g.run(dice);
        run.skillPoints = 24;
        generateSkillsAndClassFeats(run);
        for (int k = 1; k <= 16; ++k) {
            const SkillSlot& slot = g.ch.skills.skillSlots[k];
            if (slot.name != name) continue;
            ++seen;
            EXPECT_EQ(slot.classSkill, 1) << seed;
            EXPECT_EQ(slot.ranks, slot.points) << seed;
        }
    }
    EXPECT_GT(seen, 0);
}

// --- Speak Language -----------------------------------------------------------------------------

// The Skill Language Selector charges 2 points a language (a bard 1): four points buy a
// fighter two languages, and the 4 points Generate!'s skill draw spends on "Speak Language"
// buy two as well. On both roads they are the first languages known and take no skill slot.
// (Generate! used to keep a "Speak Language" skill slot and list its languages last.)
TEST_F(FeatsSkillsByHand, SpeakLanguageTeachesOneLanguageARankByHandAndAtRandom) {
    struct Case {
        ClassCode classCode;
        int points, languages;
    };
    const Case cases[] = {
        {ClassCode::Fighter, 4, 2}, {ClassCode::Fighter, 2, 1}, {ClassCode::Bard, 3, 3}, {ClassCode::Bard, 1, 1}};
    const LanguageList& offered = skillLanguageChoices(Race::Elf);
    for (const Case& c : cases) {
        const std::string who = nameOf(c.classCode) + " " + std::to_string(c.points);
        beginStepThree(c.classCode, Race::Elf, 0);
        setKnownLanguages(app.ch, {});
        app.ch.skills.languageSkillPoints = 0;
        app.ch.skills.skillSlots[1].points = app.ch.skills.skillPointsTotal - c.points;
        recountSkillPoints(app.session, app.ch);
        int bought = 0;
        for (int row = 1; row <= 6; ++row) {
            app.ui.closeWindow(skillLanguageWindow);
            ASSERT_TRUE(app.ui.userClick(skillControls.speakLanguageButton));
            if (!app.ui.isOpen(skillLanguageWindow)) break;
            ASSERT_TRUE(app.ui.userChoose(skillLanguageControls.languageList, row));
            ASSERT_TRUE(app.ui.userClick(skillLanguageControls.takeLanguageButton));
            ++bought;
        }
        takeMessages();
        EXPECT_EQ(bought, c.languages) << who << " by hand";
        EXPECT_EQ(app.ch.skills.languageSkillPoints, c.points) << who;
        EXPECT_EQ(languageCount(app.ch), c.languages) << who;  // the race's own follow them

        Generation g;
        g.setClass(c.classCode);
        g.ch.identity.raceCode = letterOf(Race::Elf);
        g.ch.skills.languageSkillPoints = c.points;  // as the skill draw leaves them
        QuickDice dice(5);
        auto run = g.run(dice);
        generateLanguagesAndGold(run);
        const std::vector<std::string> known = testing::languages(g.ch);
        ASSERT_EQ(known.size(), 2u + static_cast<std::size_t>(c.languages)) << who << " at random";
        const auto own = known.begin() + c.languages;
        EXPECT_EQ(std::vector<std::string>(own, known.end()), (std::vector<std::string>{"Common", "Elven"})) << who;
        for (auto k = known.begin(); k != own; ++k)
            EXPECT_NE(std::find(offered.begin(), offered.end(), *k), offered.end()) << who << " " << *k;
        for (const SkillSlot& slot : g.ch.skills.skillSlots) EXPECT_NE(slot.name, "Speak Language") << who;
    }
}

// --- class bonus languages ----------------------------------------------------------------------

struct BonusLanguageCase {
    ClassCode classCode;
    Race race;
    std::vector<std::string> added;  // after the race's rows
};
// A cleric is offered Celestial, Abyssal and Infernal, a druid Sylvan and a wizard Draconic,
// after the race's own rows and each once. (The window used to offer none of them.)
const BonusLanguageCase kBonusLanguageCases[] = {
    {ClassCode::Cleric, Race::Dwarf, {"Celestial", "Abyssal", "Infernal"}},
    {ClassCode::Cleric, Race::HalfOrc, {"Celestial", "Infernal"}},  // a half orc is offered Abyssal already
    {ClassCode::Druid, Race::Gnome, {"Sylvan"}},
    {ClassCode::Druid, Race::Elf, {}},  // an elf is offered Sylvan already
    {ClassCode::Wizard, Race::Halfling, {"Draconic"}},
    {ClassCode::Wizard, Race::Human, {}},
    {ClassCode::Fighter, Race::Dwarf, {}},
};

TEST(OneRuleLanguages, AClassesBonusLanguagesFollowItsRacesEachOnce) {
    for (const BonusLanguageCase& c : kBonusLanguageCases) {
        const LanguageList& race = raceLanguageChoices(c.race);
        LanguageList expected = race;
        expected.insert(expected.end(), c.added.begin(), c.added.end());
        EXPECT_EQ(bonusLanguageChoices(c.race, c.classCode), expected) << c.classCode << c.race;
    }
}

// The Choose Bonus Languages window lists the class's languages after the race's rows, which
// keep their places, and the player takes the last; Generate! draws the same row of the same
// list.
TEST_F(FeatsSkillsByHand, AClassesBonusLanguagesAreOfferedByHandAndAtRandom) {
    for (const BonusLanguageCase& c : kBonusLanguageCases) {
        const std::string who = nameOf(c.classCode) + " " + nameOf(c.race);
        app.ch = CharacterState{};
        applyStartValues(app.session, app.ch);
        app.ch.classes.classCode = letterOf(c.classCode);
        app.ch.identity.raceCode = letterOf(c.race);
        app.ch.languages.bonusLanguagesLeft = 1;
        setLanguageCount(app.ch, 0);
        app.ui.openWindow(featWindow);
        openBonusLanguageWindow(app);
        const std::vector<std::string> offered = rows(bonusLanguageControls.languageChoiceList);
        const LanguageList& race = raceLanguageChoices(c.race);
        ASSERT_EQ(offered.size(), race.size() + c.added.size()) << who;
        for (std::size_t k = 0; k < race.size(); ++k) EXPECT_EQ(offered[k], race[k]) << who << " row " << k + 1;
        EXPECT_TRUE(std::equal(c.added.begin(), c.added.end(), offered.end() - static_cast<std::ptrdiff_t>(c.added.size())))
            << who;
        const int last = static_cast<int>(offered.size());
        ASSERT_TRUE(app.ui.userChoose(bonusLanguageControls.languageChoiceList, last));
        ASSERT_TRUE(app.ui.userClick(bonusLanguageControls.takeLanguageButton));
        ASSERT_TRUE(app.ui.userClick(bonusLanguageControls.finishedButton));
        const std::vector<std::string> byHand = testing::languages(app.ch);
        ASSERT_FALSE(byHand.empty()) << who;
        EXPECT_EQ(byHand.back(), offered.back()) << who;

        Generation g;
        g.setClass(c.classCode);
        g.ch.identity.raceCode = letterOf(c.race);
        g.session.abilityModifiers.int_ = 1;
        ScriptedDice dice({last, 1, 1, 1, 1, 1, 1});  // the language, then the gold dice
        auto run = g.run(dice);
        generateLanguagesAndGold(run);
        EXPECT_EQ(g.scratch.bonusLanguageCandidates, offered) << who;
        EXPECT_EQ(testing::languages(g.ch).back(), offered.back()) << who;
    }
}

// --- a bard's alignment -------------------------------------------------------------------------

// Step Two's Bard list offers Chaotic Neutral after its five rows, and "Finished Step 2" takes
// it; Generate! draws a bard's alignment among the same six. (The list used to lack it.)
TEST_F(FeatsSkillsByHand, ABardMayBeChaoticNeutralByHandAndAtRandom) {
    app.ch.progress.stepOneDone = 1;
    app.ch.identity.raceCode = letterOf(Race::Human);
    ASSERT_TRUE(app.ui.userClick(mainWindowControls.stepTwoButton));
    app.session.abilityTotals = {12, 12, 12, 12, 12, 12};
    app.session.abilityModifiers = {1, 1, 1, 1, 1, 1};
    app.session.scoresGenerated = 1;
    ASSERT_TRUE(app.ui.userClick(findClass(ClassCode::Bard)->tabItem));
    const std::vector<std::string> offered = rows(findClass(ClassCode::Bard)->alignmentList);
    const std::vector<std::string> before = {"Chaotic Good", "Neutral Good", "True Neutral", "Neutral Evil",
                                             "Chaotic Evil"};
    ASSERT_EQ(offered.size(), 6u);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), offered.begin()));
    EXPECT_EQ(offered[5], "Chaotic Neutral");
    ASSERT_TRUE(app.ui.userChoose(findClass(ClassCode::Bard)->alignmentList, 6));
    ASSERT_TRUE(app.ui.userClick(classTabsControls.finishedButton));
    EXPECT_EQ(takeMessages(), Messages{});
    EXPECT_EQ(app.ch.progress.stepTwoDone, 1);
    EXPECT_EQ(app.ch.identity.alignment, "Chaotic Neutral");

    std::set<std::string> drawn;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        Generation g;
        g.setClass(ClassCode::Bard);
        g.ch.identity.raceCode = letterOf(Race::Human);
        QuickDice dice(seed);
        auto run = g.run(dice);
        generateClassBasics(run);
        drawn.insert(g.ch.identity.alignment);
    }
    EXPECT_EQ(drawn, std::set<std::string>(offered.begin(), offered.end()));
}

// --- race facts both roads count ----------------------------------------------------------------

// The bonus feat, the saves and the size that Steps One, Two and Five and Generate! all read
// are every race's own row: a human's bonus feat, a halfling's saves, a small race's size.
TEST(OneRuleRaces, AHumansBonusFeatAHalflingsSavesAndTheSmallSize) {
    for (const RaceRow& race : kRaceRows) {
        EXPECT_EQ(raceBonusFeats(race.race), race.bonusFeats) << race.name;
        EXPECT_EQ(raceSaveBonus(race.race), race.saveBonus) << race.name;
        EXPECT_EQ(raceSizeModifier(race.race), race.size == Size::Small ? 1 : 0) << race.name;
    }
    EXPECT_EQ(raceBonusFeats(Race::Human), 1);
    EXPECT_EQ(raceSaveBonus(Race::Halfling), 1);
    for (Race small : {Race::Halfling, Race::Gnome}) EXPECT_EQ(raceSizeModifier(small), 1) << small;
    for (Race none : {Race::None, Race::Other}) {
        EXPECT_EQ(raceBonusFeats(none), 0) << none;
        EXPECT_EQ(raceSaveBonus(none), 0) << none;
        EXPECT_EQ(raceSizeModifier(none), 0) << none;
    }
}

}  // namespace
}  // namespace qelm
