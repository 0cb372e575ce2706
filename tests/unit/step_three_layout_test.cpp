// The four windows of Step Three as start-up builds them.

#include <string>
#include <tuple>

#include "skill_language/skill_language.h"
#include "step_three_app.h"
#include "steps/bonus_language.h"
#include "steps/feat_window.h"
#include "steps/skill_window.h"

namespace qelm::testing {
namespace {

using LayoutTest = StepThreeTest;

// Follows the window's list of children, so an index in the result is the place in creation order.
// The pointers refer to controls held by the app and must not outlive it.
std::vector<const tk::Control*> controlsOf(const App& app, std::string_view window) {
    std::vector<const tk::Control*> out;
    for (tk::Id id : app.ui.control(window).children) out.push_back(&app.ui.control(id));
    return out;
}

// A control without a font of its own is not counted. The test for a set font has to come first,
// since only then may the value be read; the outcome adds 0 or 1.
int countFont(const std::vector<const tk::Control*>& controls, const tk::Font& font) {
    int n = 0;
    for (const tk::Control* c : controls) n += c->font && *c->font == font;
    return n;
}

// Works like countFont: a control that sets no background is left out instead of being compared
// with a default colour.
int countColour(const std::vector<const tk::Control*>& controls, tk::Colour colour) {
    int n = 0;
    for (const tk::Control* c : controls) n += c->background && *c->background == colour;
    return n;
}

// Checks the order of all 66 controls first, then samples single ones by name, and ends with
// counts over the whole window.
TEST_F(LayoutTest, SkillSelectionCreatesItsControlsTopToBottomThenLeftToRight) {
    auto controls = controlsOf(app, skillWindow);
    ASSERT_EQ(controls.size(), 66u);
    // Comparing neighbours is enough to prove the whole order. Height decides first and the left
    // edge only on equal height; the comparison is strict, so two controls at the same position
    // fail as well.
    for (std::size_t i = 1; i < controls.size(); ++i) {
        const tk::Control& a = *controls[i - 1];
        const tk::Control& b = *controls[i];
        EXPECT_TRUE(std::tie(a.y, a.x) < std::tie(b.y, b.x)) << a.name << " before " << b.name;
    }
    EXPECT_EQ(controls.front()->name, skillControls.skillListLabel);
    EXPECT_EQ(controls[4]->name, skillControls.skillList);
    EXPECT_EQ(controls[5]->name, skillControls.skillSlot1NameText);
    EXPECT_EQ(controls.back()->name, skillControls.skillChosenAbilityText);

    // Row k lies at 36 + 24 (k - 1): the name, the points edit and the ranks.
    const tk::Control& name8 = app.ui.control(skillControls.skillSlot8NameText);
    const tk::Control& edit8 = app.ui.control(skillControls.skillSlot8PointsEdit);
    const tk::Control& final8 = app.ui.control(skillControls.skillSlot8FinalText);
    // For row 8 the formula gives 36 + 24 * 7 = 204, shared by all three controls of the row. Row
    // 16 below gives 36 + 24 * 15 = 396.
    EXPECT_EQ(std::tie(name8.x, name8.y, name8.width, name8.height), std::make_tuple(504, 204, 148, 20));
    EXPECT_EQ(std::tie(edit8.x, edit8.y, edit8.width, edit8.height), std::make_tuple(684, 204, 36, 20));
    EXPECT_EQ(std::tie(final8.x, final8.y, final8.width, final8.height), std::make_tuple(760, 204, 32, 20));
    EXPECT_EQ(app.ui.control(skillControls.skillSlot16PointsEdit).y, 396);
    EXPECT_EQ(edit8.kind, tk::Kind::EditText);
    EXPECT_EQ(edit8.hint, "Enter how many ranks you wish to spend on this skill.");
    EXPECT_EQ(edit8.textLimit, 0);
    EXPECT_EQ(edit8.text, "");
    // Font and background are optional values, and false means that the control sets none. The
    // name field beside it does have a background but no font.
    EXPECT_FALSE(edit8.font);
    EXPECT_FALSE(edit8.background);
    EXPECT_EQ(name8.background, tk::rgb(55, 185, 200));
    EXPECT_FALSE(name8.font);
    EXPECT_FALSE(final8.background);

    const tk::Control& list = app.ui.control(skillControls.skillList);
    EXPECT_EQ(list.text, "Selct Skill");
    EXPECT_EQ(list.hint, "Select a skill to see its information.");
    EXPECT_EQ(app.ui.control(skillControls.removeSkillButton).hint,
              "Click here to remove a skill from the skill list. (Skill must be reduced to 0 ranks)");
    EXPECT_EQ(app.ui.control(skillControls.addSkillButton).text, ">>>  Add Skill To List  >>>");
    EXPECT_EQ(app.ui.control(skillControls.skillChosenClassText).font, (tk::Font{"Cataneo BT", 11, tk::attr::Bold}));
    EXPECT_EQ(app.ui.control(skillControls.pickFeatsButton).font, (tk::Font{"Cataneo BT", 14, 0}));
    // The counts cover controls that are not checked by name: a font or colour changed on one of
    // them alters a total.
    EXPECT_EQ(countFont(controls, {"Cataneo BT", 10, 0}), 10);
    EXPECT_EQ(countFont(controls, {"Cataneo BT", 12, 0}), 2);
    EXPECT_EQ(countColour(controls, tk::rgb(67, 188, 164)), 2);
    EXPECT_EQ(countColour(controls, tk::rgb(119, 179, 191)), 2);
    // 16 agrees with one coloured name field for each of the 16 skill rows.
    EXPECT_EQ(countColour(controls, tk::rgb(55, 185, 200)), 16);
}

// Checks the ends of the creation order, the fonts and colours by count, and the slot columns by
// their lowest fields.
TEST_F(LayoutTest, FeatsWindowHoldsThirtyControlsWithTheSlotColumns) {
    auto controls = controlsOf(app, featWindow);
    ASSERT_EQ(controls.size(), 30u);
    EXPECT_EQ(controls.front()->name, featControls.featList);
    EXPECT_EQ(controls.back()->name, featControls.featSlot10Text);
    EXPECT_EQ(countFont(controls, {"Cataneo BT", 10, 0}), 5);
    EXPECT_EQ(countFont(controls, {"Cataneo BT", 10, tk::attr::Bold}), 1);
    EXPECT_EQ(countColour(controls, tk::rgb(106, 134, 149)), 10);
    EXPECT_EQ(countColour(controls, tk::rgb(103, 143, 152)), 5);
    const tk::Control& slot5 = app.ui.control(featControls.featSlot5Text);
    const tk::Control& slot10 = app.ui.control(featControls.featSlot10Text);
    // Slots 5 and 10 share the height 468 and lie 260 apart, so each ends a column of five. Slot
    // 10 is further right, which also makes it the last control created.
    EXPECT_EQ(std::tie(slot5.x, slot5.y), std::make_tuple(12, 468));
    EXPECT_EQ(std::tie(slot10.x, slot10.y), std::make_tuple(272, 468));
    EXPECT_EQ(app.ui.control(featControls.featMeetsRequirementsText).text, "Meet requirements?");
    EXPECT_EQ(app.ui.control(featControls.chooseLanguagesButton).hint,
              "Click here to leave Feat selecter and go to language chooser.");
    EXPECT_EQ(app.ui.control(featControls.featList).hint,
              "Select a feat from the list to see its information/requirements.");
}

TEST_F(LayoutTest, LanguageWindowsAndTheirControls) {
    auto bonus = controlsOf(app, bonusLanguageWindow);
    ASSERT_EQ(bonus.size(), 9u);
    EXPECT_EQ(countFont(bonus, {"Cataneo BT", 11, 0}), 2);
    EXPECT_EQ(app.ui.control(bonusLanguageControls.takeLanguageButton).text, "Take Language  >>>");
    EXPECT_EQ(app.ui.control(bonusLanguageControls.takeLanguageButton).hint,
              "Click here to add selected spell to language list.");
    EXPECT_EQ(app.ui.control(bonusLanguageControls.removeLanguageButton).text, "<<< Remove Language");

    auto selector = controlsOf(app, skillLanguageWindow);
    ASSERT_EQ(selector.size(), 3u);
    // The selector's three controls set no font, background or hint, so anything added to one of
    // them fails with that control's name.
    for (const tk::Control* c : selector) {
        EXPECT_FALSE(c->font) << c->name;
        EXPECT_FALSE(c->background) << c->name;
        EXPECT_TRUE(c->hint.empty()) << c->name;
    }
    const tk::Control& list = app.ui.control(skillLanguageControls.languageList);
    // The list's text is its own control name. The name is turned into a std::string so that it
    // can be compared with the control's text inside the tuple.
    EXPECT_EQ(std::tie(list.text, list.x, list.y, list.width, list.height),
              std::make_tuple(std::string(skillLanguageControls.languageList), 40, 24, 200, 220));
}

// Looks at the app before any user action, so the lists and enabled states are those that start-up
// leaves behind.
TEST_F(LayoutTest, StartStatesOfTheListsAndButtons) {
    auto skills = rows(skillControls.skillList);
    ASSERT_EQ(skills.size(), 44u);
    EXPECT_EQ(skills.front(), "Appraise");
    // Index 33 counts from 0, so Ride is row 34, the number of its skill slot in the worksheet
    // test.
    EXPECT_EQ(skills[33], "Ride");
    EXPECT_EQ(skills.back(), "Use Rope");
    EXPECT_FALSE(app.ui.isEnabled(skillControls.addSkillButton));
    EXPECT_FALSE(app.ui.isEnabled(skillControls.removeSkillButton));
    // "Speak Language" is enabled from the start; whether the points suffice is decided when it is
    // pressed.
    EXPECT_TRUE(app.ui.isEnabled(skillControls.speakLanguageButton));

    auto feats = rows(featControls.featList);
    ASSERT_EQ(feats.size(), 85u);
    EXPECT_EQ(feats[13], "Impoved Disarm");
    EXPECT_EQ(feats.back(), "Two-Weapon Defense");
    // The control names are put together from the slot number, so renaming one breaks this loop.
    // An unused slot shows a single space, not an empty text.
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(app.ui.text("featSlot" + std::to_string(k) + "Text"), " ");
    EXPECT_FALSE(app.ui.isEnabled(featControls.skillFocusList));
    // This list can be used from the start although it is still empty, unlike the skill focus
    // list, which starts disabled.
    EXPECT_TRUE(app.ui.isEnabled(featControls.weaponProficiencyList));
    EXPECT_TRUE(rows(featControls.skillFocusList).empty());
    EXPECT_TRUE(rows(featControls.weaponProficiencyList).empty());
    // Building the windows and filling their lists must not run an event handler, as one could
    // change the character before the user has done anything.
    EXPECT_EQ(app.ui.handlersRun(), 0);
}

}  // namespace
}  // namespace qelm::testing
