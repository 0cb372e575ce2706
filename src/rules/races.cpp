#include "rules/races.h"

namespace qelm {

int raceBonusFeats(Race race) {
    const RaceRow* row = raceRow(race);
    return row ? row->bonusFeats : 0;
}

int raceSaveBonus(Race race) {
    const RaceRow* row = raceRow(race);
    return row ? row->saveBonus : 0;
}

int raceSizeModifier(Race race) {
    const RaceRow* row = raceRow(race);
    return row && row->size == Size::Small ? 1 : 0;
}

}  // namespace qelm
