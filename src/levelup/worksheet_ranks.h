#pragma once
// The rank boxes of the worksheet's Skills tab: the recount of the ranks spent, which the
// Skill Language Selector also runs after a language was paid for from the worksheet, and
// the 44 box handlers.

#include "app/layout.h"
#include "levelup/worksheet_controls.h"

namespace qelm {

struct App;

namespace worksheet_ranks {
// Re-reads the 44 rank boxes into `skillSlots[k].worksheetRanks` and sets `ranksSpent` to
// their sum plus `languageSkillPoints`. Changes no control, flag or colour.
void recountSkillRanks(App& app);

// What a change of skill k's rank box does (the handlers EditText1337_onChange to
// EditText1380_onChange): recount, flag the skill when above the maximum, colour the totals.
void rankBoxChanged(App& app, int k);
}  // namespace worksheet_ranks
using worksheet_ranks::recountSkillRanks, worksheet_ranks::rankBoxChanged;
// Skill K's rank box and its change handler.
template <int K>
constexpr HandlerBinding rankBox() {
    return {kRankBoxNames[K - 1], tk::Event::Change, [](App& app) { rankBoxChanged(app, K); }};
}

}  // namespace qelm
