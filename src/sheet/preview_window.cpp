// The Character Preview window: layout and handlers.

#include <array>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/layout.h"
#include "sheet/preview_names.h"
#include "sheet/preview_page2.h"
#include "sheet/preview_window.h"
#include "sheet/printing.h"

namespace qelm::preview_window {

namespace {

// The position of a suffix is its meaning: skillCell casts a preview::SkillCell to an index into
// names made from this array, and controls() uses the same index for kSkillColumns. Reordering one
// of the three without the others puts a cell's name on the wrong column. Index 2, for example, is
// "RanksText" here and the column at x 212 there.
constexpr std::array<std::string_view, 5> kSkillCellSuffixes = {"NameText", "AbilityText", "RanksText", "MiscText",
                                                                "TotalText"};
// Indexed by preview::WeaponCell in the same way, and kept in step with kWeaponColumns: index 1 is
// "AttackText" and the column at x 168.
constexpr std::array<std::string_view, 4> kWeaponCellSuffixes = {"NameText", "AttackText", "DamageText", "CriticalText"};

// Indexed by row first, then by cell, both from 0. The grid owns its strings, so views of them are
// good only while the grid itself lives.
template <std::size_t Rows, std::size_t Cells>
using NameGrid = std::array<std::array<std::string, Cells>, Rows>;

// Joins prefix, row number and suffix for each cell, so the prefix "previewSkillRow" with row 1
// and "NameText" gives "previewSkillRow1NameText". Rows cannot be deduced from the arguments, so
// callers must state it. A Cells value that differs from the number of suffixes does not compile.
template <std::size_t Rows, std::size_t Cells>
NameGrid<Rows, Cells> makeNames(std::string_view prefix, const std::array<std::string_view, Cells>& suffixes) {
    NameGrid<Rows, Cells> names;
    // The array index starts at 0 but the number written into the name starts at 1, which is why
    // skillCell and weaponCell subtract 1 from the row they are given.
    for (std::size_t r = 0; r < Rows; ++r)
        for (std::size_t c = 0; c < Cells; ++c)
            names[r][c] = std::string(prefix) + std::to_string(r + 1) + std::string(suffixes[c]);
    return names;
}

// The grid is built on the first call and then kept until the program ends. It is handed out by
// reference because skillCell returns views into its strings; a view into a temporary copy would
// dangle.
const auto& skillNames() {
    static const auto names = makeNames<preview::kSkillRows, 5>("previewSkillRow", kSkillCellSuffixes);
    return names;
}
// Built once and kept for the same reason as the skill grid, here for the views that weaponCell
// returns.
const auto& weaponNames() {
    static const auto names = makeNames<preview::kWeaponRows, 4>("previewWeapon", kWeaponCellSuffixes);
    return names;
}

}  // namespace

// Rows count from 1. Row 0 turns into a huge index after the subtraction and the cast, so at()
// throws std::out_of_range for it just as it does for a row past preview::kSkillRows. The returned
// view stays valid while the program runs, because the grid behind it is static.
std::string_view skillCell(int row, preview::SkillCell cell) {
    return skillNames().at(static_cast<std::size_t>(row - 1)).at(static_cast<std::size_t>(cell));
}
// Follows the same rules as skillCell: row 1 is the first weapon, a row outside 1 to
// preview::kWeaponRows throws, and the view needs no copy to outlive the call.
std::string_view weaponCell(int row, preview::WeaponCell cell) {
    return weaponNames().at(static_cast<std::size_t>(row - 1)).at(static_cast<std::size_t>(cell));
}

namespace {

using tk::Kind;
// Background of the skills group. The skill cells and the headings inside the group set no
// background of their own, unlike the weapon cells, which use palette::ValueBox.
constexpr tk::Colour kGrey = tk::rgb(192, 192, 192);
// Same face and size as kPreviewHeadingFont but without the underline; it is used for the caption
// of the skills group.
constexpr FontLayout kBold{"Arial", 10, tk::attr::Bold};
// Serves both as the menu's own name and as the parent given by each of its items, so the two
// cannot drift apart.
constexpr std::string_view kMenu = characterPreviewControls.characterMenu;
// Parent of the skill headings and of the skill cells added in controls(). Their positions are
// counted from the group's corner, not the window's: the last skill column ends at 288 + 28 = 316,
// inside the group's width of 328.
constexpr std::string_view kSkillsGroup = "previewSkillsGroup";

// The menu, the identity band, the ability scores, key scores and saving throws.
// clang-format off
constexpr auto kUpperControls = std::to_array<ControlLayout>({
    {.kind = Kind::Menu, .name = kMenu, .caption = "&Character"},
    {.kind = Kind::MenuItem, .name = characterPreviewControls.levelUpItem, .caption = "Level Up Character", .parent = kMenu},
    {.kind = Kind::MenuItem, .caption = "", .parent = kMenu, .flags = initially::Disabled},
    {.kind = Kind::MenuItem, .name = characterPreviewControls.formatSheetItem, .caption = "Format Character Sheet", .parent = kMenu},
    {.kind = Kind::MenuItem, .name = characterPreviewControls.printSheetItem, .caption = "Print Character Sheet", .parent = kMenu},
    {.kind = Kind::MenuItem, .name = characterPreviewControls.printWithFontsItem, .caption = "Print Character Using Fonts", .parent = kMenu},
    {.kind = Kind::MenuItem, .caption = "", .parent = kMenu, .flags = initially::Disabled},
    {.kind = Kind::MenuItem, .name = characterPreviewControls.closeItem, .caption = "Close Window", .parent = kMenu},

    {.kind = Kind::CText, .caption = "Name", .x = 20, .y = 4, .w = 208, .h = 20, .background = palette::Caption},
    {.kind = Kind::CText, .name = characterPreviewControls.raceText, .caption = "Race", .x = 308, .y = 8, .w = 96, .h = 20,
     .background = palette::ValueBox},
    {.kind = Kind::CText, .caption = "Alignment", .x = 480, .y = 8, .w = 148, .h = 20, .background = palette::Caption},
    {.kind = Kind::CText, .caption = "Specialization/Domains", .x = 636, .y = 8, .w = 148, .h = 20,
     .background = palette::Caption},
    {.kind = Kind::EditText, .name = characterPreviewControls.nameBox, .caption = "", .x = 20, .y = 28, .w = 208, .h = 20},
    {.kind = Kind::CText, .name = characterPreviewControls.classText, .caption = "Class", .x = 236, .y = 32, .w = 236, .h = 20,
     .background = palette::ValueBox},
    {.kind = Kind::CText, .name = characterPreviewControls.alignmentText, .caption = "", .x = 480, .y = 32, .w = 148, .h = 20,
     .background = palette::ValueBox},
    {.kind = Kind::CText, .name = characterPreviewControls.specialtyText, .caption = "", .x = 636, .y = 32, .w = 148, .h = 20,
     .background = palette::ValueBox},
    {.kind = Kind::LText, .caption = "Age:", .x = 20, .y = 52, .w = 32, .h = 20, .background = palette::Caption},
    {.kind = Kind::CText, .name = characterPreviewControls.ageText, .caption = "", .x = 56, .y = 52, .w = 28, .h = 20,
     .background = palette::ValueBox},
    {.kind = Kind::LText, .caption = "Character Level:", .x = 100, .y = 52, .w = 96, .h = 20, .background = palette::Caption},
    {.kind = Kind::CText, .name = characterPreviewControls.levelText, .caption = "", .x = 200, .y = 52, .w = 28, .h = 20,
     .background = palette::ValueBox},

    {.kind = Kind::CText, .caption = "Ability Scores", .x = 20, .y = 84, .w = 120, .h = 20, .font = kPreviewHeadingFont,
     .background = palette::Caption},
    {.kind = Kind::LText, .caption = "Strength", .x = 20, .y = 108, .w = 64, .h = 20, .background = palette::ValueBox},
    {.kind = Kind::CText, .name = characterPreviewControls.strengthScoreText, .x = 88, .y = 108, .w = 24, .h = 20},
    {.kind = Kind::CText, .name = characterPreviewControls.strengthModifierText, .x = 116, .y = 108, .w = 24, .h = 20},
    {.kind = Kind::LText, .caption = "Dexterity", .x = 20, .y = 132, .w = 64, .h = 20, .background = palette::ValueBox},
    {.kind = Kind::CText, .name = characterPreviewControls.dexterityScoreText, .x = 88, .y = 132, .w = 24, .h = 20},
    {.kind = Kind::CText, .name = characterPreviewControls.dexterityModifierText, .x = 116, .y = 132, .w = 24, .h = 20},
    {.kind = Kind::LText, .caption = "Constitution", .x = 20, .y = 156, .w = 64, .h = 20, .background = palette::ValueBox},
    {.kind = Kind::CText, .name = characterPreviewControls.constitutionScoreText, .x = 88, .y = 156, .w = 24, .h = 20},
    {.kind = Kind::CText, .name = characterPreviewControls.constitutionModifierText, .x = 116, .y = 156, .w = 24, .h = 20},
    {.kind = Kind::LText, .caption = "Intelligence", .x = 20, .y = 180, .w = 64, .h = 20, .background = palette::ValueBox},
    {.kind = Kind::CText, .name = characterPreviewControls.intelligenceScoreText, .x = 88, .y = 180, .w = 24, .h = 20},
    {.kind = Kind::CText, .name = characterPreviewControls.intelligenceModifierText, .x = 116, .y = 180, .w = 24, .h = 20},
    {.kind = Kind::LText, .caption = "Wisdom", .x = 20, .y = 204, .w = 64, .h = 20, .background = palette::ValueBox},
    {.kind = Kind::CText, .name = characterPreviewControls.wisdomScoreText, .x = 88, .y = 204, .w = 24, .h = 20},
    {.kind = Kind::CText, .name = characterPreviewControls.wisdomModifierText, .x = 116, .y = 204, .w = 24, .h = 20},
    {.kind = Kind::LText, .caption = "Charisma", .x = 20, .y = 228, .w = 64, .h = 20, .background = palette::ValueBox},
    {.kind = Kind::CText, .name = characterPreviewControls.charismaScoreText, .x = 88, .y = 228, .w = 24, .h = 20},
    {.kind = Kind::CText, .name = characterPreviewControls.charismaModifierText, .x = 116, .y = 228, .w = 24, .h = 20},

    {.kind = Kind::CText, .caption = "Key Scores:", .x = 160, .y = 84, .w = 136, .h = 20, .font = kPreviewHeadingFont,
     .background = palette::Caption},
    {.kind = Kind::LText, .caption = "Hit Points:", .x = 160, .y = 108, .w = 56, .h = 20, .background = palette::ValueBox},
    {.kind = Kind::CText, .name = characterPreviewControls.hitPointsText, .x = 220, .y = 108, .w = 28, .h = 20},
    {.kind = Kind::LText, .caption = "AC:", .x = 160, .y = 132, .w = 28, .h = 20, .background = palette::ValueBox},
    {.kind = Kind::CText, .name = characterPreviewControls.armorClassText, .x = 192, .y = 132, .w = 28, .h = 20},
    {.kind = Kind::LText, .caption = "Initiative:", .x = 160, .y = 156, .w = 56, .h = 20, .background = palette::ValueBox},
    {.kind = Kind::CText, .name = characterPreviewControls.initiativeText, .x = 220, .y = 156, .w = 32, .h = 20},
    {.kind = Kind::LText, .caption = "Base Attack Bonus(es):", .x = 160, .y = 184, .w = 120, .h = 20,
     .background = palette::ValueBox},
    {.kind = Kind::CText, .name = characterPreviewControls.baseAttackText, .x = 284, .y = 184, .w = 28, .h = 20},

    {.kind = Kind::CText, .caption = "Saving Throws", .x = 316, .y = 84, .w = 128, .h = 20, .font = kPreviewHeadingFont,
     .background = palette::Caption},
    {.kind = Kind::LText, .caption = "Fortitude Save:", .x = 316, .y = 108, .w = 92, .h = 20, .background = palette::ValueBox},
    {.kind = Kind::CText, .name = characterPreviewControls.fortitudeText, .x = 412, .y = 108, .w = 32, .h = 20},
    {.kind = Kind::LText, .caption = "Reflex Save:", .x = 316, .y = 132, .w = 92, .h = 20, .background = palette::ValueBox},
    {.kind = Kind::CText, .name = characterPreviewControls.reflexText, .x = 412, .y = 132, .w = 32, .h = 20},
    {.kind = Kind::LText, .caption = "Will Save:", .x = 316, .y = 156, .w = 92, .h = 20, .background = palette::ValueBox},
    {.kind = Kind::CText, .name = characterPreviewControls.willText, .x = 412, .y = 156, .w = 32, .h = 20},

    {.kind = Kind::Group, .name = kSkillsGroup, .caption = "Skills", .x = 472, .y = 68, .w = 328, .h = 428,
     .font = kBold, .background = kGrey},
    {.kind = Kind::LText, .caption = "Ability", .parent = kSkillsGroup, .x = 160, .y = 16, .w = 40, .h = 20},
    {.kind = Kind::LText, .caption = "Ranks", .parent = kSkillsGroup, .x = 204, .y = 16, .w = 40, .h = 20},
    {.kind = Kind::LText, .caption = "Misc", .parent = kSkillsGroup, .x = 248, .y = 16, .w = 32, .h = 20},
    {.kind = Kind::LText, .caption = "Total", .parent = kSkillsGroup, .x = 284, .y = 16, .w = 36, .h = 20},
});
// clang-format on

// A row's cells: x and width; every cell is 20 high.
struct Column {
    // Left edge and width, in that order, since the column tables below fill them by position.
    int x, w;
    // The default lets kSkillColumns give just two numbers per column, while kWeaponColumns names
    // a kind for each.
    Kind kind = Kind::LText;
};
// One entry per suffix in kSkillCellSuffixes, in the same order. The headings above these columns
// are placed separately in kUpperControls, at x 160, 204, 248 and 284, so moving a column means
// moving its heading there too.
constexpr std::array<Column, 5> kSkillColumns = {{{8, 148}, {164, 32}, {212, 28}, {252, 28}, {288, 28}}};
// The x and width of each column repeat those in kWeaponHeadings, for example 224 and 112 for the
// damage. Change both together or the headings no longer line up with their cells.
constexpr std::array<Column, 4> kWeaponColumns = {
    {{12, 148, Kind::LText}, {168, 48, Kind::CText}, {224, 112, Kind::CText}, {344, 60, Kind::CText}}};

// The headings stand at y 268, one row pitch of 24 above the first weapon row at 292, so they read
// as the top line of the same table.
constexpr auto kWeaponHeadings = std::to_array<ControlLayout>({
    {.kind = Kind::LText,
     .caption = "Weapon",
     .x = 12,
     .y = 268,
     .w = 148,
     .h = 20,
     .font = kPreviewHeadingFont,
     .background = palette::Caption},
    {.kind = Kind::LText, .caption = "Atk Mod.", .x = 168, .y = 268, .w = 48, .h = 20, .background = palette::Caption},
    {.kind = Kind::CText, .caption = "Damage", .x = 224, .y = 268, .w = 112, .h = 20, .background = palette::Caption},
    {.kind = Kind::CText, .caption = "Critical", .x = 344, .y = 268, .w = 60, .h = 20, .background = palette::Caption},
});

// clang-format off
constexpr auto kLowerControls = std::to_array<ControlLayout>({
    {.kind = Kind::LText, .caption = "Feats", .x = 12, .y = 400, .w = 148, .h = 20, .font = kPreviewHeadingFont,
     .background = palette::Caption},
    {.kind = Kind::List, .name = characterPreviewControls.featList, .x = 16, .y = 420, .w = 328, .h = 116},
    {.kind = Kind::PushButton, .name = characterPreviewControls.pageTwoButton, .caption = "Page 2     >>>", .x = 700, .y = 504, .w = 100,
     .h = 28},
});
// clang-format on

// Every control in creation order; the skill and weapon rows are laid out from their columns.
const std::vector<ControlLayout>& controls() {
    // The lambda runs once, on the first call, and later calls return the same vector. Its entries
    // hold views of names from the static grids. Those grids are finished while the lambda runs,
    // before this vector is, so they are also destroyed after it.
    static const std::vector<ControlLayout> all = [] {
        // These go first because they contain the menu and the skills group, so a parent stands in
        // the list ahead of the children that name it.
        std::vector<ControlLayout> c(kUpperControls.begin(), kUpperControls.end());
        // Rows start at 1 to suit skillCell, while k starts at 0 and doubles as column index and
        // cell number. Row 1 lies at y 40 and row 2 at 64, which leaves 4 units between cells 20
        // high. Within the group's height of 428, row 16 would end at 420 and a row 17 at 444.
        for (int r = 1; r <= preview::kSkillRows; ++r)
            for (std::size_t k = 0; k < kSkillColumns.size(); ++k)
                c.push_back({.kind = kSkillColumns[k].kind,
                             .name = skillCell(r, static_cast<preview::SkillCell>(k)),
                             .parent = kSkillsGroup,
                             .x = kSkillColumns[k].x,
                             .y = 40 + 24 * (r - 1),
                             .w = kSkillColumns[k].w,
                             .h = 20});
        // From here on the controls have no parent, so their positions are no longer counted from
        // the skills group.
        c.insert(c.end(), kWeaponHeadings.begin(), kWeaponHeadings.end());
        // Row 1 lies at y 292 and row 4 at 364, ending at 384. A fifth row would run from 388 to
        // 408 and overlap the "Feats" heading at 400, so more weapon rows also need kLowerControls
        // moved down.
        for (int r = 1; r <= preview::kWeaponRows; ++r)
            for (std::size_t k = 0; k < kWeaponColumns.size(); ++k)
                c.push_back({.kind = kWeaponColumns[k].kind,
                             .name = weaponCell(r, static_cast<preview::WeaponCell>(k)),
                             .x = kWeaponColumns[k].x,
                             .y = 292 + 24 * (r - 1),
                             .w = kWeaponColumns[k].w,
                             .h = 20,
                             .background = palette::ValueBox});
        // The feat list and the page button close the creation order, after the generated rows.
        c.insert(c.end(), kLowerControls.begin(), kLowerControls.end());
        return c;
    }();
    // Returned by reference, so calling this again neither rebuilds nor copies the layout.
    return all;
}

// "Level Up Character" stays disabled for the whole run.
void setUp(App& app) { app.ui.setEnable(characterPreviewControls.levelUpItem, false); }

// Ties a control's name and an event to the function that answers it. The names come from the same
// constant as the layout, so a changed name reaches both. The name box answers Change rather than
// Click, and the page button leads straight to the second page's own opening function.
constexpr auto kHandlers = std::to_array<HandlerBinding>({
    {characterPreviewControls.levelUpItem, tk::Event::Click, levelUpItemDoesNothing},
    {characterPreviewControls.formatSheetItem, tk::Event::Click, formatCharacterSheet},
    {characterPreviewControls.printSheetItem, tk::Event::Click, printCharacterSheet},
    {characterPreviewControls.printWithFontsItem, tk::Event::Click, printCharacterWithFonts},
    {characterPreviewControls.closeItem, tk::Event::Click, closePreview},
    {characterPreviewControls.nameBox, tk::Event::Change, renameCharacter},
    {characterPreviewControls.pageTwoButton, tk::Event::Click, openPageTwo},
});

}  // namespace

// Bound in kHandlers although setUp disables the item, so the entry has a handler that leaves the
// character untouched.
void levelUpItemDoesNothing(App&) {}

// Has nothing to save, since renameCharacter stores the name as it changes. The main window is
// refreshed first, while the preview is still open, and the preview is closed last.
void closePreview(App& app) {
    app.ui.refreshWindow(mainWindow);
    app.ui.closeWindow(characterPreviewWindow);
}

// Takes the box's text as it stands, an empty one included, with no trimming or length check. The
// sheet's file names are derived from this name, so one that is too long comes to light when the
// pages are written, and is explained to the player by the message in printing.cpp.
void renameCharacter(App& app) { app.ch.identity.characterName = app.ui.text(characterPreviewControls.nameBox); }

// Gathers the layout, the set-up step, the handler table and the control names into one
// description of the window. The layout vector and the handler table both have static storage, so
// they remain valid after this returns.
WindowModule characterPreviewModule() {
    return {controls(), setUp, kHandlers, namesOf<characterPreviewControls>(Naming::some)};
}

}  // namespace qelm::preview_window
