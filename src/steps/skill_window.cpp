// The Skill Selection window: layout and handlers. The skill list shows a skill's key ability
// and whether it is a class skill; Add Skill puts the chosen skill into the first free of
// sixteen rows; each row's points edit spends skill points on its skill; Remove Skill frees
// the rows set to 0; "Pick Feat(s)" checks the points per skill and moves on to the Feats
// window.

#include "steps/skill_window.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "app/app.h"
#include "character/rules_records.h"
#include "rules/skills.h"
#include "steps/feat_window.h"
#include "steps/skill_points.h"
#include "toolkit/number.h"

namespace qelm::skill_window {

namespace {

using tk::Kind;

constexpr FontLayout kFont10{"Cataneo BT", 10};
constexpr tk::Colour kPointsBox = tk::rgb(67, 188, 164);
constexpr tk::Colour kChosenBox = tk::rgb(119, 179, 191);
constexpr tk::Colour kRowName = palette::ValueBox;

// One row of the window: skill slot k is row k, counted from the top.
struct RowControls {
    std::string_view nameText, pointsEdit, finalText;
    std::string_view refusal;  // the message of an entry that spends too many points
    bool showsPointsLeftLast;  // shows the points left after the ranks, not before
};

constexpr std::string_view kTooMany = "NOT ENOUGH SKILL POINTS!!!";
// clang-format off
constexpr std::array<RowControls, kSkillRows> kRows = {{
    {skillControls.skillSlot1NameText, skillControls.skillSlot1PointsEdit, skillControls.skillSlot1FinalText, "Not Enough Skill Ranks!", true},
    {skillControls.skillSlot2NameText, skillControls.skillSlot2PointsEdit, skillControls.skillSlot2FinalText, kTooMany, false},
    {skillControls.skillSlot3NameText, skillControls.skillSlot3PointsEdit, skillControls.skillSlot3FinalText, kTooMany, false},
    {skillControls.skillSlot4NameText, skillControls.skillSlot4PointsEdit, skillControls.skillSlot4FinalText, kTooMany, false},
    {skillControls.skillSlot5NameText, skillControls.skillSlot5PointsEdit, skillControls.skillSlot5FinalText, kTooMany, false},
    {skillControls.skillSlot6NameText, skillControls.skillSlot6PointsEdit, skillControls.skillSlot6FinalText, kTooMany, false},
    {skillControls.skillSlot7NameText, skillControls.skillSlot7PointsEdit, skillControls.skillSlot7FinalText, kTooMany, false},
    {skillControls.skillSlot8NameText, skillControls.skillSlot8PointsEdit, skillControls.skillSlot8FinalText, kTooMany, false},
    {skillControls.skillSlot9NameText, skillControls.skillSlot9PointsEdit, skillControls.skillSlot9FinalText, kTooMany, false},
    {skillControls.skillSlot10NameText, skillControls.skillSlot10PointsEdit, skillControls.skillSlot10FinalText, kTooMany, false},
    {skillControls.skillSlot11NameText, skillControls.skillSlot11PointsEdit, skillControls.skillSlot11FinalText, kTooMany, false},
    {skillControls.skillSlot12NameText, skillControls.skillSlot12PointsEdit, skillControls.skillSlot12FinalText, kTooMany, false},
    {skillControls.skillSlot13NameText, skillControls.skillSlot13PointsEdit, skillControls.skillSlot13FinalText, kTooMany, false},
    {skillControls.skillSlot14NameText, skillControls.skillSlot14PointsEdit, skillControls.skillSlot14FinalText, kTooMany, false},
    {skillControls.skillSlot15NameText, skillControls.skillSlot15PointsEdit, skillControls.skillSlot15FinalText, kTooMany, false},
    {skillControls.skillSlot16NameText, skillControls.skillSlot16PointsEdit, skillControls.skillSlot16FinalText, "Not enough skill points!!!", false},
}};
// clang-format on

const RowControls& row(int k) { return kRows[static_cast<std::size_t>(k - 1)]; }

// --- layout --------------------------------------------------------------------------------

// clang-format off
constexpr std::array kFixedControls = {
    ControlLayout{.kind = Kind::CText, .name = skillControls.skillListLabel, .caption = "Skill List", .x = 112, .y = 8, .w = 148,
                .h = 20, .font = {"Cataneo BT", 11}, .background = palette::Caption},
    ControlLayout{.kind = Kind::CText, .name = skillControls.selectedSkillsLabel, .caption = "Selected Skills", .x = 504, .y = 8,
                .w = 148, .h = 20, .font = kFont10, .background = palette::Caption},
    ControlLayout{.kind = Kind::CText, .name = skillControls.skillRanksLabel, .caption = "Ranks", .x = 668, .y = 8, .w = 68, .h = 20,
                .font = kFont10, .background = palette::Caption},
    ControlLayout{.kind = Kind::CText, .name = skillControls.skillFinalLabel, .caption = "Final", .x = 740, .y = 8, .w = 64, .h = 20,
                .font = kFont10, .background = palette::Caption},
    ControlLayout{.kind = Kind::List, .name = skillControls.skillList, .caption = "Selct Skill", .x = 52, .y = 36, .w = 280, .h = 408,
                .font = kFont10, .hint = "Select a skill to see its information."},
    ControlLayout{.kind = Kind::CText, .name = skillControls.remainingSkillPointsLabel, .caption = "Remaining Skill Points", .x = 356,
                .y = 64, .w = 124, .h = 20, .font = kFont10, .background = kPointsBox},
    ControlLayout{.kind = Kind::CText, .name = skillControls.skillPointsLeftText, .caption = "", .x = 396, .y = 88, .w = 48, .h = 20,
                .font = kFont10, .background = kPointsBox},
    ControlLayout{.kind = Kind::LText, .name = skillControls.maxRanksPerSkillLabel, .caption = "Max Ranks per skill:", .x = 340,
                .y = 128, .w = 112, .h = 20, .font = kFont10, .background = palette::Caption},
    ControlLayout{.kind = Kind::CText, .name = skillControls.maxRanksPerSkillText, .caption = "", .x = 456, .y = 128, .w = 24, .h = 20,
                .font = kFont10, .background = palette::Caption},
    ControlLayout{.kind = Kind::PushButton, .name = skillControls.addSkillButton, .caption = ">>>  Add Skill To List  >>>", .x = 348,
                .y = 196, .w = 140, .h = 36, .hint = "Click here to add selected skill to your skill list."},
    ControlLayout{.kind = Kind::PushButton, .name = skillControls.removeSkillButton, .caption = "<<<  Remove Skill  <<<", .x = 348,
                .y = 280, .w = 140, .h = 36,
                .hint = "Click here to remove a skill from the skill list. (Skill must be reduced to 0 ranks)"},
    ControlLayout{.kind = Kind::PushButton, .name = skillControls.speakLanguageButton, .caption = "Speak Language", .x = 504, .y = 420,
                .w = 120, .h = 28},
    ControlLayout{.kind = Kind::CText, .name = skillControls.skillChosenNameText, .caption = "", .x = 116, .y = 452, .w = 148, .h = 24,
                .font = {"Cataneo BT", 12}, .background = palette::Caption},
    ControlLayout{.kind = Kind::LText, .name = skillControls.skillSpareText1, .caption = "", .x = 28, .y = 480, .w = 332, .h = 20,
                .font = kFont10, .background = palette::Caption},
    ControlLayout{.kind = Kind::LText, .name = skillControls.skillSpareText2, .caption = "", .x = 28, .y = 504, .w = 332, .h = 20,
                .font = kFont10, .background = palette::Caption},
    ControlLayout{.kind = Kind::PushButton, .name = skillControls.pickFeatsButton, .caption = "Pick Feat(s)", .x = 624, .y = 508,
                .w = 164, .h = 36, .font = {"Cataneo BT", 14}, .hint = "Click here to move on to Feat selection."},
    ControlLayout{.kind = Kind::CText, .name = skillControls.skillChosenClassText, .caption = "", .x = 40, .y = 528, .w = 148, .h = 28,
                .font = {"Cataneo BT", 11, tk::attr::Bold}, .background = kChosenBox},
    ControlLayout{.kind = Kind::CText, .name = skillControls.skillChosenAbilityText, .caption = "", .x = 196, .y = 528, .w = 148,
                .h = 28, .font = {"Cataneo BT", 12}, .background = kChosenBox},
};
// clang-format on

// Every control of the window is created in order of its y position, and at equal y from left
// to right: the rows interleave with the controls above.
constexpr auto buildLayout() {
    std::array<ControlLayout, kFixedControls.size() + 3 * std::size_t{kSkillRows}> all{};
    std::size_t n = 0;
    for (const ControlLayout& c : kFixedControls) all[n++] = c;
    for (int k = 1; k <= kSkillRows; ++k) {
        const RowControls& r = kRows[static_cast<std::size_t>(k - 1)];
        int y = 36 + 24 * (k - 1);
        all[n++] = {
            .kind = Kind::LText, .name = r.nameText, .caption = "", .x = 504, .y = y, .w = 148, .h = 20, .background = kRowName};
        all[n++] = {.kind = Kind::EditText,
                    .name = r.pointsEdit,
                    .caption = "",
                    .x = 684,
                    .y = y,
                    .w = 36,
                    .h = 20,
                    .hint = "Enter how many ranks you wish to spend on this skill."};
        all[n++] = {.kind = Kind::LText, .name = r.finalText, .caption = "", .x = 760, .y = y, .w = 32, .h = 20};
    }
    std::sort(all.begin(), all.end(),
              [](const ControlLayout& a, const ControlLayout& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    return all;
}
constexpr auto kControls = buildLayout();

// --- the chosen skill --------------------------------------------------------------------------

void showClassFlag(App& app) {
    int flag = app.work<SkillWindowKeptWork>().selectedSkillClassFlag;
    if (flag == 1) app.ui.setText(skillControls.skillChosenClassText, "CLASS SKILL");
    else if (flag == 2) app.ui.setText(skillControls.skillChosenClassText, "CROSS CLASS SKILL");
}

// The skill at position p of the skill list (1..44) becomes the chosen skill, with the class-skill
// decision for the character's class and domains as they are now; false for any other position.
bool chooseSkill(App& app, int p) {
    SkillWindowWork& work = app.work<SkillWindowWork>();
    if (p < 1 || p > kSkillCount) return false;
    CharacterState& ch = app.ch;
    const SkillEntry& skill = kSkillTable[static_cast<std::size_t>(p - 1)];
    work.selectedSkillName = skill.name;
    app.ui.setText(skillControls.skillChosenNameText, skill.name);
    work.selectedSkillKeyAbility = skill.keyAbility;
    app.ui.setText(skillControls.skillChosenAbilityText, abilityWrittenOut(skill.keyAbility));
    app.work<SkillWindowKeptWork>().selectedSkillClassFlag =
        skillClassFlag(p, ch.classes.firstClass(), ch.classes.domainCode1, ch.classes.domainCode2);
    showClassFlag(app);
    return true;
}

// --- the points -------------------------------------------------------------------------------

// Puts the slot's own points back into row k's edit. Setting the text raises the edit's change
// again, which then reads the points the slot already holds: an entry that changes nothing.
void showSlotPoints(App& app, int k) {
    std::string points = std::to_string(app.ch.skills.skillSlots[k].points);
    if (app.ui.text(row(k).pointsEdit) != points) app.ui.setText(row(k).pointsEdit, points);
}

// Whether row k may hold `typed` points: a whole number from 0 up, and no more than the slot's
// points and the points left together. Lowering the points is always allowed.
bool entryFits(const Session& session, const CharacterState& ch, int k, double typed) {
    if (std::trunc(typed) > static_cast<double>(std::numeric_limits<int>::max())) return false;
    int entry = tk::toWhole(typed);
    if (entry < 0) return false;
    int held = ch.skills.skillSlots[k].points;
    return entry <= held || static_cast<long long>(entry) - held <= session.skillPointsLeft;
}

// The change of row k's points edit. A row without a skill takes no points. An entry the row
// cannot hold is refused and the row stays as it was; otherwise the slot takes the entry, and
// the row shows its ranks and the window the points left.
template <int K>
void pointsEditChanged(App& app) {
    const RowControls& r = row(K);
    CharacterState& ch = app.ch;
    SkillSlot& slot = ch.skills.skillSlots[K];
    if (slot.isUsed != 1) {
        showSlotPoints(app, K);
        return;
    }
    double typed = app.ui.number(r.pointsEdit);
    recountSkillPoints(app.session, ch);
    if (!entryFits(app.session, ch, K, typed)) {
        app.ui.messageBox(r.refusal, "Lower Skill Rank", tk::Buttons::OkCancel);
        bool removable = app.ui.isEnabled(skillControls.removeSkillButton);
        showSlotPoints(app, K);
        app.ui.setEnable(skillControls.removeSkillButton, removable);
        return;
    }
    int entry = tk::toWhole(typed);
    app.session.lastEntry[K] = entry;
    slot.points = entry;
    recountSkillPoints(app.session, ch);
    if (!r.showsPointsLeftLast) showSkillPointsLeft(app);
    app.ui.setEnable(skillControls.removeSkillButton, entry == 0);
    // The ranks are the points' own, none for none: a skill kept at no points holds no ranks of
    // the points it had before.
    slot.ranks = ranksForPoints(slot.points, slot.classSkill);
    app.ui.setText(r.finalText, tk::formatG(slot.ranks));
    if (r.showsPointsLeftLast) showSkillPointsLeft(app);
}

// Row K's points edit and its change handler.
template <int K>
constexpr HandlerBinding pointsEdit() {
    return {kRows[K - 1].pointsEdit, tk::Event::Change, pointsEditChanged<K>};
}

// In the order of registration: the buttons among the rows they stand beside.
// clang-format off
constexpr auto kHandlers = std::to_array<HandlerBinding>({
    {skillControls.skillList, tk::Event::Change, showChosenSkill},
    pointsEdit<1>(),
    {skillControls.skillSlot1PointsEdit, tk::Event::Click, readTopRowPoints},
    pointsEdit<2>(), pointsEdit<3>(), pointsEdit<4>(), pointsEdit<5>(), pointsEdit<6>(), pointsEdit<7>(),
    {skillControls.addSkillButton, tk::Event::Click, addChosenSkill},
    pointsEdit<8>(), pointsEdit<9>(), pointsEdit<10>(), pointsEdit<11>(),
    {skillControls.removeSkillButton, tk::Event::Click, removeChosenSkill},
    pointsEdit<12>(), pointsEdit<13>(), pointsEdit<14>(), pointsEdit<15>(), pointsEdit<16>(),
    {skillControls.pickFeatsButton, tk::Event::Click, pickFeats},
});
// clang-format on
static_assert(kHandlers.size() == kSkillRows + 5);

void setUp(App& app) {
    app.ui.clearList(skillControls.skillList);
    app.ui.addItem(skillControls.skillList,
                   std::vector<std::string>(app.rules.skillNames.begin(), app.rules.skillNames.end()));
    app.ui.setEnable(skillControls.addSkillButton, false);
    app.ui.setEnable(skillControls.removeSkillButton, false);
}

// The skill slots of Step Three free a slot with these blanks.
constexpr std::string_view kFreedName = "    ";

// A freed slot keeps no Skill Focus: the focus was the removed skill's (the feat stays taken).
void freeSlot(SkillSlot& slot) {
    slot.name = kFreedName;
    slot.keyAbility = kFreedName;
    slot.isUsed = 0;
    slot.classSkill = 0;
    slot.points = 0;
    slot.hasFocus = 0;
}

// Moves the skills in use up over the free slots among 1 to 16, keeping their order; a skill's
// Skill Focus moves with it.
void packSkillSlots(CharacterState& ch) {
    for (int pass = 1; pass <= kSkillRows; ++pass) {
        for (int k = kSkillRows - 1; k >= 1; --k) {
            SkillSlot& here = ch.skills.skillSlots[k];
            SkillSlot& below = ch.skills.skillSlots[k + 1];
            if (here.isUsed != 0 || below.isUsed != 1) continue;
            here.name = below.name;
            here.keyAbility = below.keyAbility;
            here.classSkill = below.classSkill;
            here.points = below.points;
            here.ranks = below.ranks;
            here.hasFocus = below.hasFocus;
            here.isUsed = 1;
            freeSlot(below);
            below.ranks = 0;
        }
    }
}

}  // namespace

void prepareSkillWindow(App& app) {
    CharacterState& ch = app.ch;
    app.ui.setText(skillControls.skillChosenNameText, "");
    for (const RowControls& r : kRows) app.ui.setText(r.nameText, "");
    app.ui.setText(skillControls.skillChosenClassText, "");
    app.ui.setText(skillControls.skillChosenAbilityText, "");
    app.ui.setText(skillControls.skillPointsLeftText, "");
    app.ui.setText(skillControls.maxRanksPerSkillText, "");
    for (const RowControls& r : kRows) app.ui.setText(r.finalText, "");
    ch.skills.skillPointsTotal =
        firstLevelSkillPoints(ch.classes.firstClass(), app.session.abilityModifiers.int_, ch.identity.race());
    // The edits may still show an earlier character's numbers: each shows its own slot's points
    // (a slot in use shows its ranks again through the edit's change).
    for (int k = 1; k <= kSkillRows; ++k)
        app.ui.setText(row(k).pointsEdit, std::to_string(ch.skills.skillSlots[k].points));
    // Nothing is chosen in the skill list for this character yet, nor is a skill chosen at an
    // earlier opening still shown chosen, and no row was set to 0.
    app.ui.chooseRow(skillControls.skillList, 0);
    app.ui.setEnable(skillControls.addSkillButton, false);
    app.ui.setEnable(skillControls.removeSkillButton, false);
    recountSkillPoints(app.session, ch);
    // A reopened window shows each skill in use as its slot holds it.
    for (int k = 1; k <= kSkillRows; ++k) {
        const SkillSlot& slot = ch.skills.skillSlots[k];
        if (slot.isUsed != 1) continue;
        app.ui.setText(row(k).nameText, slot.name);
        app.ui.setText(row(k).finalText, tk::formatG(slot.ranks));
    }
    showSkillPointsLeft(app);
    app.ui.setText(skillControls.maxRanksPerSkillText, tk::formatG(app.session.dmRestrictions.maxRanksPerSkill));
}

void showSkillPointsLeft(App& app) {
    app.ui.setText(skillControls.skillPointsLeftText, std::to_string(app.session.skillPointsLeft));
}

void showChosenSkill(App& app) {
    // Without a chosen skill there is nothing Add Skill could add.
    app.ui.setEnable(skillControls.addSkillButton, chooseSkill(app, app.ui.chosenRow(skillControls.skillList)));
}

void addChosenSkill(App& app) {
    SkillWindowWork& work = app.work<SkillWindowWork>();
    CharacterState& ch = app.ch;
    if (app.session.skillPointsLeft < 1) {
        app.ui.messageBox("You have no skill points remaining.", "Unable To Add Skill", tk::Buttons::OkCancel);
        return;
    }
    int k = 1;
    while (k <= kSkillRows && ch.skills.skillSlots[k].isUsed == 1) ++k;
    if (k > kSkillRows) {
        app.ui.messageBox("You must remove a skill before adding a new one.", "Too Many Skills", tk::Buttons::OkCancel);
        return;
    }
    app.ui.setEnable(skillControls.addSkillButton, false);
    // The skill chosen in the list, decided for the character as it is now.
    if (!chooseSkill(app, app.ui.chosenRow(skillControls.skillList))) return;
    SkillSlot& slot = ch.skills.skillSlots[k];
    slot.name = work.selectedSkillName;
    app.ui.setText(row(k).nameText, slot.name);
    slot.keyAbility = work.selectedSkillKeyAbility;
    slot.isUsed = 1;
    slot.classSkill = app.work<SkillWindowKeptWork>().selectedSkillClassFlag;
    slot.points = 1;
    // The row's own change handler stores the point, recounts and shows the ranks.
    app.ui.setText(row(k).pointsEdit, "1");
    // The player types the skill's ranks next: over the "1", in the row just filled.
    app.ui.setFocus(row(k).pointsEdit);
}

void removeChosenSkill(App& app) {
    CharacterState& ch = app.ch;
    for (int k = 1; k <= kSkillRows; ++k) {
        SkillSlot& slot = ch.skills.skillSlots[k];
        if (app.session.lastEntry[k] != 0) continue;
        freeSlot(slot);
        app.ui.setText(row(k).nameText, slot.name);
        app.ui.setText(row(k).finalText, "");
    }
    recountSkillPoints(app.session, ch);
    showSkillPointsLeft(app);
    app.ui.refreshWindow(skillWindow);
    app.ui.setEnable(skillControls.removeSkillButton, false);
}

// Clicking into the top row's edit reads its number and changes nothing.
void readTopRowPoints(App& app) { (void)app.ui.number(skillControls.skillSlot1PointsEdit); }

void pickFeats(App& app) {
    CharacterState& ch = app.ch;
    // Every skill row, then the languages bought with "Speak Language".
    bool within = withinRankLimit(app.session, ch.skills.languageSkillPoints);
    for (int k = 1; k <= kSkillRows; ++k)
        within = within && withinRankLimit(app.session, ch.skills.skillSlots[k].points);
    if (!within) {
        app.ui.messageBox(kTooManyRanksText, kTooManyRanksTitle, tk::Buttons::OkCancel);
        return;
    }
    ch.feats.featsLeft = app.session.featsAllowed - ch.feats.featsTaken;
    // The Intelligence bonus languages are granted once, not again when Step Three is taken up
    // again after the Feats window was closed.
    if (ch.languages.intelligenceLanguagesGranted == 0) {
        if (app.session.abilityModifiers.int_ > 0) ch.languages.bonusLanguagesLeft += app.session.abilityModifiers.int_;
        ch.languages.intelligenceLanguagesGranted = 1;
    }
    packSkillSlots(ch);
    // The skills are finished: no language is bought with their points any more.
    app.ui.closeWindow(skillLanguageWindow);
    app.ui.openWindow(featWindow);
    app.ui.closeWindow(skillWindow);
    for (std::string_view text :
         {featControls.featPrerequisite1Text, featControls.featNameText, featControls.featPrerequisite2Text,
          featControls.featPrerequisite3Text, featControls.featPrerequisite4Text, featControls.featPrerequisite5Text,
          featControls.featRemainingText, featControls.featSlot1Text, featControls.featSlot2Text,
          featControls.featSlot3Text, featControls.featSlot4Text, featControls.featSlot6Text,
          featControls.featSlot7Text, featControls.featSlot8Text, featControls.featSlot9Text,
          featControls.featSlot5Text, featControls.featSlot10Text})
        app.ui.setText(text, "");
    // No feat is chosen, whatever an earlier character or an earlier opening left chosen.
    forgetChosenFeat(app);
    copyClassWeaponRow(ch);
}

WindowModule skillModule() { return {kControls, setUp, kHandlers, namesOf<skillControls>(Naming::every)}; }

}  // namespace qelm::skill_window
