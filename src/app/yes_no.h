#pragma once
// A flag as the windows and the character sheet show it.

namespace qelm {

inline const char* yesNo(bool yes) { return yes ? "Yes" : "No"; }

}  // namespace qelm
