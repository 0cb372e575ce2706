// qelm-mirror: the mirror run. For each seed it makes a character with Generate! on the
// headless program, then builds the same character again by hand through the step windows'
// controls, as a player would, from what was drawn (hand.h), and compares the two: every file
// each road wrote (the sheet's pages) line by line, and every figure of the character state and
// the ability totals and modifiers the scenario runner reads. A difference, or a step the
// windows refused or cannot take, is a finding with its seed; so is a character Generate!
// built of another class than the row asked for, or of a race the program does not have.
//
//   qelm-mirror [--seed S] [--runs N] [--jobs J] [--out DIR] [--allow FILE] [--plant FAULT] [--class NAME]
//               [--profile yes|no]
//
// The runs take seeds S, S+1, ...; seed K builds class row 1 + (K / 2) % C of the generator's
// list of C classes with "Use Logic" for even seeds and "Complete Randomization" for odd ones,
// so that every two runs in a row give one class both logics and 2C runs reach every class
// (with the game's classes 60 from seed 1 reach every race too); the seeds of every other block
// of 2C (2C to 4C - 1, 6C to 8C - 1, ...) have Generate! draw a profile too, which the hand
// types. --class NAME has every seed build the class of that name, and --profile yes|no has
// every seed draw a profile or not: a finding's replay names both, so that it builds the same
// character wherever classes are added (a class's row and C change, its name does not). A
// quarter of the seeds, drawn from the seed, play
// both roads under house rules of their own (houseRules), and a quarter print the sheet with a
// font on both roads too, the printed lines compared like a page. Runs go in child processes,
// J at a time.
//
// Left out of the comparison: what records the road rather than the character
// (kRoadRecords), the fields of slots neither road uses, and what the program has Generate!
// write its own way (Specified: its texts for a few weapons, armour pieces, instruments, a
// bard's cantrips, Spell Mastery and Quicken Spell, its negative check penalties and shields'
// 100, its way of breaking coins, an actual age Step One does not give, and an item it paid for
// from its coins added up where the equipment shop, which takes one kind of coin at a time,
// refuses the hand: mirror::kCoinsNotAdded); those are counted on the closing line.
//
// A finding prints its seed, a line per kind of difference (the first case and how many more)
// and the command that plays the seed alone; both roads' scripts are kept in DIR/findings
// (seed-K.random.scn and seed-K.hand.scn, which qelm-scenario replays). A line for each kind
// of difference says on how many seeds it was found; the closing line gives the runs, the
// findings, and the runs of each class and race.
//
// FILE lists kinds of difference known and not mended yet, one a line ('#' starts a comment):
// a kind names the field, or the page and the sheet line (a skill's, a weapon's by name), it
// shows in, and excuses that alone; the rest of such a seed is compared all the same (a page
// is lined up with its like, so that a line on one road only moves none after it). A seed
// whose differences are all listed is one line, counted apart, and does not fail. The exit
// status is 1 when a seed had a difference the list does not name.
//
// With FAULT, one of the mirror's own faults (plants.h) is planted in the program of every road
// of every run, and the run stops at its first finding: the exit status is 0 when the fault was
// found, 1 when not.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "hand.h"
#include "plants.h"
#include "rules/armor_table.h"
#include "rules/class_table.h"
#include "rules/races.h"
#include "rules/rules_tables.h"
#include "rules/skill_rules.h"
#include "rules/weapon_catalogue.h"
#include "settings/dm_restrictions.h"
#include "state_fields.h"
#include "support/headless_platform.h"

namespace fs = std::filesystem;

namespace {

struct Options {
    std::uint64_t seed = 1;
    long runs = 60;
    int jobs = 1;
    fs::path out = "mirror-out";
    fs::path allow;
    const mirror::Plant* plant = nullptr;  // a fault planted in the program, which the run must find
};

// The class every seed builds, named by --class, and whether every seed draws a profile
// (--profile); when not given, the seed's place in the cycles below chooses.
qelm::ClassCode namedClass = qelm::ClassCode::None;
std::optional<bool> namedProfile;

int logicOf(std::uint64_t seed) { return seed % 2 == 0 ? mirror::kUseLogic : mirror::kCompleteRandomization; }
int classRowOf(std::uint64_t seed) {
    return namedClass != qelm::ClassCode::None ? qelm::classRowNumber(namedClass)
                                               : 1 + static_cast<int>((seed / 2) % qelm::kClassCount);
}
// Every other block of 2C seeds (each reaching each of the C classes with both logics) asks
// Generate! for a random profile too.
bool profileOf(std::uint64_t seed) { return namedProfile ? *namedProfile : (seed / (2 * qelm::kClassCount)) % 2 == 1; }

// A number drawn from the seed for one purpose (`salt`), unrelated to the class, logic and
// profile cycles above.
std::uint64_t mixed(std::uint64_t seed, std::uint64_t salt) {
    std::uint64_t z = seed * 0x9E3779B97F4A7C15ULL + salt;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
// A quarter of the seeds play under house rules of their own, and a quarter print the sheet
// with a font too.
bool houseRulesOf(std::uint64_t seed) { return mixed(seed, 1) % 4 == 0; }
bool fontsOf(std::uint64_t seed) { return mixed(seed, 2) % 4 == 0; }

// What records the road taken, not the character: the steps' progress, the rolls and points of
// Step Two's methods left, the gold roll's buttons, the counts the windows keep of what they
// have granted and their running sums (slot sums, purchases, the armour shop's bonuses and
// rows; the skill points and the feats left are compared as commonFigures gives them), and the shops' copies of a
// piece's catalogue figures in its slot, which Generate! does not keep (the sheet shows what the player sees of them).
const std::set<std::string> kRoadRecords = {
    "stepOneDone",
    "stepTwoDone",
    "stepThreeDone",
    "stepFourDone",
    "rollsRemaining",
    "pointsRemaining",
    "startingGoldRolled",
    "goldRollPressed",
    "purchasesFinished",
    "scoresGenerated",
    "weaponFeatsCounted",
    "intelligenceLanguagesGranted",
    "bonusLanguagesChosen",
    "slotPointSums.slots1to4",
    "slotPointSums.slots5to8",
    "slotPointSums.slots9to12",
    "slotPointSums.slots13to16",
    "itemPurchases",
    "acBonusSum",
    "primaryArmorBonus",
    "primaryShieldBonus",
    "purchasedWeaponRows[]",
    "weaponSlots[].price",
    "weaponSlots[].currency",
    "armorSlots[].kind",
    "armorSlots[].isUsed",
    "armorSlots[].equippedAs",
    "armorSlots[].price",
    "armorSlots[].weight",
    "armorSlots[].isProficient",
};

// A value's path with its indices taken out: the kind of difference it shows.
std::string kindOf(const std::string& path) {
    static const std::regex index(R"(\[[0-9]+\])");
    return std::regex_replace(path, index, "[]");
}

using Values = std::map<std::string, std::string>;

Values valuesOf(const qelm::App& app) {
    Values out;
    auto keep = [&](std::string_view path, const std::string& text) {
        const std::string p(path);
        if (!kRoadRecords.contains(kindOf(p))) out[p] = text;
    };
    qelm::forEachFieldPath(app.ch, keep);
    qelm::forEachFieldPath(app.session.abilityTotals, [&](std::string_view p, const std::string& t) {
        keep("abilityTotals." + std::string(p), t);
    });
    qelm::forEachFieldPath(app.session.abilityModifiers, [&](std::string_view p, const std::string& t) {
        keep("abilityModifiers." + std::string(p), t);
    });
    return out;
}

// Every file a road left in its folder (the sheets, the house rules), by its path there.
// Whether `path` is a field of a skill, feat, weapon, armour, item or spell slot that neither
// road uses: what an empty slot holds is no figure of the character.
bool unusedOnBoth(const Values& a, const Values& b, const std::string& path) {
    static const std::regex slot(R"(^(skillSlots|weaponSlots|armorSlots|purchasedItems|knownSpells)\[([0-9]+)\]\.)");
    std::smatch m;
    if (!std::regex_search(path, m, slot)) return false;
    const std::string family = m[1], k = m[2];
    auto unused = [&](const Values& v) {
        if (family == "armorSlots") {
            const auto owned = v.find("armorOwned");
            return owned == v.end() || std::stoi(k) > std::stoi(owned->second);
        }
        const auto used = v.find(family + "[" + k + "].isUsed");
        return used == v.end() || used->second == "0";
    };
    return unused(a) && unused(b);
}

std::map<std::string, std::string> sheetsOf(const fs::path& folder) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        std::ifstream in(it->path(), std::ios::binary);
        out[it->path().lexically_relative(folder).generic_string()] = {std::istreambuf_iterator<char>(in),
                                                                       std::istreambuf_iterator<char>()};
    }
    return out;
}

std::string shown(const std::string& text) {
    std::string q = qelm::scenario::quote(text);
    return q.size() > 80 ? q.substr(0, 80) + "..." : q;
}

// A text with its runs of blanks, and of the underscores of a blank to fill in, made one: the
// sheet pads its columns to the length of what they hold.
std::string collapsed(const std::string& text) {
    std::string out;
    for (char c : text)
        if (out.empty() || !((c == ' ' || c == '_') && out.back() == c)) out += c;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

int number(const Values& v, const std::string& path) {
    const auto it = v.find(path);
    return it == v.end() ? 0 : std::atoi(it->second.c_str());
}
std::string text(const Values& v, const std::string& path) {
    const auto it = v.find(path);
    return it == v.end() ? "" : it->second;
}

// The values less the purchased items of `slots`, the later items moved up to fill their places.
Values withoutItems(const Values& v, const std::set<int>& slots) {
    if (slots.empty()) return v;
    static const std::regex item(R"(^purchasedItems\[([0-9]+)\](\..*)$)");
    Values out;
    std::smatch m;
    for (const auto& [path, value] : v) {
        if (!std::regex_match(path, m, item)) {
            out[path] = value;
            continue;
        }
        const int k = std::stoi(m[1].str());
        if (slots.contains(k)) continue;
        const auto before = std::distance(slots.begin(), slots.lower_bound(k));
        out["purchasedItems[" + std::to_string(k - before) + "]" + m[2].str()] = value;
    }
    return out;
}

// The differences the program gives Generate! on purpose: its own texts for a few weapons,
// armour pieces, instruments, a bard's cantrips, Spell Mastery and Quicken Spell (the spell
// window writes "Spell Mastery" and "Spell Quicken", Generate! "Mastered" and "Quick Spell";
// both are stored and shown as written), its check penalties as negative numbers and no Dex
// limit (100) for the shields the shop gives none, its own way of breaking coins (the worth of
// the money is the same), and an actual age drawn from the whole range where Step One gives
// only some ages (the hand's is the nearest below that Step One gives, see stepOneAgeBelow;
// the age and the sheet's line that prints it differ by that alone). `a` is Generate!'s, `b`
// the hand's. `kept` is the worth in copper pieces of the items the equipment shop refused the
// hand only for its coins not being added up (kCoinsNotAdded): the hand keeps that money.
class Specified {
public:
    Specified(const Values& a, const Values& b, qelm::Race race, long kept) : a_(a), b_(b) {
        for (int k = 1; k <= 8; ++k) weaponPairs(k);
        for (int k = 1; k <= std::min(number(a, "armorOwned"), number(b, "armorOwned")); ++k)
            armorPair("armorSlots[" + std::to_string(k) + "].");
        pairs_.emplace_back("(Cantrips)", "(Cantrip)");
        pairs_.emplace_back("{Quick Spell", "{Spell Quicken");
        pairs_.emplace_back(" Quick Spell", " Spell Quicken");
        pairs_.emplace_back("{Mastered", "{Spell Mastery");
        pairs_.emplace_back(" Mastered", " Spell Mastery");
        const long worthA = number(a, "goldPieces") * 100L + number(a, "silverPieces") * 10L + number(a, "copperPieces");
        const long worthB = number(b, "goldPieces") * 100L + number(b, "silverPieces") * 10L + number(b, "copperPieces");
        sameWorth_ = worthA + kept == worthB;
        const int drawnAge = number(a, "actualAge"), handAge = number(b, "actualAge");
        if (drawnAge != handAge && mirror::stepOneAgeBelow(race, drawnAge).actual == handAge) {
            stepOneAge_ = true;
            pairs_.emplace_back("AGE: " + std::to_string(drawnAge), "AGE: " + std::to_string(handAge));
        }
        if (sameWorth_)
            for (const char* coin : {"goldPieces", "silverPieces", "copperPieces"}) {
                const std::string label = std::string(coin) == "goldPieces"     ? "Gold Pieces: "
                                          : std::string(coin) == "silverPieces" ? "Silver Pieces: "
                                                                                : "Copper Pieces: ";
                linePairs_.emplace_back(label + text(a, coin), label + text(b, coin));
            }
    }

    // Whether the values of `path` differ only as the program means Generate! to.
    bool value(const std::string& path, const std::string& x, const std::string& y) const {
        const std::string kind = kindOf(path);
        if (kind == "goldPieces" || kind == "silverPieces" || kind == "copperPieces") return sameWorth_;
        if (kind == "actualAge") return stepOneAge_;
        if (kind == "knownSpells[].school") return x == "Cantrips" && y == "Cantrip";
        if (kind == "knownSpells[].feat1" || kind == "knownSpells[].feat2")
            return (x == "Quick Spell" && y == "Spell Quicken") || (x == "Mastered" && y == "Spell Mastery");
        if (kind == "purchasedItems[].name") return collapsed(x) == collapsed(y);
        if (kind == "armorSlots[].checkPenalty") return x == "-" + y || (x == "0" && y == "0");
        if (kind == "armorSlots[].maxDex") return x == "100" && y == "0";
        if (kind == "armorSlots[].name")
            return std::find(pairs_.begin(), pairs_.end(), std::pair{x, y}) != pairs_.end();
        if (const auto it = own_.find(path); it != own_.end()) return it->second == std::pair{x, y};
        return false;
    }

    // Whether two lines of a sheet differ only so.
    bool line(const std::string& x, const std::string& y) const {
        std::string from = collapsed(x);
        const std::string to = collapsed(y);
        for (const auto& [p, q] : linePairs_)
            if (from == p && to == q) return true;
        for (const auto& [p, q] : pairs_)
            for (std::size_t at = 0; (at = from.find(p, at)) != std::string::npos; at += q.size())
                from.replace(at, p.size(), q);
        return from == to;
    }

    // What a sheet line Generate! wrote shows, for the kind of its difference: a line of the
    // items, a weapon's line (by its name, or as one with Weapon Focus), a skill's, the
    // alignment's, or its number. A line is told by its form first: a line of the items lists
    // "NAME [QUANTITY]" entries, and an item's name may begin as a weapon's ("Dart (1) [2]"
    // beside the weapon line "Dart (+1) (1d4) ...").
    std::string lineKind(const std::string& x, const std::string& y) const {
        const std::string c = collapsed(x), d = collapsed(y);
        static const std::regex itemLine(R"(^[^\[\]]+ \[[0-9]+\](, [^\[\]]+ \[[0-9]+\])*,?$)");
        if (std::regex_match(c, itemLine) || std::regex_match(d, itemLine)) return " items";
        for (int k = 1; k <= 8; ++k) {
            const std::string slot = "weaponSlots[" + std::to_string(k) + "].";
            const std::string name = collapsed(text(a_, slot + "name"));
            if (number(a_, slot + "isUsed") == 1 && !name.empty() && c.starts_with(name + " ("))
                return number(a_, slot + "hasFocus") == 1 ? " weapon with Weapon Focus" : " weapon " + name;
        }
        for (int k = 1; k <= 50; ++k)
            for (const Values* v : {&a_, &b_}) {
                const std::string slot = "purchasedItems[" + std::to_string(k) + "].";
                const std::string name = collapsed(text(*v, slot + "name"));
                if (number(*v, slot + "isUsed") == 1 && !name.empty() &&
                    (c.starts_with(name + " [") || d.starts_with(name + " [")))
                    return " items";
            }
        for (int k = 1; k <= 16; ++k)
            for (const Values* v : {&a_, &b_}) {
                const std::string name = collapsed(text(*v, "skillSlots[" + std::to_string(k) + "].name"));
                if (!name.empty() && name != " " && (c.starts_with(name + " ") || d.starts_with(name + " ")))
                    return " skill " + name;
            }
        if (c.starts_with("ALIGNMENT:")) return " alignment";
        if (c.starts_with("NAME:")) return " name line";
        return "";
    }

private:
    // A weapon Generate! writes its own way (a name, damage, critical, range or damage type of
    // its own table): its fields, and the start of its line on the sheet (name, attack, damage,
    // damage bonus, critical, type and range), the attack and damage bonus being Generate!'s on
    // both sides, so that a difference in them still shows. It pays the shop's price.
    void weaponPairs(int k) {
        const std::string slot = "weaponSlots[" + std::to_string(k) + "].";
        const int w = number(a_, slot + "weaponNumber");
        if (w < 1 || w > qelm::kWeaponCount || number(b_, slot + "weaponNumber") != w) return;
        if (number(a_, slot + "isUsed") != 1 || number(b_, slot + "isUsed") != 1) return;
        const qelm::WeaponEntry& shop = qelm::weaponEntry(w);
        const qelm::GeneratorWeapon own = qelm::generatorWeapon(w);
        const std::string name(qelm::weaponName(w));
        own_[slot + "name"] = {name, std::string(shop.name)};
        own_[slot + "damage"] = {std::string(own.damage), std::string(shop.damage)};
        own_[slot + "critical"] = {std::string(own.critical), std::string(shop.critical)};
        own_[slot + "damageType"] = {std::string(own.type), std::string(shop.type)};
        own_[slot + "rangeIncrement"] = {std::to_string(own.range), std::to_string(shop.range)};
        auto line = [&](const Values& v) {
            return collapsed(text(v, slot + "name")) + " (" + text(a_, slot + "attackBonus") + ") (" +
                   text(v, slot + "damage") + ") (" + text(a_, slot + "damageBonus") + ") (" +
                   text(v, slot + "critical") + ") (" + text(v, slot + "damageType") + ") (" +
                   text(v, slot + "rangeIncrement") + ")";
        };
        pairs_.emplace_back(line(a_), line(b_));
    }

    // An armour piece's line of the sheet (name, bonus, check penalty, max Dex) as Generate!
    // writes it.
    void armorPair(const std::string& slot) {
        const std::string nameA = text(a_, slot + "name"), nameB = text(b_, slot + "name");
        bool named = nameA == nameB;
        for (int flag = 1; flag <= 18 && !named; ++flag)
            if (const auto g = qelm::generatorArmor(flag); g && g->name == nameA) named = true;
        if (!named) return;
        auto fields = [&](const Values& v, const std::string& name) {
            return collapsed(name) + " " + text(v, slot + "armorBonus") + " " + text(v, slot + "checkPenalty") + " " +
                   text(v, slot + "maxDex");
        };
        if (value(slot + "checkPenalty", text(a_, slot + "checkPenalty"), text(b_, slot + "checkPenalty")) ||
            text(a_, slot + "checkPenalty") == text(b_, slot + "checkPenalty")) {
            pairs_.emplace_back(fields(a_, nameA), fields(b_, nameB));
            if (nameA != nameB) pairs_.emplace_back(nameA, nameB);
        }
    }

    const Values& a_;
    const Values& b_;
    std::vector<std::pair<std::string, std::string>> pairs_, linePairs_;
    std::map<std::string, std::pair<std::string, std::string>> own_;  // a weapon field: Generate!'s, the shop's
    bool sameWorth_ = false;
    bool stepOneAge_ = false;  // the hand's age is the nearest below Generate!'s that Step One gives
};

// Whether a sheet line lists languages ("[Elven]  [Common]").
bool languageLine(const std::string& line) {
    const std::string c = collapsed(line);
    return c.size() > 1 && c.front() == '[' && c.back() == ']';
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The lines where two texts differ, each with the kind of its difference, but those
// `specified` explains (their count goes to `explained`). The texts are lined up first (the
// longest run of lines alike in both, in order), so that a line one text has and the other
// has not is told alone and the lines after it are still compared with their like.
std::vector<std::pair<std::string, std::string>> linesApart(const std::string& a, const std::string& b,
                                                            const Specified& specified, int& explained) {
    const std::vector<std::string> x = linesOf(a), y = linesOf(b);
    auto alike = [&](std::size_t i, std::size_t j) { return x[i] == y[j] || specified.line(x[i], y[j]); };
    // The lines alike at both ends, then the longest common run of those between (the table
    // holds, for each pair of places, its length from there on).
    std::size_t head = 0, tail = 0;
    while (head < x.size() && head < y.size() && alike(head, head)) ++head;
    while (tail < x.size() - head && tail < y.size() - head && alike(x.size() - 1 - tail, y.size() - 1 - tail)) ++tail;
    const std::size_t n = x.size() - head - tail, m = y.size() - head - tail;
    std::vector<std::vector<char>> same(n, std::vector<char>(m));
    std::vector<std::vector<int>> run(n + 1, std::vector<int>(m + 1));
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;) {
            same[i][j] = alike(head + i, head + j) ? 1 : 0;
            run[i][j] = same[i][j] ? run[i + 1][j + 1] + 1 : std::max(run[i + 1][j], run[i][j + 1]);
        }
    std::vector<std::pair<std::string, std::string>> out;
    std::vector<std::size_t> onlyX, onlyY;  // the lines of the stretch told last that have no like
    auto tell = [&] {
        for (std::size_t k = 0; k < std::max(onlyX.size(), onlyY.size()); ++k) {
            const bool in1 = k < onlyX.size(), in2 = k < onlyY.size();
            const std::string l1 = in1 ? x[onlyX[k]] : std::string();
            const std::string l2 = in2 ? y[onlyY[k]] : std::string();
            const std::string kind =
                in1 && in2 && languageLine(l1) && languageLine(l2) ? " languages" : specified.lineKind(l1, l2);
            const std::size_t line = in1 ? onlyX[k] + 1 : onlyY[k] + 1;
            out.emplace_back(kind, "line " + std::to_string(line) + ": Generate! " + (in1 ? shown(l1) : "(none)") +
                                       ", by hand " + (in2 ? shown(l2) : "(none)"));
        }
        onlyX.clear();
        onlyY.clear();
    };
    auto matched = [&](std::size_t i, std::size_t j) {
        tell();
        if (x[i] != y[j]) ++explained;
    };
    for (std::size_t k = 0; k < head; ++k) matched(k, k);
    std::size_t i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && same[i][j] && run[i][j] == run[i + 1][j + 1] + 1) {
            matched(head + i++, head + j++);
        } else if (j == m || (i < n && run[i + 1][j] >= run[i][j + 1])) {
            onlyX.push_back(head + i++);
        } else {
            onlyY.push_back(head + j++);
        }
    }
    for (std::size_t k = 0; k < tail; ++k) matched(head + n + k, head + m + k);
    tell();
    return out;
}

// The skills of both roads, by name (a slot's place follows the order they were taken in):
// each field of a skill both hold, and the skills one road alone holds.
void compareSkills(const Values& a, const Values& b, std::map<std::string, std::vector<std::string>>& kinds) {
    using Skills = std::map<std::string, std::map<std::string, std::string>>;  // name: field: value
    auto skills = [](const Values& v) {
        Skills out;
        static const std::regex field(R"(^skillSlots\[([0-9]+)\]\.(.*)$)");
        std::smatch m;
        for (const auto& [path, value] : v) {
            if (!std::regex_match(path, m, field)) continue;
            const std::string slot = "skillSlots[" + m[1].str() + "].";
            if (number(v, slot + "isUsed") != 1) continue;
            out[collapsed(text(v, slot + "name"))][m[2].str()] = value;
        }
        return out;
    };
    const Skills x = skills(a), y = skills(b);
    for (const auto& [name, fields] : x) {
        const auto other = y.find(name);
        if (other == y.end()) {
            kinds["value skillSlots[] (" + name + " on Generate!'s road only)"].push_back(name);
            continue;
        }
        for (const auto& [field, value] : fields) {
            if (field == "name") continue;
            const auto it = other->second.find(field);
            const std::string theirs = it == other->second.end() ? "(none)" : it->second;
            if (theirs != value)
                kinds["value skillSlots[]." + field + " (" + name + ")"].push_back(
                    name + " " + field + ": Generate! " + shown(value) + ", by hand " + shown(theirs));
        }
    }
    for (const auto& [name, fields] : y)
        if (!x.contains(name)) kinds["value skillSlots[] (" + name + " by hand only)"].push_back(name);
}

// Whether both roads know the same languages, in whatever order.
bool sameLanguages(const Values& a, const Values& b) {
    auto known = [](const Values& v) {
        std::vector<std::string> out;
        for (int k = 2; k <= number(v, "languagesKnown[1]") + 1; ++k)
            out.push_back(text(v, "languagesKnown[" + std::to_string(k) + "]"));
        std::sort(out.begin(), out.end());
        return out;
    };
    return known(a) == known(b);
}

// House rules of the DM's for a seed that plays under its own, drawn from the seed within what
// the DM Preferences window takes (each edit's digits, the check box's two states) and within
// what the character Generate! drew (`probe`, which no house rule changes) lets the steps
// build again: a skill's ranks and a score no more than the rules allow, the extra gold a sum
// the gold's dice can still make up, and the rolling method the hand uses (every method,
// row 1: the others leave out 4d6 with the lowest dropped) with at least one roll.
std::string houseRules(std::uint64_t seed, const qelm::App& probe) {
    std::uint64_t state = mixed(seed, 3);
    auto draw = [&](int low, int high) {  // low to high, both taken
        state = mixed(state, 4);
        return low + static_cast<int>(state % static_cast<std::uint64_t>(high - low + 1));
    };
    auto most = [](int digits) { return digits == 0 ? 1 : static_cast<int>(std::pow(10, digits)) - 1; };
    const qelm::CharacterState& ch = probe.ch;
    // The languages bought with skill points are the points of one skill too.
    int ranks = ch.skills.languageSkillPoints, score = 0;
    for (const qelm::SkillSlot& slot : ch.skills.skillSlots)
        if (slot.isUsed == 1) ranks = std::max(ranks, slot.points);
    for (int k = 1; k <= 6; ++k) score = std::max(score, ch.abilities.baseScores[k]);
    int extraGold = 0;
    if (const qelm::ClassRow* c = qelm::classRow(ch.classes.firstClass()); c && c->gold.multiplier > 0) {
        const int sum = mirror::rolledGold(ch) / c->gold.multiplier;
        extraGold = c->gold.multiplier * draw(0, std::max(0, sum - c->gold.dice));
    }
    std::string text;
    for (const qelm::RestrictionLine& line : qelm::kRestrictionRows) {
        const int digits = line.digits;
        int value = draw(0, most(digits));
        if (line.member == &qelm::DmRestrictions::extraGold) value = extraGold;
        if (line.member == &qelm::DmRestrictions::abilityMethods) value = 1;
        if (line.member == &qelm::DmRestrictions::maxRerolls) value = draw(1, most(digits));
        if (line.member == &qelm::DmRestrictions::maxRanksPerSkill)
            value = draw(std::min(ranks, most(digits)), most(digits));
        if (line.member == &qelm::DmRestrictions::maxAbilityScore)
            value = draw(std::min(score, most(digits)), most(digits));
        text += std::to_string(value) + "\n";
    }
    return text;
}

// Whether Generate! built the class of the row asked for, and a race of the program's own
// (its name the one its code names); what is wrong otherwise.
std::string wrongClassOrRace(const qelm::CharacterState& ch, int classRow) {
    const std::string askedName(qelm::kClassNames[classRow - 1]);
    if (ch.classes.className != askedName || ch.classes.firstClass() != qelm::classAtRow(classRow))
        return "asked " + askedName + ", Generate! built " + shown(ch.classes.className) + " (code " +
               shown(std::string(1, ch.classes.classCode)) + ")";
    const qelm::RaceRow* race = qelm::raceRow(ch.identity.race());
    if (!race || race->name != ch.identity.raceName || race->race == qelm::Race::Other)
        return "the race " + shown(ch.identity.raceName) + " (code " + shown(std::string(1, ch.identity.raceCode)) +
               ") is none the generator draws";
    return "";
}

// The figures the two roads keep each their own way, as one figure each: the skill points of
// the first level and those spent (Generate! keeps neither: its total is the rule's, and it
// spends its points on skills and languages as it draws them; it may keep the last one when
// every class skill is taken), and the feats left to choose (Generate! counts its free feats
// down in `featsToChoose`, the steps in `featsLeft`).
void commonFigures(const qelm::App& drawn, const qelm::App& hand, Values& a, Values& b) {
    const qelm::CharacterState& g = drawn.ch;
    int spent = g.skills.languageSkillPoints;
    for (const qelm::SkillSlot& slot : g.skills.skillSlots)
        if (slot.isUsed == 1) spent += slot.points;
    a["skillPointsTotal"] = std::to_string(
        qelm::firstLevelSkillPoints(g.classes.firstClass(), drawn.session.abilityModifiers.int_, g.identity.race()));
    a["skillPointsSpent"] = std::to_string(spent);
    a["featsToChoose"] = std::to_string(g.feats.featsToChoose);
    b["skillPointsTotal"] = std::to_string(hand.ch.skills.skillPointsTotal);
    b["skillPointsSpent"] = std::to_string(hand.ch.skills.skillPointsSpent);
    b["featsToChoose"] = std::to_string(hand.ch.feats.featsLeft);
}

// Prints the sheet with a font on `road` (its Character Preview open): what the printer was
// given, a line each, after the font's name and the pages' count.
std::string printedWithFont(mirror::Road& road) {
    tk::HeadlessPlatform& printer = road.platform();
    printer.printed.clear();
    const int pagesBefore = printer.pagesStarted;
    if (!road.play("answer OK\nprinter OK\nfont \"Courier New\" 12\nclick MenuItem_1715\n")) return "";
    std::string out = "font " + printer.printerFont.face + " " + std::to_string(printer.printerFont.points) +
                      ", pages " + std::to_string(printer.pagesStarted - pagesBefore) + "\n";
    for (const auto& line : printer.printed) out += line.text + "\n";
    return out;
}

// One seed in the child: both roads, then the report, a line each: "class NAME", "race NAME",
// then "finding KIND<TAB>TEXT" for each difference.
int runSeed(std::uint64_t seed, const fs::path& work, const fs::path& findings, const std::set<std::string>& allowed,
            const mirror::Plant* plant, std::ostream& report) {
    const fs::path randomFolder = work / "random", handFolder = work / "hand";
    fs::create_directories(randomFolder);
    fs::create_directories(handFolder);
    std::vector<mirror::Note> notes;
    auto generated = [&](mirror::Road& road, const std::string& preferences) {
        if (mirror::generate(road, seed, logicOf(seed), classRowOf(seed), profileOf(seed), preferences) &&
            road.started() && road.app().ui.isOpen("characterPreviewWindow"))
            return true;
        std::string error = road.errors();
        std::replace(error.begin(), error.end(), '\n', ' ');
        report << "finding tool: Generate! did not run\t" << error << "\n";
        return false;
    };
    // House rules fit to the character Generate! draws, which they do not change: it is drawn
    // once to learn it, then again under them.
    std::string preferences = mirror::kPreferences;
    if (houseRulesOf(seed)) {
        mirror::Road probe(work / "probe", plant);
        fs::create_directories(work / "probe");
        if (!generated(probe, preferences)) return 0;
        preferences = houseRules(seed, probe.app());
        report << "house rules\n";
    }
    mirror::Road drawn(randomFolder, plant);
    if (!generated(drawn, preferences)) return 0;
    const qelm::App& g = drawn.app();
    report << "class " << g.ch.classes.className << "\nrace " << g.ch.identity.raceName << "\n";
    std::map<std::string, std::vector<std::string>> kinds;  // kind: what differs
    if (const std::string wrong = wrongClassOrRace(g.ch, classRowOf(seed)); !wrong.empty())
        kinds["Generate! built another class or race than asked"].push_back(wrong);
    mirror::Road hand(handFolder, plant);
    mirror::buildByHand(hand, g, profileOf(seed), notes, preferences);

    // The items the equipment shop refused the hand only for its coins not being added up, and
    // their worth in copper pieces, which the hand keeps; every other note is a finding.
    std::set<int> refusedItems;
    long kept = 0;
    for (const mirror::Note& note : notes) {
        if (note.category != mirror::kCoinsNotAdded) {
            kinds[note.category].push_back(note.text);
            continue;
        }
        const qelm::PurchasedItem& item = g.ch.gear.purchasedItems[note.itemSlot];
        refusedItems.insert(note.itemSlot);
        kept += mirror::copperPerPiece(item.currency) * item.price * item.quantity;
    }
    const bool stopped = std::any_of(notes.begin(), notes.end(), [](const mirror::Note& note) {
        return note.category.starts_with("cannot go on") || note.category.starts_with("tool:");
    });
    // The figures of a character the steps could not finish are not compared: what stops them
    // is the finding.
    if (!stopped) {
        Values a = valuesOf(g), b = valuesOf(hand.app());
        commonFigures(g, hand.app(), a, b);
        const Specified specified(a, b, g.ch.identity.race(), kept);
        // Generate!'s items are compared less those the shop refused the hand, the later ones
        // moved up as the hand's list has them.
        const Values drawnItems = withoutItems(a, refusedItems);
        int explained = static_cast<int>(refusedItems.size());
        std::set<std::string> paths;  // both roads' (a list may be longer on one)
        for (const auto& [path, value] : drawnItems) paths.insert(path);
        for (const auto& [path, value] : b) paths.insert(path);
        compareSkills(a, b, kinds);
        for (const std::string& path : paths) {
            if (path.starts_with("skillSlots[") || unusedOnBoth(drawnItems, b, path)) continue;
            const auto here = drawnItems.find(path);
            const auto there = b.find(path);
            const std::string value = here == drawnItems.end() ? "(none)" : here->second;
            const std::string other = there == b.end() ? "(none)" : there->second;
            if (other == value) continue;
            if (specified.value(path, value, other)) {
                ++explained;
                continue;
            }
            std::string kind = "value " + kindOf(path);
            if (kind == "value languagesKnown[]" && sameLanguages(a, b)) kind += " (the same, in another order)";
            if (kind.starts_with("value weaponSlots[]")) {
                const std::string slot = path.substr(0, path.find(']') + 1);
                kind += number(a, slot + ".hasFocus") == 1 ? " (a weapon with Weapon Focus)"
                                                           : " (" + text(a, slot + ".name") + ")";
            }
            kinds[kind].push_back(path + ": Generate! " + shown(value) + ", by hand " + shown(other));
        }
        auto sheetsA = sheetsOf(randomFolder), sheetsB = sheetsOf(handFolder);
        const bool noSheet = sheetsA.size() < 2;
        // The printing path with a font, on both roads; what was printed is compared as a page.
        if (fontsOf(seed)) {
            sheetsA["printed with a font"] = printedWithFont(drawn);
            sheetsB["printed with a font"] = printedWithFont(hand);
            report << "font\n";
            if (sheetsA["printed with a font"].empty() || sheetsB["printed with a font"].empty())
                kinds["tool: the print with a font failed"].push_back(drawn.errors() + hand.errors());
        }
        std::set<std::string> files;
        for (const auto& [name, text] : sheetsA) files.insert(name);
        for (const auto& [name, text] : sheetsB) files.insert(name);
        for (const std::string& name : files) {
            const auto x = sheetsA.find(name), y = sheetsB.find(name);
            if (x != sheetsA.end() && y != sheetsB.end() && x->second == y->second) continue;
            const std::string page = name.substr(name.find("page") == std::string::npos ? 0 : name.find("page"));
            if (x == sheetsA.end() || y == sheetsB.end()) {
                kinds["file " + page].push_back(name + (x == sheetsA.end() ? ": none from Generate!" : ": none by hand"));
                continue;
            }
            for (const auto& [what, apart] : linesApart(x->second, y->second, specified, explained))
                kinds["file " + page + what].push_back(name + " " + apart);
        }
        report << "specified " << explained << "\n";
        if (noSheet) kinds["tool: no sheet from Generate!"].push_back(randomFolder.string());
    }
    // An item the shop refused the hand only for its coins not being added up moves the items
    // after it on the sheet's lines: those lines are told apart for that alone (the items
    // themselves are compared above, field by field).
    if (!refusedItems.empty())
        std::erase_if(
            kinds, [](const auto& kind) { return kind.first.starts_with("file ") && kind.first.ends_with(" items"); });
    for (const auto& [kind, texts] : kinds) {
        std::string text = texts.front();
        std::replace(text.begin(), text.end(), '\n', ' ');
        if (texts.size() > 1) text += " (and " + std::to_string(texts.size() - 1) + " more)";
        report << "finding " << kind << "\t" << text << "\n";
    }
    // The scripts of both roads are kept for a seed with a difference the allow-list does not name.
    if (std::any_of(kinds.begin(), kinds.end(), [&](const auto& kind) { return !allowed.contains(kind.first); })) {
        const std::string base = (findings / ("seed-" + std::to_string(seed))).string();
        std::ofstream(base + ".random.scn") << "# qelm-mirror, seed " << seed << ": Generate!\n" << drawn.script();
        std::ofstream(base + ".hand.scn") << "# qelm-mirror, seed " << seed << ": the same character by hand\n"
                                          << hand.script();
    }
    return 0;
}

bool parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        const char* v = argv[i + 1];
        if (a == "--seed") o.seed = std::strtoull(v, nullptr, 10);
        else if (a == "--runs") o.runs = std::strtol(v, nullptr, 10);
        else if (a == "--jobs") o.jobs = static_cast<int>(std::strtol(v, nullptr, 10));
        else if (a == "--out") o.out = v;
        else if (a == "--allow") o.allow = v;
        else if (a == "--plant") {
            o.plant = mirror::plantNamed(v);
            if (!o.plant) return false;
        } else if (a == "--class") {
            const qelm::ClassRow* c = qelm::classRow(std::string_view(v));
            if (!c) return false;
            namedClass = c->characterClass;
        } else if (a == "--profile" && (std::string_view(v) == "yes" || std::string_view(v) == "no")) {
            namedProfile = std::string_view(v) == "yes";
        } else return false;
    }
    return argc % 2 == 1 && o.runs > 0 && o.jobs > 0;
}

std::set<std::string> readAllowList(const fs::path& file) {
    std::set<std::string> out;
    if (file.empty()) return out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (const auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
        if (!line.empty()) out.insert(line);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parseOptions(argc, argv, o)) {
        std::cerr << "usage: qelm-mirror [--seed S] [--runs N] [--jobs J] [--out DIR] [--allow FILE] [--plant FAULT] "
                     "[--class NAME] [--profile yes|no]\n"
                     "faults:";
        for (const mirror::Plant& plant : mirror::plants()) std::cerr << " " << plant.name;
        std::cerr << "\n";
        return 2;
    }
    const std::set<std::string> allowed = readAllowList(o.allow);
    if (!o.allow.empty() && !fs::exists(o.allow)) {
        std::cerr << "qelm-mirror: cannot read " << o.allow.string() << "\n";
        return 2;
    }
    const fs::path out = fs::absolute(o.out), runs = out / "runs", findings = out / "findings";
    fs::create_directories(runs);
    fs::create_directories(findings);
    const auto begun = std::chrono::steady_clock::now();

    std::map<pid_t, std::uint64_t> children;
    long next = 0, found = 0, known = 0, specifiedSeeds = 0, houseRuled = 0, printed = 0;
    std::uint64_t firstFound = 0;  // the first seed with a finding (0: none yet)
    std::map<std::string, long> classes, races, kindSeeds;
    auto reportOf = [&](std::uint64_t seed) { return runs / ("seed-" + std::to_string(seed) + ".txt"); };
    while (next < o.runs || !children.empty()) {
        // With a planted fault the run stops at its first finding.
        while (next < o.runs && static_cast<int>(children.size()) < o.jobs && (!o.plant || found == 0)) {
            const std::uint64_t seed = o.seed + static_cast<std::uint64_t>(next++);
            std::cout.flush();
            const pid_t pid = ::fork();
            if (pid == 0) {
                const fs::path work = runs / ("seed-" + std::to_string(seed));
                fs::remove_all(work);
                std::ofstream report(reportOf(seed));
                std::ostringstream quiet;  // what the program's runner says goes nowhere
                std::streambuf* was = std::cout.rdbuf(quiet.rdbuf());
                int code = runSeed(seed, work, findings, allowed, o.plant, report);
                std::cout.rdbuf(was);
                report.close();
                std::error_code ignored;
                fs::remove_all(work, ignored);
                std::_Exit(code);
            }
            if (pid < 0) return 2;
            children[pid] = seed;
        }
        int status = 0;
        const pid_t pid = ::waitpid(-1, &status, 0);
        if (pid < 0) break;
        const std::uint64_t seed = children.at(pid);
        children.erase(pid);
        std::ifstream in(reportOf(seed));
        std::vector<std::pair<std::string, std::string>> kinds;
        for (std::string line; std::getline(in, line);) {
            if (line.starts_with("class ")) ++classes[line.substr(6)];
            else if (line.starts_with("race ")) ++races[line.substr(5)];
            else if (line == "house rules") ++houseRuled;
            else if (line == "font") ++printed;
            else if (line.starts_with("specified ")) specifiedSeeds += std::atoi(line.c_str() + 10) > 0 ? 1 : 0;
            else if (line.starts_with("finding ")) {
                const auto tab = line.find('\t');
                kinds.emplace_back(line.substr(8, tab - 8), tab == std::string::npos ? "" : line.substr(tab + 1));
            }
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            kinds.emplace_back("tool: the run ended abnormally", "status " + std::to_string(status));
        std::error_code ignored;
        fs::remove(reportOf(seed), ignored);
        if (kinds.empty()) continue;
        const bool allKnown =
            std::all_of(kinds.begin(), kinds.end(), [&](const auto& k) { return allowed.contains(k.first); });
        (allKnown ? known : found) += 1;
        if (!allKnown && (firstFound == 0 || seed < firstFound)) firstFound = seed;
        std::cout << (allKnown ? "known" : "finding") << ": seed " << seed << " ("
                  << (logicOf(seed) == mirror::kUseLogic ? "Use Logic" : "Complete Randomization") << ", class row "
                  << classRowOf(seed) << (profileOf(seed) ? ", a random profile" : "") << "): " << kinds.size()
                  << " kinds of difference" << (allKnown ? ", all known\n" : "\n");
        for (const auto& [kind, text] : kinds) {
            ++kindSeeds[kind];
            // A seed with known differences only is one line; a finding tells each.
            if (!allKnown)
                std::cout << "  " << kind << (allowed.contains(kind) ? " (known)" : "") << ": " << text << "\n";
        }
        if (allKnown) continue;
        std::cout << "  replay: tools/mirror.sh --seed " << seed << " --runs 1 --class \""
                  << qelm::classNameOf(qelm::classAtRow(classRowOf(seed))) << "\" --profile "
                  << (profileOf(seed) ? "yes" : "no") << " (scripts: " << findings.string() << "/seed-" << seed
                  << ".*.scn)\n";
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    for (const auto& [kind, seeds] : kindSeeds) std::cout << "kind " << kind << ": " << seeds << " seeds\n";
    // The counts, a line of at most 100 columns after its heading, the next ones indented.
    auto list = [](const std::map<std::string, long>& counts) {
        std::string s;
        std::size_t line = 0;
        for (const auto& [name, count] : counts) {
            const std::string item = name + " " + std::to_string(count);
            if (s.empty()) s = item;
            else if (s.size() - line + item.size() + 2 > 100) {
                s += ",\n    ";
                line = s.size();
                s += item;
            } else s += ", " + item;
        }
        return s;
    };
    std::cout << "mirror: " << next << " runs, " << found << " findings, " << known
              << " with known differences only, in " << static_cast<long>(seconds) << " s\n"
              << "  " << specifiedSeeds << " where Generate!'s own texts or coins differ as meant,\n"
              << "  " << houseRuled << " under house rules of their own, " << printed << " printed with a font\n"
              << "  classes: " << list(classes) << "\n"
              << "  races: " << list(races) << "\n";
    if (o.plant) {
        // Found: the fault's first finding came that many seeds into the run.
        if (found > 0)
            std::cout << "plant " << o.plant->name << ": found on seed " << firstFound << ", "
                      << firstFound - o.seed + 1 << " seeds into the run\n";
        else std::cout << "plant " << o.plant->name << ": NOT found in " << next << " seeds\n";
        return found > 0 ? 0 : 1;
    }
    return found == 0 ? 0 : 1;
}
