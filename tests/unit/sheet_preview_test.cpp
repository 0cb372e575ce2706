// The two Character Preview windows: their layout and start states, the name box, and the
// second page with the character's profile.

#include <map>

#include "race_class_names.h"
#include "sheet/preview_names.h"
#include "sheet/preview_page2.h"
#include "sheet/preview_window.h"
#include "sheet_fixture.h"

namespace qelm::sheet_test {
namespace {

using preview::SkillCell;
using preview::WeaponCell;

// Builds the two Character Preview windows through the shared fixture and checks them from the
// outside. Tests find controls by name, act as the user with userClick and userType, then read
// back either the controls or the character in app.ch. The layout tests compare places, kinds,
// colours and text limits with fixed values; the others follow data in both directions, from the
// state into page 2 when it opens and from typed text back into the state. Tests that go to page 2
// open the preview window first, because openPage2 clicks a button on it. Opening page 2 again
// fills it afresh, which several tests use to show what is kept.
class PreviewTest : public SheetTest {
protected:
    // Every control of a window, in creation order.
    std::vector<const tk::Control*> controlsOf(std::string_view window) const {
        // Collects pointers into the UI's own controls, so the list is only good while those
        // controls exist.
        std::vector<const tk::Control*> out;
        tk::Id w = app.ui.id(window);
        // Walks the ids from 1 up to the first one that does not exist, so it relies on ids being
        // handed out without gaps; a gap would end the list early. The window has an id in the
        // same range and is left out.
        for (tk::Id id = 1; app.ui.exists(id); ++id)
            if (id != w && app.ui.control(id).window == w) out.push_back(&app.ui.control(id));
        return out;
    }
    // An ASSERT in a helper ends only the helper, so after a failed click the calling test still
    // runs on. Tests also call this while page 2 is already open, to have it filled again.
    void openPage2() { ASSERT_TRUE(app.ui.userClick(characterPreviewControls.pageTwoButton)); }
};

// The order matters as well as the count: the menu must come first, its items straight after it,
// and the Page 2 button last.
TEST_F(PreviewTest, PreviewWindowHoldsItsControlsInOrder) {
    const auto& window = app.ui.control(characterPreviewWindow);
    EXPECT_EQ(window.text, "Character Preview");
    EXPECT_EQ(window.width, 816);
    EXPECT_EQ(window.height, 600);
    const auto controls = controlsOf(characterPreviewWindow);
    ASSERT_EQ(controls.size(), 163u);
    int menuItems = 0;
    // The comparison gives 0 or 1, so the sum is the number of menu items. The two with empty text
    // count too, which makes 7.
    for (const tk::Control* c : controls) menuItems += c->kind == tk::Kind::MenuItem;
    EXPECT_EQ(menuItems, 7);
    EXPECT_EQ(controls[0]->kind, tk::Kind::Menu);
    EXPECT_EQ(controls[0]->text, "&Character");  // C its access key
    EXPECT_EQ(controls.back()->name, characterPreviewControls.pageTwoButton);
    EXPECT_EQ(controls.back()->text, "Page 2     >>>");

    // Each pair is the item's text and whether it can be chosen at the start.
    const std::vector<std::pair<std::string, bool>> menu = {{"Level Up Character", false},
                                                            {"", false},
                                                            {"Format Character Sheet", true},
                                                            {"Print Character Sheet", true},
                                                            {"Print Character Using Fonts", true},
                                                            {"", false},
                                                            {"Close Window", true}};
    for (std::size_t k = 0; k < menu.size(); ++k) {
        // The menu itself is controls[0], so item k of the table is control k + 1 and the items
        // fill places 1 to 7.
        EXPECT_EQ(controls[k + 1]->text, menu[k].first) << k;
        EXPECT_EQ(controls[k + 1]->enabled, menu[k].second) << k;
    }
}

// A sample of cells stands for the whole grid, chosen so that a wrong row step shows up. Skill
// rows are 24 apart: row 5 is at 40 + 4 * 24 = 136 and row 16 at 40 + 15 * 24 = 400. Weapon rows
// have the same step: row 4 is at 292 + 3 * 24 = 364.
TEST_F(PreviewTest, CellsTakeTheirPlacesColoursAndFonts) {
    struct Case {
        std::string_view name;
        tk::Kind kind;
        int x, y, w, h;
        // Empty means the control must have no background colour of its own, which is checked just
        // as strictly as a given colour.
        std::optional<tk::Colour> colour;
    };
    const tk::Colour value = tk::rgb(55, 185, 200);
    const Case cases[] = {
        {characterPreviewControls.raceText, tk::Kind::CText, 308, 8, 96, 20, value},
        {characterPreviewControls.nameBox, tk::Kind::EditText, 20, 28, 208, 20, std::nullopt},
        {characterPreviewControls.levelText, tk::Kind::CText, 200, 52, 28, 20, value},
        {characterPreviewControls.wisdomModifierText, tk::Kind::CText, 116, 204, 24, 20, std::nullopt},
        {characterPreviewControls.baseAttackText, tk::Kind::CText, 284, 184, 28, 20, std::nullopt},
        {characterPreviewControls.willText, tk::Kind::CText, 412, 156, 32, 20, std::nullopt},
        {"previewSkillRow1NameText", tk::Kind::LText, 8, 40, 148, 20, std::nullopt},
        {"previewSkillRow16TotalText", tk::Kind::LText, 288, 400, 28, 20, std::nullopt},
        {"previewSkillRow5MiscText", tk::Kind::LText, 252, 136, 28, 20, std::nullopt},
        {"previewWeapon1NameText", tk::Kind::LText, 12, 292, 148, 20, value},
        {"previewWeapon4CriticalText", tk::Kind::CText, 344, 364, 60, 20, value},
        {characterPreviewControls.featList, tk::Kind::List, 16, 420, 328, 116, std::nullopt},
        {characterPreviewControls.pageTwoButton, tk::Kind::PushButton, 700, 504, 100, 28, std::nullopt},
    };
    // The control's name is added to each failure, since every case fails on the same lines.
    for (const Case& c : cases) {
        const auto& control = app.ui.control(c.name);
        EXPECT_EQ(control.kind, c.kind) << c.name;
        // Tying the four numbers compares place and size in one step.
        EXPECT_EQ(std::tie(control.x, control.y, control.width, control.height), std::tie(c.x, c.y, c.w, c.h)) << c.name;
        EXPECT_EQ(control.background, c.colour) << c.name;
    }
    // The skill rows sit in the grey Skills group.
    const auto& group = app.ui.control(app.ui.control("previewSkillRow1NameText").parent);
    EXPECT_EQ(group.text, "Skills");
    EXPECT_EQ(group.background, tk::rgb(192, 192, 192));
    // The font is optional and is dereferenced here, so the group must have one of its own.
    EXPECT_EQ(*group.font, (tk::Font{"Arial", 10, tk::attr::Bold}));
    // Before any fill only the race and class fields show a caption.
    EXPECT_EQ(text(characterPreviewControls.raceText), "Race");
    EXPECT_EQ(text(characterPreviewControls.classText), "Class");
    EXPECT_EQ(text(characterPreviewControls.ageText), "");
    // These two look a cell up by row and column instead of by its control name.
    EXPECT_EQ(app.ui.text(preview::skillCell(7, SkillCell::Total)), "");
    EXPECT_EQ(app.ui.text(preview::weaponCell(2, WeaponCell::Damage)), "");
    // Headings in Arial 10 bold underlined.
    int underlined = 0;
    // A control with no font compares unequal and adds 0, so only an exact match of face, size and
    // both attributes counts.
    for (const tk::Control* c : controlsOf(characterPreviewWindow))
        underlined += c->font == tk::Font{"Arial", 10, tk::attr::Bold | tk::attr::Underline};
    EXPECT_EQ(underlined, 5);
}

// First the disabled item must refuse the click, then the same item, enabled by force, must run
// without any effect.
TEST_F(PreviewTest, LevelUpStaysDisabledAndDoesNothing) {
    EXPECT_FALSE(app.ui.isEnabled(characterPreviewControls.levelUpItem));
    app.ui.openWindow(characterPreviewWindow);
    // userClick returns false when the control is disabled, so this shows that the click did not
    // get through.
    EXPECT_FALSE(app.ui.userClick(characterPreviewControls.levelUpItem));
    // A copy of the whole state, so that a change in any compared field would be noticed.
    const CharacterState before = app.ch;
    app.ui.setEnable(characterPreviewControls.levelUpItem, true);  // even if it ran, it changes nothing
    EXPECT_TRUE(app.ui.userClick(characterPreviewControls.levelUpItem));
    EXPECT_EQ(app.ch, before);
    // Only the main window and the preview may be open now; any other open window would mean the
    // item had led somewhere.
    for (tk::Id w : app.ui.windows()) {
        if (w != app.ui.mainWindow() && w != app.ui.id(characterPreviewWindow)) {
            EXPECT_FALSE(app.ui.isOpen(w)) << app.ui.control(w).name;
        }
    }
    EXPECT_TRUE(platform.messages.empty());
}

// The state follows each change of the box, with no button to confirm it. An emptied box is stored
// as an empty name and does not bring the old one back.
TEST_F(PreviewTest, NameBoxRenamesTheCharacterAtOnce) {
    app.ui.openWindow(characterPreviewWindow);
    app.ui.userType(characterPreviewControls.nameBox, "Tess");
    EXPECT_EQ(app.ch.identity.characterName, "Tess");
    // userType replaces what is in the box, so typing nothing clears it.
    app.ui.userType(characterPreviewControls.nameBox, "");
    EXPECT_EQ(app.ch.identity.characterName, "");
}

// The window is not opened here: its controls, limits and hints are already there beforehand.
TEST_F(PreviewTest, Page2WindowHoldsItsControls) {
    const auto& window = app.ui.control(previewPage2Window);
    EXPECT_EQ(window.text, "Character Preview Page 2");
    EXPECT_EQ(std::tie(window.width, window.height), std::make_tuple(766, 574));
    const auto controls = controlsOf(previewPage2Window);
    ASSERT_EQ(controls.size(), 37u);
    EXPECT_EQ(controls.front()->text, "Armor");
    EXPECT_EQ(controls.back()->name, previewPage2Controls.closeButton);
    EXPECT_EQ(app.ui.control(previewPage2Controls.unusualCharacteristicBox).hint,
              "Enter an unusual trait for your character.");
    EXPECT_EQ(app.ui.control(previewPage2Controls.unusualCharacteristicBox).textLimit, 100);
    EXPECT_EQ(app.ui.control(previewPage2Controls.descriptionBox).hint,
              "This is for a small description of your character.");
    EXPECT_EQ(app.ui.control(previewPage2Controls.descriptionBox).textLimit, 500);
    // The limit and the digits-only style work together; what they do to typed text is tested with
    // the profile boxes below.
    for (std::string_view box : {previewPage2Controls.heightBox, previewPage2Controls.weightBox}) {
        EXPECT_EQ(app.ui.control(box).textLimit, 3) << box;
        EXPECT_TRUE(app.ui.control(box).has(tk::style::ES_NUMBER)) << box;
    }
    EXPECT_EQ(app.ui.control(previewPage2Controls.femaleRadio).background, tk::rgb(83, 123, 172));
    EXPECT_TRUE(app.ui.isEnabled(previewPage2Controls.randomCharacteristicButton));
    EXPECT_FALSE(app.ui.isEnabled(previewPage2Controls.portraitButton));
    EXPECT_EQ(app.ui.control(previewPage2Controls.portraitButton).text, "Append Character Portrait");
}

// Fills the page twice from different states. The second fill must take away what no longer
// applies, not just write over the rows still in use.
TEST_F(PreviewTest, Page2ShowsArmourEquipmentLanguagesAndSpells) {
    // Supplies the chainmail, the purchases and the languages that the expected texts below rely
    // on.
    finishFighter();
    // Four pieces owned lets the rows for slots 3 and 4 be filled; slots 1 and 2 keep what the
    // finished fighter has.
    app.ch.gear.armorOwned = 4;
    for (int k = 3; k <= 4; ++k) app.ch.gear.armorSlots[k].name = "Extra " + std::to_string(k);
    app.ch.gear.purchasedItems[2].isUsed = 0;  // a record freed by a sale keeps its name but is not listed
    app.ch.spells.knownSpells[1] = {.name = "Light", .level = 0, .school = "Evocation"};
    app.ch.spells.knownSpells[2] = {.name = "Sleep", .level = 1, .school = "Enchantment"};
    app.ch.identity.heightInches = 52;
    app.ch.identity.hairColor = "Red";
    app.ch.identity.unusualCharacteristic = "a scar";
    app.ui.openWindow(characterPreviewWindow);
    openPage2();
    EXPECT_TRUE(app.ui.isOpen(previewPage2Window));
    EXPECT_EQ(text(previewPage2Controls.armor1NameText), "Chainmail");
    EXPECT_EQ(text(previewPage2Controls.armor1BonusText), "5");
    EXPECT_EQ(text(previewPage2Controls.armor3NameText), "Extra 3");
    EXPECT_EQ(text(previewPage2Controls.heightBox), "52");
    // The weight was not set, and a zero is shown as "0" and not as an empty box.
    EXPECT_EQ(text(previewPage2Controls.weightBox), "0");
    EXPECT_EQ(text(previewPage2Controls.hairBox), "Red");
    EXPECT_EQ(text(previewPage2Controls.unusualCharacteristicBox), "a scar");
    EXPECT_TRUE(app.ui.isChecked(previewPage2Controls.maleRadio));
    EXPECT_FALSE(app.ui.isChecked(previewPage2Controls.femaleRadio));
    ASSERT_EQ(app.ui.getCount(previewPage2Controls.equipmentList), 2);
    // Rows are counted by what is listed, so skipping record 2 leaves no empty row and Arrows
    // stands in row 2.
    EXPECT_EQ(app.ui.rowText(previewPage2Controls.equipmentList, 2), "Arrows");
    ASSERT_EQ(app.ui.getCount(previewPage2Controls.languageList), 2);
    EXPECT_EQ(app.ui.rowText(previewPage2Controls.languageList, 1), "Common");
    ASSERT_EQ(app.ui.getCount(previewPage2Controls.spellList), 2);
    // Level 0 spells have single blanks around the bracketed level, while the level 1 spell below
    // has double ones. The difference is part of the expected text.
    EXPECT_EQ(app.ui.rowText(previewPage2Controls.spellList, 1), "Light [0] (Evocation)");
    EXPECT_EQ(app.ui.rowText(previewPage2Controls.spellList, 2), "Sleep  [1]  (Enchantment)");

    // One of two pieces sold, the page opened again: row 2 blank, no languages left.
    app.ch.gear.armorOwned = 1;
    setLanguageCount(app.ch, 0);
    openPage2();
    // An unused armour row holds one blank, not an empty string.
    EXPECT_EQ(text(previewPage2Controls.armor2NameText), " ");
    EXPECT_EQ(text(previewPage2Controls.armor2BonusText), " ");
    EXPECT_EQ(app.ui.getCount(previewPage2Controls.languageList), 0);
    // Still 2 after the second fill: a fill that added rows without clearing the list would give
    // 4.
    EXPECT_EQ(app.ui.getCount(previewPage2Controls.equipmentList), 2);
}

TEST_F(PreviewTest, ProfileBoxesAndRadiosStoreIntoTheState) {
    // Neither 'M' nor 'F', to show that merely opening the page settles such a value as 'M' in the
    // state.
    app.ch.identity.gender = 'q';
    app.ui.openWindow(characterPreviewWindow);
    openPage2();
    EXPECT_EQ(app.ch.identity.gender, 'M');
    // The "a" is dropped and the remaining "69" is stored as a number.
    app.ui.userType(previewPage2Controls.heightBox, "6a9");  // letters are refused
    EXPECT_EQ(app.ch.identity.heightInches, 69);
    // The fourth digit does not fit the limit of 3, so "2145" becomes 214.
    app.ui.userType(previewPage2Controls.weightBox, "2145");  // three digits at most
    EXPECT_EQ(app.ch.identity.weightPounds, 214);
    app.ui.userType(previewPage2Controls.hairBox, "Black");
    app.ui.userType(previewPage2Controls.eyesBox, "Grey");
    EXPECT_EQ(app.ch.identity.hairColor, "Black");
    EXPECT_EQ(app.ch.identity.eyeColor, "Grey");
    app.ui.userClick(previewPage2Controls.femaleRadio);
    EXPECT_EQ(app.ch.identity.gender, 'F');
    // Filling the page again must set the radios from the stored 'F', not go back to the male one.
    openPage2();
    EXPECT_TRUE(app.ui.isChecked(previewPage2Controls.femaleRadio));
    EXPECT_FALSE(app.ui.isChecked(previewPage2Controls.maleRadio));
    app.ui.userClick(previewPage2Controls.maleRadio);
    EXPECT_EQ(app.ch.identity.gender, 'M');
}

// The description's length, which decides its flag and how the sheet cuts it, counts
// characters: an accented letter is one, though it takes two bytes.
TEST_F(PreviewTest, ADescriptionIsMeasuredInCharacters) {
    app.ui.openWindow(characterPreviewWindow);
    openPage2();
    // Four characters but five bytes in UTF-8. The flag needs more than four, so counting bytes
    // would set it here.
    app.ui.userType(previewPage2Controls.descriptionBox, "Café");
    EXPECT_EQ(app.ch.identity.descriptionLength, 4);
    EXPECT_EQ(app.ch.identity.hasDescription, 0);
    app.ui.userType(previewPage2Controls.descriptionBox, "Cafés");
    EXPECT_EQ(app.ch.identity.descriptionLength, 5);
    EXPECT_EQ(app.ch.identity.hasDescription, 1);
}

// The flag goes up when the description passes four characters and is not taken back when the text
// gets shorter, while the text and its length follow every change.
TEST_F(PreviewTest, DescriptionKeepsItsFlagOnceLongerThanFour) {
    app.ui.openWindow(characterPreviewWindow);
    openPage2();
    // Exactly four characters, the longest text that does not yet set the flag.
    app.ui.userType(previewPage2Controls.descriptionBox, "Tall");
    EXPECT_EQ(app.ch.identity.hasDescription, 0);
    app.ui.userType(previewPage2Controls.descriptionBox, "Tall.");
    EXPECT_EQ(app.ch.identity.hasDescription, 1);
    // Three characters on their own would not set the flag; it stays 1 from the text before.
    app.ui.userType(previewPage2Controls.descriptionBox, "Odd");
    EXPECT_EQ(app.ch.identity.hasDescription, 1);
    EXPECT_EQ(app.ch.identity.characterDescription, "Odd");
    EXPECT_EQ(app.ch.identity.descriptionLength, 3);
    // The page fill leaves the description box alone.
    openPage2();
    EXPECT_EQ(text(previewPage2Controls.descriptionBox), "Odd");
}

TEST_F(PreviewTest, OneRandomCharacteristicPerOpening) {
    // A fixed seed makes the draw the same on every run; the test itself accepts any valid row.
    app.random.seed(77);
    app.ui.openWindow(characterPreviewWindow);
    openPage2();
    ASSERT_TRUE(app.ui.userClick(previewPage2Controls.randomCharacteristicButton));
    // The drawn row is left in the session, which lets the test find the text that was drawn.
    const int drawn = app.session.positions.categoryRow;
    // The table is read from 1 up to the count. These are ASSERTs because the row is used as an
    // index next.
    ASSERT_GE(drawn, 1);
    ASSERT_LE(drawn, kUnusualCharacteristicCount);
    EXPECT_EQ(app.ch.identity.unusualCharacteristic, app.rules.unusualCharacteristics[drawn]);
    EXPECT_EQ(text(previewPage2Controls.unusualCharacteristicBox), app.ch.identity.unusualCharacteristic);
    EXPECT_FALSE(app.ui.isEnabled(previewPage2Controls.randomCharacteristicButton));
    // The second click is refused, so the drawn text cannot be changed by drawing again while the
    // page stays open.
    EXPECT_FALSE(app.ui.userClick(previewPage2Controls.randomCharacteristicButton));
    app.ui.userType(previewPage2Controls.unusualCharacteristicBox, "webbed toes");  // typing replaces the drawn text
    EXPECT_EQ(app.ch.identity.unusualCharacteristic, "webbed toes");

    // Closing and reopening the page gives the button back, but the box must show the typed text
    // from the state and no new draw.
    ASSERT_TRUE(app.ui.userClick(previewPage2Controls.closeButton));
    EXPECT_FALSE(app.ui.isOpen(previewPage2Window));
    openPage2();
    EXPECT_TRUE(app.ui.isEnabled(previewPage2Controls.randomCharacteristicButton));
    EXPECT_EQ(text(previewPage2Controls.unusualCharacteristicBox), "webbed toes");
}

// Handler names are made of the control's name, an underscore and the event, so each binding can
// be checked from the handler's name alone.
TEST_F(PreviewTest, HandlersAreBoundToTheirControls) {
    std::map<std::string, std::string> bound;
    // Keyed by handler: if one handler had two registrations, the later one would replace the
    // earlier here.
    for (const auto& r : app.ui.registrations()) bound[r.handler] = app.ui.control(r.control).name;
    const char* handlers[] = {"PushButton38_onClick",  "MenuItem_1713_onClick",  "MenuItem_1705_onClick",
                              "MenuItem_1706_onClick", "MenuItem_1715_onClick",  "MenuItem_1704_onClick",
                              "EditText1211_onChange", "PushButton1212_onClick", "EditText1242_onChange",
                              "EditText1243_onChange", "EditText1244_onChange",  "EditText1245_onChange",
                              "Radio1248_onClick",     "Radio1249_onClick",      "PushButton1266_onClick",
                              "MleText1254_onChange",  "MleText1260_onChange",   "PushButton1255_onClick"};
    for (std::string handler : handlers) {
        // Must come before the lookup below, because operator[] on a map adds an empty entry for a
        // missing key.
        ASSERT_TRUE(bound.count(handler)) << handler;
        // Cuts at the last underscore, since a control's name may contain one itself:
        // "MenuItem_1713_onClick" gives "_onClick", and "MenuItem_1713" in front of it must give
        // the handler's name again.
        EXPECT_EQ(bound[handler] + handler.substr(handler.rfind('_')), handler);
    }
}

}  // namespace
}  // namespace qelm::sheet_test
