#pragma once
// The ability modifier of an ability total.

namespace qelm {

// (total - 10) / 2 rounded down for a total from 1 to 45 (-5 .. +17); 0 for any other total.
int abilityModifier(int total);

}  // namespace qelm
