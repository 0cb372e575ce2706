// The Advancement Worksheet: a tab control with the Basics, Skills, Feats, Spells and Finish
// pages, where a character's new level is worked out. The handlers live beside their tabs
// (worksheet_*.cpp); this file holds the layout and the bindings.

#include <array>
#include <utility>
#include <vector>

#include "app/app.h"
#include "levelup/levelup.h"
#include "levelup/worksheet_controls.h"
#include "levelup/worksheet_ranks.h"

namespace qelm::worksheet {

namespace {

using tk::Kind;
constexpr tk::Colour kFrameGrey = tk::rgb(157, 152, 142);  // headers
// By their red part the four greys run from dark to light as 157 for frames, 174 for headings, 186
// for captions and 202 for values.
constexpr tk::Colour kCaptionGrey = tk::rgb(186, 183, 175);
constexpr tk::Colour kValueGrey = tk::rgb(202, 199, 193);
constexpr tk::Colour kHeadingGrey = tk::rgb(174, 170, 162);
// A function rather than a constant, since the texts share one typeface but differ in size, from
// 10 points up to the 150 of the large exclamation mark on the Skills page. Changing the name here
// changes every control that asks for this font; the Basics and Spells pages and the skill rows do
// not.
constexpr FontLayout kHouse(int points) { return {"Cataneo BT", points}; }

// Short names for the tab items. A control belongs to a page only through its parent name, so
// these must be the very names given to the items in the frame below.
constexpr std::string_view kBasics = worksheetControls.basicsTab;
constexpr std::string_view kSkills = worksheetControls.skillsTab;
constexpr std::string_view kFeats = worksheetControls.featsTab;
constexpr std::string_view kSpells = worksheetControls.spellsTab;
constexpr std::string_view kFinish = worksheetControls.finishTab;

// Builds one tab item under the tab control. It sets no position or size, which stay at the
// layout's defaults.
constexpr ControlLayout tab(std::string_view name, std::string_view caption) {
    return {.kind = Kind::TabItem, .name = name, .caption = caption, .parent = worksheetControls.tabs};
}

// The tab control stands first, ahead of the items that name it as parent, and the items stand
// ahead of the pages that name them. The captions are padded with spaces, which widens the text of
// each tab. The two spare tabs show their own control names as captions, and the last item has
// neither name nor caption.
constexpr std::array kFrame = {
    ControlLayout{.kind = Kind::TabControl, .name = worksheetControls.tabs, .x = 0, .y = 0, .w = 808, .h = 548},
    tab(worksheetControls.basicsTab, "  Basics              "),
    tab(worksheetControls.skillsTab, "  Skills              "),
    tab(worksheetControls.featsTab, "  Feats               "),
    tab(worksheetControls.spellsTab, "  Spells              "),
    tab(worksheetControls.spareTab1, worksheetControls.spareTab1),
    tab(worksheetControls.spareTab2, worksheetControls.spareTab2),
    tab(kFinish, "  Finish                         "),
    tab("", ""),
};

// A label of the Basics page.
constexpr ControlLayout basic(Kind kind, std::string_view name, std::string_view caption, int x, int y, int w,
                              tk::Colour background = kNoColour) {
    // The height is fixed at 20 and no font is set, so a control on this page that needs another
    // height has to be written out in full, as the "Roll Hitpoints" button at the end of the page
    // is with its 32.
    return {.kind = kind,
            .name = name,
            .caption = caption,
            .parent = kBasics,
            .x = x,
            .y = y,
            .w = w,
            .h = 20,
            .background = background};
}

// In each entry the first text is the control's name and the second its caption. Fixed labels
// leave the name empty, while texts to be filled later carry a name and start with an empty
// caption. The class columns are 88 wide and 92 apart, so the fourth ends at 296 + 88 = 384, level
// with the end of the header above them. The spell counts start exactly where their labels end:
// 392 + 132 = 524 on the left and 564 + 132 = 696 on the right.
constexpr std::array kBasicsPage = {
    basic(Kind::CText, "", "Classes / Current Level", 20, 28, 364, kFrameGrey),
    basic(Kind::CText, worksheetControls.class1NameText, "", 20, 48, 88, kCaptionGrey),
    basic(Kind::CText, worksheetControls.class2NameText, "", 112, 48, 88, kCaptionGrey),
    basic(Kind::CText, worksheetControls.class3NameText, "", 204, 48, 88, kCaptionGrey),
    basic(Kind::CText, worksheetControls.class4NameText, "", 296, 48, 88, kCaptionGrey),
    basic(Kind::CText, kWorksheetClassLevelTexts[0], "", 52, 68, 30, kValueGrey),
    basic(Kind::CText, kWorksheetClassLevelTexts[1], "", 140, 68, 30, kValueGrey),
    basic(Kind::CText, worksheetControls.class3LevelText, "", 232, 68, 30, kValueGrey),
    basic(Kind::CText, worksheetControls.class4LevelText, "", 324, 68, 30, kValueGrey),
    basic(Kind::CText, "", "Adjusted Ability Scores", 36, 112, 176, kFrameGrey),
    basic(Kind::LText, "", "Strength:", 60, 136, 84, kCaptionGrey),
    basic(Kind::LText, "", "Dexterity:", 60, 160, 84, kCaptionGrey),
    basic(Kind::LText, "", "Constitution:", 60, 184, 84, kCaptionGrey),
    basic(Kind::LText, "", "Intelligence:", 60, 208, 84, kCaptionGrey),
    basic(Kind::LText, "", "Wisdom:", 60, 232, 84, kCaptionGrey),
    basic(Kind::LText, "", "Charisma:", 60, 256, 84, kCaptionGrey),
    basic(Kind::LText, worksheetControls.strengthText, "", 156, 136, 32, kValueGrey),
    basic(Kind::LText, worksheetControls.dexterityText, "", 156, 160, 32, kValueGrey),
    basic(Kind::LText, worksheetControls.constitutionText, "", 156, 184, 32, kValueGrey),
    basic(Kind::LText, worksheetControls.intelligenceText, "", 156, 208, 32, kValueGrey),
    basic(Kind::LText, worksheetControls.wisdomText, "", 156, 232, 32, kValueGrey),
    basic(Kind::LText, worksheetControls.charismaText, "", 156, 256, 32, kValueGrey),
    basic(Kind::LText, "", "Level Up Additions:", 392, 96, 204, kFrameGrey),
    basic(Kind::LText, "", "Feats:", 392, 120, 60, kCaptionGrey),
    basic(Kind::CText, worksheetControls.featsAddedText, "", 456, 120, 36, kValueGrey),
    basic(Kind::LText, "", "Skills:", 392, 144, 60, kCaptionGrey),
    basic(Kind::CText, worksheetControls.skillsAddedText, "", 456, 144, 36, kValueGrey),
    basic(Kind::LText, "", "Attack Bonus:", 392, 168, 84, kCaptionGrey),
    basic(Kind::CText, worksheetControls.attackBonus1Text, "", 480, 168, 24, kValueGrey),
    basic(Kind::CText, worksheetControls.attackBonus2Text, "", 508, 168, 24, kValueGrey),
    basic(Kind::CText, worksheetControls.attackBonus3Text, "", 536, 168, 24, kValueGrey),
    basic(Kind::CText, worksheetControls.attackBonus4Text, "", 564, 168, 24, kValueGrey),
    basic(Kind::LText, "", "Saves", 392, 196, 148, kCaptionGrey),
    basic(Kind::LText, "", "Fortitude Save:", 392, 220, 92, kValueGrey),
    basic(Kind::LText, "", "Reflex Save:", 392, 244, 92, kValueGrey),
    basic(Kind::LText, "", "Will Save:", 392, 268, 92, kValueGrey),
    basic(Kind::LText, worksheetControls.fortitudeText, "", 488, 220, 36),
    basic(Kind::LText, worksheetControls.reflexText, "", 488, 244, 36),
    basic(Kind::LText, worksheetControls.willText, "", 488, 268, 36),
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
    basic(Kind::CText, worksheetControls.hitPointsPrevText, "", 92, 356, 44, kValueGrey),
    basic(Kind::CText, worksheetControls.hitPointsRollText, "", 140, 356, 32, kValueGrey),
    basic(Kind::CText, worksheetControls.hitPointsCurrentText, "", 176, 356, 44, kValueGrey),
    ControlLayout{.kind = Kind::PushButton,
                  .name = worksheetControls.rollHitPointsButton,
                  .caption = "Roll Hitpoints",
                  .parent = kBasics,
                  .x = 36,
                  .y = 380,
                  .w = 184,
                  .h = 32},
};

// clang-format off
constexpr std::array kSkillsHeader = {
    ControlLayout{.kind = Kind::LText, .caption = "Ranks Spendable:", .parent = kSkills, .x = 12, .y = 36, .w = 108,
                .h = 24, .font = kHouse(10), .background = kFrameGrey},
    ControlLayout{.kind = Kind::CText, .name = worksheetControls.ranksSpendableText, .parent = kSkills, .x = 124, .y = 36,
                .w = 32, .h = 24, .background = kCaptionGrey},
    ControlLayout{.kind = Kind::LText, .caption = "Total Ranks Spent:", .parent = kSkills, .x = 172, .y = 36, .w = 108,
                .h = 24, .font = kHouse(10), .background = kFrameGrey},
    ControlLayout{.kind = Kind::LText, .name = worksheetControls.ranksSpentText, .parent = kSkills, .x = 284, .y = 36,
                .w = 32, .h = 24, .font = kHouse(10), .background = kCaptionGrey},
    ControlLayout{.kind = Kind::LText, .caption = "Max Ranks per Skill:", .parent = kSkills, .x = 332, .y = 36,
                .w = 116, .h = 24, .font = kHouse(10), .background = kFrameGrey},
    ControlLayout{.kind = Kind::CText, .name = worksheetControls.maxRanksText, .parent = kSkills, .x = 452, .y = 36, .w = 32,
                .h = 24, .font = kHouse(10), .background = kCaptionGrey},
    ControlLayout{.kind = Kind::CText, .name = worksheetControls.skillsNoteText, .caption = "!", .parent = kSkills, .x = 700,
                .y = 20, .w = 104, .h = 296, .font = kHouse(150)},
    ControlLayout{.kind = Kind::PushButton, .name = worksheetControls.speakLanguageButton, .caption = "Speak Language", .parent = kSkills,
                .x = 500, .y = 488, .w = 112, .h = 28, .font = kHouse(10)},
    ControlLayout{.kind = Kind::LText, .caption = "\"C\" Class Skill     \"cc\" Cross Class skill", .parent = kSkills,
                .x = 16, .y = 516, .w = 208, .h = 20},
};
// clang-format on

// One row of the Skills page per skill, in skill order: the name, the width of its label
// (its rank box and class mark stand right after it) and the mark's caption at creation.
struct SkillRowLayout {
    // Used only as the visible caption of the row. The row is tied to its controls by its place in
    // the table, not by this text.
    std::string_view skill;
    // A wider label pushes the box and the mark to the right. Each takes 28 more, so a label in
    // the second column may be at most 216 wide: 228 + 216 + 56 = 500, where the third column
    // begins. The widest one, 212, ends its row at 496.
    int labelWidth;
    // Only the text the mark is created with; the class marks are set when the Skills tab is
    // filled.
    std::string_view markCaption;
};

// Entry k - 1 describes skill k, and the same index picks the names of its rank box and its class
// mark. Inserting, removing or moving a row therefore shifts the captions against those names
// unless both name tables change with it. Two long Knowledge names have wider labels, and both
// fall in the second column.
constexpr std::array<SkillRowLayout, 44> kSkillRows = {{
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
// Three columns of fifteen give 45 places for the 44 skills. The place left free, at y 92 + 28 *
// 14 = 484 in the third column, is where the "Speak Language" button stands at y 488, so a 45th
// skill would land on top of it. A 46th would need a fourth entry in the column table.
constexpr int kRowsPerColumn = 15;

// Unlike the helper for the Basics page, this one takes a height and a font size, because lists,
// buttons and labels of several sizes are mixed on the Feats page.
constexpr ControlLayout feat(Kind kind, std::string_view name, std::string_view caption, int x, int y, int w, int h,
                             int points, tk::Colour background = kNoColour) {
    // The fields are named in the order the layout type declares them, which designated
    // initializers require; a field left out keeps its default.
    return {.kind = kind,
            .name = name,
            .caption = caption,
            .parent = kFeats,
            .x = x,
            .y = y,
            .w = w,
            .h = h,
            .font = kHouse(points),
            .background = background};
}

// The full feat list fills the left side, up to x 24 + 328 = 352. The lists of held and newly
// selected feats start at x 496, and the button that takes a feat stands in the gap between them.
// The weapon and skill lists lie below, side by side. The six requirement texts run in pairs:
// entry i stands at x 28 when i is even and 196 when odd, at y 472 + 24 * (i / 2), so entry 3 is
// at 196, 496. Captions such as "req1" are what the texts are created with.
constexpr std::array kFeatsPage = {
    feat(Kind::LText, "", "Feats to allocate:", 308, 36, 108, 24, 11, kCaptionGrey),
    feat(Kind::LText, worksheetControls.featsLeftText, "1481", 420, 36, 32, 24, 11, kValueGrey),
    feat(Kind::CText, "", "Feat List", 96, 56, 160, 28, 14),
    feat(Kind::LText, "", "Current Feats", 476, 68, 148, 20, 11),
    feat(Kind::List, worksheetControls.featList, "", 24, 88, 328, 360, 10),
    feat(Kind::List, worksheetControls.currentFeatList, "", 496, 88, 280, 184, 10),
    feat(Kind::LText, "", "Selected Feats", 476, 276, 148, 20, 11),
    feat(Kind::List, worksheetControls.selectedFeatList, "", 496, 296, 280, 112, 10),
    feat(Kind::PushButton, worksheetControls.takeFeatButton, "Take Feat  >>>", 368, 336, 112, 28, 10),
    feat(Kind::LText, "", "Select Weapon", 400, 412, 148, 20, 10),
    feat(Kind::LText, "", "Select Skill", 588, 412, 148, 20, 10),
    feat(Kind::List, worksheetControls.weaponChoiceList, "", 400, 432, 168, 104, 10),
    feat(Kind::List, worksheetControls.skillChoiceList, "", 588, 432, 168, 104, 10),
    feat(Kind::CText, worksheetControls.stackableText, "Stackable", 28, 448, 160, 20, 10, kCaptionGrey),
    feat(Kind::LText, "", "Meet Requirements?", 196, 448, 112, 20, 10, kCaptionGrey),
    feat(Kind::CText, worksheetControls.meetsRequirementsText, "", 312, 448, 36, 20, 10, kValueGrey),
    feat(Kind::LText, kRequirementTexts[0], "req1", 28, 472, 160, 20, 10, kValueGrey),
    feat(Kind::LText, kRequirementTexts[1], "req2 ", 196, 472, 160, 20, 10, kValueGrey),
    feat(Kind::LText, kRequirementTexts[2], "req3 ", 28, 496, 160, 20, 10, kValueGrey),
    feat(Kind::LText, kRequirementTexts[3], "req4 ", 196, 496, 160, 20, 10, kValueGrey),
    feat(Kind::LText, kRequirementTexts[4], "req5 ", 28, 520, 160, 20, 10, kValueGrey),
    feat(Kind::LText, kRequirementTexts[5], "req6 ", 196, 520, 160, 20, 10, kValueGrey),
};

// Takes a height but neither font nor background, so the controls of the Spells page keep the
// layout's defaults for both.
constexpr ControlLayout spell(Kind kind, std::string_view name, std::string_view caption, int x, int y, int w, int h) {
    return {.kind = kind, .name = name, .caption = caption, .parent = kSpells, .x = x, .y = y, .w = w, .h = h};
}

// The list to choose from and the list of known spells have the same size and the same top edge,
// with the two buttons between them. The texts for the caster level and the highest spell level
// are named by plain literals here instead of through worksheetControls, so a misspelt name would
// not be caught by the compiler.
constexpr std::array kSpellsPage = {
    spell(Kind::LText, "", "Class Caster Level:", 148, 32, 100, 20),
    spell(Kind::LText, "worksheetCasterLevelText", "1526", 252, 32, 40, 20),
    spell(Kind::LText, "", "Max Spell Level:", 336, 32, 92, 20),
    spell(Kind::LText, "worksheetMaxSpellLevelText", "1528", 428, 32, 36, 20),
    spell(Kind::CText, "", "Show Level", 12, 44, 104, 20),
    spell(Kind::DropDownList, worksheetControls.spellLevelList, "1520", 40, 64, 44, 1488),
    spell(Kind::CText, "", "Spell List", 96, 76, 148, 20),
    spell(Kind::CText, "", "Current Spells Known", 540, 76, 148, 20),
    spell(Kind::List, worksheetControls.spellList, "", 36, 100, 268, 292),
    spell(Kind::List, worksheetControls.knownSpellList, "", 480, 100, 268, 292),
    spell(Kind::PushButton, worksheetControls.takeSpellButton, "Take Spell    >>>", 324, 200, 112, 28),
    spell(Kind::PushButton, worksheetControls.killSpellButton, "<<<    Kill Spell", 348, 280, 112, 28),
    spell(Kind::CText, worksheetControls.spellSchoolText, "LText1554", 116, 372, 108, 20),
    spell(Kind::CText, worksheetControls.knownSpellSchoolText, "School 1552", 496, 372, 112, 20),
    spell(Kind::LText, "", "Level:", 648, 372, 40, 20),
    spell(Kind::CText, worksheetControls.spellLevelText, "1553", 692, 372, 40, 20),
};

// clang-format off
constexpr std::array kFinishPage = {
    ControlLayout{.kind = Kind::PushButton, .name = worksheetControls.finishButton, .caption = "Finish Leveling Up", .parent = kFinish,
                .x = 640, .y = 476, .w = 140, .h = 28},
};
// clang-format on

constexpr std::size_t kControlCount = 257;

// The whole window in creation order: the tab control and its items, then each page.
constexpr std::array<ControlLayout, kControlCount> buildControls() {
    // The total of 257 is made up of 9 controls in the frame, 68 on Basics, 9 in the Skills
    // header, 44 * 3 = 132 in the skill rows, 22 on Feats, 16 on Spells and 1 on Finish. Adding or
    // removing a control anywhere means changing the count as well.
    std::array<ControlLayout, kControlCount> all{};
    std::size_t n = 0;
    // Generic because each part is an array of a different length and so a type of its own. It
    // advances the same n that the skill loop uses, which keeps the parts and the rows packed one
    // after another without gaps.
    auto append = [&](const auto& part) {
        for (const ControlLayout& c : part) all[n++] = c;
    };
    // The order of these calls is the creation order. The frame has to lead for the tab control
    // and its items to precede the controls placed on them.
    append(kFrame);
    append(kBasicsPage);
    append(kSkillsHeader);
    // Each skill adds three controls in a row: label, rank box and class mark. The number k counts
    // from 1 as skill numbers do, while the tables count from 0, hence k - 1 throughout.
    for (int k = 1; k <= 44; ++k) {
        const SkillRowLayout& row = kSkillRows[static_cast<std::size_t>(k - 1)];
        // Whole division picks the column and the remainder below picks the row. Skill 15 gives 14
        // / 15 = 0 and row 14, the foot of the first column; skill 16 gives column 1 and row 0,
        // its top. Skill 44 gives column 2 and row 13, at y 92 + 364 = 456.
        int x = kColumnX[(k - 1) / kRowsPerColumn];
        int y = 92 + 28 * ((k - 1) % kRowsPerColumn);
        // The box touches its label: for skill 20 that is 228 + 208 = 436, and the mark follows at
        // 464.
        int boxX = x + row.labelWidth;
        // The label has no name, since its text is complete here.
        all[n++] = {.kind = Kind::LText,
                    .caption = row.skill,
                    .parent = kSkills,
                    .x = x,
                    .y = y,
                    .w = row.labelWidth,
                    .h = 20,
                    .background = kValueGrey};
        // The style lets only digits be typed and the limit stops at two of them, so typed ranks
        // run from 0 to 99. The box starts without a caption and can be left empty, which code
        // reading it has to allow for.
        all[n++] = {.kind = Kind::EditText,
                    .name = kRankBoxNames[static_cast<std::size_t>(k - 1)],
                    .parent = kSkills,
                    .x = boxX,
                    .y = y,
                    .w = 28,
                    .h = 20,
                    .style = tk::style::ES_NUMBER,
                    .textLimit = 2};
        // Stands 28 to the right of the box, which is exactly the box's width. A change of that
        // width has to be made here too.
        all[n++] = {.kind = Kind::CText,
                    .name = kClassMarkNames[static_cast<std::size_t>(k - 1)],
                    .caption = row.markCaption,
                    .parent = kSkills,
                    .x = boxX + 28,
                    .y = y,
                    .w = 28,
                    .h = 20};
    }
    append(kFeatsPage);
    append(kSpellsPage);
    append(kFinishPage);
    // The function is evaluated while compiling, where reaching a throw is an error, so a wrong
    // count stops the build. Too small a count already fails on writing past the end of the array;
    // this line catches one that is too large, which would leave blank controls at the end.
    if (n != kControlCount) throw "the worksheet's layout does not add up";
    return all;
}

// Being constexpr, this forces the layout to be built and its count checked at compile time, and
// nothing is assembled when the program runs.
constexpr std::array kControls = buildControls();

// In the order of registration: the rank boxes row by row of the Skills tab (skills K, K + 15
// and K + 30 side by side), the other controls among them. "Speak Language" is
// served by the Skill Language Selector, whose handler comes after these.
// clang-format off
constexpr auto kHandlers = std::to_array<HandlerBinding>({
    {worksheetControls.basicsTab, tk::Event::Click, showBasicsTab},
    {worksheetControls.skillsTab, tk::Event::Click, showSkillsTab},
    {worksheetControls.featsTab, tk::Event::Click, showFeatsTab},
    {worksheetControls.spellsTab, tk::Event::Click, showSpellsTab},
    {worksheetControls.spellLevelList, tk::Event::Change, showSpellLevel},
    {worksheetControls.featList, tk::Event::Change, chooseWorksheetFeat},
    rankBox<1>(), rankBox<16>(), rankBox<31>(),
    {worksheetControls.spellList, tk::Event::Change, chooseWorksheetSpell},
    {worksheetControls.knownSpellList, tk::Event::Click, chooseKnownSpell},
    rankBox<2>(), rankBox<17>(), rankBox<32>(),
    rankBox<3>(), rankBox<18>(), rankBox<33>(),
    rankBox<4>(), rankBox<19>(), rankBox<34>(),
    rankBox<5>(), rankBox<20>(), rankBox<35>(),
    rankBox<6>(), rankBox<21>(), rankBox<36>(),
    rankBox<7>(), rankBox<22>(), rankBox<37>(),
    rankBox<8>(), rankBox<23>(), rankBox<38>(),
    rankBox<9>(), rankBox<24>(), rankBox<39>(),
    {worksheetControls.takeFeatButton, tk::Event::Click, takeWorksheetFeat},
    rankBox<10>(), rankBox<25>(), rankBox<40>(),
    rankBox<11>(), rankBox<26>(), rankBox<41>(),
    {worksheetControls.rollHitPointsButton, tk::Event::Click, rollHitPoints},
    rankBox<12>(), rankBox<27>(), rankBox<42>(),
    rankBox<13>(), rankBox<28>(), rankBox<43>(),
    {worksheetControls.weaponChoiceList, tk::Event::Click, chooseWorksheetFeatWeapon},
    {worksheetControls.skillChoiceList, tk::Event::Click, chooseFeatSkill},
    rankBox<14>(), rankBox<29>(), rankBox<44>(),
    {worksheetControls.finishButton, tk::Event::Click, finishLevelingUp},
    rankBox<15>(), rankBox<30>(),
});
// clang-format on
static_assert(kHandlers.size() == 13 + kRankBoxNames.size());

}  // namespace

// Hands out the layout together with the bindings. The two tables meet only through control names,
// so a control renamed in one of them must be renamed in the other or its handler has nothing to
// answer to. Both take most names from worksheetControls and the rank box table for that reason.
WindowModule worksheetModule() { return {kControls, nullptr, kHandlers, namesOf<worksheetControls>(Naming::some)}; }

}  // namespace qelm::worksheet
