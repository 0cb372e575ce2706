/*
 * Turns a character's state into the text pages of its sheet, names the files they go to and has
 * them written. writeCharacterSheet is the whole path: composeCharacterSheet settles the name,
 * derives the file names and builds the texts, and the result is handed on to be saved as one set.
 * The page functions call small section writers that append to one string, so the order of those
 * calls is the order on the page; a SheetLayout supplies the wording and spacing that differ
 * between the two kinds of sheet. The state shared between calls is `sheetPageNames`: composing
 * fills it and sheetPagePaths reads it, so a sheet must be composed before its paths are asked
 * for.
 */
#include "sheet/sheet_writer.h"

#include <algorithm>
#include <span>
#include <system_error>

#include "app/app.h"
#include "app/yes_no.h"
#include "files/files.h"
#include "rules/class_table.h"
#include "rules/race_class_identity.h"
#include "rules/races.h"
#include "sheet/text_format.h"
#include "toolkit/characters.h"

namespace qelm::sheet_writer {

namespace fs = std::filesystem;

// Each format takes exactly one value, and the pieces of a row are joined without anything between
// them, so the blanks inside them make the columns. The last melee and ranged pieces end their
// line; the armour class pieces do not, because the size modifier still follows on that line.
const SheetLayout kPlainSheet{
    .blankNameFallback = true,
    .abilityLines = {"Strength       %d   ", "Dexterity      %d   ", "Constitution   %d   ", "Intelligence   %d   ",
                     "Wisdom         %d   ", "Charisma       %d   "},
    .armorClassPieces = {"                  AC:   %d", "     %d", "     %d"},
    .meleePieces = {"     Melee:           %d", "      %d", "          %d\n"},
    .rangedPieces = {"     Ranged:          %d", "      %d", "          %d\n"},
    .initiativeLine = "INITIATIVE: %d\n\n",
    .saveLines = {"Fortitude:  %d\n", "Reflex:     %d\n", "Will:       %d\n\n"},
    .weaponHeading = "WEAPON           (Attack Bns) (Dmg) (Dmg Bns) (Crit) (Type) (Range) (Focus) (Finesse)\n",
    .featsFromSlots = false,
    .armorHeading = "                        Armor   Check   Max   Spell\n",
};

// The same pieces in the same order as the plain sheet, mostly with wider gaps. A blank name stays
// blank here, and the feats come from the numbered slots instead of the list.
const SheetLayout kFontSheet{
    .blankNameFallback = false,
    .abilityLines = {"Strength         %d     ", "Dexterity        %d     ", "Constitution     %d     ",
                     "Intelligence     %d     ", "Wisdom           %d     ", "Charisma         %d     "},
    .armorClassPieces = {"                        AC:     %d", "       %d", "        %d"},
    .meleePieces = {"     Melee:                       %d", "         %d", "           %d\n"},
    .rangedPieces = {"     Ranged:                      %d", "         %d", "           %d\n"},
    .initiativeLine = "INITIATIVE:  %d\n\n",
    .saveLines = {"Fortitude:    %d\n", "Reflex:       %d\n", "Will:         %d\n\n"},
    .weaponHeading = "WEAPON               (Attack Bns) (Dmg) (Dmg Bns) (Crit) (Type) (Range) (Focus) (Finesse)\n",
    .featsFromSlots = true,
    .armorHeading = "                              Armor   Check   Max   Spell\n",
};

namespace {

// A width moves the columns of its table's rows but not the headings, which are fixed text in the
// layouts and in skillTable: change both together.
constexpr int kWeaponNameWidth = 20;
constexpr int kArmorNameWidth = 22;
constexpr int kSkillNameWidth = 40;

// The endings of the page names: a kept sheet's pages end in "pageN.txt", printing's own
// copies in "copyN.txt", so a print never overwrites or deletes a sheet the player kept. Both
// are as long, so that every name a sheet can be kept under can be printed too.
constexpr std::string_view kKeptSuffixes[] = {"page1.txt", "page2.txt", "page3.txt"};
constexpr std::string_view kPrintedSuffixes[] = {"copy1.txt", "copy2.txt", "copy3.txt"};
// sheetNameRoom measures a kept page's ending and lets the result stand for printed copies too,
// which holds only while the two endings are equally long.
static_assert(kKeptSuffixes[0].size() == kPrintedSuffixes[0].size());

// Adds no line ends of its own, so a note that is to end its line must carry one in its text.
void writeNotes(std::string& out, std::span<const std::string_view> lines) {
    for (std::string_view line : lines) out += line;
}

// A name the plain sheet replaces by race_class: one that begins with three blanks, or one
// shorter than that made only of blanks (the empty name too).
bool isBlankName(std::string_view characterName) {
    // substr stops at the end of a shorter name, so an empty one yields an empty view, in which
    // nothing but blanks is found. "   Ann" counts as blank, while "  Ann" does not: its third
    // character is a letter.
    return characterName.substr(0, 3).find_first_not_of(' ') == std::string_view::npos;
}

// Names are padded with blanks to their column's width on the page only; the character keeps
// them as they were bought or chosen.
std::string padded(const std::string& name, std::size_t width) {
    // A name as long as the column or longer is given back whole, never cut, and pushes the rest
    // of its row to the right.
    return name.size() < width ? name + std::string(width - name.size(), ' ') : name;
}

// --- page 1 ------------------------------------------------------------------------------

void identity(std::string& out, const CharacterState& ch) {
    out += fill("NAME: %s", {ch.identity.characterName});
    out += fill("     RACE: %s", {ch.identity.raceName});
    out += fill("     CLASS: %s", {ch.classes.className});
    // An age of zero or less counts as not set: the label is written without a number, but the
    // line still has to end here.
    out += ch.identity.actualAge <= 0 ? std::string("     AGE: \n") : fill("     AGE: %d\n", {ch.identity.actualAge});
    out += fill("SPECIALIZATION: %s", {ch.classes.specializationSchool});
    out += fill("  OPPOSITION SCHOOLS: %s   ", {ch.classes.oppositionSchool1});
    out += fill("%s\n", {ch.classes.oppositionSchool2});
    out += fill("ALIGNMENT: %s", {ch.identity.alignment});
    out += fill("  DEITY: %s", {ch.identity.deityName});
    out += fill("  DOMAIN 1: %s", {ch.classes.domainName1});
    out += fill("  DOMAIN 2: %s\n\n", {ch.classes.domainName2});
}

// Ability totals and modifiers come from the session, the combat values from the character.
// Nothing is worked out here, so both must be up to date before a page is composed.
void abilitiesAndCombat(std::string& out, const Session& session, const CharacterState& ch, const SheetLayout& layout) {
    out += "ABILITY      SCORE  MOD\n";
    for (int k = 1; k <= 6; ++k) {
        // The ability tables count from 1 and the layout's array from 0, hence k - 1 for the
        // format alone.
        out += fill(layout.abilityLines[static_cast<std::size_t>(k - 1)], {session.abilityTotals[k]});
        out += fill(k == 6 ? "(%d)\n\n" : "(%d)\n", {session.abilityModifiers[k]});
    }

    out += fill("HIT POINTS: %d        Total  Armor  Dex   Sz\n", {ch.combat.hitPoints});
    out += fill(layout.armorClassPieces[0], {ch.combat.armorClass});
    out += fill(layout.armorClassPieces[1], {ch.combat.armorAndShieldBonus});
    out += fill(layout.armorClassPieces[2], {ch.combat.acDexBonus});
    // Ends the armour class line begun by the three layout pieces, and leaves a blank line after
    // it.
    out += fill("     %d\n\n", {ch.identity.sizeModifier});

    out += "BASE ATTACK SCORES  Total AbilityMod  Class\n";
    out += fill(layout.meleePieces[0], {ch.combat.meleeAttackBonus});
    out += fill(layout.meleePieces[1], {session.abilityModifiers.str});
    out += fill(layout.meleePieces[2], {ch.combat.baseAttackBonus});
    out += fill(layout.rangedPieces[0], {ch.combat.rangedAttackBonus});
    out += fill(layout.rangedPieces[1], {session.abilityModifiers.dex});
    out += fill(layout.rangedPieces[2], {ch.combat.baseAttackBonus});
    out += fill(layout.initiativeLine, {ch.combat.initiative});

    out += "SAVING THROWS (Totaled)\n";
    out += fill(layout.saveLines[0], {ch.combat.fortitudeSave});
    out += fill(layout.saveLines[1], {ch.combat.reflexSave});
    out += fill(layout.saveLines[2], {ch.combat.willSave});
}

void weaponTable(std::string& out, const CharacterState& ch, const SheetLayout& layout) {
    out += layout.weaponHeading;
    for (int k = 1; k <= 8; ++k) {
        const WeaponSlot& w = ch.gear.weaponSlots[k];
        // An unused slot is passed over and does not end the table, so weapons after a gap are
        // still written.
        if (k > 1 && w.isUsed == 0) continue;  // row 1 is written whether or not it holds a weapon
        out += fill(k == 1 ? "%s   (%d)   " : "%s     (%d)   ", {padded(w.name, kWeaponNameWidth), w.attackBonus});
        out += fill("(%s)   (%d)   ", {w.damage, w.damageBonus});
        out += fill("(%s)   ", {w.critical});
        out += fill("(%s)   (%d)   ", {w.damageType, w.rangeIncrement});
        // A flag prints as yes only when it is exactly 1; another nonzero value prints as no.
        out += fill("(%s)   ", {yesNo(w.hasFocus == 1)});
        out += fill("(%s)\n", {yesNo(w.hasFinesse == 1)});
    }
}

void skillTable(std::string& out, const CharacterState& ch) {
    out += "\n\n";
    out += "CHARACTER                                                                  Class   Skill\n";
    out += "SKILLS                                           Total   Ranks   Ability   Skill?  Focus?\n";
    out += "*******************************************************************************************\n";
    for (int k = 1; k <= kSkillCount; ++k) {
        const SkillSlot& s = ch.skills.skillSlots[k];
        if (s.isUsed == 0) continue;
        // These are slot numbers, not positions on the page: skipping unused skills does not move
        // the exceptions. Slots 1 and 17 get one blank fewer before the ranks, and slots 7, 23 and
        // 35 two more before the class skill column.
        const bool narrowRanks = k == 1 || k == 17;
        const bool wideClassColumn = k == 7 || k == 23 || k == 35;
        out += fill("%s            %d", {padded(s.name, kSkillNameWidth), s.total});
        out += fill(narrowRanks ? "    %d    %s(%d)" : "     %d    %s(%d)", {s.points, s.keyAbility, s.abilityModifier});
        if (wideClassColumn) out += s.classSkill == 1 ? "        Yes" : "        No";
        else out += s.classSkill == 1 ? "      Yes" : "      No";
        out += s.hasFocus == 1 ? "      Yes\n" : "      No\n";
    }
}

void feats(std::string& out, const CharacterState& ch, const SheetLayout& layout) {
    out += "\nCHARACTER FEATS\n";
    if (!layout.featsFromSlots) {
        // The separator follows each feat, the last one included, and the list ends without a line
        // end.
        for (const std::string& feat : ch.feats.featList) out += fill("%s, ", {feat});
        return;
    }
    // Two to a line: slot 1 always, then each slot in use after a comma and a blank (even
    // slots) or a comma and a line end (odd slots).
    out += fill("%s", {ch.feats.featSlots[1].name});
    // Stops at slot 10 or at the number of feats taken, whichever comes first. With three taken, k
    // = 2 adds ", B" and k = 3 adds ",\nC", giving "A, B" and a comma on one line and "C" on the
    // next.
    for (int k = 2; k <= 10 && ch.feats.featsTaken >= k; ++k)
        out += fill(k % 2 == 0 ? ", %s" : ",\n%s", {ch.feats.featSlots[k].name});
}

// --- page 2 ------------------------------------------------------------------------------

void armorTable(std::string& out, const CharacterState& ch, const SheetLayout& layout) {
    out += "\n";
    out += layout.armorHeading;
    out += "ARMOR                   Bonus  Penalty  Dex  Failure\n";
    // Holds the count to the six rows the table can print: a negative count is treated as none,
    // and a larger one does not lead the loop past slot 6.
    const int owned = std::clamp(ch.gear.armorOwned, 0, 6);
    // Two empty lines stand in for the rows when there is no armour.
    if (owned == 0) out += "\n\n";
    for (int k = 1; k <= owned; ++k) {
        const ArmorSlot& a = ch.gear.armorSlots[k];
        // The sixth row, the last possible, adds an empty line of its own before the two that
        // close the table.
        out += fill(k == 6 ? "%s      %d      %d     %d      %d  \n\n" : "%s      %d      %d     %d      %d  \n",
                    {padded(a.name, kArmorNameWidth), a.armorBonus, a.checkPenalty, a.maxDex, a.spellFailure});
    }
    out += "\n\n";
}

void equipment(std::string& out, const CharacterState& ch) {
    out += " ADVENTURING EQUIPMENT\n";
    out += "*** Item [Quantity] ***\n";
    int onLine = 0;
    for (int k = 1; k <= 50; ++k) {
        const PurchasedItem& item = ch.gear.purchasedItems[k];
        if (item.isUsed != 1) continue;
        // The page shows single pieces, not purchases: three bundles of 20 print as [60].
        const int quantity = item.bundleSize * item.quantity;
        if (ch.gear.purchasedItems[k + 1].isUsed == 1) {
            out += fill("%s [%d], ", {item.name, quantity});
            // The line is broken after its fourth item only when the next slot is in use too.
            // Seven items in a row give a line of four and a line of three; exactly four give one
            // line with no break after it.
            if (++onLine == 4) {
                out += "\n";
                onLine = 0;
            }
        } else {
            out += fill("%s [%d]", {item.name, quantity});
            ++onLine;
        }
    }
}

void money(std::string& out, const CharacterState& ch) {
    out += "\n\n\n\n";
    out += "****** CURRENCY ******\n";
    out += "Platinum Pieces:      \n";
    out += fill("Gold Pieces:     %d\n", {ch.gear.goldPieces});
    out += fill("Silver Pieces:   %d\n", {ch.gear.silverPieces});
    out += fill("Copper Pieces:   %d\n", {ch.gear.copperPieces});
    out += "**********************\n";
    out += "\n\n";
}

void languages(std::string& out, const CharacterState& ch) {
    out += "LANGUAGES KNOWN\n";
    // The languages to print stand in slots 2 to count + 1, so the count is capped at one less
    // than the table's size to keep count + 1 inside it. A count of 3 prints slots 4, 3 and 2; a
    // count of 0 prints none.
    const int count = std::clamp(languageCount(ch), 0, static_cast<int>(ch.languages.languagesKnown.size()) - 1);
    int onLine = 0;
    for (int k = count + 1; k >= 2; --k) {  // from the last learnt to the first
        out += fill("[%s]  ", {ch.languages.languagesKnown[k]});
        // The break comes after every fourth language, even when it is the last one.
        if (++onLine == 4) {
            out += "\n";
            onLine = 0;
        }
    }
    out += "\n\n";
}

// The order is race, then class, then a cleric's domain powers. Only the first class is looked at,
// so other classes add no notes.
void notes(std::string& out, const Session& session, const CharacterState& ch) {
    out += "******************** CHARACTER NOTES ********************\n\n";
    // A race without notes of its own (the custom race) prints the traits its player wrote.
    if (const RaceRow* race = raceRow(ch.identity.race()); race && !race->sheetNotes.empty()) {
        writeNotes(out, race->sheetNotes);
        // The extra line depends on the ability total, not on a base score, and the threshold
        // itself already qualifies.
        if (race->sheetIntelligenceNote && session.abilityTotals.int_ >= race->sheetIntelligenceNote->intelligence)
            out += race->sheetIntelligenceNote->line;
    } else if (ch.identity.race() == Race::Other) {
        // All four traits are written, so an empty one leaves an empty line.
        for (int k = 1; k <= 4; ++k) out += fill("%s\n", {ch.identity.racialTraits[k]});
    }
    out += "\n";

    if (ch.classes.firstClass() == ClassCode::Ranger) out += fill("Favored Enemy: %s\n", {ch.identity.favoredEnemy});
    // A class without a row in the table adds nothing here.
    if (const ClassRow* c = classRow(ch.classes.firstClass())) writeNotes(out, c->sheetNotes);
    if (ch.classes.firstClass() == ClassCode::Cleric) {
        out += fill("%s\n", {ch.classes.domainPowers[1]});
        out += fill("%s\n", {ch.classes.domainPowers[2]});
    }
}

void profile(std::string& out, const CharacterState& ch) {
    out += "\nCharacter Profile\n";
    out += "-----------------\n";
    out += fill("Height: %d inches\n", {ch.identity.heightInches});
    out += fill("Weight: %d pounds\n", {ch.identity.weightPounds});
    out += fill("Hair: %s  ", {ch.identity.hairColor});
    out += fill("Eyes: %s \n", {ch.identity.eyeColor});
    out += fill("Gender: %s  ", {ch.identity.gender});
    out += fill("Unusual Trait: %s \n\n", {ch.identity.unusualCharacteristic});
}

// The description in lines of about a hundred characters: each of the first m lines runs
// to character 100 x j and on to the next blank (at most 19 characters more); the last
// line holds the rest. Characters, not bytes: a letter of several bytes is never cut.
void description(std::string& out, const CharacterState& ch) {
    if (ch.identity.hasDescription != 1) return;
    constexpr std::size_t kLine = 100, kMaxExtension = 19;
    const int length = ch.identity.descriptionLength;
    const std::string& text = ch.identity.characterDescription;
    // The stored length, not the text's own size, decides how the text is laid out; outside 0 to
    // 500 nothing is written at all.
    if (length < 0 || length > 500) return;
    // Text under a hundred characters goes out whole and, unlike the longer form below, without a
    // line end after it.
    if (length < static_cast<int>(kLine)) {
        out += text;
        return;
    }
    // Holds the byte offset at which each character begins, so the cutting below can count in
    // characters and still slice the string by bytes.
    const std::vector<std::size_t> starts = tk::characterStarts(text);
    const std::size_t characters = starts.size();
    // A position past the last character maps to the end of the text, which keeps the substr calls
    // in range when the stored length is larger than the text.
    auto byteOf = [&](std::size_t character) { return character < characters ? starts[character] : text.size(); };
    auto isBlank = [&](std::size_t character) { return text[byteOf(character)] == ' '; };
    // At most four lines are cut, and the rest follows as the last: a length of 250 gives two cut
    // lines, 500 gives four.
    const std::size_t cutLines = std::min<std::size_t>(static_cast<std::size_t>(length) / kLine, 4);
    std::size_t start = 0;  // in characters
    for (std::size_t j = 1; j <= cutLines; ++j) {
        std::size_t end = std::min(kLine * j, characters);  // one past the line's last character
        // A line is extended only if it reached its full mark and stopped inside a word. If the
        // 100th character is a letter and the next blank is the 104th, the blank is taken in and
        // the line ends after 104 characters. The next line starts there but still aims for
        // character 200, so extensions do not add up.
        if (end > 0 && end == kLine * j && !isBlank(end - 1))
            for (std::size_t extra = 0; extra < kMaxExtension && end < characters; ++extra)
                if (isBlank(end++)) break;
        end = std::max(end, start);
        out += text.substr(byteOf(start), byteOf(end) - byteOf(start)) + "\n";
        start = end;
    }
    // When the cut lines have used up the text, this writes just an empty line.
    out += text.substr(byteOf(start)) + "\n";
}

}  // namespace

// Decided by whether the class's row has spells per day; a class without a row counts as no
// caster. sheetPagePaths relies on this to choose between two and three pages.
bool isSpellCaster(ClassCode classCode) {
    const ClassRow* c = classRow(classCode);
    return c && c->spellsPerDay;
}

std::string sheetFileStem(std::string_view characterName) {
    constexpr std::string_view kRefused = "/\\:*?\"<>|";
    std::string stem;
    for (std::size_t pos = 0; pos < characterName.size();) {
        const auto decoded = tk::decodeUtf8(characterName, pos);
        // A byte that cannot be decoded is stepped over alone, so a broken sequence gives one "_"
        // per byte and the loop still moves on.
        const std::size_t length = decoded ? decoded->length : 1;
        // The refused characters are all below 0x80, and larger codes must skip the lookup:
        // narrowed to a char, 0x12F would become 0x2F, the slash, and a valid letter would be
        // refused.
        const bool kept =
            decoded && tk::isVisibleCharacter(decoded->code) &&
            (decoded->code >= 0x80 || kRefused.find(static_cast<char>(decoded->code)) == std::string_view::npos);
        stem += kept ? characterName.substr(pos, length) : std::string_view("_");
        pos += length;
    }
    // Only the leading run of dots is replaced: "..a.b" becomes "__a.b", and the dot inside stays.
    for (char& c : stem) {  // no hidden file, no "." or ".." of a folder
        if (c != '.') break;
        c = '_';
    }
    if (stem.starts_with('-')) stem.front() = '_';  // no name a command takes for an option
    return stem;
}

// Takes the name apart from its end. "Ann1copy4.txt" loses ".txt", then the digit 4, and what
// remains must end in "copy" with a digit of the character's number right before it.
bool isPrintCopyName(std::string_view fileName) {
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (!fileName.ends_with(".txt")) return false;
    fileName.remove_suffix(4);
    std::size_t digits = 0;
    while (digits < fileName.size() && isDigit(fileName[fileName.size() - 1 - digits])) ++digits;
    // There must be a number, and it may not begin with a zero, since printing never writes one
    // that way: "copy10" passes, "copy04" and "copy0" do not.
    if (digits == 0 || fileName[fileName.size() - digits] == '0') return false;
    fileName.remove_suffix(digits);
    // The size test comes first so that the index below it cannot go under zero; a bare
    // "copy1.txt" fails on it.
    return fileName.ends_with("copy") && fileName.size() > 4 && isDigit(fileName[fileName.size() - 5]);
}

fs::path sheetFolder(const App& app) {
    // With an error code, a folder that cannot be queried counts as missing and the working folder
    // is used, instead of an exception leaving this function. The question is asked anew at each
    // call, so the answer can change within a run.
    std::error_code error;
    fs::path folder = app.file("characters");
    return fs::is_directory(folder, error) ? folder : app.workFolder;
}

std::string sheetPage1(const Session& session, const CharacterState& ch, const SheetLayout& layout) {
    std::string out;
    identity(out, ch);
    abilitiesAndCombat(out, session, ch, layout);
    weaponTable(out, ch, layout);
    skillTable(out, ch);
    feats(out, ch, layout);
    return out;
}

std::string sheetPage2(const Session& session, const CharacterState& ch, const SheetLayout& layout) {
    std::string out;
    armorTable(out, ch, layout);
    equipment(out, ch);
    money(out, ch);
    languages(out, ch);
    notes(out, session, ch);
    profile(out, ch);
    description(out, ch);
    return out;
}

std::string sheetPage3(const CharacterState& ch) {
    std::string out;
    out += "************* SPELL SECTION *************\n\n";
    out += "Spells Per Day:\n";
    out += fill("Level 0: %d      Level 1: %d\n", {ch.spells.spellsPerDay.level0, ch.spells.spellsPerDay.level1});
    out += fill("Level 2: %d      Level 3: %d\n", {0, 0});
    out += fill("Level 4: %d      Level 5: %d\n", {0, 0});
    out += fill("Level 6: %d      Level 7: %d\n", {0, 0});
    out += fill("Level 8: %d      Level 9: %d\n\n", {0, 0});

    out += "                SPELLS KNOWN\n";
    out += "----------------------------------------------\n";
    out += "Spell [Level] (School/Domain) {Feats Applied}\n";
    out += "----------------------------------------------\n\n";

    // A caster that chooses no known spells knows them all (a cleric, a druid); one that
    // chooses none of level 0 knows all of those (a wizard).
    const ClassRow* c = classRow(ch.classes.firstClass());
    // Such a caster's page ends here: known spells stored for the character are not listed.
    if (c && c->spellsPerDay && !c->knownSpells) {
        out += "All 0 Level Spells\n\n";
        out += "All 1st Level Spells";
        return out;
    }
    if (c && c->knownSpells && c->knownSpells->knowsEveryCantrip()) out += "All 0 level spells. \n\n";
    // Bounded by the eight rows of the page as well as by the number taken, so a ninth spell is
    // not printed.
    for (int k = 1; k <= 8 && k <= ch.spells.spellsTaken; ++k) {
        const KnownSpell& s = ch.spells.knownSpells[k];
        out += fill("%s  [%d] (%s) {%s %s}\n", {s.name, s.level, s.school, s.feat1, s.feat2});
    }
    return out;
}

// More than a query: it raises the counter, may change the character's name and replaces the page
// names. These effects remain even if writing the files fails afterwards.
SheetPages composeCharacterSheet(App& app, const SheetLayout& layout, SheetFiles files) {
    CharacterState& ch = app.ch;
    app.session.charactersBegun += 1;

    // Must come before the stem and the texts are made, since both use the name. An Elf Wizard
    // with a blank name becomes "Elf_Wizard", and the character keeps that name afterwards.
    if (layout.blankNameFallback && isBlankName(ch.identity.characterName))
        ch.identity.characterName = fill("%s_%s", {ch.identity.raceName, ch.classes.className});

    // The number follows the stem directly: "Ann" with number 1 gives "Ann1page1.txt", or
    // "Ann1copy1.txt" for a print.
    const std::string stem = sheetFileStem(ch.identity.characterName) + std::to_string(app.session.characterNumber);
    const auto& suffixes = files == SheetFiles::Printed ? kPrintedSuffixes : kKeptSuffixes;
    // All three names are set even for a sheet of two pages, because writeCharacterSheet needs the
    // third to know which old page to drop.
    for (int k = 1; k <= 3; ++k) app.work<SheetWork>().sheetPageNames[k] = stem + std::string(suffixes[k - 1]);

    // Reads the names just set, so it cannot move above the loop.
    const std::vector<fs::path> pages = sheetPagePaths(app);
    const std::string texts[] = {sheetPage1(app.session, ch, layout), sheetPage2(app.session, ch, layout),
                                 pages.size() > 2 ? sheetPage3(ch) : std::string()};
    SheetPages pageFiles;
    for (std::size_t k = 0; k < pages.size(); ++k) pageFiles.emplace_back(pages[k], texts[k]);
    return pageFiles;
}

tk::SaveResult writeCharacterSheet(App& app, const SheetLayout& layout, SheetFiles files) {
    const SheetPages pages = composeCharacterSheet(app, layout, files);
    // The sheet is the whole set of its stem's pages: a page the new sheet does not have goes
    // with the old set (a Wizard's spells, once the same name and number is a Fighter's).
    std::vector<fs::path> dropped;
    // There are always at least two pages, so front() is valid. Taking the folder from the
    // composed path, not asking for it again, keeps the dropped page in the same folder as the new
    // ones.
    const fs::path folder = pages.front().first.parent_path();
    // With two pages k starts at 3 and the third name is dropped; with three it starts at 4 and
    // nothing is. Printed copies drop nothing.
    for (int k = static_cast<int>(pages.size()) + 1; files == SheetFiles::Kept && k <= 3; ++k)
        dropped.push_back(folder / app.work<SheetWork>().sheetPageNames[k]);
    return tk::writeTextFiles(pages, dropped);
}

fs::path nextPrintCopy(const fs::path& copy, std::size_t page, int attempt) {
    const std::string name = copy.filename().native();
    // The last "copy" is the one in the ending, so a character's name that contains the word is
    // left intact. The path passed in must already be a print copy's.
    const std::size_t suffix = name.rfind("copy");
    // Steps of three keep the pages apart: page 0 tries 4, 7, 10, page 1 tries 5, 8, 11 and page 2
    // tries 6, 9, 12, so no two pages of a sheet ever want the same name. Attempt 0 gives the
    // first name back.
    const std::size_t number = page + 1 + 3 * static_cast<std::size_t>(attempt);
    return copy.parent_path() / (name.substr(0, suffix) + "copy" + std::to_string(number) + ".txt");
}

// Number 12 and "page1.txt" take 2 + 9 = 11 bytes, so a limit of 255 leaves 244. A name that fits
// still fits as a stem, because sheetFileStem replaces characters by a single byte and never
// lengthens the name.
std::size_t sheetNameRoom(const App& app) {
    const std::size_t ending = std::to_string(app.session.characterNumber).size() + kKeptSuffixes[0].size();
    const std::size_t longest = tk::longestFileName(sheetFolder(app));
    // The sizes are unsigned, so the comparison is needed: a plain subtraction would wrap to a
    // huge room where none is left.
    return longest > ending ? longest - ending : 0;
}

// Class and folder are read at the time of the call. If either has changed since the sheet was
// composed, the paths no longer match the files written then, so a caller that needs those should
// keep the paths it got.
std::vector<fs::path> sheetPagePaths(const App& app) {
    const fs::path folder = sheetFolder(app);
    std::vector<fs::path> pages;
    const int count = isSpellCaster(app.ch.classes.firstClass()) ? 3 : 2;
    for (int k = 1; k <= count; ++k) pages.push_back(folder / app.work<SheetWork>().sheetPageNames[k]);
    return pages;
}

}  // namespace qelm::sheet_writer
