#include "hand.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <span>

#include "rules/armor_table.h"
#include "rules/class_table.h"
#include "rules/equipment.h"
#include "rules/equipment_items.h"
#include "rules/feat_list.h"
#include "rules/languages.h"
#include "rules/race_class_identity.h"
#include "rules/races.h"
#include "rules/weapon_catalogue.h"
#include "rules/weapons.h"
#include "state_reader.h"
#include "steps/class_data.h"
#include "support/headless_platform.h"
#include "toolkit/toolkit.h"

namespace mirror {

namespace {

std::string trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

std::string n(int value) { return std::to_string(value); }

// Whether the coins of `gear` added up cover `cost` pieces of the coin `currency`, while no kind
// of coin does alone as the equipment shop counts them: the cost's own kind, or a larger kind
// at its worth (a gold piece is 10 silver or 100 copper pieces, a silver piece 10 copper).
// Written here apart from the shop's own test (canAfford): the mirror excuses a refusal by it,
// so a fault in that test must not decide what is excused.
bool coveredOnlyAddedUp(const qelm::MoneyAndGear& gear, char currency, long cost) {
    const long worth = copperPerPiece(currency);
    const long gold = gear.goldPieces * 100L, silver = gear.silverPieces * 10L, copper = gear.copperPieces;
    const long due = cost * worth;
    if (due <= 0 || gold >= due || (worth <= 10 && silver >= due) || (worth == 1 && copper >= due)) return false;
    return gold + silver + copper >= due;
}

// The controls the hand road uses, by the steps' own names.
constexpr std::array<std::string_view, 16> kSkillPointEdits = {
    "EditText340", "EditText339", "EditText222", "EditText223", "EditText224", "EditText225",
    "EditText226", "EditText227", "EditText228", "EditText229", "EditText230", "EditText231",
    "EditText232", "EditText233", "EditText234", "EditText235"};
constexpr qelm::WeaponRange kMartial = qelm::kMartialWeapons;

class Hand {
public:
    Hand(Road& road, const qelm::App& drawn, bool profile, std::vector<Note>& notes)
        : r_(road), g_(drawn), notes_(notes), profile_(profile) {}

    void build() {
        stepOne();
        stepTwo();
        stepThree();
        stepFour();
        act("click PushButton38\n", "Step Five");
        if (profile_) profile();
        act("click MenuItem_1705\n", "the sheet", {"Format Complete"});
    }

private:
    const qelm::CharacterState& g() const { return g_.ch; }
    const qelm::CharacterState& h() { return r_.app().ch; }
    void note(std::string category, std::string text) { notes_.push_back({std::move(category), std::move(text)}); }

    // Plays `lines`; an error or a message box (but those expected) is a note of `what`.
    bool act(const std::string& lines, const std::string& what, std::vector<std::string> expected = {}) {
        if (stopped_) return false;
        const std::size_t before = r_.errors().size();
        const bool ok = r_.play(lines);
        if (!ok) {
            std::string error = r_.errors().substr(before);
            std::replace(error.begin(), error.end(), '\n', ' ');
            // A window a refusal left closed: the steps cannot go on from here.
            stopped_ = error.find("is not on screen") != std::string::npos;
            if (stopped_) note("cannot go on: " + what, trimmed(lines));
            else note("tool: a line failed", what + ": " + trimmed(lines) + ": " + error);
        }
        bool clean = ok;
        for (const std::string& m : r_.newMessages()) {
            if (std::any_of(expected.begin(), expected.end(), [&](const std::string& e) { return m.starts_with(e); }))
                continue;
            note("refused: " + what, m);
            clean = false;
        }
        return clean;
    }

    // Chooses the row of `list` naming `name`; a note of `what` when there is none.
    bool choose(std::string_view list, std::string_view name, const std::string& what) {
        if (stopped_) return false;
        const int row = r_.rowNaming(list, name);
        if (row == 0) {
            note("not offered: " + what, std::string(name));
            return false;
        }
        return act("choose " + std::string(list) + " " + n(row) + "\n", what);
    }

    void stepOne() {
        act("click PushButton18\n", "Step One");
        act("type EditText44 " + qelm::scenario::quote(g().identity.characterName) + "\n", "the name");
        if (profile_) typeAge();
        choose("List49", g().identity.raceName, "the race");
        act("click PushButton61\n", "Step One's Finished");
    }

    // The dice of one roll of 4d6 with the lowest dropped that give `score`, with the stirs
    // the roller makes between dice (a round of one draw of 1 to 40000 and four of 1 to 50).
    static std::string diceFor(int score, bool last) {
        const int a = std::min(6, score - 2), rest = score - a, b = std::min(6, rest - 1), c = rest - b;
        const std::string stir = "  1 50 50 50 50  ";
        return "dice " + n(a) + stir + n(b) + stir + n(c) + stir + "1" + (last ? "" : stir) + "\n";
    }

    void stepTwo() {
        act("click PushButton27\n", "Step Two");
        act("click Radio98\n", "the rolling method");
        std::string dice;
        for (int k = 1; k <= 6; ++k) dice += diceFor(g().abilities.baseScores[k], k == 6);
        act(dice + "click PushButton81\n", "the ability roll");
        if (r_.app().random.scriptedLeft() != 0) note("tool: dice left after the ability roll", dice);
        const qelm::ClassCode code = g().classes.firstClass();
        // The class's page in Step Two: its tab and its alignment list (none for a class of
        // one alignment).
        const qelm::ClassInfo* page = qelm::findClass(code);
        if (!page) return note("tool: no class", std::string(1, g().classes.classCode));
        act("click " + std::string(page->tabItem) + "\n", "the class tab");
        // An alignment the list does not offer is noted, and the first taken so that the steps
        // go on.
        const std::string_view alignments = page->alignmentList;
        if (!alignments.empty() && !choose(alignments, trimmed(g().identity.alignment), "the alignment"))
            act("choose " + std::string(alignments) + " 1\n", "the alignment");
        using qelm::ClassCode;
        if (code == ClassCode::Cleric) {
            choose("List424", g().classes.domainName1, "the first domain");
            choose("List425", g().classes.domainName2, "the second domain");
            for (int w = kMartial.first; w <= kMartial.last; ++w)
                if (g().feats.weaponFocusFlags[w] == 1)
                    // The list's rows are the martial weapons in order, whatever the row's text
                    // (the short sword is "Shortsword" there).
                    act("choose classClericDeityWeaponList " + n(kMartial.rowOf(w)) + "\n", "the deity weapon");
        }
        if (code == ClassCode::Bard) bardWeapon();
        if (code == ClassCode::Monk) {
            const bool grapple = std::any_of(g().feats.featSlots.begin(), g().feats.featSlots.end(),
                                             [](const qelm::FeatSlot& s) { return s.name == "Improved Grapple"; });
            choose("List1203", grapple ? "Improved Grapple" : "Stunning Fist", "the monk's bonus feat");
        }
        if (code == ClassCode::Ranger)
            act("type EditText313 " + qelm::scenario::quote(g().identity.favoredEnemy) + "\n", "the favoured enemy");
        act("click PushButton117\n", "Step Two's Finished");
    }

    // The row of the bard list Generate! drew: the one of its weapons in Generate!'s bard row that
    // the race does not bring (the feats phase keeps the race's weapons in the row: an elf's
    // bows and blades are among the nine). Among the race's weapons alone any one does, as the
    // race brings the others again; a second weapon of the nine a proficiency feat brought is
    // taken again by that feat, whichever of the two the list takes.
    void bardWeapon() {
        const qelm::WeaponRow& row = g().rulesRows.weaponProficiencyByClass[qelm::ClassCode::Bard];
        const std::span<const int> race = qelm::raceWeaponProficiencies(g().identity.race());
        int drawn = 0;
        for (int w : qelm::kBardWeapons)
            if (drawn == 0 && row[w] == 1 && std::find(race.begin(), race.end(), w) == race.end()) drawn = w;
        for (int w : qelm::kBardWeapons)
            if (drawn == 0 && row[w] == 1) drawn = w;
        if (drawn == 0) return note("not drawn: the bard's martial weapon", "none of the bard list's nine");
        choose("List603", qelm::weaponEntry(drawn).name, "the bard's martial weapon");
    }

    // The apparent age that gives the race the actual age Generate! drew, or the nearest below
    // it that Step One gives (stepOneAgeBelow), typed before the race is chosen: the race list
    // then works the actual age out from it with no age limit, so that an apparent age above
    // 100, which the age edit itself refuses, still counts.
    void typeAge() {
        const StepOneAge age = stepOneAgeBelow(g().identity.race(), g().identity.actualAge);
        if (age.apparent == 0) return note("tool: no age Step One gives", n(g().identity.actualAge));
        act("type EditText45 " + qelm::scenario::quote(n(age.apparent)) + "\n", "the age",
            {"Invalid Age: Character is too old!!!"});
    }

    // The profile on the Character Preview's second page.
    void profile() {
        using qelm::scenario::quote;
        const qelm::Identity& id = g().identity;
        act("click PushButton1212\n", "the preview's second page");
        act("type EditText1242 " + quote(n(id.heightInches)) + "\ntype EditText1243 " + quote(n(id.weightPounds)) +
                "\ntype EditText1244 " + quote(id.hairColor) + "\ntype EditText1245 " + quote(id.eyeColor) +
                "\nclick " + (id.gender == 'F' ? "Radio1249" : "Radio1248") + "\ntype MleText1254 " +
                quote(id.unusualCharacteristic) + "\nclick PushButton1255\n",
            "the profile");
    }

    std::string weaponName(int w) { return qelm::readValue(g_, "weaponNames[" + n(w) + "]").value_or(""); }

    void stepThree() {
        act("click PushButton24\n", "Step Three");
        int handSlot = 0;
        for (int k = 1; k <= 16; ++k) {
            const qelm::SkillSlot& s = g().skills.skillSlots[k];
            if (s.isUsed != 1) continue;
            if (!choose("List205", s.name, "a skill")) continue;
            if (handSlot >= 16) break;
            act("click PushButton315\n", "Add Skill");
            act("type " + std::string(kSkillPointEdits[static_cast<std::size_t>(handSlot++)]) + " " +
                    qelm::scenario::quote(n(s.points)) + "\n",
                "a skill's points");
        }
        splitLanguages();
        for (const std::string& language : speakLanguages_) {
            act("click PushButton1389\n", "Speak Language");
            if (choose("List1391", language, "a language bought with skill points"))
                act("click PushButton1394\n", "a language bought with skill points");
            if (r_.app().ui.isOpen("skillLanguageWindow")) act("close skillLanguageWindow\n", "Speak Language");
        }
        act("click PushButton204\n", "the skills' Pick Feat(s)");
        takeFeats();
        act("click PushButton423\n", "the feats' Choose Languages");
        for (const std::string& language : bonusLanguages_)
            if (choose("List872", language, "a bonus language")) act("click PushButton874\n", "a bonus language");
        act("click PushButton876\n", "the languages' Finished");
    }

    // The languages Generate! added to the race's own: first those bought with skill points (one
    // for each language its points pay for at the class's cost), then those of the
    // Intelligence bonus.
    void splitLanguages() {
        std::vector<std::string> automatic;
        for (std::string_view l : qelm::raceAutomaticLanguages(g().identity.race())) automatic.emplace_back(l);
        for (std::string_view l : qelm::classAutomaticLanguages(g().classes.firstClass())) automatic.emplace_back(l);
        // The class table's price of a language, as the player reads it, not the program's
        // reckoning of it: a fault there shows as a difference.
        const qelm::ClassRow* rules = qelm::classRow(g().classes.firstClass());
        const int cost = rules ? rules->languageCost : 0;
        const int bought = cost > 0 ? g().skills.languageSkillPoints / cost : 0;
        const int count = qelm::languageCount(g());
        for (int k = 2; k <= count + 1 && k <= 31; ++k) {
            const std::string& language = g().languages.languagesKnown[k];
            if (k - 1 <= bought) speakLanguages_.push_back(language);
            else if (std::find(automatic.begin(), automatic.end(), language) == automatic.end())
                bonusLanguages_.push_back(language);
        }
    }

    void takeFeats() {
        const qelm::ClassRow* c = qelm::classRow(g().classes.firstClass());
        if (!c) return;
        const bool war = g().classes.domainCode1 == 'w' || g().classes.domainCode2 == 'w';
        const int automatic = qelm::automaticFeats(*c, g_.session.monkBonusFeat, war).count;
        std::vector<int> focusSlots;
        for (int k = 1; k <= 44; ++k)
            if (g().skills.skillSlots[k].hasFocus == 1) focusSlots.push_back(k);
        std::size_t focusTaken = 0;
        for (int s = automatic + 1; s <= std::min(10, g().feats.featsTaken); ++s) {
            const int featCode = g().feats.featSlots[s].code;
            if (featCode < 1 || featCode > qelm::kListedFeatCount) {
                note("tool: a drawn feat with no place in the list", g().feats.featSlots[s].name);
                continue;
            }
            const qelm::FeatRow& row = qelm::featRow(featCode);
            std::string lines = "choose List362 " + n(featCode) + "\n";
            if (row.target == qelm::TargetList::SkillSlots) {
                const int slot = focusTaken < focusSlots.size() ? focusSlots[focusTaken++] : 0;
                if (slot == 0 || g().skills.skillSlots[slot].isUsed != 1) {
                    note("cannot: Skill Focus on an empty skill slot", "skill slot " + n(slot));
                    continue;
                }
                act(lines, "a feat");
                lines.clear();
                if (!choose("List377", g().skills.skillSlots[slot].name, "Skill Focus's skill")) continue;
            } else if (row.target == qelm::TargetList::WeaponGroup) {
                act(lines, "a feat");
                lines.clear();
                // The weapon Generate! drew is the one it is proficient with and the hand is not
                // yet; when its draw landed on a weapon held already (the feat then adds
                // nothing), the hand picks such a weapon too, as a player may.
                int weapon = 0;
                for (int w = row.firstWeapon; w <= row.lastWeapon && weapon == 0; ++w)
                    if (g().gear.classWeaponProficiency[w] == 1 && h().gear.classWeaponProficiency[w] != 1) weapon = w;
                for (int w = row.firstWeapon; w <= row.lastWeapon && weapon == 0; ++w)
                    if (g().gear.classWeaponProficiency[w] == 1) weapon = w;
                if (weapon != 0) choose("List398", weaponName(weapon), "a weapon proficiency feat's weapon");
                else act("choose List398 1\n", "a weapon proficiency feat's weapon");
            }
            act(lines + "click PushButton364\n", "the feat " + std::string(row.name));
        }
    }

    // The gold the dice must give: what Generate! rolled, less the DM's extra gold, which the
    // steps add to the dice.
    int rolledGold() { return mirror::rolledGold(g()) - r_.app().session.dmRestrictions.extraGold; }

    // Chooses in the weapon shop the weapon of `number` (`name` to Generate!).
    bool chooseWeapon(int number, const std::string& name) {
        for (int weaponClass = 1; weaponClass <= r_.app().ui.getCount("List522"); ++weaponClass) {
            const int count = static_cast<int>(qelm::weaponClassEntries(weaponClass).size());
            for (int position = 1; position <= count; ++position)
                if (qelm::weaponIndexOf(weaponClass, position) == number)
                    return act("choose List522 " + n(weaponClass) + "\nchoose List520 " + n(position) + "\n",
                               "a weapon");
        }
        note("not offered: a weapon", name);
        return false;
    }

    // Chooses in the armour shop the piece Generate! bought under `name` (the name it gives
    // the piece of an armour proficiency flag).
    bool chooseArmor(const std::string& name) {
        for (int flag = 1; flag <= 18; ++flag) {
            const auto a = qelm::generatorArmor(flag);
            if (!a || a->name != name) continue;
            for (int category = 1; category <= static_cast<int>(qelm::kArmorCategories.size()); ++category) {
                const auto entries = qelm::armorCategoryEntries(category);
                for (std::size_t row = 0; row < entries.size(); ++row)
                    if (entries[row].flag == flag)
                        return act(
                            "choose List621 " + n(category) + "\nchoose List620 " + n(static_cast<int>(row) + 1) + "\n",
                            "armour");
            }
        }
        note("not offered: armour", name);
        return false;
    }

    // Chooses in the equipment shop the catalogue entry Generate! bought under `name` (its
    // record name; an instrument's followed by a blank to fill in).
    bool chooseItem(std::string name) {
        // Generate!'s names of the two musical instruments of the tools' category.
        if (name.starts_with("Musical Instrument, common"))
            return act("choose List667 2\nchoose List668 12\n", "an item");
        if (name.starts_with("Musical Instrument, Masterwork"))
            return act("choose List667 2\nchoose List668 13\n", "an item");
        for (int category = 1; category <= static_cast<int>(qelm::kEquipmentCategories.size()); ++category)
            for (int position = 1;
                 position <=
                 static_cast<int>(qelm::kEquipmentCategories[static_cast<std::size_t>(category - 1)].entries.size());
                 ++position) {
                if (qelm::equipmentRecord(category, position).name == name)
                    return act("choose List667 " + n(category) + "\nchoose List668 " + n(position) + "\n", "an item");
            }
        note("not offered: an item", name);
        return false;
    }

    void stepFour() {
        act("click PushButton26\n", "Step Four");
        const qelm::ClassRow* c = qelm::classRow(g().classes.firstClass());
        const int gold = rolledGold();
        std::string dice;
        if (c && c->gold.multiplier > 0 && gold % c->gold.multiplier == 0) {
            int sum = gold / c->gold.multiplier;
            for (int k = c->gold.dice; k >= 1; --k) {
                const int die = std::clamp(sum - (k - 1), 1, 4);
                dice += " " + n(die);
                sum -= die;
            }
            if (sum != 0) note("tool: the gold cannot be rolled", n(gold));
        } else {
            note("tool: the gold cannot be rolled", n(gold));
        }
        if (!dice.empty()) act("dice" + dice + "\n", "the gold's dice");
        act("click PushButton436\nclick PushButton433\n", "the starting gold");
        if (!stopped_ && r_.app().random.scriptedLeft() != 0) note("tool: dice left after the gold", n(gold));

        act("click PushButton533\n", "the weapon shop");
        for (int k = 1; k <= g().gear.weaponsOwned && k <= 8; ++k)
            if (chooseWeapon(g().gear.weaponSlots[k].weaponNumber, g().gear.weaponSlots[k].name))
                act("click PushButton523\n", "buying a weapon");
        int deityWeapon = 0;
        for (int w = kMartial.first; w <= kMartial.last; ++w)
            if (g().classes.domainCode1 == 'w' || g().classes.domainCode2 == 'w')
                if (g().feats.weaponFocusFlags[w] == 1) deityWeapon = w;
        for (int k = 1; k <= g().gear.weaponsOwned && k <= 8; ++k) {
            const qelm::WeaponSlot& w = g().gear.weaponSlots[k];
            if (w.hasFocus == 1 && w.weaponNumber != deityWeapon)
                act("choose List554 " + n(k) + "\nclick PushButton589\n", "Weapon Focus on a weapon");
            if (w.hasFinesse == 1)
                act("choose List554 " + n(k) + "\nclick PushButton595\n", "Weapon Finesse on a weapon");
        }
        act("click PushButton428\n", "the weapon shop's Finished");

        act("click PushButton534\n", "the armour shop");
        for (int k = 1; k <= g().gear.armorOwned && k <= 6; ++k)
            if (chooseArmor(g().gear.armorSlots[k].name)) act("click PushButton625\n", "buying armour");
        for (int k = 1; k <= h().gear.armorOwned && k <= 6; ++k)
            act("choose List622 " + n(k) + "\nclick PushButton627\n", "wearing armour");
        act("click PushButton659\n", "the armour shop's Finished");

        act("click PushButton535\n", "the equipment shop");
        for (int k = 1; k <= static_cast<int>(g().gear.purchasedItems.size()); ++k) {
            const qelm::PurchasedItem& item = g().gear.purchasedItems[k];
            if (item.isUsed != 1 || !chooseItem(item.name)) continue;
            const bool onlyAddedUp = coveredOnlyAddedUp(h().gear, item.currency, 1L * item.price * item.quantity);
            const std::size_t notesBefore = notes_.size();
            act("type equipmentBuyQuantityEdit " + qelm::scenario::quote(n(item.quantity)) + "\nclick PushButton672\n",
                "buying an item");
            // The shop's money test refusing coins that cover the cost only added up.
            if (onlyAddedUp && notes_.size() == notesBefore + 1 && notes_.back().category == "refused: buying an item" &&
                notes_.back().text ==
                    "Unable to complete purchase.: You do not have enough money to purchase this item!")
                notes_.back() = {std::string(kCoinsNotAdded),
                                 item.name + " at " + n(item.price) + item.currency + " x" + n(item.quantity) +
                                     ", by hand " + n(h().gear.goldPieces) + "g " + n(h().gear.silverPieces) + "s " +
                                     n(h().gear.copperPieces) + "c",
                                 k};
        }
        act("click PushButton671\n", "the equipment shop's Finished");

        // The classes that choose their known spells, as their rows say.
        if (c && c->knownSpells) {
            act("click PushButton536\n", "the spells");
            for (const qelm::KnownSpell& s : g().spells.knownSpells) {
                if (s.isUsed != 1) continue;
                int level = r_.rowNaming("List699", n(s.level));
                if (level == 0) level = s.level + 1;
                act("choose List699 " + n(level) + "\n", "a spell level");
                if (choose("List702", s.name, "a spell")) act("click PushButton705\n", "taking a spell");
            }
            for (int k = 1; k <= 8; ++k) {
                const qelm::KnownSpell& s = g().spells.knownSpells[k];
                if (s.isUsed != 1) continue;
                for (const std::string& feat : {s.feat1, s.feat2}) {
                    if (feat == "Mastered") act("choose List707 " + n(k) + "\nclick PushButton782\n", "Spell Mastery");
                    if (feat == "Quick Spell")
                        act("choose List707 " + n(k) + "\nclick PushButton783\n", "Quicken Spell");
                }
            }
            act("click PushButton697\n", "the spells' Finished");
        }
        act("click PushButton537\n", "the purchase menu's Finished");
    }

    Road& r_;
    const qelm::App& g_;
    std::vector<Note>& notes_;
    std::vector<std::string> bonusLanguages_, speakLanguages_;
    bool profile_;
    bool stopped_ = false;  // a refusal left the steps where they cannot go on
};

}  // namespace

long copperPerPiece(char currency) { return currency == 'g' ? 100 : currency == 's' ? 10 : currency == 'c' ? 1 : 0; }

// The gold Generate! rolled: the money left and every price it paid, in copper pieces
// (its coins change hands at their worth).
int rolledGold(const qelm::CharacterState& ch) {
    long copper = ch.gear.goldPieces * 100L + ch.gear.silverPieces * 10L + ch.gear.copperPieces;
    for (int k = 1; k <= ch.gear.weaponsOwned && k <= 8; ++k) {
        const qelm::WeaponEntry& w = qelm::weaponEntry(ch.gear.weaponSlots[k].weaponNumber);
        copper += w.currency == qelm::kGoldCurrency ? w.price * 100L : w.price * 10L;
    }
    for (int k = 1; k <= ch.gear.armorOwned && k <= 6; ++k)
        for (int flag = 1; flag <= 18; ++flag)
            if (const auto a = qelm::generatorArmor(flag); a && a->name == ch.gear.armorSlots[k].name) {
                copper += a->price * 100L;
                break;
            }
    for (const qelm::PurchasedItem& item : ch.gear.purchasedItems) {
        if (item.isUsed != 1) continue;
        copper += copperPerPiece(item.currency) * item.price * item.quantity;
    }
    return static_cast<int>(copper / 100);
}

Road::Road(const std::filesystem::path& folder, const Plant* plant)
    : session_(folder, folder, errors_), plant_(plant) {}

bool Road::play(const std::string& text) {
    std::vector<qelm::scenario::ParseError> parseErrors;
    const auto lines = qelm::scenario::parse(text, parseErrors);
    script_ += text;
    if (!parseErrors.empty()) {
        errors_ << "cannot parse: " << parseErrors.front().message << "\n";
        return false;
    }
    const std::string before = errors_.str();
    for (const auto& line : lines) {
        if (!session_.play(line, result_)) return false;
        if (plant_ && !planted_ && started()) {
            plant_->into(app());
            planted_ = true;
        }
    }
    return result_.failed == 0 && errors_.str() == before;
}

std::vector<std::string> Road::newMessages() {
    std::vector<std::string> out;
    const auto& shown = session_.platform().messages;
    for (; messagesSeen_ < shown.size(); ++messagesSeen_)
        out.push_back(shown[messagesSeen_].title + ": " + shown[messagesSeen_].text);
    return out;
}

int Road::rowNaming(std::string_view list, std::string_view name) {
    const tk::Toolkit& ui = app().ui;
    const std::string want = trimmed(name);
    if (want.empty()) return 0;
    const int rows = ui.getCount(list);
    for (int k = 1; k <= rows; ++k)
        if (trimmed(ui.rowText(list, k)) == want) return k;
    for (int k = 1; k <= rows; ++k) {
        const std::string text = trimmed(ui.rowText(list, k));
        if (text.starts_with(want) && !std::isalnum(static_cast<unsigned char>(text[want.size()]))) return k;
    }
    return 0;
}

StepOneAge stepOneAgeBelow(qelm::Race raceName, int age) {
    StepOneAge found;
    const qelm::RaceRow* race = qelm::raceRow(raceName);
    if (!race || race->ageFactorTenths <= 0) return found;
    // Apparent ages past the one that gives `age` itself give more.
    for (int a = 1; a <= age * 10 / race->ageFactorTenths + 1; ++a) {
        const int actual = qelm::wholeYears(qelm::actualAgeTenths(*race, a));
        if (actual <= age) found = {a, actual};
    }
    return found;
}

bool generate(Road& road, std::uint64_t seed, int logicRow, int classRow, bool profile, const std::string& preferences) {
    const std::string lines = "write \"prefer.vgf\" " + qelm::scenario::quote(preferences) + "\nseed " +
                              std::to_string(seed % 1000000000) + "\nstart\nclick PushButton28\nchoose List889 " +
                              n(logicRow) + "\nchoose List891 " + n(classRow) + "\n" +
                              (profile ? "click randomProfileCheck\n" : "") +
                              "click PushButton887\nclick PushButton888\nclick MenuItem_1705\n";
    return road.play(lines);
}

void buildByHand(Road& road, const qelm::App& drawn, bool profile, std::vector<Note>& notes,
                 const std::string& preferences) {
    if (!road.play("write \"prefer.vgf\" " + qelm::scenario::quote(preferences) + "\nstart\n") || !road.started()) {
        notes.push_back({"tool: the program did not start", road.errors()});
        return;
    }
    Hand(road, drawn, profile, notes).build();
}

}  // namespace mirror
