// The Choose Spells window: layout and handlers.

#include "steps/spell_choice.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "app/app.h"
#include "app/yes_no.h"
#include "character/rules_records.h"
#include "rules/class_table.h"
#include "steps/money_purse.h"
#include "steps/purchase_menu.h"

namespace qelm::spell_choice {

namespace {

using tk::Kind;

// The window's buttons share one height, 28, and leave the font at its default. Without a hint
// argument the button gets an empty hint, as Take Spell, Remove Spell and Finished do.
constexpr ControlLayout button(std::string_view name, std::string_view text, int x, int y, int w,
                               std::string_view hint = {}) {
    return {.kind = Kind::PushButton, .name = name, .caption = text, .x = x, .y = y, .w = w, .h = 28, .hint = hint};
}
// The caption and value of spell level `level` inside the Spells group: levels 0 to 4 in the
// left column, 5 to 9 in the right one.
constexpr ControlLayout levelCaption(int level, std::string_view text) {
    // The column comes from level < 5 and the line from level % 5, so level 7 lands at x 200, y 20
    // + 24 * 2 = 68, beside level 2.
    return captionLabel(Kind::LText, text, level < 5 ? 28 : 200, 20 + 24 * (level % 5), 128,
                        spellChoiceControls.spellsGroup);
}
// The value starts 132 to the right of its caption's start in both columns (28 to 160, 200 to
// 332), which leaves a gap of 4 after the caption's width of 128; the two functions must change
// together. Levels 2 to 9 pass no name, since showAllowances writes the values of levels 0 and 1
// alone.
constexpr ControlLayout levelValue(int level, std::string_view name = {}) {
    return valueLabel(Kind::CText, name, level < 5 ? 160 : 332, 20 + 24 * (level % 5), 32,
                      spellChoiceControls.spellsGroup);
}

// What "Spell Name" shows while no spell is picked.
constexpr std::string_view kNoSpellPicked = "Spell Name";

// clang-format off
constexpr std::array kControls = {
    captionLabel(Kind::LText, "Spell Masteries Available:", 500, 16, 132),
    valueLabel(Kind::LText, spellChoiceControls.spellMasteriesLeftText, 636, 16, 28),
    captionLabel(Kind::LText, "Spell Quickens Available:", 500, 40, 132),
    valueLabel(Kind::LText, spellChoiceControls.spellQuickensLeftText, 636, 40, 28),
    ControlLayout{.kind = Kind::LText, .caption = "Select Spell Level", .x = 28, .y = 52, .w = 96, .h = 20,
                .font = {"Cataneo BT", 10}, .background = palette::Caption},
    ControlLayout{.kind = Kind::List, .name = spellChoiceControls.spellList, .x = 164, .y = 72, .w = 200, .h = 204,
                .hint = "Click here to see spell information."},
    ControlLayout{.kind = Kind::List, .name = spellChoiceControls.chosenSpellList, .x = 496, .y = 72, .w = 184, .h = 204},
    ControlLayout{.kind = Kind::DropDownList, .name = spellChoiceControls.spellLevelList, .x = 52, .y = 80, .w = 40, .h = 264,
                .hint = "Click here to select spell level to display."},
    button(spellChoiceControls.takeSpellButton, "Take Spell       >>>", 368, 88, 108),
    button(spellChoiceControls.makeMasteryButton, "Make Mastery", 684, 128, 104, "Click here to make spell a mastery. (requires Spell Mastery feat)"),
    button(spellChoiceControls.makeQuickenButton, "Make Quicken", 684, 188, 104,
           "Click here to make spell a quick spell. (requires Quicken Spell feat)"),
    ControlLayout{.kind = Kind::LText, .caption = "Opposition School(s):", .x = 8, .y = 204, .w = 148, .h = 20,
                .font = {"Cataneo BT", 10, tk::attr::Underline}, .background = palette::Caption},
    valueLabel(Kind::LText, spellChoiceControls.spellOpposition1Text, 8, 228, 148),
    button(spellChoiceControls.removeSpellButton, " <<<   Remove Spell", 384, 232, 108),
    valueLabel(Kind::LText, spellChoiceControls.spellOpposition2Text, 8, 252, 148),
    valueLabel(Kind::LText, spellChoiceControls.spellOpposition3Text, 8, 276, 148),
    captionLabel(Kind::CText, "Feats Applied:", 516, 280, 148),
    valueLabel(Kind::LText, spellChoiceControls.spellFirstFeatText, 440, 304, 148),
    valueLabel(Kind::LText, spellChoiceControls.spellSecondFeatText, 596, 304, 148),
    ControlLayout{.kind = Kind::CText, .name = spellChoiceControls.spellNameText, .caption = kNoSpellPicked, .x = 48, .y = 308, .w = 308,
                .h = 28, .font = {"Cataneo BT", 11, tk::attr::Bold}, .background = tk::rgb(45, 136, 170)},
    ControlLayout{.kind = Kind::Group, .name = spellChoiceControls.spellsGroup, .caption = "Spells", .x = 376, .y = 328, .w = 388, .h = 144,
                .background = palette::Window},
    levelCaption(0, "Level 0 Spells Available:"), levelValue(0, spellChoiceControls.spellLevel0LeftText),
    levelCaption(1, "Level 1 Spells Available:"), levelValue(1, spellChoiceControls.spellLevel1LeftText),
    levelCaption(2, "Level 2 Spells Available:"), levelValue(2),
    levelCaption(3, "Level 3 Spells Available:"), levelValue(3),
    levelCaption(4, "Level 4 Spells Available:"), levelValue(4),
    levelCaption(5, "Level 5 Spells Available:"), levelValue(5),
    levelCaption(6, "Level 6 Spells Available:"), levelValue(6),
    levelCaption(7, "Level 7 Spells Available:"), levelValue(7),
    levelCaption(8, "Level 8 Spells Available:"), levelValue(8),
    levelCaption(9, "Level 9 Spells Available:"), levelValue(9),
    captionLabel(Kind::CText, "School/Domain", 72, 340, 92),
    captionLabel(Kind::CText, "Spell Level", 196, 340, 60),
    captionLabel(Kind::CText, "Allowed?", 284, 340, 60),
    valueLabel(Kind::CText, spellChoiceControls.spellSchoolText, 64, 364, 108),
    valueLabel(Kind::CText, spellChoiceControls.spellLevelText, 208, 364, 36),
    valueLabel(Kind::CText, spellChoiceControls.spellAllowedText, 288, 364, 52),
    ControlLayout{.kind = Kind::RichEdit, .name = spellChoiceControls.spellDescriptionBox, .caption = "Description", .x = 56, .y = 388,
                .w = 292, .h = 112, .style = tk::style::ES_NOHIDESEL},
    button(spellChoiceControls.finishedButton, "Finished", 672, 476, 116),
};
// clang-format on

constexpr int kSpellSlots = 8;

// The known spells a class chooses; none for a class that chooses none.
const KnownSpellChoice* knownSpellChoice(ClassCode classCode) {
    // Both a class code without a row and a row without known spells end as null, so callers have
    // one test to make. The pointer leads into the class row itself; nothing is copied.
    const ClassRow* c = classRow(classCode);
    return c && c->knownSpells ? &*c->knownSpells : nullptr;
}

// One level's spells as views into the rules tables: the strings stay owned by RulesTables, which
// must outlive this. The two spans run in parallel, so the same index gives a spell's name and its
// school.
struct LevelSpells {
    std::span<const std::string> names, schools;
    int level;
};

// Turns a row of the level drop-down, counted from 1, into the spells behind it. The row is a
// position in the class's own lists, in the order spellLevelItems fills the drop-down, and not a
// spell level: row 1 is lists[0], whatever level that is. No chosen row (0), a row past the end
// and a class that chooses no spells all give nullopt.
std::optional<LevelSpells> levelSpells(const RulesTables& rules, ClassCode classCode, int row) {
    const SpellChoiceLists& lists = rules.spellChoiceLists;
    const KnownSpellChoice* choice = knownSpellChoice(classCode);
    if (!choice || row < 1 || row > static_cast<int>(choice->lists.size())) return std::nullopt;
    const SpellChoiceList list = choice->lists[static_cast<std::size_t>(row - 1)];
    const int level = spellLevelOf(list);
    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // here when SpellChoiceList gains one.
    switch (list) {
        case SpellChoiceList::ArcaneCantrips:
            return LevelSpells{lists.arcaneCantripNames, lists.arcaneCantripSchools, level};
        case SpellChoiceList::ArcaneLevel1:
            return LevelSpells{lists.arcaneLevel1Names, lists.arcaneLevel1Schools, level};
        case SpellChoiceList::BardCantrips: return LevelSpells{lists.bardCantripNames, lists.bardCantripSchools, level};
    }
    // Reached only by a value that matches no case; callers then treat the row as one without
    // spells.
    return std::nullopt;
}

// The row chosen in the level drop-down: the level whose spells the available list shows.
int shownLevelRow(App& app) { return app.ui.chosenRow(spellChoiceControls.spellLevelList); }

// The used known-spell slot of the row chosen in the known list; 0 when none.
int chosenKnownSlot(App& app) {
    // A list row equals a slot number only because the used slots stay packed from 1:
    // takeChosenSpell fills the first free slot, removeChosenSpell closes the gap, and
    // listKnownSpells adds the names in slot order. The row is remembered in the session even when
    // the result is 0.
    int row = app.ui.chosenRow(spellChoiceControls.chosenSpellList);
    app.session.positions.ownedItemRow = row;
    return (row >= 1 && row <= kSpellSlots && app.ch.spells.knownSpells[row].isUsed == 1) ? row : 0;
}

// The name is emptied explicitly because takeChosenSpell looks for duplicates by name without
// checking isUsed. A freed slot that kept its old name would stop the player from taking the
// removed spell again.
KnownSpell freedSpell() {
    KnownSpell spell;
    spell.name.clear();
    return spell;
}

// Each comparison adds 1 or 0. openSpellChoice subtracts the result from the class's allowance, so
// free slots must not count even if they still hold a level.
int knownOfLevel(const CharacterState& ch, int level) {
    int n = 0;
    for (const KnownSpell& s : ch.spells.knownSpells) n += (s.isUsed == 1 && s.level == level);
    return n;
}

// The feats of the known spell chosen; nothing while none is chosen.
void showKnownSpellFeats(App& app) {
    // The range test comes before the slots are indexed: row 0, nothing chosen, would otherwise be
    // used as a slot number. Both texts are written in either case, so feats of a spell chosen
    // earlier cannot stay on view.
    const int row = app.ui.chosenRow(spellChoiceControls.chosenSpellList);
    const bool chosen = row >= 1 && row <= kSpellSlots;
    app.ui.setText(spellChoiceControls.spellFirstFeatText, chosen ? app.ch.spells.knownSpells[row].feat1 : "");
    app.ui.setText(spellChoiceControls.spellSecondFeatText, chosen ? app.ch.spells.knownSpells[row].feat2 : "");
}

// Lists the known spells afresh: none is chosen, and no feats of one show.
void listKnownSpells(App& app) {
    app.ui.clearList(spellChoiceControls.chosenSpellList);
    // Free slots are skipped rather than shown as blank rows. Row and slot numbers still agree,
    // because no free slot lies between used ones.
    for (const KnownSpell& s : app.ch.spells.knownSpells)
        if (s.isUsed == 1) app.ui.addItem(spellChoiceControls.chosenSpellList, s.name);
    // This has to follow the refill: it reads the chosen row, and with the list just rebuilt there
    // is none, so it blanks both feat texts. A caller that wants a spell to stay chosen must
    // choose its row again, as openSpellChoice does.
    showKnownSpellFeats(app);
}

// Copies the counters to the window without working them out. Code that changes spellsLeftLevel0
// or spellsLeftLevel1 has to call this afterwards for the player to see it.
void showAllowances(App& app) {
    app.ui.setText(spellChoiceControls.spellLevel0LeftText, numberText(app.ch.spells.spellsLeftLevel0));
    app.ui.setText(spellChoiceControls.spellLevel1LeftText, numberText(app.ch.spells.spellsLeftLevel1));
}

void showFeatCounters(App& app) {
    app.ui.setText(spellChoiceControls.spellMasteriesLeftText, numberText(app.ch.spells.masteriesAvailable));
    app.ui.setText(spellChoiceControls.spellQuickensLeftText, numberText(app.ch.spells.quickensAvailable));
}

// These three buttons act on a chosen known spell. They go off when the player turns to the
// available spells or changes the level, and showKnownSpell switches them on again.
void disableSpellButtons(App& app) {
    for (std::string_view b : {spellChoiceControls.removeSpellButton, spellChoiceControls.makeMasteryButton,
                               spellChoiceControls.makeQuickenButton})
        app.ui.setEnable(b, false);
}

// Gives back the application of the feat a feat text names ("Spell Mastery", "Spell Quicken").
void giveBackFeat(CharacterState& ch, const std::string& feat) {
    // The letter at index 6 is the first one after "Spell ": 'M' in "Spell Mastery", 'Q' in "Spell
    // Quicken". The length test keeps that index inside the string, and an empty or blank feat
    // place gives nothing back.
    if (feat.size() < 7) return;
    if (feat[6] == 'Q') ++ch.spells.quickensAvailable;
    if (feat[6] == 'M') ++ch.spells.masteriesAvailable;
}

// Refills the available spells for the level chosen in the drop-down. The picked spell in
// SpellChoiceWork is not touched here; it carries its own level, so taking it after a change of
// level still charges the level it came from.
void listSpellsOfLevel(App& app) {
    CharacterState& ch = app.ch;
    disableSpellButtons(app);
    app.session.positions.categoryRow = 0;
    app.ui.clearList(spellChoiceControls.spellList);
    app.session.positions.categoryRow = shownLevelRow(app);
    // A row without spells gives nullopt, and the list then stays empty after the clearing above.
    if (auto spells = levelSpells(app.rules, ch.classes.firstClass(), app.session.positions.categoryRow))
        app.ui.addItem(spellChoiceControls.spellList,
                       std::vector<std::string>(spells->names.begin(), spells->names.end()));
    app.ui.setText(spellChoiceControls.spellOpposition1Text, ch.classes.oppositionSchool1);
    app.ui.setText(spellChoiceControls.spellOpposition2Text, ch.classes.oppositionSchool2);
    app.ui.setText(spellChoiceControls.spellOpposition3Text, ch.classes.oppositionSchool3);
    showAllowances(app);
    showFeatCounters(app);
}

void showChosenSpell(App& app) {
    SpellChoiceWork& work = app.work<SpellChoiceWork>();
    CharacterState& ch = app.ch;
    disableSpellButtons(app);
    app.session.positions.itemRow = app.ui.chosenRow(spellChoiceControls.spellList);
    // The spell, its school and its level come together from the list the level shows; a click
    // on no entry keeps the spell picked before.
    auto spells = levelSpells(app.rules, ch.classes.firstClass(), shownLevelRow(app));
    // Rows count from 1 and the spans from 0, hence the - 1 below: row 3 reads names[2] and
    // schools[2]. The upper bound is checked against the level shown now, since the row alone does
    // not tell which list it belongs to.
    if (spells && app.session.positions.itemRow >= 1 &&
        app.session.positions.itemRow <= static_cast<int>(spells->names.size())) {
        work.selectedSpellName = spells->names[static_cast<std::size_t>(app.session.positions.itemRow - 1)];
        work.selectedSpellSchool = spells->schools[static_cast<std::size_t>(app.session.positions.itemRow - 1)];
        work.selectedSpellLevel = spells->level;
    }
    // Worked out again on each change, even when the picked spell stays the same. takeChosenSpell
    // reads the answer by its first letter, so the text for a refused school must begin with 'N'.
    work.selectedSpellAllowed = yesNo(spellSchoolAllowed(ch, work.selectedSpellSchool));
    app.ui.setText(spellChoiceControls.spellAllowedText, work.selectedSpellAllowed);
    app.ui.setText(spellChoiceControls.spellNameText, work.selectedSpellName);
    app.ui.setText(spellChoiceControls.spellSchoolText, work.selectedSpellSchool);
    app.ui.setText(spellChoiceControls.spellLevelText, numberText(work.selectedSpellLevel));
}

void showKnownSpell(App& app) {
    for (std::string_view b : {spellChoiceControls.makeMasteryButton, spellChoiceControls.makeQuickenButton,
                               spellChoiceControls.removeSpellButton})
        app.ui.setEnable(b, true);
    // The buttons above are enabled before the row is known. Their handlers therefore check the
    // row themselves through chosenKnownSlot and do nothing when it gives 0.
    int row = app.ui.chosenRow(spellChoiceControls.chosenSpellList);
    app.session.positions.ownedItemRow = row;
    if (row < 1 || row > kSpellSlots) return;
    showKnownSpellFeats(app);
}

// Moves the picked spell into a known-spell slot. All the refusals come before the slot and
// spellsTaken are written, so a refused spell leaves the character as it was.
void takeChosenSpell(App& app) {
    SpellChoiceWork& work = app.work<SpellChoiceWork>();
    CharacterState& ch = app.ch;
    if (work.selectedSpellName.empty()) return;
    if (work.selectedSpellAllowed.starts_with('N')) {
        app.ui.messageBox("You cannot get this spell as it is an opposition schoool.", "Unable to get spell");
        return;
    }
    // The comparison is by name alone, across all levels. The empty name was turned away above, so
    // it cannot match a freed slot, whose name is empty.
    for (const KnownSpell& s : ch.spells.knownSpells) {
        if (s.name == work.selectedSpellName) {
            app.ui.messageBox("You cannot take the same spell twice.", "Unable to take spell.");
            return;
        }
    }
    int k = 1;
    while (k <= kSpellSlots && ch.spells.knownSpells[k].isUsed == 1) ++k;
    if (k > kSpellSlots) {
        app.ui.messageBox("You cannot know more than eight spells.", "Unable to take spell.");
        return;
    }
    // Points at the counter for the spell's level, so that one piece of code can charge either. A
    // level other than 0 and 1 has no counter and is not charged.
    int* left = work.selectedSpellLevel == 0   ? &ch.spells.spellsLeftLevel0
                : work.selectedSpellLevel == 1 ? &ch.spells.spellsLeftLevel1
                                               : nullptr;
    // Charges first and tests afterwards: with 1 left the counter drops to 0 and the spell is
    // taken; with 0 left it drops to -1, is put back to 0 and the spell is refused. As this step
    // changes the counter, it has to stay behind the other refusals, or they would use up an
    // allowance.
    if (left && --*left < 0) {
        ++*left;
        app.ui.messageBox("You cannot select any more spells of this level.", "Unable to take spell.");
        return;
    }
    ++ch.spells.spellsTaken;
    // The feat places are not written here. A slot that removeChosenSpell freed has already had
    // its feats replaced by the defaults of a new KnownSpell.
    KnownSpell& slot = ch.spells.knownSpells[k];
    slot.name = work.selectedSpellName;
    slot.level = work.selectedSpellLevel;
    slot.school = work.selectedSpellSchool;
    slot.isUsed = 1;
    listKnownSpells(app);
    showAllowances(app);
}

// "Make Mastery" and "Make Quicken": one procedure over the feat's counter and text.
struct SpellFeat {
    // Names a field of the character state without being tied to one character, so the two feats
    // can be constants; the code applies it as ch->*feat.counter.
    StateField<int> counter;
    // Stored in the spell's feat place as it stands, compared there to detect a repeat, and read
    // by giveBackFeat at index 6. A changed wording must keep the telling letter in that position.
    std::string_view text;
    std::string_view noFeatText;
    std::string_view alreadyText;
};
constexpr SpellFeat kMasteryFeat{stateField<&CharacterState::spells, &SpellRecord::masteriesAvailable>, "Spell Mastery",
                                 "You have not taken the Spell Mastery Feat or have already allocated\nthe feat "
                                 "elsewhere.",
                                 "This spell is already a mastery."};
constexpr SpellFeat kQuickenFeat{stateField<&CharacterState::spells, &SpellRecord::quickensAvailable>, "Spell Quicken",
                                 "You have not taken the Quicken Spell Feat or have already allocated\nthe feat "
                                 "elsewhere.",
                                 "This spell is already a quick spell."};
constexpr std::string_view kTwoFeatsText = "This spell already carries two feats.";

// Whether a feat text of a known spell holds a feat (an empty place is blank).
bool holdsFeat(const std::string& feat) { return !feat.empty() && feat.front() != ' '; }

// Why the feat cannot go on the spell: no application left, the spell carries it already, or
// both its feat places are taken; empty when it can.
std::string_view spellFeatRefusal(const CharacterState& ch, const KnownSpell& spell, const SpellFeat& feat) {
    // The counter is tested first, so it decides which message shows: with one mastery, already
    // put on this spell, a second click reports that no feat is left, not that the spell is a
    // mastery already. The views returned refer to string literals and stay valid after the call.
    if (ch->*feat.counter < 1) return feat.noFeatText;
    if (spell.feat1 == feat.text || spell.feat2 == feat.text) return feat.alreadyText;
    if (holdsFeat(spell.feat1) && holdsFeat(spell.feat2)) return kTwoFeatsText;
    return {};
}

// The application is charged and the feat written only after spellFeatRefusal has found nothing
// against it. That check is also what guarantees a counter of at least 1 and a free feat place
// below.
void applySpellFeat(App& app, const SpellFeat& feat) {
    CharacterState& ch = app.ch;
    int k = chosenKnownSlot(app);
    if (k == 0) return;
    KnownSpell& spell = ch.spells.knownSpells[k];
    if (std::string_view refusal = spellFeatRefusal(ch, spell, feat); !refusal.empty()) {
        app.ui.messageBox(refusal, "Unable to apply feat");
        return;
    }
    --(ch->*feat.counter);
    (holdsFeat(spell.feat1) ? spell.feat2 : spell.feat1) = feat.text;
    // The known list is not rebuilt, so the spell stays chosen and can take its second feat
    // straight away.
    showKnownSpellFeats(app);
    showFeatCounters(app);
}

// A handler receives nothing but the App, so each button needs a function of its own to supply its
// feat.
void makeSpellMastery(App& app) { applySpellFeat(app, kMasteryFeat); }
void makeSpellQuicken(App& app) { applySpellFeat(app, kQuickenFeat); }

void removeChosenSpell(App& app) {
    CharacterState& ch = app.ch;
    int k = chosenKnownSlot(app);
    if (k == 0) return;
    KnownSpell& spell = ch.spells.knownSpells[k];
    // The feats and the level must be read before the slots move: spell refers to slot k itself,
    // which the loop below overwrites with the next spell or the freeing step clears.
    giveBackFeat(ch, spell.feat1);
    giveBackFeat(ch, spell.feat2);
    // A spell of level 0 returns to the level 0 allowance and a spell of another level to that of
    // level 1.
    ++(spell.level != 0 ? ch.spells.spellsLeftLevel1 : ch.spells.spellsLeftLevel0);
    // The later spells move up one place; the last place they held becomes free.
    int j = k;
    // With slots 1 to 4 used and slot 2 removed, 3 is copied to 2 and 4 to 3; slot 5 is free, so
    // the loop stops at j = 4 and slot 4 is freed. For slot 8 the bound ends the loop at once,
    // before slot 9 could be read.
    for (; j < kSpellSlots && ch.spells.knownSpells[j + 1].isUsed == 1; ++j)
        ch.spells.knownSpells[j] = ch.spells.knownSpells[j + 1];
    ch.spells.knownSpells[j] = freedSpell();
    listKnownSpells(app);
    --ch.spells.spellsTaken;
    showAllowances(app);
    showFeatCounters(app);
    app.ui.setEnable(spellChoiceControls.removeSpellButton, false);
}

// There is nothing left to store: taking, removing and applying feats wrote to the character at
// once. Allowances not yet used do not keep the window open.
void finishSpellChoice(App& app) {
    app.ui.closeWindow(spellChoiceWindow);
    app.ui.refreshWindow(purchaseMenuWindow);
}

void setUp(App& app) { disableSpellButtons(app); }

// The handlers work as a chain: the level drop-down fills the available list, a choice there goes
// into SpellChoiceWork, and Take Spell moves it from there into a slot. The known list then leads
// to the two feat buttons and Remove Spell.
constexpr std::array kHandlers = {
    HandlerBinding{spellChoiceControls.spellList, tk::Event::Change, showChosenSpell},
    HandlerBinding{spellChoiceControls.chosenSpellList, tk::Event::Change, showKnownSpell},
    HandlerBinding{spellChoiceControls.spellLevelList, tk::Event::Change, listSpellsOfLevel},
    HandlerBinding{spellChoiceControls.takeSpellButton, tk::Event::Click, takeChosenSpell},
    HandlerBinding{spellChoiceControls.makeMasteryButton, tk::Event::Click, makeSpellMastery},
    HandlerBinding{spellChoiceControls.makeQuickenButton, tk::Event::Click, makeSpellQuicken},
    HandlerBinding{spellChoiceControls.removeSpellButton, tk::Event::Click, removeChosenSpell},
    HandlerBinding{spellChoiceControls.finishedButton, tk::Event::Click, finishSpellChoice},
};

}  // namespace

// One item for each of the class's lists, in their order, because levelSpells uses the chosen row
// as a position in those same lists. Sorting or filtering here would show the spells of the wrong
// level.
std::vector<std::string> spellLevelItems(ClassCode classCode) {
    std::vector<std::string> items;
    if (const KnownSpellChoice* choice = knownSpellChoice(classCode))
        for (SpellChoiceList list : choice->lists) items.push_back(std::to_string(spellLevelOf(list)));
    // A class that chooses no spells still gets two levels to look at; levelSpells returns nullopt
    // for both, so the available list stays empty.
    if (items.empty()) items = {"0", "1"};
    return items;
}

void openSpellChoice(App& app) {
    CharacterState& ch = app.ch;
    // The level whose spells the list shows and the known spell chosen, as the player left them.
    const int levelShown = app.ui.chosenRow(spellChoiceControls.spellLevelList);
    // Both rows have to be read before the lists are cleared and refilled below, which loses the
    // choice.
    const int knownChosen = app.ui.chosenRow(spellChoiceControls.chosenSpellList);
    app.ui.openWindow(spellChoiceWindow);
    app.ui.clearList(spellChoiceControls.spellLevelList);
    app.ui.addItem(spellChoiceControls.spellLevelList, spellLevelItems(ch.classes.firstClass()));
    // The known list always shows this character's spells; a later character of the run also
    // sees neither the spell list nor the allowances and feats shown for the one before.
    listKnownSpells(app);
    if (app.session.charactersBegun > 0) {
        app.ui.clearList(spellChoiceControls.spellList);
        // With the list emptied no spell is chosen, nor one chosen at an earlier opening, and
        // nothing shows one.
        app.work<SpellChoiceWork>() = SpellChoiceWork{};
        for (std::string_view shown : {spellChoiceControls.spellLevel0LeftText, spellChoiceControls.spellLevel1LeftText,
                                       spellChoiceControls.spellFirstFeatText, spellChoiceControls.spellSecondFeatText,
                                       spellChoiceControls.spellSchoolText, spellChoiceControls.spellLevelText,
                                       spellChoiceControls.spellAllowedText})
            app.ui.setText(shown, "");
        // The name box returns to its opening caption, while the other texts above go blank.
        app.ui.setText(spellChoiceControls.spellNameText, kNoSpellPicked);
        disableSpellButtons(app);
    } else {
        // The first character's lists stay as they were left: the level shows chosen again with
        // the spells it lists, so that a spell picked there is read from the level it is of, and
        // the known spell whose feats show stays chosen.
        app.ui.chooseRow(spellChoiceControls.spellLevelList, levelShown);
        // This has to come after listKnownSpells, which rebuilt the list with nothing chosen. That
        // call also blanked the feat texts, so they are filled again on the next line.
        app.ui.chooseRow(spellChoiceControls.chosenSpellList, knownChosen);
        showKnownSpellFeats(app);
    }
    // A negative Intelligence modifier takes no spells away: -1 counts as 0, while 3 stays 3.
    ch.spells.intSpellBonus = app.session.abilityModifiers.int_ < 0 ? 0 : app.session.abilityModifiers.int_;
    if (const KnownSpellChoice* a = knownSpellChoice(ch.classes.firstClass())) {
        // Spells already known count against the allowance, however often it is assigned.
        if (a->level0) ch.spells.spellsLeftLevel0 = *a->level0 - knownOfLevel(ch, 0);
        // Gives the same number that takeChosenSpell's countdown reached: with 4 spells allowed
        // and 1 known, 3 are left; after one more is taken the counter is 2, and reopening gives 4
        // - 2 = 2 again.
        ch.spells.spellsLeftLevel1 = a->level1Known(ch.spells.intSpellBonus) - knownOfLevel(ch, 1);
    }
    // Must follow the assignment above, which would overwrite it. Since that assignment starts
    // afresh at each opening, the extra spell does not add up for a class that chooses its spells.
    if (ch.classes.isSpecialistWizard == 1) ch.spells.spellsLeftLevel1 += 1;
}

WindowModule spellChoiceModule() { return {kControls, setUp, kHandlers, namesOf<spellChoiceControls>(Naming::every)}; }

}  // namespace qelm::spell_choice
