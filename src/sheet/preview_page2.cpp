// The Character Preview Page 2 window: layout and handlers.

#include "sheet/preview_page2.h"

#include <algorithm>
#include <array>
#include <string>

#include "sheet/text_format.h"
#include "app/app.h"
#include "toolkit/number.h"

namespace qelm {

namespace {

using tk::Kind;
constexpr tk::Colour kHeading = palette::Caption;
constexpr tk::Colour kValue = palette::ValueBox;
constexpr tk::Colour kWindow = palette::Window;
constexpr FontSpec kBoldUnderlined{"Arial", 10, tk::attr::Bold | tk::attr::Underline};

constexpr int kArmorRows = 3;
constexpr std::array<std::array<const char*, 2>, kArmorRows> kArmorCells = {{
    {"page2Armor1NameText", "page2Armor1BonusText"},
    {"page2Armor2NameText", "page2Armor2BonusText"},
    {"page2Armor3NameText", "page2Armor3BonusText"},
}};

constexpr auto kControls = std::to_array<ControlSpec>({
    {.kind = Kind::LText, .caption = "Armor", .x = 12, .y = 12, .w = 148, .h = 20, .font = kBoldUnderlined,
     .background = kHeading},
    {.kind = Kind::CText, .caption = "AC Bonus", .x = 204, .y = 12, .w = 56, .h = 20, .background = kHeading},
    {.kind = Kind::CText, .caption = "Character Profile", .x = 360, .y = 12, .w = 224, .h = 20,
     .font = kBoldUnderlined, .background = kHeading},
    {.kind = Kind::LText, .name = "page2Armor1NameText", .x = 12, .y = 36, .w = 180, .h = 20, .background = kValue},
    {.kind = Kind::CText, .name = "page2Armor1BonusText", .x = 212, .y = 36, .w = 40, .h = 20, .background = kValue},
    {.kind = Kind::LText, .caption = "Height:", .x = 360, .y = 36, .w = 52, .h = 20, .background = kValue},
    {.kind = Kind::EditText, .name = "EditText1242", .x = 416, .y = 36, .w = 36, .h = 20,
     .style = tk::style::ES_NUMBER, .textLimit = 3},
    {.kind = Kind::LText, .caption = "inches", .x = 456, .y = 36, .w = 44, .h = 20},
    {.kind = Kind::LText, .name = "page2Armor2NameText", .x = 12, .y = 60, .w = 180, .h = 20, .background = kValue},
    {.kind = Kind::CText, .name = "page2Armor2BonusText", .x = 212, .y = 60, .w = 40, .h = 20, .background = kValue},
    {.kind = Kind::LText, .caption = "Weight:", .x = 360, .y = 60, .w = 68, .h = 20, .background = kValue},
    {.kind = Kind::EditText, .name = "EditText1243", .x = 432, .y = 60, .w = 36, .h = 20,
     .style = tk::style::ES_NUMBER, .textLimit = 3},
    {.kind = Kind::LText, .caption = "lbs.", .x = 472, .y = 60, .w = 32, .h = 20},
    {.kind = Kind::LText, .name = "page2Armor3NameText", .x = 12, .y = 84, .w = 180, .h = 20, .background = kValue},
    {.kind = Kind::CText, .name = "page2Armor3BonusText", .x = 212, .y = 84, .w = 40, .h = 20, .background = kValue},
    {.kind = Kind::LText, .caption = "Hair Color:", .x = 360, .y = 84, .w = 68, .h = 20, .background = kValue},
    {.kind = Kind::EditText, .name = "EditText1244", .x = 432, .y = 84, .w = 148, .h = 20},
    {.kind = Kind::LText, .caption = "Eye Color:", .x = 360, .y = 108, .w = 68, .h = 20, .background = kValue},
    {.kind = Kind::EditText, .name = "EditText1245", .x = 432, .y = 108, .w = 148, .h = 20},
    {.kind = Kind::CText, .caption = "Adventuring Equipment", .x = 36, .y = 128, .w = 196, .h = 20,
     .font = kBoldUnderlined, .background = kHeading},
    {.kind = Kind::LText, .caption = "Gender:", .x = 360, .y = 132, .w = 68, .h = 20, .background = kValue},
    {.kind = Kind::Radio, .name = "Radio1248", .caption = "Male", .x = 432, .y = 132, .w = 68, .h = 20,
     .background = kWindow},
    {.kind = Kind::Radio, .name = "Radio1249", .caption = "Female", .x = 512, .y = 132, .w = 68, .h = 20,
     .background = kWindow},
    {.kind = Kind::PushButton, .name = "PushButton1266", .caption = "Generate Random Characteristic", .x = 588,
     .y = 144, .w = 164, .h = 28},
    {.kind = Kind::List, .name = "page2EquipmentList", .x = 12, .y = 152, .w = 252, .h = 180},
    {.kind = Kind::LText, .caption = "Unusual Characteristic:", .x = 360, .y = 156, .w = 128, .h = 20,
     .background = kValue},
    {.kind = Kind::LText, .caption = "(100 letter limit)", .x = 492, .y = 156, .w = 84, .h = 20},
    {.kind = Kind::MleText, .name = "MleText1254", .x = 360, .y = 180, .w = 352, .h = 32, .textLimit = 100,
     .hint = "Enter an unusual trait for your character."},
    {.kind = Kind::LText, .caption = "Character Description", .x = 360, .y = 228, .w = 148, .h = 20,
     .font = kBoldUnderlined, .background = kHeading},
    {.kind = Kind::LText, .caption = "(500 letter limit)", .x = 512, .y = 228, .w = 100, .h = 20},
    {.kind = Kind::MleText, .name = "MleText1260", .x = 360, .y = 252, .w = 348, .h = 96, .textLimit = 500,
     .hint = "This is for a small description of your character."},
    {.kind = Kind::CText, .caption = "Languages Known", .x = 40, .y = 356, .w = 188, .h = 20, .font = kBoldUnderlined,
     .background = kHeading},
    {.kind = Kind::LText, .caption = "Spells Known", .x = 364, .y = 360, .w = 148, .h = 20, .font = kBoldUnderlined,
     .background = kHeading},
    {.kind = Kind::List, .name = "page2LanguageList", .x = 36, .y = 384, .w = 200, .h = 128},
    {.kind = Kind::List, .name = "page2SpellList", .x = 364, .y = 384, .w = 232, .h = 144},
    {.kind = Kind::PushButton, .name = "page2PortraitButton", .caption = "Append Character Portrait", .x = 608,
     .y = 404, .w = 140, .h = 28, .flags = initially::Disabled},
    {.kind = Kind::PushButton, .name = "PushButton1255", .caption = "Close", .x = 628, .y = 504, .w = 104, .h = 28},
});

constexpr auto kHandlers = std::to_array<HandlerBinding>({
    {"EditText1242", tk::Event::Change, EditText1242_onChange},
    {"EditText1243", tk::Event::Change, EditText1243_onChange},
    {"EditText1244", tk::Event::Change, EditText1244_onChange},
    {"EditText1245", tk::Event::Change, EditText1245_onChange},
    {"Radio1248", tk::Event::Click, Radio1248_onClick},
    {"Radio1249", tk::Event::Click, Radio1249_onClick},
    {"PushButton1266", tk::Event::Click, PushButton1266_onClick},
    {"MleText1254", tk::Event::Change, MleText1254_onChange},
    {"MleText1260", tk::Event::Change, MleText1260_onChange},
    {"PushButton1255", tk::Event::Click, PushButton1255_onClick},
});

int wholeNumber(const App& app, const char* box) { return tk::toWhole(app.ui.number(box)); }

void fillArmorRows(App& app) {
    for (int k = 1; k <= kArmorRows; ++k) {
        const auto& cells = kArmorCells[static_cast<std::size_t>(k - 1)];
        const bool owned = app.ch.gear.armorOwned >= k;
        app.ui.setText(cells[0], owned ? app.ch.gear.armorSlots[k].name : " ");
        app.ui.setText(cells[1], owned ? std::to_string(app.ch.gear.armorSlots[k].armorBonus) : " ");
    }
}

void fillLists(App& app) {
    const CharacterState& ch = app.ch;
    app.ui.clearList("page2EquipmentList");
    // Only the slots in use: a slot freed by a sale keeps its old name.
    for (int k = 1; k <= 50; ++k)
        if (ch.gear.purchasedItems[k].isUsed == 1) app.ui.addItem("page2EquipmentList", ch.gear.purchasedItems[k].name);

    app.ui.clearList("page2LanguageList");
    const int languages = std::clamp(languageCount(ch), 0, static_cast<int>(ch.languages.languagesKnown.size()) - 1);
    for (int k = 2; k <= languages + 1; ++k) app.ui.addItem("page2LanguageList", ch.languages.languagesKnown[k]);

    app.ui.clearList("page2SpellList");
    for (int k = 1; k <= 8; ++k) {
        const KnownSpell& s = ch.spells.knownSpells[k];
        if (s.name.size() > 1)
            app.ui.addItem("page2SpellList", fill(k == 1 ? "%s [%d] (%s)" : "%s  [%d]  (%s)", {s.name, s.level, s.school}));
    }
}

}  // namespace

void PushButton1212_onClick(App& app) {
    tk::Toolkit& ui = app.ui;
    CharacterState& ch = app.ch;
    ui.openWindow("previewPage2Window");

    // Each box's change handler stores its text back into the state.
    ui.setText("EditText1242", std::to_string(ch.identity.heightInches));
    ui.setText("EditText1243", std::to_string(ch.identity.weightPounds));
    ui.setText("EditText1244", ch.identity.hairColor);
    ui.setText("EditText1245", ch.identity.eyeColor);
    ui.setText("MleText1254", ch.identity.unusualCharacteristic);

    const bool female = ch.identity.gender == 'F';
    if (!female) ch.identity.gender = 'M';
    ui.setCheck("Radio1248", !female);
    ui.setCheck("Radio1249", female);

    fillArmorRows(app);
    fillLists(app);
    ui.setEnable("PushButton1266", true);
}

void EditText1242_onChange(App& app) { app.ch.identity.heightInches = wholeNumber(app, "EditText1242"); }
void EditText1243_onChange(App& app) { app.ch.identity.weightPounds = wholeNumber(app, "EditText1243"); }
void EditText1244_onChange(App& app) { app.ch.identity.hairColor = app.ui.text("EditText1244"); }
void EditText1245_onChange(App& app) { app.ch.identity.eyeColor = app.ui.text("EditText1245"); }
void Radio1248_onClick(App& app) { app.ch.identity.gender = 'M'; }
void Radio1249_onClick(App& app) { app.ch.identity.gender = 'F'; }

// One draw per opening of the page: the button is enabled again by the next fill.
void PushButton1266_onClick(App& app) {
    app.ch.work.categoryRow = app.random.draw(kUnusualCharacteristicCount);
    app.ch.identity.unusualCharacteristic = app.rules.unusualCharacteristics[app.ch.work.categoryRow];
    app.ui.setText("MleText1254", app.ch.identity.unusualCharacteristic);
    app.ui.setEnable("PushButton1266", false);
}

void MleText1254_onChange(App& app) { app.ch.identity.unusualCharacteristic = app.ui.text("MleText1254"); }

void MleText1260_onChange(App& app) {
    CharacterState& ch = app.ch;
    ch.identity.characterDescription = app.ui.text("MleText1260");
    ch.identity.descriptionLength = static_cast<int>(ch.identity.characterDescription.size());
    if (ch.identity.descriptionLength > 4) ch.identity.hasDescription = 1;
}

void PushButton1255_onClick(App& app) {
    app.ui.closeWindow("previewPage2Window");
    app.ui.refreshWindow("characterPreviewWindow");
}

WindowModule previewPage2Module() { return {kControls, nullptr, kHandlers}; }

}  // namespace qelm
