// The Character Preview Page 2 window: layout and handlers.

#include "sheet/preview_page2.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/app.h"
#include "sheet/preview_window.h"
#include "sheet/text_format.h"
#include "toolkit/characters.h"
#include "toolkit/number.h"

namespace qelm::preview_page2 {

namespace {

using tk::Kind;

// The number of armour rows the layout below has cells for; a further row needs its controls there
// as well as an entry in kArmorCells.
constexpr int kArmorRows = 3;
// The name cell and the bonus cell of each row, top row first. fillArmorRows reaches the controls
// through these names, so they have to be the ones kControls gives them.
constexpr std::array<std::array<std::string_view, 2>, kArmorRows> kArmorCells = {{
    {previewPage2Controls.armor1NameText, previewPage2Controls.armor1BonusText},
    {previewPage2Controls.armor2NameText, previewPage2Controls.armor2BonusText},
    {previewPage2Controls.armor3NameText, previewPage2Controls.armor3BonusText},
}};

// clang-format off
constexpr auto kControls = std::to_array<ControlLayout>({
    {.kind = Kind::LText, .caption = "Armor", .x = 12, .y = 12, .w = 148, .h = 20, .font = kPreviewHeadingFont,
     .background = palette::Caption},
    {.kind = Kind::CText, .caption = "AC Bonus", .x = 204, .y = 12, .w = 56, .h = 20, .background = palette::Caption},
    {.kind = Kind::CText, .caption = "Character Profile", .x = 360, .y = 12, .w = 224, .h = 20,
     .font = kPreviewHeadingFont, .background = palette::Caption},
    {.kind = Kind::LText, .name = previewPage2Controls.armor1NameText, .x = 12, .y = 36, .w = 180, .h = 20, .background = palette::ValueBox},
    {.kind = Kind::CText, .name = previewPage2Controls.armor1BonusText, .x = 212, .y = 36, .w = 40, .h = 20, .background = palette::ValueBox},
    {.kind = Kind::LText, .caption = "Height:", .x = 360, .y = 36, .w = 52, .h = 20, .background = palette::ValueBox},
    {.kind = Kind::EditText, .name = previewPage2Controls.heightBox, .x = 416, .y = 36, .w = 36, .h = 20,
     .style = tk::style::ES_NUMBER, .textLimit = 3},
    {.kind = Kind::LText, .caption = "inches", .x = 456, .y = 36, .w = 44, .h = 20},
    {.kind = Kind::LText, .name = previewPage2Controls.armor2NameText, .x = 12, .y = 60, .w = 180, .h = 20, .background = palette::ValueBox},
    {.kind = Kind::CText, .name = previewPage2Controls.armor2BonusText, .x = 212, .y = 60, .w = 40, .h = 20, .background = palette::ValueBox},
    {.kind = Kind::LText, .caption = "Weight:", .x = 360, .y = 60, .w = 68, .h = 20, .background = palette::ValueBox},
    {.kind = Kind::EditText, .name = previewPage2Controls.weightBox, .x = 432, .y = 60, .w = 36, .h = 20,
     .style = tk::style::ES_NUMBER, .textLimit = 3},
    {.kind = Kind::LText, .caption = "lbs.", .x = 472, .y = 60, .w = 32, .h = 20},
    {.kind = Kind::LText, .name = previewPage2Controls.armor3NameText, .x = 12, .y = 84, .w = 180, .h = 20, .background = palette::ValueBox},
    {.kind = Kind::CText, .name = previewPage2Controls.armor3BonusText, .x = 212, .y = 84, .w = 40, .h = 20, .background = palette::ValueBox},
    {.kind = Kind::LText, .caption = "Hair Color:", .x = 360, .y = 84, .w = 68, .h = 20, .background = palette::ValueBox},
    {.kind = Kind::EditText, .name = previewPage2Controls.hairBox, .x = 432, .y = 84, .w = 148, .h = 20},
    {.kind = Kind::LText, .caption = "Eye Color:", .x = 360, .y = 108, .w = 68, .h = 20, .background = palette::ValueBox},
    {.kind = Kind::EditText, .name = previewPage2Controls.eyesBox, .x = 432, .y = 108, .w = 148, .h = 20},
    {.kind = Kind::CText, .caption = "Adventuring Equipment", .x = 36, .y = 128, .w = 196, .h = 20,
     .font = kPreviewHeadingFont, .background = palette::Caption},
    {.kind = Kind::LText, .caption = "Gender:", .x = 360, .y = 132, .w = 68, .h = 20, .background = palette::ValueBox},
    {.kind = Kind::Radio, .name = previewPage2Controls.maleRadio, .caption = "Male", .x = 432, .y = 132, .w = 68, .h = 20,
     .background = palette::Window},
    {.kind = Kind::Radio, .name = previewPage2Controls.femaleRadio, .caption = "Female", .x = 512, .y = 132, .w = 68, .h = 20,
     .background = palette::Window},
    {.kind = Kind::PushButton, .name = previewPage2Controls.randomCharacteristicButton, .caption = "Generate Random Characteristic", .x = 588,
     .y = 144, .w = 164, .h = 28},
    {.kind = Kind::List, .name = previewPage2Controls.equipmentList, .x = 12, .y = 152, .w = 252, .h = 180},
    {.kind = Kind::LText, .caption = "Unusual Characteristic:", .x = 360, .y = 156, .w = 128, .h = 20,
     .background = palette::ValueBox},
    {.kind = Kind::LText, .caption = "(100 letter limit)", .x = 492, .y = 156, .w = 84, .h = 20},
    {.kind = Kind::MleText, .name = previewPage2Controls.unusualCharacteristicBox, .x = 360, .y = 180, .w = 352, .h = 32, .textLimit = 100,
     .hint = "Enter an unusual trait for your character."},
    {.kind = Kind::LText, .caption = "Character Description", .x = 360, .y = 228, .w = 148, .h = 20,
     .font = kPreviewHeadingFont, .background = palette::Caption},
    {.kind = Kind::LText, .caption = "(500 letter limit)", .x = 512, .y = 228, .w = 100, .h = 20},
    {.kind = Kind::MleText, .name = previewPage2Controls.descriptionBox, .x = 360, .y = 252, .w = 348, .h = 96, .textLimit = 500,
     .hint = "This is for a small description of your character."},
    {.kind = Kind::CText, .caption = "Languages Known", .x = 40, .y = 356, .w = 188, .h = 20, .font = kPreviewHeadingFont,
     .background = palette::Caption},
    {.kind = Kind::LText, .caption = "Spells Known", .x = 364, .y = 360, .w = 148, .h = 20, .font = kPreviewHeadingFont,
     .background = palette::Caption},
    {.kind = Kind::List, .name = previewPage2Controls.languageList, .x = 36, .y = 384, .w = 200, .h = 128},
    {.kind = Kind::List, .name = previewPage2Controls.spellList, .x = 364, .y = 384, .w = 232, .h = 144},
    {.kind = Kind::PushButton, .name = previewPage2Controls.portraitButton, .caption = "Append Character Portrait", .x = 608,
     .y = 404, .w = 140, .h = 28, .flags = initially::Disabled},
    {.kind = Kind::PushButton, .name = previewPage2Controls.closeButton, .caption = "Close", .x = 628, .y = 504, .w = 104, .h = 28},
});
// clang-format on

constexpr auto kHandlers = std::to_array<HandlerBinding>({
    {previewPage2Controls.heightBox, tk::Event::Change, recordHeight},
    {previewPage2Controls.weightBox, tk::Event::Change, recordWeight},
    {previewPage2Controls.hairBox, tk::Event::Change, recordHairColour},
    {previewPage2Controls.eyesBox, tk::Event::Change, recordEyeColour},
    {previewPage2Controls.maleRadio, tk::Event::Click, chooseMale},
    {previewPage2Controls.femaleRadio, tk::Event::Click, chooseFemale},
    {previewPage2Controls.randomCharacteristicButton, tk::Event::Click, generateRandomCharacteristic},
    {previewPage2Controls.unusualCharacteristicBox, tk::Event::Change, recordUnusualCharacteristic},
    {previewPage2Controls.descriptionBox, tk::Event::Change, recordDescription},
    {previewPage2Controls.closeButton, tk::Event::Click, closePageTwo},
});

// Shared by the height and weight handlers. Both boxes carry ES_NUMBER and a limit of three
// characters in the layout, so what is typed there stays within 0 to 999.
int wholeNumber(const App& app, std::string_view box) { return tk::toWhole(app.ui.number(box)); }

void fillArmorRows(App& app) {
    for (int k = 1; k <= kArmorRows; ++k) {
        const auto& cells = kArmorCells[static_cast<std::size_t>(k - 1)];
        // The armour owned is taken to fill the slots from 1 up without a gap. With 2 owned, rows
        // 1 and 2 show their slots and row 3 is blank.
        const bool owned = app.ch.gear.armorOwned >= k;
        // A row without armour is written too, as a blank, or it would go on showing what an
        // earlier opening of the page put there.
        app.ui.setText(cells[0], owned ? app.ch.gear.armorSlots[k].name : " ");
        app.ui.setText(cells[1], owned ? std::to_string(app.ch.gear.armorSlots[k].armorBonus) : " ");
    }
}

// Fills the equipment, language and spell lists from the character. Each list is cleared before
// its items are added, because the page can be opened many times and the items would otherwise
// pile up. The character is only read here.
void fillLists(App& app) {
    const CharacterState& ch = app.ch;
    app.ui.clearList(previewPage2Controls.equipmentList);
    // Only the slots in use: a slot freed by a sale keeps its old name.
    for (int k = 1; k <= 50; ++k)
        if (ch.gear.purchasedItems[k].isUsed == 1)
            app.ui.addItem(previewPage2Controls.equipmentList, ch.gear.purchasedItems[k].name);

    app.ui.clearList(previewPage2Controls.languageList);
    const int languages = std::clamp(languageCount(ch), 0, static_cast<int>(ch.languages.languagesKnown.size()) - 1);
    // The listed languages begin at entry 2, so a count of 3 shows entries 2, 3 and 4, and a count
    // of 0 shows none.
    for (int k = 2; k <= languages + 1; ++k)
        app.ui.addItem(previewPage2Controls.languageList, ch.languages.languagesKnown[k]);

    app.ui.clearList(previewPage2Controls.spellList);
    // The eight slots are tried in order, and one left empty in the middle does not end the list.
    for (int k = 1; k <= 8; ++k) {
        const KnownSpell& s = ch.spells.knownSpells[k];
        // An empty or one-character name marks an unused slot. The first slot is written with
        // single spaces, as in "Sleep [1] (Enchantment)", and the later ones with two spaces
        // before each bracket.
        if (s.name.size() > 1)
            app.ui.addItem(previewPage2Controls.spellList,
                           fill(k == 1 ? "%s [%d] (%s)" : "%s  [%d]  (%s)", {s.name, s.level, s.school}));
    }
}

}  // namespace

// Brings the page in line with the character: opens the window, copies the stored values into the
// boxes, settles the gender, then fills the armour rows and the lists. Setting a box runs the same
// handler as typing in it, so the values make a round trip through the controls and must come out
// as they went in.
void openPageTwo(App& app) {
    tk::Toolkit& ui = app.ui;
    CharacterState& ch = app.ch;
    ui.openWindow(previewPage2Window);

    // Each box's change handler stores its text back into the state.
    ui.setText(previewPage2Controls.heightBox, std::to_string(ch.identity.heightInches));
    // Each of these handlers reads its own box and writes its own field, so filling one box cannot
    // overwrite a field whose box is still waiting to be filled.
    ui.setText(previewPage2Controls.weightBox, std::to_string(ch.identity.weightPounds));
    ui.setText(previewPage2Controls.hairBox, ch.identity.hairColor);
    ui.setText(previewPage2Controls.eyesBox, ch.identity.eyeColor);
    ui.setText(previewPage2Controls.unusualCharacteristicBox, ch.identity.unusualCharacteristic);
    // The character's own description: none until the player types one.
    const std::string description = ch.identity.descriptionLength > 0 ? ch.identity.characterDescription : "";
    // The box is written only when its text differs, which spares a needless run of
    // recordDescription. Text left from another character differs and is replaced, by an empty
    // text if this character has no description.
    if (ui.text(previewPage2Controls.descriptionBox) != description)
        ui.setText(previewPage2Controls.descriptionBox, description);

    // Any value but 'F' counts as male, an unset one included. The next line stores 'M' in that
    // case, so that the character agrees with the radio button shown.
    const bool female = ch.identity.gender == 'F';
    if (!female) ch.identity.gender = 'M';
    // Both buttons are set each time, so a mark left from an earlier opening is taken off the
    // other one.
    ui.setCheck(previewPage2Controls.maleRadio, !female);
    ui.setCheck(previewPage2Controls.femaleRadio, female);

    // These cells and lists are for display: kHandlers binds no event to them, so nothing here is
    // written back to the character.
    fillArmorRows(app);
    fillLists(app);
    ui.setEnable(previewPage2Controls.randomCharacteristicButton, true);
}

// This and the three handlers after it read the box itself, so the field follows every change,
// whether the player or openPageTwo made it. There is no separate step that saves the page.
void recordHeight(App& app) { app.ch.identity.heightInches = wholeNumber(app, previewPage2Controls.heightBox); }
void recordWeight(App& app) { app.ch.identity.weightPounds = wholeNumber(app, previewPage2Controls.weightBox); }
// Hair and eye colour are kept just as typed, with no check or trimming.
void recordHairColour(App& app) { app.ch.identity.hairColor = app.ui.text(previewPage2Controls.hairBox); }
void recordEyeColour(App& app) { app.ch.identity.eyeColor = app.ui.text(previewPage2Controls.eyesBox); }
// The two gender handlers write only the letter; openPageTwo turns it back into the radio marks
// the next time the page is opened.
void chooseMale(App& app) { app.ch.identity.gender = 'M'; }
void chooseFemale(App& app) { app.ch.identity.gender = 'F'; }

// One draw per opening of the page: the button is enabled again by the next fill.
void generateRandomCharacteristic(App& app) {
    // The drawn row is kept in the session's positions and read back from there as the index into
    // the table, so that position tells which entry was drawn last.
    app.session.positions.categoryRow = app.random.draw(kUnusualCharacteristicCount);
    app.ch.identity.unusualCharacteristic = app.rules.unusualCharacteristics[app.session.positions.categoryRow];
    // Setting the box runs recordUnusualCharacteristic, which stores the box's text in the same
    // field the line above has just filled.
    app.ui.setText(previewPage2Controls.unusualCharacteristicBox, app.ch.identity.unusualCharacteristic);
    app.ui.setEnable(previewPage2Controls.randomCharacteristicButton, false);
}

// Typing over a drawn characteristic replaces it, since both end up in the one field.
void recordUnusualCharacteristic(App& app) {
    app.ch.identity.unusualCharacteristic = app.ui.text(previewPage2Controls.unusualCharacteristicBox);
}

void recordDescription(App& app) {
    CharacterState& ch = app.ch;
    ch.identity.characterDescription = app.ui.text(previewPage2Controls.descriptionBox);
    // Counts characters, not bytes: in UTF-8 an accented letter takes two bytes and size() would
    // count it twice. An emptied box gives 0, which openPageTwo reads as no description. The count
    // is taken from the text just stored, so that line must come first.
    ch.identity.descriptionLength = static_cast<int>(tk::characterStarts(ch.identity.characterDescription).size());
    // Five characters are enough to set the mark and four are not. The handler does not take the
    // mark back when the text is shortened later.
    if (ch.identity.descriptionLength > 4) ch.identity.hasDescription = 1;
}

// Has nothing to store, because the change and click handlers have already put each entry into the
// character. The Character Preview is refreshed after this window is closed, so it is drawn
// without it.
void closePageTwo(App& app) {
    app.ui.closeWindow(previewPage2Window);
    app.ui.refreshWindow(characterPreviewWindow);
}

// Hands over the layout and the handler table together with the control names. A new control that
// reacts to the player needs an entry in both tables, under the same name from
// previewPage2Controls.
WindowModule previewPage2Module() {
    return {kControls, nullptr, kHandlers, namesOf<previewPage2Controls>(Naming::some)};
}

}  // namespace qelm::preview_page2
