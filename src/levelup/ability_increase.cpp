// The Ability Increase window: one ability total rises by one every fourth level, before the
// class kicker opens.

#include <array>

#include "app/app.h"
#include "levelup/levelup.h"
#include "rules/ability_modifier.h"

namespace qelm::ability_increase {

namespace {

using tk::Kind;

// The radios in ability order, Strength to Charisma.
constexpr const AbilityIncreaseControls& ctl = abilityIncreaseControls;
// Zero-based, while abilities are numbered from 1, so the radio of ability k is entry k - 1.
// kControls and increaseChosenAbility both index this array, so reordering it would pair a radio
// with another ability's total.
constexpr std::array<std::string_view, 6> kIncreaseRadios = {
    ctl.increaseStrengthRadio,     ctl.increaseDexterityRadio, ctl.increaseConstitutionRadio,
    ctl.increaseIntelligenceRadio, ctl.increaseWisdomRadio,    ctl.increaseCharismaRadio};

// Each radio stands 40 below the one before, which leaves room for its 20-high value label at y +
// 20: Strength's radio is at 48, its label at 68.
constexpr ControlLayout radio(std::string_view name, std::string_view caption, int y) {
    return {.kind = Kind::Radio,
            .name = name,
            .caption = caption,
            .x = 88,
            .y = y,
            .w = 148,
            .h = 20,
            .background = palette::ValueBox};
}
// The control's name serves as its caption until startLevelUp writes the text, such as "15 -->
// 16", after opening the window.
constexpr ControlLayout value(std::string_view name, int y) {
    return {.kind = Kind::CText, .name = name, .caption = name, .x = 88, .y = y, .w = 148, .h = 20};
}

// clang-format off
constexpr std::array kControls = {
    ControlLayout{.kind = Kind::CText, .caption = "Increase An Attribute", .x = 20, .y = 8, .w = 284, .h = 32,
                .font = {"Cataneo BT", 12}, .background = palette::Caption},
    radio(kIncreaseRadios[0], "Increase Strength", 48),
    value(abilityIncreaseControls.strengthText, 68),
    radio(kIncreaseRadios[1], "Increase Dexterity", 88),
    value(abilityIncreaseControls.dexterityText, 108),
    radio(kIncreaseRadios[2], "Increase Constitution", 128),
    value(abilityIncreaseControls.constitutionText, 148),
    radio(kIncreaseRadios[3], "Increase Intelligence", 168),
    value(abilityIncreaseControls.intelligenceText, 188),
    radio(kIncreaseRadios[4], "Increase Wisdom", 208),
    value(abilityIncreaseControls.wisdomText, 228),
    radio(kIncreaseRadios[5], "Increase Charisma", 248),
    value(abilityIncreaseControls.charismaText, 268),
    ControlLayout{.kind = Kind::PushButton, .name = abilityIncreaseControls.continueButton, .caption = "Continue", .x = 108, .y = 300,
                .w = 108, .h = 28},
};
// clang-format on

constexpr std::array kHandlers = {
    HandlerBinding{abilityIncreaseControls.continueButton, tk::Event::Click, increaseChosenAbility},
};

}  // namespace

// The choice is first copied from the radios into abilityIncreaseChoice, as a 1 among zeros, and
// the total is then raised from that record. With no radio checked the record is all zeros and no
// total changes.
void increaseChosenAbility(App& app) {
    CharacterState& ch = app.ch;
    ch.laterClasses.abilityIncreaseChoice = Abilities{};
    for (int k = 1; k <= 6; ++k)
        ch.laterClasses.abilityIncreaseChoice[k] =
            app.ui.isChecked(kIncreaseRadios[static_cast<std::size_t>(k - 1)]) ? 1 : 0;
    for (int k = 1; k <= 6; ++k) {
        if (ch.laterClasses.abilityIncreaseChoice[k] != 1) continue;
        app.session.abilityTotals[k] += 1;
        // The modifier is worked out again from the new total, because doLevelBookkeeping later
        // adds the Intelligence modifier to this level's skill points and must see the increase.
        app.session.abilityModifiers[k] = abilityModifier(app.session.abilityTotals[k]);
        // One ability at most rises per click: the loop ends at the first 1 it finds.
        break;
    }
    // The Level Up window's own choice: a list position that another window wrote meanwhile
    // neither changes the kicker nor leaves this window without a way on.
    openChosenKicker(app, abilityIncreaseWindow);
}

WindowModule abilityIncreaseModule() {
    return {kControls, nullptr, kHandlers, namesOf<abilityIncreaseControls>(Naming::some)};
}

}  // namespace qelm::ability_increase
