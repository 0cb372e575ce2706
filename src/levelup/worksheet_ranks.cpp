#include "levelup/worksheet_ranks.h"

#include <array>
#include <string>
#include <utility>

#include "levelup/levelup.h"
#include "levelup/worksheet_controls.h"
#include "app/app.h"
#include "character/language_cost.h"
#include "steps/skill_language.h"
#include "toolkit/number.h"

namespace qelm {

namespace {

constexpr tk::Colour kWarning = tk::rgb(255, 94, 94);
constexpr tk::Colour kNormal = tk::rgb(186, 183, 175);

template <int K>
void rankBoxHandler(App& app) {
    rankBoxChanged(app, K);
}

template <int... I>
constexpr std::array<HandlerBinding, sizeof...(I)> makeRankBoxBindings(std::integer_sequence<int, I...>) {
    return {HandlerBinding{kRankBoxNames[I], tk::Event::Change, rankBoxHandler<I + 1>}...};
}

constexpr auto kRankBoxBindings = makeRankBoxBindings(std::make_integer_sequence<int, kSkillCount>{});

// The languages "Speak Language" may offer, in the order offered.
constexpr std::array<std::string_view, 18> kCandidateLanguages = {
    "Abyssal", "Aquan",    "Auran",  "Celestial", "Draconic", "Dwarven", "Elven",  "Giant",  "Gnome",
    "Goblin",  "Gnoll",    "Halfling", "Ignan",   "Infernal", "Orc",     "Sylvan", "Terran", "Undercommon"};

bool speaks(const CharacterState& ch, std::string_view language) {
    int count = languageCount(ch);
    for (int k = 2; k <= count + 1 && k <= static_cast<int>(ch.languages.languagesKnown.size()); ++k)
        if (ch.languages.languagesKnown[k] == language) return true;
    return false;
}

}  // namespace

std::span<const HandlerBinding> rankBoxBindings() { return kRankBoxBindings; }

void recountSkillRanks(App& app) {
    CharacterState& ch = app.ch;
    int sum = 0;
    for (int k = 1; k <= kSkillCount; ++k) {
        ch.skills.skillSlots[k].worksheetRanks = tk::toWhole(app.ui.number(kRankBoxNames[static_cast<std::size_t>(k - 1)]));
        sum += ch.skills.skillSlots[k].worksheetRanks;
    }
    ch.laterClasses.ranksSpent = sum + ch.skills.languageSkillPoints;
}

void rankBoxChanged(App& app, int k) {
    CharacterState& ch = app.ch;
    tk::Toolkit& ui = app.ui;
    recountSkillRanks(app);
    ch.laterClasses.worksheetRankOverMax[k] = ch.skills.skillSlots[k].worksheetRanks > ch.laterClasses.worksheetMaxRanks ? 1 : 0;

    ui.setBackColours(worksheetControls.maxRanksText, kNormal);
    ui.setBackColours(worksheetControls.ranksSpentText, kNormal);
    ui.setVisible(worksheetControls.skillsNoteText, false);
    if (ch.laterClasses.ranksSpent > ch.laterClasses.ranksSpendable) {
        ui.setBackColours(worksheetControls.ranksSpentText, kWarning);
        ui.setVisible(worksheetControls.skillsNoteText, true);
    }
    for (int s = 1; s <= kSkillCount; ++s) {
        if (ch.laterClasses.worksheetRankOverMax[s] != 1) continue;
        ui.setBackColours(worksheetControls.maxRanksText, kWarning);
        ui.setVisible(worksheetControls.skillsNoteText, true);
        break;
    }
    ui.setText(worksheetControls.ranksSpentText, std::to_string(ch.laterClasses.ranksSpent));
}

void openLanguageSelector(App& app) {
    CharacterState& ch = app.ch;
    ch.work.languageSelectorOrigin = 2;
    int cost = languageSkillCost(ch);
    if (ch.laterClasses.ranksSpendable < ch.laterClasses.ranksSpent + cost) {
        refuse(app, "You do not have enough ranks to take an additional language.", "Unable to take skill");
        return;
    }
    app.ui.openWindow("skillLanguageWindow");
    app.ui.clearList(skillLanguageControls.languageList);
    for (std::string_view language : kCandidateLanguages)
        if (!speaks(ch, language)) app.ui.addItem(skillLanguageControls.languageList, language);
}

}  // namespace qelm
