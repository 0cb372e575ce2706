// The requirement lines the two feat windows show, held against the requirement rows
// (rules/feat_requirements.h) each window judges by: the Feats window of Step Three shows
// `line1` and `line2` of its feat table and judges by the shared rows; the level-up worksheet's
// Feats tab shows the lines of its own table and judges by its departures. Both the lines and
// the rows are read as parts ("Strength 13", "feat Dodge", "class Cleric Paladin"), and the two sets of
// parts must be the same, but for the departures listed below with their reasons.

#include <algorithm>
#include <iterator>
#include <optional>
#include <regex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "character/feat_requirements.h"
#include "levelup/worksheet_controls.h"
#include "levelup_fixture.h"
#include "race_class_names.h"
#include "rules/feat_identity.h"
#include "rules/feat_list.h"
#include "rules/feat_requirements.h"
#include "rules/feats.h"
#include "rules/rules_tables.h"

namespace feat_requirement_texts_test {
namespace {

using qelm::ClassCode;
using qelm::Feat;
using qelm::FeatRequirement;
using qelm::Race;
using Parts = std::vector<std::string>;

std::string nameOf(Feat feat) {
    return std::string(qelm::kFeatNames[static_cast<std::size_t>(qelm::featNumber(feat) - 1)]);
}
std::string featPart(Feat feat) { return "feat " + nameOf(feat); }

// The part of the classes named: "class Cleric Paladin", in the per-class order.
std::string classPart(std::vector<ClassCode> codes) {
    std::sort(codes.begin(), codes.end(),
              [](ClassCode a, ClassCode b) { return qelm::classRowNumber(a) < qelm::classRowNumber(b); });
    std::string part = "class";
    for (ClassCode c : codes) part += " " + std::string(qelm::classRow(c)->name);
    return part;
}

// The classes of class names "Cleric or Paladin"; none when a word is no class name.
std::vector<ClassCode> classCodes(std::string_view names) {
    std::vector<ClassCode> codes;
    for (std::size_t start = 0;;) {
        const std::size_t end = names.find(" or ", start);
        const qelm::ClassRow* c = qelm::classRow(names.substr(start, end - start));
        if (!c) return {};
        codes.push_back(c->characterClass);
        if (end == std::string_view::npos) break;
        start = end + 4;
    }
    return codes;
}

// Every part a requirement row asks, in words of its own. A weapon that must carry a feat is
// asked as that feat, as the worksheet words it.
Parts partsOf(const FeatRequirement* row) {
    Parts parts;
    if (!row) return parts;
    auto number = [&](std::string_view what, int value) {
        if (value != 0) parts.push_back(std::string(what) + " " + std::to_string(value));
    };
    number("Strength", row->str);
    number("Dexterity", row->dex);
    number("Intelligence", row->intelligence);
    number("Wisdom", row->wis);
    number("base attack", row->baseAttack);
    number("caster level", row->casterLevel);
    number("character level", row->characterLevel);
    number("Fighter level", row->fighterLevel);
    for (const std::optional<Feat>& held : row->held)
        if (held) parts.push_back(featPart(*held));
    if (row->ride) parts.emplace_back("Ride");
    if (row->crossbow) parts.emplace_back("crossbow");
    if (!row->classes.empty()) {
        std::vector<ClassCode> codes;
        for (ClassCode c : row->classes.named)
            if (c != ClassCode::None) codes.push_back(c);
        parts.push_back(classPart(codes));
    }
    if (row->turnsUndead) parts.emplace_back("turns undead");
    switch (row->weapon) {
        case qelm::WeaponWith::Nothing: break;
        case qelm::WeaponWith::Proficiency: parts.emplace_back("weapon proficiency"); break;
        case qelm::WeaponWith::Focus: parts.push_back(featPart(Feat::WeaponFocus)); break;
        case qelm::WeaponWith::GreaterFocusAndSpecialization:
            parts.push_back(featPart(Feat::GreaterWeaponFocus));
            parts.push_back(featPart(Feat::WeaponSpecialization));
            break;
    }
    if (row->never) parts.emplace_back("never");
    std::sort(parts.begin(), parts.end());
    return parts;
}

// A phrase of a window's requirement lines and the part it names; `$1` stands for its number
// or its class names.
struct Phrase {
    const char* pattern;
    const char* part;
};

// clang-format off
constexpr Phrase kFeatsWindowPhrases[] = {
    {R"(Strength (\d+)\+)", "Strength $1"},
    {R"(Dex (\d+)\+)", "Dexterity $1"},
    {R"(Int (\d+)\+)", "Intelligence $1"},
    {R"(Wis (\d+)\+)", "Wisdom $1"},
    {R"(\+(\d+) or higher base attack bonus)", "base attack $1"},
    {R"(Ride skill)", "Ride"},
    {R"(Proficient with Crossbow)", "crossbow"},
    {R"((.+?)(?: only)?)", "class $1"},
};
constexpr Phrase kWorksheetPhrases[] = {
    {R"(Strength (\d+)\+)", "Strength $1"},
    {R"(Dexterity (\d+)\+)", "Dexterity $1"},
    {R"(Intelligence (\d+)\+)", "Intelligence $1"},
    {R"(Wisdom (\d+)\+)", "Wisdom $1"},
    {R"(Base attack bonus \+(\d+) or higher)", "base attack $1"},
    {R"(Attack Bonus \+(\d+) or higher)", "base attack $1"},
    {R"(Caster Level (\d+)\+)", "caster level $1"},
    {R"(Character Level (\d+)\+)", "character level $1"},
    {R"(Fighter level (\d+)\+)", "Fighter level $1"},
    {R"(Possess 1 rank in Ride skill)", "Ride"},
    {R"(Proficiency with Crossbow)", "crossbow"},
    {R"(Proficiency with weapon)", "weapon proficiency"},
    {R"(Ability to turn/rebuke undead)", "turns undead"},
    {R"(1st Level (.+) or higher)", "class $1"},
};
// clang-format on

// Feat names in the lines that neither the feat list nor the feat names spell so.
struct Spelling {
    std::string_view shown;
    Feat feat;
};
constexpr Spelling kShortNames[] = {
    {"Expertise", Feat::CombatExpertise},  // the Feats window's short name
    {"Ride by Attack", Feat::RideByAttack},
};

// The feat a line names, by the feat list's name, the feat names' name or a short name.
std::optional<Feat> featNamed(std::string_view text) {
    for (std::size_t k = 0; k < qelm::kFeatRows.size(); ++k)
        if (qelm::kFeatRows[k].name == text) return qelm::kListedFeats[k];
    for (std::size_t k = 0; k < qelm::kFeatNames.size(); ++k)
        if (qelm::kFeatNames[k] == text) return static_cast<Feat>(k + 1);
    for (const Spelling& spelling : kShortNames)
        if (spelling.shown == text) return spelling.feat;
    return std::nullopt;
}

// The part one line names; "unread: ..." for a line no phrase reads.
std::string partOf(std::span<const Phrase> phrases, const std::string& line) {
    if (std::optional<Feat> feat = featNamed(line)) return featPart(*feat);
    for (const Phrase& phrase : phrases) {
        std::smatch match;
        if (!std::regex_match(line, match, std::regex(phrase.pattern))) continue;
        std::string part = match.format(phrase.part);
        if (part.starts_with("class ")) {
            const std::vector<ClassCode> codes = classCodes(match.str(1));
            if (codes.empty()) continue;
            part = classPart(codes);
        }
        return part;
    }
    return "unread: " + line;
}

Parts partsShown(std::span<const Phrase> phrases, const std::vector<std::string>& lines) {
    Parts parts;
    for (const std::string& line : lines)
        if (!line.empty()) parts.push_back(partOf(phrases, line));
    std::sort(parts.begin(), parts.end());
    return parts;
}

// Where a window's lines and the row it judges by part on purpose: the parts only the lines
// name, and the parts only the row asks.
struct Departure {
    Feat feat;
    Parts shownOnly, rowOnly;
    const char* reason;
};

const Departure kFeatsWindowDepartures[] = {
    {Feat::ImprovedFeint, {}, {"Intelligence 13"}, "the line shows only the feat Improved Feint needs"},
    {Feat::NaturalSpell,
     {"Wisdom 13", "unread: Druid level 5+"},
     {"never"},
     "no first-level character is a fifth-level druid, so nobody meets the row; the lines say what the feat asks "
     "at the level it can be taken"},
};
const Departure kWorksheetDepartures[] = {
    {Feat::ImprovedCritical,
     {"weapon proficiency"},
     {},
     "the feat is judged by base attack alone and takes no weapon; the line names a proficiency it does "
     "not test"},
    {Feat::WeaponFinesse,
     {},
     {"weapon proficiency"},
     "the weapon list fills with the weapons the character is proficient with, so no line says so"},
    {Feat::WeaponFocus,
     {},
     {"weapon proficiency"},
     "the weapon list fills with the weapons the character is proficient with, so no line says so"},
};

Parts without(const Parts& parts, const Parts& taken) {
    Parts left;
    std::set_difference(parts.begin(), parts.end(), taken.begin(), taken.end(), std::back_inserter(left));
    return left;
}

// What is wrong with a feat's lines held against its row; empty when they agree.
std::string mismatch(std::span<const Departure> departures, Feat feat, const Parts& shown, const Parts& asked) {
    Parts shownOnly = without(shown, asked);
    Parts rowOnly = without(asked, shown);
    const auto listed =
        std::find_if(departures.begin(), departures.end(), [&](const Departure& d) { return d.feat == feat; });
    if (listed == departures.end() ? shownOnly.empty() && rowOnly.empty()
                                   : shownOnly == listed->shownOnly && rowOnly == listed->rowOnly)
        return "";
    std::string out = nameOf(feat) + ":";
    if (shownOnly.empty() && rowOnly.empty()) out += " listed as departing, but lines and row agree";
    for (const std::string& part : shownOnly) out += " shown but not asked [" + part + "]";
    for (const std::string& part : rowOnly) out += " asked but not shown [" + part + "]";
    return out;
}

// The Feats window's lines of each feat of its list, held against the shared rows.
std::vector<std::string> featsWindowMismatches(std::span<const FeatRequirement> departures) {
    std::vector<std::string> found;
    for (std::size_t k = 0; k < qelm::kFeatRows.size(); ++k) {
        const Feat feat = qelm::kListedFeats[k];
        const qelm::FeatRow& row = qelm::kFeatRows[k];
        const Parts shown = partsShown(kFeatsWindowPhrases, {std::string(row.line1), std::string(row.line2)});
        const Parts asked = partsOf(qelm::findFeatRequirement(feat, departures));
        if (std::string wrong = mismatch(kFeatsWindowDepartures, feat, shown, asked); !wrong.empty())
            found.push_back(wrong);
    }
    return found;
}

TEST(FeatRequirementTexts, TheFeatsWindowShowsWhatItsRowsAsk) {
    EXPECT_EQ(featsWindowMismatches(qelm::kFeatsWindowReading.departures), std::vector<std::string>{});
}

TEST(FeatRequirementTexts, ANumberChangedInARowPartsItFromItsLines) {
    // Power Attack asking Strength 15 while its lines still say 13.
    std::vector<FeatRequirement> changed{*qelm::findFeatRequirement(Feat::PowerAttack)};
    changed[0].str = 15;
    EXPECT_EQ(
        featsWindowMismatches(changed),
        std::vector<std::string>{"Power Attack: shown but not asked [Strength 13] asked but not shown [Strength 15]"});
    // A class of its own for Spell Mastery.
    changed[0] = *qelm::findFeatRequirement(Feat::SpellMastery);
    changed[0].classes = {ClassCode::Sorcerer};
    EXPECT_EQ(featsWindowMismatches(changed),
              std::vector<std::string>{
                  "Spell Mastery: shown but not asked [class Wizard] asked but not shown [class Sorcerer]"});
}

class WorksheetRequirementTexts : public levelup_test::LevelUpTest {};

TEST_F(WorksheetRequirementTexts, TheWorksheetShowsWhatItsRowsAsk) {
    advance(1);
    app.ui.userClick(qelm::worksheetControls.featsTab);
    const int rows = static_cast<int>(this->rows(qelm::worksheetControls.featList).size());
    ASSERT_EQ(rows, qelm::featNumber(Feat::WidenSpell));
    std::vector<std::string> found;
    for (int number = 1; number <= rows; ++number) {
        app.ui.userChoose(qelm::worksheetControls.featList, number);
        std::vector<std::string> lines;
        for (std::string_view line : qelm::kRequirementTexts) lines.push_back(text(line));
        const Feat feat = static_cast<Feat>(number);
        const Parts shown = partsShown(kWorksheetPhrases, lines);
        const Parts asked = partsOf(qelm::findFeatRequirement(feat, qelm::kWorksheetReading.departures));
        if (std::string wrong = mismatch(kWorksheetDepartures, feat, shown, asked); !wrong.empty())
            found.push_back(wrong);
    }
    EXPECT_EQ(found, std::vector<std::string>{});
}

}  // namespace
}  // namespace feat_requirement_texts_test
