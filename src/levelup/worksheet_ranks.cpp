/*
 * Turns the typed rank boxes into stored ranks, a spent total and the worksheet's warnings. Each
 * box change recounts all skills first, so the limit checks and the total shown work on fresh
 * numbers. The over-maximum flags outlive the call, and finishing the level-up refuses while one
 * is set.
 */
#include "levelup/worksheet_ranks.h"

#include <array>
#include <string>
#include <utility>

#include "app/app.h"
#include "levelup/levelup.h"
#include "levelup/worksheet_controls.h"
#include "toolkit/number.h"

namespace qelm::worksheet_ranks {

namespace {

constexpr tk::Colour kWarning = tk::rgb(255, 94, 94);
constexpr tk::Colour kNormal = tk::rgb(186, 183, 175);

}  // namespace

void recountSkillRanks(App& app) {
    CharacterState& ch = app.ch;
    int sum = 0;
    for (int k = 1; k <= kSkillCount; ++k) {
        ch.skills.skillSlots[k].worksheetRanks =
            tk::toWhole(app.ui.number(kRankBoxNames[static_cast<std::size_t>(k - 1)]));
        sum += ch.skills.skillSlots[k].worksheetRanks;
    }
    // Ranks of 10 in the boxes and 2 points paid for languages give 12 spent.
    ch.laterClasses.ranksSpent = sum + ch.skills.languageSkillPoints;
}

void rankBoxChanged(App& app, int k) {
    CharacterState& ch = app.ch;
    tk::Toolkit& ui = app.ui;
    recountSkillRanks(app);
    // Only skill k's flag is renewed; the other flags keep their last result, so the loop below
    // has to look through all of them.
    ch.laterClasses.worksheetRankOverMax[k] =
        ch.skills.skillSlots[k].worksheetRanks > ch.laterClasses.worksheetMaxRanks ? 1 : 0;

    // Both warnings share one note, so everything is reset before either test can raise it again.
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

}  // namespace qelm::worksheet_ranks
