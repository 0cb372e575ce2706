// The Feats window: layout and handlers. The feat list shows the chosen feat's prerequisite
// lines and whether the character meets them and prepares the skill or weapon list the feat
// applies to; "Take Feat" stores the feat in the next feat slot and applies its effects;
// "Choose Languages" ends the feats and opens the bonus language window.

#include "steps/feat_window.h"

#include <array>
#include <string_view>

#include "app/app.h"
#include "character/feat_effects.h"
#include "character/feat_requirements.h"
#include "character/rules_records.h"
#include "rules/feat_list.h"
#include "rules/weapon_catalogue.h"
#include "steps/bonus_language.h"
#include "steps/skill_points.h"
#include "toolkit/number.h"

namespace qelm::feat_window {

namespace {

using tk::Kind;

constexpr FontLayout kFont10{"Cataneo BT", 10};
constexpr tk::Colour kPrerequisite = tk::rgb(103, 143, 152);
constexpr tk::Colour kSlot = tk::rgb(106, 134, 149);

// The text for feat slot k is element k - 1, since feat slots count from 1 and this array from 0.
constexpr std::array<std::string_view, 10> kSlotTexts = {
    featControls.featSlot1Text, featControls.featSlot2Text,  featControls.featSlot3Text, featControls.featSlot4Text,
    featControls.featSlot5Text, featControls.featSlot6Text,  featControls.featSlot7Text, featControls.featSlot8Text,
    featControls.featSlot9Text, featControls.featSlot10Text,
};

// What the verdict shows while no feat is chosen.
constexpr std::string_view kNoVerdict = "Meet requirements?";

// k is the feat slot, 1 to 10; any other number would index outside kSlotTexts.
constexpr ControlLayout slotText(int k, int x, int y) {
    return {.kind = Kind::LText,
            .name = kSlotTexts[static_cast<std::size_t>(k - 1)],
            .caption = "",
            .x = x,
            .y = y,
            .w = 252,
            .h = 20,
            .background = kSlot};
}
// The five prerequisite lines share one column and differ only in y, 24 apart from 192 to 288.
constexpr ControlLayout prerequisiteText(std::string_view name, int y) {
    return {
        .kind = Kind::LText, .name = name, .caption = "", .x = 280, .y = y, .w = 208, .h = 20, .background = kPrerequisite};
}
constexpr ControlLayout infoLine(std::string_view name, int y) {
    return {
        .kind = Kind::LText, .name = name, .caption = "", .x = 316, .y = y, .w = 472, .h = 24, .background = palette::Caption};
}

// clang-format off
constexpr std::array kControls = {
    ControlLayout{.kind = Kind::List, .name = featControls.featList, .caption = "Select feat to show description/requirements",
                .x = 12, .y = 12, .w = 256, .h = 320, .font = kFont10,
                .hint = "Select a feat from the list to see its information/requirements."},
    ControlLayout{.kind = Kind::CText, .name = featControls.featNameText, .caption = "", .x = 416, .y = 36, .w = 256, .h = 36,
                .font = {"Cataneo BT", 12}, .background = tk::rgb(21, 136, 204)},
    infoLine(featControls.featInfoLine1Text, 76),
    infoLine(featControls.featInfoLine2Text, 104),
    infoLine(featControls.featInfoLine3Text, 132),
    ControlLayout{.kind = Kind::CText, .name = featControls.featPrerequisitesLabel, .caption = "Prerequisites", .x = 280, .y = 168,
                .w = 156, .h = 20, .font = kFont10, .background = palette::Caption},
    ControlLayout{.kind = Kind::CText, .name = featControls.featAdditionalInfoLabel, .caption = "Additional Information Required",
                .x = 500, .y = 168, .w = 180, .h = 20, .font = kFont10, .background = palette::Caption},
    prerequisiteText(featControls.featPrerequisite1Text, 192),
    ControlLayout{.kind = Kind::List, .name = featControls.skillFocusList, .caption = "Select skill for focus", .x = 496, .y = 192,
                .w = 148, .h = 116},
    ControlLayout{.kind = Kind::List, .name = featControls.weaponProficiencyList, .caption = "Select Weapon Proficiency", .x = 652, .y = 192,
                .w = 148, .h = 116},
    prerequisiteText(featControls.featPrerequisite2Text, 216),
    prerequisiteText(featControls.featPrerequisite3Text, 240),
    prerequisiteText(featControls.featPrerequisite4Text, 264),
    prerequisiteText(featControls.featPrerequisite5Text, 288),
    ControlLayout{.kind = Kind::CText, .name = featControls.featMeetsRequirementsText, .caption = kNoVerdict, .x = 368,
                .y = 316, .w = 336, .h = 24, .font = {"Cataneo BT", 10, tk::attr::Bold}, .background = palette::Caption},
    ControlLayout{.kind = Kind::CText, .name = featControls.characterFeatsLabel, .caption = "Character Feats", .x = 184, .y = 348,
                .w = 148, .h = 20, .font = kFont10, .background = tk::rgb(0, 128, 192)},
    ControlLayout{.kind = Kind::CText, .name = featControls.remainingFeatsLabel, .caption = "Remaining Feats", .x = 656, .y = 348,
                .w = 104, .h = 20, .font = kFont10, .background = palette::ValueBox},
    slotText(1, 12, 372),
    slotText(6, 272, 372),
    ControlLayout{.kind = Kind::CText, .name = featControls.featRemainingText, .caption = "", .x = 692, .y = 372, .w = 32, .h = 28,
                .font = {"Cataneo BT", 11}, .background = tk::rgb(21, 234, 234)},
    slotText(2, 12, 396),
    slotText(7, 272, 396),
    ControlLayout{.kind = Kind::PushButton, .name = featControls.takeFeatButton, .caption = "Take Feat", .x = 628, .y = 408, .w = 160,
                .h = 28, .hint = "Click here to take selected feat."},
    slotText(3, 12, 420),
    slotText(8, 272, 420),
    slotText(4, 12, 444),
    slotText(9, 272, 444),
    ControlLayout{.kind = Kind::PushButton, .name = featControls.chooseLanguagesButton, .caption = "Choose Languages", .x = 628, .y = 456,
                .w = 160, .h = 28, .hint = "Click here to leave Feat selecter and go to language chooser."},
    slotText(5, 12, 468),
    slotText(10, 272, 468),
};
// clang-format on

constexpr std::array kHandlers = {
    HandlerBinding{featControls.featList, tk::Event::Change, showChosenFeat},
    HandlerBinding{featControls.featList, tk::Event::Click, showFeatSlotsAndFeatsLeft},
    HandlerBinding{featControls.skillFocusList, tk::Event::Change, chooseSkillFocus},
    HandlerBinding{featControls.weaponProficiencyList, tk::Event::Change, chooseFeatWeapon},
    HandlerBinding{featControls.takeFeatButton, tk::Event::Click, takeChosenFeat},
    HandlerBinding{featControls.chooseLanguagesButton, tk::Event::Click, chooseLanguages},
};

// Rewrites all ten lines from the character's slots, so the window shows the present character and
// not whatever stood there before.
void showFeatSlots(App& app) {
    for (int k = 1; k <= 10; ++k)
        app.ui.setText(kSlotTexts[static_cast<std::size_t>(k - 1)], app.ch.feats.featSlots[k].name);
}

// Works the number out afresh from allowed and taken instead of counting down: 3 allowed and 1
// taken leave 2. The result is also stored, because chooseLanguages tests the stored number.
void showFeatsLeft(App& app) {
    app.ch.feats.featsLeft = app.session.featsAllowed - app.ch.feats.featsTaken;
    app.ui.setText(featControls.featRemainingText, tk::formatG(app.ch.feats.featsLeft));
}

// Lists the feats in the order of kFeatRows. showChosenFeat takes the row number as the feat's
// code, so changing this order would change which feat a row stands for.
void setUp(App& app) {
    std::vector<std::string> names;
    names.reserve(kFeatRows.size());
    for (const FeatRow& feat : kFeatRows) names.emplace_back(feat.name);
    app.ui.addItem(featControls.featList, names);
    showFeatSlots(app);
    // The skill list stays closed until a feat that needs a skill is chosen.
    app.ui.setEnable(featControls.skillFocusList, false);
}

// The target list a feat prepares when it is chosen.
void prepareTargetList(App& app, const FeatRow& feat, bool met) {
    // Runs after showChosenFeat has disabled both target lists and enabled "Take Feat", so each
    // case states only how it departs from that.
    switch (feat.target) {
        case TargetList::None: break;
        case TargetList::WeaponGroup: {
            app.ui.setEnable(featControls.weaponProficiencyList, true);
            // "Take Feat" waits for a weapon; chooseFeatWeapon enables it again once a row is
            // chosen.
            app.ui.setEnable(featControls.takeFeatButton, false);
            app.ui.clearList(featControls.weaponProficiencyList);
            std::vector<std::string> weapons;
            // Row 1 is the feat's firstWeapon: a range of 5 to 8 fills rows 1 to 4.
            // proficiencyWeapon reverses this numbering, so the two must change together.
            for (int w = feat.firstWeapon; w <= feat.lastWeapon; ++w) weapons.emplace_back(weaponName(w));
            app.ui.addItem(featControls.weaponProficiencyList, weapons);
            break;
        }
        case TargetList::SkillSlots: {
            app.ui.setEnable(featControls.skillFocusList, true);
            app.ui.refreshWindow(featWindow);
            app.ui.clearList(featControls.skillFocusList);
            std::vector<std::string> skills;
            // Every skill slot gets a row, even one without a skill, so that the row number is the
            // slot number. Leaving out the unused ones would make focusSkillSlot pick the wrong
            // skill.
            for (int k = 1; k <= kSkillRows; ++k) skills.push_back(app.ch.skills.skillSlots[k].name);
            app.ui.addItem(featControls.skillFocusList, skills);
            break;
        }
        case TargetList::WeaponsWhenMet:
            // Only opens the list and does not fill it; when the prerequisites are not met it
            // stays disabled.
            if (met) app.ui.setEnable(featControls.weaponProficiencyList, true);
            break;
    }
}

// --- the effects of taking a feat ------------------------------------------------------------------

// The skill slot chosen now in "Select skill for focus" when it holds a skill, else 0.
int focusSkillSlot(App& app) {
    // With nothing chosen the row is 0 and so is the result.
    int k = app.ui.chosenRow(featControls.skillFocusList);
    // The upper bound is tested first, so holdsSkill is not asked about a row beyond the skill
    // slots.
    return k <= kSkillRows && holdsSkill(app.ch, k) ? k : 0;
}

// The weapon chosen now in "Select Weapon Proficiency" for a weapon proficiency feat, else 0.
int proficiencyWeapon(App& app, const FeatRow& feat) {
    int p = app.ui.chosenRow(featControls.weaponProficiencyList);
    // Turns the row back into a weapon number. With weapons 5 to 8, row 3 gives 5 + 3 - 1 = 7,
    // while row 5 would give 9, which is past lastWeapon and so returns 0.
    int weapon = feat.firstWeapon + p - 1;
    return p >= 1 && weapon <= feat.lastWeapon ? weapon : 0;
}

// Why the feat cannot be taken with what its lists hold now; "" when it can.
std::string_view missingTarget(App& app, int code) {
    // Skill Focus is recognised by its code, the weapon feats by their target list. takeChosenFeat
    // calls this before it stores anything, so a missing choice costs no feat.
    if (isFeatCode(code, Feat::SkillFocus) && focusSkillSlot(app) == 0) return "You must select a skill to focus on.";
    const FeatRow& feat = featRow(code);
    if (feat.target == TargetList::WeaponGroup && proficiencyWeapon(app, feat) == 0)
        return "You must select a weapon for this feat.";
    return "";
}

// The effects of the feat stored in a slot under `code`, with the skill or weapon chosen for it
// in the window's own lists.
void applyFeatEffects(App& app, int code) {
    // Expects missingTarget to have found nothing wanting, and reads the chosen rows again itself,
    // so the lists must not be refilled between the two calls.
    CharacterState& ch = app.ch;
    // A code that listedFeat does not know gives no bonus; the steps below still run.
    if (std::optional<Feat> feat = listedFeat(code)) applyFeatBonus(ch, *feat);
    // Slot 0 stands for no skill and is passed over, so a feat other than Skill Focus marks
    // nothing.
    if (int k = isFeatCode(code, Feat::SkillFocus) ? focusSkillSlot(app) : 0) ch.skills.skillSlots[k].hasFocus = 1;
    if (isFeatCode(code, Feat::SpellMastery)) addSpellMasteries(app.session, ch);

    // Records the weapon row whichever feat is taken; it is 0 when none is chosen.
    app.session.positions.ownedItemRow = app.ui.chosenRow(featControls.weaponProficiencyList);
    // The new proficiency is set between this copy and the store at the end. Keep that order: the
    // copy comes before the change and the store after it.
    copyClassWeaponRow(ch);
    const FeatRow& feat = featRow(code);
    if (int weapon = feat.target == TargetList::WeaponGroup ? proficiencyWeapon(app, feat) : 0)
        ch.gear.classWeaponProficiency[weapon] = 1;
    storeClassWeaponRow(ch);
}

}  // namespace

// Returns the window to a neutral state, then builds it up for the chosen row: prerequisite lines,
// verdict and the target list. The code, name and verdict it leaves behind are what takeChosenFeat
// works from.
void showChosenFeat(App& app) {
    FeatWindowKeptWork& kept = app.work<FeatWindowKeptWork>();
    FeatWindowWork& work = app.work<FeatWindowWork>();
    CharacterState& ch = app.ch;
    // "Take Feat" is enabled even for a feat whose prerequisites are not met; the refusal, with
    // its message, comes from takeChosenFeat.
    app.ui.setEnable(featControls.takeFeatButton, true);
    app.ui.setEnable(featControls.weaponProficiencyList, false);
    app.ui.setEnable(featControls.skillFocusList, false);
    app.ui.setText(featControls.featMeetsRequirementsText, "");
    app.session.positions.entryRow = app.ui.chosenRow(featControls.featList);
    work.selectedFeatName = app.ui.rowText(featControls.featList, app.session.positions.entryRow);
    // Cleared before the range check, so a row outside the list leaves no verdict from the feat
    // shown before and takeChosenFeat will refuse.
    kept.featRequirementsMet = 0;
    if (app.session.positions.entryRow >= 1 && app.session.positions.entryRow <= kListedFeatCount) {
        const FeatRow& feat = featRow(app.session.positions.entryRow);
        app.ui.setText(featControls.featPrerequisite1Text, feat.line1);
        app.ui.setText(featControls.featPrerequisite2Text, feat.line2);
        app.ui.setText(featControls.featPrerequisite3Text, "");
        app.ui.setText(featControls.featPrerequisite4Text, "");
        // The row number is the feat's code: row 12 selects code 12.
        work.selectedFeatCode = app.session.positions.entryRow;
        // listedFeat returns an optional that is read here without a test, so this line relies on
        // the range check above.
        bool met = requirementsMet(kFeatsWindowReading, *listedFeat(app.session.positions.entryRow), app.session, ch);
        if (met) {
            app.ui.setText(featControls.featMeetsRequirementsText, "You meet the prerequisites for this feat");
            kept.featRequirementsMet = 1;
        } else {
            app.ui.setText(featControls.featMeetsRequirementsText, "You DO NOT meet the prerequisites for this feat");
            kept.featRequirementsMet = 0;
        }
        // Must follow the enabling of "Take Feat" at the top, because for a weapon feat it
        // disables the button again.
        prepareTargetList(app, feat, met);
    }
    app.ui.setText(featControls.featNameText, work.selectedFeatName);
    // The fifth prerequisite line shows the feat's code, not a prerequisite; the feat's own texts
    // fill the first two.
    app.ui.setText(featControls.featPrerequisite5Text, tk::formatG(work.selectedFeatCode));
}

// Bound to a click on the feat list, whereas showChosenFeat answers a change of row.
void showFeatSlotsAndFeatsLeft(App& app) {
    showFeatSlots(app);
    showFeatsLeft(app);
}

// Only records the row for the session. The focus itself is applied on taking the feat, from the
// row chosen at that time.
void chooseSkillFocus(App& app) {
    app.session.positions.itemRow = 0;
    app.session.positions.itemRow = app.ui.chosenRow(featControls.skillFocusList);
}

// Lifts the hold that prepareTargetList puts on the button for weapon feats. It does not look at
// the prerequisites, which takeChosenFeat still checks.
void chooseFeatWeapon(App& app) { app.ui.setEnable(featControls.takeFeatButton, true); }

// Checks in order for feats left, a duplicate, the prerequisites, a free slot and a missing skill
// or weapon. Until all are passed, featsLeft is the only thing written to the character.
void takeChosenFeat(App& app) {
    FeatWindowWork& work = app.work<FeatWindowWork>();
    CharacterState& ch = app.ch;
    // Until a feat is chosen for this character there is nothing to take or ask about.
    const int code = work.selectedFeatCode;
    if (code < 1 || code > kListedFeatCount) return;
    // Recomputed here because the stored number may be older than the latest featsAllowed: 4
    // allowed and 4 taken leave 0, and the feat is refused.
    ch.feats.featsLeft = app.session.featsAllowed - ch.feats.featsTaken;
    if (ch.feats.featsLeft < 1) {
        app.ui.messageBox("You cannot take any more feats.\nClick Finished to continue with character creation.",
                          "Unable to Take Feat", tk::Buttons::OkCancel);
        return;
    }
    // A feat may be held twice if the user agrees. After the first match the loop ends, so a feat
    // already held several times asks only once.
    for (const FeatSlot& slot : ch.feats.featSlots) {
        if (slot.code != code) continue;
        tk::Answer answer = app.ui.messageBox("You already have this feat!\n\nDo you still wish to add it?",
                                              "Duplicate Feat", tk::Buttons::YesNoCancel);
        if (answer == tk::Answer::No || answer == tk::Answer::Cancel) return;
        break;
    }
    // Uses the verdict reached when the feat was chosen; the prerequisites are not judged anew
    // here.
    if (app.work<FeatWindowKeptWork>().featRequirementsMet == 0) {
        app.ui.messageBox("You do not meet the prerequisites for this feat.\nPlease select another feat.",
                          "Unable to Take Feat", tk::Buttons::OkCancel);
        return;
    }
    // Ten is the number of slot lines in the window. This limit holds even when featsAllowed is
    // higher, and keeps the index below at 10 or less.
    if (ch.feats.featsTaken >= 10) {
        app.ui.messageBox("You have too many feats!", "Unable to add feat", tk::Buttons::OkCancel);
        return;
    }
    if (std::string_view missing = missingTarget(app, code); !missing.empty()) {
        app.ui.messageBox(missing, "Unable to Take Feat", tk::Buttons::OkCancel);
        return;
    }
    // Slots count from 1, so with 2 feats taken the new one goes into slot 3. featsTaken is raised
    // only after the effects are applied.
    FeatSlot& slot = ch.feats.featSlots[ch.feats.featsTaken + 1];
    slot.name = work.selectedFeatName;
    slot.code = code;
    // A number of 0 means there is no flag to set for this feat.
    if (int number = featNameNumber(app.rules, slot.code)) ch.feats.featFlags[number] = 1;
    applyFeatEffects(app, slot.code);
    ch.feats.featsTaken += 1;
    // Has to follow the increase of featsTaken, or the window would show one feat too many.
    ch.feats.featsLeft = app.session.featsAllowed - ch.feats.featsTaken;
    app.ui.setEnable(featControls.weaponProficiencyList, false);
    app.ui.setText(featControls.featRemainingText, tk::formatG(ch.feats.featsLeft));
    showFeatSlots(app);
    app.ui.refreshWindow(featWindow);
}

// Clears the choice in all the places that hold it: the list row, the verdict text, the remembered
// code and name, and the met flag. With the flag at 0 takeChosenFeat cannot store a feat until one
// is chosen again.
void forgetChosenFeat(App& app) {
    app.ui.chooseRow(featControls.featList, 0);
    // The verdict goes with the feat it judged.
    app.ui.setText(featControls.featMeetsRequirementsText, kNoVerdict);
    app.work<FeatWindowWork>() = FeatWindowWork{};
    app.work<FeatWindowKeptWork>().featRequirementsMet = 0;
}

// Lets the user go on only when no feats are left, judged by the number last stored by
// showFeatsLeft or takeChosenFeat. A refusal leaves step three unmarked.
void chooseLanguages(App& app) {
    CharacterState& ch = app.ch;
    if (ch.feats.featsLeft > 0) {
        app.ui.messageBox("You still have feats remaining!", "Feats remaining", tk::Buttons::OkCancel);
        return;
    }
    // The language window is opened before its remaining-languages text is set below, since that
    // text is one of its controls.
    openBonusLanguageWindow(app);
    ch.progress.stepThreeDone = 1;
    app.ui.setText(bonusLanguageControls.languageBonusLeftText, tk::formatG(ch.languages.bonusLanguagesLeft));
}

WindowModule featModule() { return {kControls, setUp, kHandlers, namesOf<featControls>(Naming::every)}; }

}  // namespace qelm::feat_window
