/*
 * Compares the level-up windows, as the program builds them, with fixed counts, positions,
 * captions, colours and fonts, and checks which event handlers are attached. Controls are reached
 * either by name or through a helper that gathers everything below a window. Most tests only read
 * the control tree; two also act on it, one by typing into a rank box and one by setting a box's
 * text to see its handler run. The expected numbers depend on one another, so adding or moving a
 * control can mean changing several of them.
 */
#include <functional>
#include <map>
#include <set>

#include "levelup/levelup.h"
#include "levelup/worksheet_controls.h"
#include "levelup_fixture.h"

namespace levelup_test {
namespace {

using Windows = LevelUpTest;

// Every control below a window, in creation order.
std::vector<const tk::Control*> controlsOf(const qelm::App& app, std::string_view window) {
    // The window itself is not in the result, only its descendants at every depth, such as tab
    // items and the controls on their pages.
    std::vector<const tk::Control*> all;
    // The lambda calls itself, which needs a named std::function captured by reference; an auto
    // lambda could not refer to its own name here.
    std::function<void(tk::Id)> walk = [&](tk::Id id) {
        for (tk::Id child : app.ui.control(id).children) {
            all.push_back(&app.ui.control(child));
            walk(child);
        }
    };
    walk(app.ui.id(window));
    // The walk goes depth first, so its order follows nesting. Sorting by id makes front() the
    // control created first, which the small windows' test relies on.
    std::sort(all.begin(), all.end(), [](auto* a, auto* b) { return a->id < b->id; });
    return all;
}

TEST_F(Windows, EachWindowHoldsItsControls) {
    const std::map<std::string_view, std::size_t> counts = {{qelm::levelUpWindow, 5},
                                                            {qelm::multiclassKickerWindow, 3},
                                                            {qelm::advanceClassKickerWindow, 3},
                                                            {qelm::advancementWorksheetWindow, 257},
                                                            {qelm::abilityIncreaseWindow, 14}};
    for (const auto& [window, count] : counts) EXPECT_EQ(controlsOf(app, window).size(), count) << window;
    // nothing is checked, disabled or hidden at start
    for (const auto& [window, count] : counts)
        for (const tk::Control* c : controlsOf(app, window)) {
            EXPECT_TRUE(c->enabled) << c->name;
            EXPECT_TRUE(c->visible) << c->name;
            EXPECT_FALSE(c->checked) << c->name;
            EXPECT_TRUE(c->hint.empty()) << c->name;
        }
}

TEST_F(Windows, TheWorksheetsColoursAndFonts) {
    // Only controls that set their own colour or font are counted; the others leave these optional
    // fields empty. The colour counts add up to 115 of the worksheet's 257 controls, the font
    // counts to 29.
    std::map<tk::Colour, int> colours;
    std::map<std::pair<std::string, int>, int> fonts;
    for (const tk::Control* c : controlsOf(app, qelm::advancementWorksheetWindow)) {
        if (c->background) ++colours[*c->background];
        if (c->font) {
            ++fonts[{c->font->face, c->font->points}];
            EXPECT_EQ(c->font->attributes, 0) << c->name;
        }
    }
    EXPECT_EQ(colours, (std::map<tk::Colour, int>{{tk::rgb(157, 152, 142), 7},
                                                  {tk::rgb(186, 183, 175), 21},
                                                  {tk::rgb(202, 199, 193), 84},
                                                  {tk::rgb(174, 170, 162), 3}}));
    EXPECT_EQ(fonts,
              (std::map<std::pair<std::string, int>, int>{
                  {{"Cataneo BT", 10}, 23}, {{"Cataneo BT", 11}, 4}, {{"Cataneo BT", 14}, 1}, {{"Cataneo BT", 150}, 1}}));
}

TEST_F(Windows, TheWorksheetsTabsAndPages) {
    const auto& tabs = app.ui.control(qelm::worksheetControls.tabs);
    EXPECT_EQ(tabs.width, 808);
    EXPECT_EQ(tabs.height, 548);
    std::vector<std::string> captions;
    // Captions are compared with their trailing spaces. The two spare tabs show their own control
    // names as captions, and the last tab has an empty one.
    for (tk::Id item : tabs.children) captions.push_back(app.ui.control(item).text);
    EXPECT_EQ(captions, (std::vector<std::string>{
                            "  Basics              ", "  Skills              ", "  Feats               ",
                            "  Spells              ", std::string(qelm::worksheetControls.spareTab1),
                            std::string(qelm::worksheetControls.spareTab2), "  Finish                         ", ""}));
    // These pages hold 68 + 141 + 22 + 16 + 1 + 0 = 248 controls. With the eight tab items and the
    // tab control itself that makes the 257 expected of the whole worksheet.
    const std::map<std::string_view, std::size_t> pages = {
        {qelm::worksheetControls.basicsTab, 68}, {qelm::worksheetControls.skillsTab, 141},
        {qelm::worksheetControls.featsTab, 22},  {qelm::worksheetControls.spellsTab, 16},
        {qelm::worksheetControls.finishTab, 1},  {qelm::worksheetControls.spareTab1, 0}};
    for (const auto& [item, count] : pages) EXPECT_EQ(app.ui.control(item).children.size(), count) << item;
    const auto& finish = app.ui.control(qelm::worksheetControls.finishButton);
    EXPECT_EQ(std::tie(finish.x, finish.y, finish.width, finish.height), std::make_tuple(640, 476, 140, 28));
}

TEST_F(Windows, TheSkillRowsStandInThreeColumns) {
    // Rows stand 28 apart from y 92, and the columns begin at skills 1, 16 and 31: skill 15 is at
    // 92 + 14 * 28 = 484, skill 44 at 92 + 13 * 28 = 456. The box begins where the label ends and
    // the mark 28 further on, so the wider labels of skills 20 and 26 push both right: 228 + 208 =
    // 436, then 464.
    const struct {
        int skill;
        int labelX, labelWidth, boxX, markX, y;
        const char* markCaption;
    } cases[] = {
        {1, 16, 148, 164, 192, 92, "21"},    {15, 16, 148, 164, 192, 484, "35"},
        {16, 228, 148, 376, 404, 92, "36"},  {17, 228, 148, 376, 404, 120, "1437"},
        {20, 228, 208, 436, 464, 204, "40"}, {26, 228, 212, 440, 468, 372, "46"},
        {30, 228, 148, 376, 404, 484, "50"}, {31, 500, 148, 648, 676, 92, "1451"},
        {44, 500, 148, 648, 676, 456, "64"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skill);
        // The name arrays count from 0 and skills from 1, hence the subtraction; the rules'
        // skillNames is indexed by the skill number itself.
        const tk::Control& box = app.ui.control(qelm::kRankBoxNames[static_cast<std::size_t>(c.skill - 1)]);
        const tk::Control& mark = app.ui.control(qelm::kClassMarkNames[static_cast<std::size_t>(c.skill - 1)]);
        // The label is found by its id, so each label must be created immediately before its rank
        // box.
        const tk::Control& label = app.ui.control(box.id - 1);
        EXPECT_EQ(label.text, app.rules.skillNames[c.skill]);
        EXPECT_EQ(std::tie(label.x, label.width, label.y), std::tie(c.labelX, c.labelWidth, c.y));
        EXPECT_EQ(std::tie(box.x, box.y, box.width, box.height), std::make_tuple(c.boxX, c.y, 28, 20));
        EXPECT_EQ(std::tie(mark.x, mark.y), std::tie(c.markX, c.y));
        EXPECT_EQ(mark.text, c.markCaption);
        EXPECT_EQ(mark.kind, tk::Kind::CText);
    }
    for (std::string_view name : qelm::kRankBoxNames) {
        const tk::Control& box = app.ui.control(name);
        EXPECT_TRUE(box.has(tk::style::ES_NUMBER)) << name;
        EXPECT_EQ(box.textLimit, 2) << name;
        EXPECT_EQ(box.text, "");
    }
    app.ui.openWindow(qelm::advancementWorksheetWindow);
    app.ui.userClick(qelm::worksheetControls.skillsTab);
    // The box takes digits only and at most two characters: the x is dropped, 1 and 2 fill the
    // box, and 3 and 4 no longer fit.
    EXPECT_TRUE(app.ui.userType(qelm::worksheetControls.appraiseRankBox, "1x234"));
    EXPECT_EQ(app.ui.text(qelm::worksheetControls.appraiseRankBox), "12");
}

TEST_F(Windows, TheSmallWindowsLayOutTheirControls) {
    const tk::Control* title = controlsOf(app, qelm::abilityIncreaseWindow).front();
    EXPECT_EQ(title->text, "Increase An Attribute");
    // The font is optional, so the test must stop here if it is absent, before the next line
    // dereferences it.
    ASSERT_TRUE(title->font);
    EXPECT_EQ(*title->font, (tk::Font{"Cataneo BT", 12, 0}));
    // At start this text control shows its own name as its caption.
    EXPECT_EQ(app.ui.control(qelm::abilityIncreaseControls.intelligenceText).text,
              qelm::abilityIncreaseControls.intelligenceText);
    EXPECT_EQ(app.ui.control(qelm::abilityIncreaseControls.intelligenceText).kind, tk::Kind::CText);
    EXPECT_EQ(app.ui.control(qelm::abilityIncreaseControls.increaseIntelligenceRadio).y, 168);
    EXPECT_EQ(app.ui.control(qelm::abilityIncreaseControls.increaseIntelligenceRadio).background, tk::rgb(55, 185, 200));
    EXPECT_EQ(app.ui.control(qelm::abilityIncreaseControls.continueButton).width, 108);
    EXPECT_EQ(app.ui.control(qelm::levelUpControls.addClassRadio).background, tk::rgb(55, 185, 200));
    EXPECT_EQ(controlsOf(app, qelm::levelUpWindow).front()->background, tk::rgb(82, 157, 173));
    EXPECT_EQ(app.ui.control(qelm::multiclassKickerControls.classList).kind, tk::Kind::DropDownList);
    EXPECT_EQ(app.ui.control(qelm::multiclassKickerControls.classList).height, 720);
    EXPECT_EQ(app.ui.control(qelm::advanceClassKickerControls.classList).height, 504);
    // The first control of this window sets no background of its own, unlike that of the level-up
    // window.
    EXPECT_FALSE(controlsOf(app, qelm::multiclassKickerWindow).front()->background);
}

TEST_F(Windows, EveryHandlerOfTheLevelUpIsRegisteredOnItsControl) {
    std::set<std::string> registered;
    // The check runs one way: each expected name must be registered, while further registrations
    // do not fail the test.
    for (const auto& r : app.ui.registrations()) registered.insert(r.handler);
    std::vector<std::string> expected = {"PushButton1087_onClick", "PushButton1081_onClick", "PushButton1181_onClick",
                                         "List1089_onChange",      "List1093_onChange",      "PushButton1090_onClick",
                                         "PushButton1094_onClick", "TabItem1098_onClick",    "TabItem1099_onClick",
                                         "TabItem1100_onClick",    "TabItem1101_onClick",    "List1520_onChange",
                                         "List1521_onChange",      "List1524_onClick",       "List1467_onChange",
                                         "List1486_onClick",       "List1487_onClick",       "PushButton1479_onClick",
                                         "PushButton1112_onClick", "PushButton1286_onClick", "PushButton1383_onClick"};
    // Handler names are the control's name followed by the event, so the rank boxes' names can be
    // built from their array.
    for (std::string_view box : qelm::kRankBoxNames) expected.push_back(std::string(box) + "_onChange");
    for (const auto& name : expected) EXPECT_TRUE(registered.count(name)) << name;
    // a box's handler serves its own skill
    app.ui.setText(qelm::worksheetControls.useRopeRankBox, "99");
    // Setting the text runs the change handler, and 99 is over the maximum rank. Looking at entry
    // 43 as well catches a handler tied to the neighbouring skill.
    EXPECT_EQ(ch().laterClasses.worksheetRankOverMax[44], 1);
    EXPECT_EQ(ch().laterClasses.worksheetRankOverMax[43], 0);
    // These controls must have no handler for any event, so every event number is tried on each.
    for (std::string_view none :
         {qelm::worksheetControls.takeSpellButton, qelm::worksheetControls.killSpellButton,
          qelm::worksheetControls.finishTab, qelm::worksheetControls.spareTab1, qelm::worksheetControls.spareTab2})
        for (int event = 0; event < tk::kEventCount; ++event)
            EXPECT_EQ(app.ui.handlerOf(none, static_cast<tk::Event>(event)), "") << none;
}

}  // namespace
}  // namespace levelup_test
