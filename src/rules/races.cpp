#include "rules/races.h"

namespace qelm {

int raceBonusFeats(char code) {
    const RaceRow* row = raceOf(code);
    return row ? row->bonusFeats : 0;
}

int raceSaveBonus(char code) {
    const RaceRow* row = raceOf(code);
    return row ? row->saveBonus : 0;
}

int raceSizeModifier(char code) {
    const RaceRow* row = raceOf(code);
    return row && row->size == Size::Small ? 1 : 0;
}

}  // namespace qelm
