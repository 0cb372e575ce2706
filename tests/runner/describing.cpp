/*
 * Finds texts on the open windows that no longer agree with the row they describe, such as a
 * damage figure left over from another weapon. A table built once groups the texts by window; a
 * group has one function that names the row now shown and, for each text, one that works out its
 * figure from the character, the session and the rules. staleTexts walks that table for the open
 * windows, and StaleLog runs it after a player's lines and keeps each distinct finding. The naming
 * function runs first, and the figures index tables and slots without checking again, so a row out
 * of range must be refused there. ModelScreen answers what the screen shows from the toolkit's own
 * model, and playActs plays the scripted sequences that put the windows through purchases, sales
 * and reopenings.
 */
#include "describing.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "app/app.h"
#include "app/yes_no.h"
#include "character/armor_class.h"
#include "character/feat_requirements.h"
#include "character/rules_records.h"
#include "character/weapon_rules.h"
#include "rules/ability_modifier.h"
#include "rules/armor_table.h"
#include "rules/class_table.h"
#include "rules/feat_identity.h"
#include "rules/feat_list.h"
#include "rules/races.h"
#include "rules/skill_rules.h"
#include "rules/skills.h"
#include "rules/weapon_catalogue.h"
#include "shell/catalogue.h"
#include "shell/help_window.h"
#include "steps/ability_rows.h"
#include "steps/ability_scores.h"
#include "steps/armor_shop.h"
#include "steps/bonus_language.h"
#include "steps/class_data.h"
#include "steps/class_handlers.h"
#include "steps/equipment_shop.h"
#include "steps/feat_window.h"
#include "steps/money_purse.h"
#include "steps/skill_points.h"
#include "steps/skill_window.h"
#include "steps/spell_choice.h"
#include "steps/starting_money.h"
#include "steps/tapestry_window.h"
#include "steps/weapon_shop.h"
#include "toolkit/kinds.h"
#include "toolkit/number.h"

namespace qelm::scenario {

namespace {

using Figure = std::optional<std::string>;

// Whether a text shows nothing: empty, or blanks only (a free slot's name is blank-padded).
bool showsNothing(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// The row a list shows chosen, when it is one: its number and its text.
std::optional<NamedRow> chosenRow(Screen& screen, std::string_view list) {
    // Rows count from 1, so anything below 1 means that no row is chosen. ModelScreen also answers
    // 0 for a list it can't find, which therefore reads as nothing chosen.
    const int k = screen.chosen(list);
    if (k < 1) return std::nullopt;
    return NamedRow{.number = k, .name = screen.row(list, k)};
}

// A row always named: row `k` of a window's lines (a skill slot, an ability).
auto always(int k) {
    // The name stays empty, so a finding is worded with the group's own row word and no brackets
    // after it. Groups whose figures need no number pass 0; the others get `k` back in the figure
    // as `r.number`.
    return [k](Screen&, const App&) { return std::optional<NamedRow>(NamedRow{.number = k, .name = {}}); };
}

// --- the weapon shown in Buy Weapons ------------------------------------------------------------

// The weapon number whose stored name (the one the window and a slot keep) is `name`; 0 for none.
int weaponStoredAs(std::string_view name) {
    // Catalogue numbers start at 1, which leaves 0 free to mean none. The comparison is exact,
    // blanks and case included, and if two entries shared a name the lower number would win.
    for (int n = 1; n <= kWeaponCount; ++n)
        if (weaponEntry(n).name == name) return n;
    // Callers test for 0 before they look anything up, so this must stay outside the range of real
    // weapon numbers.
    return 0;
}

// The weapon the window names: the purchased row shown chosen (its slot), else the weapon shown
// chosen in "Select Weapon", else the weapon whose figures it still shows after its weapon class
// was chosen again (by its name).
std::optional<NamedRow> weaponShown(Screen& screen, const App& app) {
    // The purchased list is asked first: while a purchase is chosen there, its slot decides the
    // figures, even if "Select Weapon" also has a row chosen.
    if (const int r = screen.chosen(weaponShopControls.purchasedWeaponList); r > 0) {
        // A row of the purchased list is not a slot number, so it goes through
        // purchasedWeaponRows. A row without an entry gives 0, which the next test refuses
        // together with a slot past the end or one not in use. Slots count from 1, so `k` equal to
        // the size is still accepted.
        const int k = app.ch.gear.purchasedWeaponRows.at_or(r, 0);
        if (k < 1 || k > static_cast<int>(app.ch.gear.weaponSlots.size()) || app.ch.gear.weaponSlots[k].isUsed != 1)
            return std::nullopt;
        // A slot other than 0 is what later tells the figures to read the purchase rather than the
        // catalogue. `number` is the catalogue number kept in the slot, not the row: purchased row
        // 2 may be slot 5 holding weapon 12.
        return NamedRow{
            .number = app.ch.gear.weaponSlots[k].weaponNumber, .slot = k, .name = "purchased row " + std::to_string(r)};
    }
    // Reached only with no purchase chosen. The slot is left at 0 in both answers below, so the
    // figures come from the catalogue.
    if (const int c = screen.chosen(weaponShopControls.weaponList); c > 0) {
        // The row's text, not its number, leads to the weapon: the text gives a weapon class and a
        // position in it, and those two give the catalogue number.
        const WeaponPlace place = findListedWeapon(screen.row(weaponShopControls.weaponList, c));
        const int n = weaponIndexOf(place.weaponClass, place.position);
        // With no weapon found the group has no row, and any text of the group that is not blank
        // then counts as stale.
        if (n == 0) return std::nullopt;
        // The words after the name only say in a finding how the weapon was recognised; the
        // figures use the number.
        return NamedRow{.number = n, .name = std::string(weaponEntry(n).name) + " chosen in \"Select Weapon\""};
    }
    // With nothing chosen, the window's own name text is the only clue left. That text then agrees
    // with its figure by construction, so what this case really tests is whether the damage, range
    // and other texts belong to the same weapon.
    const std::string name = screen.text(weaponShopControls.weaponNameText);
    // A blank name skips the search. A name that is not in the catalogue gives 0 as well, and both
    // fall through to no weapon shown.
    if (const int n = showsNothing(name) ? 0 : weaponStoredAs(name))
        return NamedRow{.number = n, .name = name + " shown last"};
    return std::nullopt;
}

// A figure of the weapon: the purchased slot's, or the catalogue's for a weapon not bought.
DescribingText weaponFigure(std::string_view control, std::string (*ofSlot)(const WeaponSlot&),
                            std::string (*ofWeapon)(int weaponNumber)) {
    // Both parameters are plain function pointers, so the lambdas passed in can capture nothing
    // and must take what they need from the slot or the weapon number. Slot 0 means a weapon that
    // was not bought.
    return {control, [ofSlot, ofWeapon](const App& app, const NamedRow& r) -> Figure {
                return r.slot != 0 ? ofSlot(app.ch.gear.weaponSlots[r.slot]) : ofWeapon(r.number);
            }};
}

// A figure only a purchased weapon has (its proficiency, its totals, its feats): none for a
// weapon of the catalogue.
DescribingText purchasedFigure(std::string_view control, std::string (*of)(const App&, const WeaponSlot&)) {
    // Answering none for slot 0 makes the text an expected blank: if the window still shows, say,
    // the attack bonus of the purchase looked at before, staleTexts reports it.
    return {control, [of](const App& app, const NamedRow& r) -> Figure {
                if (r.slot == 0) return std::nullopt;
                return of(app, app.ch.gear.weaponSlots[r.slot]);
            }};
}

// The totals are worked out again from the slot and the ability modifiers at the moment of the
// check, so a text written before a modifier or the slot changed shows up as different. The base
// attack is the one the character's first class has at level one.
AttackLine attackOf(const App& app, const WeaponSlot& slot) {
    return attackLine(slot, levelOneBaseAttack(app.ch.classes.firstClass()), app.session.abilityModifiers.str,
                      app.session.abilityModifiers.dex);
}

// The five texts made with weaponFigure have a value for a bought weapon and for one merely looked
// at. The five made with purchasedFigure must be blank until a purchase is chosen.
DescribingGroup weaponGroup() {
    const WeaponShopControls& c = weaponShopControls;
    return {
        weaponShopWindow,
        "weapon shown",
        weaponShown,
        {
            weaponFigure(
                c.weaponNameText, [](const WeaponSlot& s) { return s.name; },
                [](int n) { return std::string(weaponEntry(n).name); }),
            weaponFigure(
                c.weaponDamageText, [](const WeaponSlot& s) { return s.damage; },
                [](int n) { return std::string(shopFigures(n).damage); }),
            weaponFigure(
                c.weaponRangeText, [](const WeaponSlot& s) { return numberText(s.rangeIncrement); },
                [](int n) { return numberText(shopFigures(n).range); }),
            weaponFigure(
                c.weaponCriticalText, [](const WeaponSlot& s) { return s.critical; },
                [](int n) { return std::string(shopFigures(n).critical); }),
            weaponFigure(
                c.weaponTypeText, [](const WeaponSlot& s) { return s.damageType; },
                [](int n) { return std::string(shopFigures(n).type); }),
            purchasedFigure(c.weaponProficientText,
                            [](const App& app, const WeaponSlot& s) -> std::string {
                                // The return type is spelled out because purchasedFigure takes a
                                // pointer to a function returning std::string, and a lambda
                                // converts to that pointer only if its own return type is the
                                // same.
                                return yesNo(proficientWithWeapon(app.ch, s.weaponNumber));
                            }),
            purchasedFigure(c.weaponAttackBonusText,
                            [](const App& app, const WeaponSlot& s) { return numberText(attackOf(app, s).attack); }),
            purchasedFigure(c.weaponDamageBonusText,
                            [](const App& app, const WeaponSlot& s) { return numberText(attackOf(app, s).damage); }),
            purchasedFigure(c.weaponFocusText,
                            [](const App&, const WeaponSlot& s) -> std::string { return yesNo(s.hasFocus == 1); }),
            purchasedFigure(c.weaponFinesseText,
                            [](const App&, const WeaponSlot& s) -> std::string { return yesNo(s.hasFinesse == 1); }),
        },
    };
}

// --- the piece of armour shown in Buy Armor ------------------------------------------------------

// The piece the window names: the one shown chosen in "Select Armor", of the category chosen,
// else the one whose figures it still shows after another category was chosen (by its name).
// Its number is category * 100 + position.
std::optional<NamedRow> armorShown(Screen& screen, const App&) {
    // Positions in the armour list are counted within a category, so the category has to be read
    // along with the row; a position alone would not tell which piece is meant.
    const int category = screen.chosen(armorShopControls.armorCategoryList);
    if (const int p = screen.chosen(armorShopControls.armorList); p > 0) {
        // armorFigure dereferences what findArmor returns without a test, so a pair with no piece
        // has to be turned away here.
        if (!findArmor(category, p)) return std::nullopt;
        // The third piece of category 2 becomes 203, which armorFigure takes apart again as 203 /
        // 100 = 2 and 203 % 100 = 3. This holds as long as a category has fewer than 100 pieces.
        return NamedRow{.number = category * 100 + p, .name = screen.row(armorShopControls.armorList, p)};
    }
    // No piece is chosen, which happens when the category has just been changed, so the name still
    // on the window decides which piece the other texts must match.
    const std::string name = screen.text(armorShopControls.armorNameText);
    if (showsNothing(name)) return std::nullopt;
    // Goes through the categories from 1 and, in each, through the positions from 1 until
    // findArmor has no piece. The positions of a category must therefore have no gaps, or the
    // pieces after a gap would not be found. The first piece of that name is taken.
    for (int k = 1; k <= static_cast<int>(kArmorCategories.size()); ++k)
        for (int p = 1; findArmor(k, p); ++p)
            if (findArmor(k, p)->name == name) return NamedRow{.number = k * 100 + p, .name = name + " shown last"};
    // The window shows a name that no piece has, so there is no row, and the group's texts are
    // reported as shown without one.
    return std::nullopt;
}

// Armour has no separate figures for a purchase: a piece's texts come from its table entry,
// whether it was bought or not. The character is passed along for the proficiency text.
DescribingText armorFigure(std::string_view control, std::string (*of)(const App&, const ArmorEntry&)) {
    return {control, [of](const App& app, const NamedRow& r) -> Figure {
                // Undoes category * 100 + position. The pointer is not null because armorShown
                // returned only numbers for which findArmor had a piece.
                return of(app, *findArmor(r.number / 100, r.number % 100));
            }};
}

// armorShown names the row for this whole group. What the character wears is a matter of its own
// and has its own group, since those texts don't change with the piece chosen.
DescribingGroup armorGroup() {
    const ArmorShopControls& c = armorShopControls;
    return {
        armorShopWindow,
        "piece shown",
        armorShown,
        {
            armorFigure(c.armorNameText, [](const App&, const ArmorEntry& e) { return std::string(e.name); }),
            armorFigure(c.armorBonusText, [](const App&, const ArmorEntry& e) { return numberText(e.armorBonus); }),
            armorFigure(c.armorMaxDexText, [](const App&, const ArmorEntry& e) { return numberText(e.maxDex); }),
            armorFigure(c.armorCheckPenaltyText,
                        [](const App&, const ArmorEntry& e) { return numberText(e.checkPenalty); }),
            armorFigure(c.armorSpellFailureText,
                        [](const App&, const ArmorEntry& e) { return numberText(e.spellFailure); }),
            armorFigure(c.armorWeightText, [](const App&, const ArmorEntry& e) { return numberText(e.weight); }),
            armorFigure(c.armorProficientText,
                        [](const App& app, const ArmorEntry& e) {
                            // A piece whose flag is above 0 gives 1 or 0 by the character's
                            // proficiency. With any other flag the character is not asked and 99
                            // goes to proficiencyText, which has the words for each case.
                            const int proficient = e.flag > 0 ? (proficientWithArmor(app.ch, e.flag) ? 1 : 0) : 99;
                            return std::string(proficiencyText(proficient));
                        }),
        },
    };
}

// The pieces worn, and the armour class they give.
DescribingGroup wornArmorGroup() {
    // An empty place is a null pointer here. It becomes no figure, so the text must be blank once
    // the piece is sold or taken off.
    auto wornName = [](const ArmorSlot* slot) -> Figure {
        if (!slot) return std::nullopt;
        return slot->name;
    };
    // Row 0 is always named because the worn pieces depend on the character and not on a chosen
    // row. Each text asks wornArmor again when it is checked, so nothing is remembered between two
    // checks.
    return {
        armorShopWindow,
        "pieces worn",
        always(0),
        {
            {armorShopControls.armorPrimaryArmorText,
             [wornName](const App& app, const NamedRow&) { return wornName(wornArmor(app.ch).armor); }},
            {armorShopControls.armorPrimaryShieldText,
             [wornName](const App& app, const NamedRow&) { return wornName(wornArmor(app.ch).shield); }},
            {armorShopControls.armorTotalAcText,
             [](const App& app, const NamedRow&) -> Figure {
                 // Unlike the two names above, this text has a figure even with nothing worn,
                 // since the character still has an armour class then.
                 return numberText(wornArmorClass(app.session, app.ch).armorClass);
             }},
        },
    };
}

// --- Buy Equipment, Choose Spells --------------------------------------------------------------

// The purchase whose quantity the window shows: the purchased row shown chosen, else the last
// row (the purchase just made).
std::optional<NamedRow> itemShown(Screen& screen, const App& app) {
    // With three purchases and none chosen, the row becomes 3, the latest one. With an empty list
    // rowCount gives 0 and the test below answers that no purchase is shown.
    int r = screen.chosen(equipmentShopControls.purchasedItemList);
    if (r < 1) r = screen.rowCount(equipmentShopControls.purchasedItemList);
    // Here the row number is used as the slot number directly, without a table between them as for
    // weapons. A row past the slots or a slot not in use names nothing.
    if (r < 1 || r > static_cast<int>(app.ch.gear.purchasedItems.size()) || app.ch.gear.purchasedItems[r].isUsed != 1)
        return std::nullopt;
    return NamedRow{.number = r, .slot = r, .name = screen.row(equipmentShopControls.purchasedItemList, r)};
}

// A spell of the lists the character's class chooses from, by its name: its school and level.
struct ListedSpell {
    // The school as the spell lists have it. It is both compared with the window's school text and
    // handed to spellSchoolAllowed.
    std::string school;
    // Taken from the list the spell was found in, not from the spell itself.
    int level = 0;
};
// Answers none for a class without a row, for a class that chooses no known spells, and for a name
// in none of its lists. The lists are tried in the class's own order, and the first that has the
// name settles the school and the level.
std::optional<ListedSpell> spellNamed(const App& app, std::string_view name) {
    // The class row may be null, so it is tested before its knownSpells is looked at; knownSpells
    // is optional in the same way.
    const ClassRow* c = classRow(app.ch.classes.firstClass());
    if (!c || !c->knownSpells) return std::nullopt;
    const SpellChoiceLists& lists = app.rules.spellChoiceLists;
    for (SpellChoiceList list : c->knownSpells->lists) {
        // Names and schools are parallel: the spell at index k of one has its school at index k of
        // the other. The loop is bounded by the names alone, so the schools must be at least as
        // many. The lambda is generic so that it works for whatever container types the lists
        // have.
        auto find = [&](const auto& names, const auto& schools) -> std::optional<ListedSpell> {
            for (std::size_t k = 0; k < names.size(); ++k)
                if (names.begin()[k] == name) return ListedSpell{schools.begin()[k], spellLevelOf(list)};
            return std::nullopt;
        };
        std::optional<ListedSpell> found;
        // Pairs the names of each list with the schools of the same list; mixing two lists here
        // would give a spell another spell's school. A new SpellChoiceList value needs a case of
        // its own, or its spells would never be found.
        switch (list) {
            case SpellChoiceList::ArcaneCantrips:
                found = find(lists.arcaneCantripNames, lists.arcaneCantripSchools);
                break;
            case SpellChoiceList::ArcaneLevel1: found = find(lists.arcaneLevel1Names, lists.arcaneLevel1Schools); break;
            case SpellChoiceList::BardCantrips: found = find(lists.bardCantripNames, lists.bardCantripSchools); break;
        }
        // Stops at the first list that has the name, so a name that stood in two lists would keep
        // the level of the earlier one.
        if (found) return found;
    }
    return std::nullopt;
}

// The caption the spell name text carries while no spell is shown. spellShown treats it as no
// spell, and the name text gets it as its `blank`, so staleTexts does not report it.
constexpr std::string_view kNoSpellShown = "Spell Name";

// The spell the window names: the one shown chosen in the spell list, else the one whose
// figures it still shows after another level was chosen (by its name).
std::optional<NamedRow> spellShown(Screen& screen, const App& app) {
    // The chosen row's text is used as the spell's name; without a chosen row, the name text is
    // used, and then the school, level and allowed texts are the ones really put to the test.
    std::string name = screen.chosen(spellChoiceControls.spellList) > 0
                           ? screen.row(spellChoiceControls.spellList, screen.chosen(spellChoiceControls.spellList))
                           : screen.text(spellChoiceControls.spellNameText);
    // Looking the spell up here is what allows spellFigure to dereference the same lookup later.
    // If this test went, a name outside the class's lists would lead to an empty optional being
    // read.
    if (showsNothing(name) || name == kNoSpellShown || !spellNamed(app, name)) return std::nullopt;
    // The name is the key for this group, so the number carries nothing and stays 0.
    return NamedRow{.number = 0, .name = name};
}

// `blank` is a text that also counts as showing nothing. Left empty, only an empty or all-blank
// text does.
DescribingText spellFigure(std::string_view control, std::string (*of)(const App&, const NamedRow&, const ListedSpell&),
                           std::string_view blank = {}) {
    // The spell is looked up again for each text from the name in the row. That succeeds because
    // spellShown has just found it in the same character's lists.
    return {control, [of](const App& app, const NamedRow& r) -> Figure { return of(app, r, *spellNamed(app, r.name)); },
            blank};
}

// The known spell chosen: its slot.
std::optional<NamedRow> knownSpellShown(Screen& screen, const App& app) {
    // The chosen row's number serves as the slot number in knownSpells, counted from 1. The slot
    // must be in use, since the figures read its feats without a further test.
    std::optional<NamedRow> r = chosenRow(screen, spellChoiceControls.chosenSpellList);
    if (!r || r->number > static_cast<int>(app.ch.spells.knownSpells.size()) ||
        app.ch.spells.knownSpells[r->number].isUsed != 1)
        return std::nullopt;
    return r;
}

// --- the other windows ---------------------------------------------------------------------------

// A count the window shows of the character: always named.
DescribingGroup counts(std::string_view window, std::vector<DescribingText> texts) {
    return {window, "character", always(0), std::move(texts)};
}

// Drops the row and keeps the character alone. A count always gives a figure, so a text that shows
// something else is reported whatever is chosen in the window; a blank one is passed over by
// staleTexts.
DescribingText count(std::string_view control, std::string (*of)(const App&)) {
    return {control, [of](const App& app, const NamedRow&) -> Figure { return of(app); }};
}

// The character's purse in a shop's three money texts.
std::vector<DescribingText> purse(std::string_view gold, std::string_view silver, std::string_view copper) {
    // The shops all read the same three fields of the character. When two shops are open and one
    // takes money, the other's purse texts are measured against the new amounts, and a text that
    // was not refreshed is found.
    return {count(gold, [](const App& app) { return numberText(app.ch.gear.goldPieces); }),
            count(silver, [](const App& app) { return numberText(app.ch.gear.silverPieces); }),
            count(copper, [](const App& app) { return numberText(app.ch.gear.copperPieces); })};
}

// The sixteen skill rows' name and ranks texts, and the ten feat slots' texts, top to bottom.
constexpr std::array<std::string_view, kSkillRows> kSkillNameTexts = {
    skillControls.skillSlot1NameText,  skillControls.skillSlot2NameText,  skillControls.skillSlot3NameText,
    skillControls.skillSlot4NameText,  skillControls.skillSlot5NameText,  skillControls.skillSlot6NameText,
    skillControls.skillSlot7NameText,  skillControls.skillSlot8NameText,  skillControls.skillSlot9NameText,
    skillControls.skillSlot10NameText, skillControls.skillSlot11NameText, skillControls.skillSlot12NameText,
    skillControls.skillSlot13NameText, skillControls.skillSlot14NameText, skillControls.skillSlot15NameText,
    skillControls.skillSlot16NameText};
// Index k - 1 belongs to skill slot k, as in kSkillNameTexts. The two arrays must keep the same
// order, or the ranks of one slot would be compared with the text of another.
constexpr std::array<std::string_view, kSkillRows> kSkillFinalTexts = {
    skillControls.skillSlot1FinalText,  skillControls.skillSlot2FinalText,  skillControls.skillSlot3FinalText,
    skillControls.skillSlot4FinalText,  skillControls.skillSlot5FinalText,  skillControls.skillSlot6FinalText,
    skillControls.skillSlot7FinalText,  skillControls.skillSlot8FinalText,  skillControls.skillSlot9FinalText,
    skillControls.skillSlot10FinalText, skillControls.skillSlot11FinalText, skillControls.skillSlot12FinalText,
    skillControls.skillSlot13FinalText, skillControls.skillSlot14FinalText, skillControls.skillSlot15FinalText,
    skillControls.skillSlot16FinalText};
// Index k - 1 is the text of feat slot k, for the loop over the ten slots in buildGroups.
constexpr std::array<std::string_view, 10> kFeatSlotTexts = {
    featControls.featSlot1Text, featControls.featSlot2Text, featControls.featSlot3Text, featControls.featSlot4Text,
    featControls.featSlot5Text, featControls.featSlot6Text, featControls.featSlot7Text, featControls.featSlot8Text,
    featControls.featSlot9Text, featControls.featSlot10Text};

// `code` must be the number of a listed feat, since the entry is dereferenced at once; the naming
// function of the feat group refuses rows above kListedFeatCount. The two sentences are compared
// with the window's text as whole strings, so a change of a single letter in either place makes a
// finding.
std::string featVerdict(const App& app, int code) {
    return requirementsMet(kFeatsWindowReading, *listedFeat(code), app.session, app.ch)
               ? "You meet the prerequisites for this feat"
               : "You DO NOT meet the prerequisites for this feat";
}

// Builds the whole table. The groups are kept after this function has returned, so their lambdas
// must hold loop counters by value, and the order in which groups are added is the order in which
// findings appear.
std::vector<DescribingGroup> buildGroups() {
    std::vector<DescribingGroup> groups;

    // Step One: the race chosen, its adjustments and its trait lines.
    {
        // The texts start empty and are added by the loops below, as the six adjustments and five
        // traits differ only in their index.
        DescribingGroup race{tapestryWindow,
                             "race chosen",
                             [](Screen& screen, const App&) -> std::optional<NamedRow> {
                                 // A row past the race table is treated as no race chosen. The
                                 // figures below index kRaceRows by the row number less one, so
                                 // this bound keeps them inside the table.
                                 std::optional<NamedRow> r = chosenRow(screen, tapestryControls.raceList);
                                 if (r && r->number > static_cast<int>(kRaceRows.size())) return std::nullopt;
                                 return r;
                             },
                             {}};
        // The order has to be that of `adjustments` in a race's row, because the same k picks the
        // text and the number.
        const std::array<std::string_view, 6> adjustments = {
            tapestryControls.strengthAdjustmentText,     tapestryControls.dexterityAdjustmentText,
            tapestryControls.constitutionAdjustmentText, tapestryControls.intelligenceAdjustmentText,
            tapestryControls.wisdomAdjustmentText,       tapestryControls.charismaAdjustmentText};
        for (std::size_t k = 0; k < adjustments.size(); ++k)
            race.texts.push_back({adjustments[k], [k](const App&, const NamedRow& r) -> Figure {
                                      // List rows count from 1 and the table from 0, so the second
                                      // race of the list is kRaceRows[1]. `k` is captured by value
                                      // because the loop is long over when this runs.
                                      return tk::formatG(kRaceRows[static_cast<std::size_t>(r.number - 1)].adjustments[k]);
                                  }});
        const std::array<std::string_view, 5> traits = {tapestryControls.trait1Text, tapestryControls.trait2Text,
                                                        tapestryControls.trait3Text, tapestryControls.trait4Text,
                                                        tapestryControls.trait5Text};
        for (std::size_t k = 0; k < traits.size(); ++k)
            race.texts.push_back({traits[k], [k](const App&, const NamedRow& r) -> Figure {
                                      // A race with an empty trait line gives an empty string, not
                                      // none. A blank text is then passed over, while a trait left
                                      // from the race chosen before is different from it and is
                                      // reported.
                                      return std::string(kRaceRows[static_cast<std::size_t>(r.number - 1)].traits[k]);
                                  }});
        race.texts.push_back({tapestryControls.currentRaceText, [](const App&, const NamedRow& r) -> Figure {
                                  return std::string(kRaceRows[static_cast<std::size_t>(r.number - 1)].name);
                              }});
        // `race` is moved from here and must not be used after this line, so all its texts have to
        // be added above.
        groups.push_back(std::move(race));
    }

    // Step Two: each ability's total and modifier, each class's recommendation for the totals.
    for (int k = 1; k <= 6; ++k) {
        // The ability's number goes into the row through always(k) and comes back as `r.number`,
        // so these lambdas capture nothing. The ability's label serves as the row word in a
        // finding.
        groups.push_back(
            {abilityClassWindow,
             abilityRow(k).label,
             always(k),
             {{abilityRow(k).finalText,
               [](const App& app, const NamedRow& r) -> Figure { return tk::formatG(adjustedTotal(app.ch, r.number)); }},
              {abilityRow(k).modifierText, [](const App& app, const NamedRow& r) -> Figure {
                   // Worked out from the adjusted total itself and not from the total's text, so a
                   // wrong total on the window does not hide a wrong modifier.
                   return tk::formatG(abilityModifier(adjustedTotal(app.ch, r.number)));
               }}}});
    }
    groups.push_back(counts(abilityClassWindow,
                            {count(abilityScoresControls.abilityRollsLeftText,
                                   [](const App& app) { return tk::formatG(app.ch.abilities.rollsRemaining); }),
                             count(abilityScoresControls.abilityPointsLeftText,
                                   [](const App& app) { return tk::formatG(app.ch.abilities.pointsRemaining); })}));
    // The reference matters: the lambda below keeps `&c` after the loop has ended, and that holds
    // because `c` is the element of kClasses itself. A copy made by the loop would be gone by the
    // time the figure is asked for.
    for (const ClassInfo& c : kClasses) {
        groups.push_back({abilityClassWindow,
                          c.tabCaption(),
                          always(0),
                          {{c.recommendationLabel(), [&c](const App& app, const NamedRow&) -> Figure {
                                // Before scores are generated there is nothing to recommend, so
                                // the label must be blank. After that the recommendation is worked
                                // out from the session's current totals and the race, which shows
                                // up a page that was filled in for earlier scores.
                                if (app.session.scoresGenerated != 1) return std::nullopt;
                                return std::string(recommendationText(classRecommendation(
                                    c.recommendation, abilityTotalsOf(app.session), app.ch.identity.race())));
                            }}}});
    }

    // Step Three: the skill chosen, each skill row, the points left.
    groups.push_back({skillWindow,
                      "skill chosen",
                      [](Screen& screen, const App&) -> std::optional<NamedRow> {
                          // Same pattern as for the race: a row beyond kSkillCount names no skill,
                          // which keeps the lookups of kSkillTable at row number less one within
                          // the table.
                          std::optional<NamedRow> r = chosenRow(screen, skillControls.skillList);
                          if (r && r->number > kSkillCount) return std::nullopt;
                          return r;
                      },
                      {{skillControls.skillChosenNameText,
                        [](const App&, const NamedRow& r) -> Figure {
                            return std::string(kSkillTable[static_cast<std::size_t>(r.number - 1)].name);
                        }},
                       {skillControls.skillChosenAbilityText,
                        [](const App&, const NamedRow& r) -> Figure {
                            return std::string(
                                abilityWrittenOut(kSkillTable[static_cast<std::size_t>(r.number - 1)].keyAbility));
                        }},
                       {skillControls.skillChosenClassText, [](const App& app, const NamedRow& r) -> Figure {
                            const ClassRecord& c = app.ch.classes;
                            // The flag depends on the class and on both domain codes, so a change
                            // of domain can make this text stale while the same skill stays
                            // chosen. Flag 1 and flag 2 have their words; with any other flag the
                            // text must be blank.
                            const int flag = skillClassFlag(r.number, c.firstClass(), c.domainCode1, c.domainCode2);
                            if (flag == 1) return "CLASS SKILL";
                            if (flag == 2) return "CROSS CLASS SKILL";
                            return std::nullopt;
                        }}}});
    // Slots are numbered from 1 in the character, while the two arrays of control names start at
    // 0, hence the k - 1. Slot 1 goes with index 0 and the last slot with index kSkillRows - 1.
    for (int k = 1; k <= kSkillRows; ++k) {
        const std::string_view nameText = kSkillNameTexts[static_cast<std::size_t>(k - 1)];
        const std::string_view finalText = kSkillFinalTexts[static_cast<std::size_t>(k - 1)];
        groups.push_back({skillWindow,
                          "skill row",
                          always(k),
                          {{nameText,
                            [](const App& app, const NamedRow& r) -> Figure {
                                const SkillSlot& slot = app.ch.skills.skillSlots[r.number];
                                // A slot not in use gives none rather than its stored name, so a
                                // removed skill that is still written on its row is found.
                                if (slot.isUsed != 1) return std::nullopt;
                                return slot.name;
                            }},
                           {finalText, [](const App& app, const NamedRow& r) -> Figure {
                                const SkillSlot& slot = app.ch.skills.skillSlots[r.number];
                                if (slot.isUsed != 1) return std::nullopt;
                                // The ranks follow from the points spent and from whether the
                                // slot's skill is a class skill, so they are worked out here and
                                // the text is not compared with the points themselves.
                                return tk::formatG(ranksForPoints(slot.points, slot.classSkill));
                            }}}});
    }
    groups.push_back(counts(skillWindow, {count(skillControls.skillPointsLeftText, [](const App& app) {
                                return std::to_string(app.session.skillPointsLeft);
                            })}));

    // The Feats window: the feat chosen, its lines and the verdict; the slots and the feats left.
    {
        DescribingGroup feat{featWindow,
                             "feat chosen",
                             [](Screen& screen, const App&) -> std::optional<NamedRow> {
                                 // The bound is the number of listed feats. featRow and
                                 // featVerdict take this number without testing it.
                                 std::optional<NamedRow> r = chosenRow(screen, featControls.featList);
                                 if (r && r->number > kListedFeatCount) return std::nullopt;
                                 return r;
                             },
                             {}};
        // These texts all follow the chosen feat, and one of them shows the row's number itself.
        // The verdict has a `blank` of its own, its wording before a feat is judged, so that
        // wording is not taken for a leftover. The verdict also depends on the character, so
        // taking another feat can change it while the choice stays the same.
        feat.texts = {
            {featControls.featNameText,
             [](const App&, const NamedRow& r) -> Figure { return std::string(featRow(r.number).name); }},
            {featControls.featPrerequisite1Text,
             [](const App&, const NamedRow& r) -> Figure { return std::string(featRow(r.number).line1); }},
            {featControls.featPrerequisite2Text,
             [](const App&, const NamedRow& r) -> Figure { return std::string(featRow(r.number).line2); }},
            {featControls.featPrerequisite5Text,
             [](const App&, const NamedRow& r) -> Figure { return tk::formatG(r.number); }},
            {featControls.featMeetsRequirementsText,
             [](const App& app, const NamedRow& r) -> Figure { return featVerdict(app, r.number); },
             "Meet requirements?"},
        };
        groups.push_back(std::move(feat));
        // The feats left are the session's allowance less the character's feats taken: with 3
        // allowed and 1 taken the text must read 2. The slot texts are added to the same group,
        // since neither depends on the feat chosen.
        DescribingGroup slots = counts(featWindow, {count(featControls.featRemainingText, [](const App& app) {
                                           return tk::formatG(app.session.featsAllowed - app.ch.feats.featsTaken);
                                       })});
        // The slot number is captured in the lambda because the row of this group is always 0 and
        // could not tell the ten slots apart.
        for (int k = 1; k <= 10; ++k)
            slots.texts.push_back(
                {kFeatSlotTexts[static_cast<std::size_t>(k - 1)], [k](const App& app, const NamedRow&) -> Figure {
                     const std::string& name = app.ch.feats.featSlots[k].name;
                     // A free slot holds blanks, not an empty string. Turning it into none makes
                     // the finding say that the text should show nothing, instead of quoting a run
                     // of blanks.
                     if (showsNothing(name)) return std::nullopt;
                     return name;
                 }});
        groups.push_back(std::move(slots));
    }
    // This window has the count of languages left as its one checked text; its lists are not
    // compared with anything here.
    groups.push_back(counts(bonusLanguageWindow, {count(bonusLanguageControls.languageBonusLeftText, [](const App& app) {
                                return tk::formatG(app.ch.languages.bonusLanguagesLeft);
                            })}));

    // Step Four: the money rolled, each shop's purse and the row it shows, the spells.
    groups.push_back(counts(startingMoneyWindow, {count(startingMoneyControls.moneyGoldText, [](const App& app) {
                                return numberText(app.ch.gear.goldPieces);
                            })}));
    // The weapon shop gets two groups: this one follows the weapon shown, and the next holds the
    // counts that stay the same whichever weapon that is.
    groups.push_back(weaponGroup());
    groups.push_back(counts(weaponShopWindow, purse(weaponShopControls.weaponGoldText, weaponShopControls.weaponSilverText,
                                                    weaponShopControls.weaponCopperText)));
    // Adds to the weapon shop's counts, the group pushed just before. This line and the next push
    // must stay directly after it, because after another groups.push_back `back()` would be a
    // different window's group.
    groups.back().texts.push_back(count(weaponShopControls.weaponFocusesLeftText,
                                        [](const App& app) { return numberText(app.ch.feats.focusApplications); }));
    groups.back().texts.push_back(count(weaponShopControls.weaponFinessesLeftText,
                                        [](const App& app) { return numberText(app.ch.feats.finesseApplications); }));
    // Three groups for one window, because each names its row differently: the piece shown, the
    // pieces worn, and the character's purse.
    groups.push_back(armorGroup());
    groups.push_back(wornArmorGroup());
    groups.push_back(counts(armorShopWindow, purse(armorShopControls.armorGoldText, armorShopControls.armorSilverText,
                                                   armorShopControls.armorCopperText)));
    groups.push_back({equipmentShopWindow,
                      "purchase shown",
                      itemShown,
                      {{equipmentShopControls.equipmentOwnedQuantityText, [](const App& app, const NamedRow& r) -> Figure {
                            // Read from the slot at the time of the check, so after part of a
                            // purchase is sold the text must show what remains: 3 bought and 1
                            // sold leaves 2.
                            return numberText(app.ch.gear.purchasedItems[r.slot].quantity);
                        }}}});
    groups.push_back(counts(equipmentShopWindow,
                            purse(equipmentShopControls.equipmentGoldText, equipmentShopControls.equipmentSilverText,
                                  equipmentShopControls.equipmentCopperText)));
    // The name text alone gets kNoSpellShown as its blank. The school, level and allowed texts
    // must be empty when no spell is shown.
    groups.push_back({spellChoiceWindow,
                      "spell shown",
                      spellShown,
                      {spellFigure(
                           spellChoiceControls.spellNameText,
                           [](const App&, const NamedRow& r, const ListedSpell&) { return r.name; }, kNoSpellShown),
                       spellFigure(spellChoiceControls.spellSchoolText,
                                   [](const App&, const NamedRow&, const ListedSpell& s) { return s.school; }),
                       spellFigure(spellChoiceControls.spellLevelText,
                                   [](const App&, const NamedRow&, const ListedSpell& s) { return numberText(s.level); }),
                       spellFigure(spellChoiceControls.spellAllowedText,
                                   [](const App& app, const NamedRow&, const ListedSpell& s) -> std::string {
                                       // Asks the character's rules about the school found in the
                                       // spell lists, not about the school text on the window, so
                                       // the two texts are tested independently of each other.
                                       return yesNo(spellSchoolAllowed(app.ch, s.school));
                                   })}});
    // A separate group because the chosen known spell and the spell shown from the list are two
    // different rows in the same window, and each has its own texts.
    groups.push_back({spellChoiceWindow,
                      "known spell chosen",
                      knownSpellShown,
                      {{spellChoiceControls.spellFirstFeatText,
                        [](const App& app, const NamedRow& r) -> Figure {
                            // A spell without a feat in this place has a blank name, which becomes
                            // none: the feat of a known spell chosen earlier must not stay on the
                            // window.
                            const std::string& feat = app.ch.spells.knownSpells[r.number].feat1;
                            if (showsNothing(feat)) return std::nullopt;
                            return feat;
                        }},
                       {spellChoiceControls.spellSecondFeatText, [](const App& app, const NamedRow& r) -> Figure {
                            const std::string& feat = app.ch.spells.knownSpells[r.number].feat2;
                            if (showsNothing(feat)) return std::nullopt;
                            return feat;
                        }}}});
    // The opposition schools are passed on as the character has them. If one is empty, a blank
    // text is passed over, while a school still shown there differs from the empty string and is
    // reported.
    groups.push_back(counts(
        spellChoiceWindow,
        {count(spellChoiceControls.spellLevel0LeftText,
               [](const App& app) { return numberText(app.ch.spells.spellsLeftLevel0); }),
         count(spellChoiceControls.spellLevel1LeftText,
               [](const App& app) { return numberText(app.ch.spells.spellsLeftLevel1); }),
         count(spellChoiceControls.spellMasteriesLeftText,
               [](const App& app) { return numberText(app.ch.spells.masteriesAvailable); }),
         count(spellChoiceControls.spellQuickensLeftText,
               [](const App& app) { return numberText(app.ch.spells.quickensAvailable); }),
         count(spellChoiceControls.spellOpposition1Text, [](const App& app) { return app.ch.classes.oppositionSchool1; }),
         count(spellChoiceControls.spellOpposition2Text, [](const App& app) { return app.ch.classes.oppositionSchool2; }),
         count(spellChoiceControls.spellOpposition3Text,
               [](const App& app) { return app.ch.classes.oppositionSchool3; })}));

    // Help: the text of the topic chosen.
    groups.push_back({helpWindow,
                      "topic chosen",
                      [](Screen& screen, const App&) { return chosenRow(screen, helpWindowControls.topicList); },
                      {{helpWindowControls.topicText, [](const App&, const NamedRow& r) -> Figure {
                            // A topic may have no text. The answer is then none, and the text of
                            // the topic read before must be gone.
                            const std::optional<std::string_view> text = helpTopicText(r.number);
                            if (!text) return std::nullopt;
                            return std::string(*text);
                        }}}});
    return groups;
}

}  // namespace

// An unknown name has id 0, and the test for it comes first so that the toolkit is not asked about
// a control that does not exist. Such a window counts as closed, and staleTexts skips its groups.
bool ModelScreen::isOpen(std::string_view window) { return app_.ui.find(window) != 0 && app_.ui.isOpen(window); }

// For a name the toolkit does not know, the answer is a visible marker and not an empty string.
// Blank texts are passed over by staleTexts, so a misspelt control would otherwise go unnoticed;
// the marker turns up as a finding.
std::string ModelScreen::text(std::string_view control) {
    const tk::Id id = app_.ui.find(control);
    return id == 0 ? "<no control " + std::string(control) + ">" : app_.ui.text(id);
}

// 0 stands for nothing chosen and for a list that does not exist, the same answer callers already
// handle for an empty choice.
int ModelScreen::chosen(std::string_view list) {
    const tk::Id id = app_.ui.find(list);
    return id == 0 ? 0 : app_.ui.chosenRow(id);
}

// `k` counts from 1 like the answer of `chosen`, and goes to the toolkit as it is.
std::string ModelScreen::row(std::string_view list, int k) {
    const tk::Id id = app_.ui.find(list);
    return id == 0 ? std::string() : app_.ui.rowText(id, k);
}

// Counts the rows held in the control's model, which is also the number of the last row, as
// itemShown uses it.
int ModelScreen::rowCount(std::string_view list) {
    const tk::Id id = app_.ui.find(list);
    return id == 0 ? 0 : static_cast<int>(app_.ui.control(id).rows.size());
}

// Built on the first call and kept until the program ends, so the reference stays valid and later
// calls cost nothing. The groups hold no character or screen; both are passed in at each check, so
// one table serves any number of players.
const std::vector<DescribingGroup>& describingGroups() {
    static const std::vector<DescribingGroup> groups = buildGroups();
    return groups;
}

// The entries carry the reason a window has no described row, for a reader to weigh when a window
// changes. The array is static so that the span returned still points to it after the call.
std::span<const DescribesNoRow> windowsDescribingNoRow() {
    static constexpr DescribesNoRow kNone[] = {
        {"mainWindow", "its texts name the program, not a row"},
        {"passwordChangeWindow", "it holds edits and fixed lines"},
        {"passwordEntryWindow", "it holds an edit and fixed lines"},
        {"dmPreferencesWindow", "its boxes are the DM's own entries"},
        {"purchaseMenuWindow", "it holds buttons only"},
        {"randomGeneratorWindow", "its lists are choices, with no text describing them"},
        {"aboutWindow", "its texts are fixed"},
        {"skillLanguageWindow", "its list is the only thing it shows"},
        {"characterPreviewWindow", "it is the sheet as Step Five or Generate! made it, no row picked"},
        {"previewPage2Window", "it is the sheet's second page as its button made it, no row picked"},
        {"levelUpWindow", "no player reaches it (\"Level Up Character\" stays disabled)"},
        {"multiclassKickerWindow", "no player reaches it"},
        {"advanceClassKickerWindow", "no player reaches it"},
        {"advancementWorksheetWindow", "no player reaches it"},
        {"abilityIncreaseWindow", "no player reaches it"},
    };
    return kNone;
}

// Puts a finding into one sentence, such as: shows "1d6", the rules give "1d4" for the weapon
// shown (Dagger shown last). Without a figure the middle part becomes "it should show nothing",
// followed by "with no weapon shown" when no row was named.
std::string describe(const StaleText& stale) {
    const std::string figure = stale.figure ? "the rules give " + quote(*stale.figure) : "it should show nothing";
    return stale.window + ": " + stale.control + " shows " + quote(stale.shown) + ", " + figure + " " + stale.row;
}

// Compares the open windows with the rules and changes nothing. An empty result means that no text
// shown contradicts its row; it does not mean that the texts are all filled in.
std::vector<StaleText> staleTexts(Screen& screen, const App& app) {
    std::vector<StaleText> stale;
    for (const DescribingGroup& group : describingGroups()) {
        // A closed window is not looked at, since its texts may be out of date until it is opened
        // again.
        if (!screen.isOpen(group.window)) continue;
        // Asked once for the group, before its texts, so that they are all measured against the
        // same row.
        const std::optional<NamedRow> named = group.named(screen, app);
        for (const DescribingText& t : group.texts) {
            const std::string shown = screen.text(t.control);
            // A blank text is passed over even if the rules have a figure for it: the check is for
            // wrong texts, not for missing ones. The text's own `blank` wording counts the same
            // way, but only if it has one.
            if (showsNothing(shown) || (!t.blank.empty() && shown == t.blank)) continue;
            // Something is shown although no row is, so it is left over from an earlier one. The
            // figure function must not be called here, because it needs a row.
            if (!named) {
                stale.push_back({std::string(group.window), std::string(t.control), shown, std::nullopt,
                                 "with no " + std::string(group.row), std::string(t.blank)});
                continue;
            }
            Figure figure = t.figure(app, *named);
            // The text is right only if there is a figure and it is the same string to the letter.
            // With a row but no figure the code goes on to report, since the text should have been
            // blank.
            if (figure && *figure == shown) continue;
            // Gives "for the weapon shown (Dagger shown last)", or just "for the skill row" when
            // the row has no name.
            const std::string row =
                "for the " + std::string(group.row) + (named->name.empty() ? "" : " (" + named->name + ")");
            // `figure` is moved into the finding, as it is not needed again. It may be none, which
            // `describe` words as showing nothing.
            stale.push_back({std::string(group.window), std::string(t.control), shown, std::move(figure), row,
                             std::string(t.blank)});
        }
    }
    return stale;
}

// Records what was found after one line of play. A stale text usually stays on the window for
// several lines, so it is written down once, with the first line after which it was seen.
void StaleLog::note(const Line& after, const std::vector<StaleText>& found) {
    for (const StaleText& s : found) {
        // `second` is false when the key was there already. The key is the window, the control and
        // the text shown, without the row or the expected figure, so the same wrong text is not
        // noted again for another row, while a different wrong text in the same control is.
        if (!seen_.insert(s.window + " " + s.control + " " + s.shown).second) continue;
        std::string act;
        // Puts the line together again from its words, with quotes round those that had them, so
        // that it reads as it was written. `quoted` runs parallel to `words` and must be as long.
        for (std::size_t k = 0; k < after.words.size(); ++k)
            act += (k == 0 ? "" : " ") + (after.quoted[k] ? quote(after.words[k]) : after.words[k]);
        lines_.push_back("after `" + act + "` (" + where(after.file, after.number) + "): " + describe(s));
    }
}

// Sets the player's afterLine, replacing whatever was there. The function keeps this log and the
// player by reference, so both must still exist whenever the player plays a line.
void StaleLog::watch(Player& player, std::function<std::unique_ptr<Screen>()> screenOf) {
    player.afterLine = [this, &player, screenOf = std::move(screenOf)](const Line& line) {
        // A screen is made afresh after each line and dropped when the check is done, so it cannot
        // carry anything over from the line before.
        const std::unique_ptr<Screen> screen = screenOf();
        note(line, staleTexts(*screen, player.app()));
    };
}

// One finding to a line, in the order found. An empty string means that nothing stale was seen.
std::string StaleLog::report() const {
    std::string all;
    for (const std::string& line : lines_) all += line + "\n";
    return all;
}

// Each sequence has a name, the window and list that pick its starting point from the table of
// reopenings, and the acts, one to a line. An act names a list row by its number or by its quoted
// text. The acts build on each other, so leaving one out changes what the later row numbers mean.
const std::vector<ActSequence>& actSequences() {
    // The window and list tell where a sequence starts, not what it exercises: weapons_sorcerer
    // starts from the spell window's row and then buys and sells in the weapon shop. The pair must
    // be one that reopenings() has, or playActs answers with an error.
    static const std::vector<ActSequence> sequences = {
        // The sorcerer of the report: a handaxe bought, picked among the purchases and sold, then
        // a dagger bought; a club bought and sold; the shop left and opened again.
        {.name = "weapons_sorcerer",
         .window = "spellChoiceWindow",
         .list = "List702",
         .acts = "click PushButton697\nclick PushButton533\nchoose List522 3\nchoose List520 \"Handaxe (6 GP)\"\n"
                 "click PushButton523\nchoose List554 1\nclick PushButton555\nchoose List522 1\n"
                 "choose List520 \"Dagger (2 GP)\"\nclick PushButton523\nchoose List554 1\n"
                 "choose List520 \"Club (Free)\"\nclick PushButton523\nchoose List554 2\nclick PushButton555\n"
                 "choose List554 1\nchoose List522 2\nchoose List522 1\nclose weaponShopWindow\nclick PushButton533\n"
                 "choose List554 1\nclick PushButton428\nclick PushButton533\n"},
        // The fighter's Weapon Focus on a longsword, then the longsword sold and the focus taken
        // back; the weapon class chosen again while a purchase is shown.
        {.name = "weapons_focus",
         .window = "weaponShopWindow",
         .list = "List520",
         .acts = "choose List522 3\nchoose List520 \"Longsword (15 GP)\"\nclick PushButton523\n"
                 "choose List520 \"Handaxe (6 GP)\"\nclick PushButton523\nchoose List554 1\nclick PushButton589\n"
                 "choose List554 2\nchoose List554 1\nchoose List522 1\nchoose List520 \"Dagger (2 GP)\"\n"
                 "choose List554 1\nclick PushButton555\nchoose List554 1\nclick PushButton555\n"},
        // The three shops open side by side: what one takes shows in the others' purses.
        {.name = "purses",
         .window = "weaponShopWindow",
         .list = "List520",
         .acts = "click PushButton534\nchoose List621 1\nchoose List620 \"Leather (10 GP)\"\nclick PushButton625\n"
                 "click PushButton535\nchoose List667 1\nchoose List668 \"Bedroll (1 SP)\"\nclick PushButton672\n"
                 "choose List522 1\nchoose List520 \"Dagger (2 GP)\"\nclick PushButton523\nchoose List554 1\n"
                 "click PushButton555\n"},
        // Armour bought, worn, sold piece by piece; categories changed.
        {.name = "armor",
         .window = "armorShopWindow",
         .list = "List620",
         .acts = "choose List621 1\nchoose List620 \"Leather (10 GP)\"\nclick PushButton625\n"
                 "choose List621 4\nchoose List620 \"Buckler (15 GP)\"\nclick PushButton625\nchoose List622 1\n"
                 "click PushButton627\nchoose List622 2\nclick PushButton627\nchoose List621 2\nchoose List622 2\n"
                 "click PushButton626\nchoose List622 1\nclick PushButton626\nclose armorShopWindow\n"
                 "click PushButton534\n"},
        // Items bought and sold in part and whole, a purchase shown while another is bought.
        {.name = "equipment",
         .window = "equipmentShopWindow",
         .list = "List668",
         .acts = "choose List667 1\nchoose List668 \"Bedroll (1 SP)\"\ntype equipmentBuyQuantityEdit \"3\"\n"
                 "click PushButton672\nchoose List674 1\ntype equipmentSellQuantityEdit \"1\"\nclick PushButton673\n"
                 "choose List668 \"Bell (1 GP)\"\nclick PushButton672\nchoose List674 1\n"
                 "type equipmentSellQuantityEdit \"2\"\nclick PushButton673\nchoose List674 1\nchoose List667 2\n"
                 "close equipmentShopWindow\nclick PushButton535\n"},
        // Spells taken, quickened, removed; the level changed; the window left and opened again.
        {.name = "spells",
         .window = "spellChoiceWindow",
         .list = "List702",
         .acts = "choose List699 2\nchoose List702 \"Shield\"\nclick PushButton705\nchoose List707 1\n"
                 "click PushButton783\nchoose List699 1\nclick PushButton706\nchoose List702 1\nclick PushButton705\n"
                 "choose List707 1\nchoose List699 2\nchoose List702 \"Hold Portal\"\nclose spellChoiceWindow\n"
                 "click PushButton536\nchoose List707 1\nclick PushButton706\n"},
        // Feats taken; feats whose prerequisites the taking meets; the window closed and opened again.
        {.name = "feats",
         .window = "featWindow",
         .list = "List362",
         .acts = "choose List362 \"Dodge\"\nclick PushButton364\nchoose List362 \"Mobility\"\n"
                 "choose List362 \"Alertness\"\nclick PushButton364\nclose featWindow\nclick PushButton24\n"
                 "click PushButton204\nchoose List362 \"Mobility\"\nkey List362 \"\\e\"\nclick PushButton24\n"
                 "click PushButton204\n"},
        // Skills added, their ranks typed and taken back to none, removed.
        {.name = "skills",
         .window = "skillWindow",
         .list = "List205",
         .acts = "choose List205 \"Climb\"\nclick PushButton315\ntype EditText340 \"3\"\nchoose List205 \"Ride\"\n"
                 "click PushButton315\ntype EditText339 \"0\"\nclick PushButton343\nchoose List205 \"Hide\"\n"
                 "close skillWindow\nclick PushButton24\n"},
        // Bonus languages taken and given back.
        {.name = "languages",
         .window = "bonusLanguageWindow",
         .list = "List872",
         .acts = "choose List872 \"Abyssal\"\nclick PushButton874\nchoose List873 1\nclick PushButton1141\n"},
        // Scores rolled again and changed by hand while pages show their recommendations; the
        // window left and opened again.
        {.name = "scores",
         .window = "abilityClassWindow",
         .list = "List273",
         .acts = "click TabItem107\nclick TabItem115\nclick PushButton81\ntype EditText948 \"3\"\n"
                 "click TabItem106\nclose abilityClassWindow\nclick PushButton27\nclick Radio956\n"
                 "spin UpDown966 up 12\nclick MenuItem_102\nclick PushButton18\nchoose List49 \"Dwarf\"\n"
                 "click PushButton61\nclick PushButton27\n"},
        // Races chosen one after another.
        {.name = "races",
         .window = "tapestryWindow",
         .list = "List49",
         .acts = "choose List49 \"Dwarf\"\nchoose List49 \"Elf\"\nclose tapestryWindow\nclick PushButton18\n"
                 "choose List49 \"Halfling\"\n"},
        // Help topics with a text and without one.
        {.name = "help",
         .window = "helpWindow",
         .list = "List512",
         .acts = "choose List512 2\nchoose List512 3\nchoose List512 13\nchoose List512 1\nchoose List512 4\n"},
    };
    return sequences;
}

// Returns an empty string when all went well, and otherwise the first thing that went wrong,
// either a starting point that does not exist or the player's own report.
std::string playActs(Player& player, const ActSequence& sequence) {
    // Kept in a local variable because `row` is an iterator into it and is still used for the
    // setting and the road further down.
    const auto rows = reopenings();
    // Both the window and the list must match, since one window may stand in the table with more
    // than one list.
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const Reopening& r) {
        return r.window == sequence.window && r.list == sequence.list;
    });
    // Tested before `row` is dereferenced. The message names the pair that was looked for, so a
    // sequence with a mistyped window or list is easy to spot.
    if (row == rows.end())
        return "no row of the table of windows opened again is " + std::string(sequence.window) + " " +
               std::string(sequence.list) + "\n";
    // The setting comes first, then the road to the window, then the sequence's own acts, as each
    // part relies on the state the one before has left. Play stops at the first report, because
    // the acts after a failed line would run against windows in the wrong state.
    for (std::string_view lines : {row->setting, std::string_view(row->road), sequence.acts})
        if (std::string report = player.play(lines); !report.empty()) return report;
    return {};
}

}  // namespace qelm::scenario
