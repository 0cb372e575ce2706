// The Advancement Worksheet: a tab control with the Basics, Skills, Feats, Spells and Finish
// pages, where a character's new level is worked out. The handlers live beside their tabs
// (worksheet_*.cpp); this file holds the layout and the bindings.

#include <array>
#include <utility>
#include <vector>

#include "levelup/levelup.h"
#include "levelup/worksheet_controls.h"
#include "levelup/worksheet_ranks.h"
#include "app/app.h"

namespace qelm {

namespace {

using tk::Kind;
constexpr tk::Colour kFrameGrey = tk::rgb(157, 152, 142);  // headers
constexpr tk::Colour kCaptionGrey = tk::rgb(186, 183, 175);
constexpr tk::Colour kValueGrey = tk::rgb(202, 199, 193);
constexpr tk::Colour kHeadingGrey = tk::rgb(174, 170, 162);
constexpr FontSpec kHouse(int points) { return {"Cataneo BT", points}; }

constexpr std::string_view kBasics = "TabItem1098";
constexpr std::string_view kSkills = "TabItem1099";
constexpr std::string_view kFeats = "TabItem1100";
constexpr std::string_view kSpells = "TabItem1101";
constexpr std::string_view kFinish = "worksheetFinishTabItem";

constexpr ControlSpec tab(std::string_view name, std::string_view caption) {
    return {.kind = Kind::TabItem, .name = name, .caption = caption, .parent = "TabControl1097"};
}

constexpr std::array kFrame = {
    ControlSpec{.kind = Kind::TabControl, .name = "TabControl1097", .x = 0, .y = 0, .w = 808, .h = 548},
    tab("TabItem1098", "  Basics              "),
    tab("TabItem1099", "  Skills              "),
    tab("TabItem1100", "  Feats               "),
    tab("TabItem1101", "  Spells              "),
    tab("TabItem1281", "TabItem1281"),
    tab("TabItem1282", "TabItem1282"),
    tab(kFinish, "  Finish                         "),
    tab("", ""),
};

// A label of the Basics page.
constexpr ControlSpec basic(Kind kind, std::string_view name, std::string_view caption, int x, int y, int w,
                            tk::Colour background = kNoColour) {
    return {.kind = kind, .name = name, .caption = caption, .parent = kBasics, .x = x, .y = y, .w = w, .h = 20,
            .background = background};
}

constexpr std::array kBasicsPage = {
    basic(Kind::CText, "", "Classes / Current Level", 20, 28, 364, kFrameGrey),
    basic(Kind::CText, "worksheetClass1NameText", "", 20, 48, 88, kCaptionGrey),
    basic(Kind::CText, "worksheetClass2NameText", "", 112, 48, 88, kCaptionGrey),
    basic(Kind::CText, "worksheetClass3NameText", "", 204, 48, 88, kCaptionGrey),
    basic(Kind::CText, "worksheetClass4NameText", "", 296, 48, 88, kCaptionGrey),
    basic(Kind::CText, kWorksheetClassLevelTexts[0], "", 52, 68, 30, kValueGrey),
    basic(Kind::CText, kWorksheetClassLevelTexts[1], "", 140, 68, 30, kValueGrey),
    basic(Kind::CText, "worksheetClass3LevelText", "", 232, 68, 30, kValueGrey),
    basic(Kind::CText, "worksheetClass4LevelText", "", 324, 68, 30, kValueGrey),
    basic(Kind::CText, "", "Adjusted Ability Scores", 36, 112, 176, kFrameGrey),
    basic(Kind::LText, "", "Strength:", 60, 136, 84, kCaptionGrey),
    basic(Kind::LText, "", "Dexterity:", 60, 160, 84, kCaptionGrey),
    basic(Kind::LText, "", "Constitution:", 60, 184, 84, kCaptionGrey),
    basic(Kind::LText, "", "Intelligence:", 60, 208, 84, kCaptionGrey),
    basic(Kind::LText, "", "Wisdom:", 60, 232, 84, kCaptionGrey),
    basic(Kind::LText, "", "Charisma:", 60, 256, 84, kCaptionGrey),
    basic(Kind::LText, "worksheetStrengthText", "", 156, 136, 32, kValueGrey),
    basic(Kind::LText, "worksheetDexterityText", "", 156, 160, 32, kValueGrey),
    basic(Kind::LText, "worksheetConstitutionText", "", 156, 184, 32, kValueGrey),
    basic(Kind::LText, "worksheetIntelligenceText", "", 156, 208, 32, kValueGrey),
    basic(Kind::LText, "worksheetWisdomText", "", 156, 232, 32, kValueGrey),
    basic(Kind::LText, "worksheetCharismaText", "", 156, 256, 32, kValueGrey),
    basic(Kind::LText, "", "Level Up Additions:", 392, 96, 204, kFrameGrey),
    basic(Kind::LText, "", "Feats:", 392, 120, 60, kCaptionGrey),
    basic(Kind::CText, "worksheetFeatsAddedText", "", 456, 120, 36, kValueGrey),
    basic(Kind::LText, "", "Skills:", 392, 144, 60, kCaptionGrey),
    basic(Kind::CText, "worksheetSkillsAddedText", "", 456, 144, 36, kValueGrey),
    basic(Kind::LText, "", "Attack Bonus:", 392, 168, 84, kCaptionGrey),
    basic(Kind::CText, "worksheetAttackBonus1Text", "", 480, 168, 24, kValueGrey),
    basic(Kind::CText, "worksheetAttackBonus2Text", "", 508, 168, 24, kValueGrey),
    basic(Kind::CText, "worksheetAttackBonus3Text", "", 536, 168, 24, kValueGrey),
    basic(Kind::CText, "worksheetAttackBonus4Text", "", 564, 168, 24, kValueGrey),
    basic(Kind::LText, "", "Saves", 392, 196, 148, kCaptionGrey),
    basic(Kind::LText, "", "Fortitude Save:", 392, 220, 92, kValueGrey),
    basic(Kind::LText, "", "Reflex Save:", 392, 244, 92, kValueGrey),
    basic(Kind::LText, "", "Will Save:", 392, 268, 92, kValueGrey),
    basic(Kind::LText, "worksheetFortitudeText", "", 488, 220, 36),
    basic(Kind::LText, "worksheetReflexText", "", 488, 244, 36),
    basic(Kind::LText, "worksheetWillText", "", 488, 268, 36),
    basic(Kind::LText, "", "Spells", 392, 312, 148, kCaptionGrey),
    basic(Kind::LText, "", "Level 0 Spells Available:", 392, 336, 132, kValueGrey),
    basic(Kind::LText, "", "Level 1 Spells Available:", 392, 360, 132, kValueGrey),
    basic(Kind::LText, "", "Level 2 Spells Available:", 392, 384, 132, kValueGrey),
    basic(Kind::LText, "", "Level 3 Spells Available:", 392, 408, 132, kValueGrey),
    basic(Kind::LText, "", "Level 4 Spells Available:", 392, 432, 132, kValueGrey),
    basic(Kind::LText, "", "Level 5 Spells Available:", 392, 456, 132, kValueGrey),
    basic(Kind::LText, "", "Level 6 Spells Available:", 564, 336, 132, kValueGrey),
    basic(Kind::LText, "", "Level 7 Spells Available:", 564, 360, 132, kValueGrey),
    basic(Kind::LText, "", "Level 8 Spells Available:", 564, 384, 132, kValueGrey),
    basic(Kind::LText, "", "Level 9 Spells Available:", 564, 408, 132, kValueGrey),
    basic(Kind::LText, "", "1167", 524, 336, 32),
    basic(Kind::LText, "", "1168", 524, 360, 32),
    basic(Kind::LText, "", "1169", 524, 384, 32),
    basic(Kind::LText, "", "1170", 524, 408, 32),
    basic(Kind::LText, "", "1171", 524, 432, 32),
    basic(Kind::LText, "", "1172", 524, 456, 32),
    basic(Kind::LText, "", "1173", 696, 336, 32),
    basic(Kind::LText, "", "1174", 696, 360, 32),
    basic(Kind::LText, "", "1175", 696, 384, 32),
    basic(Kind::LText, "", "1176", 696, 408, 32),
    basic(Kind::CText, "", "Prev", 92, 332, 44, kHeadingGrey),
    basic(Kind::CText, "", "Roll", 140, 332, 32, kHeadingGrey),
    basic(Kind::CText, "", "Current", 176, 332, 44, kHeadingGrey),
    basic(Kind::LText, "", "Hit Points:", 8, 356, 80, kFrameGrey),
    basic(Kind::CText, "worksheetHitPointsPrevText", "", 92, 356, 44, kValueGrey),
    basic(Kind::CText, "worksheetHitPointsRollText", "", 140, 356, 32, kValueGrey),
    basic(Kind::CText, "worksheetHitPointsCurrentText", "", 176, 356, 44, kValueGrey),
    ControlSpec{.kind = Kind::PushButton, .name = "PushButton1112", .caption = "Roll Hitpoints", .parent = kBasics,
                .x = 36, .y = 380, .w = 184, .h = 32},
};

constexpr std::array kSkillsHeader = {
    ControlSpec{.kind = Kind::LText, .caption = "Ranks Spendable:", .parent = kSkills, .x = 12, .y = 36, .w = 108,
                .h = 24, .font = kHouse(10), .background = kFrameGrey},
    ControlSpec{.kind = Kind::CText, .name = "worksheetRanksSpendableText", .parent = kSkills, .x = 124, .y = 36,
                .w = 32, .h = 24, .background = kCaptionGrey},
    ControlSpec{.kind = Kind::LText, .caption = "Total Ranks Spent:", .parent = kSkills, .x = 172, .y = 36, .w = 108,
                .h = 24, .font = kHouse(10), .background = kFrameGrey},
    ControlSpec{.kind = Kind::LText, .name = "worksheetRanksSpentText", .parent = kSkills, .x = 284, .y = 36,
                .w = 32, .h = 24, .font = kHouse(10), .background = kCaptionGrey},
    ControlSpec{.kind = Kind::LText, .caption = "Max Ranks per Skill:", .parent = kSkills, .x = 332, .y = 36,
                .w = 116, .h = 24, .font = kHouse(10), .background = kFrameGrey},
    ControlSpec{.kind = Kind::CText, .name = "worksheetMaxRanksText", .parent = kSkills, .x = 452, .y = 36, .w = 32,
                .h = 24, .font = kHouse(10), .background = kCaptionGrey},
    ControlSpec{.kind = Kind::CText, .name = "worksheetSkillsNoteText", .caption = "!", .parent = kSkills, .x = 700,
                .y = 20, .w = 104, .h = 296, .font = kHouse(150)},
    ControlSpec{.kind = Kind::PushButton, .name = "PushButton1383", .caption = "Speak Language", .parent = kSkills,
                .x = 500, .y = 488, .w = 112, .h = 28, .font = kHouse(10)},
    ControlSpec{.kind = Kind::LText, .caption = "\"C\" Class Skill     \"cc\" Cross Class skill", .parent = kSkills,
                .x = 16, .y = 516, .w = 208, .h = 20},
};

// One row of the Skills page per skill, in skill order: the name, the width of its label
// (its rank box and class mark stand right after it) and the mark's caption at creation.
struct SkillRowSpec {
    std::string_view skill;
    int labelWidth;
    std::string_view markCaption;
};

constexpr std::array<SkillRowSpec, 44> kSkillRows = {{
    {"Appraise", 148, "21"},
    {"Balance", 148, "22"},
    {"Bluff", 148, "23"},
    {"Climb", 148, "24"},
    {"Concentration", 148, "25"},
    {"Craft", 148, "26"},
    {"Decipher Script", 148, "27"},
    {"Diplomacy", 148, "28"},
    {"Disable Device", 148, "29"},
    {"Disguise", 148, "30"},
    {"Escape Artist", 148, "31"},
    {"Forgery", 148, "32"},
    {"Gather Information", 148, "33"},
    {"Handle Animal", 148, "34"},
    {"Heal", 148, "35"},
    {"Hide", 148, "36"},
    {"Intimidate", 148, "1437"},
    {"Jump", 148, "38"},
    {"Knowledge (arcana)", 148, "1439"},
    {"Knowledge (architecture and engineering)", 208, "40"},
    {"Knowledge (dungeoneering)", 148, "1441"},
    {"Knowledge (geography)", 148, "42"},
    {"Knowledge (history)", 148, "1443"},
    {"Knowledge (local)", 148, "44"},
    {"Knowledge (nature)", 148, "1445"},
    {"Knowledge (nobility and royalty)", 212, "46"},
    {"Knowledge (religion)", 148, "1447"},
    {"Knowledge (the planes)", 148, "48"},
    {"Listen", 148, "1449"},
    {"Move Silently", 148, "50"},
    {"Open Lock", 148, "1451"},
    {"Perform", 148, "52"},
    {"Profession", 148, "1453"},
    {"Ride", 148, "54"},
    {"Search", 148, "1455"},
    {"Sense Motive", 148, "56"},
    {"Sleight of Hand", 148, "1457"},
    {"Spellcraft", 148, "58"},
    {"Spot", 148, "1459"},
    {"Survival", 148, "60"},
    {"Swim", 148, "1461"},
    {"Tumble", 148, "62"},
    {"Use Magic Device", 148, "1463"},
    {"Use Rope", 148, "64"},
}};

// Columns of fifteen rows (the third holds fourteen), 28 apart from y 92.
constexpr int kColumnX[] = {16, 228, 500};
constexpr int kRowsPerColumn = 15;

constexpr ControlSpec feat(Kind kind, std::string_view name, std::string_view caption, int x, int y, int w, int h,
                           int points, tk::Colour background = kNoColour) {
    return {.kind = kind, .name = name, .caption = caption, .parent = kFeats, .x = x, .y = y, .w = w, .h = h,
            .font = kHouse(points), .background = background};
}

constexpr std::array kFeatsPage = {
    feat(Kind::LText, "", "Feats to allocate:", 308, 36, 108, 24, 11, kCaptionGrey),
    feat(Kind::LText, "worksheetFeatsLeftText", "1481", 420, 36, 32, 24, 11, kValueGrey),
    feat(Kind::CText, "", "Feat List", 96, 56, 160, 28, 14),
    feat(Kind::LText, "", "Current Feats", 476, 68, 148, 20, 11),
    feat(Kind::List, "List1467", "", 24, 88, 328, 360, 10),
    feat(Kind::List, "List1475", "", 496, 88, 280, 184, 10),
    feat(Kind::LText, "", "Selected Feats", 476, 276, 148, 20, 11),
    feat(Kind::List, "List1476", "", 496, 296, 280, 112, 10),
    feat(Kind::PushButton, "PushButton1479", "Take Feat  >>>", 368, 336, 112, 28, 10),
    feat(Kind::LText, "", "Select Weapon", 400, 412, 148, 20, 10),
    feat(Kind::LText, "", "Select Skill", 588, 412, 148, 20, 10),
    feat(Kind::List, "List1486", "", 400, 432, 168, 104, 10),
    feat(Kind::List, "List1487", "", 588, 432, 168, 104, 10),
    feat(Kind::CText, "worksheetStackableText", "Stackable", 28, 448, 160, 20, 10, kCaptionGrey),
    feat(Kind::LText, "", "Meet Requirements?", 196, 448, 112, 20, 10, kCaptionGrey),
    feat(Kind::CText, "worksheetMeetsRequirementsText", "", 312, 448, 36, 20, 10, kValueGrey),
    feat(Kind::LText, kRequirementTexts[0], "req1", 28, 472, 160, 20, 10, kValueGrey),
    feat(Kind::LText, kRequirementTexts[1], "req2 ", 196, 472, 160, 20, 10, kValueGrey),
    feat(Kind::LText, kRequirementTexts[2], "req3 ", 28, 496, 160, 20, 10, kValueGrey),
    feat(Kind::LText, kRequirementTexts[3], "req4 ", 196, 496, 160, 20, 10, kValueGrey),
    feat(Kind::LText, kRequirementTexts[4], "req5 ", 28, 520, 160, 20, 10, kValueGrey),
    feat(Kind::LText, kRequirementTexts[5], "req6 ", 196, 520, 160, 20, 10, kValueGrey),
};

constexpr ControlSpec spell(Kind kind, std::string_view name, std::string_view caption, int x, int y, int w, int h) {
    return {.kind = kind, .name = name, .caption = caption, .parent = kSpells, .x = x, .y = y, .w = w, .h = h};
}

constexpr std::array kSpellsPage = {
    spell(Kind::LText, "", "Class Caster Level:", 148, 32, 100, 20),
    spell(Kind::LText, "worksheetCasterLevelText", "1526", 252, 32, 40, 20),
    spell(Kind::LText, "", "Max Spell Level:", 336, 32, 92, 20),
    spell(Kind::LText, "worksheetMaxSpellLevelText", "1528", 428, 32, 36, 20),
    spell(Kind::CText, "", "Show Level", 12, 44, 104, 20),
    spell(Kind::DropDownList, "List1520", "1520", 40, 64, 44, 1488),
    spell(Kind::CText, "", "Spell List", 96, 76, 148, 20),
    spell(Kind::CText, "", "Current Spells Known", 540, 76, 148, 20),
    spell(Kind::List, "List1521", "", 36, 100, 268, 292),
    spell(Kind::List, "List1524", "", 480, 100, 268, 292),
    spell(Kind::PushButton, "worksheetTakeSpellButton", "Take Spell    >>>", 324, 200, 112, 28),
    spell(Kind::PushButton, "worksheetKillSpellButton", "<<<    Kill Spell", 348, 280, 112, 28),
    spell(Kind::CText, "worksheetSpellSchoolText", "LText1554", 116, 372, 108, 20),
    spell(Kind::CText, "worksheetKnownSpellSchoolText", "School 1552", 496, 372, 112, 20),
    spell(Kind::LText, "", "Level:", 648, 372, 40, 20),
    spell(Kind::CText, "worksheetSpellLevelText", "1553", 692, 372, 40, 20),
};

constexpr std::array kFinishPage = {
    ControlSpec{.kind = Kind::PushButton, .name = "PushButton1286", .caption = "Finish Leveling Up", .parent = kFinish,
                .x = 640, .y = 476, .w = 140, .h = 28},
};

constexpr std::size_t kControlCount = 257;

// The whole window in creation order: the tab control and its items, then each page.
constexpr std::array<ControlSpec, kControlCount> buildControls() {
    std::array<ControlSpec, kControlCount> all{};
    std::size_t n = 0;
    auto append = [&](const auto& part) {
        for (const ControlSpec& c : part) all[n++] = c;
    };
    append(kFrame);
    append(kBasicsPage);
    append(kSkillsHeader);
    for (int k = 1; k <= 44; ++k) {
        const SkillRowSpec& row = kSkillRows[static_cast<std::size_t>(k - 1)];
        int x = kColumnX[(k - 1) / kRowsPerColumn];
        int y = 92 + 28 * ((k - 1) % kRowsPerColumn);
        int boxX = x + row.labelWidth;
        all[n++] = {.kind = Kind::LText, .caption = row.skill, .parent = kSkills, .x = x, .y = y,
                    .w = row.labelWidth, .h = 20, .background = kValueGrey};
        all[n++] = {.kind = Kind::EditText, .name = kRankBoxNames[static_cast<std::size_t>(k - 1)], .parent = kSkills,
                    .x = boxX, .y = y, .w = 28, .h = 20, .style = tk::style::ES_NUMBER, .textLimit = 2};
        all[n++] = {.kind = Kind::CText, .name = kClassMarkNames[static_cast<std::size_t>(k - 1)],
                    .caption = row.markCaption, .parent = kSkills, .x = boxX + 28, .y = y, .w = 28, .h = 20};
    }
    append(kFeatsPage);
    append(kSpellsPage);
    append(kFinishPage);
    if (n != kControlCount) throw "the worksheet's layout does not add up";
    return all;
}

constexpr std::array kControls = buildControls();

constexpr std::array kHandlers = {
    HandlerBinding{"TabItem1098", tk::Event::Click, TabItem1098_onClick},
    HandlerBinding{"TabItem1099", tk::Event::Click, TabItem1099_onClick},
    HandlerBinding{"TabItem1100", tk::Event::Click, TabItem1100_onClick},
    HandlerBinding{"TabItem1101", tk::Event::Click, TabItem1101_onClick},
    HandlerBinding{"List1520", tk::Event::Change, List1520_onChange},
    HandlerBinding{"List1521", tk::Event::Change, List1521_onChange},
    HandlerBinding{"List1524", tk::Event::Click, List1524_onClick},
    HandlerBinding{"List1467", tk::Event::Change, List1467_onChange},
    HandlerBinding{"List1486", tk::Event::Click, List1486_onClick},
    HandlerBinding{"List1487", tk::Event::Click, List1487_onClick},
    HandlerBinding{"PushButton1479", tk::Event::Click, PushButton1479_onClick},
    HandlerBinding{"PushButton1112", tk::Event::Click, PushButton1112_onClick},
    HandlerBinding{"PushButton1286", tk::Event::Click, PushButton1286_onClick},
    HandlerBinding{"PushButton1383", tk::Event::Click, PushButton1383_onClick},
};

}  // namespace

WindowModule worksheetModule() {
    static const std::vector<HandlerBinding> handlers = [] {
        std::vector<HandlerBinding> all(kHandlers.begin(), kHandlers.end());
        for (const HandlerBinding& b : rankBoxBindings()) all.push_back(b);
        return all;
    }();
    return {kControls, nullptr, handlers};
}

}  // namespace qelm
