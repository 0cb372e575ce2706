// The helper's name of own_one.cpp, in a namespace named after the file: the two never meet.
namespace own_two {
const char* yesNo(bool yes) { return yes ? "Yes" : "No"; }
}  // namespace own_two

const char* answer_own_two(bool yes) { return own_two::yesNo(yes); }
